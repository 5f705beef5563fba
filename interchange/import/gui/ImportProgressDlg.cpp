// The Importing window of a pass and its commands.

#include "interchange/import/gui/ImportProgressDlg.h"

#include "interchange/import/ImportAddAll.h"
#include "interchange/import/ImportCompletion.h"
#include "interchange/import/ImportDisplay.h"
#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/gui/ImportDialogQuestions.h"
#include "interchange/import/gui/ImportDlg.h"
#include "interchange/import/gui/ImportRangeDlg.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/IdleLoop.h"
#include "platform/gui/MessageMap.h"
#include "resources/imports.h"
#include "store/registers/Register.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/ListExchange.h"

#include <chrono>
#include <memory>
#include <vector>

// Leads the user through one import pass in a modeless window. Run pumps messages until the pass
// has ended; the buttons, a double click and automatic mode all go through a CImportCommand to
// ExecuteCommand, which acts on the pass and then shows its new state. The record, its values and
// the counts belong to the pass, and the window reads them afresh at each display. While Add All
// runs, FollowAddAll does the pumping in place of Run, so that the window still answers. Open has
// to succeed before Run, which otherwise has no window to take commands from.
BEGIN_MESSAGE_MAP(CImportProgressDlg, CMyDialog)
ON_COMMAND_RANGE(IDC_IMPORT_ADD_ALL, IDC_IMPORT_SKIP_ALL, &CImportProgressDlg::OnCommandButton)
ON_LBN_DBLCLK(IDC_IMPORT_RECORD_LIST, &CImportProgressDlg::OnEditField)
END_MESSAGE_MAP()

namespace {

// The buttons EnableCommands greys and frees. Cancel is not among them, so that the pass can be
// ended while a command runs.
constexpr UINT kCommandIds[] = {IDOK,
                                IDC_IMPORT_ADD_ALL,
                                IDC_IMPORT_ADD_RANGE,
                                IDC_IMPORT_SKIP,
                                IDC_IMPORT_SKIP_ALL,
                                IDC_IMPORT_EDIT_FIELD};

// While Add All runs, the lists and the record number beside them are filled again at most this often;
// the counts follow every record counted. Filling them for each of a hundred thousand records would slow
// the import down for nothing anybody could read. The number changes only with the lists, so that it is
// always the number of the record whose values are shown.
constexpr auto kListRefreshInterval = std::chrono::milliseconds(200);

} // namespace

BOOL CImportCommand::IsEnabled()
{
    return CCommand::IsEnabled() && Dialog().IsCommandEnabled(m_nId);
}

void CImportCommand::Execute()
{
    Dialog().ExecuteCommand(m_nId);
}

CImportProgressDlg::CImportProgressDlg(CImportDlg& importDlg, CImportPass& pass)
    : m_importDlg(importDlg), m_pass(pass)
{
    m_importDlg.m_pProgressDlg = this;
}

CImportProgressDlg::~CImportProgressDlg()
{
    // Questions must no longer be given an owner that is about to go.
    SetImportQuestionOwner(nullptr);
    // The window is destroyed here, while the list members attached to its controls still exist.
    if (m_hWnd) DestroyWindow();
    if (m_importDlg.m_pProgressDlg == this) m_importDlg.m_pProgressDlg = nullptr;
}

BOOL CImportProgressDlg::Open()
{
    if (!Create(IDD_IMPORT_PROGRESS, &m_importDlg)) return FALSE;
    ShowWindow(SW_SHOW);
    // Disabling the import dialog disables the windows it owns too: this one stays usable.
    EnableWindow(TRUE);
    SetImportQuestionOwner(this);
    return TRUE;
}

void CImportProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_CtrlWithFont(pDX, IDC_IMPORT_RECORD_LIST, m_recordList);
    DDX_CtrlWithFont(pDX, IDC_IMPORT_EXISTING_LIST, m_existingList);
}

BOOL CImportProgressDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    // Only the counts: the first record is shown by the refresh at the start of Run.
    ShowCounts();
    GotoDlgCtrl(GetDlgItem(IDOK));
    // FALSE tells the dialog manager that the focus has been set here; TRUE would let it choose a
    // control itself.
    return FALSE;
}

void CImportProgressDlg::Run()
{
    RefreshDisplay();
    while (!m_pass.IsEnded()) {
        CImportCommand addAll(this, IDC_IMPORT_ADD_ALL);
        if (m_importDlg.m_bAutomaticMode && addAll.IsEnabled()) {
            addAll.Execute();
            // Back to the loop's test before anything is pumped: Add All may have ended the pass,
            // and the pump would then wait for a message with nothing left to do.
            continue;
        }
        // The pump gives FALSE when the program quits; the pass is then cancelled, which also ends
        // this loop. The second test keeps a pass that has already ended from being ended again.
        if (!AfxPumpMessage() && !m_pass.IsEnded()) m_pass.EndImport(FALSE);
    }
}

