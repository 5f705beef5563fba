/*
 * Gives a two-choice field its display, sorting, matching, replacing, text import and storage. The
 * value object makes its helpers: a sort item, a match condition and a replace rule. A sort by
 * keys runs AllocKeys, then LoadKey for each position, then CompareKeys or AppendOrderKeys, and
 * must give the same order as Compare. In comparing and matching m_bEmpty outranks m_nValue, since
 * an emptied value keeps its old number. Outside the IsEqual methods the casts within the family
 * are unchecked, so callers must pair objects of this family.
 */
#include "store/schema/BoolField.h"

#include "persist/BitArray.h"
#include "persist/FileFormatException.h"
#include "persist/ObjectOwnerArray.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/FieldTexts.h"
#include "store/schema/FieldValueSource.h"
#include "store/schema/RecordSchema.h"
#include "text/Fold.h"
#include "text/Split.h"

// The sort item and the condition, which have a Serialize here, can be created from their runtime
// class; the value and the replace rule cannot.
IMPLEMENT_DYNAMIC(CBoolFieldType, CFieldType)
IMPLEMENT_DYNCREATE(CBoolFieldItem, CFieldItem)
IMPLEMENT_DYNCREATE(CBoolFieldCondition, CFieldCondition)
IMPLEMENT_DYNAMIC(CBoolFieldReplace, CFieldReplace)

namespace {
// These bytes are written into stored data and compared on reading, so a changed number makes data
// already stored unreadable.
constexpr BYTE kBoolItemTag = 0x86;
constexpr BYTE kBoolConditionTag = 0x8B;
constexpr BYTE kBoolFormatVersion = 0;

// Folds any nonzero number to 1. The result is used as an index into two-entry tables, where a raw
// 5 or -1 would run outside them.
int AsChoice(int value)
{
    return value != 0 ? 1 : 0;
}

// Entry `n` of a table, or an empty text when the table is missing or shorter.
CString TableEntry(const CStringArray* table, int n)
{
    return table && n < table->GetSize() ? table->GetAt(n) : CString();
}

// The cast is unchecked: the field must be one whose schema data is a string array. A null table
// passes through, and TableEntry turns it into empty texts.
const CStringArray* ChoiceTable(const CRecordSchema& schema, int fieldId)
{
    return static_cast<const CStringArray*>(schema.GetFieldData(fieldId));
}

// A choice text without its accelerator marks.
CString PlainChoiceText(const CRecordSchema& schema, int fieldId, int n)
{
    CString text = TableEntry(ChoiceTable(schema, fieldId), n);
    text.Remove('&');
    return text;
}

// The alternatives of one pattern text: split at commas and blanks except inside parentheses.
void SplitAlternatives(LPCTSTR patterns, CStringArray& alternatives)
{
    alternatives.RemoveAll();
    SplitString(patterns, alternatives, ", ", 0);
    // An empty piece left in the list would equal an empty text and so match a pattern that does
    // not name it.
    RemoveEmptyStrings(alternatives);
}

// An alternative must equal the whole text, apart from case; a mere beginning of it does not
// count.
BOOL MatchesAlternative(const CStringArray& alternatives, LPCTSTR text)
{
    for (INT_PTR i = 0; i < alternatives.GetSize(); ++i) {
        if (CompareFoldedNoCase(alternatives[i], text) == 0) return TRUE;
    }
    return FALSE;
}

constexpr int kFlagOrderKeyBits = 2;

// A flag key is the value bit and an empty mark, so that keys order empty values as Compare does.
class CBoolKeyBuffer : public CSortKeyBuffer
{
public:
    // Both arrays get one bit per record, so positions run from 0 to count - 1.
    explicit CBoolKeyBuffer(int count) : CSortKeyBuffer(count)
    {
        m_values.SetSize(DWORD(count));
        m_empties.SetSize(DWORD(count));
    }
    // The two choices take 0 and 1, an empty value 3.
    int GetOrderKeyBits() const override { return kFlagOrderKeyBits; }
    // Adds this field's two bits below the keys of the fields sorted before it, so earlier fields
    // weigh more. With 1 already in orderKeys[n], an ascending second choice gives 1 << 2 | 1 = 5
    // and an empty value 1 << 2 | 3 = 7. The caller must supply initialised keys with two bits
    // free at the top, as bits shifted out are lost.
    void AppendOrderKeys(const int* positions, int count, BOOL ascending, ULONGLONG* orderKeys) const override
    {
        for (int n = 0; n < count; ++n) {
            const DWORD position = DWORD(positions[n]);
            const ULONGLONG key = m_empties.GetBit(position)
                                      ? EmptyOrderKey(kFlagOrderKeyBits)
                                      : DirectedOrderKey(m_values.GetBit(position) ? 1 : 0, 1, ascending);
            orderKeys[n] = orderKeys[n] << kFlagOrderKeyBits | key;
        }
    }
    // Indexed by the position given to LoadKey; the value bit of an empty record is kept clear.
    CBitArray m_values;
    CBitArray m_empties;
};
} // namespace

