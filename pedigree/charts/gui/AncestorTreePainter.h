#pragma once
// The ancestor tree drawn on a device: its lines, titles and cells laid out for the device rectangle
// and centred in it, each cell's texts scaled from their prepared layout; "Too Small To Show" when the
// rectangle cannot hold the chart.

#include "forms/render/gui/BoxDrawing.h"

class CAncestorTreePainter : public CBoxPainter
{
public:
    void DrawContents(CDC& dc, const CFormBox& box, CPoint offset, const CRect& inner, const CRect& visible,
                      int flags) override;
};

// Makes every road that draws forms draw ancestor trees with this painter, and circular pedigrees with
// theirs; once at start-up.
void InstallAncestorTreePainter();
