#include "skin/skin_deployment.h"

#include <windows.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/module_path.h"
#include "resources/resource_ids.h"
#include "skin/engine_interface.h"
#include "skin/skin_engine.h"
#include "skin/skin_table.h"

namespace tessavoid {

namespace {

// The engine is written under a name of this process's own, beside the
// engine's place, and only then renamed into that place: SkinH_EL.dll is
// either absent or the whole image, whatever happens to a start meanwhile.
// The names end in ".tmp" and are never loaded.
constexpr wchar_t kTemporaryPattern[] = L"" TESSAVOID_ENGINE_FILE ".*.tmp";

std::wstring TemporaryPath(const std::wstring& engine_path) {
  return engine_path + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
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

// Writes the image, hidden, under the temporary name and renames it into
// place. When another start has put the engine there meanwhile, the rename
// fails, and the one that is there is used.
void WriteEngine(const std::wstring& path) {
  const std::wstring temporary = TemporaryPath(path);
  win::RemoveFile(temporary);  // left by a killed start that had this process id
  const Image image = SkinEngineImage();
  if (win::WriteWholeFile(temporary, image.data, image.size)) {
    win::SetFileAttributesTo(temporary, FILE_ATTRIBUTE_HIDDEN);
    if (win::RenameWithoutReplacing(temporary, path)) return;
  }
  win::RemoveFile(temporary);
}

}  // namespace

void DeploySkinEngine() {
  const std::wstring path = EnginePath();
  if (!win::PathExists(path)) WriteEngine(path);
  // Once something stands in the engine's place, no start needs a temporary
  // file any more: those left by killed starts go. One that another start
  // still has open for writing cannot be deleted and stays with it.
  if (win::PathExists(path)) {
    win::RemoveFilesMatching(win::ExecutableDirectory(), kTemporaryPattern);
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
