#pragma once
// CDC: drawing through QPainter onto a memory bitmap, a widget while it paints, an image, a printer or a
// PDF, with the coordinates, mapping modes, text metrics and pixel rules of Windows: fills and shapes
// exclude their right and bottom edges, lines leave out their last pixel, and nothing is antialiased but
// text.

#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/gui/DCTypes.h"
#include "platform/gui/GdiTypes.h"

#include <memory>

class CBitmap;
class CBrush;
class CPointWarp;
class CTakenPath;
class CFont;
class CGdiObject;
class CPalette;
class CPen;
class CRgn;
struct CDeviceCaps;
class QImage;
class QPaintDevice;
class QPainter;
class QTransform;

class CDC : public CObject
{
    DECLARE_DYNAMIC(CDC)
public:
    CDC();
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Null until the DC is created or attached; names this DC for FromHandle.
    HDC m_hDC = nullptr;

    // A memory DC: it draws on the bitmap selected into it (at first a 1x1 monochrome one, on which
    // nothing is drawn) and answers GetDeviceCaps as `dc` does (the screen when null).
    BOOL CreateCompatibleDC(CDC* dc);
    // Draws on `device` (an image, a pixmap, a printer, a PDF writer), which must outlive the DC.
    BOOL Attach(QPaintDevice* device);
    // Answers GetDeviceCaps with `caps` and draws on `device` through `toSurface`, which maps the device
    // pixels of `caps` onto it; a null device gives a DC that measures and draws nothing.
    BOOL Attach(QPaintDevice* device, const CDeviceCaps& caps, const QTransform& toSurface);
    // Draws through a painter that someone else began (a widget's paint event, an owner-drawn item),
    // answering as the screen. The painter must outlive the DC; its state is restored when the DC lets
    // it go.
    BOOL AttachPainter(QPainter* painter);
    // Ends drawing and lets the surface go; the DC can be created or attached again.
    BOOL DeleteDC();

    HDC GetSafeHdc() const { return m_hDC; }
    // The DC this handle names; null for a null or stale handle.
    static CDC* FromHandle(HDC hdc);

    int GetDeviceCaps(int index) const;
    // TRUE on printers and PDF writers.
    BOOL IsPrinting() const;

    // Printing: pages between StartPage and EndPage, the document ended by EndDoc (or by DeleteDC).
    // Results above 0 mean success.
    int StartDoc(LPCTSTR docName);
    int StartDoc(const DOCINFO* docInfo);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

    // Selection returns the object selected before (null when a handle was deleted meanwhile, or when
    // the object cannot be selected). A selected object may be deleted: the DC keeps drawing with it.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    // Memory DCs only; a bitmap can be selected into one DC at a time.
    CBitmap* SelectObject(CBitmap* bitmap);
    // Selects a copy of the region as the clipping region; returns the region kind or ERROR.
    int SelectObject(CRgn* region);
    CGdiObject* SelectObject(CGdiObject* object);
    HGDIOBJ SelectObject(HGDIOBJ object);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    // Null unless this is a memory DC.
    CBitmap* GetCurrentBitmap() const;

    // Palettes (DCPalette.cpp): every surface is true colour, so they change no drawing. SelectPalette
    // returns the palette selected before (null when none was); RealizePalette the entries of the one
    // selected. The stretch mode is kept and answered: stretching always drops and repeats whole pixels.
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette();
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;

    // SaveDC returns the new save level (0 on failure); RestoreDC takes a level, or -1 for the last.
    int SaveDC();
    BOOL RestoreDC(int savedDC);

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    UINT SetTextAlign(UINT align);
    UINT GetTextAlign() const;
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;

    // Mapping modes. The metric and English modes put y upwards; their scale comes from LOGPIXELSX/Y.
    int SetMapMode(int mode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint GetWindowOrg() const;
    // Extents change only in MM_ISOTROPIC and MM_ANISOTROPIC; isotropic keeps units square by shrinking
    // one viewport extent.
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    CSize GetWindowExt() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const;
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetViewportExt() const;
    void LPtoDP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const;
    // Sizes scale without origins and keep their signs.
    void LPtoDP(SIZE* size) const;
    void DPtoLP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPRECT rect) const;
    void DPtoLP(SIZE* size) const;

