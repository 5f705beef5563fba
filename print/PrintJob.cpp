/*
 * Runs a print job as a sequence of printing areas, one or several to a sheet. RunPrintJob sets up
 * the state, starts the document and calls PrintPages once per copy. The printing body asks for
 * room through GetSpaceLeft, GetCurrentY and EnsureSpace, which open areas and pages on demand
 * through NextArea. m_nCurrentY and m_rcBody hold the place in the current area. m_bFailed gathers
 * device failures and the user's cancelling alike; once set, no further area opens and the
 * document is aborted. The context and styles are borrowed for the run only.
 */
#include "print/PrintJob.h"

#include "persist/PrinterDefaults.h"
#include "persist/TextHelpers.h"
#include "print/PrintRunWindows.h"
#include "print/PrinterContext.h"
#include "text/NamedStringMap.h"

#include <algorithm>

namespace {

// Places of a band text (those of PlaceRectInRect).
constexpr int kTop = 1;
constexpr int kBottom = 2;
constexpr int kTopRight = 5;
constexpr int kTopLeft = 6;
constexpr int kBottomRight = 7;
constexpr int kBottomLeft = 8;

CTextStyle BandStyle(const CNamedStringMap* styles, LPCTSTR name, LPCTSTR fallback)
{
    CTextStyle style;
    if (styles && style.Lookup(*styles, name)) return style;
    // Looked up in an empty map, so that no entry of the caller's styles can stand in for the
    // fallback.
    style.Lookup(CNamedStringMap(), fallback);
    return style;
}

CString TextOrEmpty(LPCTSTR text)
{
    return text ? CString(text) : CString();
}

} // namespace

CPrintJob::CPrintJob() = default;
CPrintJob::~CPrintJob() = default;

BOOL CPrintJob::RunPrintJob(const CNamedStringMap* styles, CWnd* parent, CPrinterContext& context, int copies,
                            LPCTSTR documentName, LPCTSTR headerLeft, LPCTSTR headerCentre,
                            LPCTSTR headerRight, LPCTSTR footer, int flags, int pagesPerCopy)
{
    m_pStyles = styles;
    m_pContext = &context;
    CPrintRunWindows& windows = GetPrintRunWindows();
    const CString printer = GetPrinterDisplayName(context.m_strDevice, context.m_strPort);
    // An image printer gets a single copy whatever was asked; for others, a count below 1 becomes
    // 1.
    m_nCopies = context.m_bImagePrinter ? 1 : std::max(1, copies);
    m_nFlags = flags;
    // Zero means that the length is unknown, and SetProgressText then shows text without a
    // proportion. Three pages in two copies make 6.
    m_nTotalPages = pagesPerCopy > 0 ? pagesPerCopy * m_nCopies : 0;
    m_nProgressCount = 0;
    m_strHeaderLeft = TextOrEmpty(headerLeft);
    m_strHeaderCentre = TextOrEmpty(headerCentre);
    m_strHeaderRight = TextOrEmpty(headerRight);
    m_strFooter = TextOrEmpty(footer);
    // Taken once, so every page of the job carries the same time.
    m_strDate = CurrentDateTimeText(DateTimeMonth | DateTimeDay | DateTimeYear | DateTimeTime);

    m_nStartRow = m_nStartColumn = 0;
    const BOOL labelMode = context.m_printingAreas.size() > 1;
    if (labelMode) {
        if (!(flags & kPrintOnLabels)) {
            CString message;
            message.Format("Printer '%s' is configured for use with label printing.\n\nPlease use a printer "
                           "that is configured for use with plain paper",
                           LPCTSTR(printer));
            windows.ShowMessage(parent, message);
            // Nothing is disabled or opened yet, so these early returns need no Finish, only to
            // let go of the context.
            m_pContext = nullptr;
            return FALSE;
        }
        if (!windows.AskStartingLabel(parent, context.m_nRows, context.m_nColumns, m_nStartRow,
                                      m_nStartColumn)) {
            m_pContext = nullptr;
            return FALSE;
        }
    }

    // The order matters: SelectArea needs the band heights measured here, and the header and
    // footer texts set above, to work out the body rectangle.
    SetUpBandStyles();
    SelectArea(0);
    if (documentName && *documentName) m_strDocumentName = documentName;

    m_pProgress = windows.OpenProgress(parent, m_strDocumentName, printer, labelMode, m_nTotalPages > 0);
    // The window returned here must go back through Finish on every path from now on, or it stays
    // disabled.
    CWnd* disabled = windows.DisableWindow(parent);
    if (!context.m_pDevice || !context.m_pDevice->StartDoc(m_strDocumentName)) {
        const CString failure = context.m_pDevice ? context.m_pDevice->GetStartFailure() : CString();
        // Comes before the message, so that the progress window is gone and the parent enabled
        // again when it appears.
        Finish(disabled, parent);
        windows.ShowMessage(parent, failure.IsEmpty() ? CString("unable to start printing") : failure);
        return FALSE;
    }

    m_bFailed = FALSE;
    m_nPages = m_nAreas = 0;
    m_bPageOpen = FALSE;
    for (m_nCopyIndex = 0; m_nCopyIndex < m_nCopies && !m_bFailed; ++m_nCopyIndex) {
        // Area numbers start again with each copy, while m_nAreas counts through the whole job.
        m_nAreasInCopy = 0;
        if (!PrintPages()) m_bFailed = TRUE;
        // The next copy begins in a new area.
        if (!m_bFailed && m_bPageOpen) m_nCurrentY = m_rcBody.bottom;
    }
    // The last copy stays counted for the bodies that ask after the run.
    m_nCopyIndex = std::min(m_nCopyIndex, m_nCopies - 1);
    // The last page is closed before the choice below, because ending it can still fail or find
    // the job cancelled, and the document must then be aborted.
    if (!m_bFailed && m_bPageOpen) FinishPage();
    if (m_bFailed)
        context.m_pDevice->AbortDoc();
    else
        context.m_pDevice->EndDoc();
    Finish(disabled, parent);
    return !m_bFailed;
}

