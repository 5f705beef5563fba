#pragma once
// An analysis report shown in the text display window: captioned and printed under its title, its
// columns in the fixed-width font, with Close, Copy and Print.

#include "platform/base/String.h"

class CObject;
class CWnd;

// Shows the report modally. The analyses end their lines with a line feed alone; the window is given
// CR LF, the only line break its text box shows.
void ShowReportText(CObject* pDocument, const CString& title, const CString& report, CWnd* pParent);
