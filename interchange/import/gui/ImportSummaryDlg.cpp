// The window of an import run's summary that names what it tells of.

#include "interchange/import/gui/ImportSummaryDlg.h"

#include "interchange/import/ImportSummary.h"
#include "interchange/import/gui/ImportTextFit.h"
#include "persist/ClipboardText.h"
#include "persist/FileErrorMessage.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileSave.h"
#include "resources/imports.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/files/FileDialogEx.h"

namespace {

// Shows the message and the list of an import's summary and gives both, joined into one text, to
// the clipboard or a file. OnInitDialog puts m_lines in the place of the resource's text box under
// the same id, so the ids listed here find the new list. The message is fitted only after that,
// when the controls below it are the final ones. Saving is a free function that needs no window of
// this class.
constexpr int kBelowSummaryMessage[] = {IDC_IMPORT_SUMMARY_LIST, IDC_IMPORT_SUMMARY_COPY,
                                        IDC_IMPORT_SUMMARY_SAVE, IDOK};

} // namespace

BEGIN_MESSAGE_MAP(CImportSummaryDlg, CMyDialog)
ON_BN_CLICKED(IDC_IMPORT_SUMMARY_COPY, &CImportSummaryDlg::OnCopy)
ON_BN_CLICKED(IDC_IMPORT_SUMMARY_SAVE, &CImportSummaryDlg::OnSave)
END_MESSAGE_MAP()

std::string GetImportSummaryFileText(const std::string& message, const std::string& list)
{
    return JoinImportSummary(message, list) + "\n";
}

CImportSummaryDlg::CImportSummaryDlg(CWnd* parent, const std::string& message, const std::string& list)
    : CMyDialog(IDD_IMPORT_SUMMARY, parent), m_message(message), m_list(list)
{
}

BOOL CImportSummaryDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    if (CWnd* message = GetDlgItem(IDC_IMPORT_SUMMARY_MESSAGE)) message->SetWindowTextUtf8(m_message);
    if (CWnd* box = GetDlgItem(IDC_IMPORT_SUMMARY_LIST); box && m_lines.ReplaceTextBox(*box))
        m_lines.SetText(m_list);
    // OK has the focus, so that Enter closes the window.
    GotoDlgCtrl(GetDlgItem(IDOK));
    // FALSE keeps the focus on OK.
    return FALSE;
}

BOOL CImportSummaryDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base class goes first: during WM_INITDIALOG it runs OnInitDialog, which sets the
    // message's text and replaces the box, and the fitting needs both.
    const BOOL answered = CMyDialog::OnWndMsg(message, wParam, lParam, pResult);
    if (message == WM_INITDIALOG)
        if (CWnd* text = GetDlgItem(IDC_IMPORT_SUMMARY_MESSAGE))
            FitImportText(*this, *text, kBelowSummaryMessage);
    return answered;
}

void CImportSummaryDlg::OnCopy()
{
    CopyUtf8TextToClipboard(this, GetImportSummaryFileText(m_message, m_list));
}

void CImportSummaryDlg::OnSave()
{
    CFileDialogEx dialog(FALSE, nullptr, LoadedString(IDS_IMPORT_SUMMARY_FILE_NAME),
                         OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, this);
    dialog.AddFilter(LoadedString(IDS_IMPORT_SUMMARY_FILE_FILTER));
    if (dialog.DoModal() != IDOK) return;
    // The result is not needed: a failure has been told by then, and the window stays open either
    // way.
    SaveImportSummary(dialog.GetPathName(), GetImportSummaryFileText(m_message, m_list));
}

BOOL SaveImportSummary(LPCTSTR path, const std::string& text)
{
    // A file that was written but not flushed counts as saved: the user is warned and the result
    // is TRUE. Only a CFileException becomes a message and FALSE; other exceptions pass on to the
    // caller.
    try {
        // A folder that could not be flushed still holds the whole file.
        if (SaveFile(path, [&text](CFile& file) { file.Write(text.data(), UINT(text.size())); }) ==
            EFileSaved::notFlushable)
            ShowWarningMsg(nullptr, 0, "%s", GetNotFlushedText(path).GetString());
        return TRUE;
    } catch (CFileException& e) {
        ShowWarningMsg(nullptr, 0, "%s", GetSaveOpenErrorMessage(path, 0, e).GetString());
    }
    return FALSE;
}
