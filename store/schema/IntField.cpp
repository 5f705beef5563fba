/*
 * Implements the whole-number field family: the value, its sort item, its selection condition and
 * its replacement rule. A value is a number with an empty flag, and empty values sort last in both
 * directions; Compare, the key buffer's Compare and its order keys each apply that rule and must
 * be changed together. Conditions and replacement rules reduce their test to a three-way
 * comparison, which WholeNumberOperatorHolds turns into yes or no. The casts from the base classes
 * are unchecked, so values, items, keys, conditions and rules must be paired within this family.
 */
#include "store/schema/IntField.h"

#include "persist/FileFormatException.h"
#include "persist/ObjectOwnerArray.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/FieldTexts.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/FieldValueSource.h"
#include "text/NumberText.h"

#include <climits>
#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CIntFieldType, CFieldType)
IMPLEMENT_DYNCREATE(CIntFieldItem, CFieldItem)
IMPLEMENT_DYNCREATE(CIntFieldCondition, CFieldCondition)
IMPLEMENT_DYNAMIC(CIntFieldReplace, CFieldReplace)

namespace {
// The tags and the version are written into stored data, so changing a value makes data stored
// earlier fail to load.
constexpr BYTE kIntItemTag = 0xA2;
constexpr BYTE kIntConditionTag = 0xA3;
// Shared by items and conditions: raising it changes the stored form of both.
constexpr BYTE kIntFormatVersion = 0;

// Compares instead of subtracting, since a difference such as INT_MIN - 1 overflows. The result is
// exactly -1, 0 or 1, so callers can negate it to turn the order round.
int CompareNumbers(int a, int b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// With 32 bits, INT_MAX in ascending order would already take the largest key, leaving none for an
// empty value.
constexpr int kNumberOrderKeyBits = 33;

// Number keys and an empty mark for each; the mark is compared before the number and never reversed, so
// that keys order empty values last both ways, as Compare does. A position not loaded reads as empty.
class CIntKeyBuffer : public CSortKeyBuffer
{
public:
    // Every position starts out marked empty, so its number is not looked at until SetKey runs.
    explicit CIntKeyBuffer(int count)
        : CSortKeyBuffer(count), m_numbers(size_t(count)), m_empties(size_t(count), true)
    {
    }
    // Copies the number and the mark, so the record need not stay loaded. The position must be
    // from 0 to the count less one; it is not checked.
    void SetKey(int position, const CIntFieldType& value)
    {
        m_empties[size_t(position)] = value.m_bEmpty != 0;
        m_numbers[size_t(position)] = value.m_nNumber;
    }
    int Compare(int i, int j, BOOL ascending) const
    {
        const bool emptyI = m_empties[size_t(i)];
        if (emptyI != m_empties[size_t(j)]) return emptyI ? 1 : -1;
        // Two empty keys tie whatever numbers they still hold; otherwise a leftover number would
        // decide their order.
        if (emptyI) return 0;
        const int result = CompareNumbers(m_numbers[size_t(i)], m_numbers[size_t(j)]);
        return ascending ? result : -result;
    }
    // Any 32-bit number, shifted up to start at 0, and one more for an empty value.
    int GetOrderKeyBits() const override { return kNumberOrderKeyBits; }
    void AppendOrderKeys(const int* positions, int count, BOOL ascending, ULONGLONG* orderKeys) const override
    {
        // Widened before the minus sign, because 2147483648 does not fit an int.
        constexpr LONGLONG kShift = -LONGLONG(INT_MIN);
        for (int n = 0; n < count; ++n) {
            const size_t position = size_t(positions[n]);
            // Ascending, -5 becomes 2147483643 and 3 becomes 2147483651. Descending, each is taken
            // from 4294967295, giving 2147483652 and 2147483644, so 3 comes first. An empty value
            // is 8589934591 either way, above every set value.
            const ULONGLONG orderKey =
                m_empties[position]
                    ? EmptyOrderKey(kNumberOrderKeyBits)
                    : DirectedOrderKey(ULONGLONG(m_numbers[position] + kShift), UINT_MAX, ascending);
            // Earlier keys move up and stay more significant. The widths of all keys packed into
            // one number must add up to no more than 64 bits, or the top bits of the first key are
            // lost; two number keys would already need 66.
            orderKeys[n] = orderKeys[n] << kNumberOrderKeyBits | orderKey;
        }
    }

private:
    std::vector<int> m_numbers;
    std::vector<bool> m_empties;
};

std::unique_ptr<CIntFieldType> MakeNumberValue(int fieldId, int number)
{
    auto value = std::make_unique<CIntFieldType>();
    value->m_nFieldId = fieldId;
    value->SetNumber(number);
    return value;
}
} // namespace

// Takes the sign of value against comparand, not the two numbers. For 5 tested as less than 8, `r`
// is -1 and kOpLess holds.
BOOL WholeNumberOperatorHolds(int op, int r)
{
    switch (op) {
    case kOpEqual:
        return r == 0;
    case kOpNotEqual:
        return r != 0;
    case kOpLess:
        return r < 0;
    case kOpLessOrEqual:
        return r <= 0;
    case kOpGreater:
        return r > 0;
    case kOpGreaterOrEqual:
        return r >= 0;
    default:
        // Loading a condition accepts any byte as the operator; one that is not known here matches
        // nothing.
        return FALSE;
    }
}

void CIntFieldType::SetNumber(int number)
{
    m_nNumber = number;
    // A number outside the permitted range makes the value empty, though the number itself is
    // kept.
    m_bEmpty = IsWholeNumberInRange(number) ? 0 : 1;
}

CConfigObject* CIntFieldType::Clone() const
{
    auto* copy = new CIntFieldType;
    copy->Assign(*this);
    return copy;
}

BOOL CIntFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* number = DynamicDowncast<CIntFieldType>(other);
    if (!number) return FALSE;
    // Two empty values are equal even if their leftover numbers differ. The field id is not part
    // of the comparison.
    if (m_bEmpty || number->m_bEmpty) return m_bEmpty && number->m_bEmpty;
    return m_nNumber == number->m_nNumber;
}

void CIntFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& number = static_cast<const CIntFieldType&>(other);
    m_nFieldId = number.m_nFieldId;
    m_bEmpty = number.m_bEmpty;
    m_nNumber = number.m_nNumber;
}

int CIntFieldType::Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                           int valueSet) const
{
    const auto& number = static_cast<const CIntFieldType&>(other);
    // Emptiness is settled before the direction is applied. Descending, 3 against 7 turns from -1
    // into 1, but an empty value against 3 gives 1 both ways.
    if (m_bEmpty) return number.m_bEmpty ? 0 : 1;
    if (number.m_bEmpty) return -1;
    const int result = CompareNumbers(m_nNumber, number.m_nNumber);
    return item.m_bAscending ? result : -result;
}

BOOL CIntFieldType::Matches(const CRecordSchema& schema, const CFieldCondition& condition, int valueSet) const
{
    // Returns before any number is compared, so a leftover number in an empty value cannot satisfy
    // a condition such as "less than 8".
    if (m_bEmpty) return condition.m_nMode == CFieldCondition::kNoValue;
    if (condition.m_nMode == CFieldCondition::kAnyValue) return TRUE;
    // A set value reaches this test under kNoValue too, and is refused here.
    if (condition.m_nMode != CFieldCondition::kSpecific) return FALSE;
    const auto& numberCondition = static_cast<const CIntFieldCondition&>(condition);
    return WholeNumberOperatorHolds(numberCondition.m_nOperator,
                                    CompareNumbers(m_nNumber, numberCondition.m_nComparand));
}

CFieldItem* CIntFieldType::CreateItem(int fieldId) const
{
    auto* item = new CIntFieldItem;
    item->m_nFieldId = fieldId;
    return item;
}