    // Clipping: rectangles in logical units, regions in device units. These return the kind of the new
    // clipping region (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR.
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(LPCRECT rect);
    // A null region removes the clipping.
    int SelectClipRgn(CRgn* region);
    int SelectClipRgn(CRgn* region, int mode);
    // Copies the clipping region, in device units, into `region`, which must have been created: 1 when
    // there is one, 0 when nothing clips (the region is left as it was), -1 on error.
    int GetClipRgn(CRgn* region) const;
    // The bounds of what can be drawn on, in logical units.
    int GetClipBox(LPRECT rect) const;

    // Lines use the pen and leave out their last pixel.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* points, int count);
    // Bezier curves from the current position: each three points are two control points and an end.
    BOOL PolyBezierTo(const POINT* points, int count);

    // Paths: between BeginPath and EndPath, MoveTo, LineTo and PolyBezierTo draw nothing and build the
    // path instead; FillPath fills it with the brush (by the fill mode), StrokePath outlines it with the
    // pen; either uses it up.
    BOOL BeginPath();
    BOOL EndPath();
    BOOL CloseFigure();
    BOOL FillPath();
    BOOL StrokePath();
    // Fills the path as FillPath does and outlines it with the pen, using it up.
    BOOL StrokeAndFillPath();
    BOOL AbortPath();
    // The points and their kinds (PT_*) of the path ended last, in logical units: with a count of 0 the
    // number of points; else that many points copied, or -1 when the count is too small or there is no
    // path. Text drawn while a path is open adds its glyph outlines, curves as Bezier points.
    int GetPath(LPPOINT points, LPBYTE types, int count) const;
    // The path ended last, taken out whole for WarpPath and FillPath (the DC has none after); FALSE, the
    // taken path emptied, without one.
    BOOL TakePath(CTakenPath& path);
    // Moves every point of a taken path (curves' control points among them) through the warp, in this
    // DC's logical units, without rounding.
    void WarpPath(CTakenPath& path, const CPointWarp& warp) const;
    // Fills a taken path as FillPath fills the DC's own (with the brush, by the fill mode); the path stays.
    BOOL FillPath(const CTakenPath& path);
    // The smallest rectangle holding every point of a taken path, in logical units; empty for none.
    CRect GetPathBounds(const CTakenPath& path) const;

