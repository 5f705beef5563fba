#pragma once
// Writes form markup whose expansion is HTML: tags with their "<" escaped from the angle fields, table
// rows of one cell or of a label and a value cell, rows kept only when their value expands to a text,
// pairs of rows chosen by comparing two texts, and labelled lines. Used by the generators of HTML forms.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "text/TextBuffer.h"

// A record's value made safe to stand in an HTML form's text: the characters of HTML ("&", "<", ">",
// quotes) and those of the form markup the text still passes through ("[", "]", "{", "}", "\\", ",",
// "_", "%") become character references, so a value shows as written and never opens a tag, a script
// or a markup construct.
CString EscapeHtmlFieldValue(const CString& value);

class CHtmlMarkupWriter
{
public:
    CHtmlMarkupWriter() = default;
    CHtmlMarkupWriter(const CHtmlMarkupWriter&) = delete;
    CHtmlMarkupWriter& operator=(const CHtmlMarkupWriter&) = delete;

    LPCTSTR GetText() const { return m_output.GetText(); }
    void Append(LPCTSTR text) { m_output.Append(text); }

    // "\<", "/" when closing, the name, a blank and the attributes when given, ">" and CR LF when asked.
    // The stack of open tags is not touched.
    void WriteTag(LPCTSTR name, LPCTSTR attributes, BOOL opening, BOOL lineBreak);
    // Writes the opening tag and remembers its name; CloseTag writes the closing tag of the last one
    // still open (nothing when none is).
    void OpenTag(LPCTSTR name, LPCTSTR attributes = nullptr, BOOL lineBreak = FALSE);
    void CloseTag(BOOL lineBreak = FALSE);

    // A row of one cell holding the value ("&nbsp;" when empty) between the prefix and the suffix.
    void WriteValueRow(LPCTSTR prefix, LPCTSTR suffix, LPCTSTR value);
    // A label cell `width` per cent wide and a value cell, then CR LF; nothing for an empty value. Unless
    // unconditional, the row stays after expansion only when the value expands to a text.
    void WriteLabelledRow(LPCTSTR labelPrefix, LPCTSTR labelSuffix, LPCTSTR valuePrefix, LPCTSTR valueSuffix,
                          int width, LPCTSTR label, LPCTSTR value, BOOL unconditional);
    // The first value's row alone when the key expands like the match, else followed by the second
    // value's row; the plain first row when there is no second value.
    void WriteSwitchedValueRow(LPCTSTR prefix, LPCTSTR suffix, LPCTSTR firstValue, LPCTSTR key,
                               LPCTSTR secondValue, LPCTSTR match);
    // When the key matches: the third label with the first value; otherwise the first and the second
    // label rows. The plain first row when there is no second value.
    void WriteSwitchedLabelledRow(LPCTSTR labelPrefix, LPCTSTR labelSuffix, LPCTSTR valuePrefix,
                                  LPCTSTR valueSuffix, int width, LPCTSTR firstLabel, LPCTSTR firstValue,
                                  LPCTSTR key, LPCTSTR secondLabel, LPCTSTR secondValue, LPCTSTR match,
                                  LPCTSTR thirdLabel, BOOL unconditional);
    // A line break tag, the lead, "label:&nbsp;", the value and the tail; nothing for an empty value, and
    // unless unconditional nothing once the value expands to an empty text.
    void WriteLabelledLine(LPCTSTR lead, LPCTSTR tail, LPCTSTR label, LPCTSTR value, BOOL unconditional);

private:
    CStringArray m_tags;
    CTextBuilder m_output;
};
