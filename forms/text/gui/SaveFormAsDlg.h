#pragma once
// The Save Form As dialog (461): the displayed document form for the chosen records written as PNG, JPEG
// or BMP pictures of its pages on the form's paper, at a chosen size, margin, background and paper edge,
// or as the pages of a PDF file. The user names the file; the pages of a longer form, and the records
// of several, are numbered beside it, never elsewhere. No file is written over unasked.

#include "forms/text/gui/PrintFormDlg.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/styles/gui/ColourEditButton.h"

#include <set>
#include <vector>

class CSaveFormAsDlg : public CPrintFormDlg
{
public:
    // The dialog has no choice of records: it saves the records tagged in `pIndex`, or record `nRecord`
    // when none is, so that a list of hundreds is never written out unasked.
    CSaveFormAsDlg(CRegister* pRegister, CWnd* pParent, LPCTSTR formName, LPCTSTR formText, int nRecord,
                   CRecordIndex* pIndex = nullptr);

    // The print run over the chosen records into the output file: PDF pages for a ".pdf" name, else
    // page pictures of the file's kind on an image printer of the form's paper; "Error - %s" when the
    // image printer cannot be set up, and a message when a page file cannot be written. A file that
    // was not agreed to at Save (the records' pages turned out otherwise) is asked about before it
    // is written over, and No ends the run.
    BOOL Print() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Every file the output will write, from the name and the image choices exchanged: the PDF file,
    // or each record's page files as its form lays out on the image printer's page (the first page's
    // passing name included); none when no image printer can be set up for them.
    std::vector<CString> GetOutputFiles();

    CString m_strOutputFile;
    // One of the size options of the image printer (print/ImagePrinterGeometry.h).
    int m_nImageSize = 1;
    int m_nImageMargin = 4;
    BOOL m_bPaperEdge = TRUE;
    COLORREF m_background = 0xFFFFFF;

protected:
    BOOL OnInitDialog() override;
    // The name is completed as the exports complete theirs (a name without a folder is put in the
    // current folder, and shown so); once everything is exchanged, the files of the output that exist
    // are asked about, No the default, and No keeps the dialog open on the name.
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBrowse();
    DECLARE_MESSAGE_MAP()

private:
    // The image printer of the output on the form's paper; the error text, empty on success.
    CString SetUpImagePrinter(CPrinterContext& image) const;
    // TRUE when no file of the output exists or the user agreed to write over those that do.
    BOOL ConfirmOverwrite();

    CHintCtrl m_hints;
    CColourEditButton m_backgroundButton;
    // The existing files the user agreed to have written over.
    std::set<CString> m_agreedOverwrites;
};

// Save Form As over `parent` for the form `name` (its text `text`, or found by the name when empty), the
// records chosen from `list` with `record` selected; each record's pages carry its number.
void PromptSaveFormAs(CWnd* parent, CRegister& reg, CRecordIndex* list, int record, const CString& name,
                      const CString& text);