    // Shapes are outlined with the pen and filled with the brush. A one-pixel outline of
    // Rectangle(l, t, r, b) covers l..r-1 and t..b-1; without a pen the fill covers l..r-2 and t..b-2.
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    // `width` and `height` are those of the ellipse that rounds the corners.
    BOOL RoundRect(int left, int top, int right, int bottom, int width, int height);
    BOOL RoundRect(LPCRECT rect, POINT corner);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    // Counter-clockwise on the screen from the ray through (x1, y1) to the ray through (x2, y2).
    BOOL Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    BOOL Arc(LPCRECT rect, POINT start, POINT end);
    BOOL Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    BOOL Pie(LPCRECT rect, POINT start, POINT end);
    BOOL Chord(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    BOOL Chord(LPCRECT rect, POINT start, POINT end);

    // Fills cover left..right-1 and top..bottom-1, in device pixels after mapping.
    void FillRect(LPCRECT rect, CBrush* brush);
    void FillSolidRect(LPCRECT rect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    // A frame one device pixel wide inside the rectangle.
    void FrameRect(LPCRECT rect, CBrush* brush);
    void InvertRect(LPCRECT rect);
    BOOL FillRgn(CRgn* region, CBrush* brush);
    // Fills with the selected brush.
    BOOL PaintRgn(CRgn* region);
    // The inside edge of the region, `width` and `height` logical units thick.
    BOOL FrameRgn(CRgn* region, CBrush* brush, int width, int height);
    BOOL InvertRgn(CRgn* region);
    // Top and left lines in the first colour, bottom and right in the second.
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    // Borders in the system colours; BF_ADJUST shrinks `rect` to what lies inside them. BF_DIAGONAL is
    // not drawn.
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    // The face of a standard control: DFC_BUTTON with DFCS_BUTTONPUSH draws a push button, raised or,
    // with DFCS_PUSHED, sunk; DFCS_INACTIVE changes nothing of the frame (the caption shows it). FALSE
    // for the kinds not drawn.
    BOOL DrawFrameControl(LPRECT rect, UINT type, UINT state);
    // Text at `point` clipped to `size` (the whole text when size is empty): DST_PREFIXTEXT underlines
    // the character after "&", DST_TEXT draws it as it is; DSS_DISABLED embosses it in the highlight
    // and shadow colours. A count of 0 takes the whole text. The brush is not used for text.
    BOOL DrawState(CPoint point, CSize size, LPCTSTR text, UINT flags, BOOL prefixText = TRUE, int count = 0,
                   HBRUSH brush = nullptr);
    // A dotted frame drawn by inverting: drawing it again removes it.
    void DrawFocusRect(LPCRECT rect);
    COLORREF SetPixel(int x, int y, COLORREF colour);
    COLORREF SetPixel(POINT point, COLORREF colour) { return SetPixel(point.x, point.y, colour); }
    // CLR_INVALID outside the surface, outside the clipping, or on surfaces that cannot be read.
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }

    // Blits read from memory DCs and image DCs. Monochrome sources draw black in the text colour and white
    // in the background colour; colour sources drawn into monochrome bitmaps turn the source DC's
    // background colour white and all else black. Raster operations: SRCCOPY, SRCPAINT, SRCAND,
    // SRCINVERT, SRCERASE, NOTSRCCOPY, NOTSRCERASE, MERGEPAINT, PATCOPY, PATINVERT, PATAND, DSTINVERT,
    // BLACKNESS and WHITENESS; the others, and those that combine with the destination on surfaces that
    // cannot (printers, PDF), return FALSE.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                    int sourceWidth, int sourceHeight, DWORD rop);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    // An image with its transparency, one image pixel a device pixel, its top-left at a logical point
    // (image lists draw this way).
    BOOL DrawQImage(int x, int y, const QImage& image);

    // Text in the selected font and the text colour, over the background colour when the background mode
    // is OPAQUE, placed by the text alignment.
    BOOL TextOut(int x, int y, LPCTSTR text, int count);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    // `widths`, when given, are the advances from each character to the next, in logical units. A font
    // with an escapement turns the text about its reference point, counter-clockwise in tenths of a
    // degree; while a path is open the text adds its outlines to it and paints nothing.
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int* widths);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const int* widths);
    // Returns the height of the text (with DT_VCENTER or DT_BOTTOM, from rect->top to the bottom of the
    // text); DT_CALCRECT only measures, setting rect->right and rect->bottom. A count of -1 takes the text
    // up to its zero. The ellipsis flags all end the line with an ellipsis.
    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);
    int DrawText(const CString& text, LPRECT rect, UINT format)
    {
        return DrawText(text, text.GetLength(), rect, format);
    }
    int DrawTextEx(LPCTSTR text, int count, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params);
    int DrawTextEx(const CString& text, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params)
    {
        return DrawTextEx(text, text.GetLength(), rect, format, params);
    }
    // Width and cell height of a text, in logical units.
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    CSize GetOutputTextExtent(LPCTSTR text, int count) const { return GetTextExtent(text, count); }
    CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
    // The advance of each character of the text in the selected font, in logical units, rounded so that
    // they add up to the text's width; answers the width (low word) and height (high word) of the text,
    // 0 for an empty text or no font.
    DWORD GetCharacterPlacement(LPCTSTR text, int count, int maxExtent, LPGCP_RESULTS results, DWORD flags);
    // In logical units.
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;
    BOOL GetOutputTextMetrics(LPTEXTMETRIC metrics) const { return GetTextMetrics(metrics); }
    // The face name of the selected font as its LOGFONT gives it.
    int GetTextFace(int count, LPTSTR faceName) const;
    int GetTextFace(CString& faceName) const;

    struct CImpl;

    // What a higher layer keeps with this DC (the text layout's fonts); deleted with the DC.
    struct CExtension
    {
        virtual ~CExtension() = default;
    };
    std::unique_ptr<CExtension> m_pExtension;

private:
    // The path ended last, for CRgn::CreateFromPath.
    friend class CRgn;
    std::unique_ptr<CImpl> m_pImpl;
};
