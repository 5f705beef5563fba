// Marked-up texts of forms and reports, which field values reach: interpreted against the default text
// styles at 75 dots per inch and broken into lines with fixed-width fonts (pictures resolve to nothing).
// The interpretation must keep one font, spacing and item entry per character.

#include "forms/render/DefaultTextStyles.h"
#include "forms/render/TextLayout.h"
#include "fuzz/FuzzText.h"

#include <cstdlib>

namespace {

class CFuzzMeasurer : public CTextMeasurer
{
public:
    CLayoutFontMetrics GetMetrics(int font) override { return {8 + font % 5, 2, 10 + font % 5, 6}; }
    CTextExtent MeasureText(int font, const CString& text) override
    {
        return {text.GetLength() * (5 + font % 3), font % 2, font % 3};
    }
};

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    static CNamedStringMap styles;
    if (styles.GetCount() == 0) AddMissingDefaultTextStyles(styles);
    CTextLayoutRequest request;
    request.markup.styles = &styles;
    request.markup.styleName = "Default";
    request.markup.xResolution = request.markup.yResolution = 75;
    request.width = 300;
    const BYTE options = size > 0 ? data[0] : 0;
    request.flags = options & 7;
    request.height = (options & 8) ? 400 : -1;
    if (options & 16) {
        request.firstPageRemaining = 50;
        request.pageHeight = (options & 32) ? 1 : 500;
    }
    const CString text = FuzzText(data, size);

    CMarkedUpText marked;
    InterpretBraceMarkup(PrepareMarkupLines(text, request.flags & kLayoutTidyBlankLines), request.markup,
                         marked);
    // The interpreter's parallel arrays must agree whatever the text: a mismatch is the interpreter's own
    // broken invariant, which the harness reports as a crash (the program never checks this).
    const size_t length = size_t(marked.m_text.GetLength());
    if (marked.m_fonts.size() != length || marked.m_spacings.size() != length ||
        marked.m_items.size() != length || marked.m_fontStyles.size() > size_t(kMaxLayoutFonts))
        std::abort();

    CFuzzMeasurer measurer;
    CTextLayout layout;
    layout.LayoutMarkedUpText(marked, request, measurer);
    layout.AlignLines(kAlignCentre, TRUE);
    layout.ClampToSize(request.width, 400);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    return {
        FuzzTextBytes("{fPedigree - Name}Name{k+}{b+}{h+10%}{s+}Champion{k-} {r#ff0000}red{rDefault}"),
        FuzzTextBytes(
            "Col{t}umns{T14,50,74}{t}x{L8}indented_text that wraps{L0}\r\nnext{v12}{plogo|1in|2|nw}"),
        FuzzTextBytes("\x1f{H+}hidden {b+}{H-}\\{b+} and {c+}caps{c-} {h-50%}{h-}{h-}{T8}\n\n\n{v1000}x")};
}
