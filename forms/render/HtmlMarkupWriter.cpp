/*
 * Writes HTML table rows and lines for a form, with bracket constructs in them that are decided
 * when the text is expanded later. Tags go through a stack of open names, so closing needs no
 * name. Row helpers build each row in a writer of their own and hand back text, which leaves the
 * caller's open tags untouched and lets a row be placed inside a switch. Checks for empty
 * arguments happen at writing time, the conditions inside the text only at expansion.
 */
#include "forms/render/HtmlMarkupWriter.h"

namespace {

constexpr char kBlankCell[] = "&nbsp;";
constexpr char kFullWidth[] = "width=\"100%\"";

BOOL IsEmpty(LPCTSTR text)
{
    return !text || !*text;
}

// "%%" is a literal percent sign in the format: 30 gives width="30%".
CString WidthAttribute(int percent)
{
    CString attribute;
    attribute.Format("width=\"%d%%\"", percent);
    return attribute;
}

// An empty value still makes a row, with a blank cell in it; LabelledRow returns no row in that
// case.
CString ValueRow(LPCTSTR prefix, LPCTSTR suffix, LPCTSTR value)
{
    CHtmlMarkupWriter row;
    row.OpenTag("tr");
    row.OpenTag("td", kFullWidth);
    row.Append(prefix);
    row.Append(IsEmpty(value) ? kBlankCell : value);
    row.Append(suffix);
    row.CloseTag();
    row.CloseTag();
    return row.GetText();
}

CString LabelledRow(LPCTSTR labelPrefix, LPCTSTR labelSuffix, LPCTSTR valuePrefix, LPCTSTR valueSuffix,
                    int width, LPCTSTR label, LPCTSTR value, BOOL unconditional)
{
    if (IsEmpty(value)) return CString();
    CHtmlMarkupWriter row;
    // The conditional keeps its template (the row) when the value expands to a text; "!" is its
    // placeholder, so that the "%" of the width attributes stays as written.
    if (!unconditional) row.Append("[,!e,[m");
    row.OpenTag("tr");
    row.OpenTag("td", WidthAttribute(width));
    row.Append(labelPrefix);
    row.Append(IsEmpty(label) ? kBlankCell : label);
    row.Append(labelSuffix);
    row.CloseTag();
    // The width is the label's share in percent and the value gets the remainder: 30 gives cells
    // of 30% and 70%.
    row.OpenTag("td", WidthAttribute(100 - width));
    row.Append(valuePrefix);
    if (unconditional) {
        row.Append(value);
    } else {
        // Closes the first "[m" so that the placeholder stands outside any nested construct, the
        // only place where the conditional replaces it, and opens a second one for the rest of the
        // row.
        row.Append("]![m");
    }
    row.Append(valueSuffix);
    row.CloseTag();
    row.CloseTag();
    if (!unconditional) {
        // Ends the template and adds the value as the last part. The whole reads
        // "[,!e,[m...]![m...],[mvalue]]": separator ",", placeholder "!", and an empty first part,
        // so nothing remains of the row when the value expands to nothing.
        row.Append("],[m");
        row.Append(value);
        row.Append("]]");
    }
    row.Append("\r\n");
    return row.GetText();
}

// The switch writes `same` when the key and the match expand alike, `different` otherwise.
void AppendSwitch(CHtmlMarkupWriter& writer, LPCTSTR key, LPCTSTR match, const CString& same,
                  const CString& different)
{
    // Each of the four parts is wrapped in "[m...]". The switch splits only at commas outside
    // nested brackets, so commas in the rows or values do not shift its parts.
    writer.Append("[s[m");
    writer.Append(key);
    writer.Append("],[m");
    writer.Append(match);
    writer.Append("],[m");
    writer.Append(same);
    writer.Append("],[m");
    writer.Append(different);
    writer.Append("]]");
}

} // namespace

