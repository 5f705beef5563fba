/*
 * Holds a record's field values in slots laid out by the schema's stored field list, making a
 * value object the first time a slot is asked for. Reads pick a value set and then a slot. Writes
 * go through BeginChange, which copies the old value into the pre-edit copies before the caller
 * alters it, so the copies double as the list of edited fields. The schema must be set and
 * SizeValueArrays called before fields are reached, because positions in that list index the slots
 * directly.
 */
#include "store/records/Record.h"

#include "store/schema/BoolField.h"
#include "store/schema/DateField.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"
#include "text/TermTable.h"
#include "values/TimeOfDayValue.h"
#include "store/schema/AdminFieldIds.h"

#include <memory>

IMPLEMENT_DYNAMIC(CRecord, CCmdTarget)

namespace {
// Growth step of the pre-edit copies.
constexpr INT_PTR kPreEditGrowStep = 16;

// The administrative fields that the stamps set.

struct CXmlFieldRange
{
    // The five XML ids of a range are consecutive, so entry n of fieldIds belongs to firstXmlId +
    // n: in the range starting at 11, entry 2 pairs XML id 13 with field 380.
    int firstXmlId;
    int fieldIds[5];
};

// The common fields of every record type in the XML interchange format: user fields (listed only on
// request), then the administrative fields.
constexpr CXmlFieldRange kUserXmlFields[] = {
    {1, {2, 3, 4, 376, 377}},        // User1 to User5
    {11, {378, 379, 380, 381, 382}}, // UserDate1 to UserDate5
    {21, {383, 384, 385, 386, 387}}, // UserFlag1 to UserFlag5
    {31, {388, 389, 390, 391, 392}}, // UserCurrency1 to UserCurrency5
    {41, {393, 394, 395, 396, 397}}, // UserCount1 to UserCount5
};
// These XML ids have a gap (103 is not used), so each is paired with its field explicitly instead
// of being counted up from a first id.
constexpr struct
{
    int xmlId;
    int fieldId;
} kAdminXmlFields[] = {{101, 440}, {102, 436}, {104, 438}}; // Source, DateCreated, DateUpdated
} // namespace

CRecord::CRecord()
{
    m_preEditCopies.SetSize(0, kPreEditGrowStep);
}

CRecord::~CRecord()
{
    SetTracking(FALSE);
}

void CRecord::SizeValueArrays()
{
    // The old value objects are deleted before the resize, so values of an earlier use never carry
    // over. Without a schema the record has no slots at all.
    m_values.DeleteAll();
    m_values.SetSize(m_pSchema ? m_pSchema->m_storedFields.GetSize() : 0);
}

int CRecord::PositionOf(int fieldId) const
{
    return m_pSchema->m_storedFields.IndexOf(fieldId);
}

CObjectOwnerArray& CRecord::SlotsFor(int valueSet)
{
    // A second value set without slots falls back to the current values. The pre-edit set also
    // lands here on the current values, for a field that has no copy.
    return valueSet == CFieldType::kSecondValueSet && m_secondValues.GetSize() > 0 ? m_secondValues
                                                                                   : m_values;
}

CFieldType* CRecord::FindPreEditCopy(int fieldId) const
{
    return FindItemByFieldId(m_preEditCopies, fieldId);
}

// Gives the field's value, creating it in its slot when missing; the slot array then owns it. Null
// means that the type does not store the field or that the schema made no value for it. The array
// must have a slot for every stored field, as the position is not checked against its size.
CFieldType* CRecord::GetOrCreate(CObjectOwnerArray& slots, int fieldId)
{
    const int position = PositionOf(fieldId);
    if (position < 0) return nullptr;
    auto* value = static_cast<CFieldType*>(slots[position]);
    if (!value) {
        value = m_pSchema->CreateFieldItem(fieldId);
        slots[position] = value;
    }
    return value;
}

CFieldType* CRecord::GetFieldValue(int fieldId, const CRuntimeClass* expected, int valueSet)
{
    return GetTypedFieldValue(fieldId, valueSet);
}

// Unlike PeekFieldValue, this read fills an empty slot with a new value, so a caller that must
// leave the record untouched should peek.
CFieldType* CRecord::GetTypedFieldValue(int fieldId, int valueSet)
{
    if (valueSet == CFieldType::kPreEditCopies) {
        if (CFieldType* copy = FindPreEditCopy(fieldId)) return copy;
    }
    return GetOrCreate(SlotsFor(valueSet), fieldId);
}

