/*
 * Turns templates with fields in angle brackets into text for one record, and resolves the
 * references inside them. A scan copies literal text and gathers each outermost field, whose own
 * nested fields are filled by a recursive call before the finished reference is resolved.
 * Resolving first splits a reference into name, arguments and conversion, then takes the value
 * from a document field, a stored field, the prototype or a computed name. Record names and
 * descriptions are such templates from the schema, with name markup expanded last.
 */
#include "persist/IdArray.h"
#include "store/records/Record.h"
#include "store/registers/FieldConversion.h"
#include "store/registers/FieldReferences.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/FieldTable.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "text/NumberText.h"
#include "text/AnsiChars.h"
#include "text/Split.h"
#include "text/TermTable.h"
#include "text/TextBuffer.h"
#include "text/Trim.h"

#include <cstring>
#include <memory>

namespace {

// The title highlight style fields, which take the argument "titlehighlight" when given none, each with
// the title fields it highlights: the main title, full and short, and the additional titles.
struct CHighlightedTitles
{
    int style;
    int titles[2];
};
constexpr CHighlightedTitles kTitleHighlightFields[] = {{84, {82, 83}}, {462, {85, 0}}};
// The outputs of a style field that highlight; "text" and the rest show the style's name.
constexpr LPCTSTR kHighlightOutputs[] = {"titlehighlight", "htmlcolour", "htmleffectson", "htmleffectsoff"};
constexpr char kConversionPrefix[] = "cnv=";
constexpr int kConversionPrefixLength = 4;

BOOL StartsWithNoCase(const CString& text, LPCTSTR prefix, int length)
{
    if (text.GetLength() < length) return FALSE;
    for (int i = 0; i < length; ++i)
        if (AnsiToUpper(BYTE(text[i])) != AnsiToUpper(BYTE(prefix[i]))) return FALSE;
    return TRUE;
}

// Arguments after the first ",", split outside parentheses and trimmed, with "(" and ")" turned into
// angle brackets so that an argument can carry angle fields.
void SplitReference(LPCTSTR reference, CString& name, CStringArray& arguments)
{
    const CString text(reference);
    const int comma = text.Find(',');
    if (comma < 0) {
        name = text;
    } else {
        name = text.Left(comma);
        // Empty arguments are kept so that later ones hold their positions: "A, ,(B)" gives the
        // name A and the arguments "" and "<B>".
        SplitStringAt(LPCTSTR(text) + comma + 1, arguments, ',', SplitTrim | SplitKeepEmpty);
        for (INT_PTR i = 0; i < arguments.GetSize(); ++i) {
            arguments[i].Replace('(', '<');
            arguments[i].Replace(')', '>');
        }
    }
    TrimText(name);
}

// One pass with a depth count: at depth 0 characters go to output, inside brackets to field, and
// the bracket that brings the depth back to 0 has field resolved.
CString FillAngleFields(CRegister& reg, int r, LPCTSTR templateText, LPCTSTR fieldPrefix, LPCTSTR caretPrefix,
                        int options, FieldValueEscaper escape)
{
    if (!templateText || !*templateText) return CString();
    if (!std::strchr(templateText, '<')) return CString(templateText);
    // Nested fields come back here through FormatRecordName, so the depth is bounded; at the limit
    // the text comes out empty.
    if (CFieldNestingGuard::IsAtLimit()) return CString();
    CFieldNestingGuard nesting;

    CTextBuilder output;
    CTextBuilder field;
    int depth = 0;
    char previous = 0;
    for (const char* p = templateText; *p; previous = *p, ++p) {
        const char c = *p;
        // The backslash was already copied on the previous turn, so it is taken off again: "a\<b"
        // gives "a<b".
        if (c == '<' && previous == '\\' && depth == 0) {
            output.SetLength(output.GetLength() - 1);
            output.Append('<');
        } else if (c == '<') {
            if (depth++ > 0) {
                field.Append('<');
            } else if (p[1] == '^') {
                // The caret is skipped and the caret prefix stands in its place: with the prefix
                // "X", "<^B>" gathers "XB".
                field.Assign(caretPrefix ? caretPrefix : "");
                ++p;
            } else if (p[1] == '$') {
                field.Assign("$");
                ++p;
            } else {
                field.Assign(fieldPrefix ? fieldPrefix : "");
            }
        } else if (depth == 0) {
            output.Append(c);
        } else if (c == '>') {
            if (--depth > 0) {
                field.Append('>');
            } else if (field.GetLength() > 0) {
                // Inner fields are filled first: without a prefix, "<A,<B>>" gathers "A,<B>", and
                // with B worth 5 the reference becomes "A,5".
                const CString reference =
                    reg.FormatRecordName(r, field.GetText(), fieldPrefix, caretPrefix, options);
                CString value;
                ResolveFieldText(value, reg, r, reference, options);
                output.Append(escape ? escape(reference, value) : value);
            }
        } else {
            field.Append(c);
        }
    }
    // Text after a "<" that is never closed stays in field and is left out: "a<b" gives "a".
    return CString(output.GetText());
}

} // namespace

