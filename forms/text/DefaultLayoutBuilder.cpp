/*
 * Collects labelled lines and renders them as markup for two kinds of form. Lines enter through
 * AddLine, or from another builder through Append; AddLine writes the document line into m_strText
 * at once and keeps the label and text value in two parallel arrays, from which GetText composes
 * the text form on request. The more specific Add methods prepare the values and end in AddLine,
 * some after opening a group. Blank lines between groups are part of m_strText, but the text form
 * takes them from m_groupBreaks.
 */
#include "forms/text/DefaultLayoutBuilder.h"

#include "text/TermTable.h"

#include <algorithm>

namespace {

CString Formatted(LPCTSTR format, LPCTSTR argument)
{
    CString text;
    text.Format(format, argument);
    return text;
}

// The user fields' lines, label then field.
constexpr LPCTSTR kUserFields[][2] = {
    {"<User1,name>", "User1"},
    {"<User2,name>", "User2"},
    {"<User3,name>", "User3"},
    {"<User4,name>", "User4"},
    {"<User5,name>", "User5"},
    {"~UserDefined~ ~Attributes~", "UserAttributes"},
    {"<UserDate1,name>", "UserDate1"},
    {"<UserDate2,name>", "UserDate2"},
    {"<UserDate3,name>", "UserDate3"},
    {"<UserDate4,name>", "UserDate4"},
    {"<UserDate5,name>", "UserDate5"},
    {"<UserCurrency1,name>", "UserCurrency1"},
    {"<UserCurrency2,name>", "UserCurrency2"},
    {"<UserCurrency3,name>", "UserCurrency3"},
    {"<UserCurrency4,name>", "UserCurrency4"},
    {"<UserCurrency5,name>", "UserCurrency5"},
    {"<UserCount1,name>", "UserCount1"},
    {"<UserCount2,name>", "UserCount2"},
    {"<UserCount3,name>", "UserCount3"},
    {"<UserCount4,name>", "UserCount4"},
    {"<UserCount5,name>", "UserCount5"},
};

constexpr LPCTSTR kContactBlockDocument =
    "[{v0}{b+}{t}{b-}j[\r\nj<%sFullName>\r\n<%sAddress>[e,\r\n[m~Phone~]: ,[m<%sPhone>]][e,\r\n[m~Fax~]: "
    ",[m<%sFax>]][e,\r\n[m~Email~]: ,[m[u<%sEmail>]]][e,\r\n[m~Web~]: ,[m[u<%sWebsite>]]]]]";
constexpr LPCTSTR kContactBlockText =
    "[\r\n\tj<%sFullName>\r\n<%sAddress>[e,\r\n[m~Phone~]: ,[m<%sPhone>]][e,\r\n[m~Fax~]: ,[m<%sFax>]][e,"
    "\r\n[m~Email~]: ,[m[u<%sEmail>]]][e,\r\n[m~Web~]: ,[m[u<%sWebsite>]]]]";

CString ContactBlock(LPCTSTR format, LPCTSTR prefix)
{
    CString text;
    // Both formats hold six %s, one per linked field, and must keep that number to match these
    // arguments. A prefix "Owner" gives "<OwnerFullName>", "<OwnerAddress>" and so on.
    text.Format(format, prefix, prefix, prefix, prefix, prefix, prefix);
    return SubstitutedTerms(text);
}

} // namespace

void CDefaultLayoutBuilder::Clear()
{
    m_strText.Empty();
    m_labels.RemoveAll();
    m_values.RemoveAll();
    m_groupBreaks.clear();
}

void CDefaultLayoutBuilder::Append(const CDefaultLayoutBuilder& other)
{
    // Counted before the labels grow: with 3 lines held here, the other's break at 1 becomes 4.
    const int before = int(m_labels.GetSize());
    // Copied first: the other may be this builder.
    const CDefaultLayoutBuilder added(other);
    m_strText += added.m_strText;
    m_labels.Append(added.m_labels);
    m_values.Append(added.m_values);
    for (const int groupBreak : added.m_groupBreaks)
        m_groupBreaks.push_back(groupBreak + before);
}

void CDefaultLayoutBuilder::NewGroup()
{
    m_strText += "\r\n";
    m_groupBreaks.push_back(int(m_labels.GetSize()) - 1);
}

void CDefaultLayoutBuilder::AddLine(LPCTSTR label, LPCTSTR textValue, LPCTSTR documentValue, LPCTSTR marker)
{
    CString line;
    // The marker goes in as an argument, so its percent sign is not doubled. A label reading
    // "Source" with the field of that name gives "[e,{b+}[mSource]:{t}{b-}%,[m<Source>]]".
    line.Format("[e,{b+}[m%s]:{t}{b-}%s,[m%s]]\r\n", LPCTSTR(SubstitutedTerms(label)), marker ? marker : "%",
                documentValue);
    m_strText += line;
    // Kept with its terms unsubstituted, unlike the label in the document line above.
    m_labels.Add(label);
    m_values.Add(textValue);
}