CFieldCondition* CIntFieldType::CreateCondition(int fieldId) const
{
    auto* condition = new CIntFieldCondition;
    condition->m_nFieldId = fieldId;
    condition->m_nMode = CFieldCondition::kSpecific;
    return condition;
}

void CIntFieldType::AppendEqualCondition(CObjectOwnerArray& conditions) const
{
    CIntFieldCondition condition;
    condition.m_nFieldId = m_nFieldId;
    // Sets the mode, operator and comparand but not the field id, hence the separate assignment
    // above. An empty value yields a "no value" condition.
    condition.InitFromValue(*this);
    conditions.Add(condition.Clone());
}

BOOL CIntFieldType::ApplyReplace(const CFieldReplace& rule)
{
    int makeEmpty = -1;
    // Apply writes the number in place but only asks for a change of the empty flag through
    // `makeEmpty`; -1 stands when the rule asks for none. SettleEmptyAfterReplace then carries it
    // out and reports whether anything changed.
    const BOOL changed = static_cast<const CIntFieldReplace&>(rule).Apply(m_bEmpty, m_nNumber, makeEmpty);
    return SettleEmptyAfterReplace(makeEmpty, changed);
}

CFieldReplace* CIntFieldType::CreateReplace(int fieldId) const
{
    auto* rule = new CIntFieldReplace;
    rule->m_nFieldId = fieldId;
    // An empty value leaves the new rule's match mode as constructed, since there is no number to
    // match.
    if (!m_bEmpty) {
        rule->m_nMatchMode = CFieldReplace::kMatchSpecific;
        rule->m_nMatchNumber = m_nNumber;
    }
    return rule;
}

void CIntFieldType::GetText(CString& text, const CRecordSchema& schema) const
{
    if (m_bEmpty)
        text.Empty();
    else
        text = IntToString(m_nNumber);
}

void CIntFieldType::GetEntryText(CString& text, const CRecordSchema& schema) const
{
    text = IntToString(m_nNumber);
}

int CIntFieldType::ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                             CObjectOwnerArray& values) const
{
    values.DeleteAll();
    int number = kNoWholeNumber;
    // Null or empty text is valid: it yields one value made from kNoWholeNumber, and SetNumber
    // decides its empty flag. Text that is not a number gives 0 and leaves the array empty.
    if (text && *text && !ParseInt(text, number)) return 0;
    values.Add(MakeNumberValue(m_nFieldId, number).release());
    return 1;
}

BOOL CIntFieldType::EditInDialog(const CRecordSchema& schema, CWnd* parent)
{
    CFieldDialogs* dialogs = GetFieldDialogs();
    // Without installed dialogs the answer is the same as when the user cancels.
    return dialogs ? dialogs->EditValue(*this, schema, parent) : FALSE;
}

void CIntFieldType::Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
                         COLORREF backColour, COLORREF textColour) const
{
    CString text;
    GetText(text, schema);
    DrawFieldCellText(list, dc, cell, selected, backColour, textColour, text);
}

void CIntFieldType::GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                                  const CStringArray& options, int mode) const
{
    text = IntToString(m_nNumber);
}

void CIntFieldType::GetCanonicalText(CString& text) const
{
    text = IntToString(m_nNumber);
}

void CIntFieldType::GetInterchangeType(CString& type, CString& extra) const
{
    type = "int";
}

void CIntFieldType::GetInterchangeValue(CString& text, int unused, CString& extra) const
{
    text = IntToString(m_nNumber);
}

CConfigObject* CIntFieldItem::Clone() const
{
    auto* copy = new CIntFieldItem;
    // Members are copied one by one, so a member added to the item must be added here too.
    copy->m_nFieldId = m_nFieldId;
    copy->m_bAscending = m_bAscending;
    return copy;
}