CFieldType* CRecord::PeekFieldValue(int fieldId, int valueSet) const
{
    if (valueSet == CFieldType::kPreEditCopies) {
        if (CFieldType* copy = FindPreEditCopy(fieldId)) return copy;
    }
    // Columns, conditions and layouts name fields of other record types too; such a field reads empty.
    const int position = PositionOf(fieldId);
    if (position < 0) return nullptr;
    // The cast is needed only because SlotsFor is not const; nothing is changed here.
    const CObjectOwnerArray& slots = const_cast<CRecord*>(this)->SlotsFor(valueSet);
    return static_cast<CFieldType*>(slots[position]);
}

CFieldType* CRecord::BeginChange(int fieldId)
{
    CFieldType* value = GetOrCreate(m_values, fieldId);
    // The copy must be taken before the caller gets the value to alter. Only the first change of a
    // field makes one: if "A" becomes "B" and then "C", the copy still holds "A".
    if (value && m_bTracking && !FindPreEditCopy(fieldId)) m_preEditCopies.Add(value->Clone());
    return value;
}

CIdArray CRecord::GetEditedFields() const
{
    CIdArray fields;
    for (INT_PTR i = 0; i < m_preEditCopies.GetSize(); ++i)
        if (const auto* copy = static_cast<const CFieldType*>(m_preEditCopies[i]))
            fields.Add(DWORD(copy->m_nFieldId));
    return fields;
}

CFieldType* CRecord::GetFieldValueForEdit(int fieldId)
{
    return BeginChange(fieldId);
}

BOOL CRecord::IsFieldEmpty(int fieldId, int valueSet) const
{
    const CFieldType* value = PeekFieldValue(fieldId, valueSet);
    return !value || value->m_bEmpty;
}

CString CRecord::GetFieldText(int fieldId, int valueSet)
{
    const auto* value = GetValueOfKind<CTextFieldType>(fieldId, valueSet);
    return value ? value->m_strText : CString();
}

CCurrencyAmount CRecord::GetFieldPair(int fieldId, int valueSet)
{
    const auto* value = GetValueOfKind<CCurrencyFieldType>(fieldId, valueSet);
    return value ? value->m_amount : CCurrencyAmount();
}

void CRecord::SetFieldText(int fieldId, LPCTSTR text)
{
    if (auto* value = BeginChangeOfKind<CTextFieldType>(fieldId)) value->SetText(CString(text ? text : ""));
}

void CRecord::SetFieldTextWithTerms(int fieldId, LPCTSTR text)
{
    SetFieldText(fieldId, SubstitutedTerms(text));
}

void CRecord::SetFieldFlag(int fieldId, BOOL value)
{
    if (auto* flag = BeginChangeOfKind<CBoolFieldType>(fieldId)) flag->SetFlag(value);
}

void CRecord::StampCreated()
{
    Stamp(admin_fields::kDateCreated, admin_fields::kTimeCreated);
}

void CRecord::StampUpdated()
{
    Stamp(admin_fields::kDateUpdated, admin_fields::kTimeUpdated);
}

void CRecord::Stamp(int dateFieldId, int timeFieldId)
{
    // Record types either keep all four administrative fields or none.
    if (PositionOf(admin_fields::kDateCreated) < 0) return;
    CPartialDate today;
    today.SetToday();
    // The casts are unchecked and rely on the test above, which looks for DateCreated alone; a
    // type that stored it without the other three would get a null value here.
    static_cast<CDateFieldType*>(BeginChange(dateFieldId))->SetTriple(today);
    CTimeOfDay now;
    static_cast<CTimeFieldType*>(BeginChange(timeFieldId))->SetMinutes(TimeOfDayMinutes(now));
}

void CRecord::ClearField(int fieldId)
{
    // Returning early keeps an empty field from gaining a value object or a pre-edit copy. It also
    // covers fields the type does not store, so BeginChange finds a slot below.
    if (IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) return;
    BeginChange(fieldId)->m_bEmpty = 1;
}

