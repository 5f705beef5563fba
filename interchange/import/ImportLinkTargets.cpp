// Schema and index lookups of the import matcher, and why a record refuses a link to itself.

#include "interchange/import/ImportLinkTargets.h"

#include "persist/IdArray.h"
#include "resources/imports.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/FieldTable.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"

namespace {

// Turns a link field into what the matcher needs to follow it: the index to search, the register
// it points into and the creation flags. The schema lookups go through LinkIdOf, whose -1 becomes
// 0 or null in the callers. The other functions read, search and compare records; PointImportLink
// alone changes one, and asks the record for its refusal before it sets the link.
constexpr const char* kImportUniquenessIndex = "d-uniq";

// The schema's link id of the field, or -1 for a field that is no link.
int LinkIdOf(const CRecordSchema& schema, int fieldId)
{
    // The range test must come first, because fieldId then indexes m_linkIdByField.
    if (fieldId <= 0 || fieldId >= kFieldIdCount || schema.m_linkFields.Find(fieldId) < 0) return -1;
    const int linkId = schema.m_linkIdByField[fieldId];
    return linkId >= 0 && linkId < CRecordSchema::kLinkIdCount ? linkId : -1;
}

} // namespace

CString GetLinkIndexName(const CRecordSchema& /*schema*/, int /*linkFieldId*/)
{
    return kImportUniquenessIndex;
}

DWORD GetLinkQualifier(const CRecordSchema& schema, int linkFieldId)
{
    const int linkId = LinkIdOf(schema, linkFieldId);
    return linkId < 0 ? 0 : DWORD(schema.m_restrictionByLinkId[linkId]);
}

CRegister* GetLinkTargetRegister(const CRegister& reg, int linkFieldId)
{
    const CRecordSchema* schema = reg.GetSchema();
    const int linkId = schema ? LinkIdOf(*schema, linkFieldId) : -1;
    if (linkId < 0 || schema->m_targetByLinkId[linkId] < 0) return nullptr;
    return reg.GetSiblingRegister(schema->m_targetByLinkId[linkId]);
}

int GetLinkedRecord(CRecord& record, int linkFieldId)
{
    const CFieldType* value = record.PeekFieldValue(linkFieldId, CFieldType::kCurrentValues);
    if (!value || value->m_bEmpty || !value->IsKindOf(RUNTIME_CLASS(CReferenceFieldType)))
        return kNoLinkedRecord;
    return static_cast<const CReferenceFieldType*>(value)->m_nRecord;
}

int SearchImportIndex(CRecordIndex& index, const CIndexConditionList& criteria, int start, int& position)
{
    // To go on after a hit, a caller passes position + 1: after a hit at 4 the next search starts
    // at 5.
    position = index.Search(criteria, start, CRecordIndex::kNoRecord, 0, CFieldType::kCurrentValues);
    return position < 0 ? CRecordIndex::kNoRecord : index.GetAt(position);
}

BOOL AreFieldsEmpty(CRegister& reg, int r, const CIdArray& fields)
{
    CRecord* record = reg.GetRecord(r);
    // A record that cannot be fetched counts as empty.
    if (!record) return TRUE;
    for (INT_PTR i = 0; i < fields.GetSize(); ++i)
        if (!record->IsFieldEmpty(int(fields[i]), CFieldType::kCurrentValues)) return FALSE;
    return TRUE;
}

CString GetOwnLinkRefusal(CRecord& record, int linkFieldId)
{
    const CString refusal = record.CheckLinkTarget(linkFieldId, record.m_nRecordNumber);
    // An empty answer from CheckLinkTarget means no objection, yet a link to itself must still be
    // refused, so the general text stands in.
    return refusal.IsEmpty() ? LoadedString(IDS_IMPORT_LINK_TO_ITSELF) : refusal;
}

CString PointImportLink(CRecord& record, int linkFieldId, int r, BOOL ownRegister, BOOL& changed)
{
    // The number alone proves nothing: record 12 of another register is a different record, hence
    // ownRegister.
    if (ownRegister && r == record.m_nRecordNumber) return GetOwnLinkRefusal(record, linkFieldId);
    // A link that already names r returns before `changed` is touched, so importing the same link
    // again does not count as a change.
    if (GetLinkedRecord(record, linkFieldId) == r) return CString();
    CString refusal = record.CheckLinkTarget(linkFieldId, r);
    if (!refusal.IsEmpty()) return refusal;
    record.SetFieldLink(linkFieldId, r);
    changed = TRUE;
    return CString();
}
