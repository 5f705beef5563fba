/*
 * Moves dates and date formats between controls and the caller's variables, with
 * m_bSaveAndValidate deciding the direction. Both functions write to the caller's variable last,
 * after the input has been accepted, so refused or missing input leaves the old value in place.
 */
#include "ui/values/gui/DateExchange.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Wnd.h"
#include "ui/dialogs/MessageHelpers.h"
#include "values/DateFormatLists.h"
#include "values/PartialDate.h"

void DDX_PartialDate(CDataExchange* pDX, int nIDC, CPartialDate& date, int flags)
{
    CWnd* edit = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC));
    if (!pDX->m_bSaveAndValidate) {
        edit->SetWindowText(date.Format(DataEntryDateFormat));
        return;
    }
    const BOOL quiet = (flags & DDX_DATE_QUIET) != 0;
    CString text;
    edit->GetWindowText(text);
    CString error;
    // The text is parsed into a separate object, and the steps below rely on FailWithWarning not
    // returning: otherwise the final assignment would overwrite the date with a refused one.
    CPartialDate read;
    if (!read.Parse(text, DataEntryDateFormat, (flags & DDX_DATE_PARTIAL) != 0, quiet ? nullptr : &error)) {
        if (quiet) return;
        FailWithWarning(pDX, "%s", (LPCTSTR)error);
    }
    if (read.IsEmpty()) {
        if ((flags & DDX_DATE_REQUIRED) && !quiet) FailWithWarning(pDX, "A date is required here");
        // A text that reads as no date, such as a blank one, is wiped so that the edit matches the
        // empty date stored below.
        edit->SetWindowText("");
    }
    date = read;
}

void DDX_DateFormatCombo(CDataExchange* pDX, int nIDC, CString& format, const CStringArray& formats,
                         const CStringArray& labels)
{
    auto* combo = dynamic_cast<CComboBox*>(CWnd::FromHandle(pDX->PrepareCtrl(nIDC)));
    if (!combo) return;
    const INT_PTR listed = formats.GetSize();
    if (!pDX->m_bSaveAndValidate) {
        if (combo->GetCount() == 0) {
            CPartialDate today;
            today.SetToday();
            for (INT_PTR i = 0; i < listed; ++i)
                combo->AddString(DescribeDateFormat(formats[i], formats, labels, today));
        }
        // A format that is not listed (typed into a preference or a layout elsewhere) shows the first line.
        int selection = combo->GetCount() > 0 ? 0 : -1;
        for (INT_PTR i = 0; i < listed; ++i) {
            if (formats[i] == format) {
                selection = int(i);
                break;
            }
        }
        combo->SetCurSel(selection);
        return;
    }
    const int selection = combo->GetCurSel();
    // With nothing chosen the selection is -1, and the format stays as it was.
    if (selection >= 0 && selection < listed) format = formats[selection];
}
