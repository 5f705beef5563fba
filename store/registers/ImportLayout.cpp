#include "store/registers/ImportLayout.h"

#include "persist/CommaText.h"
#include "store/namedlists/NamedItemType.h"
#include "text/NumberText.h"

#include <memory>

IMPLEMENT_DYNCREATE(CImportLayout, CConfigItem)

namespace {

ImportLayoutEditor g_importLayoutEditor = nullptr;

constexpr INT_PTR kImportVersionACount = 7;
constexpr INT_PTR kImportVersionBCount = 8;

} // namespace

void SetImportLayoutEditor(ImportLayoutEditor editor)
{
    g_importLayoutEditor = editor;
}

CConfigObject* CImportLayout::Clone() const
{
    auto copy = std::make_unique<CImportLayout>();
    copy->CopyFrom(*this);
    return copy.release();
}

BOOL CImportLayout::IsEqual(const CConfigObject* other) const
{
    const auto* layout = dynamic_cast<const CImportLayout*>(other);
    if (!layout || layout->m_nPictureKind != m_nPictureKind || !layout->m_bDelimited != !m_bDelimited ||
        layout->m_nDelimiter != m_nDelimiter || layout->m_strDelimiter != m_strDelimiter ||
        layout->m_nQuote != m_nQuote || layout->m_strQuote != m_strQuote ||
        !layout->m_bIgnoreHeader != !m_bIgnoreHeader || layout->m_fields.GetSize() != m_fields.GetSize())
        return FALSE;
    for (INT_PTR n = 0; n < m_fields.GetSize(); ++n)
        if (layout->m_fields[n] != m_fields[n]) return FALSE;
    return TRUE;
}

void CImportLayout::CopyFrom(const CImportLayout& other)
{
    m_bDelimited = other.m_bDelimited;
    m_nDelimiter = other.m_nDelimiter;
    m_strDelimiter = other.m_strDelimiter;
    m_nQuote = other.m_nQuote;
    m_strQuote = other.m_strQuote;
    m_fields.Copy(other.m_fields);
    m_bIgnoreHeader = other.m_bIgnoreHeader;
}

void CImportLayout::SetDefaults()
{
    m_bDelimited = TRUE;
    m_nDelimiter = kComma;
    m_strDelimiter.Empty();
    m_nQuote = kNoQuote;
    m_strQuote.Empty();
    m_fields.RemoveAll();
    m_bIgnoreHeader = TRUE;
    m_nPictureKind = kItemId;
}

CString CImportLayout::ToText() const
{
    CStringArray list;
    list.Add("b");
    list.Add(TriStateCode(m_bDelimited));
    list.Add(IntToString(m_nDelimiter));
    list.Add(m_strDelimiter);
    list.Add(IntToString(m_nQuote));
    list.Add(m_strQuote);
    list.Add(EncodeStringList(m_fields));
    list.Add(TriStateCode(m_bIgnoreHeader));
    return EncodeStringList(list);
}

BOOL CImportLayout::FromText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() == 0) return FALSE;
    const BOOL versionB = list[0] == "b" && list.GetSize() == kImportVersionBCount;
    if (!versionB && !(list[0] == "a" && list.GetSize() == kImportVersionACount)) return FALSE;
    int delimited = 0;
    if (!ParseTriState(list[1], delimited)) return FALSE;
    m_bDelimited = delimited;
    if (!ParseInt(list[2], m_nDelimiter)) return FALSE;
    m_strDelimiter = list[3];
    if (!ParseInt(list[4], m_nQuote)) return FALSE;
    m_strQuote = list[5];
    if (!DecodeStringList(list[6], m_fields)) return FALSE;
    if (versionB) {
        int ignoreHeader = 0;
        if (!ParseTriState(list[7], ignoreHeader)) return FALSE;
        m_bIgnoreHeader = ignoreHeader;
    }
    return TRUE;
}

BOOL CImportLayout::Edit(CWnd* parent, LPCTSTR caption, BOOL, LPARAM context1, LPARAM)
{
    if (!g_importLayoutEditor) return FALSE;
    // The editor works on a copy; the item id stays this layout's own.
    CImportLayout copy;
    copy.CopyFrom(*this);
    if (!g_importLayoutEditor(copy, parent, caption, context1)) return FALSE;
    CopyFrom(copy);
    return TRUE;
}

BOOL CImportLayout::LoadByName(const CNamedItemType& list, LPCTSTR name)
{
    CString text;
    if (!list.m_items.Lookup(name, text)) return FALSE;
    return FromText(text);
}

char CImportLayout::GetDelimiterChar() const
{
    switch (m_nDelimiter) {
    case kTab:
        return '\t';
    case kOtherDelimiter:
        // An empty other-delimiter stands for none: its terminating zero never matches a character read.
        return m_strDelimiter.IsEmpty() ? '\0' : m_strDelimiter[0];
    default:
        return ',';
    }
}

char CImportLayout::GetQuoteChar() const
{
    switch (m_nQuote) {
    case kNoQuote:
        return '\0';
    case kSingleQuote:
        return '\'';
    case kOtherQuote:
        return m_strQuote.IsEmpty() ? '\0' : m_strQuote[0];
    default:
        return '"';
    }
}
