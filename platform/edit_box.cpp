#include "platform/edit_box.h"

#include "platform/gbk.h"

namespace tessavoid::win {

void ReadEditWideText(HWND box, std::wstring& out) {
  const LRESULT length = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
  out.resize(static_cast<size_t>(length) + 1);
  const LRESULT got = SendMessageW(box, WM_GETTEXT, static_cast<WPARAM>(out.size()),
                                   reinterpret_cast<LPARAM>(out.data()));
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
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  const LRESULT end = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
  SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

}  // namespace tessavoid::win
