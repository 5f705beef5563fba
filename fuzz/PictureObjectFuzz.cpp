// The picture object loading memory by content: enhanced and Windows metafiles, JPEG and BMP, inked and
// faded, and its sizes.

#include "fuzz/FuzzPicture.h"
#include "pictures/PictureObject.h"
#include "tests/pictures/MetafileFixtures.h"

void FuzzOneInput(const BYTE* data, size_t size)
{
    CPictureObject picture;
    if (!picture.LoadFromMemory(data, size, 96, 96, 1.0, RGB(255, 0, 0), 0.5, 1)) return;
    (void)picture.GetSize(300, 300);
    (void)picture.IsTwoColour();
}

std::vector<FuzzBytes> FuzzSeeds()
{
    return {FuzzPictureBytes(MaskedBmpWithTableCutShort()),
            MakeEnhMetafile(2540, 1270, {RGB(1, 2, 3)}),
            CWmfBuilder().Pen(0).Rectangle(0, 0, 5, 5).Bytes(0, 0, 9, 9, 9),
            FuzzSeedImage(9, 5, 1, kImageTypeBmp),
            FuzzSeedImage(7, 3, 24, kImageTypeJpeg),
            SampleWmfDrawing(true),
            SampleEmfDrawing()};
}
