#pragma once
// The painter that every road drawing form boxes uses (the form view, the printed pages, the page
// pictures): the chart kinds, built above the form renderer, install their own painters at start-up,
// and every other box is drawn as text areas.

#include "forms/render/gui/TextAreaDrawing.h"

class CFormBoxPainter : public CBoxPainter
{
public:
    void DrawPlaceholder(CDC& dc, const CFormBox& box, CPoint offset, const CRect& device,
                         const CRect& visible, int flags) override;
    void DrawContents(CDC& dc, const CFormBox& box, CPoint offset, const CRect& inner, const CRect& visible,
                      int flags) override;

private:
    CTextAreaBoxPainter m_textAreas;
};

// The painter of boxes of the kind letter, living for the rest of the run; null puts the text areas'
// painter back.
void InstallBoxKindPainter(char letter, CBoxPainter* painter);
