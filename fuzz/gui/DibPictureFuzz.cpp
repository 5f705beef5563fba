// The DIB picture over the GUI layer: BMP and JPEG bytes loaded into a DIB section, inked, faded and
// masked, and drawn scaled and clipped; and the PDF page road, where the renderer's netpbm output becomes
// a section.

#include "fuzz/gui/FuzzGui.h"
#include "fuzz/FuzzPicture.h"
#include "ui/pictures/gui/DibPicture.h"

#include <cstring>

void FuzzOneInput(const BYTE* data, size_t size)
{
    FuzzStartGui();
    CDibPicture picture;
    if (picture.LoadMemory(data, size, 0, 0, 1.0, RGB(255, 0, 0), 0.5, 1)) {
        FuzzDrawOnCanvas([&](CDC& dc) {
            const CRect canvas(0, 0, kFuzzCanvasSide, kFuzzCanvasSide);
            picture.Draw(&dc, CRect(-8, 4, 70, 50), canvas, CPoint(), 0, nullptr, nullptr);
        });
    }
    void* pixels = nullptr;
    if (const HBITMAP page = CDibPicture::LoadNetpbmFromMemory(data, size, &pixels)) ::DeleteObject(page);
}

namespace {

FuzzBytes Text(const char* text)
{
    return FuzzBytes(text, text + std::strlen(text));
}

} // namespace

std::vector<FuzzBytes> FuzzSeeds()
{
    return {FuzzSeedImage(13, 7, 1, kImageTypeBmp),
            FuzzSeedImage(9, 5, 4, kImageTypeBmp),
            FuzzSeedImage(31, 3, 8, kImageTypeBmp),
            FuzzSeedImage(17, 11, 24, kImageTypeBmp),
            FuzzSeedImage(7, 3, 24, kImageTypeJpeg),
            FuzzSeedImage(6, 6, 8, kImageTypeJpeg),
            FuzzPictureBytes(MaskedBmpWithTableCutShort()),
            Text("P6\n3 2\n255\nabcdefghijklmnopqr"),
            Text("P4\n9 2\n\xff\x80\x00\x00"),
            Text("P5 2 2 65535 \x01\x02\x03\x04\x05\x06\x07\x08")};
}