CString CRegister::FormatRecordName(int r, LPCTSTR templateText, LPCTSTR fieldPrefix, LPCTSTR caretPrefix,
                                    int options)
{
    return FillAngleFields(*this, r, templateText, fieldPrefix, caretPrefix, options, nullptr);
}

// Both prefixes are empty here, so "<^B>" reads the same as "<B>"; only the values of outermost
// fields are escaped, not literal text.
CString FormatRecordNameEscaped(CRegister& reg, int r, LPCTSTR templateText, FieldValueEscaper escape)
{
    return FillAngleFields(reg, r, templateText, "", nullptr, 0, escape);
}

CString CRegister::GetRecordName(int r)
{
    // Markup is expanded after the fields are filled, so markup that arrives in a field's value is
    // expanded too.
    return ExpandNameMarkup(FormatRecordName(r, m_pSchema->m_strNameFormat, "", nullptr, 0));
}

CString CRegister::GetRecordDescription(int r)
{
    return ExpandNameMarkup(FormatRecordName(r, m_pSchema->GetDescriptionFormat(), "", nullptr, 0));
}

BOOL IsTitleShown(const CFieldType* title, const CRecordSchema& schema, int r)
{
    if (!title || title->m_bEmpty) return FALSE;
    CString text;
    title->GetOutputText(text, schema, r, CStringArray(), 0);
    return TrimText(text) > 0;
}

// One shown title is enough: for field 84, either 82 or 83. A field outside the table gives FALSE.
BOOL ShowsHighlightedTitle(CRegister& reg, int r, int styleField)
{
    for (const CHighlightedTitles& highlighted : kTitleHighlightFields) {
        if (highlighted.style != styleField) continue;
        for (const int title : highlighted.titles) {
            if (title == 0) continue;
            const CFieldValueRef value(reg, r, title, CFieldType::kCurrentValues);
            if (IsTitleShown(value.Get(), *reg.GetSchema(), r)) return TRUE;
        }
    }
    return FALSE;
}

// The order matters: the conversion argument is taken out before the first argument is tested, so
// a style field given only a "cnv=" argument still gets "titlehighlight".
void SplitFieldReference(const CRegister& reg, LPCTSTR reference, CFieldReferenceParts& parts)
{
    SplitReference(reference, parts.name, parts.arguments);
    if (parts.IsDocumentField()) return;
    for (INT_PTR i = 0; i < parts.arguments.GetSize(); ++i) {
        if (parts.arguments[i].GetLength() < kConversionPrefixLength ||
            !StartsWithNoCase(parts.arguments[i], kConversionPrefix, kConversionPrefixLength))
            continue;
        parts.convert = parts.conversion.Parse(LPCTSTR(parts.arguments[i]) + kConversionPrefixLength);
        parts.arguments.RemoveAt(i);
        break;
    }
    // A lone "@" stays a name; otherwise the mark comes off before the name is looked up.
    if (parts.name.GetLength() > 1 && parts.name[0] == '@') {
        parts.name = parts.name.Mid(1);
        parts.wantsPrototype = TRUE;
    }
    parts.fieldId = reg.FindFieldByKey(parts.name);
    // Zero means no such field; the name is kept for ResolveFieldReference to try as RecordID or a
    // computed name.
    if (parts.fieldId == 0) return;
    for (const CHighlightedTitles& highlighted : kTitleHighlightFields) {
        if (parts.fieldId != highlighted.style) continue;
        if (parts.arguments.GetSize() == 0) parts.arguments.Add("titlehighlight");
        for (LPCTSTR output : kHighlightOutputs)
            if (parts.arguments[0].CompareNoCase(output) == 0) {
                // Filled only for a highlighting output: field 84 with "htmlcolour" gets 82 and
                // 83, with "text" neither.
                parts.titleFields[0] = highlighted.titles[0];
                parts.titleFields[1] = highlighted.titles[1];
            }
    }
    parts.namesField = parts.arguments.GetSize() > 0 && parts.arguments[0].CompareNoCase("name") == 0;
}

