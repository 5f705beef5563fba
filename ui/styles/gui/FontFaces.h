#pragma once
// The installed typefaces that text styles may use, as the font database reports them. Scalable faces
// that cover Windows-1252 stand in for the TrueType fonts of the ANSI character set.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

struct CFontFace
{
    CString m_strName;
    BOOL m_bScalable = TRUE;
    BOOL m_bAnsi = TRUE; // covers Windows-1252 (symbol fonts do not)
    BOOL m_bFixedPitch = FALSE;
};

// The faces, in the font database's order.
std::vector<CFontFace> GetInstalledFontFaces();

// Replaces where the faces come from (for tests); null restores the font database. Returns the
// previous source.
using FontFaceSource = std::vector<CFontFace> (*)();
FontFaceSource SetFontFaceSource(FontFaceSource source);
