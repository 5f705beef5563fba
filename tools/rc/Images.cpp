#include "tools/rc/Images.h"

#include "tools/rc/ByteWriter.h"

namespace rc {

namespace {

const size_t kBitmapFileHeaderSize = 14;
const size_t kIconDirectorySize = 6;
const size_t kIconEntrySize = 16;

uint32_t ReadWord(const std::string& s, size_t at)
{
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
    if (contents.size() <= kBitmapFileHeaderSize || contents[0] != 'B' || contents[1] != 'M')
        throw CRcError(where, "'" + name + "' is not a bitmap file");
    return std::vector<unsigned char>(contents.begin() + kBitmapFileHeaderSize, contents.end());
}

std::vector<IconImage> ReadIconFile(const std::string& contents, const std::string& name,
                                    const SourceLocation& where)
{
    if (contents.size() < kIconDirectorySize || ReadWord(contents, 0) != 0 || ReadWord(contents, 2) != 1)
        throw CRcError(where, "'" + name + "' is not an icon file");
    const size_t count = ReadWord(contents, 4);
    if (count == 0) throw CRcError(where, "icon file '" + name + "' holds no image");
    if (contents.size() < kIconDirectorySize + count * kIconEntrySize)
        throw CRcError(where, "icon file '" + name + "' is cut short");
    std::vector<IconImage> images;
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = kIconDirectorySize + i * kIconEntrySize;
        const size_t size = ReadDword(contents, entry + 8);
        const size_t offset = ReadDword(contents, entry + 12);
        if (size == 0 || offset > contents.size() || size > contents.size() - offset)
            throw CRcError(where, "image " + std::to_string(i + 1) + " of icon file '" + name +
                                      "' lies outside the file");
        IconImage image;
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

} // namespace rc