void CDefaultLayoutBuilder::AddField(LPCTSTR label, LPCTSTR field, LPCTSTR marker)
{
    const CString value = Formatted("<%s>", field);
    AddLine(label, value, value, marker);
}

void CDefaultLayoutBuilder::AddTextBlock(LPCTSTR label, LPCTSTR field)
{
    NewGroup();
    // The tab in the text value is a placeholder for the indent, which GetText fills in once the
    // longest label is known.
    AddLine(label, Formatted("[\r\n\tj<%s>]", field), Formatted("[{v0}{b+}{t}{b-}j<%s>]", field));
}

void CDefaultLayoutBuilder::AddSection(LPCTSTR label, LPCTSTR field)
{
    NewGroup();
    // Format turns the doubled percent signs into single ones, so "Notes" gives
    // "[e,\r\n%\r\n,[m<Notes>]]" as the text value.
    AddLine(label, Formatted("[e,\r\n%%\r\n,[m<%s>]]", field),
            Formatted("[e,\r\n%%\r\n\r\n,[m<%s>]]", field));
}

void CDefaultLayoutBuilder::AddHighlightedField(LPCTSTR label, LPCTSTR field, LPCTSTR linkPrefix)
{
    CString document, text;
    document.Format("[e,{k+}%%{k-},[m<%sTitleHighlightStyle><%s%s>]]", linkPrefix, linkPrefix, field);
    // The text form gets the bare field, without the highlight style.
    text.Format("<%s%s>", linkPrefix, field);
    AddLine(label, text, document);
}

void CDefaultLayoutBuilder::AddTitleLine(LPCTSTR label, LPCTSTR linkPrefix)
{
    CString document;
    document.Format("<%sTitleHighlightStyle><%sShortTitledName>", linkPrefix, linkPrefix);
    // This marker takes the place of the plain "%" in the document line, so the highlight codes
    // enclose it; the text line has no marker.
    AddLine(label, Formatted("<%sShortTitledName>", linkPrefix), document, "{k+}%{k-}");
}

void CDefaultLayoutBuilder::AddContactBlock(LPCTSTR label, LPCTSTR linkPrefix)
{
    AddLine(label, ContactBlock(kContactBlockText, linkPrefix),
            ContactBlock(kContactBlockDocument, linkPrefix));
}

void CDefaultLayoutBuilder::AddUserFields()
{
    NewGroup();
    for (const auto& line : kUserFields)
        AddField(line[0], line[1]);
}

void CDefaultLayoutBuilder::AddNotes()
{
    AddSection("~Notes~", "Notes");
}

void CDefaultLayoutBuilder::AddRecordInfo()
{
    AddField("~Source~", "Source");
    constexpr LPCTSTR kCreated = "<DateCreated>[e, ,[m<TimeCreated>]]";
    constexpr LPCTSTR kUpdated = "<DateUpdated>[e, ,[m<TimeUpdated>]]";
    AddLine("~Date~ ~Record~ ~Created~", kCreated, kCreated);
    AddLine("~LastUpdated~", kUpdated, kUpdated);
    AddSection("~History~", "History");
}

int CDefaultLayoutBuilder::GetMaxLabelLength() const
{
    int longest = 0;
    for (const CString& label : m_labels)
        longest = std::max(longest, label.GetLength());
    return longest;
}

CString CDefaultLayoutBuilder::GetText(int kind) const
{
    const int longest = GetMaxLabelLength();
    CString result;
    if (kind == 0) {
        // A longest label of 12 characters gives "{T22}" ahead of the document lines.
        result.Format("{T%d}%s", longest + 10, LPCTSTR(m_strText));
        return result;
    }
    if (kind != 1) return result;
    size_t nextBreak = 0;
    for (int i = 0; i < int(m_labels.GetSize()); ++i) {
        CString line;
        // The width covers the longest label and its colon: with 12 characters the label is
        // written as "[13r...:]".
        line.Format("[e,[m[%dr%s:]] %%\r\n,[m%s]]", longest + 1, LPCTSTR(m_labels[i]), LPCTSTR(m_values[i]));
        result += line;
        // Breaks are met in the order they were added: with breaks at 1 and 4 a blank line follows
        // the second and the fifth line.
        if (nextBreak < m_groupBreaks.size() && m_groupBreaks[nextBreak] == i) {
            result += "\r\n";
            ++nextBreak;
        }
    }
    // The indent is the label width, the colon and a space, so 14 spaces for a longest label of
    // 12. Done on the finished text, it covers the tabs of text blocks and contact blocks alike.
    result.Replace("\t", CString(' ', longest + 2));
    return result;
}
