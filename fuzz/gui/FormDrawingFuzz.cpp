// Forms drawn over the GUI layer: a form template text laid out with the fonts of a device context and
// its boxes drawn (frames, backgrounds, placeholders, the page border) clipped to a small page; and the
// same bytes as a marked-up text laid out with those fonts and drawn into a box.

#include "forms/model/BoxFactory.h"
#include "forms/model/DocForm.h"
#include "forms/render/DefaultTextStyles.h"
#include "forms/render/TextLayout.h"
#include "forms/render/gui/BoxDrawing.h"
#include "forms/render/gui/FormBoxPainter.h"
#include "forms/render/gui/DCLayoutDevice.h"
#include "forms/render/gui/FrameDrawing.h"
#include "forms/render/gui/TextLayoutDrawing.h"
#include "fuzz/gui/FuzzGui.h"
#include "fuzz/FuzzText.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/gui/AncestorTreePainter.h"
#include "ui/drawing/ResolutionDC.h"

namespace {

// The page the form is laid out for: a few inches at a low resolution, so that the boxes of most
// inputs fall on the canvas.
constexpr int kDotsPerInch = 20;
constexpr int kPageWidth = 160, kPageHeight = 220;

void DrawForm(const CString& text)
{
    CDocForm form;
    if (!form.FromText(text)) return;
    CResolutionDC resolution;
    resolution.m_nLogPixelsX = resolution.m_nLogPixelsY = kDotsPerInch;
    CDCLayoutDevice device(resolution);
    if (!form.Layout(0, device, kPageWidth, kPageHeight, 0)) return;
    FuzzDrawOnCanvas([&](CDC& dc) {
        const CRect canvas(0, 0, kFuzzCanvasSide, kFuzzCanvasSide);
        CFormBoxPainter painter;
        for (int i = 0; i < form.GetBoxCount(); ++i) {
            const CFormBox& box = *form.GetBox(i);
            DrawFormBox(dc, box, CPoint(), box.m_layoutRect, canvas, kBoxDrawPlaceholders, painter);
            DrawFormBox(dc, box, CPoint(), box.m_layoutRect, canvas, kBoxDrawPrinting, painter);
        }
        DrawPageBorder(dc, form, CPoint(), CRect(0, 0, kPageWidth, kPageHeight));
    });
}

void DrawMarkedUpText(const CString& text)
{
    static CNamedStringMap styles;
    if (styles.GetCount() == 0) AddMissingDefaultTextStyles(styles);
    FuzzDrawOnCanvas([&](CDC& dc) {
        CDCLayoutDevice device(dc);
        CTextLayoutRequest request;
        request.markup.styles = &styles;
        request.markup.styleName = "Default";
        request.markup.xResolution = device.GetXResolution();
        request.markup.yResolution = device.GetYResolution();
        request.width = 3 * kFuzzCanvasSide;
        CTextLayout layout;
        device.LayoutText(layout, text, request);
        const CRect box(2, 2, kFuzzCanvasSide - 2, kFuzzCanvasSide - 2);
        DrawTextLayout(layout, dc, box, box, nullptr, kTextDrawMarkClippedLastLine);
        CCapturedOutlines outlines;
        DrawTextLayout(layout, dc, box, box, &outlines, 0, 2);
    });
}

} // namespace

namespace {

// The charts drawn by their own element and painter, as in the program.
void InstallCharts()
{
    InstallAncestorTreeElement();
    InstallAncestorTreePainter();
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    FuzzStartGui();
    [[maybe_unused]] static const bool installed = (InstallCharts(), true);
    const CString text = FuzzText(data, size);
    DrawForm(text);
    DrawMarkedUpText(text);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    InstallCharts();
    CDocForm form;
    form.m_settings.m_pageBorder.SetSimple(0.02, 0.1, RGB(0, 0, 128));
    for (char letter : {'t', 's', 'l', 'p', 'd', 'c', 'r', 'z'})
        form.AddBox(CreateFormBox(letter));
    form.GetBox(1)->m_geometry.m_x.Set(kAnchorAfterBox, CBoxSizeSpec(), 1);
    return {FuzzTextBytes(form.ToText()), FuzzTextBytes(CDocForm().ToText()),
            FuzzTextBytes("{fPedigree - Name}Name{k+}{b+}{h+10%}{s+}Champion{k-} {r#ff0000}red{rDefault}"),
            FuzzTextBytes("Col{t}umns{T14,50,74}{t}x{L8}indented_text that wraps{L0}\r\nnext{v12}"),
            FuzzTextBytes("{R+}sideways {h+200%}large{h-} text{R-}\r\n\r\n{v1000}x")};
}
