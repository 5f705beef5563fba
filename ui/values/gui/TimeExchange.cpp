/*
 * Moves a time of day between a variable and an edit box, in the clock style the preference asks
 * for. Saving parses the text first and then checks whether it gave a time at all.
 */
#include "ui/values/gui/TimeExchange.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/Wnd.h"
#include "ui/dialogs/MessageHelpers.h"
#include "values/TimeOfDay.h"

void DDX_Time(CDataExchange* pDX, int nIDC, int& time, int flags)
{
    CWnd* edit = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC));
    if (!pDX->m_bSaveAndValidate) {
        edit->SetWindowText(FormatTime(time, Use24HourClock));
        return;
    }
    const BOOL quiet = (flags & DDX_TIME_QUIET) != 0;
    CString text;
    edit->GetWindowText(text);
    CString error;
    if (!ParseTime(text, time, Use24HourClock, quiet ? nullptr : &error)) {
        if (quiet) return;
        FailWithWarning(pDX, "%s", (LPCTSTR)error);
    }
    // 1439 is 23 * 60 + 59, the last minute of the day; a value outside the day counts as no time.
    if (time < 0 || time > 1439) {
        if ((flags & DDX_TIME_REQUIRED) && !quiet) {
            FailWithWarning(pDX, "A time is required here");
        }
        edit->SetWindowText("");
    }
}
