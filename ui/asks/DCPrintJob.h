#pragma once
// CDCPrintJob: a print job on one device context, the stand-in for the print engine's job. One
// document, every copy in it; each page has the title at its head when there is one and, on request,
// the date and time at the left and the page number at the right of its foot.

#include "ui/asks/PrintJobLink.h"

class CDCPrintJob : public CPrintBodyJob
{
public:
    CDCPrintJob(CDC& dc, const CPrintRequest& request, const CNamedStringMap* textStyles);

    // The document started, the body run for every copy and the document ended; the document abandoned
    // (AbortDoc) when the body answers FALSE.
    BOOL Run(const PrintBodyFunction& body);

    CDC& GetDC() override { return m_dc; }
    CRect GetPrintableRect() override;
    int GetCurrentY() override;
    void SetCurrentY(int y) override { m_nY = y; }
    void EnsureSpace(int height) override;
    void DrawText(int x, int y, const CRect& clip, const CString& text) override;
    void MoveToPageEnd() override;
    BOOL IsCancelled() override { return FALSE; }
    void SetStatusText(LPCTSTR) override {}
    void SetFileNameSuffix(LPCTSTR) override {}
    void SetHeaderTitle(LPCTSTR title) override { m_strTitle = title ? title : ""; }
    const CNamedStringMap* GetTextStyles() override { return m_pTextStyles; }

    int GetPageCount() const { return m_nPages; }
    // FALSE when the device refused to start the document.
    BOOL HasStarted() const { return m_bStarted; }

private:
    // The request's printing area, or the device's whole printable area.
    CRect PageRect() const;
    void StartPage();
    void EndPage();
    int LineHeight() const;

    CDC& m_dc;
    CPrintRequest m_request;
    const CNamedStringMap* m_pTextStyles;
    CString m_strTitle;
    BOOL m_bStarted = FALSE;
    BOOL m_bPageOpen = FALSE;
    int m_nPages = 0;
    int m_nY = 0;
};
