#pragma once
// A named text style put on a device context for printing plain lines: its font made for the device and
// its colour (the default print text colour for the automatic one), both taken off again at the end.

#include "values/TextStyle.h"
#include "platform/gui/Font.h"

class CDC;

class CPrintTextStyle
{
public:
    // The style of the name among the styles; when there is none, the style of `fallback` (a description),
    // or with a null fallback the default style.
    CPrintTextStyle(CDC& dc, const CNamedStringMap* styles, LPCTSTR name, LPCTSTR fallback);
    // The style as it is.
    CPrintTextStyle(CDC& dc, const CTextStyle& style);
    ~CPrintTextStyle();
    CPrintTextStyle(const CPrintTextStyle&) = delete;
    CPrintTextStyle& operator=(const CPrintTextStyle&) = delete;

    CTextStyle m_style;
    CFont m_font;

private:
    void Select();

    CDC& m_dc;
    CFont* m_pOldFont;
    COLORREF m_oldColour;
};
