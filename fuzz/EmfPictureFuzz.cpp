// Enhanced metafiles held in memory: the header's signature and total size, and the walk of records to
// the end record's palette.

#include "fuzz/FuzzTarget.h"
#include "pictures/EnhMetafilePicture.h"
#include "tests/pictures/MetafileFixtures.h"

void FuzzOneInput(const BYTE* data, size_t size)
{
    CEnhMetafilePicture picture;
    if (picture.LoadMemory(data, size, 1.0)) (void)picture.GetSize(96, 96);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    return {MakeEnhMetafile(2540, 1270), MakeEnhMetafile(100, 300, {RGB(1, 2, 3), RGB(4, 5, 6)}),
            SampleEmfDrawing(), SampleEmfClipDrawing()};
}
