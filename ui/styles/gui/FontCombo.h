#pragma once
// CFontCombo: the installed typefaces by name, each drawn in its own face, for choosing the face of a
// text style; optionally only fixed-pitch faces.

#include "platform/base/String.h"
#include "platform/gui/GdiTypes.h"
#include "ui/controls/gui/MyComboBox.h"

#include <vector>

class CDataExchange;

class CFontCombo : public CMyComboBox
{
public:
    // Lists the scalable faces that cover the code page (with m_bFixedPitchOnly the fixed-pitch ones);
    // an item's data is its font's index in m_fonts.
    void Fill();
    // The item's font index: -1 when its data is no index, 0 for an item outside the list.
    int GetFontIndex(int nItem) const;
    const LOGFONT* GetSelectedFont() const;
    CString GetSelectedFace() const;
    // The item of that face, else the first one.
    void SelectFace(LPCTSTR lpszFace);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    std::vector<LOGFONT> m_fonts;
    BOOL m_bFixedPitchOnly = FALSE;

protected:
    // A combo made at run time lists the faces as soon as it exists.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
};

// Saving gives the selected face (empty for none); loading fills an empty combo, then selects the face.
void DDX_FontCombo(CDataExchange* pDX, int nIDC, CFontCombo& combo, CString& face, BOOL bFixedPitchOnly);
