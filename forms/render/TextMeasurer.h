#pragma once
// What breaking a text into lines asks of the device it is measured on, by font index: the font's
// metrics and the width of a text with the ink that reaches past it. The GUI half answers from the
// fonts it makes for a device context; tests answer with fixed widths.

#include "platform/base/String.h"
#include "values/TextStyle.h"

struct CLayoutFontMetrics
{
    int ascent = 0;
    int descent = 0;
    int height = 0;
    int averageCharWidth = 0; // tab stops and indents count in it
    // The font's own average width, as a width asked of a font counts it: drawing asks for it scaled,
    // so that a box drawn larger or smaller than its text was laid out stretches the text with it.
    int fontWidth = 0;
};

struct CTextExtent
{
    int width = 0;
    int leftOverhang = 0;  // ink left of the start
    int rightOverhang = 0; // ink right of the end
};

class CTextMeasurer
{
public:
    virtual ~CTextMeasurer() = default;

    virtual CLayoutFontMetrics GetMetrics(int font) = 0;
    // The text as drawn: the markup's stand-ins already mapped.
    virtual CTextExtent MeasureText(int font, const CString& text) = 0;
    // A further font of the style, measured as the text's own ones, for a text shrunk to fit its room;
    // its index, the next after the fonts already known, or -1 where the device cannot add one.
    virtual int AddFont(const CTextStyle& /*style*/) { return -1; }
    // The natural size of a named picture in layout units; FALSE while it cannot be loaded.
    virtual BOOL GetPictureSize(const CString& /*name*/, int& /*width*/, int& /*height*/) { return FALSE; }
};
