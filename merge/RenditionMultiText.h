#pragma once
// The Text (Multiline) rendition: a text of several lines drawn as a block, in fixed line bands, or
// in a grid of character cells, its lines joined into one on request.

#include "merge/MergeFieldPart.h"
#include "values/FixedDecimal.h"

inline constexpr UINT kRenditionMultiTextDialog = 522;
// Flags. The page never sets Cells and Lined together; Cells wins when both are.
inline constexpr DWORD kMultiTextCells = 0x80000000u;
inline constexpr DWORD kMultiTextWordWrap = 0x40000000u;
inline constexpr DWORD kMultiTextJoinLines = 0x20000000u;
inline constexpr DWORD kMultiTextLined = 0x10000000u;

class CRenditionMultiText : public CMergeRendition
{
    DECLARE_DYNAMIC(CRenditionMultiText)
public:
    CRenditionMultiText() { Reset(); }
    CRenditionMultiText(const CRenditionMultiText& other) { *this = other; }
    CRenditionMultiText& operator=(const CRenditionMultiText& other);
    bool operator==(const CRenditionMultiText& other) const;

    void Reset();
    // "c", the rendition's text, CellWidth, GapX, LineHeight, GapY, TextIfNotGiven, Flags, JoinText and
    // the case letter.
    CString WriteText() const override;
    // Version "a" (8 elements), "b" (9, with the join text) or "c" (10, with the case letter).
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kRenditionMultiTextDialog);
    }
    // Widths scale with factorX, heights with factorY.
    void Scale(double factorX, double factorY);

    // The value, or TextIfNotGiven when it is empty, in the chosen case.
    CString TextToDraw(LPCTSTR value) const;

    CFixedDecimal m_cellWidth;
    CFixedDecimal m_gapX;
    CFixedDecimal m_lineHeight;
    CFixedDecimal m_gapY;
    CString m_strTextIfNotGiven;
    DWORD m_nFlags;
    CString m_strJoinText;
    int m_nCaseConversion;
};
