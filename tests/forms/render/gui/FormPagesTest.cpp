/*
 * Lays out a four-box form that breaks over two pages, checks each box's rectangle against the
 * margins, then draws the pages one by one and searches their margins for box ink. The layout has
 * to run first, since the page count, the margins and the rectangles used for drawing all come
 * from it. Its y coordinate runs on from page to page, so a box's page is its top divided by the
 * page height. The boxes are captured in an image before the page border is drawn, because the
 * border's own ink would count as a fault.
 */
#include "forms/model/DocForm.h"
#include "forms/model/StockFrameStyles.h"
#include "forms/model/TextBoxes.h"
#include "forms/render/gui/BoxDrawing.h"
#include "forms/render/gui/DCLayoutDevice.h"
#include "forms/render/gui/FrameDrawing.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ResolutionDC.h"
#include "platform/gui/QtText.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

CBoxSizeSpec InchesLong(double inches)
{
    CBoxSizeSpec spec;
    spec.m_kind = kSizeFixed;
    spec.m_amount = MakeMeasurement(inches);
    return spec;
}

CTextBox& AddTextBox(CDocForm& form, LPCTSTR name, double width, double height, COLORREF background)
{
    auto box = std::make_unique<CTextBox>();
    // Taken before the pointer is moved into the form, as box is null afterwards. The reference is
    // good only while the form keeps the box.
    CTextBox& added = *box;
    box->m_geometry.m_name = name;
    box->m_geometry.m_width = InchesLong(width);
    box->m_geometry.m_height = InchesLong(height);
    box->m_geometry.m_background = background;
    box->m_geometry.m_frame = GetSingleLineFrameStyle();
    form.AddBox(std::move(box));
    return added;
}

// A two-page form at 100 dots per inch on 8 by 10 inch pages bordered by a stock frame: boxes against
// the margins and each other, the last pushed over the page break below the next page's border. Every
// box lands inside the printable page of its own page, and drawn page by page no box ink falls in a
// margin.
TEST(FormPages, BoxesKeepOutOfTheMarginsOnEveryPage)
{
    constexpr int dpi = 100, pageWidth = 800, pageHeight = 1000;
    CDocForm form;
    const CFrameStyle* border = FindStockFrameStyle("Frame - Double Line With Hollow Corners");
    ASSERT_NE(border, nullptr);
    form.m_settings.m_pageBorder = *border;
    CTextBox& title = AddTextBox(form, "Title", 4, 1, RGB(200, 220, 255));
    CTextBox& side = AddTextBox(form, "Side", 1.5, 3, RGB(255, 230, 200));
    side.m_geometry.m_x.Set(kAnchorPageEnd, InchesLong(0), 0);
    CTextBox& body = AddTextBox(form, "Body", 4, 5, RGB(220, 255, 220));
    body.m_geometry.m_y.Set(kAnchorAfterBox, InchesLong(0.2), title.m_geometry.m_id);
    // Title, gap, Body, gap and this box need 1 + 0.2 + 5 + 0.2 + 4 = 10.4 inches, more than the
    // 10 inch page even without margins, so this one has to go to the second page.
    CTextBox& pushed = AddTextBox(form, "Pushed", 6, 4, RGB(255, 200, 200));
    pushed.m_geometry.m_y.Set(kAnchorAfterBox, InchesLong(0.2), body.m_geometry.m_id);

    CResolutionDC dc;
    dc.m_nLogPixelsX = dc.m_nLogPixelsY = dpi;
    CDCLayoutDevice device(dc);
    ASSERT_TRUE(form.Layout(0, device, pageWidth, pageHeight, 0));
    const CFormLayoutResults& layout = form.m_layout;
    EXPECT_EQ(layout.pageCount, 2);
    EXPECT_GT(layout.margins.top, 0);
    EXPECT_EQ(pushed.m_layoutY, pageHeight + layout.margins.top);
    for (int i = 0; i < form.GetBoxCount(); ++i) {
        const CRect& rect = form.GetBox(i)->m_layoutRect;
        // A top of 1030 is page 1, 30 dots down.
        const int page = rect.top / pageHeight, top = rect.top % pageHeight;
        EXPECT_GE(rect.left, layout.margins.left) << i;
        EXPECT_LE(rect.right, pageWidth - layout.margins.right) << i;
        EXPECT_GE(top, layout.margins.top) << i;
        // Measured from the page the top is on, not by remainder: a box hanging over the page
        // break would wrap round to a small number and pass.
        EXPECT_LE(rect.bottom - page * pageHeight, pageHeight - layout.margins.bottom) << i;
    }

    CBoxPainter painter;
    for (int page = 0; page < layout.pageCount; ++page) {
        CDC memory;
        CBitmap bitmap;
        ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, pageWidth, pageHeight));
        CBitmap* previous = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, pageWidth, pageHeight, RGB(255, 255, 255));
        const CRect pageRect(0, 0, pageWidth, pageHeight);
        for (int i = 0; i < form.GetBoxCount(); ++i) {
            CRect rect = form.GetBox(i)->m_layoutRect;
            // Brings this page's boxes to the top of the bitmap; those of the other page land
            // above or below it.
            rect.OffsetRect(0, -page * pageHeight);
            DrawFormBox(memory, *form.GetBox(i), CPoint(0, 0), rect, pageRect, kBoxDrawPrinting, painter);
        }
        const QImage boxesOnly = bitmap.GetQImage().convertToFormat(QImage::Format_ARGB32);
        DrawPageBorder(memory, form, CPoint(0, 0), pageRect);
        memory.SelectObject(previous);
        int inMargins = 0;
        for (int y = 0; y < pageHeight; ++y)
            for (int x = 0; x < pageWidth; ++x) {
                // Right and bottom edges are exclusive, so the column at pageWidth - right already
                // belongs to the margin although a box's right edge may equal it.
                const bool margin = x < layout.margins.left || x >= pageWidth - layout.margins.right ||
                                    y < layout.margins.top || y >= pageHeight - layout.margins.bottom;
                inMargins += margin && boxesOnly.pixel(x, y) != 0xFFFFFFFF;
            }
        EXPECT_EQ(inMargins, 0) << page;
        // The saved picture shows the page border too, unlike boxesOnly.
        if (!ShotFolder().IsEmpty())
            bitmap.GetQImage().save(ToQString(ShotFolder()) + QString("/form_page_%1.png").arg(page));
    }
}

} // namespace
