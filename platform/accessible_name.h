// Names that assistive tools read for a control whose name the system
// cannot find by itself (a screen reader names an edit box after the label
// that precedes it).
#pragma once

#include <windows.h>

#include <string_view>

namespace tessavoid::win {

// The answer to WM_GETOBJECT for OBJID_CLIENT on `control`: the system's own
// accessible object of the control, behind a wrapper that reports
// `gbk_name` as its name and passes every other call to it. 0 when the
// object cannot be made; the message then takes its standard course.
LRESULT AnswerClientObject(HWND control, WPARAM wparam, std::string_view gbk_name);

// Dynamic annotation of the same name, where the system offers it; a
// failure (some systems do not implement it) is ignored.
void AnnotateName(HWND control, std::string_view gbk_name);
void ClearNameAnnotation(HWND control);

}  // namespace tessavoid::win
