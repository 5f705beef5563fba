#pragma once
// The Save Form As dialog (461): the displayed document form for the record written as PNG pictures of
// its pages, at a chosen size, margin, background and paper edge, or as the pages of a PDF file. The
// user names the file; the pages of a longer form are numbered beside it, never elsewhere.

#include "forms/text/gui/PrintFormDlg.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/styles/gui/ColourEditButton.h"

class CSaveFormAsDlg : public CPrintFormDlg
{
public:
    CSaveFormAsDlg(CRegister* pRegister, CWnd* pParent, LPCTSTR formName, LPCTSTR formText, int nRecord);

    // The pages of the form for the record written to the output file: PDF pages for a ".pdf" name,
    // else PNG pictures; "Error - %s" for any other kind, and a message when a file cannot be written.
    BOOL Print() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CString m_strOutputFile;
    // One of the size choices of the page pictures (forms/designer/gui/DocFormPages.h).
    int m_nImageSize = 1;
    int m_nImageMargin = 4;
    BOOL m_bPaperEdge = TRUE;
    COLORREF m_background = 0xFFFFFF;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBrowse();
    DECLARE_MESSAGE_MAP()

private:
    CHintCtrl m_hints;
    CColourEditButton m_backgroundButton;
};

// Save Form As over `parent` for the form `name` (its text `text`, or found by the name when empty) on
// record `record` of `reg`; the dialog asks for no other records, so `list` goes unused.
void PromptSaveFormAs(CWnd* parent, CRegister& reg, CRecordIndex* list, int record, const CString& name,
                      const CString& text);
