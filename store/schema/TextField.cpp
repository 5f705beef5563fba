/*
 * Implements a field value that holds text: setting and copying it, ordering and matching it, and
 * turning it into display or exchange text. The empty flag is separate from the string, so a text
 * of no characters can still count as a set value, and most operations test the flag before they
 * touch the string. The value also creates the sort item, condition and replace rule of its
 * family, which later come back as arguments and are cast to the text classes. Line breaks stay in
 * the stored string and are handled only when text is produced.
 */
#include "store/schema/TextField.h"

#include "persist/ObjectOwnerArray.h"
#include "store/schema/FieldEditors.h"

#include <memory>

IMPLEMENT_DYNAMIC(CTextFieldType, CFieldType)

namespace {

// Sort comparison ignores case always and keeps empty texts last; the item adds its own options.
constexpr int kTextSortFlags = COMPARE_NOCASE | COMPARE_EMPTYLAST;

// The lines of a text, broken at CR, LF or CR LF.
template <typename Visit> void ForEachTextLine(const CString& text, Visit visit)
{
    // The loop runs one step past the end to deliver the last line, so an empty text gives one
    // empty line and "a\n" gives "a" and an empty line. In "a\r\nb" the LF after the CR is
    // skipped, giving "a" and "b".
    const int length = text.GetLength();
    int start = 0;
    for (int i = 0; i <= length; ++i) {
        if (i < length && text[i] != '\r' && text[i] != '\n') continue;
        visit(text.Mid(start, i - start));
        if (i < length - 1 && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
}

} // namespace

// Always marks the value as set, even for an empty string; SetTextOrEmpty turns an empty string
// into no value instead.
void CTextFieldType::SetText(const CString& text)
{
    m_strText = text;
    m_bEmpty = 0;
}

void CTextFieldType::SetTextOrEmpty(const CString& text)
{
    m_strText = text;
    m_bEmpty = text.IsEmpty();
}

CConfigObject* CTextFieldType::Clone() const
{
    auto* copy = new CTextFieldType;
    copy->Assign(*this);
    return copy;
}

BOOL CTextFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* typed = DynamicDowncast<CTextFieldType>(other);
    if (!typed) return FALSE;
    // Two unset values are equal whatever their strings hold, and an unset value differs from a
    // set but blank one.
    if (m_bEmpty || typed->m_bEmpty) return m_bEmpty && typed->m_bEmpty;
    return m_strText == typed->m_strText;
}

void CTextFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& typed = static_cast<const CTextFieldType&>(other);
    m_nFieldId = typed.m_nFieldId;
    m_bEmpty = typed.m_bEmpty;
    m_strText = typed.m_strText;
}

int CTextFieldType::Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                            int valueSet) const
{
    const auto& text = static_cast<const CTextFieldType&>(other);
    const BOOL empty = OrdersAsEmpty(), otherEmpty = text.OrdersAsEmpty();
    // Returns before the direction is applied, so empty values stay last in descending order too.
    if (empty || otherEmpty) return empty == otherEmpty ? 0 : empty ? 1 : -1;
    // An item of another class is accepted and adds no options; the direction is still taken from
    // it.
    const auto* textItem = DynamicDowncast<CTextFieldItem>(&item);
    const int flags = kTextSortFlags | int(textItem ? textItem->m_nOptions : 0);
    const int result =
        CompareTextEx(m_strText, text.m_strText, flags, m_strText.GetLength(), text.m_strText.GetLength());
    return item.m_bAscending ? result : -result;
}

BOOL CTextFieldType::Matches(const CRecordSchema& schema, const CFieldCondition& condition,
                             int valueSet) const
{
    // An unset value meets kNoValue alone. A set value never meets it, even if its text has no
    // characters.
    if (m_bEmpty) return condition.m_nMode == CFieldCondition::kNoValue;
    if (condition.m_nMode == CFieldCondition::kAnyValue) return TRUE;
    if (condition.m_nMode != CFieldCondition::kSpecific) return FALSE;
    const auto& textCondition = static_cast<const CTextFieldCondition&>(condition);
    return MatchTextEx(m_strText, textCondition.m_strPattern, int(textCondition.m_nOptions),
                       m_strText.GetLength(), textCondition.m_strPattern.GetLength());
}

