/*
 * Converts an export layout between its members and a packed list of texts that begins with a
 * version letter, and compares, copies and edits layouts. ToText writes ten texts in a fixed order
 * and FromText reads the same positions, so these two, the version table and the letter strings
 * have to change together. Edit hands a copy to the installed editor. The two Make functions fill
 * a default layout and return its stored text.
 */
#include "store/registers/ExportLayout.h"

#include "persist/CommaText.h"
#include "store/namedlists/NamedItemType.h"

#include <memory>

IMPLEMENT_DYNCREATE(CExportLayout, CConfigItem)

namespace {

ExportLayoutEditor g_exportLayoutEditor = nullptr;

// How many texts each stored version holds, by its letter.
struct CLayoutVersion
{
    const char* letter;
    INT_PTR count;
};
// Each later version only appends texts, so the index here works as a number to compare: "c" is 2,
// and FromText reads entries 7 and 8 from index 2 upwards. The count has to match exactly, so a
// "b" with 6 texts is refused.
constexpr CLayoutVersion kLayoutVersions[] = {{"a", 6}, {"b", 7}, {"c", 9}, {"d", 10}};

// A letter's position is its EDelimiter value: "t" is 0, "c" is 1 and "o" is 2. Reordering the
// letters or the enum would change the meaning of layouts already stored.
constexpr const char kDelimiterLetters[] = "tco";
// The same pairing holds with EQuote, from "n" at 0 to "o" at 3.
constexpr const char kQuoteLetters[] = "nsdo";
// The field item's own stored version.
constexpr const char* kFieldItemVersion = "b";

// The position of the single letter in the letters; -1 for anything else.
int LayoutLetterIndex(const CString& text, const char* letters)
{
    if (text.GetLength() != 1) return -1;
    for (int n = 0; letters[n]; ++n)
        if (letters[n] == text[0]) return n;
    return -1;
}

} // namespace

// Values other than FALSE and TRUE share one letter, so 5 is written as "i" and read back as 2.
CString LayoutBoolText(BOOL value)
{
    return value == FALSE ? "f" : value == TRUE ? "t" : "i";
}

// A refused text leaves value untouched, so in FromText the flag keeps its default.
BOOL LayoutBoolFromText(const CString& text, BOOL& value)
{
    if (text.GetLength() != 1) return FALSE;
    switch (text[0]) {
    case '0':
    case 'F':
    case 'N':
    case 'f':
    case 'n':
        value = FALSE;
        return TRUE;
    case '1':
    case 'T':
    case 'Y':
    case 't':
    case 'y':
        value = TRUE;
        return TRUE;
    case '2':
    case 'I':
    case 'U':
    case 'i':
    case 'u':
        value = 2;
        return TRUE;
    default:
        return FALSE;
    }
}

void SetExportLayoutEditor(ExportLayoutEditor editor)
{
    g_exportLayoutEditor = editor;
}

CConfigObject* CExportLayout::Clone() const
{
    auto copy = std::make_unique<CExportLayout>();
    // CopyFrom leaves out the picture kind, so the clone takes it separately. The caller owns the
    // released object.
    copy->CopyFrom(*this);
    copy->m_nPictureKind = m_nPictureKind;
    return copy.release();
}

BOOL CExportLayout::IsEqual(const CConfigObject* other) const
{
    const auto* layout = dynamic_cast<const CExportLayout*>(other);
    // The flags are compared through "!", as zero or not zero, so 1 and 2 count as equal.
    if (!layout || layout->m_nPictureKind != m_nPictureKind || layout->m_nDelimiter != m_nDelimiter ||
        layout->m_nQuote != m_nQuote || layout->m_strOtherDelimiter != m_strOtherDelimiter ||
        layout->m_strOtherQuote != m_strOtherQuote || layout->m_strExportString != m_strExportString ||
        !layout->m_bHeadings != !m_bHeadings || !layout->m_bUseExportString != !m_bUseExportString ||
        !layout->m_bRemoveDiacritics != !m_bRemoveDiacritics ||
        layout->m_fields.GetSize() != m_fields.GetSize())
        return FALSE;
    // The sizes are known to match here, so n is valid in both arrays. Fields are compared as
    // stored texts, and their order counts.
    for (INT_PTR n = 0; n < m_fields.GetSize(); ++n)
        if (layout->m_fields[n] != m_fields[n]) return FALSE;
    return TRUE;
}

void CExportLayout::CopyFrom(const CExportLayout& other)
{
    m_fields.Copy(other.m_fields);
    m_nDelimiter = other.m_nDelimiter;
    m_strOtherDelimiter = other.m_strOtherDelimiter;
    m_nQuote = other.m_nQuote;
    m_strOtherQuote = other.m_strOtherQuote;
    m_bHeadings = other.m_bHeadings;
    m_bUseExportString = other.m_bUseExportString;
    m_strExportString = other.m_strExportString;
    m_bRemoveDiacritics = other.m_bRemoveDiacritics;
}

