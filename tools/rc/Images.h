#pragma once
// Bitmaps and icons, from their files into the layouts their resources have.
//
// A bitmap resource is the .bmp file without its 14-byte file header ("BM", the file size, two reserved
// WORDs and the offset of the bits): what remains is the BITMAPINFO and the bits.
//
// An .ico file is a directory, a WORD 0, a WORD 1 and the image count (WORD), then an entry of 16 bytes
// for each image: width, height, colour count, reserved (BYTEs), planes, bit count (WORDs), the size and
// the file offset of the image (DWORDs). Each image becomes a resource of type 3 (RT_ICON) under a
// number of its own; the resource that the script names, of type 14 (RT_GROUP_ICON), holds the same
// directory with each entry's file offset replaced by the image's number (a WORD), 14 bytes an entry.
//
// A .cur file has the same layout with the type WORD 2, and the planes and bit count WORDs of an entry
// hold the hot spot's x and y. Each image becomes a resource of type 1 (RT_CURSOR): the hot spot's two
// WORDs, then the image. The resource the script names, of type 12 (RT_GROUP_CURSOR), holds the
// directory with entries of 14 bytes: width and height (WORDs, the height doubled for the image's mask
// as Windows keeps it), planes 1, the image's bit count (from its header), the resource's size (DWORD)
// and the image's number (WORD).

#include "tools/rc/Error.h"

#include <string>
#include <vector>

namespace rc {

// Throws CRcError at `where` when `contents` is no bitmap file; `name` is the file's name for the message.
std::vector<unsigned char> BitmapResourceData(const std::string& contents, const std::string& name,
                                              const SourceLocation& where);

struct IconImage
{
    std::vector<unsigned char> entry; // the first 12 bytes of its directory entry
    std::vector<unsigned char> data;
};

// Throws CRcError at `where` when `contents` is no icon file (with `cursor`, no cursor file), or an
// image lies outside it.
std::vector<IconImage> ReadIconFile(const std::string& contents, const std::string& name,
                                    const SourceLocation& where, bool cursor = false);

// The group directory over images numbered firstId, firstId + 1, ...
std::vector<unsigned char> BuildIconGroup(const std::vector<IconImage>& images, uint16_t firstId);

// A cursor image's resource: its hot spot, then the image.
std::vector<unsigned char> CursorImageData(const IconImage& image);
// The cursor group directory over images numbered firstId, firstId + 1, ...
std::vector<unsigned char> BuildCursorGroup(const std::vector<IconImage>& images, uint16_t firstId);

} // namespace rc