CSortKeyBuffer* CIntFieldItem::AllocKeys(int count) const
{
    return new CIntKeyBuffer(count);
}

void CIntFieldItem::LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record, int valueSet) const
{
    // The item's field must exist in the record's type, because the source returns null otherwise.
    // A value that is merely missing comes back as an empty object and sorts last.
    const auto* value = static_cast<const CIntFieldType*>(record.GetTypedFieldValue(m_nFieldId, valueSet));
    static_cast<CIntKeyBuffer&>(keys).SetKey(position, *value);
}

int CIntFieldItem::CompareKeys(const CSortKeyBuffer& keys, int i, int j) const
{
    // The keys are stored without a direction; it is applied only here, from the item.
    return static_cast<const CIntKeyBuffer&>(keys).Compare(i, j, m_bAscending);
}

void CIntFieldItem::Serialize(CArchive& ar)
{
    CFieldItem::Serialize(ar);
    if (ar.IsStoring()) {
        // The item has no settings of its own, so a tag and a version are all it adds after the
        // base part.
        ar << kIntItemTag << kIntFormatVersion;
        return;
    }
    BYTE tag, version;
    ar >> tag;
    // A wrong tag means the stream does not hold this item at this place, so loading stops before
    // reading on.
    if (tag != kIntItemTag) ThrowFileFormatError(IDS_FILE_INT_FIELD_COMPARE_DATA_EXPECTED, 1);
    ar >> version;
    if (version != kIntFormatVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_INT_FIELD_COMPARE_DATA_FORMAT, 2);
}

CConfigObject* CIntFieldCondition::Clone() const
{
    auto* copy = new CIntFieldCondition;
    *copy = *this;
    return copy;
}

BOOL CIntFieldCondition::IsEqual(const CConfigObject* other) const
{
    const auto* condition = DynamicDowncast<CIntFieldCondition>(other);
    return condition && condition->m_nFieldId == m_nFieldId && condition->m_nMode == m_nMode &&
           condition->m_nOperator == m_nOperator && condition->m_nComparand == m_nComparand;
}

void CIntFieldCondition::InitFromValue(const CFieldType& value)
{
    const auto& number = static_cast<const CIntFieldType&>(value);
    // Operator and comparand keep their old contents; Matches and GetIndexRange do not read them
    // in this mode.
    if (number.m_bEmpty) {
        m_nMode = kNoValue;
        return;
    }
    m_nMode = kSpecific;
    m_nOperator = kOpEqual;
    m_nComparand = number.m_nNumber;
}

BOOL CIntFieldCondition::GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const
{
    // "Not equal" selects numbers on both sides of the comparand, which one low and one high bound
    // cannot express. The output arguments are left untouched on FALSE.
    if (m_nMode != kSpecific || m_nOperator == kOpNotEqual) return FALSE;
    // "Equal to 8" gives 8 as both bounds, "less than 8" only a high bound of 8, "greater than 8"
    // only a low one. Strict and inclusive operators get the same bound, so records holding 8
    // itself must still be put to Matches.
    const bool wantLow = m_nOperator != kOpLess && m_nOperator != kOpLessOrEqual;
    const bool wantHigh = m_nOperator != kOpGreater && m_nOperator != kOpGreaterOrEqual;
    low = wantLow ? MakeNumberValue(m_nFieldId, m_nComparand).release() : nullptr;
    high = wantHigh ? MakeNumberValue(m_nFieldId, m_nComparand).release() : nullptr;
    auto* ascending = new CIntFieldItem;
    ascending->m_nFieldId = m_nFieldId;
    item = ascending;
    return TRUE;
}

