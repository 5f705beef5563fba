#include "ui/entry/RecordEntryBinder.h"

#include "resources/record_entry.h"
#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "ui/dialogs/MessageHelpers.h"

namespace {

// The stamp fields of the record types that keep them.
constexpr int kEntryDateCreated = 436;
constexpr int kEntryTimeCreated = 437;
constexpr int kEntryDateUpdated = 438;
constexpr int kEntryTimeUpdated = 439;

BOOL EntryHasStampFields(const CRecord& record)
{
    return record.m_pSchema && record.m_pSchema->m_storedFields.IndexOf(kEntryDateCreated) >= 0;
}

// Whether the field holds the same in both records: empty in both, or set in both to equal values.
// The values are compared as values: a link has no text of its own, so two links to different records
// would read alike as texts.
BOOL EntryFieldUnchanged(const CRecord& record, const CRecord& snapshot, int fieldId)
{
    const CFieldType* now = record.PeekFieldValue(fieldId, CFieldType::kCurrentValues);
    const CFieldType* before = snapshot.PeekFieldValue(fieldId, CFieldType::kCurrentValues);
    const BOOL emptyNow = !now || now->m_bEmpty;
    const BOOL emptyBefore = !before || before->m_bEmpty;
    if (emptyNow || emptyBefore) return emptyNow && emptyBefore;
    return now->IsEqual(before);
}

} // namespace

CFieldBinder::CFieldBinder(CRecord* pRecord)
{
    if (pRecord && pRecord->m_pRegister && pRecord->m_pRegister->HasRecord(pRecord->m_nRecordNumber))
        m_record.Bind(pRecord->m_pRegister, pRecord->m_nRecordNumber);
    else
        m_pUnregistered = pRecord;
    m_hintedFields.SetSize(0, 32);
}

CFieldBinder::~CFieldBinder() = default;

CRecord* CFieldBinder::GetRecord() const
{
    return m_pUnregistered ? m_pUnregistered : m_record.Get();
}

UINT CFieldBinder::GetWindowIconId() const
{
    if (m_nIconId != 0) return m_nIconId;
    const CRecord* pRecord = GetRecord();
    const UINT typeIcon = pRecord && pRecord->m_pSchema ? pRecord->m_pSchema->m_nIconId : 0;
    return typeIcon != 0 ? typeIcon : UINT(IDI_RECORD_ENTRY);
}

void CFieldBinder::BeginEdit()
{
    CRecord* pRecord = GetRecord();
    m_bModified = FALSE;
    if (!pRecord) return;
    // The register's record class makes the copy when there is one: every record class can, while
    // Clone is a record type's own.
    if (pRecord->m_pRegister) {
        m_pSnapshot.reset(pRecord->m_pRegister->CreateRecordObject());
        m_pSnapshot->CopyFrom(*pRecord);
    } else {
        m_pSnapshot.reset(pRecord->Clone());
    }
    if (!EntryHasStampFields(*pRecord)) return;
    const CPartialDate none;
    pRecord->GetFieldTripleOrDefault(m_createdDate, kEntryDateCreated, none, CFieldType::kCurrentValues);
    m_createdTime = pRecord->GetFieldInt(kEntryTimeCreated, -1, CFieldType::kCurrentValues);
    pRecord->GetFieldTripleOrDefault(m_updatedDate, kEntryDateUpdated, none, CFieldType::kCurrentValues);
    m_updatedTime = pRecord->GetFieldInt(kEntryTimeUpdated, -1, CFieldType::kCurrentValues);
}

void CFieldBinder::EndEdit(int nModalResult)
{
    CRecord* pRecord = GetRecord();
    if (!pRecord || !m_pSnapshot) return;
    const CIdArray& fields = pRecord->m_pSchema->m_storedFields;
    if (nModalResult == IDOK) {
        for (INT_PTR i = 0; i < fields.GetSize() && !m_bModified; ++i)
            m_bModified = !EntryFieldUnchanged(*pRecord, *m_pSnapshot, int(fields[i]));
        if ((m_bNewRecord || m_bModified) && EntryHasStampFields(*pRecord)) {
            if (m_bNewRecord) {
                if (m_bStampCreated) pRecord->StampCreated();
            } else if (m_bStampUpdated) {
                pRecord->StampUpdated();
            }
        }
        return;
    }
    for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
        const int fieldId = int(fields[i]);
        if (EntryFieldUnchanged(*pRecord, *m_pSnapshot, fieldId)) continue;
        const CFieldType* before = m_pSnapshot->PeekFieldValue(fieldId, CFieldType::kCurrentValues);
        if (!before) {
            pRecord->ClearField(fieldId);
        } else if (CFieldType* value = pRecord->GetFieldValueForEdit(fieldId)) {
            value->Assign(*before);
        }
    }
}

BOOL CFieldBinder::ConfirmDiscardChanges()
{
    const CRecord* pRecord = GetRecord();
    // The records the current update has already changed or added: a Cancel rolls them back too.
    const CRegisterTable* pTable =
        pRecord && pRecord->m_pRegister ? pRecord->m_pRegister->GetTable() : nullptr;
    if (!pTable || GetPendingChangeCount(*pTable) <= 0) return TRUE;
    CString question;
    question.LoadString(IDS_ENTRY_LOSE_CHANGES);
    return AskYesNoDefaultNo(nullptr, 0, "%s", LPCTSTR(question));
}

void CFieldBinder::RefreshSelectors()
{
    ::RefreshSelectors(m_selectors);
}

void CFieldBinder::PaintSelectors(CDC* pDC)
{
    ::PaintSelectors(m_selectors, pDC);
}

CString CFieldBinder::GetSelectorToolTip(UINT nId, HWND hWnd)
{
    return ::GetSelectorToolTip(m_selectors, nId, hWnd);
}