CFieldItem* CTextFieldType::CreateItem(int fieldId) const
{
    auto* item = new CTextFieldItem;
    item->m_nFieldId = fieldId;
    return item;
}

CFieldCondition* CTextFieldType::CreateCondition(int fieldId) const
{
    auto* condition = new CTextFieldCondition;
    condition->m_nFieldId = fieldId;
    condition->m_nMode = CFieldCondition::kSpecific;
    return condition;
}

void CTextFieldType::AppendEqualCondition(CObjectOwnerArray& conditions) const
{
    auto condition = std::make_unique<CTextFieldCondition>();
    condition->m_nFieldId = m_nFieldId;
    condition->InitFromValue(*this);
    conditions.Add(condition.release());
}

BOOL CTextFieldType::ApplyReplace(const CFieldReplace& rule)
{
    CString text = m_bEmpty ? CString() : m_strText;
    int becameEmpty = -1;
    const BOOL changed = static_cast<const CTextFieldReplace&>(rule).Apply(m_bEmpty, text, becameEmpty);
    // Becoming empty is handled apart from `changed`: the result is TRUE only if there was a value
    // to lose.
    if (becameEmpty == 1) {
        const BOOL wasSet = !m_bEmpty;
        m_bEmpty = 1;
        m_strText.Empty();
        return wasSet;
    }
    if (!changed) return FALSE;
    SetText(text);
    return TRUE;
}

CFieldReplace* CTextFieldType::CreateReplace(int fieldId) const
{
    auto* rule = new CTextFieldReplace;
    rule->m_nFieldId = fieldId;
    // A rule made from a set value starts out matching that whole text without regard to case; an
    // unset value leaves the rule's defaults.
    if (!m_bEmpty) {
        rule->m_nMatchMode = CFieldReplace::kMatchSpecific;
        rule->m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
        rule->m_strMatchText = m_strText;
    }
    return rule;
}

void CTextFieldType::GetText(CString& text, const CRecordSchema& schema) const
{
    // Without an LF the text is passed on as it is, including any lone CR. Otherwise the lines are
    // joined and blank ones dropped: "a\r\n\r\nb" becomes "a, b".
    if (m_bEmpty || m_strText.Find('\n') < 0) {
        text = m_bEmpty ? CString() : m_strText;
        return;
    }
    CString joined;
    ForEachTextLine(m_strText, [&](const CString& line) {
        if (line.IsEmpty()) return;
        if (!joined.IsEmpty()) joined += ", ";
        joined += line;
    });
    text = joined;
}

void CTextFieldType::GetShortText(CString& text) const
{
    // Only a CR LF pair counts as a break here, so "a\r\nb" gives "a..." while "a\nb" is returned
    // whole.
    const int lineBreak = m_strText.Find("\r\n");
    text = lineBreak < 0 ? m_strText : m_strText.Left(lineBreak) + "...";
}

BOOL CTextFieldType::EditInDialog(const CRecordSchema& schema, CWnd* parent)
{
    CFieldDialogs* dialogs = GetFieldDialogs();
    // Without registered dialogs nothing is edited and the answer is FALSE.
    return dialogs ? dialogs->EditValue(*this, schema, parent) : FALSE;
}

void CTextFieldType::Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
                          COLORREF backColour, COLORREF textColour) const
{
    CString text;
    GetText(text, schema);
    DrawFieldCellText(list, dc, cell, selected, backColour, textColour, text);
}

void CTextFieldType::GetCanonicalText(CString& text) const
{
    text = m_strText;
}

void CTextFieldType::GetInterchangeType(CString& type, CString& extra) const
{
    type = "string";
}

void CTextFieldType::GetInterchangeValue(CString& text, int unused, CString& extra) const
{
    CString joined;
    // A flag is used and not a test for empty text, so that leading blank lines keep their breaks.
    // Unlike GetText this keeps all lines: "a\r\n\r\nb" becomes "a\n\nb".
    bool first = true;
    ForEachTextLine(m_strText, [&](const CString& line) {
        if (!first) joined += '\n';
        joined += line;
        first = false;
    });
    text = joined;
}
