/*
 * Passes print requests to an installed runner and offers helpers for bodies and messages.
 */
#include "ui/asks/PrintJobLink.h"

#include "platform/base/Array.h"
#include "platform/gui/DC.h"
#include "text/TermTable.h"

#include <algorithm>

namespace {

PrintJobRunner& Runner()
{
    // A local static is built on first use, so a runner can be installed even during static
    // initialisation.
    static PrintJobRunner runner;
    return runner;
}

} // namespace

PrintJobRunner SetPrintJobRunner(PrintJobRunner runner)
{
    PrintJobRunner previous = std::move(Runner());
    Runner() = std::move(runner);
    return previous;
}

BOOL RunPrintJob(CWnd* owner, const CPrintRequest& request, const PrintBodyFunction& body)
{
    return Runner() ? Runner()(owner, request, body) : FALSE;
}

void PrintTextLines(CPrintBodyJob& job, const CStringArray& lines)
{
    CDC& dc = job.GetDC();
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        // A blank stands in for an empty line because empty text would measure no height.
        const CString text = lines[i].IsEmpty() ? CString(" ") : lines[i];
        const CSize size = dc.GetTextExtent(text);
        // The first line needs no check, as GetCurrentY opens an area itself.
        if (i > 0) job.EnsureSpace(size.cy);
        // The position is read after EnsureSpace, which may have moved to a new page.
        const int y = job.GetCurrentY();
        const CRect page = job.GetPrintableRect();
        CRect clip(page.left, y, std::min(page.left + size.cx, page.right), y + size.cy);
        clip.IntersectRect(clip, page);
        job.DrawText(page.left, y, clip, text);
        job.SetCurrentY(y + size.cy);
    }
}

CString PrinterErrorMessage(LPCTSTR name, LPCTSTR error)
{
    CString message = SubstitutedTerms("Error ~initialising~ printer '");
    message += name ? name : "";
    message += "' - ";
    message += error ? error : "";
    return message;
}
