// Loading the picture object by content from memory, and by name through the picture folders and the
// sealed picture files.

#include "persist/ByteBlock.h"
#include "persist/SealedFile.h"
#include "pictures/BmpReader.h"
#include "pictures/DibFade.h"
#include "pictures/DibLimits.h"
#include "pictures/JpegReader.h"
#include "pictures/PdfPageNames.h"
#include "pictures/PdfPagePicture.h"
#include "pictures/PictureFile.h"
#include "pictures/PictureFolders.h"
#include "pictures/PictureObject.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

namespace {

// The packed bitmap of a BMP: its information header with the colour table or masks behind it, then
// the whole pixel area (what the file lacks of it left 0).
std::vector<BYTE> PackedDibOfBmp(const CBmpLayout& layout)
{
    const size_t infoBytes = size_t(DibPixelsOffset(layout.m_header));
    // What the buffer lacks of a suggested colour table is left 0, never read past the buffer.
    std::vector<BYTE> packed(layout.m_pInfo, layout.m_pInfo + std::min(infoBytes, layout.m_nInfoBytes));
    packed.resize(infoBytes + layout.m_nImageBytes, 0);
    if (layout.m_nPixelBytes) std::memcpy(packed.data() + infoBytes, layout.m_pPixels, layout.m_nPixelBytes);
    return packed;
}

// The packed bitmap of a JPEG, or nothing when the bytes are not one.
std::vector<BYTE> PackedDibOfJpeg(const BYTE* data, size_t size)
{
    std::vector<BYTE> packed;
    const auto target = [&packed](const BITMAPINFOHEADER& header, const RGBQUAD* table) -> BYTE* {
        const size_t tableBytes = table ? 4 * size_t(DibHeaderColourCount(header)) : 0;
        const size_t imageBytes =
            size_t(DibStride(header.biWidth, DibBitsPerPixel(header)) * DibRows(header));
        packed.assign(sizeof header + tableBytes + imageBytes, 0);
        std::memcpy(packed.data(), &header, sizeof header);
        if (tableBytes) std::memcpy(packed.data() + sizeof header, table, tableBytes);
        return packed.data() + sizeof header + tableBytes;
    };
    if (!DecodeJpegMemory(data, size, target)) packed.clear();
    return packed;
}

// A fade that changes the picture turns black into the ink colour (palette pictures) and then lightens
// every colour, as the DIB picture does when it loads.
void InkAndFade(std::vector<BYTE>& packed, COLORREF inkColour, double fade)
{
    if (!FadeChangesPicture(fade)) return;
    BITMAPINFOHEADER header;
    std::memcpy(&header, packed.data(), sizeof header);
    if (header.biBitCount <= 8) {
        auto* table = reinterpret_cast<RGBQUAD*>(packed.data() + header.biSize);
        FadeColourTable(table, int(DibHeaderColourCount(header)), inkColour, fade);
        return;
    }
    const bool masked = header.biCompression == BI_BITFIELDS;
    const size_t masksBytes = masked && header.biSize < 52 ? 12 : 0;
    const auto* masks = masked ? reinterpret_cast<const DWORD*>(packed.data() + sizeof header) : nullptr;
    FadePixels(packed.data() + header.biSize + masksBytes, header, fade, masks);
}

bool EndsWithNoCase(const CString& name, LPCTSTR ending)
{
    const int length = int(std::strlen(ending));
    return name.GetLength() > length && name.Right(length).CompareNoCase(ending) == 0;
}

// A relative name as the first picture folder holding it; other names, and names found nowhere, as given.
CString FindPictureFile(const CString& name)
{
    if (name.IsEmpty() || name[0] == '/') return name;
    // The ready-made forms name the program's pictures with backslashes ("DecorativeText\\...").
    CString relative = name;
    relative.Replace('\\', '/');
    const CString folders = GetPictureSearchFolders();
    for (int start = 0; start <= folders.GetLength();) {
        int end = folders.Find(';', start);
        if (end < 0) end = folders.GetLength();
        const CString folder = folders.Mid(start, end - start);
        if (!folder.IsEmpty()) {
            const CString path =
                folder[folder.GetLength() - 1] == '/' ? folder + relative : folder + "/" + relative;
            struct stat info;
            if (::stat(path.ToUtf8().c_str(), &info) == 0) return path;
        }
        start = end + 1;
    }
    return name;
}

constexpr COLORREF kNoPdfInk = 0xFF000000;

} // namespace

