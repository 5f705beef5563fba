#pragma once
// CPictureObject: the picture every other part loads and sizes. It holds at most one of a packed
// device-independent bitmap (its header, colour table and rows, as a bitmap resource holds them, with its
// size in pixels and the resolution it was taken at), a Windows metafile or an enhanced metafile; when
// asked which, the bitmap comes first, then the Windows metafile. Long operations show the built-in busy
// picture in the picture panel of their progress window. Drawing, placing and the palette are the GUI
// layer's (ui/pictures/gui/PictureObjectDraw.cpp): whoever draws links ui_pictures_gui.

#include "pictures/EnhMetafilePicture.h"
#include "pictures/MetafilePicture.h"
#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstddef>
#include <memory>
#include <vector>

class CDC;
class CPalette;
class CWnd;
struct CPdfPagePictureRequest;

class CPictureObject
{
public:
    CPictureObject();
    CPictureObject(const CPictureObject&) = delete;
    CPictureObject& operator=(const CPictureObject&) = delete;
    virtual ~CPictureObject();

    // The built-in busy picture, taken at 300 dots per inch both ways with the mask flag set, so that a
    // two-colour artwork would show its ink over a transparent ground; the picture stays empty when the
    // program's resources lack it.
    BOOL LoadBusyPicture();
    // Loads by content, whatever the bytes were called: an enhanced metafile by its signature, a placeable
    // Windows metafile by its key, then JPEG, then BMP. The metafiles use only scale, inkColour and fade;
    // a bitmap's resolution is the one asked for (0 for its pixels as they are). A fade more than 0.005
    // from 1.0 gives a palette bitmap's black the ink colour and lightens the bitmap by it; a Windows
    // metafile is inked and faded as it loads; an enhanced metafile is never changed. With makeMask set a
    // bitmap of two colours, one of them white, draws only its other colour.
    BOOL LoadFromMemory(const BYTE* data, size_t size, int resolutionX, int resolutionY, double scale,
                        COLORREF inkColour, double fade, int makeMask);
    // Loads a file by name: a relative name is looked for in the picture search folders first. A name
    // ending in ".pvg" is a sealed picture file, unsealed with the picture key and loaded by content; when
    // it cannot be unsealed the load fails and no other loader is tried. A name ending in ".pdf" with a
    // page of 0 or more is that page rendered (PdfPagePicture.h) at the resolution times the scale in
    // the colour depth and colour flag, inked and faded. Other names are loaded by content from regular
    // files within the picture size caps.
    BOOL Load(LPCTSTR name, int resolutionX, int resolutionY, double scale, int bitsPerPixel, int colourFlag,
              int page, COLORREF inkColour, double fade, int makeMask);
    void Clear();
    BOOL IsLoaded() const { return HasBitmap() || m_metafile.IsLoaded() || m_enhMetafile.IsLoaded(); }
    BOOL HasBitmap() const { return !m_dib.empty(); }
    // Whether ink colours change the picture: a bitmap of two colours, or a Windows metafile drawn in
    // black and white.
    bool IsTwoColour() const;
    // Whether fades change the picture: a bitmap or a Windows metafile.
    bool CanFade() const { return HasBitmap() || m_metafile.IsLoaded(); }
    // The loaded part's size for x and y target units per inch; 1 x 1 when nothing is loaded.
    CSize GetSize(double x, double y) const;
    // The loaded part's size in inches; 1.0 when nothing is loaded.
    double GetWidthInches() const;
    double GetHeightInches() const;
    // Bytes the loaded part holds: the bitmap's packed bytes or the metafile's size; 0 when empty.
    DWORD GetMemoryCost() const;
    // Whether the load asked for a two-colour bitmap's white to be transparent.
    BOOL GetMakeMask() const { return m_bMakeMask; }
    const CMetafilePicture& GetMetafile() const { return m_metafile; }

    // Draws the loaded part into the destination (device units, `origin` subtracted from it and from the
    // clip), clipped to the clip: a bitmap stretched, a Windows metafile whole at its proportions,
    // centred, an enhanced metafile filling it. 0 when nothing is loaded or the destination is empty.
    int Draw(CDC* dc, const CRect& destination, const CRect& clip, CPoint origin) const;
    // Draws the picture at `size` (fitted to the area first when `fit` is set) placed in the area at
    // `alignment` (0 to 8, EPlace of ui/dialogs/RectPlacement.h) and, with tiling 1 or 2, repeated to
    // cover it (whole tiles only, or cut ones too); every tile moved by `offset`.
    void DrawPlaced(CDC* dc, const CRect& area, const CRect& clip, CPoint origin, CSize size, int alignment,
                    int tiling, BOOL fit, CPoint offset) const;
    // The bitmap's palette, else the enhanced metafile's own; null for a Windows metafile or nothing.
    CPalette* GetPalette() const;
    // Realises the palette in the window's client area (as a background palette unless `foreground`),
    // invalidating the window without erasing when colours were realised; their number, or -1 without a
    // palette.
    int RealizePalette(CWnd* window, BOOL foreground) const;
    // The bitmap's colour depth in the user's words, "vector graphics" for a metafile, empty when nothing
    // is loaded.
    CString GetDescription() const;

    // What the GUI layer makes of the picture to draw it (a DIB section, a palette), made at the first
    // drawing and dropped with the picture.
    struct CDrawingForm
    {
        virtual ~CDrawingForm() = default;
    };
    const CEnhMetafilePicture& GetEnhMetafile() const { return m_enhMetafile; }

    // The packed bitmap; empty when nothing is loaded.
    const std::vector<BYTE>& GetDib() const { return m_dib; }
    CSize GetPixelSize() const { return m_pixels; }
    // Dots per inch each way, from the header's pixels per metre; 0 where the header does not say.
    CSize GetResolution() const { return m_dotsPerInch; }
    // The resolution the bitmap was loaded at, which sizes it; 0 each way sizes it by its pixels.
    CSize GetLoadResolution() const { return m_loadResolution; }

private:
    // Keeps a copy of the bitmap; FALSE, with the picture empty, when its header or size is not that
    // of an uncompressed bitmap.
    BOOL SetDib(const BYTE* dib, size_t size);

    BOOL LoadPdfPage(const CPdfPagePictureRequest& request, int makeMask);
    // A JPEG or BMP in memory as a packed bitmap, inked and faded; FALSE when it is neither.
    BOOL LoadDibFromMemory(const BYTE* data, size_t size, COLORREF inkColour, double fade);
    // The drawing form, made the first time it is asked for.
    CDrawingForm& GetDrawingForm() const;

    CMetafilePicture m_metafile;
    CEnhMetafilePicture m_enhMetafile;
    std::vector<BYTE> m_dib;
    CSize m_pixels;
    CSize m_dotsPerInch;
    CSize m_loadResolution;
    BOOL m_bMakeMask = FALSE;
    mutable std::unique_ptr<CDrawingForm> m_pDrawingForm;
};

// The key value of the sealed picture files (".pvg") the program ships.
inline constexpr DWORD kSealedPictureKey = 0x50564731;

// The name of the program's sealed picture file for a picture file name: a name ending in ".jpg", ".jpe",
// ".jpeg", ".bmp", ".wmf" or ".emf" (case aside, and longer than that ending) gets ".pvg" in its place;
// other names are left as they are.
void MakeCompanionFileName(CString& name);
