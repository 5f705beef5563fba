#pragma once
// The print settings every document form carries: the printer/paper configuration it prints on (kept
// as its name), the watermark drawn behind its boxes and how that picture is rendered on paper and on
// screen, the page border and the two texts that describe the form. The form stores them as one item
// of its own text.

#include "forms/model/FrameStyle.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "values/FixedDecimal.h"

// Where the watermark picture sits in its area.
enum EWatermarkAlign
{
    kWatermarkCentre = 0,
    kWatermarkNorth,
    kWatermarkSouth,
    kWatermarkEast,
    kWatermarkWest,
    kWatermarkNorthEast,
    kWatermarkNorthWest,
    kWatermarkSouthEast,
    kWatermarkSouthWest,
};

enum EWatermarkTiling
{
    kWatermarkNotTiled = 0,
    kWatermarkTiledWhole = 1, // whole copies only
    kWatermarkTiledCut = 2,   // copies cut at the area's edges
};

// The depth in which a PDF watermark page is rendered.
enum EWatermarkColours
{
    kColoursBlackWhite = 0,
    kColours16,
    kColours256,
    kColoursFull,
    kColoursDevice,
    kColoursAutomatic,
};

class CPrintSettings
{
public:
    CPrintSettings() { Reset(); }
    virtual ~CPrintSettings() = default;
    CPrintSettings(const CPrintSettings&) = default;
    CPrintSettings& operator=(const CPrintSettings&) = default;

    void Reset();
    void CopyFrom(const CPrintSettings& other) { *this = other; }
    // Texts exactly, flags taken as on or off, decimals as numbers, the borders by their own test.
    BOOL IsEqual(const CPrintSettings& other) const;

    // Version "h": 28 items packed by the string-list codec.
    CString WriteText() const;
    // Versions "a" to "h" with exactly 2, 5, 6, 23, 24, 25, 27 and 28 items; the items a version
    // lacks keep their defaults. FALSE for any other text or an item its reader refuses, with the
    // values read until then kept.
    BOOL ReadText(LPCTSTR text);

    CString m_printerPaperName;
    int m_watermarkFromFile; // flag: the fixed file, else the file the field code gives per record
    CString m_watermarkFile;
    CString m_watermarkFieldCode;   // empty: no watermark from the records
    UINT m_printerOptions;          // bit 0: print on the whole paper, ignoring the margins
    int m_watermarkAlign;           // EWatermarkAlign
    int m_watermarkTiling;          // EWatermarkTiling
    int m_watermarkStretch;         // flag: as large as fits, proportions kept
    int m_printColours;             // EWatermarkColours
    int m_printSmoothing;           // flag
    int m_screenColours;            // EWatermarkColours
    int m_screenSmoothing;          // flag
    int m_usePrintSettingsOnScreen; // flag
    CFixedDecimal m_magnification;  // percent
    CString m_watermarkPages;       // the PDF page of each form page: "1-", "1-3,7-"
    CFixedDecimal m_shiftX;         // inches, may be negative
    CFixedDecimal m_shiftY;
    int m_bleed; // flag: the watermark covers the whole sheet rather than the printing area
    CString m_description;
    CString m_formId;
    CFrameStyle m_pageBorder;
    int m_dpi;                  // resolution a PDF watermark page is rendered at
    CFixedDecimal m_fade;       // percent; 0 draws the picture unfaded
    COLORREF m_watermarkColour; // one-colour pictures drawn in it; DEFAULT_COLOUR keeps their colours
    int m_transparent;          // flag
    // Not stored: the advice a form made for labels or envelopes shows when it is first displayed, and
    // the name under which the user may turn that prompt off.
    CString m_newFormMessage;
    CString m_newFormPromptName;
};
