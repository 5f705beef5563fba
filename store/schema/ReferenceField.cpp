/*
 * Implements the value that links one record to another, together with its replace rule. The value
 * holds only a record number, so ordering or testing by a field of the linked record and showing
 * its name go through the installed linked records, which use the value's field id to find the
 * target type. Empty links and equal record numbers are settled before a linked record is read.
 * Compare and CompareKey share one helper for linked values, so that missing values take the same
 * place in sorting and searching.
 */
#include "store/schema/ReferenceField.h"

#include "persist/ObjectOwnerArray.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNAMIC(CReferenceFieldType, CFieldType)
IMPLEMENT_DYNAMIC(CReferenceFieldReplace, CFieldReplace)

namespace {

int CompareRecordNumbers(int a, int b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// Where the linked values are missing (no linked records installed, no record, no value) they order
// like empty values: after every set one.
int CompareLinkedValues(const CFieldType* a, const CFieldType* b, const CRecordSchema& linkedSchema,
                        const CFieldItem& subKey, int valueSet)
{
    const bool aEmpty = !a || a->OrdersAsEmpty();
    const bool bEmpty = !b || b->OrdersAsEmpty();
    // The result ignores the sub-key's direction, so missing values stay last in a descending
    // order too.
    if (aEmpty || bEmpty) return aEmpty == bEmpty ? 0 : aEmpty ? 1 : -1;
    return a->Compare(*b, linkedSchema, subKey, valueSet);
}

} // namespace

void CReferenceFieldType::SetRecordNumber(int record)
{
    // Flag and number change together, so an emptied value holds kNoLinkedRecord. Record 1048575
    // is kept, while -1 and 1048576 both give an empty value.
    m_bEmpty = record < 0 || record >= kNoLinkedRecord;
    m_nRecord = m_bEmpty ? kNoLinkedRecord : record;
}

CConfigObject* CReferenceFieldType::Clone() const
{
    auto* copy = new CReferenceFieldType;
    copy->Assign(*this);
    return copy;
}

// The field id takes no part: links of two fields to the same record number are equal, and so are
// two empty values.
BOOL CReferenceFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* typed = DynamicDowncast<CReferenceFieldType>(other);
    if (!typed) return FALSE;
    if (m_bEmpty || typed->m_bEmpty) return m_bEmpty && typed->m_bEmpty;
    return m_nRecord == typed->m_nRecord;
}

void CReferenceFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& typed = static_cast<const CReferenceFieldType&>(other);
    m_nFieldId = typed.m_nFieldId;
    m_bEmpty = typed.m_bEmpty;
    m_nRecord = typed.m_nRecord;
}

// The callers here test both the returned holder and its Get(), as a missing value can show as
// null in either.
std::unique_ptr<CLinkedFieldValue> CReferenceFieldType::ReadLinked(const CRecordSchema& schema, int fieldId,
                                                                   int valueSet) const
{
    CLinkedRecords* links = GetLinkedRecords();
    if (m_bEmpty || !links) return nullptr;
    return links->ReadLinkedValue(schema, m_nFieldId, m_nRecord, fieldId, valueSet);
}

int CReferenceFieldType::Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                                 int valueSet) const
{
    const auto& link = static_cast<const CReferenceFieldType&>(other);
    if (m_bEmpty) return link.m_bEmpty ? 0 : 1;
    if (link.m_bEmpty) return -1;
    if (m_nRecord == link.m_nRecord) return 0;
    const auto* reference = DynamicDowncast<CReferenceFieldItem>(&item);
    if (!reference) {
        const int result = CompareRecordNumbers(m_nRecord, link.m_nRecord);
        // Only the plain order by number is turned here: records 3 and 7 give -1 ascending and 1
        // descending. Under a reference item the sub-key is passed on to the linked values' own
        // Compare.
        return item.m_bAscending ? result : -result;
    }
    CLinkedRecords* links = GetLinkedRecords();
    const CRecordSchema* linkedSchema = links ? links->GetLinkedSchema(schema, m_nFieldId) : nullptr;
    // Without a sub-key or a linked type there is nothing to order by, so two set links count as
    // equal.
    if (!reference->m_pSubKey || !linkedSchema) return 0;
    const int subField = reference->m_pSubKey->m_nFieldId;
    // Each holder keeps its record in memory, so reading the second cannot trim the first away.
    const std::unique_ptr<CLinkedFieldValue> mine = ReadLinked(schema, subField, valueSet);
    const std::unique_ptr<CLinkedFieldValue> theirs = link.ReadLinked(schema, subField, valueSet);
    return CompareLinkedValues(mine ? mine->Get() : nullptr, theirs ? theirs->Get() : nullptr, *linkedSchema,
                               *reference->m_pSubKey, valueSet);
}

