// Pictures of a window's client area kept by what they show, so that a
// paint of a look drawn before is one blit.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>

#include "platform/scoped_win.h"

namespace tessavoid::engine {

// Up to kSize pictures, each keyed by a `Key` (with operator==) that holds
// everything the picture depends on; the oldest is drawn over when a new
// look comes. A picture is a bitmap compatible with the target's DC, so
// it is copied to the target unchanged.
template <typename Key, size_t kSize = 4>
class PictureCache {
 public:
  PictureCache() = default;
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;
  ~PictureCache() { Clear(); }

  // Copies the picture of `key` to `area` of `target`, drawing it first
  // with `draw(dc)` into a bitmap of the area's size (its origin at the
  // area's top left) when no picture of `key` is kept. When no bitmap can
  // be had, draws straight onto the target.
  template <typename Draw>
  void Paint(HDC target, const RECT& area, const Key& key, Draw&& draw) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    Entry* entry = Find(key);
    if (!entry) entry = Render(target, width, height, key, draw);
    if (!entry) {
      draw(target);
      return;
    }
    SelectObject(dc_.get(), entry->bitmap.get());
    BitBlt(target, area.left, area.top, width, height, dc_.get(), 0, 0, SRCCOPY);
  }

  // Forgets every picture: what they show has changed.
  void Clear() {
    if (dc_ && original_) SelectObject(dc_.get(), original_);
    for (Entry& entry : entries_) entry = Entry();
    dc_.Reset();
    original_ = nullptr;
  }

 private:
  struct Entry {
    Key key = {};
    tessavoid::win::ScopedBitmap bitmap;  // none while the entry is unused
  };

  Entry* Find(const Key& key) {
    for (Entry& entry : entries_) {
      if (entry.bitmap && entry.key == key) return &entry;
    }
    return nullptr;
  }

  template <typename Draw>
  Entry* Render(HDC target, int width, int height, const Key& key, Draw& draw) {
    if (width <= 0 || height <= 0) return nullptr;
    if (!dc_) {
      dc_.Reset(CreateCompatibleDC(target));
      if (!dc_) return nullptr;
    }
    Entry& entry = entries_[next_];
    tessavoid::win::ScopedBitmap bitmap(CreateCompatibleBitmap(target, width, height));
    if (!bitmap) return nullptr;
    next_ = (next_ + 1) % kSize;
    const HGDIOBJ previous = SelectObject(dc_.get(), bitmap.get());
    if (!original_) original_ = previous;
    entry.bitmap = std::move(bitmap);  // deselected from dc_ above if it was the old one
    entry.key = key;
    draw(dc_.get());
    return &entry;
  }

  std::array<Entry, kSize> entries_;
  size_t next_ = 0;
  tessavoid::win::ScopedMemoryDc dc_;
  HGDIOBJ original_ = nullptr;  // the memory DC's own bitmap
};

}  // namespace tessavoid::engine
