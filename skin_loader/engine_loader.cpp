#include "skin_loader/engine_loader.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "common/paths.h"
#include "platform/library.h"
#include "platform/module_path.h"
#include "skin_shared/engine_interface.h"
#include "skin_loader/guarded_call.h"

namespace tessavoid {

namespace {

win::Library g_engine;
const void* g_attach = nullptr;

}  // namespace

std::wstring EnginePath() { return JoinPath(win::ExecutableDirectory(), kEngineFileNameWide); }

std::optional<FatalError> LoadSkinEngine() {
  if (g_attach) return std::nullopt;
  if (g_engine.Load(EnginePath()) || g_engine.Load(kEngineFileNameWide)) {
    g_attach = reinterpret_cast<const void*>(g_engine.Export(kAttachExportName));
    if (!g_attach) g_engine.Reset();
  }
  if (g_attach) return std::nullopt;
  char message[160];
  std::snprintf(message, sizeof message, "无法找到指定DLL库文件“%s”中的输出命令“%s”",
                kEngineFileName, kAttachExportName);
  return FatalError{message, 0};
}

std::optional<FatalError> AttachSkin(const unsigned char* skin, size_t size) {
  if (auto error = LoadSkinEngine()) return error;
  static const char kEmpty[] = "";
  const uint32_t args[6] = {
      static_cast<uint32_t>(reinterpret_cast<uintptr_t>(skin)), static_cast<uint32_t>(size),
      static_cast<uint32_t>(reinterpret_cast<uintptr_t>(kEmpty)), 0, 0, 0};
  if (!CallStdcall6(g_attach, args).stack_balanced) {
    return FatalError{"调用DLL命令后发现堆栈错误", 6};
  }
  return std::nullopt;
}

void ReleaseSkinEngine() {
  g_engine.Reset();
  g_attach = nullptr;
}

}  // namespace tessavoid
