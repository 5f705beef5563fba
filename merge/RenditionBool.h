#pragma once
// The Flag Graphic rendition: a yes/no value drawn as a tick, a cross, a strike-out line, a circle or
// a black box, one graphic for each of the three flag states.

#include "merge/MergeFieldPart.h"
#include "platform/base/Geometry.h"

#include <vector>

enum EFlagGraphic
{
    kGraphicTick = 0,
    kGraphicCross = 1,
    kGraphicNothing = 2,
    kGraphicStrikeout = 3,
    kGraphicEncircle = 4,
    kGraphicBlackout = 5,
};

// The Flag Graphic's edit page.
inline constexpr UINT kRenditionBoolDialog = 520;
// Draw's options: without this bit the item shows a placeholder and no graphic is drawn.
inline constexpr int kDrawFlagGraphic = 0x2;

// What a graphic puts into its rectangle: lines of a pen `penWidth` wide, an ellipse outline filling
// the rectangle, or the rectangle blacked out.
struct SFlagGraphicShape
{
    int penWidth = 0;
    std::vector<std::vector<CPoint>> lines;
    BOOL ellipse = FALSE;
    BOOL blackout = FALSE;
};
// The shape of the graphic in the rectangle, all divisions integer ones; nothing for Nothing or an
// unknown code.
SFlagGraphicShape ShapeFlagGraphic(int graphic, const CRect& rect);

class CRenditionBool : public CMergeRendition
{
    DECLARE_DYNAMIC(CRenditionBool)
public:
    CRenditionBool() { Reset(); }
    CRenditionBool(const CRenditionBool& other) { *this = other; }
    CRenditionBool& operator=(const CRenditionBool& other);
    bool operator==(const CRenditionBool& other) const;

    void Reset();
    // "a", the rendition's text and the three graphics.
    CString WriteText() const override;
    // Version "a" with 5 elements, each graphic a signed number from 0 to 5.
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override { return MakeMergePartPage(*this, kRenditionBoolDialog); }

    // TrueGraphic for the state 1, FalseGraphic for 0, NotGivenGraphic for any other.
    int GraphicFor(int flagState) const;

    int m_nTrueGraphic;
    int m_nFalseGraphic;
    int m_nNotGivenGraphic;
};