int CReferenceFieldType::CompareKey(const CFieldType& bound, const CRecordSchema& schema,
                                    const CFieldItem& item, int valueSet) const
{
    if (m_bEmpty) return bound.m_bEmpty ? 0 : 1;
    if (bound.m_bEmpty) return -1;
    const auto* reference = DynamicDowncast<CReferenceFieldItem>(&item);
    // Here the bound is a link as well. Under a reference item it must not reach Compare, which
    // would cast a value of the sub-key's field to a link.
    if (!reference) return Compare(bound, schema, item, valueSet);
    CLinkedRecords* links = GetLinkedRecords();
    const CRecordSchema* linkedSchema = links ? links->GetLinkedSchema(schema, m_nFieldId) : nullptr;
    // Unlike Compare, which gives 0 in this case, a set link is placed after the bound here.
    if (!reference->m_pSubKey || !linkedSchema) return 1;
    const std::unique_ptr<CLinkedFieldValue> mine =
        ReadLinked(schema, reference->m_pSubKey->m_nFieldId, valueSet);
    return CompareLinkedValues(mine ? mine->Get() : nullptr, &bound, *linkedSchema, *reference->m_pSubKey,
                               valueSet);
}

BOOL CReferenceFieldType::Matches(const CRecordSchema& schema, const CFieldCondition& condition,
                                  int valueSet) const
{
    // An empty link matches the no value mode and nothing else, so the tests below deal with set
    // links only.
    if (m_bEmpty) return condition.m_nMode == CFieldCondition::kNoValue;
    if (condition.m_nMode == CFieldCondition::kAnyValue) return TRUE;
    if (condition.m_nMode != CFieldCondition::kSpecific) return FALSE;
    if (const auto* dynamic = DynamicDowncast<CDynamicReferenceFieldCondition>(&condition))
        return dynamic->m_nRecord == m_nRecord;
    const auto* reference = DynamicDowncast<CReferenceFieldCondition>(&condition);
    if (!reference || !reference->m_pSubCondition) return FALSE;
    CLinkedRecords* links = GetLinkedRecords();
    const CRecordSchema* linkedSchema = links ? links->GetLinkedSchema(schema, m_nFieldId) : nullptr;
    if (!linkedSchema) return FALSE;
    const std::unique_ptr<CLinkedFieldValue> linked =
        ReadLinked(schema, reference->m_pSubCondition->m_nFieldId, valueSet);
    const CFieldType* value = linked ? linked->Get() : nullptr;
    // A "no value" sub-condition selects links to records without a value in its field.
    if (!value) return reference->m_pSubCondition->m_nMode == CFieldCondition::kNoValue;
    return value->Matches(*linkedSchema, *reference->m_pSubCondition, valueSet);
}

CFieldItem* CReferenceFieldType::CreateItem(int fieldId) const
{
    auto* item = new CDynamicReferenceFieldItem;
    item->m_nFieldId = fieldId;
    return item;
}

CFieldCondition* CReferenceFieldType::CreateCondition(int fieldId) const
{
    auto* condition = new CDynamicReferenceFieldCondition;
    condition->m_nFieldId = fieldId;
    // The record is still kNoLinkedRecord, a number SetRecordNumber gives to no set link, so the
    // condition matches nothing until one is chosen.
    condition->m_nMode = CFieldCondition::kSpecific;
    return condition;
}