void CBoolFieldType::SetFlag(BOOL value)
{
    m_nValue = AsChoice(value);
    m_bEmpty = 0;
}

CConfigObject* CBoolFieldType::Clone() const
{
    auto* copy = new CBoolFieldType;
    copy->Assign(*this);
    return copy;
}

// Two empty values are equal whatever number they still hold, and an empty value never equals a
// set one. The field id takes no part.
BOOL CBoolFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* flag = DynamicDowncast<CBoolFieldType>(other);
    if (!flag) return FALSE;
    if (m_bEmpty || flag->m_bEmpty) return m_bEmpty && flag->m_bEmpty;
    return m_nValue == flag->m_nValue;
}

// Copies member by member, and Clone relies on it, so a member added to the class must be added
// here too.
void CBoolFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& flag = static_cast<const CBoolFieldType&>(other);
    m_nFieldId = flag.m_nFieldId;
    m_bEmpty = flag.m_bEmpty;
    m_nValue = flag.m_nValue;
}

int CBoolFieldType::Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                            int valueSet) const
{
    const auto& flag = static_cast<const CBoolFieldType&>(other);
    // Values without a value come after all set values in both directions.
    if (m_bEmpty) return flag.m_bEmpty ? 0 : 1;
    if (flag.m_bEmpty) return -1;
    // Only set values get here, so only they are reversed: first against second choice gives 0 - 1
    // = -1 ascending and 1 descending.
    int result = AsChoice(m_nValue) - AsChoice(flag.m_nValue);
    return item.m_bAscending ? result : -result;
}

BOOL CBoolFieldType::Matches(const CRecordSchema& schema, const CFieldCondition& condition,
                             int valueSet) const
{
    // An empty value meets only the no-value mode. A set value meets any-value at once, and a
    // specific condition when the choices agree; with no-value it falls to the mode test below and
    // fails.
    if (m_bEmpty) return condition.m_nMode == CFieldCondition::kNoValue;
    if (condition.m_nMode == CFieldCondition::kAnyValue) return TRUE;
    if (condition.m_nMode != CFieldCondition::kSpecific) return FALSE;
    return AsChoice(m_nValue) == AsChoice(static_cast<const CBoolFieldCondition&>(condition).m_nValue);
}

CFieldItem* CBoolFieldType::CreateItem(int fieldId) const
{
    auto* item = new CBoolFieldItem;
    item->m_nFieldId = fieldId;
    return item;
}

// The new condition asks for the first choice, its default, and not for this object's value;
// InitFromValue is what takes over a value.
CFieldCondition* CBoolFieldType::CreateCondition(int fieldId) const
{
    auto* condition = new CBoolFieldCondition;
    condition->m_nFieldId = fieldId;
    condition->m_nMode = CFieldCondition::kSpecific;
    return condition;
}

void CBoolFieldType::AppendEqualCondition(CObjectOwnerArray& conditions) const
{
    CBoolFieldCondition condition;
    condition.m_nFieldId = m_nFieldId;
    condition.InitFromValue(*this);
    // The local condition ends with this call, so the list is given a heap copy.
    conditions.Add(condition.Clone());
}

