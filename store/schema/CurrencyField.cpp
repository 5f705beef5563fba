/*
 * Gives currency amounts their comparison, matching, sorting, replacing and stored form. A value
 * creates the sort item, condition and replace rule of its own family, and most methods cast what
 * they are handed back to the currency classes without a check, so callers must pair objects of
 * the same family. For sorting, AllocKeys makes a buffer, LoadKey fills it position by position,
 * and CompareKeys or the packed order keys read it afterwards. Conditions and replace rules share
 * one operator test. A value's m_bEmpty and the set flag inside its amount describe the same state
 * and have to change together.
 */
#include "store/schema/CurrencyField.h"

#include "persist/FileFormatException.h"
#include "persist/ObjectOwnerArray.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "persist/PreferenceValues.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/FieldTexts.h"
#include "store/schema/FieldValueSource.h"
#include "store/schema/RecordSchema.h"
#include "values/CurrencyFormats.h"

#include <memory>
#include <vector>

// The condition has to be creatable at run time, because SerializeConditionEntry builds it from a
// class code through CRuntimeClass::CreateObject.
IMPLEMENT_DYNAMIC(CCurrencyFieldType, CFieldType)
IMPLEMENT_DYNCREATE(CCurrencyFieldItem, CFieldItem)
IMPLEMENT_DYNCREATE(CCurrencyFieldCondition, CFieldCondition)
IMPLEMENT_DYNAMIC(CCurrencyFieldReplace, CFieldReplace)

namespace {

constexpr BYTE kAmountItemTag = 0x93;
constexpr BYTE kAmountItemVersion = 0;
constexpr BYTE kAmountConditionTag = 0x94;
// Version 0 stored the comparand as a bare amount word.
constexpr BYTE kAmountConditionVersion = 1;

// `r` is the sign of the value compared with the comparand, so 3.00 against 5.00 gives a negative
// `r` and holds for less, less-or-equal and not-equal. An operator code outside the enum holds for
// nothing.
BOOL AmountOperatorHolds(int op, int r)
{
    switch (op) {
    case kAmountOpEqual:
        return r == 0;
    case kAmountOpNotEqual:
        return r != 0;
    case kAmountOpLess:
        return r < 0;
    case kAmountOpLessOrEqual:
        return r <= 0;
    case kAmountOpGreater:
        return r > 0;
    case kAmountOpGreaterOrEqual:
        return r >= 0;
    default:
        return FALSE;
    }
}

// Amounts compare equal when both are unset, or both set and equal in value.
BOOL SameAmount(const CCurrencyAmount& a, const CCurrencyAmount& b)
{
    // The flags are reduced to true or false first, since a BOOL may carry any nonzero number for
    // "set".
    return (a.m_bHasValue != 0) == (b.m_bHasValue != 0) && a.Compare(b) == 0;
}

// An amount's place in the order of CCurrencyAmount::Compare as a number from 0: magnitudes (whole units
// and hundredths, below 2^31) doubled, a negative one taken below zero and a positive one raised by one,
// so that a negative zero sorts just before a positive zero as Compare puts it; then shifted up by 2^32.
constexpr ULONGLONG kAmountOrderShift = 1ULL << 32;
// This is 2^33 - 1, exactly the key of the largest positive magnitude: 2^32 + 2 * (2^31 - 1) + 1.
// Set amounts therefore fit in 33 bits.
constexpr ULONGLONG kLargestAmountOrderKey = 2 * kAmountOrderShift - 1;
// One more for an empty value.
constexpr int kAmountOrderKeyBits = 34;

ULONGLONG AmountOrderKey(const CCurrencyAmount& amount)
{
    const ULONGLONG magnitude = ULONGLONG(amount.GetWholeUnits()) * 100 + amount.GetHundredths();
    // With 2^32 as the middle, -1.50 gives 2^32 - 300, negative zero 2^32, positive zero 2^32 + 1
    // and 1.50 gives 2^32 + 301. The subtraction cannot wrap below zero while magnitudes stay
    // under 2^31.
    return amount.IsNegative() ? kAmountOrderShift - 2 * magnitude : kAmountOrderShift + 2 * magnitude + 1;
}

// The packed word of each amount and whether it is set; a position not loaded is an unset 0.
class CCurrencyKeyBuffer : public CSortKeyBuffer
{
public:
    explicit CCurrencyKeyBuffer(int count)
        : CSortKeyBuffer(count), m_words(size_t(count)), m_set(size_t(count))
    {
    }
    void SetKey(int position, const CCurrencyAmount& amount, BOOL set)
    {
        m_words[size_t(position)] = amount.m_nValue;
        m_set[size_t(position)] = set != 0;
    }
    CCurrencyAmount GetKey(int position) const
    {
        CCurrencyAmount amount;
        amount.m_nValue = m_words[size_t(position)];
        amount.m_bHasValue = m_set[size_t(position)];
        return amount;
    }
    int GetOrderKeyBits() const override { return kAmountOrderKeyBits; }
    // Packs this sort item's key beneath the keys of the items before it, so earlier items weigh
    // more. An unset amount gets a key that ignores the direction, so it is not mirrored when the
    // sort descends.
    void AppendOrderKeys(const int* positions, int count, BOOL ascending, ULONGLONG* orderKeys) const override
    {
        for (int n = 0; n < count; ++n) {
            const CCurrencyAmount amount = GetKey(positions[n]);
            const ULONGLONG key = amount.m_bHasValue ? DirectedOrderKey(AmountOrderKey(amount),
                                                                        kLargestAmountOrderKey, ascending)
                                                     : EmptyOrderKey(kAmountOrderKeyBits);
            // The shift leaves 30 of the 64 bits for what the slot already holds; anything wider
            // would lose its top bits.
            orderKeys[n] = orderKeys[n] << kAmountOrderKeyBits | key;
        }
    }

private:
    std::vector<DWORD> m_words;
    std::vector<bool> m_set;
};

std::unique_ptr<CCurrencyFieldType> MakeAmountValue(int fieldId, const CCurrencyAmount& amount)
{
    auto value = std::make_unique<CCurrencyFieldType>();
    value->m_nFieldId = fieldId;
    value->SetPair(amount);
    return value;
}

} // namespace

