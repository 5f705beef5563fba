#pragma once
// The Text rendition: a one-line text drawn as a block, or one character per cell as on a form with a
// box for every letter.

#include "merge/MergeFieldPart.h"
#include "values/FixedDecimal.h"

inline constexpr UINT kRenditionTextDialog = 521;
// Flags: the text goes into character cells.
inline constexpr DWORD kTextCells = 0x80000000u;

class CRenditionText : public CMergeRendition
{
    DECLARE_DYNAMIC(CRenditionText)
public:
    CRenditionText() { Reset(); }
    CRenditionText(const CRenditionText& other) { *this = other; }
    CRenditionText& operator=(const CRenditionText& other);
    bool operator==(const CRenditionText& other) const;

    void Reset();
    // "b", the rendition's text, CellSize, CellGap, TextIfNotGiven, Flags and the case letter.
    CString WriteText() const override;
    // Version "a" (6 elements, no case letter) or "b" (7).
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override { return MakeMergePartPage(*this, kRenditionTextDialog); }
    // CellSize and CellGap scale with the width.
    void Scale(double factorX, double factorY);

    // The value, or TextIfNotGiven when it is empty, in the chosen case.
    CString TextToDraw(LPCTSTR value) const;

    CFixedDecimal m_cellSize;
    CFixedDecimal m_cellGap;
    CString m_strTextIfNotGiven;
    DWORD m_nFlags;
    int m_nCaseConversion;
};
