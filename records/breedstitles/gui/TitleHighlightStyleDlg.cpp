/*
 * Shows a title highlight style's attributes and colour for editing, and registers a function that
 * opens the dialog for a given style. The dialog works on its own copy, and the function writes
 * back only after OK, so Cancel leaves the caller's style unchanged.
 */
#include "records/breedstitles/gui/TitleHighlightStyleDlg.h"

#include "platform/gui/DataExchange.h"
#include "resources/lookup_databases.h"

IMPLEMENT_DYNAMIC(CTitleHighlightStyleDlg, CNamedItemDlg)

namespace {

struct CAttributeCheck
{
    int controlId;
    WORD flag;
};

constexpr CAttributeCheck kAttributeChecks[] = {
    {IDC_STYLE_BOLD, CTextStyleAttributes::kBold},
    {IDC_STYLE_UNDERLINE, CTextStyleAttributes::kUnderline},
    {IDC_STYLE_ITALIC, CTextStyleAttributes::kItalic},
    {IDC_STYLE_SMALL_CAPS, CTextStyleAttributes::kSmallCaps},
    {IDC_STYLE_ALL_CAPS, CTextStyleAttributes::kAllCaps},
    {IDC_STYLE_BIGGER, CTextStyleAttributes::kBigger},
};

BOOL EditTitleHighlightStyle(CTitleHighlightStyle& style, CWnd* parent, LPCTSTR caption)
{
    CTitleHighlightStyleDlg dialog(parent);
    dialog.m_style.m_attributes = style.m_attributes;
    // The caption goes in as an argument, so a percent sign in it is shown as it stands.
    dialog.SetCaptionF("%s", caption);
    if (dialog.DoModal() != IDOK) return FALSE;
    style.m_attributes = dialog.m_style.m_attributes;
    style.m_nPictureKind = dialog.m_style.m_nPictureKind;
    return TRUE;
}

} // namespace

CTitleHighlightStyleDlg::CTitleHighlightStyleDlg(CWnd* pParent)
    : CNamedItemDlg(&m_style, IDD_TITLE_HIGHLIGHT_STYLE, pParent)
{
}

void CTitleHighlightStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CNamedItemDlg::DoDataExchange(pDX);
    // A reference, so each box changes only its own bit in the working copy: with flags 5,
    // clearing bit 4 leaves 1.
    WORD& flags = m_style.m_attributes.m_flags;
    for (const CAttributeCheck& check : kAttributeChecks) {
        int set = (flags & check.flag) ? 1 : 0;
        DDX_Check(pDX, check.controlId, set);
        if (pDX->m_bSaveAndValidate) flags = WORD(set ? flags | check.flag : flags & ~check.flag);
    }
    // The button is attached before the colour is exchanged through the same control id.
    DDX_ColourButton(pDX, IDC_STYLE_COLOUR, m_colourButton, nullptr, "Default");
    DDX_Colour(pDX, IDC_STYLE_COLOUR, m_style.m_attributes.m_colour);
}

void InstallTitleHighlightStyleEditor()
{
    SetTitleHighlightStyleEditor(&EditTitleHighlightStyle);
}
