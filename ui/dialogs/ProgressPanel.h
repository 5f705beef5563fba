#pragma once
// CProgressPanel: the picture panel at the left of a progress window. Its pictures (the busy picture of
// long operations) stand one below the other at their natural size: a picture taken at 300 dots per
// inch is a third as many pixels high on a screen of 100.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

#include <QImage>

#include <cstddef>
#include <vector>

class CDC;

class CProgressPanel
{
public:
    // A packed device-independent bitmap (as a bitmap resource holds it); the panel keeps a copy. FALSE,
    // with nothing added, when the bitmap is malformed.
    BOOL AddItem(const BYTE* dib, size_t size);
    void RemoveAll() { m_items.clear(); }
    BOOL IsEmpty() const { return m_items.empty(); }
    int GetItemCount() const { return int(m_items.size()); }

    // The size in screen pixels of a picture of `pixels` taken at `pictureDpi` (0 where the picture does
    // not say: pixel for pixel) on a screen of `screenDpi`.
    static CSize NaturalSize(CSize pixels, CSize pictureDpi, CSize screenDpi);
    // The panel's size on a screen of `screenDpi`: as wide as its widest picture, as high as all of them.
    CSize GetSize(CSize screenDpi) const;
    // Draws the pictures at their natural size from the top-left corner down.
    void Draw(CDC* pDC, CPoint topLeft, CSize screenDpi);

private:
    struct Item
    {
        QImage image;
        CSize dotsPerInch;
        QImage shown; // the image at the size last drawn
    };
    std::vector<Item> m_items;
};
