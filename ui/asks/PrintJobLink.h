#pragma once
// What printing a text asks of the print engine: a job that starts the document, turns the pages, draws
// the header and footer and calls the body once per copy. The engine installs the runner at start-up;
// until it is in the program the stand-in prints on a device context (CDCPrintJob, DCPrintJob.h), and
// without a runner nothing prints.

#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/String.h"

#include <functional>

class CDC;
class CNamedStringMap;
class CObject;
class CWnd;

// What a body sees of the running job.
class CPrintBodyJob
{
public:
    virtual ~CPrintBodyJob() = default;

    virtual CDC& GetDC() = 0;
    // The room of a page for the body, in the device's units (between the header and the footer).
    virtual CRect GetPrintableRect() = 0;
    // The place of the next line; starts a page when none is open.
    virtual int GetCurrentY() = 0;
    virtual void SetCurrentY(int y) = 0;
    // Starts a new page when less than `height` is left on this one.
    virtual void EnsureSpace(int height) = 0;
    // Draws the text at x, y clipped to the rectangle, in the device's font and colour.
    virtual void DrawText(int x, int y, const CRect& clip, const CString& text) = 0;
    // Moves to the bottom of the page, so that what follows starts a new one.
    virtual void MoveToPageEnd() = 0;
    // The user has cancelled in the progress window; asking lets it process its pending messages.
    virtual BOOL IsCancelled() = 0;
    virtual void SetStatusText(LPCTSTR text) = 0;
    // Matters only when the output is an image file, one per record.
    virtual void SetFileNameSuffix(LPCTSTR suffix) = 0;
    // The title of the page header from the next page on.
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
    CString m_strTitle;
    CString m_strHeader1;
    CString m_strHeader2;
    CString m_strFooter;
    int m_nFlags = kPrintLabelSheets;
    int m_nCopies = 1;
    // For the progress; -1 when the body prints no records.
    int m_nRecordCount = -1;
    // The part of the device's printable area the job prints in (the configuration's margins), in the
    // device's units; empty for the whole printable area.
    CRect m_rcPrinting;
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
