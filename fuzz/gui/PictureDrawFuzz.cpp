// The picture object drawn over the GUI layer: Windows and enhanced metafiles played record by record
// (their bitmap records made into DIB sections), and bitmaps drawn masked, scaled and clipped.

#include "fuzz/gui/FuzzGui.h"
#include "fuzz/FuzzPicture.h"
#include "pictures/PictureObject.h"
#include "tests/pictures/MetafileFixtures.h"

void FuzzOneInput(const BYTE* data, size_t size)
{
    FuzzStartGui();
    CPictureObject picture;
    if (!picture.LoadFromMemory(data, size, 96, 96, 1.0, RGB(255, 0, 0), 0.5, 1)) return;
    FuzzDrawOnCanvas([&](CDC& dc) {
        picture.Draw(&dc, CRect(-8, 4, 70, 50), CRect(0, 0, kFuzzCanvasSide, kFuzzCanvasSide), CPoint());
    });
}

std::vector<FuzzBytes> FuzzSeeds()
{
    return {SampleWmfDrawing(false),
            SampleWmfDrawing(true),
            SampleWmfClipDrawing(),
            SampleEmfDrawing(),
            SampleEmfClipDrawing(),
            MakeEnhMetafile(2540, 1270, {RGB(1, 2, 3)}),
            CWmfBuilder().Pen(0).Brush(RGB(255, 255, 255)).Rectangle(1, 1, 9, 9).Bytes(0, 0, 10, 10, 10),
            FuzzPictureBytes(MaskedBmpWithTableCutShort()),
            FuzzSeedImage(9, 5, 1, kImageTypeBmp),
            FuzzSeedImage(7, 3, 24, kImageTypeJpeg)};
}
