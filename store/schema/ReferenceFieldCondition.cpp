// The link family's conditions: on a field of the linked record, and to one given record.

#include "store/schema/ReferenceField.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/schema/ConditionEntry.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNCREATE(CReferenceFieldCondition, CFieldCondition)
IMPLEMENT_DYNCREATE(CDynamicReferenceFieldCondition, CFieldCondition)

namespace {
// Serialize writes these ahead of each condition's own data and throws on loading when one
// differs, so a changed value makes stored conditions unreadable.
constexpr BYTE kReferenceConditionTag = 0x8A;
constexpr BYTE kReferenceConditionVersion = 0;
constexpr BYTE kDynamicReferenceConditionTag = 0x9B;
constexpr BYTE kDynamicReferenceConditionVersion = 0;
} // namespace

// The sub-condition comes from a throwaway value of the linked field's kind: CreateFieldItem picks
// the class and CreateCondition makes the condition that fits it. The caller owns the result.
CFieldCondition* CreateReferenceCondition(const CRecordSchema& schema, int fieldId, int subFieldId)
{
    CLinkedRecords* links = GetLinkedRecords();
    const CRecordSchema* linkedSchema = links ? links->GetLinkedSchema(schema, fieldId) : nullptr;
    // Link fields of the linked type are refused, which keeps the sub-condition one step away from
    // the record.
    if (!linkedSchema || linkedSchema->m_linkFields.IndexOf(subFieldId) >= 0) return nullptr;
    std::unique_ptr<CFieldType> prototype(linkedSchema->CreateFieldItem(subFieldId));
    std::unique_ptr<CFieldCondition> sub(prototype ? prototype->CreateCondition(subFieldId) : nullptr);
    if (!sub) return nullptr;
    auto* condition = new CReferenceFieldCondition;
    condition->m_nFieldId = fieldId;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_pSubCondition = std::move(sub);
    return condition;
}

int GetDefaultLinkSubField(const CRecordSchema& linkedSchema)
{
    // The list's own order decides: with fields 4, 9 and 2 listed and 4 a link, the result is 9.
    for (INT_PTR i = 0; i < linkedSchema.m_list100Fields.GetSize(); ++i) {
        const int id = int(linkedSchema.m_list100Fields[i]);
        if (linkedSchema.m_linkFields.IndexOf(id) < 0) return id;
    }
    return 0;
}

CFieldCondition* CreateFindCondition(const CRecordSchema& schema, int fieldId)
{
    if (schema.m_linkFields.IndexOf(fieldId) >= 0) {
        CLinkedRecords* links = GetLinkedRecords();
        const CRecordSchema* linkedSchema = links ? links->GetLinkedSchema(schema, fieldId) : nullptr;
        if (!linkedSchema) return nullptr;
        // When the linked type lists no suitable field the id passed is 0; the call then gives
        // null if no kind list of that type holds 0.
        return CreateReferenceCondition(schema, fieldId, GetDefaultLinkSubField(*linkedSchema));
    }
    std::unique_ptr<CFieldType> prototype(schema.CreateFieldItem(fieldId));
    return prototype ? prototype->CreateCondition(fieldId) : nullptr;
}

// Copied member by member because the owned sub-condition cannot be shared; it is cloned, so each
// copy can be changed alone. A member added to the class must be added here too.
CConfigObject* CReferenceFieldCondition::Clone() const
{
    auto* copy = new CReferenceFieldCondition;
    copy->m_nFieldId = m_nFieldId;
    copy->m_nMode = m_nMode;
    if (m_pSubCondition) copy->m_pSubCondition.reset(static_cast<CFieldCondition*>(m_pSubCondition->Clone()));
    return copy;
}

BOOL CReferenceFieldCondition::IsEqual(const CConfigObject* other) const
{
    const auto* condition = DynamicDowncast<CReferenceFieldCondition>(other);
    if (!condition || condition->m_nFieldId != m_nFieldId || condition->m_nMode != m_nMode) return FALSE;
    // Two conditions that both lack a sub-condition are equal; with one on just one side they
    // differ.
    if (!m_pSubCondition || !condition->m_pSubCondition)
        return !m_pSubCondition && !condition->m_pSubCondition;
    return m_pSubCondition->m_nFieldId == condition->m_pSubCondition->m_nFieldId &&
           m_pSubCondition->IsEqual(condition->m_pSubCondition.get());
}

void CReferenceFieldCondition::SetSubCondition(const CFieldCondition& condition)
{
    // The clone is made before reset frees the old sub-condition, so the present one may itself be
    // passed in.
    m_pSubCondition.reset(static_cast<CFieldCondition*>(condition.Clone()));
    m_pSubCondition->m_nMode = kSpecific;
}

BOOL CReferenceFieldCondition::IsSpecificOn(const CFieldItem& item) const
{
    if (!CFieldCondition::IsSpecificOn(item) || !m_pSubCondition) return FALSE;
    const auto* reference = DynamicDowncast<CReferenceFieldItem>(&item);
    // An order by another field of the linked record does not bring the matches together: a
    // sub-condition on field 9 is not served by a sub-key on field 7.
    return reference && reference->m_pSubKey &&
           reference->m_pSubKey->m_nFieldId == m_pSubCondition->m_nFieldId;
}

