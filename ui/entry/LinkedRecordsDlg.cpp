// The linked-records list: the index's records with the commands that add, duplicate, update and
// delete them through the register's own roads.

#include "ui/entry/LinkedRecordsDlg.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/Messages.h"
#include "resources/select_dialogs.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "ui/dialogs/Command.h"

// Shows the records of one index in a list and lets the user add, duplicate, update and delete
// them there. A button press becomes a short-lived CSelectLinkedCommand that calls back into the
// dialog; adding and editing go on through installed function pointers, deleting through the
// register. After a change the index's remembered position is updated and Resync makes the list's
// selection follow it. The register, index and list key must be set before OnInitDialog runs. The
// temporary-index variant fills in the index itself, before the base initialisation, and removes
// it from the register on destruction.
IMPLEMENT_DYNAMIC(CLinkedRecordsDlg, CMyDialog)
IMPLEMENT_DYNAMIC(CTempIndexRecordsDlg, CLinkedRecordsDlg)

BEGIN_MESSAGE_MAP(CLinkedRecordsDlg, CMyDialog)
ON_COMMAND_RANGE(IDC_LINKED_ADD, IDC_LINKED_DELETE, &CLinkedRecordsDlg::OnListCommand)
// The list's own id lies between Delete and Update.
ON_COMMAND_RANGE(IDC_LINKED_UPDATE, IDC_LINKED_UPDATE, &CLinkedRecordsDlg::OnListCommand)
ON_UPDATE_COMMAND_UI_RANGE(IDC_LINKED_ADD, IDC_LINKED_DELETE, &CLinkedRecordsDlg::OnUpdateListCommand)
ON_UPDATE_COMMAND_UI(IDC_LINKED_UPDATE, &CLinkedRecordsDlg::OnUpdateListCommand)
END_MESSAGE_MAP()

namespace {

// Shared by all these dialogs. Both pointers start null, and AddRecord and UpdateRecord return
// early while theirs is.
CLinkedRecordRoads g_selectLinkedRoads;

// The temporary index is neither built from all records by the register nor counted as a change.
constexpr int kSelectTempIndexFlags = CRegister::kAddIndexUnbuilt | CRegister::kAddIndexUnmarked;

// One of the list's four commands; Add is there whenever the dialog allows it, the others need a
// current row.
class CSelectLinkedCommand : public CCommand
{
public:
    CSelectLinkedCommand(CLinkedRecordsDlg* pDialog, UINT nId) : CCommand(pDialog, nId) {}
    BOOL IsEnabled() override
    {
        return CCommand::IsEnabled() && (m_nId == IDC_LINKED_ADD || Dialog().GetCurrentRow() >= 0);
    }
    void Execute() override
    {
        CLinkedRecordsDlg& dialog = Dialog();
        switch (m_nId) {
        case IDC_LINKED_ADD:
            dialog.AddRecord(nullptr);
            break;
        case IDC_LINKED_DUPLICATE: {
            // Pinned: the entry window may trim the register's cache while it runs.
            CRecordPtr pattern(dialog.m_pRegister, dialog.GetCurrentRecord());
            if (pattern.Get()) dialog.AddRecord(pattern.Get());
            break;
        }
        case IDC_LINKED_UPDATE:
            dialog.UpdateRecord();
            break;
        case IDC_LINKED_DELETE:
            dialog.DeleteRecord();
            break;
        }
    }

private:
    // The cast holds because the constructor accepts no other owner type.
    CLinkedRecordsDlg& Dialog() { return *static_cast<CLinkedRecordsDlg*>(m_pOwner); }
};

} // namespace

void SetLinkedRecordRoads(const CLinkedRecordRoads& roads)
{
    g_selectLinkedRoads = roads;
}

// --- CLinkedRecordsDlg ---

CLinkedRecordsDlg::CLinkedRecordsDlg(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd)
{
    m_presets.SetSize(0, 32);
    m_list.m_bLinkedToIndex = TRUE;
    m_list.Register(IDC_LINKED_LIST);
}

CLinkedRecordsDlg::~CLinkedRecordsDlg()
{
    // The array holds bare pointers and does not delete what they point to.
    for (INT_PTR i = 0; i < m_presets.GetSize(); ++i)
        delete m_presets[i];
}

BOOL CLinkedRecordsDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    m_list.SetIndex(m_pIndex, m_strListKey);
    Resync();
    UpdateControlsOnIdle();
    if (m_list.GetRowCount() > 0) {
        m_list.SetFocus();
    } else if (CWnd* pAdd = GetDlgItem(IDC_LINKED_ADD)) {
        pAdd->SetFocus();
    }
    // FALSE keeps the focus set above; TRUE would let Windows move it to the first control.
    return FALSE;
}

int CLinkedRecordsDlg::GetPresets(CObArray& presets)
{
    // Copies the pointers, not the values, so the receiver must not delete them.
    presets.Copy(m_presets);
    return m_nPresetFlags;
}

