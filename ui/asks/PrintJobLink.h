#pragma once
// What printing asks of the print engine: a job that starts the document, hands out the printing areas
// (pages, or the labels of a label sheet), draws the header and footer bands and calls the body once per
// copy. The engine installs the runner at start-up (print/gui); without a runner nothing prints.

#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/String.h"

#include <functional>

class CDC;
class CNamedStringMap;
class CObject;
class CWnd;

// What a body sees of the running job. An area is a page on plain paper and a label on a label sheet.
class CPrintBodyJob
{
public:
    virtual ~CPrintBodyJob() = default;

    virtual CDC& GetDC() = 0;
    // The room of the area for the body, in the device's units (between the header and the footer).
    virtual CRect GetPrintableRect() = 0;
    // The whole sheet or label the area lies on; the body's room where the job knows no more.
    virtual CRect GetAreaOutline() { return GetPrintableRect(); }
    // Where the printer can put ink: the paper less its unprintable edges; empty where the job does not
    // know, and then nothing is cut to it.
    virtual CRect GetPrintableRegion() { return CRect(); }
    // The place of the next line; begins an area when none is open or the current one is full.
    virtual int GetCurrentY() = 0;
    virtual void SetCurrentY(int y) = 0;
    // Begins a new area when less than `height` is left in this one.
    virtual void EnsureSpace(int height) = 0;
    // Ends the current area and begins the next (a new page when the page has no more).
    virtual void NextArea() = 0;
    // What is left of the area below the current y; begins an area first when none is open or the
    // current one is full.
    virtual int GetSpaceLeft() = 0;
    // Makes the area of that index on the page current.
    virtual void SelectArea(int index) = 0;
    // A text in the header band (or the footer band) at a place of PlaceRectInRect.
    virtual void DrawBandText(const CString& text, BOOL header, int position) = 0;
    // Draws the text at x, y clipped to the rectangle, in the device's font and colour.
    virtual void DrawText(int x, int y, const CRect& clip, const CString& text) = 0;
    // Moves to the bottom of the area, so that what follows begins the next.
    virtual void MoveToPageEnd() = 0;
    // The user has cancelled in the progress window; asking lets it process its pending messages.
    virtual BOOL IsCancelled() = 0;
    // Reports progress in the "Printing" window; with the pages per copy known, each call is a page.
    virtual void SetProgressText(LPCTSTR text) = 0;
    // Matters only when the output is an image file, one per record.
    virtual void SetFileNameSuffix(LPCTSTR suffix) = 0;
    // The header's left text from the next area on.
    virtual void SetHeaderTitle(LPCTSTR title) = 0;
    // The database's text styles by name; none without a database.
    virtual const CNamedStringMap* GetTextStyles() = 0;
};

// The engine's flags.
enum : int
{
    kPrintPageNumbers = 1,
    kPrintLabelSheets = 2,
    kPrintDateTime = 4,
};

struct CPrintRequest
{
    // The database whose printer/paper configurations and text styles are used.
    CObject* m_pDocument = nullptr;
    CString m_strConfiguration = "Default-Portrait";
    CString m_strDocumentName;
    // The header band is reserved when one of its texts is not empty, the footer band when the footer
    // is not empty or page numbers or the date are printed.
    CString m_strHeaderLeft;
    CString m_strHeaderCentre;
    CString m_strHeaderRight;
    CString m_strFooter;
    int m_nFlags = kPrintLabelSheets;
    int m_nCopies = 1;
    // For the progress bar; 0 or less when not known.
    int m_nPagesPerCopy = 0;
    // Bit 0: print on the whole paper, ignoring the configuration's margins (a form's own choice).
    int m_nPrinterOptions = 0;
};

// The body, once per copy; FALSE abandons the whole document and prints no further copies.
using PrintBodyFunction = std::function<BOOL(CPrintBodyJob&)>;
// TRUE when every copy printed to its end and the document was finished.
using PrintJobRunner = std::function<BOOL(CWnd* owner, const CPrintRequest&, const PrintBodyFunction&)>;

// Returns the previous runner.
PrintJobRunner SetPrintJobRunner(PrintJobRunner runner);
// FALSE, nothing printed, without a runner.
BOOL RunPrintJob(CWnd* owner, const CPrintRequest& request, const PrintBodyFunction& body);

// Each line below the last, at the left edge, clipped to the page's width and to its own (an empty line
// is one blank high); before every line but the first, a new page when it does not fit.
void PrintTextLines(CPrintBodyJob& job, const CStringArray& lines);

// "Error initialising printer '<name>' - <error>" in the user's terms: the terms of the program's own
// words are substituted before the name and error go in, so a "%" or "~" in them stays as it is.
CString PrinterErrorMessage(LPCTSTR name, LPCTSTR error);