void CIntFieldCondition::Describe(CString& text, const CRecordSchema& schema) const
{
    // Indexed by the operator's value, so the texts must stay in the order of the operator
    // constants.
    static constexpr FieldText kOperatorTexts[] = {FieldText::EqualTo,     FieldText::NotEqualTo,
                                                   FieldText::LessThan,    FieldText::LessThanOrEqualTo,
                                                   FieldText::GreaterThan, FieldText::GreaterThanOrEqualTo};
    GetModeText(text);
    if (!text.IsEmpty() || m_nMode != kSpecific || !IsWholeNumberInRange(m_nComparand)) return;
    // Keeps an operator outside the table, which loading can let in, from being used as an index;
    // the text then stays empty.
    if (m_nOperator < 0 || m_nOperator > kOpGreaterOrEqual) return;
    text = GetFieldText(kOperatorTexts[m_nOperator]) + " " + IntToString(m_nComparand);
}

void CIntFieldCondition::Serialize(CArchive& ar)
{
    CFieldCondition::Serialize(ar);
    if (ar.IsStoring()) {
        // The casts fix the stored widths, and loading must read the same types in the same order.
        ar << kIntConditionTag << kIntFormatVersion << BYTE(m_nOperator) << LONG(m_nComparand);
        return;
    }
    try {
        BYTE tag, version, op;
        LONG comparand;
        ar >> tag;
        if (tag != kIntConditionTag) ThrowFileFormatError(IDS_FILE_INT_FIELD_MATCH_DATA_EXPECTED, 1);
        ar >> version;
        if (version != kIntFormatVersion)
            ThrowFileFormatError(IDS_FILE_UNSUPPORTED_INT_FIELD_MATCH_DATA_FORMAT, 2);
        ar >> op >> comparand;
        // Assigned only once everything has been read, so a partly read record never mixes with
        // earlier contents.
        m_nOperator = op;
        m_nComparand = int(comparand);
    } catch (...) {
        // A failed load clears the earlier operator and comparand before passing the exception on.
        // The base part was read before the try block and is not reset here.
        m_nOperator = 0;
        m_nComparand = 0;
        throw;
    }
}

CConfigObject* CIntFieldReplace::Clone() const
{
    auto* copy = new CIntFieldReplace;
    *copy = *this;
    return copy;
}

BOOL CIntFieldReplace::IsEqual(const CConfigObject* other) const
{
    const auto* rule = DynamicDowncast<CIntFieldReplace>(other);
    return rule && HasSameModes(*rule) && rule->m_nOperator == m_nOperator &&
           rule->m_nMatchNumber == m_nMatchNumber && rule->m_nReplacementNumber == m_nReplacementNumber;
}

void CIntFieldReplace::InitFromValue(const CFieldType& value)
{
    const auto& number = static_cast<const CIntFieldType&>(value);
    // Only the matching side is set from the value; the field id, the replace mode and the
    // replacement number stay as they are.
    if (number.m_bEmpty) {
        m_nMatchMode = kMatchNotSet;
        return;
    }
    m_nMatchMode = kMatchSpecific;
    m_nOperator = kOpEqual;
    m_nMatchNumber = number.m_nNumber;
}

// Returns whether the number was changed, not whether the rule applied. When the rule does not
// take the value, `makeEmpty` keeps what the caller put in it.
BOOL CIntFieldReplace::Apply(int empty, int& number, int& makeEmpty) const
{
    if (!MatchModeTakes(empty, [&] {
            return WholeNumberOperatorHolds(m_nOperator, CompareNumbers(number, m_nMatchNumber));
        }))
        return FALSE;
    if (m_nReplaceMode == kReplaceWithEmpty) {
        makeEmpty = 1;
        // The number is untouched, hence FALSE; the caller learns of the change from the empty
        // flag.
        return FALSE;
    }
    // The empty test matters: an empty value still holding 0 must become set when the replacement
    // is 0, although the numbers agree.
    if (!empty && number == m_nReplacementNumber) return FALSE;
    number = m_nReplacementNumber;
    // The same range rule as in SetNumber: a replacement out of range leaves the value empty.
    makeEmpty = IsWholeNumberInRange(m_nReplacementNumber) ? 0 : 1;
    return TRUE;
}