BOOL CBoolFieldType::ApplyReplace(const CFieldReplace& rule)
{
    // Apply writes `change` only when the rule takes effect, so it must start as kNoChange. Apply
    // can write m_nValue itself but sees the empty mark by value, which is why the mark is updated
    // here.
    int change = CBoolFieldReplace::kNoChange;
    BOOL changed = static_cast<const CBoolFieldReplace&>(rule).Apply(m_bEmpty, m_nValue, change);
    // Apply returns FALSE for this request because it left the number alone; the change is counted
    // here, and only if the value was set. Emptying an already empty value thus reports no change.
    if (change == CBoolFieldReplace::kMakeEmpty && !m_bEmpty) {
        m_bEmpty = 1;
        changed = TRUE;
    } else if (change == CBoolFieldReplace::kMakeSet && m_bEmpty) {
        m_bEmpty = 0;
        changed = TRUE;
    }
    return changed;
}

CFieldReplace* CBoolFieldType::CreateReplace(int fieldId) const
{
    auto* rule = new CBoolFieldReplace;
    rule->m_nFieldId = fieldId;
    // An empty value leaves the rule with the match mode it was constructed with.
    if (!m_bEmpty) {
        rule->m_nMatchMode = CFieldReplace::kMatchSpecific;
        rule->m_nMatchValue = AsChoice(m_nValue);
    }
    return rule;
}

void CBoolFieldType::GetText(CString& text, const CRecordSchema& schema) const
{
    if (m_bEmpty)
        text.Empty();
    else
        GetEntryText(text, schema);
}

void CBoolFieldType::Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
                          COLORREF backColour, COLORREF textColour) const
{
    // The record type's image numbers: the first choice, the second, and not set; -1 for none. A set
    // value has an image only when both choices have one.
    int images[3] = {-1, -1, -1};
    schema.GetChoiceLimits(m_nFieldId, &images[0], &images[1], &images[2]);
    // An image replaces the text altogether. With images 4, -1 and 6 a set value is drawn as text,
    // as one choice lacks its image, while an empty value is drawn as image 6.
    int image = -1;
    if (m_bEmpty)
        image = images[2];
    else if (images[0] >= 0 && images[1] >= 0)
        image = images[AsChoice(m_nValue)];
    if (image >= 0) {
        DrawFieldCellImage(dc, cell, image, backColour);
        return;
    }
    CString text;
    GetText(text, schema);
    DrawFieldCellText(list, dc, cell, selected, backColour, textColour, text);
}

// Joins the choice names into a pattern text that ParseText can read: No and Yes give "No:Yes",
// and a third name Unknown gives "No:Yes:Unknown".
void CBoolFieldType::GetDefaultFormat(CString& format, const CRecordSchema& schema) const
{
    const CStringArray* names = schema.GetChoiceNames(m_nFieldId);
    format = TableEntry(names, 0) + ":" + TableEntry(names, 1);
    CString third = TableEntry(names, 2);
    if (!third.IsEmpty()) format += ":" + third;
}

void CBoolFieldType::DescribeFormat(CString& text, LPCTSTR format, const CRecordSchema& schema) const
{
    CString first, second, third;
    SplitChoicePatterns(format, first, second, third);
    const CStringArray* names = schema.GetChoiceNames(m_nFieldId);
    // The first two patterns are replaced as a pair: "N:" has no second pattern, so its N is
    // dropped as well and both names come from the schema. The third is filled in on its own.
    if (first.IsEmpty() || second.IsEmpty()) {
        first = TableEntry(names, 0);
        second = TableEntry(names, 1);
    }
    if (third.IsEmpty() && names && names->GetSize() > 2) third = names->GetAt(2);
    const CStringArray* choices = ChoiceTable(schema, m_nFieldId);
    text = TableEntry(choices, 0) + "='" + first + "', " + TableEntry(choices, 1) + "='" + second + "'";
    if (choices && choices->GetSize() > 2) text += ", " + choices->GetAt(2) + "='" + third + "'";
    // Removes the accelerator marks of the choice texts, and with them any & inside the patterns.
    // Choices "&No" and "&Yes" with format "N:Y" give No='N', Yes='Y'.
    text.Remove('&');
}

