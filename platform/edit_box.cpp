#include "platform/edit_box.h"

#include "platform/gbk.h"

namespace tessavoid::win {

namespace {

LRESULT GetText(HWND box, std::wstring& out) {
  return SendMessageW(box, WM_GETTEXT, static_cast<WPARAM>(out.size()),
                      reinterpret_cast<LPARAM>(out.data()));
}

}  // namespace

void ReadEditWideText(HWND box, std::wstring& out) {
  // Each message to a box passes every subclass of it, so a short text,
  // as the count boxes and most sets hold, is read with one: when it does
  // not fill the buffer it is the whole text.
  constexpr size_t kShort = 256;
  out.resize(kShort);
  LRESULT got = GetText(box, out);
  if (got >= 0 && static_cast<size_t>(got) + 1 < kShort) {
    out.resize(static_cast<size_t>(got));
    return;
  }
  const LRESULT length = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
  out.resize(static_cast<size_t>(length) + 1);
  got = GetText(box, out);
  out.resize(static_cast<size_t>(got));
}

std::wstring ReadEditWideText(HWND box) {
  std::wstring out;
  ReadEditWideText(box, out);
  return out;
}

std::string ReadEditText(HWND box) { return ToGbk(ReadEditWideText(box)); }

void WriteEditText(HWND box, std::string_view gbk) {
  const std::wstring wide = ToWide(gbk);
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void ReplaceAndShowEnd(HWND box, const std::wstring& wide) {
  // The whole text is selected and replaced in one step, not recorded for
  // undo, as the appends it stands for are not: the caret ends after the
  // new text and the box scrolls it into view. A WM_SETTEXT would scroll
  // the box to its start first, to be scrolled back to its end after.
  ReplaceEndAndShowEnd(box, 0, wide);
}

void ReplaceEndAndShowEnd(HWND box, size_t from, const std::wstring& wide) {
  SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(from), -1);
  SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
  // A replacement of nothing by nothing may leave the caret out of view.
  if (wide.empty()) SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

void RemoveRange(HWND box, size_t from, size_t to) { ReplaceRange(box, from, to, L""); }

void ReplaceRange(HWND box, size_t from, size_t to, const std::wstring& wide) {
  SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(from), static_cast<LPARAM>(to));
  SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
}

void ShowEndWithoutUndo(HWND box) {
  const LRESULT length = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
  SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(length), length);
  SendMessageW(box, EM_SCROLLCARET, 0, 0);
  SendMessageW(box, EM_EMPTYUNDOBUFFER, 0, 0);
}

}  // namespace tessavoid::win