// The constructor relies on this to give the number and flag members their first values, so a new
// member needs its default here, as well as a line in CopyFrom and IsEqual.
void CExportLayout::Reset()
{
    m_fields.RemoveAll();
    m_nDelimiter = kComma;
    m_strOtherDelimiter = ";";
    // Double quotation marks, which every spreadsheet reads back.
    m_nQuote = kDoubleQuote;
    m_strOtherQuote.Empty();
    m_bHeadings = TRUE;
    m_bUseExportString = FALSE;
    m_strExportString.Empty();
    m_bRemoveDiacritics = FALSE;
    m_nPictureKind = kItemId;
}

CString CExportLayout::ToText() const
{
    CStringArray list;
    list.Add("d");
    list.Add(m_strOtherDelimiter);
    list.Add(m_strOtherQuote);
    // Each field is already a packed text; packing the whole list again makes it fill one place.
    list.Add(EncodeStringList(m_fields));
    // The range test keeps the index inside the letters: a delimiter of 7 is written as "c". A
    // quote out of range becomes "n", not the double quote that Reset chooses.
    list.Add(CString(
        kDelimiterLetters[m_nDelimiter >= kTab && m_nDelimiter <= kOtherDelimiter ? m_nDelimiter : kComma]));
    list.Add(CString(kQuoteLetters[m_nQuote >= kNoQuote && m_nQuote <= kOtherQuote ? m_nQuote : kNoQuote]));
    list.Add(LayoutBoolText(m_bHeadings));
    list.Add(LayoutBoolText(m_bUseExportString));
    list.Add(m_strExportString);
    list.Add(LayoutBoolText(m_bRemoveDiacritics));
    return EncodeStringList(list);
}

BOOL CExportLayout::FromText(LPCTSTR text)
{
    // Older versions depend on this reset: an "a" text ends with headings on, no export string and
    // accents kept.
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list)) return FALSE;
    int version = -1;
    // The size is tested before list[0] is read, because an empty list has no first entry.
    for (int v = 0; v < int(std::size(kLayoutVersions)); ++v)
        if (list.GetSize() > 0 && list[0] == kLayoutVersions[v].letter &&
            list.GetSize() == kLayoutVersions[v].count)
            version = v;
    if (version < 0) return FALSE;
    m_strOtherDelimiter = list[1];
    m_strOtherQuote = list[2];
    if (!DecodeStringList(list[3], m_fields)) return FALSE;
    // The index goes through a local, so that -1 never reaches the member.
    const int delimiter = LayoutLetterIndex(list[4], kDelimiterLetters);
    if (delimiter < 0) return FALSE;
    m_nDelimiter = delimiter;
    const int quote = LayoutLetterIndex(list[5], kQuoteLetters);
    if (quote < 0) return FALSE;
    m_nQuote = quote;
    // The version test has to come first, since an "a" text has no entry 6.
    if (version >= 1 && !LayoutBoolFromText(list[6], m_bHeadings)) return FALSE;
    if (version >= 2) {
        if (!LayoutBoolFromText(list[7], m_bUseExportString)) return FALSE;
        m_strExportString = list[8];
    }
    if (version >= 3 && !LayoutBoolFromText(list[9], m_bRemoveDiacritics)) return FALSE;
    return TRUE;
}

BOOL CExportLayout::Edit(CWnd* parent, LPCTSTR caption, BOOL, LPARAM context1, LPARAM)
{
    if (!g_exportLayoutEditor) return FALSE;
    // The editor works on a copy; the item id stays this layout's own.
    CExportLayout copy;
    copy.CopyFrom(*this);
    // A refusal returns before anything is copied back, so this layout stays as it was.
    if (!g_exportLayoutEditor(copy, parent, caption, context1)) return FALSE;
    CopyFrom(copy);
    return TRUE;
}

BOOL CExportLayout::LoadByName(const CNamedItemType& list, LPCTSTR name)
{
    CString text;
    // An unknown name returns before FromText resets anything, so the layout keeps its contents.
    if (!list.m_items.Lookup(name, text)) return FALSE;
    return FromText(text);
}

CString MakeExportLayoutFromFields(const LPCTSTR* names, int count)
{
    CExportLayout layout;
    for (int n = 0; n < count; ++n) {
        // A field item: its version, the field's name, no options, no label and no output string.
        CStringArray item;
        item.Add(kFieldItemVersion);
        item.Add(names[n] ? names[n] : "");
        // The empty options are packed too, because CCustomFieldItem::FromText decodes this place
        // as a list of its own.
        item.Add(EncodeStringList(CStringArray()));
        item.Add("");
        item.Add("");
        layout.m_fields.Add(EncodeStringList(item));
    }
    return layout.ToText();
}

CString MakeExportLayoutFromString(LPCTSTR exportString)
{
    CExportLayout layout;
    layout.m_bUseExportString = TRUE;
    layout.m_strExportString = exportString ? exportString : "";
    return layout.ToText();
}
