// A user's input to the program: keys through the system's input queue,
// the pointer and its clicks on the screen, and clicks of buttons.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

// Keyboard input through the system's input queue.
void PressKey(WORD vk, bool shift = false, bool ctrl = false, bool alt = false);
void TypeText(const std::wstring& text);

// Clicks a button: posted, so that a message box it opens does not block us.
void Click(HWND button);
// Clicks and waits until the app has handled the click.
void ClickAndWait(HWND button);

// A point of the window's caption row where it hit-tests as `hit`
// (HTCLOSE, HTMINBUTTON, ...), searched from the right; false when none.
bool FindHit(HWND window, LRESULT hit, POINT& at);
// Puts the pointer at a point of the screen, and waits until it is there
// (2 s at most).
void MoveCursorTo(POINT p);
// A click of the left mouse button at a point of the screen.
void ClickAt(POINT p);

}  // namespace e2e
