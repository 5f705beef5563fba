#pragma once
// A print job of the print job link (ui/asks/PrintJobLink.h) run by the engine: the request's body drawn
// once per copy through what a body sees of the run.

#include "platform/gui/ReferencePrinter.h"
#include "print/PrintJob.h"
#include "ui/asks/PrintJobLink.h"

class CLinkedPrintJob : public CPrintJob, private CPrintBodyJob
{
public:
    explicit CLinkedPrintJob(const PrintBodyFunction& body) : m_body(body) {}

    BOOL PrintPages() override { return m_body(*this); }
    // The title a body set for the areas that follow, once it has set one.
    CString GetHeaderLeft() override { return m_bTitleSet ? m_strTitle : CPrintJob::GetHeaderLeft(); }

private:
    CDC& GetDC() override;
    CRect GetPrintableRect() override { return GetBody(); }
    CRect GetAreaOutline() override { return CPrintJob::GetAreaOutline(); }
    CRect GetPrintableRegion() override;
    int GetCurrentY() override { return CPrintJob::GetCurrentY(nullptr); }
    void SetCurrentY(int y) override { CPrintJob::SetCurrentY(y); }
    void EnsureSpace(int height) override { CPrintJob::EnsureSpace(height); }
    void NextArea() override { CPrintJob::NextArea(); }
    int GetSpaceLeft() override { return CPrintJob::GetSpaceLeft(); }
    void SelectArea(int index) override { CPrintJob::SelectArea(index); }
    void DrawBandText(const CString& text, BOOL header, int position) override
    {
        CPrintJob::DrawBandText(text, header, position);
    }
    void DrawText(int x, int y, const CRect& clip, const CString& text) override;
    void MoveToPageEnd() override { CPrintJob::SetCurrentY(GetBody().bottom); }
    BOOL IsCancelled() override { return CPrintJob::IsCancelled(); }
    void SetProgressText(LPCTSTR text) override { CPrintJob::SetProgressText(text); }
    // One file per record matters only to image printers.
    void SetFileNameSuffix(LPCTSTR suffix) override;
    void SetHeaderTitle(LPCTSTR title) override
    {
        m_strTitle = title ? title : "";
        m_bTitleSet = TRUE;
    }
    const CNamedStringMap* GetTextStyles() override { return GetStyles(); }

    PrintBodyFunction m_body;
    CString m_strTitle;
    BOOL m_bTitleSet = FALSE;
    // Measures for a device that draws nowhere.
    CReferencePrinterDC m_measuring{EReferencePaper::A4};
};
