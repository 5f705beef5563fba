/*
 * Wraps a set of text attributes as a configuration item, leaving parsing, formatting and
 * describing to the attributes. Editing goes through one editor function shared by all styles,
 * kept in a static pointer.
 */
#include "store/namedlists/TitleHighlightStyle.h"

#include <memory>

IMPLEMENT_DYNCREATE(CTitleHighlightStyle, CConfigItem)

namespace {

TitleHighlightStyleEditor g_titleHighlightStyleEditor = nullptr;

} // namespace

void SetTitleHighlightStyleEditor(TitleHighlightStyleEditor editor)
{
    g_titleHighlightStyleEditor = editor;
}

CTitleHighlightStyle::CTitleHighlightStyle()
{
    m_nPictureKind = kStylePicture;
}

CConfigObject* CTitleHighlightStyle::Clone() const
{
    // The copy is held by a unique_ptr until release hands it to the caller, who must delete it.
    auto copy = std::make_unique<CTitleHighlightStyle>();
    copy->m_attributes = m_attributes;
    return copy.release();
}

BOOL CTitleHighlightStyle::IsEqual(const CConfigObject* other) const
{
    const auto* style = dynamic_cast<const CTitleHighlightStyle*>(other);
    return style && style->m_nPictureKind == m_nPictureKind && style->m_attributes == m_attributes;
}

void CTitleHighlightStyle::Reset()
{
    m_attributes = CTextStyleAttributes();
    m_nPictureKind = kStylePicture;
}

CString CTitleHighlightStyle::ToText() const
{
    return m_attributes.Format();
}

BOOL CTitleHighlightStyle::FromText(LPCTSTR text)
{
    Reset();
    // The result of Parse is not consulted, so loading cannot fail and FALSE is never returned.
    m_attributes.Parse(text);
    return TRUE;
}

CString CTitleHighlightStyle::GetDescription() const
{
    return m_attributes.Describe();
}

BOOL CTitleHighlightStyle::Edit(CWnd* parent, LPCTSTR caption, BOOL, LPARAM, LPARAM)
{
    // The editor gets this object itself rather than a copy.
    return g_titleHighlightStyleEditor && g_titleHighlightStyleEditor(*this, parent, caption);
}