void CPrintJob::Finish(CWnd* disabled, CWnd* parent)
{
    // Enabled before the progress window closes, so that there is a window able to take the
    // activation.
    GetPrintRunWindows().EnableWindow(disabled, parent);
    m_pProgress.reset();
    m_pContext = nullptr;
    m_pStyles = nullptr;
}

void CPrintJob::SetUpBandStyles()
{
    m_headerStyle = BandStyle(m_pStyles, "Print Header", "Times New Roman,12,Bold");
    m_footerStyle = BandStyle(m_pStyles, "Print Footer", "Times New Roman,8");
    CPrinterDevice* device = m_pContext->m_pDevice.get();
    // Without a device the heights stay 0; RunPrintJob then fails before any band is drawn.
    m_nHeaderHeight = device ? device->GetLineHeight(m_headerStyle) : 0;
    m_nFooterHeight = device ? device->GetLineHeight(m_footerStyle) : 0;
}

BOOL CPrintJob::IsCancelled()
{
    // Cancelling is remembered in m_bFailed, so the answer stays TRUE afterwards, as it does after
    // a device failure.
    if (m_pProgress && !m_pProgress->Continue()) m_bFailed = TRUE;
    return m_bFailed;
}

BOOL CPrintJob::BeginPage()
{
    if (IsCancelled()) return FALSE;
    if (!m_pContext->m_pDevice->StartPage()) m_bFailed = TRUE;
    return !m_bFailed;
}

BOOL CPrintJob::FinishPage()
{
    // Cleared even if EndPage fails, so that the same page is not ended a second time.
    m_bPageOpen = FALSE;
    if (!m_pContext->m_pDevice->EndPage()) m_bFailed = TRUE;
    return !IsCancelled();
}

// Moves on to the next area of the open page; when the page has none left, it ends the page and
// goes round again to begin another. On failure it returns with m_bFailed set and no new area
// selected.
void CPrintJob::NextArea()
{
    while (!m_bFailed) {
        if (!m_bPageOpen) {
            if (!BeginPage()) return;
            m_bPageOpen = TRUE;
            ++m_nPages;
            if (m_pProgress) m_pProgress->SetPageCount(m_nPages);
            // Row 1 and column 2 of a sheet with 3 columns give index 5, the sixth label. The
            // start is then zeroed, so only the first sheet skips labels.
            m_nAreaIndex = m_nStartRow * m_pContext->m_nColumns + m_nStartColumn;
            m_nStartRow = m_nStartColumn = 0;
            // A context without areas would turn pages for ever.
            if (m_pContext->m_printingAreas.empty()) m_bFailed = TRUE;
            if (m_nAreaIndex >= int(m_pContext->m_printingAreas.size())) m_nAreaIndex = 0;
        }
        if (m_nAreaIndex < int(m_pContext->m_printingAreas.size())) {
            ++m_nAreasInCopy;
            ++m_nAreas;
            if (m_pProgress) m_pProgress->SetLabelCount(m_nAreas);
            // The index moves on to the area after this one. The bands are drawn at once, as they
            // need the rectangles just selected.
            SelectArea(m_nAreaIndex++);
            DrawBands();
            return;
        }
        if (!FinishPage()) return;
    }
}

