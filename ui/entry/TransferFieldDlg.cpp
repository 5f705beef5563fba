/*
 * Lets the user pair a source field with a destination of the same kind and keeps the dependent
 * controls in step. OnInitDialog builds m_sourceIds once, while OnSourceChanged rebuilds m_destIds
 * for each newly chosen source. Both arrays run parallel to their combo boxes, so a combo position
 * becomes a field id by indexing the array. A required source also fixes the mode to copying, both
 * in the buttons and in the data exchange.
 */
#include "ui/entry/TransferFieldDlg.h"

#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Messages.h"
#include "resources/bulk_fields.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/FieldCombo.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"

#include <array>

namespace {

// A field registered with this flag is never a source.
constexpr DWORD kNotTransferable = 0x01;
// Left out of the sources by its id, whatever its flags are.
constexpr int kHistoryField = 463;
// DDX_Radio counts the buttons of a group from 0, so this is the second one.
constexpr int kCopyMode = 1;

// The kind lists a field is transferred within, in the order they are offered and searched.
std::array<const CIdArray*, 6> KindLists(const CRecordSchema& schema)
{
    return {&schema.m_flagFields,        &schema.m_currencyFields, &schema.m_dateFields,
            &schema.m_wholeNumberFields, &schema.m_timeFields,     &schema.m_textFields};
}

} // namespace

CIdArray GetTransferSources(const CRecordSchema& schema)
{
    CIdArray sources;
    // A kind with a single field has no possible destination and adds nothing: flags {5} and dates
    // {8, 9} give {8, 9}.
    for (const CIdArray* list : KindLists(schema))
        if (list->GetSize() > 1) sources.AddMissing(*list);
    // Runs from the end, so that RemoveAt does not shift ids that are still to be tested.
    for (INT_PTR i = sources.GetSize() - 1; i >= 0; --i) {
        const int id = int(sources[i]);
        if ((schema.m_fieldFlags[id] & kNotTransferable) != 0 || id == kHistoryField) sources.RemoveAt(i);
    }
    return sources;
}

CIdArray GetTransferDestinations(const CRecordSchema& schema, int sourceId)
{
    CIdArray destinations;
    for (const CIdArray* list : KindLists(schema)) {
        // The first list that holds the source decides the kind. With dates {8, 9, 12} and source
        // 9 the result is {8, 12}; the removal works on a copy, so the schema's list keeps the
        // source.
        if (list->Find(sourceId) < 0) continue;
        destinations = *list;
        destinations.Remove(sourceId);
        break;
    }
    return destinations;
}

CTransferFieldDlg::CTransferFieldDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind)
    : CDatabaseDialog(IDD_TRANSFER_FIELD, pParent, pIndex, nRecord, nScopeKind)
{
}

BOOL CTransferFieldDlg::OnInitDialog()
{
    if (m_pRegister) m_sourceIds = GetTransferSources(*m_pRegister->GetSchema());
    // A preset source that is not listed gives way to the first one, or to 0 when there are none.
    // This precedes the base call, whose data exchange shows m_nSourceId.
    if (m_sourceIds.Find(m_nSourceId) < 0) m_nSourceId = m_sourceIds.GetSize() > 0 ? int(m_sourceIds[0]) : 0;
    const BOOL result = CDatabaseDialog::OnInitDialog();
    // The lock stops OnCommand from reacting to the source combo during initialisation. Once it is
    // lifted, the direct call fills the destination list for the first time.
    m_bInitLock = FALSE;
    OnSourceChanged();
    return result;
}

BOOL CTransferFieldDlg::IsSourceRequired() const
{
    return m_pRegister && (m_pRegister->GetSchema()->m_fieldFlags[m_nSourceId] & kFieldRequired) != 0;
}

void CTransferFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CDatabaseDialog::DoDataExchange(pDX);
    if (!m_pRegister) return;
    ExchangeFieldCombo(pDX, IDC_TRANSFER_SOURCE, m_nSourceId, m_sourceIds, *m_pRegister, nullptr);
    // Loading leaves the destination combo alone, because OnSourceChanged fills and selects it.
    if (pDX->m_bSaveAndValidate)
        ExchangeFieldCombo(pDX, IDC_TRANSFER_DESTINATION, m_nDestId, m_destIds, *m_pRegister, nullptr);
    // A source that may not be left empty is only ever copied.
    if (IsSourceRequired()) m_nMode = kCopyMode;
    DDX_Radio(pDX, IDC_TRANSFER_MODE, m_nMode);
    // Set again after the exchange: the first assignment makes loading show copy, this one
    // overrides what saving read from the buttons.
    if (IsSourceRequired()) m_nMode = kCopyMode;
    DDX_Radio(pDX, IDC_TRANSFER_WHEN, m_nWhen);
}

BOOL CTransferFieldDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const BOOL result = CDatabaseDialog::OnCommand(wParam, lParam);
    if (!m_bInitLock && LOWORD(wParam) == IDC_TRANSFER_SOURCE && HIWORD(wParam) == CBN_SELCHANGE)
        OnSourceChanged();
    return result;
}

void CTransferFieldDlg::OnSourceChanged()
{
    if (!m_pRegister) return;
    auto* source = static_cast<CComboBox*>(GetDlgItem(IDC_TRANSFER_SOURCE));
    auto* destination = static_cast<CComboBox*>(GetDlgItem(IDC_TRANSFER_DESTINATION));
    if (!source || !destination) return;
    const int sourceSel = source->GetCurSel();
    // With nothing selected the position is -1 and the earlier source id stays.
    if (sourceSel >= 0 && sourceSel < m_sourceIds.GetSize()) m_nSourceId = int(m_sourceIds[sourceSel]);
    const int destSel = destination->GetCurSel();
    // The old destination is read before m_destIds is replaced, since destSel is a position in the
    // old array. With dates {8, 9, 12}, source 9 and destination 12, changing the source to 8
    // gives {9, 12} and keeps 12; changing it to 12 gives {8, 9} and falls back to 8.
    const int previous = destSel >= 0 && destSel < m_destIds.GetSize() ? int(m_destIds[destSel]) : 0;

    m_destIds = GetTransferDestinations(*m_pRegister->GetSchema(), m_nSourceId);
    const int kept = m_destIds.Find(previous);
    FillFieldCombo(this, IDC_TRANSFER_DESTINATION, m_destIds, *m_pRegister, nullptr);
    if (m_destIds.GetSize() > 0) destination->SetCurSel(kept >= 0 ? kept : 0);
    m_nDestId = m_destIds.GetSize() > 0 ? int(m_destIds[kept >= 0 ? kept : 0]) : 0;

    const BOOL clearable = !IsSourceRequired();
    // Both buttons become available again with a source that may be emptied, but the check mark
    // stays where it is, so a forced copy remains selected until the user changes it.
    for (const int id : {IDC_TRANSFER_MODE, IDC_TRANSFER_MODE_COPY})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(clearable);
    // Button by button: the ids of the two radio groups interleave, so no range of ids is one group.
    if (!clearable) {
        static_cast<CButton*>(GetDlgItem(IDC_TRANSFER_MODE))->SetCheck(BST_UNCHECKED);
        static_cast<CButton*>(GetDlgItem(IDC_TRANSFER_MODE_COPY))->SetCheck(BST_CHECKED);
    }
}