void CBoolFieldType::GetEntryText(CString& text, const CRecordSchema& schema) const
{
    text = PlainChoiceText(schema, m_nFieldId, AsChoice(m_nValue));
}

// Tries the three patterns in order and stops at the first match, so an alternative listed twice
// goes to the earlier state. With "N,No:Y,Yes" the text "yes" misses pattern 0, matches pattern 1
// and gives one value set to 1. Returns the number of values, 1 or 0, and clears earlier content
// of `values` either way.
int CBoolFieldType::ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                              CObjectOwnerArray& values) const
{
    values.DeleteAll();
    CString patterns[3];
    SplitChoicePatterns(format, patterns[0], patterns[1], patterns[2]);
    int matched = -1;
    CStringArray alternatives;
    for (int n = 0; n < 3 && matched < 0; ++n) {
        SplitAlternatives(patterns[n], alternatives);
        if (MatchesAlternative(alternatives, text)) matched = n;
    }
    const bool emptyText = !text || !*text;
    // Unknown text is refused, but an empty text is accepted even when no pattern names it.
    if (matched < 0 && !emptyText) return 0;
    auto value = std::make_unique<CBoolFieldType>();
    value->m_nFieldId = m_nFieldId;
    // For the third pattern, or an unmatched empty text, the value stays as constructed, without
    // SetFlag.
    if (matched == 0 || matched == 1) value->SetFlag(matched);
    values.Add(value.release());
    return int(values.GetSize());
}

BOOL CBoolFieldType::EditInDialog(const CRecordSchema& schema, CWnd* parent)
{
    CFieldDialogs* dialogs = GetFieldDialogs();
    return dialogs ? dialogs->EditValue(*this, schema, parent) : FALSE;
}

void CBoolFieldType::GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                                   const CStringArray& options, int mode) const
{
    const int choice = AsChoice(m_nValue);
    // An option text replaces the schema's choice text only if the list reaches that choice: with
    // one option the first choice uses it and the second falls back to the schema.
    if (options.GetSize() > choice)
        text = options[choice];
    else
        GetEntryText(text, schema);
}

void CBoolFieldType::GetCanonicalText(CString& text) const
{
    text = m_nValue == 0 ? "f" : m_nValue == 1 ? "t" : "i";
}

void CBoolFieldType::GetInterchangeType(CString& type, CString& extra) const
{
    type = "bool";
}

void CBoolFieldType::GetInterchangeValue(CString& text, int unused, CString& extra) const
{
    text = m_nValue != 0 ? "1" : "0";
}

// Members are copied one by one, so a new member has to be added here.
CConfigObject* CBoolFieldItem::Clone() const
{
    auto* copy = new CBoolFieldItem;
    copy->m_nFieldId = m_nFieldId;
    copy->m_bAscending = m_bAscending;
    return copy;
}

CSortKeyBuffer* CBoolFieldItem::AllocKeys(int count) const
{
    return new CBoolKeyBuffer(count);
}

void CBoolFieldItem::LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record,
                             int valueSet) const
{
    // The buffer must come from this class's AllocKeys, as the cast is unchecked.
    auto& flags = static_cast<CBoolKeyBuffer&>(keys);
    const auto* value = static_cast<const CBoolFieldType*>(record.GetTypedFieldValue(m_nFieldId, valueSet));
    flags.m_empties.SetBit(DWORD(position), value->m_bEmpty != 0);
    // The bit is cleared for an empty value because its number may be left over from before.
    // Otherwise two empty records could compare as different in CompareKeys.
    flags.m_values.SetBit(DWORD(position), !value->m_bEmpty && value->m_nValue != 0);
}