// Keeps m_bEmpty and the amount's set flag in step. Code that writes m_amount directly has to
// settle m_bEmpty itself, as ApplyReplace does.
void CCurrencyFieldType::SetPair(const CCurrencyAmount& amount)
{
    m_amount = amount;
    m_bEmpty = !amount.m_bHasValue;
}

CConfigObject* CCurrencyFieldType::Clone() const
{
    auto* copy = new CCurrencyFieldType;
    copy->Assign(*this);
    return copy;
}

// Two empty values are equal whatever amounts lie beneath them. Set values are compared by their
// packed words, and the field id plays no part.
BOOL CCurrencyFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* typed = DynamicDowncast<CCurrencyFieldType>(other);
    if (!typed) return FALSE;
    if (m_bEmpty || typed->m_bEmpty) return m_bEmpty && typed->m_bEmpty;
    return m_amount.m_nValue == typed->m_amount.m_nValue;
}

void CCurrencyFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& typed = static_cast<const CCurrencyFieldType&>(other);
    m_nFieldId = typed.m_nFieldId;
    m_bEmpty = typed.m_bEmpty;
    m_amount = typed.m_amount;
}

int CCurrencyFieldType::Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                                int valueSet) const
{
    const auto& amount = static_cast<const CCurrencyFieldType&>(other);
    // Empty values are settled before the direction is applied. A set amount against an empty one
    // gives -1 in ascending and descending order alike, which is what keeps empty values last.
    if (m_bEmpty) return amount.m_bEmpty ? 0 : 1;
    if (amount.m_bEmpty) return -1;
    const int result = m_amount.Compare(amount.m_amount);
    return item.m_bAscending ? result : -result;
}

// An empty value satisfies only the no-value mode, so "not equal to 5.00" does not select records
// without an amount. The mode is tested before the cast, as only a specific condition is judged by
// its operator and comparand.
BOOL CCurrencyFieldType::Matches(const CRecordSchema& schema, const CFieldCondition& condition,
                                 int valueSet) const
{
    if (m_bEmpty) return condition.m_nMode == CFieldCondition::kNoValue;
    if (condition.m_nMode == CFieldCondition::kAnyValue) return TRUE;
    if (condition.m_nMode != CFieldCondition::kSpecific) return FALSE;
    const auto& amountCondition = static_cast<const CCurrencyFieldCondition&>(condition);
    return AmountOperatorHolds(amountCondition.m_nOperator, m_amount.Compare(amountCondition.m_comparand));
}

