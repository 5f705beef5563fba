#pragma once
// CPrintJob: the one print run every printable object goes through. The object draws one copy of itself
// in PrintPages through the area operations; the run starts the document, asks for the starting label
// of a label sheet, repeats the pages for each copy, hands out the printing areas (pages on plain paper,
// labels on a sheet), draws the header and footer bands, counts pages and labels in the "Printing"
// window, and ends or aborts the document.

#include "values/TextStyle.h"
#include "platform/base/Geometry.h"
#include "platform/base/String.h"

#include <memory>

class CNamedStringMap;
class CPrinterContext;
class CPrintProgress;
class CWnd;

// The run's flags; higher bits are the printable object's own.
enum : int
{
    kPrintAreaNumbers = 1, // the area's number in its copy at the bottom right
    kPrintOnLabels = 2,    // a label sheet may be printed on
    kPrintDateText = 4,    // the date and time of the run at the bottom left
};

class CPrintJob
{
public:
    // Both where CPrintProgress is complete: a constructor destroys the members it made when it throws.
    CPrintJob();
    virtual ~CPrintJob();

    // Draws the object's pages once; FALSE on failure, which aborts the document.
    virtual BOOL PrintPages() = 0;
    virtual CString GetHeaderLeft() { return m_strHeaderLeft; }
    virtual CString GetHeaderCentre() { return m_strHeaderCentre; }
    virtual CString GetHeaderRight() { return m_strHeaderRight; }
    virtual CString GetFooterText() { return m_strFooter; }

    // The whole run; TRUE when every page was printed. `pagesPerCopy` 0 or less: unknown.
    BOOL RunPrintJob(const CNamedStringMap* styles, CWnd* parent, CPrinterContext& context, int copies,
                     LPCTSTR documentName, LPCTSTR headerLeft, LPCTSTR headerCentre, LPCTSTR headerRight,
                     LPCTSTR footer, int flags, int pagesPerCopy);

    // Ends the current area and begins the next: a new page when the page has no more.
    void NextArea();
    // Pixels between the current y and the body's bottom; a new area first when none is open or the
    // current one is full.
    int GetSpaceLeft();
    // The current y, a new area first when needed (then `begun` is set).
    int GetCurrentY(BOOL* begun = nullptr);
    void SetCurrentY(int y) { m_nCurrentY = y; }
    // A new area when less than `height` is left.
    void EnsureSpace(int height);
    // Makes the area of that index current.
    void SelectArea(int index);
    // A text in the header band (or the footer band) at a place of PlaceRectInRect.
    void DrawBandText(const CString& text, BOOL header, int position);
    // Reports progress to the "Printing" window.
    void SetProgressText(LPCTSTR text);
    // Asks the "Printing" window, which processes its pending messages; TRUE once cancelled.
    BOOL IsCancelled();

    CPrinterContext* GetContext() const { return m_pContext; }
    const CNamedStringMap* GetStyles() const { return m_pStyles; }
    int GetFlags() const { return m_nFlags; }
    BOOL HasFailed() const { return m_bFailed; }
    const CRect& GetAreaOutline() const { return m_rcAreaOutline; }
    const CRect& GetPrintingArea() const { return m_rcPrintingArea; }
    const CRect& GetBody() const { return m_rcBody; }
    int GetPageCount() const { return m_nPages; }
    int GetAreaCount() const { return m_nAreas; }
    int GetCopyIndex() const { return m_nCopyIndex; }
    const CString& GetDateText() const { return m_strDate; }

protected:
    CString m_strDocumentName;

private:
    // Starts a page; FALSE (and failed) when it cannot be started or the user cancelled.
    BOOL BeginPage();
    // Ends the open page; FALSE (and failed) when it cannot be ended or the user cancelled.
    BOOL FinishPage();
    void DrawBands();
    void SetUpBandStyles();
    void Finish(CWnd* disabled, CWnd* parent);

    CPrinterContext* m_pContext = nullptr;
    const CNamedStringMap* m_pStyles = nullptr;
    int m_nFlags = 0;
    BOOL m_bFailed = FALSE;
    CRect m_rcAreaOutline;
    CRect m_rcPrintingArea;
    CRect m_rcBody;
    int m_nCurrentY = 0;
    std::unique_ptr<CPrintProgress> m_pProgress;
    BOOL m_bPageOpen = FALSE;
    CTextStyle m_headerStyle;
    int m_nHeaderHeight = 0;
    CTextStyle m_footerStyle;
    int m_nFooterHeight = 0;
    CString m_strHeaderLeft, m_strHeaderCentre, m_strHeaderRight, m_strFooter;
    int m_nCopies = 1;
    int m_nCopyIndex = 0;
    int m_nAreasInCopy = 0;
    int m_nPages = 0;
    int m_nAreas = 0;
    int m_nTotalPages = 0;
    int m_nProgressCount = 0;
    int m_nStartRow = 0;
    int m_nStartColumn = 0;
    int m_nAreaIndex = 0;
    CString m_strDate;
};
