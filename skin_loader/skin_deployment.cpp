#include "skin_loader/skin_deployment.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/temporary_name.h"
#include "platform/file_system.h"
#include "platform/leftover_files.h"
#include "platform/module_path.h"
#include "platform/new_file.h"
#include "resources/resource_ids.h"
#include "skin_shared/engine_interface.h"
#include "skin_loader/engine_loader.h"
#include "skin_loader/skin_table.h"

namespace tessavoid {

namespace {

// The engine is written under a name of this process's own, beside the
// engine's place, and only then renamed into that place: SkinH_EL.dll is
// either absent or the whole image, whatever happens to a start meanwhile.
// The names end in ".tmp" and are never loaded; the next name is tried
// when something already stands at one (what a killed start with the same
// process id left, or anything else).
std::wstring TemporaryPath(const std::wstring& folder, uint32_t attempt) {
  return JoinPath(folder, TemporaryName(kEngineFileNameWide, GetCurrentProcessId(), attempt));
}

// SkinEngineImage: the engine library that this build produced, carried as
// a resource of the executable, byte for byte.
struct Image {
  const void* data = nullptr;
  size_t size = 0;
};

Image SkinEngineImage() {
  HMODULE self = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(self, MAKEINTRESOURCEW(kSkinEngineResourceId), RT_RCDATA);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(self, found);
  return {LockResource(loaded), SizeofResource(self, found)};
}

// Writes the image, hidden, under a temporary name where nothing stands and
// renames it into place. When another start has put the engine there
// meanwhile, the rename fails, and the one that is there is used.
void WriteEngine(const std::wstring& folder, const std::wstring& path, const Image& image) {
  for (uint32_t attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    if (win::PlaceNewFile(TemporaryPath(folder, attempt), path, image.data, image.size,
                          FILE_ATTRIBUTE_HIDDEN) != win::Placement::kTemporaryTaken) {
      return;
    }
  }
}

}  // namespace

void DeploySkinEngine() {
  const std::wstring folder = win::ExecutableDirectory();
  const std::wstring path = EnginePath();
  const Image image = SkinEngineImage();
  if (!image.data || image.size == 0) return;
  if (!win::PathExists(path)) WriteEngine(folder, path, image);
  // Once something stands in the engine's place, no start needs a temporary
  // file any more: those that killed starts left go, and only those, known
  // by their name, exactly as TemporaryPath makes it, and by their content.
  // One that another start still has open is left to it.
  if (win::PathExists(path)) {
    win::RemoveLeftoverCopies(folder, kEngineFileNameWide, image.data, image.size);
  }
}

std::optional<FatalError> ApplyBuiltInSkin(int number) {
  DeploySkinEngine();
  std::vector<unsigned char> buffer;
  if (number >= 1 && number <= kSkinCount) {
    const BuiltInSkin& skin = kSkinTable[number - 1];
    buffer.assign(skin.bytes, skin.bytes + skin.size);
  }
  return AttachSkin(buffer.empty() ? nullptr : buffer.data(), buffer.size());
}

}  // namespace tessavoid