CFieldItem* CCurrencyFieldType::CreateItem(int fieldId) const
{
    auto* item = new CCurrencyFieldItem;
    item->m_nFieldId = fieldId;
    return item;
}

CFieldCondition* CCurrencyFieldType::CreateCondition(int fieldId) const
{
    auto* condition = new CCurrencyFieldCondition;
    condition->m_nFieldId = fieldId;
    condition->m_nMode = CFieldCondition::kSpecific;
    // Marks the comparand as set, so the new condition tests against an amount and Describe prints
    // one after the operator.
    condition->m_comparand.m_bHasValue = TRUE;
    return condition;
}

// Adds a copy that the array then owns. For an empty value it is a no-value condition, since
// InitFromValue picks the mode.
void CCurrencyFieldType::AppendEqualCondition(CObjectOwnerArray& conditions) const
{
    CCurrencyFieldCondition condition;
    condition.m_nFieldId = m_nFieldId;
    condition.InitFromValue(*this);
    conditions.Add(condition.Clone());
}

BOOL CCurrencyFieldType::ApplyReplace(const CFieldReplace& rule)
{
    // -1 means that the rule leaves the empty flag alone. Apply may already have written m_amount
    // by the time it returns, so the flag is settled afterwards. `changed` alone would not do: a
    // rule that empties the value returns FALSE and reports only through `makeEmpty`.
    int makeEmpty = -1;
    const BOOL changed = static_cast<const CCurrencyFieldReplace&>(rule).Apply(m_bEmpty, m_amount, makeEmpty);
    return SettleEmptyAfterReplace(makeEmpty, changed);
}

CFieldReplace* CCurrencyFieldType::CreateReplace(int fieldId) const
{
    auto* rule = new CCurrencyFieldReplace;
    rule->m_nFieldId = fieldId;
    if (!m_bEmpty) {
        rule->m_nMatchMode = CFieldReplace::kMatchSpecific;
        rule->m_matchAmount = m_amount;
    }
    return rule;
}

BOOL CCurrencyFieldType::EditInDialog(const CRecordSchema& schema, CWnd* parent)
{
    CFieldDialogs* dialogs = GetFieldDialogs();
    return dialogs ? dialogs->EditValue(*this, schema, parent) : FALSE;
}

void CCurrencyFieldType::Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell,
                              BOOL selected, COLORREF backColour, COLORREF textColour) const
{
    CString text;
    GetText(text, schema);
    COLORREF colour = textColour;
    if (!m_bEmpty) {
        const COLORREF listColour = GetListColour();
        if (listColour != kDefaultCurrencyColour) colour = listColour;
    }
    DrawFieldCellText(list, dc, cell, selected, backColour, colour, text);
}

CConfigObject* CCurrencyFieldItem::Clone() const
{
    auto* copy = new CCurrencyFieldItem;
    copy->m_nFieldId = m_nFieldId;
    copy->m_bAscending = m_bAscending;
    return copy;
}

// LoadKey and CompareKeys cast to this buffer class, so they may be given only buffers made here.
CSortKeyBuffer* CCurrencyFieldItem::AllocKeys(int count) const
{
    return new CCurrencyKeyBuffer(count);
}

void CCurrencyFieldItem::LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record,
                                 int valueSet) const
{
    const auto* value =
        static_cast<const CCurrencyFieldType*>(record.GetTypedFieldValue(m_nFieldId, valueSet));
    // The set flag is taken from m_bEmpty, the same flag Compare goes by, so sorting by keys and
    // comparing values agree on what is empty.
    static_cast<CCurrencyKeyBuffer&>(keys).SetKey(position, value->m_amount, !value->m_bEmpty);
}