int CLinkedRecordsDlg::GetCurrentRow()
{
    return m_list.GetRowCount() > 0 ? m_list.GetCurSel() : -1;
}

int CLinkedRecordsDlg::GetCurrentRecord()
{
    const int row = GetCurrentRow();
    // The row is checked against the index as well as the list: with 3 entries, rows 0 to 2 give a
    // record and anything else kNoRecord.
    return m_pIndex && row >= 0 && row < m_pIndex->GetCount() ? m_pIndex->GetAt(row) : kNoRecord;
}

void CLinkedRecordsDlg::Resync()
{
    const int count = m_pIndex ? m_pIndex->GetCount() : 0;
    const int remembered = m_pIndex ? m_pIndex->GetRememberedPosition() : kNoRecord;
    // Falls back to the index's first record when nothing is remembered or the list cannot select
    // it; an empty index passes kNoRecord.
    if (remembered == kNoRecord || !m_list.SetCurrentRecord(remembered))
        m_list.SetCurrentRecord(count > 0 ? m_pIndex->GetAt(0) : kNoRecord);
    m_list.SyncSelection(FALSE);
}

void CLinkedRecordsDlg::AddRecord(const CRecord* pTemplate)
{
    if (!m_pRegister || !g_selectLinkedRoads.addRecord) return;
    CObArray presets;
    const int presetFlags = GetPresets(presets);
    const int r =
        g_selectLinkedRoads.addRecord(*m_pRegister, pTemplate, presets, presetFlags, m_nAddFlags, this);
    if (r != kNoRecord && m_pIndex) {
        // Must come before Resync, which reads the remembered position to choose the row.
        m_pIndex->UpdatePosition(r);
        Resync();
    }
    m_list.Invalidate(TRUE);
}

void CLinkedRecordsDlg::UpdateRecord()
{
    const int r = GetCurrentRecord();
    if (!m_pRegister || r == kNoRecord || !g_selectLinkedRoads.editRecord) return;
    if (g_selectLinkedRoads.editRecord(*m_pRegister, r, m_nUpdateFlags, this)) Resync();
    m_list.Invalidate(TRUE);
}

void CLinkedRecordsDlg::DeleteRecord()
{
    const int r = GetCurrentRecord();
    if (!m_pRegister || r == kNoRecord) return;
    if (m_pRegister->DeleteRecord(r)) {
        // The index needs no null check here: without one GetCurrentRecord gives kNoRecord and the
        // method has already returned.
        m_pIndex->UpdatePosition(kNoRecord);
        Resync();
    }
    m_list.Invalidate(TRUE);
}

BOOL CLinkedRecordsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr->idFrom == IDC_LINKED_LIST && hdr->code == LWN_ACTIVATE) {
        // Posted rather than called, so that this notification returns before the entry window
        // opens; it then takes the same path as the Update button.
        PostMessage(WM_COMMAND, IDC_LINKED_UPDATE, 0);
        *pResult = 0;
        return TRUE;
    }
    return CMyDialog::OnNotify(wParam, lParam, pResult);
}

void CLinkedRecordsDlg::OnListCommand(UINT nId)
{
    CSelectLinkedCommand(this, nId).Run();
    // The command may have changed the row count: deleting the last row, for example, leaves
    // Duplicate, Update and Delete without a current row.
    UpdateControlsOnIdle();
}

void CLinkedRecordsDlg::OnUpdateListCommand(CCmdUI* pCmdUI)
{
    CSelectLinkedCommand(this, pCmdUI->m_nID).UpdateUI(pCmdUI);
}

// --- CTempIndexRecordsDlg ---

CTempIndexRecordsDlg::~CTempIndexRecordsDlg()
{
    // The name stays empty when OnInitDialog added no index, and then there is nothing to remove.
    if (m_pRegister && !m_strBuiltName.IsEmpty()) m_pRegister->RemoveIndex(m_strBuiltName, FALSE);
    m_pIndex = nullptr;
}

BOOL CTempIndexRecordsDlg::OnInitDialog()
{
    CRecordIndex* pSource = nullptr;
    CRecordIndex* pIndex = m_pRegister ? BuildIndex(pSource) : nullptr;
    if (!pIndex) {
        EndDialog(kNoIndexBuilt);
        return FALSE;
    }
    // Removed by name when the dialog goes: a name the register already uses would take the other
    // index with it.
    if (m_pRegister->FindIndex(pIndex->m_strName)) pIndex->m_strName = m_pRegister->MakeUniqueIndexName();
    m_pRegister->AddIndex(pIndex, kSelectTempIndexFlags);
    // Taken after any renaming, since the destructor removes the index by this name.
    m_strBuiltName = pIndex->m_strName;
    // The index was added unbuilt, so its entries are made here, before the list reads them.
    pIndex->RebuildFrom(pSource, nullptr);
    // Set before the base call, which hands m_pIndex to the list.
    m_pIndex = pIndex;
    return CLinkedRecordsDlg::OnInitDialog();
}