void CReferenceFieldType::AppendEqualCondition(CObjectOwnerArray& conditions) const
{
    auto* condition = new CDynamicReferenceFieldCondition;
    condition->m_nFieldId = m_nFieldId;
    // InitFromValue sets mode and record but not the field id, hence the line above; an empty link
    // gives a no value condition.
    condition->InitFromValue(*this);
    conditions.Add(condition);
}

// Applies the rule when its match side fits this value, and reports whether the value changed. A
// link to 12 under a rule from 12 to 40 becomes 40 and gives TRUE; a rule from 12 to 12 gives
// FALSE.
BOOL CReferenceFieldType::ApplyReplace(const CFieldReplace& rule)
{
    const auto& linkRule = static_cast<const CReferenceFieldReplace&>(rule);
    bool applies;
    if (linkRule.m_nMatchMode == CFieldReplace::kMatchNotSet)
        applies = m_bEmpty != 0;
    else if (linkRule.m_nMatchMode == CFieldReplace::kMatchAnySet)
        applies = m_bEmpty == 0;
    else
        applies = !m_bEmpty && m_nRecord == linkRule.m_nMatchRecord;
    if (!applies) return FALSE;
    const int wasEmpty = m_bEmpty;
    const int oldRecord = m_nRecord;
    // A replacement number out of range empties the link just as kReplaceWithEmpty does.
    SetRecordNumber(linkRule.m_nReplaceMode == CFieldReplace::kReplaceWithEmpty
                        ? kNoLinkedRecord
                        : linkRule.m_nReplacementRecord);
    return wasEmpty != m_bEmpty || oldRecord != m_nRecord;
}

CFieldReplace* CReferenceFieldType::CreateReplace(int fieldId) const
{
    auto* rule = new CReferenceFieldReplace;
    rule->m_nFieldId = fieldId;
    // For an empty value the rule keeps its initial match mode. The replacement is left at
    // kNoLinkedRecord, so until one is chosen the rule would empty the links it matches.
    if (!m_bEmpty) {
        rule->m_nMatchMode = CFieldReplace::kMatchSpecific;
        rule->m_nMatchRecord = m_nRecord;
    }
    return rule;
}

void CReferenceFieldType::GetText(CString& text, const CRecordSchema& schema) const
{
    CLinkedRecords* links = GetLinkedRecords();
    text = m_bEmpty || !links ? CString() : links->GetLinkedRecordName(schema, m_nFieldId, m_nRecord);
}

void CReferenceFieldType::Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell,
                               BOOL selected, COLORREF backColour, COLORREF textColour) const
{
    CString text;
    GetText(text, schema);
    DrawFieldCellText(list, dc, cell, selected, backColour, textColour, text);
}

void CReferenceFieldType::GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                                        const CStringArray& options, int mode) const
{
    GetText(text, schema);
}

CConfigObject* CReferenceFieldReplace::Clone() const
{
    auto* copy = new CReferenceFieldReplace;
    *copy = *this;
    return copy;
}

BOOL CReferenceFieldReplace::IsEqual(const CConfigObject* other) const
{
    const auto* rule = DynamicDowncast<CReferenceFieldReplace>(other);
    // Replace modes are compared as zero or not zero, so two different non-zero modes count as the
    // same.
    return rule && rule->m_nFieldId == m_nFieldId && rule->m_nMatchMode == m_nMatchMode &&
           (rule->m_nReplaceMode != 0) == (m_nReplaceMode != 0) && rule->m_nMatchRecord == m_nMatchRecord &&
           rule->m_nReplacementRecord == m_nReplacementRecord;
}

void CReferenceFieldReplace::InitFromValue(const CFieldType& value)
{
    const auto& link = static_cast<const CReferenceFieldType&>(value);
    // Just the match side is filled. For an empty link m_nMatchRecord keeps its former number,
    // which ApplyReplace does not read in this mode.
    if (link.m_bEmpty) {
        m_nMatchMode = kMatchNotSet;
        return;
    }
    m_nMatchMode = kMatchSpecific;
    m_nMatchRecord = link.m_nRecord;
}