BOOL CReferenceFieldCondition::GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const
{
    if (m_nMode != kSpecific || !m_pSubCondition) return FALSE;
    CFieldItem* subKey = nullptr;
    // The bounds are values of the linked field, not links, which is what CompareKey expects under
    // a reference item. The sub-key passes to the new item; the caller receives item, low and
    // high.
    if (!m_pSubCondition->GetIndexRange(subKey, low, high)) return FALSE;
    auto* reference = new CReferenceFieldItem;
    reference->m_nFieldId = m_nFieldId;
    reference->m_pSubKey.reset(subKey);
    item = reference;
    return TRUE;
}

void CReferenceFieldCondition::Describe(CString& text, const CRecordSchema& schema) const
{
    GetModeText(text);
    // Text from the mode stands alone; the linked type is looked up just when there is none. If
    // that type is unknown, the text stays empty.
    if (!text.IsEmpty() || m_nMode != kSpecific || !m_pSubCondition) return;
    CLinkedRecords* links = GetLinkedRecords();
    const CRecordSchema* linkedSchema = links ? links->GetLinkedSchema(schema, m_nFieldId) : nullptr;
    if (!linkedSchema) return;
    CString subText;
    m_pSubCondition->Describe(subText, *linkedSchema);
    text = linkedSchema->GetDefinitionLine(m_pSubCondition->m_nFieldId, kLinkedLabelLine) + ", " + subText;
}

void CReferenceFieldCondition::Serialize(CArchive& ar)
{
    CFieldCondition::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kReferenceConditionTag << kReferenceConditionVersion;
        // SerializeConditionEntry takes a reference to a pointer, so it is given a local copy
        // here; the unique_ptr keeps ownership while storing.
        CFieldCondition* sub = m_pSubCondition.get();
        SerializeConditionEntry(ar, sub, false, false);
        return;
    }
    // Cleared first so that an exception from the checks below leaves no earlier sub-condition
    // behind.
    m_pSubCondition.reset();
    BYTE tag, version;
    ar >> tag;
    if (tag != kReferenceConditionTag) ThrowFileFormatError(IDS_FILE_REFERENCE_FIELD_MATCH_DATA_EXPECTED, 1);
    ar >> version;
    if (version != kReferenceConditionVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_REFERENCE_FIELD_MATCH_DATA_FORMAT, 2);
    CFieldCondition* sub = nullptr;
    SerializeConditionEntry(ar, sub, false, false);
    m_pSubCondition.reset(sub);
}

CConfigObject* CDynamicReferenceFieldCondition::Clone() const
{
    auto* copy = new CDynamicReferenceFieldCondition;
    *copy = *this;
    return copy;
}

BOOL CDynamicReferenceFieldCondition::IsEqual(const CConfigObject* other) const
{
    const auto* condition = DynamicDowncast<CDynamicReferenceFieldCondition>(other);
    return condition && condition->m_nFieldId == m_nFieldId && condition->m_nMode == m_nMode &&
           condition->m_nRecord == m_nRecord;
}

void CDynamicReferenceFieldCondition::InitFromValue(const CFieldType& value)
{
    const auto& link = static_cast<const CReferenceFieldType&>(value);
    if (link.m_bEmpty) {
        m_nMode = kNoValue;
        return;
    }
    m_nMode = kSpecific;
    m_nRecord = link.m_nRecord;
}

// One record is a range whose ends are equal: for record 12 both low and high are links to 12.
// They are separate objects, so the caller can free each, and the key orders by record number
// because the bounds are links.
BOOL CDynamicReferenceFieldCondition::GetIndexRange(CFieldItem*& item, CFieldType*& low,
                                                    CFieldType*& high) const
{
    if (m_nMode != kSpecific) return FALSE;
    // The unique_ptr holds the first bound while Clone makes the second.
    auto bound = std::make_unique<CReferenceFieldType>();
    bound->m_nFieldId = m_nFieldId;
    bound->SetRecordNumber(m_nRecord);
    high = static_cast<CFieldType*>(bound->Clone());
    low = bound.release();
    auto* key = new CDynamicReferenceFieldItem;
    key->m_nFieldId = m_nFieldId;
    item = key;
    return TRUE;
}

void CDynamicReferenceFieldCondition::Serialize(CArchive& ar)
{
    CFieldCondition::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kDynamicReferenceConditionTag << kDynamicReferenceConditionVersion << DWORD(m_nRecord);
        return;
    }
    m_nRecord = kNoLinkedRecord;
    BYTE tag, version;
    ar >> tag;
    if (tag != kDynamicReferenceConditionTag)
        ThrowFileFormatError(IDS_FILE_DYNAMIC_REFERENCE_FIELD_MATCH_DATA_EXPECTED, 1);
    ar >> version;
    if (version != kDynamicReferenceConditionVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_DYNAMIC_REFERENCE_FIELD_MATCH_DATA_FORMAT, 2);
    // Read unsigned, so one upper limit is enough: a stored -1 comes back as 4294967295 and is
    // taken for no record.
    DWORD record;
    ar >> record;
    // A number from the file that names no possible record means no record.
    m_nRecord = record < DWORD(kNoLinkedRecord) ? int(record) : kNoLinkedRecord;
}