BOOL CPictureObject::LoadDibFromMemory(const BYTE* data, size_t size, COLORREF inkColour, double fade)
{
    std::vector<BYTE> packed = PackedDibOfJpeg(data, size);
    CBmpLayout layout;
    if (packed.empty() && ReadBmpLayout(data, size, layout)) packed = PackedDibOfBmp(layout);
    if (packed.empty()) return FALSE;
    InkAndFade(packed, inkColour, fade);
    return SetDib(packed.data(), packed.size());
}

BOOL CPictureObject::LoadFromMemory(const BYTE* data, size_t size, int resolutionX, int resolutionY,
                                    double scale, COLORREF inkColour, double fade, int makeMask)
{
    Clear();
    if (m_enhMetafile.LoadMemory(data, size, scale)) return TRUE;
    if (m_metafile.LoadMemory(data, size, scale, inkColour, fade)) return TRUE;
    if (!LoadDibFromMemory(data, size, inkColour, fade)) return FALSE;
    m_loadResolution = CSize(resolutionX, resolutionY);
    m_bMakeMask = makeMask != 0;
    return TRUE;
}

BOOL CPictureObject::LoadPdfPage(const CPdfPagePictureRequest& request, int makeMask)
{
    CPdfPagePicture page;
    // The page comes inked and faded.
    if (!RenderPdfPagePicture(request, page) ||
        !LoadDibFromMemory(page.m_bmpFile.data(), page.m_bmpFile.size(), kNoPdfInk, 1.0))
        return FALSE;
    m_loadResolution = page.m_resolution;
    m_bMakeMask = makeMask != 0;
    return TRUE;
}

BOOL CPictureObject::Load(LPCTSTR name, int resolutionX, int resolutionY, double scale, int bitsPerPixel,
                          int colourFlag, int page, COLORREF inkColour, double fade, int makeMask)
{
    Clear();
    const CString given = name ? name : "";
    const CString path = FindPictureFile(given);
    if (page >= 0 && CheckPdfFileName(given).IsEmpty())
        return LoadPdfPage(
            {path, page, resolutionX, resolutionY, scale, bitsPerPixel, colourFlag, inkColour, fade},
            makeMask);
    const CPictureFile file(OpenPictureFile(path));
    if (!file) return FALSE;
    std::vector<BYTE> bytes = ReadWholePictureFile(file.get());
    if (EndsWithNoCase(given, ".pvg")) {
        CByteBlock contents;
        if (bytes.empty() || bytes.size() > 0xFFFFFFFF ||
            !UnsealFileBytes(bytes.data(), DWORD(bytes.size()), kSealedPictureKey, contents))
            return FALSE;
        return LoadFromMemory(contents.GetData(), contents.GetSize(), resolutionX, resolutionY, scale,
                              inkColour, fade, makeMask);
    }
    return LoadFromMemory(bytes.data(), bytes.size(), resolutionX, resolutionY, scale, inkColour, fade,
                          makeMask);
}

void MakeCompanionFileName(CString& name)
{
    for (const char* ending : {".jpg", ".jpe", ".jpeg", ".bmp", ".wmf", ".emf"}) {
        if (EndsWithNoCase(name, ending)) {
            name = name.Left(name.GetLength() - int(std::strlen(ending))) + ".pvg";
            return;
        }
    }
}