void CPrintJob::DrawBands()
{
    DrawBandText(GetHeaderLeft(), TRUE, kTopLeft);
    DrawBandText(GetHeaderCentre(), TRUE, kTop);
    DrawBandText(GetHeaderRight(), TRUE, kTopRight);
    if (m_nFlags & kPrintDateText) DrawBandText(m_strDate, FALSE, kBottomLeft);
    DrawBandText(GetFooterText(), FALSE, kBottom);
    if (m_nFlags & kPrintAreaNumbers) {
        CString number;
        number.Format("%d", m_nAreasInCopy);
        DrawBandText(number, FALSE, kBottomRight);
    }
}

void CPrintJob::SelectArea(int index)
{
    // An index outside the areas leaves the previous rectangles as they were. m_sheetAreas must
    // have an entry for each printing area, as both are read with the same index.
    if (index < 0 || index >= int(m_pContext->m_printingAreas.size())) return;
    m_rcAreaOutline = m_pContext->m_sheetAreas[size_t(index)];
    m_rcPrintingArea = m_rcBody = m_pContext->m_printingAreas[size_t(index)];
    const int dpiY = m_pContext->m_nDeviceDpiY;
    // Room is set aside by the stored texts and the flags, and an unused band leaves its space to
    // the body. At 600 dpi the gap is 75 below the header and 50 above the footer.
    if (!m_strHeaderLeft.IsEmpty() || !m_strHeaderCentre.IsEmpty() || !m_strHeaderRight.IsEmpty())
        m_rcBody.top = m_rcPrintingArea.top + m_nHeaderHeight + dpiY / 8;
    if (!m_strFooter.IsEmpty() || (m_nFlags & (kPrintAreaNumbers | kPrintDateText)))
        m_rcBody.bottom = m_rcPrintingArea.bottom - (m_nFooterHeight + dpiY / 12);
    m_nCurrentY = m_rcBody.top;
}

void CPrintJob::DrawBandText(const CString& text, BOOL header, int position)
{
    if (text.IsEmpty() || m_bFailed || !m_pContext || !m_pContext->m_pDevice) return;
    // The band reaches from the edge of the printing area to the body, so it includes the gap
    // between them.
    const CRect band =
        header
            ? CRect(m_rcPrintingArea.left, m_rcPrintingArea.top, m_rcPrintingArea.right, m_rcBody.top)
            : CRect(m_rcPrintingArea.left, m_rcBody.bottom, m_rcPrintingArea.right, m_rcPrintingArea.bottom);
    m_pContext->m_pDevice->DrawBandText(text, band, position, header ? m_headerStyle : m_footerStyle);
}

// Asking can itself begin a page and draw its bands. After a failure the answer is 0, so a body
// must not take 0 as a reason to ask again.
int CPrintJob::GetSpaceLeft()
{
    if (m_bFailed) return 0;
    if (!m_bPageOpen || m_nCurrentY >= m_rcBody.bottom) NextArea();
    return m_bFailed ? 0 : m_rcBody.bottom - m_nCurrentY;
}

int CPrintJob::GetCurrentY(BOOL* begun)
{
    if (!m_bFailed && (!m_bPageOpen || m_nCurrentY >= m_rcBody.bottom)) {
        NextArea();
        // Only ever set to TRUE, so the caller must start it as FALSE.
        if (begun) *begun = TRUE;
    }
    return m_nCurrentY;
}

void CPrintJob::EnsureSpace(int height)
{
    // An area just begun is not left for the next, however little it holds.
    BOOL begun = FALSE;
    GetCurrentY(&begun);
    // With 100 left, a height of 150 moves to the next area. Something taller than a whole area
    // stays in one just begun, since moving on would only leave that one blank.
    if (!begun && m_rcBody.bottom - m_nCurrentY < height) NextArea();
}

void CPrintJob::SetProgressText(LPCTSTR text)
{
    if (!m_pProgress) return;
    CString status = TextOrEmpty(text);
    if (m_nCopies > 1) {
        CString copy;
        copy.Format(", Copy %d/%d", m_nCopyIndex + 1, m_nCopies);
        status += copy;
    }
    if (m_nTotalPages == 0) {
        m_pProgress->SetStatusText(status);
        return;
    }
    ++m_nProgressCount;
    // The total grows with the count, so progress cannot pass the end: a fifth call in a job of 4
    // shows 5 of 5.
    m_pProgress->SetProgress(status, m_nProgressCount, std::max(m_nTotalPages, m_nProgressCount));
}
