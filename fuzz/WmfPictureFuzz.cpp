// Windows metafiles held in memory: the placeable and metafile headers' checks and the recolouring walk
// over the records, inked and faded.

#include "fuzz/FuzzTarget.h"
#include "pictures/MetafilePicture.h"
#include "tests/pictures/MetafileFixtures.h"

void FuzzOneInput(const BYTE* data, size_t size)
{
    CMetafilePicture picture;
    if (picture.LoadMemory(data, size, 1.0, RGB(255, 0, 0), 0.5)) (void)picture.GetSize(96, 96);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    return {
        CWmfBuilder().Pen(0).Brush(RGB(255, 255, 255)).Rectangle(1, 1, 9, 9).Bytes(0, 0, 10, 10, 10),
        CWmfBuilder()
            .Record(0x00F7, {0x0300, 2, 0, 0, 0xFFFF, 0xFF})
            .Colour(0x0209, 0x01000001)
            .Bytes(0, 0, 5, 9, 0),
        CWmfBuilder().Pen(RGB(9, 9, 9)).Record(0x0940, {0, 0, 0, 0}).Brush(0).Bytes(-5, -5, 5, 5, 1440, 2),
        SampleWmfDrawing(false),
        SampleWmfDrawing(true),
        SampleWmfClipDrawing()};
}