// The values are completed before the lists are filled, since both lists read them from the pass.
// Filling starts from empty lists, so a selected line loses its selection.
void CImportProgressDlg::RefreshDisplay()
{
    if (!m_hWnd) return;
    std::vector<CImportNewTitle> unknown;
    // The titles noted here are not kept: a title is added only for a record written.
    m_pass.CompleteValues(unknown);
    FillRecordList();
    FillExistingList();
    ShowCounts();
    ShowRecordNumber();
    EnableCommands();
}

void CImportProgressDlg::ShowRecordBeingRead()
{
    if (!m_hWnd) return;
    FillRecordList();
    FillExistingList();
    ShowRecordNumber();
}

void CImportProgressDlg::ShowRecordNumber()
{
    SetDlgItemText(IDC_IMPORT_RECORD_NUMBER, m_pass.GetRecordNumberText());
}

void CImportProgressDlg::FollowAddAll()
{
    if (!m_hWnd) return;
    const auto now = std::chrono::steady_clock::now();
    // With a fill at 1000 ms, a call at 1150 ms leaves the lists alone and one at 1200 ms fills
    // them again. The time is taken before the filling, whose own duration therefore counts
    // towards the interval.
    if (now - m_lastListFill >= kListRefreshInterval) {
        RefreshDisplay();
        m_lastListFill = now;
    }
    // A program quitting ends the pass as cancelled.
    if (PumpWhileModeless() && !m_pass.IsEnded()) m_pass.EndImport(FALSE);
}

void CImportProgressDlg::FillRecordList()
{
    m_recordList.SetRedraw(FALSE);
    m_recordList.ResetContent();
    const CImportValues& values = m_pass.GetValues();
    if (CRegister* reg = m_pass.GetCurrentRegister()) {
        for (INT_PTR i = 0; i < values.GetCount(); ++i) {
            const int row =
                m_recordList.AddString(FormatImportValueLine(*reg, *values.GetValue(i), values.GetLink(i)));
            // The row carries the index of its value, because a row's position need not be that
            // index; EditSelectedField finds the value by it.
            if (row >= 0) m_recordList.SetItemData(row, DWORD_PTR(i));
        }
    }
    CListCtrlHelper(&m_recordList, nullptr).AutoSizeColumns();
    m_recordList.SetRedraw(TRUE);
}

void CImportProgressDlg::FillExistingList()
{
    CRegister* reg = m_pass.GetCurrentRegister();
    const int matched = m_pass.GetMatchedRecord();
    // Stands for both conditions: the loop below tests it first, so that reg is not dereferenced
    // when it is null.
    const BOOL shown = reg && matched != CImportPass::kNoRecord;
    if (CWnd* label = GetDlgItem(IDC_IMPORT_EXISTING_LABEL)) label->EnableWindow(shown);
    m_existingList.SetRedraw(FALSE);
    m_existingList.ResetContent();
    const CImportValues& values = m_pass.GetValues();
    for (INT_PTR i = 0; shown && i < values.GetCount(); ++i) {
        const CFieldType& value = *values.GetValue(i);
        std::unique_ptr<CFieldType> stored = GetStoredValueFor(*reg, matched, value, values.GetLink(i));
        // A value the stored record does not have is shown as an emptied clone of the import
        // value, so that each import value still has its line on this side.
        if (!stored) {
            stored.reset(static_cast<CFieldType*>(value.Clone()));
            stored->m_bEmpty = 1;
        }
        m_existingList.AddString(FormatImportValueLine(*reg, *stored, values.GetLink(i)));
    }
    CListCtrlHelper(&m_existingList, nullptr).AutoSizeColumns();
    m_existingList.SetRedraw(TRUE);
}

void CImportProgressDlg::ShowCounts()
{
    if (m_hWnd) SetDlgItemText(IDC_IMPORT_COUNTS, m_pass.GetCountsText());
}

// One answer for all the buttons: the id plays no part. ExecuteCommand does not ask again, so a
// caller has to, as Run does before Add All.
BOOL CImportProgressDlg::IsCommandEnabled(UINT /*nId*/) const
{
    return m_pass.HasCurrentRecord() && !m_pass.IsEnded() && !m_pass.IsAddAllRunning() && !m_bCommandRunning;
}

