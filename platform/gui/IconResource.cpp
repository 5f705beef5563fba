/*
 * Turns icon and cursor group resources into Qt objects by building the bytes of an icon file in
 * memory and letting Qt's ICO reader decode them. The group directory gives the number and length
 * of each image, and every image is fetched as a resource of its own. Sizes are checked against
 * the directory before bytes are read or copied.
 */
#include "platform/gui/IconResource.h"

#include "platform/base/Resource.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>

#include <cstring>

namespace {

constexpr size_t kIconDirHeaderSize = 6;
constexpr size_t kGroupEntrySize = 14; // the resource's entry: ends with the image's id
constexpr size_t kFileEntrySize = 16;  // the file's entry: ends with the image's offset

WORD ReadIconWord(const unsigned char* p)
{
    return WORD(p[0] | (p[1] << 8));
}

DWORD ReadIconDword(const unsigned char* p)
{
    return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16) | (DWORD(p[3]) << 24);
}

// Appends the value low byte first, as icon files store it: 22 becomes 16 00 00 00 in hex.
void AppendIconDword(QByteArray& out, DWORD value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

// The bytes of a resource, or null with size 0.
const unsigned char* ResourceBytes(HINSTANCE module, LPCTSTR name, LPCTSTR type, DWORD& size)
{
    size = 0;
    const HRSRC resource = FindResource(module, name, type);
    if (!resource) return nullptr;
    size = SizeofResource(module, resource);
    return static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
}

} // namespace

QIcon LoadIconResource(HINSTANCE hModule, LPCTSTR lpszResourceName)
{
    const HINSTANCE module = hModule ? hModule : AfxGetResourceHandle();
    DWORD groupSize = 0;
    const unsigned char* group = ResourceBytes(module, lpszResourceName, RT_GROUP_ICON, groupSize);
    if (!group || groupSize < kIconDirHeaderSize) return QIcon();
    const WORD count = ReadIconWord(group + 4);
    // Two entries need 6 + 2 * 14 = 34 bytes; a shorter group is refused before the loop reads its
    // entries.
    if (count == 0 || groupSize < kIconDirHeaderSize + size_t(count) * kGroupEntrySize) return QIcon();

    QByteArray file(reinterpret_cast<const char*>(group), int(kIconDirHeaderSize));
    QByteArray images;
    // The images follow the header and all file entries, so with two images the first starts at 6
    // + 2 * 16 = 38.
    DWORD offset = DWORD(kIconDirHeaderSize + count * kFileEntrySize);
    for (WORD i = 0; i < count; ++i) {
        const unsigned char* entry = group + kIconDirHeaderSize + i * kGroupEntrySize;
        const DWORD length = ReadIconDword(entry + 8);
        DWORD imageSize = 0;
        const unsigned char* image =
            ResourceBytes(module, MAKEINTRESOURCE(ReadIconWord(entry + 12)), RT_ICON, imageSize);
        // An image longer than its entry says is accepted, but only the stated length is copied,
        // which keeps the offsets in step.
        if (!image || imageSize < length) return QIcon();
        // Both entry forms share their first 12 bytes. Only the end differs: the two-byte id gives
        // way to a four-byte offset.
        file.append(reinterpret_cast<const char*>(entry), 12);
        AppendIconDword(file, offset);
        images.append(reinterpret_cast<const char*>(image), int(length));
        offset += length;
    }
    file.append(images);
    QImage picture;
    if (!picture.loadFromData(file, "ICO")) return QIcon();
    return QIcon(QPixmap::fromImage(picture));
}

BOOL LoadCursorResource(HINSTANCE hModule, LPCTSTR lpszResourceName, QCursor& cursor)
{
    const HINSTANCE module = hModule ? hModule : AfxGetResourceHandle();
    DWORD groupSize = 0;
    const unsigned char* group = ResourceBytes(module, lpszResourceName, RT_GROUP_CURSOR, groupSize);
    if (!group || groupSize < kIconDirHeaderSize + kGroupEntrySize || ReadIconWord(group + 4) == 0)
        return FALSE;
    const unsigned char* entry = group + kIconDirHeaderSize;
    const DWORD length = ReadIconDword(entry + 8);
    DWORD imageSize = 0;
    const unsigned char* image =
        ResourceBytes(module, MAKEINTRESOURCE(ReadIconWord(entry + 12)), RT_CURSOR, imageSize);
    // The first four bytes hold the hot spot, x then y. A length below 4 would wrap round in the
    // subtractions further down.
    if (!image || length < 4 || imageSize < length) return FALSE;
    // The image after its hot spot, put back together as a one-image icon file for Qt to read; the
    // group's height counts the image's mask too.
    const WORD width = ReadIconWord(entry);
    // For example, a stored height of 64 gives a cursor 32 high.
    const WORD height = WORD(ReadIconWord(entry + 2) / 2);
    QByteArray file;
    // The file header: reserved 0, type 1 for an icon, and one image.
    for (const WORD word : {WORD(0), WORD(1), WORD(1)})
        file.append(char(word & 0xFF)).append(char(word >> 8));
    // The file keeps width and height in one byte each, where 0 stands for 256.
    file.append(char(width < 256 ? width : 0))
        .append(char(height < 256 ? height : 0))
        .append('\0')
        .append('\0');
    file.append(reinterpret_cast<const char*>(entry + 4), 4); // planes and bit count
    // The length leaves out the four hot spot bytes, and the data starts at 6 + 16 = 22, right
    // after the single entry.
    AppendIconDword(file, length - 4);
    AppendIconDword(file, DWORD(kIconDirHeaderSize + kFileEntrySize));
    file.append(reinterpret_cast<const char*>(image + 4), int(length - 4));
    QImage picture;
    if (!picture.loadFromData(file, "ICO")) return FALSE;
    // Assigned only after the image was read, so the caller's cursor is unchanged whenever the
    // answer is FALSE.
    cursor = QCursor(QPixmap::fromImage(picture), ReadIconWord(image), ReadIconWord(image + 2));
    return TRUE;
}