void CRecord::ClearAllFields()
{
    const CIdArray& ids = m_pSchema->m_storedFields;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        // Going through BeginChange for every field means that, while tracking, fields that were
        // already empty get copies too and count as edited.
        if (CFieldType* value = BeginChange(int(ids[i]))) value->m_bEmpty = 1;
    }
}

void CRecord::SetTracking(BOOL tracking)
{
    m_bTracking = tracking;
    if (!tracking) m_preEditCopies.DeleteAll();
}

void CRecord::InitNew(const CObArray& presets, DWORD flags)
{
    for (INT_PTR i = 0; i < presets.GetSize(); ++i) {
        const auto* preset = static_cast<const CFieldType*>(presets[i]);
        if (!preset || preset->m_bEmpty || PositionOf(preset->m_nFieldId) < 0) continue;
        const CFieldType* current = GetOrCreate(m_values, preset->m_nFieldId);
        // The classes must match exactly, as Assign copies between values of one class. Testing
        // before BeginChange keeps a skipped preset from leaving a pre-edit copy.
        if (!current || current->GetRuntimeClass() != preset->GetRuntimeClass()) continue;
        CFieldType* value = BeginChange(preset->m_nFieldId);
        value->Assign(*preset);
        const auto* number = DynamicDowncast<CIntFieldType>(preset);
        // The marker is assigned like any other number, then the value is marked empty so that it
        // does not read as a real count.
        if (number && number->m_nNumber == kNoWholeNumber) value->m_bEmpty = 1;
    }
}

void CRecord::CopyFrom(const CRecord& other)
{
    if (&other == this) return;
    m_nRecordNumber = other.m_nRecordNumber;
    m_backReferences.Copy(other.m_backReferences);
    m_nBackReferenceCount = other.m_nBackReferenceCount;
    // Slots are copied by position while the schema stays, so both records must have the same
    // stored field list.
    m_values.CloneFrom(other.m_values);
    m_preEditCopies.CloneFrom(other.m_preEditCopies);
    m_secondValues.CloneFrom(other.m_secondValues);
    // Set directly, because SetTracking(FALSE) would delete the pre-edit copies just cloned.
    m_bTracking = other.m_bTracking;
    m_pRegister = other.m_pRegister;
    m_wAttributes = other.m_wAttributes;
}

void CRecord::GetDefaultedFields(CIdArray& ids) const
{
    m_pSchema->GetDefaultedFields(ids);
}

void CRecord::GetXmlFieldIds(CDWordArray& xmlIds, CIdArray& fieldIds, CDWordArray& list3, CDWordArray& list4,
                             CDWordArray& list5, BOOL includeUserFields) const
{
    // The cast gives all the list's pointers one type, without which the braced list would not
    // compile.
    for (CDWordArray* list : {&xmlIds, static_cast<CDWordArray*>(&fieldIds), &list3, &list4, &list5})
        list->RemoveAll();
    // Adds one entry to all five lists, so that the same index means the same field in each.
    auto append = [&](int xmlId, int fieldId) {
        xmlIds.Add(DWORD(xmlId));
        fieldIds.Add(DWORD(fieldId));
        list3.Add(0);
        list4.Add(0);
        list5.Add(0);
    };
    if (includeUserFields) {
        for (const CXmlFieldRange& range : kUserXmlFields) {
            for (int n = 0; n < 5; ++n)
                append(range.firstXmlId + n, range.fieldIds[n]);
        }
    }
    for (const auto& field : kAdminXmlFields)
        append(field.xmlId, field.fieldId);
}

void CRecord::GetXmlFieldInfo(CString& text, int fieldId, int unused)
{
    CString extra;
    text.Empty();
    // A missing value is created so that a field never set can still tell its type. The second
    // text is discarded, and a field the type does not store leaves the result empty.
    if (CFieldType* value = GetTypedFieldValue(fieldId, CFieldType::kCurrentValues))
        value->GetInterchangeType(text, extra);
}

void CRecord::GetXmlFieldInfo2(CString& text, int fieldId, int unused)
{
    CString extra;
    text.Empty();
    if (CFieldType* value = GetTypedFieldValue(fieldId, CFieldType::kCurrentValues))
        value->GetInterchangeValue(text, 0, extra);
}

BOOL CRecord::ApplySchemaDefaults()
{
    return m_pSchema->ApplyDefaults(*this);
}