int CBoolFieldItem::CompareKeys(const CSortKeyBuffer& keys, int i, int j) const
{
    const auto& flags = static_cast<const CBoolKeyBuffer&>(keys);
    // The empty mark decides first and is never reversed: empty values sort last both ways, as in
    // Compare, so that an index sorted by keys is in the order its searches assume.
    const int emptyI = flags.m_empties.GetBit(DWORD(i)) ? 1 : 0;
    const int emptyJ = flags.m_empties.GetBit(DWORD(j)) ? 1 : 0;
    if (emptyI != emptyJ) return emptyI - emptyJ;
    const int result = (flags.m_values.GetBit(DWORD(i)) ? 1 : 0) - (flags.m_values.GetBit(DWORD(j)) ? 1 : 0);
    return m_bAscending ? result : -result;
}

// The base part comes first, then tag and version, in the same order for writing and reading. The
// tag is checked before the version is read, so foreign data is reported as such and not as an
// unsupported version.
void CBoolFieldItem::Serialize(CArchive& ar)
{
    CFieldItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kBoolItemTag << kBoolFormatVersion;
        return;
    }
    BYTE tag, version;
    ar >> tag;
    if (tag != kBoolItemTag) ThrowFileFormatError(IDS_FILE_BOOLEAN_FIELD_COMPARISON_DATA_EXPECTED, 1);
    ar >> version;
    if (version != kBoolFormatVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_BOOLEAN_FIELD_COMPARISON_DATA_FORMAT, 2);
}

CConfigObject* CBoolFieldCondition::Clone() const
{
    auto* copy = new CBoolFieldCondition;
    copy->m_nFieldId = m_nFieldId;
    copy->m_nMode = m_nMode;
    copy->m_nValue = m_nValue;
    return copy;
}

BOOL CBoolFieldCondition::IsEqual(const CConfigObject* other) const
{
    const auto* condition = DynamicDowncast<CBoolFieldCondition>(other);
    return condition && condition->m_nFieldId == m_nFieldId && condition->m_nMode == m_nMode &&
           condition->m_nValue == m_nValue;
}

// An empty value sets only the mode; m_nValue keeps what it held, which Matches does not look at
// in that mode.
void CBoolFieldCondition::InitFromValue(const CFieldType& value)
{
    const auto& flag = static_cast<const CBoolFieldType&>(value);
    if (flag.m_bEmpty) {
        m_nMode = kNoValue;
        return;
    }
    m_nMode = kSpecific;
    m_nValue = AsChoice(flag.m_nValue);
}

// Turns a specific choice into an index search whose low and high ends are equal. The caller
// receives three separate heap objects, so the ends can be deleted independently. In other modes
// it returns FALSE and leaves the arguments untouched.
BOOL CBoolFieldCondition::GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const
{
    if (m_nMode != kSpecific) return FALSE;
    auto value = std::make_unique<CBoolFieldType>();
    value->m_nFieldId = m_nFieldId;
    value->SetFlag(m_nValue);
    high = static_cast<CFieldType*>(value->Clone());
    auto* ascending = new CBoolFieldItem;
    ascending->m_nFieldId = m_nFieldId;
    item = ascending;
    low = value.release();
    return TRUE;
}

void CBoolFieldCondition::Describe(CString& text, const CRecordSchema& schema) const
{
    // A nonempty mode text is the whole description; only an empty one leaves it to the value.
    GetModeText(text);
    if (!text.IsEmpty()) return;
    if (m_nValue == 2)
        text = GetFieldText(FieldText::DontCare);
    else
        text = PlainChoiceText(schema, m_nFieldId, AsChoice(m_nValue));
}

void CBoolFieldCondition::Serialize(CArchive& ar)
{
    CFieldCondition::Serialize(ar);
    if (ar.IsStoring()) {
        // The value is stored in one byte, so a number outside 0 to 255 would not come back
        // unchanged.
        ar << kBoolConditionTag << kBoolFormatVersion << BYTE(m_nValue);
        return;
    }
    try {
        BYTE tag, version, value;
        ar >> tag;
        if (tag != kBoolConditionTag) ThrowFileFormatError(IDS_FILE_BOOLEAN_FIELD_MATCH_DATA_EXPECTED, 1);
        ar >> version;
        if (version != kBoolFormatVersion)
            ThrowFileFormatError(IDS_FILE_UNSUPPORTED_BOOLEAN_FIELD_MATCH_DATA_FORMAT, 2);
        ar >> value;
        m_nValue = value;
    } catch (...) {
        // A failed read leaves the first choice as the value, and the error still reaches the
        // caller. The base part is read before the try, so its members are not reset.
        m_nValue = 0;
        throw;
    }
}

