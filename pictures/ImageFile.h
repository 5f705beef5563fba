#pragma once
// CImageFile: a device-independent bitmap in one block (its header, palette and rows, bottom row first,
// each padded to 4 bytes), written as a BMP, JPEG, PNG or icon file. The image "printers" write every
// printed page through it, and a DIB picture saves itself with it. Every write is checked: a failure
// answers FALSE with a last-error text, and a file written by SaveToFile is removed again.

#include "platform/base/DibTypes.h"
#include "platform/base/String.h"

#include <cstdio>
#include <memory>

class CImageStream;

// Image types: the format a Save writes.
inline constexpr int kImageTypeBmp = 0;
inline constexpr int kImageTypeJpeg = 1;
inline constexpr int kImageTypePng = 2;
inline constexpr int kImageTypeIcon = 3;

class CImageFile
{
public:
    explicit CImageFile(int type = kImageTypeBmp);
    virtual ~CImageFile();
    CImageFile(const CImageFile&) = delete;
    CImageFile& operator=(const CImageFile&) = delete;

    // An image of 1, 4, 8 or 24 bits a pixel (depths between are rounded up, above 8 become 24), its
    // palette zero-filled; returns the block, or null (the image empty) when it cannot be had.
    BYTE* Create(int width, int height, int bitsPerPixel, int type);
    void Clear();

    // Opens the path for writing and saves; on any failure the file is removed and the result FALSE.
    BOOL SaveToFile(LPCTSTR path, int type);
    // Saves into an open file, which stays open.
    BOOL SaveToFileHandle(FILE* file, int type);
    // Types 0 to 3; any other sets "Unsupported operation for this format".
    BOOL Save(CImageStream& stream, int type);

    void SetXResolution(int dotsPerInch);
    void SetYResolution(int dotsPerInch);
    void SetJpegQuality(int quality);

    const BITMAPINFOHEADER& GetHeader() const { return m_header; }
    int GetStride() const { return m_nStride; }
    int GetType() const { return m_nType; }
    // Null when the image is empty.
    BYTE* GetBits() const { return m_pBits; }
    // Null when the image has no palette (24 bits, or empty).
    RGBQUAD* GetPalette() const;
    int GetPaletteSize() const { return int(m_header.biClrUsed); }
    void GetPaletteRgb(int index, BYTE& red, BYTE& green, BYTE& blue) const;
    // Every palette entry i is (i, i, i).
    bool IsGreyScale() const;
    // 40 + palette bytes + image size.
    size_t GetDibSize() const;
    const CString& GetLastError() const { return m_strLastError; }
    // For the code that fills the image from elsewhere.
    void SetLastError(LPCTSTR message) { m_strLastError = message; }

    // Swaps the first and third byte of every 3-byte group of a row.
    void SwapRedBlue(BYTE* row, int length) const;

protected:
    BOOL SaveBmp(CImageStream& stream);
    BOOL SaveJpeg(CImageStream& stream);
    BOOL SavePng(CImageStream& stream);
    BOOL SaveIcon(CImageStream& stream);
    BOOL Fail(LPCTSTR message);

private:
    std::unique_ptr<BYTE[]> m_pBlock;
    BITMAPINFOHEADER m_header{};
    int m_nStride = 0;
    BYTE* m_pBits = nullptr;
    int m_nType;
    BYTE m_nColourKind = 0; // 1 palette image, 2 RGB image
    CString m_strLastError;
    BYTE m_nJpegQuality = 75;
    int m_nXResolution = 0;
    int m_nYResolution = 0;
};

// The image of each format, for callers that name the format by its class.
class CBmpImageFile : public CImageFile
{
public:
    CBmpImageFile() : CImageFile(kImageTypeBmp) {}
};

class CJpegImageFile : public CImageFile
{
public:
    CJpegImageFile() : CImageFile(kImageTypeJpeg) {}
};

class CPngImageFile : public CImageFile
{
public:
    CPngImageFile() : CImageFile(kImageTypePng) {}
};

class CIconImageFile : public CImageFile
{
public:
    CIconImageFile() : CImageFile(kImageTypeIcon) {}
};
