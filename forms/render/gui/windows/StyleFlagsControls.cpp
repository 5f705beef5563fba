/*
 * Moves a style's flags and colour between a value and the check boxes and colour button of a
 * dialog, in the direction the exchange object gives. DDX_StyleFlags runs the exchange on the
 * controls' own copy of the value, filling it before a load and handing it back after a save.
 */
#include "forms/render/gui/windows/StyleFlagsControls.h"

#include "platform/gui/DataExchange.h"

CStyleFlagsControls::CStyleFlagsControls(int boldId, int underlineId, int italicId, int smallCapsId,
                                         int allCapsId, int biggerId, int colourId, int smallerId)
    : m_flagControls{{boldId, CStyleFlags::kBold},       {underlineId, CStyleFlags::kUnderline},
                     {italicId, CStyleFlags::kItalic},   {smallCapsId, CStyleFlags::kSmallCaps},
                     {allCapsId, CStyleFlags::kAllCaps}, {biggerId, CStyleFlags::kBigger},
                     {smallerId, CStyleFlags::kSmaller}},
      m_colourId(colourId)
{
}

void CStyleFlagsControls::DoDataExchange(CDataExchange* pDX)
{
    for (const FlagControl& control : m_flagControls) {
        // The bit of an absent control is left as it was, so a save keeps flags that the dialog
        // cannot show.
        if (control.id == 0) continue;
        int checked = (m_value.m_flags & control.bit) ? 1 : 0;
        DDX_Check(pDX, control.id, checked);
        if (pDX->m_bSaveAndValidate)
            m_value.m_flags =
                checked ? WORD(m_value.m_flags | control.bit) : WORD(m_value.m_flags & ~control.bit);
    }
    if (m_colourId == 0) return;
    DDX_ColourButton(pDX, m_colourId, m_colourButton, "This is the text ~colour~.", "Default");
    DDX_Colour(pDX, m_colourId, m_value.m_colour);
}

void DDX_StyleFlags(CDataExchange* pDX, CStyleFlagsControls& controls, CStyleFlags& value)
{
    // A value that is the controls' own copy is exchanged in place.
    if (&controls.m_value == &value) {
        controls.DoDataExchange(pDX);
        return;
    }
    if (!pDX->m_bSaveAndValidate) controls.m_value = value;
    controls.DoDataExchange(pDX);
    // The whole copy goes back, so bits without a check box come from the last load; a save needs
    // that load first.
    if (pDX->m_bSaveAndValidate) value = controls.m_value;
}