void CImportProgressDlg::EnableCommands()
{
    for (const UINT id : kCommandIds)
        if (CWnd* button = GetDlgItem(int(id))) button->EnableWindow(CImportCommand(this, id).IsEnabled());
}

void CImportProgressDlg::ExecuteCommand(UINT nId)
{
    // The buttons stay grey while a command runs, its questions and dialogs included, so that none
    // starts inside another.
    m_bCommandRunning = TRUE;
    EnableCommands();
    switch (nId) {
    case IDOK:
        // A record that was not imported stays the current one, and the refresh below shows it
        // again.
        if (m_pass.ImportCurrentRecord()) m_pass.MoveToNext();
        break;
    case IDC_IMPORT_SKIP:
        m_pass.Skip();
        break;
    case IDC_IMPORT_SKIP_ALL:
        m_pass.SkipAll();
        break;
    case IDC_IMPORT_ADD_ALL:
        RunAddAllCommand(m_pass, m_importDlg.m_bWarnLargeImport, m_importDlg.m_bShowSummary);
        break;
    case IDC_IMPORT_ADD_RANGE:
        AddRange();
        break;
    case IDC_IMPORT_EDIT_FIELD:
        EditSelectedField();
        break;
    default:
        break;
    }
    // Cleared before the buttons are set again: IsCommandEnabled reads it, and they would stay
    // grey otherwise.
    m_bCommandRunning = FALSE;
    // An edit needs only the buttons: EditSelectedField has already replaced its one row, and a
    // full refresh would lose the selection.
    if (m_pass.IsEnded())
        OnPassEnded();
    else if (nId == IDC_IMPORT_EDIT_FIELD)
        EnableCommands();
    else
        RefreshDisplay();
}

void CImportProgressDlg::AddRange()
{
    CImportRangeDlg range(this);
    if (range.DoModal() == IDOK)
        RunAddRangeCommand(m_pass, range.m_nStartRecord, range.m_nEndRecord, m_importDlg.m_bShowSummary);
}

void CImportProgressDlg::EditSelectedField()
{
    const int row = m_recordList.GetCurSel();
    CRegister* reg = m_pass.GetCurrentRegister();
    if (row < 0 || !reg) return;
    const INT_PTR index = INT_PTR(m_recordList.GetItemData(row));
    const CImportValues& values = m_pass.GetValues();
    if (index < 0 || index >= values.GetCount()) return;
    CFieldType& value = *values.GetValue(index);
    const int linkId = values.GetLink(index);
    // A value that came over a link is edited with the schema of the link's target register; link
    // 0 means the record's own register.
    CRegister* owner = linkId != 0 ? GetLinkTargetRegister(*reg, linkId) : reg;
    // The dialog works on the pass's own value through the reference, so nothing has to be stored
    // back afterwards.
    if (!owner || !value.EditInDialog(*owner->GetSchema(), this)) return;
    m_recordList.SetRedraw(FALSE);
    m_recordList.DeleteString(row);
    // The new row may stand elsewhere than the old one, so the index and the selection are set on
    // the row AddString gives.
    const int newRow = m_recordList.AddString(FormatImportValueLine(*reg, value, linkId));
    if (newRow >= 0) {
        m_recordList.SetItemData(newRow, DWORD_PTR(index));
        m_recordList.SetCurSel(newRow);
    }
    CListCtrlHelper(&m_recordList, nullptr).AutoSizeColumns();
    m_recordList.SetRedraw(TRUE);
}

void CImportProgressDlg::OnPassEnded()
{
    // Cleared before the refresh, so that the lists do not show a record no command can act on any
    // more.
    m_pass.ClearCurrentRecord();
    RefreshDisplay();
    SetDefID(IDCANCEL);
    // The refresh has greyed the other buttons, one of which may have had the focus; Cancel takes
    // it, so that the keyboard still works.
    GotoDlgCtrl(GetDlgItem(IDCANCEL));
    m_bDone = TRUE;
}

// The base class's OnOK is not called: Add leaves the window open for the next record.
void CImportProgressDlg::OnOK()
{
    CImportCommand(this, IDOK).Run();
}

void CImportProgressDlg::OnCommandButton(UINT nId)
{
    CImportCommand(this, nId).Run();
}

void CImportProgressDlg::OnEditField()
{
    CImportCommand(this, IDC_IMPORT_EDIT_FIELD).Run();
}

void CImportProgressDlg::OnCancel()
{
    // A pass that has already ended keeps its result; Cancel then just closes the window.
    if (!m_pass.IsEnded()) m_pass.EndImport(FALSE);
    m_bDone = TRUE;
    CMyDialog::OnCancel();
}