CString CRegister::ResolveFieldReference(int r, LPCTSTR reference, int options)
{
    if (!reference || !*reference) return CString();
    CFieldReferenceParts parts;
    SplitFieldReference(*this, reference, parts);
    if (parts.IsDocumentField())
        return ResolveDocumentField(this, LPCTSTR(parts.name) + 1, parts.arguments, options);

    CString result;
    const int fieldId = parts.fieldId;
    // The prototype answers only when there is no record and the reference asked for it with "@".
    const BOOL prototype = r == kNoRecord && parts.wantsPrototype;
    if (fieldId != 0) {
        if (parts.namesField) {
            result = GetFieldName(fieldId);
        } else if (m_allocated.Contains(r) || prototype) {
            const CFieldType* pValue = nullptr;
            // Declared outside the branch because pValue comes from it and is still used after the
            // branch ends.
            std::unique_ptr<CFieldValueRef> ref;
            if (prototype) {
                pValue = m_pPrototype->PeekFieldValue(fieldId, CFieldType::kCurrentValues);
            } else {
                ref = std::make_unique<CFieldValueRef>(*this, r, fieldId, CFieldType::kCurrentValues);
                pValue = ref->Get();
            }
            BOOL titled = TRUE;
            if (parts.HighlightsTitles() && prototype) {
                // ShowsHighlightedTitle reads the titles by record number, which the prototype
                // does not have, so its title fields are tested here.
                titled = FALSE;
                for (const int title : parts.titleFields)
                    if (title != 0)
                        titled = titled ||
                                 IsTitleShown(m_pPrototype->PeekFieldValue(title, CFieldType::kCurrentValues),
                                              *m_pSchema, r);
            } else if (parts.HighlightsTitles()) {
                titled = ShowsHighlightedTitle(*this, r, fieldId);
            }
            if (pValue && !pValue->m_bEmpty && titled)
                pValue->GetOutputText(result, *m_pSchema, r, parts.arguments, options);
        }
    } else if (parts.name.CompareNoCase("RecordID") == 0) {
        result = IntToString(r);
    } else if ((m_pSchema->m_names.PLookup(parts.name) || m_pSchema->IsComputedKey(parts.name)) &&
               m_allocated.Contains(r)) {
        // A name the type computes (a full name, a count, a contact's list of animals): the record
        // type's own value.
        CRecordPtr holder(this, r);
        if (CRecord* pRecord = holder.Get()) {
            CString joined;
            for (INT_PTR i = 0; i < parts.arguments.GetSize(); ++i)
                joined += (i ? "," : "") + parts.arguments[i];
            result = pRecord->GetComputedFieldValue(parts.name, joined, options);
        }
    }
    // Runs last, so it applies to field names, record numbers and computed values as well as to
    // field values.
    if (parts.convert) parts.conversion.Apply(result);
    return result;
}

// Works in two passes: the first fills the selector from the definition tables, the second
// substitutes terms in the resulting line. A field defined in neither table answers with its
// internal name.
CString CRegister::GetFieldDefinitionLine(int fieldId, LPCTSTR selector) const
{
    const CString internalName = GetFieldNameById(fieldId);
    if (!m_fieldTexts.PLookup(internalName) && !m_pSchema->m_definitions.PLookup(internalName))
        return internalName;
    CString line, result;
    SubstituteTerms(selector, line, &m_fieldTexts, &m_pSchema->m_definitions, '(', ')',
                    LPCTSTR(internalName));
    SubstituteTerms(line, result);
    return result;
}

// Zero stands for no width: the line is empty or does not parse as a number.
int CRegister::GetFieldWidth(int fieldId) const
{
    int width = 0;
    const CString line = GetFieldDefinitionLine(fieldId, "(@,4)");
    return !line.IsEmpty() && ParseInt(line, width) ? width : 0;
}

// Three names give "A, B and C fields", one gives "A field"; an empty list gives " field" with its
// leading space.
CString CRegister::FormatFieldList(const CIdArray& ids) const
{
    CString phrase;
    const INT_PTR count = ids.GetSize();
    for (INT_PTR i = 0; i < count; ++i) {
        if (i > 0) phrase += i == count - 1 ? " and " : ", ";
        phrase += GetFieldName(int(ids[i]));
    }
    phrase += count >= 2 ? " fields" : " field";
    return phrase;
}