int CCurrencyFieldItem::CompareKeys(const CSortKeyBuffer& keys, int i, int j) const
{
    const auto& amounts = static_cast<const CCurrencyKeyBuffer&>(keys);
    const CCurrencyAmount a = amounts.GetKey(i);
    const CCurrencyAmount b = amounts.GetKey(j);
    // GetKey fills the flags from bools, so they are 0 or 1 and can be compared directly. Two
    // unset amounts tie; otherwise the set one goes first before m_bAscending is looked at.
    if (!a.m_bHasValue || !b.m_bHasValue) return a.m_bHasValue == b.m_bHasValue ? 0 : a.m_bHasValue ? -1 : 1;
    const int result = a.Compare(b);
    return m_bAscending ? result : -result;
}

CConfigObject* CCurrencyFieldCondition::Clone() const
{
    auto* copy = new CCurrencyFieldCondition;
    *copy = *this;
    return copy;
}

BOOL CCurrencyFieldCondition::IsEqual(const CConfigObject* other) const
{
    const auto* condition = DynamicDowncast<CCurrencyFieldCondition>(other);
    return condition && condition->m_nFieldId == m_nFieldId && condition->m_nMode == m_nMode &&
           condition->m_nOperator == m_nOperator && SameAmount(condition->m_comparand, m_comparand);
}

// An empty value changes only the mode. The operator and comparand keep what they held, and
// IsEqual still compares them.
void CCurrencyFieldCondition::InitFromValue(const CFieldType& value)
{
    const auto& amount = static_cast<const CCurrencyFieldType&>(value);
    if (amount.m_bEmpty) {
        m_nMode = kNoValue;
        return;
    }
    m_nMode = kSpecific;
    m_nOperator = kAmountOpEqual;
    m_comparand = amount.m_amount;
}

// Turns the condition into the ends of a stretch in an index ordered by this field. Equality gives
// both ends, the less operators only `high`, the greater operators only `low`; "greater than 5.00"
// yields low 5.00 and a null high. The strict and non-strict forms give the same ends, so the
// range does not tell them apart. On TRUE the caller receives new objects; on FALSE the three
// outputs are untouched.
BOOL CCurrencyFieldCondition::GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const
{
    // "Not equal" selects amounts on both sides of the comparand, which one stretch cannot
    // express.
    if (m_nMode != kSpecific || m_nOperator == kAmountOpNotEqual) return FALSE;
    const bool wantLow = m_nOperator != kAmountOpLess && m_nOperator != kAmountOpLessOrEqual;
    const bool wantHigh = m_nOperator != kAmountOpGreater && m_nOperator != kAmountOpGreaterOrEqual;
    low = wantLow ? MakeAmountValue(m_nFieldId, m_comparand).release() : nullptr;
    high = wantHigh ? MakeAmountValue(m_nFieldId, m_comparand).release() : nullptr;
    auto* ascending = new CCurrencyFieldItem;
    ascending->m_nFieldId = m_nFieldId;
    item = ascending;
    return TRUE;
}

void CCurrencyFieldCondition::Describe(CString& text, const CRecordSchema& schema) const
{
    // Indexed by operator code, so the order must follow CurrencyOperator: code 4 picks
    // GreaterThan.
    static constexpr FieldText kOperatorTexts[] = {FieldText::EqualTo,     FieldText::NotEqualTo,
                                                   FieldText::LessThan,    FieldText::LessThanOrEqualTo,
                                                   FieldText::GreaterThan, FieldText::GreaterThanOrEqualTo};
    GetModeText(text);
    if (!text.IsEmpty()) return;
    // Keeps a code outside the enum from indexing past the table; reading a condition accepts any
    // byte as its operator.
    const bool knownOperator = m_nOperator >= kAmountOpEqual && m_nOperator <= kAmountOpGreaterOrEqual;
    const CString operatorText = knownOperator ? GetFieldText(kOperatorTexts[m_nOperator]) : CString();
    // A comparand that is not set prints as nothing, leaving the operator alone.
    const CString amountText = m_comparand.m_bHasValue ? m_comparand.Format(PositiveDataEntryCurrencyFormat,
                                                                            NegativeDataEntryCurrencyFormat,
                                                                            PreferredCurrencySettings())
                                                       : CString();
    text = operatorText;
    if (!operatorText.IsEmpty() && !amountText.IsEmpty()) text += " ";
    text += amountText;
}

