/*
 * Splits a blocking send into three calls, made in this order: start it on a thread, wait for a
 * box or the thread's end, then answer the box and join. The box must close first, as the send
 * cannot return while it is open.
 */
#include "wine_harness/sending.h"

#include "wine_harness/waits.h"
#include "wine_harness/window_texts.h"

namespace e2e {

namespace {

struct SentMessage {
  HWND window;
  UINT message;
};

DWORD WINAPI SendSentMessage(void* param) {
  const SentMessage sent = *static_cast<SentMessage*>(param);
  delete static_cast<SentMessage*>(param);
  DWORD_PTR ignored;
  SendMessageTimeoutW(sent.window, sent.message, 0, 0, SMTO_NORMAL, 600000, &ignored);
  return 0;
}

}  // namespace

HANDLE SendFromThread(HWND window, UINT message) {
  auto* sent = new SentMessage{window, message};
  HANDLE thread = CreateThread(nullptr, 0, SendSentMessage, sent, 0, nullptr);
  // The new thread frees `sent`; without a thread, that falls to this function.
  if (!thread) delete sent;
  return thread;
}

HWND WaitHandledOrNotice(App& app, HANDLE sender) {
  HWND box = nullptr;
  WaitFor([&] {
    box = app.WaitMessageBox("信息：", 0);
    return box != nullptr || WaitForSingleObject(sender, 0) == WAIT_OBJECT_0;
  }, 600000);
  return box;
}

void CloseNoticeAndJoin(HWND box, HANDLE sender) {
  if (box) {
    PressOk(box);
    WaitFor([&] { return !IsWindow(box); });
  }
  WaitForSingleObject(sender, INFINITE);
  CloseHandle(sender);
}

}  // namespace e2e