// Besides the HTML characters, this replaces those that mean something to the markup passes, such
// as brackets, commas and "%", by character references a browser shows as the same character: "5%"
// becomes "5&#37;". The search string and the cases must list the same characters, or a value
// holding only the missing one returns early. The loop reads the original value, so the "&" of a
// reference is not escaped again.
CString EscapeHtmlFieldValue(const CString& value)
{
    if (value.FindOneOf("&<>\"'[]{}\\,_%") < 0) return value;
    CString escaped;
    for (int i = 0; i < value.GetLength(); ++i) {
        const char c = value[i];
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
        case '[':
        case ']':
        case '{':
        case '}':
        case '\\':
        case ',':
        case '_':
        case '%':
            escaped.AppendFormat("&#%d;", int(c));
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void CHtmlMarkupWriter::WriteTag(LPCTSTR name, LPCTSTR attributes, BOOL opening, BOOL lineBreak)
{
    CShortTextBuffer tag;
    tag.Append("\\<");
    if (!opening) tag.Append('/');
    tag.Append(name);
    if (!IsEmpty(attributes)) {
        tag.Append(' ');
        tag.Append(attributes);
    }
    tag.Append('>');
    if (lineBreak) tag.Append("\r\n");
    m_output.Append(tag.GetText());
}

// Only the name is remembered, as a closing tag has no attributes. Each call needs its CloseTag,
// in reverse order of opening.
void CHtmlMarkupWriter::OpenTag(LPCTSTR name, LPCTSTR attributes, BOOL lineBreak)
{
    WriteTag(name, attributes, TRUE, lineBreak);
    m_tags.Add(name ? name : "");
}

void CHtmlMarkupWriter::CloseTag(BOOL lineBreak)
{
    if (m_tags.IsEmpty()) return;
    // Copied before the entry is removed, because the name is still needed for the tag. With no
    // tag open the function has already returned and writes nothing.
    const CString name = m_tags[m_tags.GetUpperBound()];
    m_tags.RemoveAt(m_tags.GetUpperBound());
    WriteTag(name, nullptr, FALSE, lineBreak);
}

void CHtmlMarkupWriter::WriteValueRow(LPCTSTR prefix, LPCTSTR suffix, LPCTSTR value)
{
    m_output.Append(ValueRow(prefix, suffix, value));
}

void CHtmlMarkupWriter::WriteLabelledRow(LPCTSTR labelPrefix, LPCTSTR labelSuffix, LPCTSTR valuePrefix,
                                         LPCTSTR valueSuffix, int width, LPCTSTR label, LPCTSTR value,
                                         BOOL unconditional)
{
    m_output.Append(
        LabelledRow(labelPrefix, labelSuffix, valuePrefix, valueSuffix, width, label, value, unconditional));
}

void CHtmlMarkupWriter::WriteSwitchedValueRow(LPCTSTR prefix, LPCTSTR suffix, LPCTSTR firstValue, LPCTSTR key,
                                              LPCTSTR secondValue, LPCTSTR match)
{
    // Without this check an empty second value would still add a row with a blank cell when key
    // and match differ.
    if (IsEmpty(secondValue)) {
        WriteValueRow(prefix, suffix, firstValue);
        return;
    }
    const CString first = ValueRow(prefix, suffix, firstValue);
    AppendSwitch(*this, key, match, first, first + ValueRow(prefix, suffix, secondValue));
}

// When key and match expand alike, a single row shows the first value under the third label.
// Otherwise two rows follow, each value under its own label. An empty second value needs no switch
// and leaves just the first row.
void CHtmlMarkupWriter::WriteSwitchedLabelledRow(LPCTSTR labelPrefix, LPCTSTR labelSuffix,
                                                 LPCTSTR valuePrefix, LPCTSTR valueSuffix, int width,
                                                 LPCTSTR firstLabel, LPCTSTR firstValue, LPCTSTR key,
                                                 LPCTSTR secondLabel, LPCTSTR secondValue, LPCTSTR match,
                                                 LPCTSTR thirdLabel, BOOL unconditional)
{
    if (IsEmpty(secondValue)) {
        WriteLabelledRow(labelPrefix, labelSuffix, valuePrefix, valueSuffix, width, firstLabel, firstValue,
                         unconditional);
        return;
    }
    auto row = [&](LPCTSTR label, LPCTSTR value) {
        return LabelledRow(labelPrefix, labelSuffix, valuePrefix, valueSuffix, width, label, value,
                           unconditional);
    };
    AppendSwitch(*this, key, match, row(thirdLabel, firstValue),
                 row(firstLabel, firstValue) + row(secondLabel, secondValue));
}

void CHtmlMarkupWriter::WriteLabelledLine(LPCTSTR lead, LPCTSTR tail, LPCTSTR label, LPCTSTR value,
                                          BOOL unconditional)
{
    if (IsEmpty(value)) return;
    CString labelText;
    if (!IsEmpty(label)) labelText.Format("%s:&nbsp;", label);
    // Null must not reach "%s", so it becomes an empty text.
    auto text = [](LPCTSTR part) { return part ? part : ""; };
    CString line;
    // The conditional form uses the default separator "," and placeholder "%", which "%%" writes.
    // Label "Born" and value "2001" give a template with "[mBorn:&nbsp;]%" and the last part
    // "[m2001]". The lead and tail stand outside the "[m" parts, so they must hold no plain comma
    // or percent sign here.
    if (unconditional)
        line.Format("\\<br>%s%s%s%s", text(lead), LPCTSTR(labelText), value, text(tail));
    else
        line.Format("[e,\\<br>%s[m%s]%%%s,[m%s]]", text(lead), LPCTSTR(labelText), text(tail), value);
    m_output.Append(line);
}
