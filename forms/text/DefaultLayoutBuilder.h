#pragma once
// The builder with which a record type describes its Record Details layout once, a labelled line per
// field in groups, and gets it both as document form markup and as text form markup. Labels may hold
// ~terms~; a field is a field name that goes between angle brackets.

#include "platform/base/Array.h"
#include "platform/base/String.h"

#include <vector>

class CDefaultLayoutBuilder
{
public:
    CDefaultLayoutBuilder() = default;
    CDefaultLayoutBuilder(const CDefaultLayoutBuilder&) = default;
    CDefaultLayoutBuilder& operator=(const CDefaultLayoutBuilder&) = default;
    virtual ~CDefaultLayoutBuilder() = default;

    void Clear();
    void CopyFrom(const CDefaultLayoutBuilder& other) { *this = other; }
    // The other's lines after this one's; its group breaks move by the number of lines held before.
    void Append(const CDefaultLayoutBuilder& other);
    // A blank line in the document text and a break after the last line so far (-1 before any line).
    void NewGroup();
    // One labelled line; the marker (null: "%") follows the label in the document line.
    void AddLine(LPCTSTR label, LPCTSTR textValue, LPCTSTR documentValue, LPCTSTR marker = nullptr);
    void AddField(LPCTSTR label, LPCTSTR field, LPCTSTR marker = nullptr);
    // A new group of one multi-line field, its text indented under the label.
    void AddTextBlock(LPCTSTR label, LPCTSTR field);
    // A new group of one multi-line field set off on lines of its own.
    void AddSection(LPCTSTR label, LPCTSTR field);
    void AddHighlightedField(LPCTSTR label, LPCTSTR field, LPCTSTR linkPrefix);
    // The linked animal's title, in its highlight style on the document form.
    void AddTitleLine(LPCTSTR label, LPCTSTR linkPrefix);
    // The linked contact's name, address, phone, fax, e-mail and web site as one line.
    void AddContactBlock(LPCTSTR label, LPCTSTR linkPrefix);
    void AddUserFields();
    void AddNotes();
    void AddRecordInfo();

    // The longest label as given, terms unsubstituted; 0 without lines.
    int GetMaxLabelLength() const;
    // After each group break, the index of the last line before it.
    const std::vector<int>& GetGroupBreaks() const { return m_groupBreaks; }
    // 0 the document form's markup, 1 the text form's; empty for any other kind.
    CString GetText(int kind) const;

private:
    CString m_strText;
    CStringArray m_labels;
    CStringArray m_values;
    std::vector<int> m_groupBreaks;
};
