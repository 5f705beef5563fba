// The link pass at the end of a pass: the linked records of the import's own register that matched
// nothing are created (one record for every reference to the same key), and the values of linked
// records that are neither keys nor computed are written through the links.

#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "persist/UiServices.h"
#include "resources/imports.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

namespace {

// The registers' loaded clusters are released after this many entries, keeping a large import's
// memory bounded.
constexpr int kLinkPassReleaseInterval = 100;

// The busy cursor for as long as it lives.
class CImportBusyCursor
{
public:
    CImportBusyCursor() { GetUiServices().BeginWaitCursor(); }
    ~CImportBusyCursor() { GetUiServices().EndWaitCursor(); }
    CImportBusyCursor(const CImportBusyCursor&) = delete;
    CImportBusyCursor& operator=(const CImportBusyCursor&) = delete;
};

template <class Entry, class Process>
BOOL ProcessEntries(std::vector<std::unique_ptr<Entry>>& entries, CRegistersDocument& document, Process process)
{
    BOOL succeeded = TRUE;
    int sinceRelease = 0;
    for (auto& entry : entries) {
        succeeded = process(*entry);
        entry.reset();
        if (!succeeded) break;
        if (++sinceRelease > kLinkPassReleaseInterval) {
            document.ReleaseLoadedClusters(FALSE);
            sinceRelease = 0;
        }
    }
    entries.clear();
    return succeeded;
}

} // namespace

BOOL CImportPass::LinkRecords()
{
    CImportBusyCursor busy;
    CRegistersDocument& document = m_session.GetDocument();
    const BOOL created = ProcessEntries(m_pendingCreations, document,
                                        [this](CImportPendingLink& entry) { return CreatePendingLink(entry); });
    if (created)
        ProcessEntries(m_pendingAttributes, document,
                       [this](CImportPendingAttributes& entry) { return ApplyPendingAttributes(entry); });
    m_pendingAttributes.clear();
    return created;
}

BOOL CImportPass::CreatePendingLink(CImportPendingLink& entry)
{
    CRegistersDocument& document = m_session.GetDocument();
    if (entry.m_nTypeIndex < 0 || entry.m_nTypeIndex >= document.GetRegisterCount()) return TRUE;
    CRegister& source = *document.GetRegister(entry.m_nTypeIndex);
    CRegister* target = GetLinkTargetRegister(source, entry.m_nLinkId);
    CRecord* record = target ? source.BeginUpdate(entry.m_nRecord) : nullptr;
    if (!record) return TRUE;
    auto* index =
        static_cast<CRecordIndex*>(target->FindIndex(GetLinkIndexName(*source.GetSchema(), entry.m_nLinkId)));
    CIndexConditionList criteria(FALSE);
    for (const auto& value : entry.m_values)
        if (!IsEmptyImportValue(value.get()) && target->GetSchema()->m_uniqueKeyFields.Find(value->m_nFieldId) >= 0)
            value->AppendEqualCondition(criteria.m_conditions);
    int position = -1;
    int linked = index && criteria.m_conditions.GetSize() > 0 ? SearchImportIndex(*index, criteria, 0, position)
                                                              : kNoRecord;
    if (linked == kNoRecord) {
        CString reason;
        CRecord* created =
            target->CreateRecord(nullptr, nullptr, GetLinkQualifier(*source.GetSchema(), entry.m_nLinkId), &reason);
        if (!created) {
            CString text;
            text.Format(LoadedString(IDS_IMPORT_UNABLE_TO_CREATE), LPCTSTR(reason));
            GetImportQuestions().Warn(text);
            source.CancelUpdate(record);
            return FALSE;
        }
        created->StampCreated();
        for (const auto& value : entry.m_values) {
            CFieldType* written = created->GetFieldValueForEdit(value->m_nFieldId);
            if (!written || written->GetRuntimeClass() != value->GetRuntimeClass()) continue;
            written->Assign(*value);
            written->m_nFieldId = value->m_nFieldId;
        }
        linked = created->m_nRecordNumber;
        target->CommitNewRecord(created);
        CountAdded(target->GetTypeIndex());
    }
    BOOL changed = FALSE;
    const int current = GetLinkedRecord(*record, entry.m_nLinkId);
    if (target == &source && linked == entry.m_nRecord) {
        if (current != kNoRecord) {
            record->ClearField(entry.m_nLinkId);
            changed = TRUE;
        }
    } else if (current != linked) {
        // A link the record refuses (a parent of the wrong sex, an ancestor of itself) is left unset and
        // the user told why.
        const CString refusal = record->CheckLinkTarget(entry.m_nLinkId, linked);
        if (refusal.IsEmpty()) {
            record->SetFieldLink(entry.m_nLinkId, linked);
            changed = TRUE;
        } else {
            GetImportQuestions().Warn(source.GetRecordName(entry.m_nRecord) + ": " + refusal);
        }
    }
    if (changed)
        source.CommitUpdate(record);
    else
        source.CancelUpdate(record);
    return TRUE;
}

BOOL CImportPass::ApplyPendingAttributes(CImportPendingAttributes& entry)
{
    CRegistersDocument& document = m_session.GetDocument();
    if (entry.m_nTypeIndex < 0 || entry.m_nTypeIndex >= document.GetRegisterCount()) return TRUE;
    CRegister& source = *document.GetRegister(entry.m_nTypeIndex);
    for (size_t i = 0; i < entry.m_values.size(); ++i) {
        const int linkId = entry.m_linkIds[i];
        CRecord* record = source.GetRecord(entry.m_nRecord);
        const int linked = record ? GetLinkedRecord(*record, linkId) : kNoRecord;
        CRegister* target = GetLinkTargetRegister(source, linkId);
        CRecord* copy = linked != kNoRecord && target ? target->BeginUpdate(linked) : nullptr;
        if (!copy) continue;
        const CFieldType& value = *entry.m_values[i];
        CFieldType* written = copy->GetFieldValueForEdit(value.m_nFieldId);
        if (!written || written->GetRuntimeClass() != value.GetRuntimeClass() ||
            (!written->m_bEmpty && written->IsEqual(&value))) {
            target->CancelUpdate(copy);
            continue;
        }
        written->Assign(value);
        written->m_nFieldId = value.m_nFieldId;
        target->CommitUpdate(copy);
    }
    return TRUE;
}
