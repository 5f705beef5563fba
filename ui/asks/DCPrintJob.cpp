/*
 * Prints a body through a device context, opening pages only when something needs one. Run starts
 * the document and calls the body once per copy; the body's calls to GetCurrentY and EnsureSpace
 * start pages, and EndPage adds the foot as each one closes. m_bPageOpen and m_nY hold the state
 * these methods share.
 */
#include "ui/asks/DCPrintJob.h"

#include "platform/gui/DC.h"
#include "text/FileTimes.h"

#include <algorithm>
#include <ctime>

namespace {

CString FormatNow()
{
    CFileTime now;
    now.m_nSeconds = LONGLONG(std::time(nullptr));
    return FormatFileTime(now);
}

} // namespace

CDCPrintJob::CDCPrintJob(CDC& dc, const CPrintRequest& request, const CNamedStringMap* textStyles)
    : m_dc(dc), m_request(request), m_pTextStyles(textStyles), m_strTitle(request.m_strTitle)
{
}

int CDCPrintJob::LineHeight() const
{
    return m_dc.GetTextExtent(" ", 1).cy;
}

CRect CDCPrintJob::PageRect() const
{
    if (!m_request.m_rcPrinting.IsRectEmpty()) return m_request.m_rcPrinting;
    return CRect(0, 0, m_dc.GetDeviceCaps(HORZRES), m_dc.GetDeviceCaps(VERTRES));
}

CRect CDCPrintJob::GetPrintableRect()
{
    CRect page = PageRect();
    // One and a half lines are reserved at the head or foot, so half a line stays blank between it
    // and the body: a line height of 16 gives 24.
    const int gap = LineHeight() * 3 / 2;
    if (!m_request.m_strTitle.IsEmpty()) page.top += gap;
    if (m_request.m_nFlags & (kPrintPageNumbers | kPrintDateTime)) page.bottom -= gap;
    return page;
}

BOOL CDCPrintJob::Run(const PrintBodyFunction& body)
{
    m_bStarted = m_dc.StartDoc(m_request.m_strDocumentName) > 0;
    if (!m_bStarted) return FALSE;
    // A copy count of zero or less still prints one copy.
    for (int copy = 0; copy < std::max(1, m_request.m_nCopies); ++copy) {
        if (!body(*this)) {
            m_dc.AbortDoc();
            return FALSE;
        }
        // Closing the page here makes the next copy begin on a new one and leaves none open at
        // EndDoc.
        if (m_bPageOpen) EndPage();
    }
    return m_dc.EndDoc() > 0;
}

int CDCPrintJob::GetCurrentY()
{
    if (!m_bPageOpen) StartPage();
    return m_nY;
}

void CDCPrintJob::EnsureSpace(int height)
{
    // The height is not tested again after a new page starts, so a block taller than a page gets a
    // fresh page and no more.
    if (m_bPageOpen && m_nY + height <= GetPrintableRect().bottom) return;
    if (m_bPageOpen) EndPage();
    StartPage();
}

void CDCPrintJob::DrawText(int x, int y, const CRect& clip, const CString& text)
{
    m_dc.ExtTextOut(x, y, ETO_CLIPPED, &clip, text, nullptr);
}

void CDCPrintJob::MoveToPageEnd()
{
    if (m_bPageOpen) EndPage();
}

void CDCPrintJob::StartPage()
{
    m_dc.StartPage();
    m_bPageOpen = TRUE;
    // The count is not reset between copies, so page numbers run on through the whole document.
    ++m_nPages;
    const CRect page = GetPrintableRect();
    // The reserved head and foot are spaced by the request's title, whatever the pages show.
    if (!m_strTitle.IsEmpty()) m_dc.TextOut(page.left, PageRect().top, m_strTitle);
    m_nY = page.top;
}

void CDCPrintJob::EndPage()
{
    const CRect page = PageRect();
    const int bottom = page.bottom - LineHeight();
    const int right = page.right;
    // The time is read as each page closes, so pages of a long job can show different times.
    if (m_request.m_nFlags & kPrintDateTime) m_dc.TextOut(page.left, bottom, FormatNow());
    if (m_request.m_nFlags & kPrintPageNumbers) {
        CString number;
        number.Format("Page %d", m_nPages);
        m_dc.TextOut(right - m_dc.GetTextExtent(number).cx, bottom, number);
    }
    m_dc.EndPage();
    m_bPageOpen = FALSE;
}
