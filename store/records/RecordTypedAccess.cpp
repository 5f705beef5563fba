// The record's typed reads with their defaults and its typed writes, which empty a field rather than
// store a value the field cannot hold.

#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/BoolField.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"
#include "values/TimeOfDay.h"

namespace {
constexpr int kMinutesInDay = 1440;
} // namespace

CString CRecord::GetFieldTextOrDefault(int fieldId, LPCTSTR defaultText, int valueSet)
{
    const auto* value = GetValueOfKind<CTextFieldType>(fieldId, valueSet);
    if (!value || value->m_bEmpty) return CString(defaultText ? defaultText : "");
    return value->m_strText;
}

CString CRecord::GetFieldExtraText(int fieldId) const
{
    return m_pSchema ? m_pSchema->GetFieldExtraText(fieldId) : CString();
}

int CRecord::GetFieldInt(int fieldId, int defaultValue, int valueSet)
{
    const CFieldType* value = GetTypedFieldValue(fieldId, valueSet);
    if (!value || value->m_bEmpty) return defaultValue;
    if (value->IsKindOf(RUNTIME_CLASS(CBoolFieldType)))
        return static_cast<const CBoolFieldType*>(value)->m_nValue;
    if (value->IsKindOf(RUNTIME_CLASS(CTimeFieldType)))
        return static_cast<const CTimeFieldType*>(value)->m_nMinutes;
    if (value->IsKindOf(RUNTIME_CLASS(CIntFieldType)))
        return static_cast<const CIntFieldType*>(value)->m_nNumber;
    if (value->IsKindOf(RUNTIME_CLASS(CReferenceFieldType)))
        return static_cast<const CReferenceFieldType*>(value)->m_nRecord;
    return defaultValue;
}

void CRecord::GetFieldWordOrDefault(int& word, int fieldId, int defaultValue, int valueSet)
{
    word = GetFieldInt(fieldId, defaultValue, valueSet);
}

void CRecord::GetFieldPairOrDefault(CCurrencyAmount& pair, int fieldId, DWORD defaultAmount, BOOL defaultSet,
                                    int valueSet)
{
    const auto* value = GetValueOfKind<CCurrencyFieldType>(fieldId, valueSet);
    if (!value || value->m_bEmpty) {
        pair.m_nValue = defaultAmount;
        pair.m_bHasValue = defaultSet;
    } else {
        pair = value->m_amount;
    }
}

void CRecord::GetFieldTripleOrDefault(CPartialDate& triple, int fieldId, const CPartialDate& defaults,
                                      int valueSet)
{
    const auto* value = GetValueOfKind<CDateFieldType>(fieldId, valueSet);
    triple = !value || value->m_bEmpty ? defaults : value->m_date;
}

void CRecord::SetFieldFlagOrClear(int fieldId, int value, int unsetValue)
{
    if (value == unsetValue)
        ClearField(fieldId);
    else
        SetFieldFlag(fieldId, value != 0);
}

void CRecord::SetFieldDate(int fieldId, const CPartialDate& date)
{
    if (date.IsEmpty())
        ClearField(fieldId);
    else if (auto* value = BeginChangeOfKind<CDateFieldType>(fieldId))
        value->SetTriple(date);
}

void CRecord::SetFieldTime(int fieldId, int minutes)
{
    if (minutes < 0 || minutes >= kMinutesInDay)
        ClearField(fieldId);
    else if (auto* value = BeginChangeOfKind<CTimeFieldType>(fieldId))
        value->SetMinutes(minutes);
}

void CRecord::SetFieldCurrency(int fieldId, const CCurrencyAmount& amount)
{
    if (!amount.m_bHasValue)
        ClearField(fieldId);
    else if (auto* value = BeginChangeOfKind<CCurrencyFieldType>(fieldId))
        value->SetPair(amount);
}

void CRecord::SetFieldNumber(int fieldId, int number)
{
    if (!IsWholeNumberInRange(number))
        ClearField(fieldId);
    else if (auto* value = BeginChangeOfKind<CIntFieldType>(fieldId))
        value->SetNumber(number);
}

void CRecord::SetFieldLink(int fieldId, int record)
{
    if (record < 0 || record >= kNoLinkedRecord)
        ClearField(fieldId);
    else if (auto* value = BeginChangeOfKind<CReferenceFieldType>(fieldId))
        value->SetRecordNumber(record);
}
