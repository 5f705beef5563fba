/*
 * Turns the contents of image files into the bytes of resources. ReadIconFile checks and splits an
 * icon or cursor file, and the functions that take its images rely on each entry being 12 bytes
 * long. The images are stored one by one and listed in a group, so the caller must number both
 * from the same first id.
 */
#include "tools/rc/Images.h"

#include "tools/rc/ByteWriter.h"

#include <algorithm>

namespace rc {

namespace {

const size_t kBitmapFileHeaderSize = 14;
const size_t kIconDirectorySize = 6;
const size_t kIconEntrySize = 16;

uint32_t ReadWord(const std::string& s, size_t at)
{
    // A plain char may be signed, and a byte such as 0xFF would then set the upper bits as well.
    // The caller makes sure that at + 1 lies inside the string.
    return uint32_t(static_cast<unsigned char>(s[at])) |
           (uint32_t(static_cast<unsigned char>(s[at + 1])) << 8);
}

uint32_t ReadDword(const std::string& s, size_t at)
{
    return ReadWord(s, at) | (ReadWord(s, at + 2) << 16);
}

} // namespace

std::vector<unsigned char> BitmapResourceData(const std::string& contents, const std::string& name,
                                              const SourceLocation& where)
{
    // The size is tested first, which keeps the two index accesses in range. A file of exactly 14
    // bytes is refused as well, since nothing would remain of it.
    if (contents.size() <= kBitmapFileHeaderSize || contents[0] != 'B' || contents[1] != 'M')
        throw CRcError(where, "'" + name + "' is not a bitmap file");
    return std::vector<unsigned char>(contents.begin() + kBitmapFileHeaderSize, contents.end());
}

std::vector<IconImage> ReadIconFile(const std::string& contents, const std::string& name,
                                    const SourceLocation& where, bool cursor)
{
    const std::string kind = cursor ? "cursor" : "icon";
    if (contents.size() < kIconDirectorySize || ReadWord(contents, 0) != 0 ||
        ReadWord(contents, 2) != (cursor ? 2 : 1))
        throw CRcError(where, "'" + name + "' is not " + (cursor ? "a cursor" : "an icon") + " file");
    const size_t count = ReadWord(contents, 4);
    if (count == 0) throw CRcError(where, kind + " file '" + name + "' holds no image");
    // Covers the whole directory, so the loop can read its entries unchecked: two images need 6 +
    // 2 * 16 = 38 bytes.
    if (contents.size() < kIconDirectorySize + count * kIconEntrySize)
        throw CRcError(where, kind + " file '" + name + "' is cut short");
    std::vector<IconImage> images;
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = kIconDirectorySize + i * kIconEntrySize;
        const size_t size = ReadDword(contents, entry + 8);
        const size_t offset = ReadDword(contents, entry + 12);
        // The subtraction cannot wrap once offset is known to be within the file, whereas offset +
        // size could where size_t has 32 bits.
        if (size == 0 || offset > contents.size() || size > contents.size() - offset)
            throw CRcError(where, "image " + std::to_string(i + 1) + " of " + kind + " file '" + name +
                                      "' lies outside the file");
        IconImage image;
        // Drops the entry's last four bytes, the file offset; the group builders write the image's
        // number instead.
        image.entry.assign(contents.begin() + entry, contents.begin() + entry + 12);
        image.data.assign(contents.begin() + offset, contents.begin() + offset + size);
        images.push_back(std::move(image));
    }
    return images;
}

std::vector<unsigned char> BuildIconGroup(const std::vector<IconImage>& images, uint16_t firstId)
{
    std::vector<unsigned char> out;
    AppendWord(out, 0);
    AppendWord(out, 1);
    AppendWord(out, uint16_t(images.size()));
    for (size_t i = 0; i < images.size(); ++i) {
        out.insert(out.end(), images[i].entry.begin(), images[i].entry.end());
        AppendWord(out, uint16_t(firstId + i));
    }
    return out;
}

std::vector<unsigned char> CursorImageData(const IconImage& image)
{
    // The entry's planes and bit count hold the hot spot in a cursor file. The vector is sized once and
    // filled: grown from four bytes by the image, the optimised build warned of a copy out of bounds.
    constexpr size_t kHotSpotOffset = 4, kHotSpotSize = 4;
    std::vector<unsigned char> out(kHotSpotSize + image.data.size());
    std::copy_n(image.entry.begin() + kHotSpotOffset, kHotSpotSize, out.begin());
    std::copy(image.data.begin(), image.data.end(), out.begin() + kHotSpotSize);
    return out;
}

std::vector<unsigned char> BuildCursorGroup(const std::vector<IconImage>& images, uint16_t firstId)
{
    std::vector<unsigned char> out;
    AppendWord(out, 0);
    AppendWord(out, 2);
    AppendWord(out, uint16_t(images.size()));
    for (size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        // A width or height of 0 in a file entry stands for 256.
        const uint16_t width = image.entry[0] ? image.entry[0] : 256;
        const uint16_t height = image.entry[1] ? image.entry[1] : 256;
        // Bytes 14 and 15 of a BITMAPINFOHEADER are its bit count; an image too short to hold them
        // gets 0.
        const uint16_t bits = image.data.size() >= 16 ? uint16_t(image.data[14] | (image.data[15] << 8)) : 0;
        AppendWord(out, width);
        // A file entry of 32 gives 64 here, and one of 0 gives 512.
        AppendWord(out, uint16_t(height * 2));
        AppendWord(out, 1);
        AppendWord(out, bits);
        // Counts the four bytes of hot spot that CursorImageData puts before the image, as this is
        // the size of the resource and not of the image in the file.
        const uint32_t size = uint32_t(image.data.size() + 4);
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<unsigned char>((size >> shift) & 0xFF));
        AppendWord(out, uint16_t(firstId + i));
    }
    return out;
}

} // namespace rc
