/*
 * Fills a text display window on the stack before its controls exist, then runs it modally; the
 * answer is dropped, since a report asks no question.
 */
#include "ui/asks/ReportTextWindow.h"

#include "persist/LineBreaks.h"
#include "ui/asks/TextDisplayWnd.h"

void ShowReportText(CObject* pDocument, const CString& title, const CString& report, CWnd* pParent)
{
    CTextDisplayWnd window(pDocument, TEXTDISPLAY_CLOSE | TEXTDISPLAY_FIXED_FONT, pParent);
    window.SetCaptionF("%s", LPCTSTR(title));
    window.m_strPrintTitle = title;
    window.m_bPrintTitle = TRUE;
    CString text;
    AddCarriageReturns(text, report);
    window.SetBodyText(text);
    window.DoModal();
}
