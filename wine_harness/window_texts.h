// Windows of the program found and read from outside: its top-level
// windows by class and title, the texts its windows and controls hold, and
// its message boxes' texts and OK buttons.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// A visible top-level window of the process, of the class and with the
// title given (either may be null for any); nullptr when there is none.
HWND FindProcessWindow(DWORD pid, const wchar_t* class_name, const wchar_t* title);

// Texts of windows in other processes, read with WM_GETTEXT (an edit box's
// long text from its memory, as Wine 10 does not carry it whole). WideText
// is what the window holds and shows; Text is that converted to GBK by the
// program's own conversion, so a check of what the user sees compares
// WideText with an expected UTF-16 text instead.
std::string Text(HWND window);
std::wstring WideText(HWND window);
void SetText(HWND window, const std::string& gbk);
void SetWideText(HWND window, const std::wstring& text);

// The text of a message box's message, and pressing its OK button.
std::string MessageBoxText(HWND box);
std::wstring MessageBoxWideText(HWND box);
void PressOk(HWND box);

// Splits a list text at CR LF.
std::vector<std::string> Lines(const std::string& text);
std::vector<std::wstring> Lines(const std::wstring& text);

}  // namespace e2e
