// Palettes and the stretch mode of a DC, kept for the code that sets them; neither changes a pixel on
// the true-colour surfaces of this layer.

#include "platform/gui/DCImpl.h"
#include "platform/gui/Palette.h"

CPalette* CDC::SelectPalette(CPalette* palette, BOOL)
{
    if (!m_hDC) return nullptr;
    CDCState& state = m_pImpl->m_state;
    const HGDIOBJ previous = state.m_hPalette;
    state.m_hPalette = palette ? palette->GetSafeHandle() : nullptr;
    return previous ? CPalette::FromHandle(static_cast<HPALETTE>(previous)) : nullptr;
}

UINT CDC::RealizePalette()
{
    if (!m_hDC || !m_pImpl->m_state.m_hPalette) return 0;
    const CGdiDataPtr data = FindGdiData(m_pImpl->m_state.m_hPalette);
    return data && data->m_nType == OBJ_PAL ? UINT(data->m_palette.size()) : 0;
}

int CDC::SetStretchBltMode(int mode)
{
    if (!m_hDC || mode < BLACKONWHITE || mode > HALFTONE) return 0;
    const int previous = m_pImpl->m_state.m_nStretchMode;
    m_pImpl->m_state.m_nStretchMode = mode;
    return previous;
}

int CDC::GetStretchBltMode() const
{
    return m_hDC ? m_pImpl->m_state.m_nStretchMode : 0;
}
