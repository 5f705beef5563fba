#pragma once
// The geometry block every box of a document form carries: its name and id, its position and size
// settings, page spanning, stretching, background colour and frame, with the text that is
// the base of every box's stored text.

#include "forms/model/BoxSpecs.h"
#include "forms/model/FrameStyle.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "text/ColourText.h"

class CBoxGeometry
{
public:
    CBoxGeometry();
    virtual ~CBoxGeometry() = default;
    CBoxGeometry(const CBoxGeometry&) = default;
    CBoxGeometry& operator=(const CBoxGeometry&) = default;

    void Reset();
    void Assign(const CBoxGeometry& other) { *this = other; }
    // Equal ids, names (exactly), positions, sizes, flags taken as on or off, backgrounds and frames.
    BOOL IsEqual(const CBoxGeometry& other) const;

    // Version "b": 15 items packed by the string-list codec, the frame's own text last.
    CString WriteText() const;
    // Versions "a" (14 items; the frame as a width, padding and colour) and "b" (15 items). FALSE on
    // any fault, with the members read until then kept and the rest reset; never raises.
    BOOL ReadText(LPCTSTR text);

    // The box at the top left corner of the printable page, as large as the printable page.
    void SetFullPage();
    void SetY(const CBoxPositionSpec& y) { m_y = y; }
    void SetHeight(const CBoxSizeSpec& height) { m_height = height; }

    CString m_name;
    int m_id = 0; // given by the form; other boxes refer to the box by it
    CBoxPositionSpec m_x;
    CBoxPositionSpec m_y;
    CBoxSizeSpec m_width;
    CBoxSizeSpec m_height;
    int m_allowPageSpanning = 0; // flags: any non-zero value is on
    int m_stretchHeight = 0;
    COLORREF m_background = DEFAULT_COLOUR;
    CFrameStyle m_frame;
};