// The item adds no data beyond the base class's part, but its tag and version still let a reader
// notice that the archive is not where it should be.
void CCurrencyFieldItem::Serialize(CArchive& ar)
{
    CFieldItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kAmountItemTag << kAmountItemVersion;
        return;
    }
    BYTE tag, version;
    ar >> tag;
    if (tag != kAmountItemTag) ThrowFileFormatError(IDS_FILE_CURRENCY_FIELD_COMPARISON_DATA_EXPECTED, 1);
    ar >> version;
    if (version != kAmountItemVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_CURRENCY_FIELD_COMPARISON_DATA_FORMAT, 2);
}

void CCurrencyFieldCondition::Serialize(CArchive& ar)
{
    // The base part comes first in both directions. It is read outside the try block, so a failure
    // there leaves this class's operator and comparand as they were.
    CFieldCondition::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kAmountConditionTag << kAmountConditionVersion << BYTE(m_nOperator);
        m_comparand.Serialize(ar);
        return;
    }
    try {
        BYTE tag, version, op;
        ar >> tag;
        if (tag != kAmountConditionTag) ThrowFileFormatError(IDS_FILE_CURRENCY_FIELD_MATCH_DATA_EXPECTED, 1);
        ar >> version;
        // Only newer versions are refused, because version 0 is still read further down.
        if (version > kAmountConditionVersion)
            ThrowFileFormatError(IDS_FILE_UNSUPPORTED_CURRENCY_FIELD_MATCH_DATA_FORMAT, 2);
        ar >> op;
        m_nOperator = op;
        if (version == kAmountConditionVersion) {
            m_comparand.Serialize(ar);
            return;
        }
        DWORD amount;
        ar >> amount;
        m_comparand.m_nValue = amount;
    } catch (...) {
        // A condition half read from a damaged file must not keep a comparand that looks set.
        m_nOperator = kAmountOpEqual;
        m_comparand.m_bHasValue = FALSE;
        throw;
    }
}

// Both amounts start out set. With an unset replacement amount, Apply would ask for the value to
// be emptied instead of filled.
CCurrencyFieldReplace::CCurrencyFieldReplace()
{
    m_matchAmount.m_bHasValue = TRUE;
    m_replacementAmount.m_bHasValue = TRUE;
}

CConfigObject* CCurrencyFieldReplace::Clone() const
{
    auto* copy = new CCurrencyFieldReplace;
    *copy = *this;
    return copy;
}

BOOL CCurrencyFieldReplace::IsEqual(const CConfigObject* other) const
{
    const auto* rule = DynamicDowncast<CCurrencyFieldReplace>(other);
    return rule && HasSameModes(*rule) && rule->m_nOperator == m_nOperator &&
           SameAmount(rule->m_matchAmount, m_matchAmount) &&
           SameAmount(rule->m_replacementAmount, m_replacementAmount);
}

void CCurrencyFieldReplace::InitFromValue(const CFieldType& value)
{
    const auto& amount = static_cast<const CCurrencyFieldType&>(value);
    if (amount.m_bEmpty) {
        m_nMatchMode = kMatchNotSet;
        return;
    }
    m_nMatchMode = kMatchSpecific;
    m_nOperator = kAmountOpEqual;
    m_matchAmount = amount.m_amount;
}

BOOL CCurrencyFieldReplace::Apply(int empty, CCurrencyAmount& amount, int& makeEmpty) const
{
    if (!MatchModeTakes(empty,
                        [&] { return AmountOperatorHolds(m_nOperator, amount.Compare(m_matchAmount)); }))
        return FALSE;
    if (m_nReplaceMode == kReplaceWithEmpty) {
        // The amount is left as it is and the result is FALSE; the request to empty the value
        // travels in `makeEmpty` alone.
        makeEmpty = 1;
        return FALSE;
    }
    // Skips a replacement that would change nothing. An empty value never stops here: if its
    // leftover amount is 0.00 and the replacement is 0.00, it must still go on so that `makeEmpty`
    // becomes 0 and the value counts as set.
    if (!empty && amount.Compare(m_replacementAmount) == 0) return FALSE;
    amount = m_replacementAmount;
    makeEmpty = m_replacementAmount.m_bHasValue ? 0 : 1;
    return TRUE;
}