CConfigObject* CBoolFieldReplace::Clone() const
{
    // Assignment also carries over the modes and field id of the base, so new members need no line
    // here.
    auto* copy = new CBoolFieldReplace;
    *copy = *this;
    return copy;
}

BOOL CBoolFieldReplace::IsEqual(const CConfigObject* other) const
{
    const auto* rule = DynamicDowncast<CBoolFieldReplace>(other);
    return rule && HasSameModes(*rule) && rule->m_nMatchValue == m_nMatchValue &&
           rule->m_nReplacementValue == m_nReplacementValue;
}

// Sets only the match side of the rule; the replacement mode and value stay as they were.
void CBoolFieldReplace::InitFromValue(const CFieldType& value)
{
    const auto& flag = static_cast<const CBoolFieldType&>(value);
    if (flag.m_bEmpty) {
        m_nMatchMode = kMatchNotSet;
        return;
    }
    m_nMatchMode = kMatchSpecific;
    m_nMatchValue = AsChoice(flag.m_nValue);
}

CFieldReplaceEditor* CBoolFieldReplace::CreateReplaceEditor(const CRecordSchema& schema, int fieldId) const
{
    CFieldDialogs* dialogs = GetFieldDialogs();
    // A flag may be left without a value when it is not required and shows its empty state.
    const BOOL mayBeNotSet =
        schema.m_requiredFields.IndexOf(fieldId) < 0 && schema.m_threeStateFields.IndexOf(fieldId) >= 0;
    return dialogs ? dialogs->CreateReplaceEditor(*this, schema, mayBeNotSet) : nullptr;
}

// Decides first whether the rule matches, then what to replace. A set value 1 with match 1 and
// replacement 0 becomes 0, with kMakeSet and TRUE. If the rule does not match, or the value
// already is the replacement, neither `value` nor `change` is touched.
BOOL CBoolFieldReplace::Apply(int empty, int& value, int& change) const
{
    bool applies;
    if (m_nMatchMode == kMatchNotSet)
        applies = empty != 0;
    else if (m_nMatchMode == kMatchAnySet)
        applies = empty == 0;
    else if (empty)
        // "is set to:" the first choice also finds values that are not set.
        applies = m_nMatchValue == 0;
    else
        applies = AsChoice(value) == AsChoice(m_nMatchValue);
    if (!applies) return FALSE;
    if (m_nReplaceMode == kReplaceWithEmpty) {
        change = kMakeEmpty;
        return FALSE;
    }
    // An empty value must pass this test even if its leftover number equals the replacement, or it
    // would never be marked as set.
    if (!empty && AsChoice(value) == AsChoice(m_nReplacementValue)) return FALSE;
    value = AsChoice(m_nReplacementValue);
    change = kMakeSet;
    return TRUE;
}

// Cuts at the first two colons only: "a:b:c:d" gives a, b and "c:d". A null format or one without
// a colon gives three empty patterns, so a lone "N" is not taken as the first one.
void SplitChoicePatterns(LPCTSTR format, CString& first, CString& second, CString& third)
{
    first.Empty();
    second.Empty();
    third.Empty();
    const CString text(format ? format : "");
    const int colon = text.Find(':');
    if (colon < 0) return;
    first = text.Left(colon);
    const CString rest = text.Mid(colon + 1);
    const int secondColon = rest.Find(':');
    if (secondColon < 0) {
        second = rest;
        return;
    }
    second = rest.Left(secondColon);
    third = rest.Mid(secondColon + 1);
}

// The first two patterns must not contain a colon, or the text splits differently again: "a:b" and
// "c" join to "a:b:c", which reads back as three patterns.
void JoinChoicePatterns(CString& format, LPCTSTR first, LPCTSTR second, LPCTSTR third)
{
    format = CString(first ? first : "") + ":" + CString(second ? second : "");
    if (third && *third) format += CString(":") + third;
}
