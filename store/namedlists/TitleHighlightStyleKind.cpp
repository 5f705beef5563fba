/*
 * Defines the built-in title highlight styles, restores missing ones, and turns a style's name
 * into markup, HTML or a colour. The rendition functions share FindStyle, which looks the name up
 * and parses its text at each call, so a changed style shows at the next request.
 */
#include "store/namedlists/TitleHighlightStyleKind.h"

#include "store/namedlists/TitleHighlightStyle.h"

#include <optional>

IMPLEMENT_DYNAMIC(CTitleHighlightStyleKind, CRegistersItemType)

namespace {

// A style added to this table is put back when missing, but counts as fixed or internal only if
// kFixedStyleNames also names it.
struct CBuiltInStyle
{
    LPCTSTR name;
    LPCTSTR text;
};

// In the order in which missing styles are put back.
constexpr CBuiltInStyle kBuiltInStyles[] = {
    {CTitleHighlightStyleKind::kDefaultStyleName, "Red"},
    {"", "Normal"},
    {"Bold", "Bold"},
    {"Blue", "Blue"},
    {"Indigo", "Indigo"},
};

// The program-defined styles the user may not edit.
constexpr LPCTSTR kFixedStyleNames[] = {"", "Bold", "Blue", "Indigo"};

// With the text of "Default" unchanged, the name leads to "Red" and so to parsed attributes. An
// empty optional tells the callers that there is no style to render.
std::optional<CTextStyleAttributes> FindStyle(const CNamedStringMap& styles, const CString& name)
{
    CString text;
    if (name.IsEmpty() || !styles.Lookup(name, text)) return std::nullopt;
    CTextStyleAttributes attributes;
    attributes.Parse(text);
    return attributes;
}

} // namespace

CTitleHighlightStyleKind::CTitleHighlightStyleKind()
{
    m_strSingular = "~AnimalTitle~ Highlight Style";
    m_strPlural = "~AnimalTitle~ Highlight Styles";
    m_strHelp =
        "A ~animaltitle~ highlight style determines how the text of a titled ~animal~ is highlighted in a "
        "printout. A typical use is to highlight champions in red. The highlight style can be set "
        "separately for the main ~animaltitle~ (the 'before' ~animaltitle~) and any additional "
        "~animaltitles~ (the 'after' ~animaltitles~).\r\n\r\n"
        "Pellidor supports multiple highlight styles, e.g. grand champions in blue.\r\n\r\n"
        "You can ~customise~ the available styles by selecting ~AnimalTitle~ Highlight Styles... from "
        "the Configure menu.";
}

void CTitleHighlightStyleKind::AddDefaults(LPARAM)
{
    for (const CBuiltInStyle& builtIn : kBuiltInStyles) {
        CString text;
        // Presence alone decides; the text is not checked, since a style reads from any text.
        if (m_items.Lookup(builtIn.name, text)) continue;
        CTitleHighlightStyle style;
        style.FromText(builtIn.text);
        // The table's words pass through FromText and ToText, so they are stored in the form an
        // edited style would have.
        SetItem(builtIn.name, style.ToText(), style.m_nPictureKind);
    }
}

void CTitleHighlightStyleKind::GetFixedNames(CStringArray& names) const
{
    names.RemoveAll();
    for (LPCTSTR name : kFixedStyleNames)
        names.Add(name);
}

void CTitleHighlightStyleKind::GetInternalNames(CStringArray& names) const
{
    // GetFixedNames empties the array first, so "Default" has to be added after this call.
    GetFixedNames(names);
    names.Add(kDefaultStyleName);
}

CRuntimeClass* CTitleHighlightStyleKind::GetItemClass() const
{
    return RUNTIME_CLASS(CTitleHighlightStyle);
}

CString GetTitleHighlightMarkup(const CNamedStringMap& styles, const CString& name)
{
    const auto style = FindStyle(styles, name);
    return style ? style->MarkupCodes() : CString();
}

CString GetTitleHighlightHtmlColour(const CNamedStringMap& styles, const CString& name)
{
    const auto style = FindStyle(styles, name);
    return style ? style->HtmlColour() : CString();
}

CString GetTitleHighlightHtmlEffects(const CNamedStringMap& styles, const CString& name, BOOL opening)
{
    const auto style = FindStyle(styles, name);
    // Opening and closing tags come from separate lookups, so they match only if both calls use
    // the same name and the style is unchanged between them.
    return style ? style->HtmlEffects(opening) : CString();
}

COLORREF GetTitleHighlightColour(const CNamedStringMap& styles, const CString& name)
{
    const auto style = FindStyle(styles, name);
    return style ? style->m_colour : DEFAULT_COLOUR;
}
