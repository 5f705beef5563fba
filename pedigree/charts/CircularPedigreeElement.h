#pragma once
// The circular pedigree element ("c"): a box of a document form showing the ancestors of the form's
// animal as a disc, the animal in the centre circle and one ring a generation around it, each ring cut
// into a sector for every ancestor. Each ring's text is generated from its details or is the ring's own
// custom text. The geometry is laid out here (CircularGeometry.h); the drawing, with the texts bent along
// the rings, is the GUI half's (pedigree/charts/gui).

#include "forms/model/BoxFactory.h"
#include "forms/model/FormBox.h"
#include "forms/render/TextLayout.h"
#include "pedigree/charts/CircularGeometry.h"
#include "pedigree/charts/GenerationTextTable4.h"

#include <vector>

class CCircularPedigreeElement : public CFormBox
{
    DECLARE_DYNAMIC(CCircularPedigreeElement)
public:
    // Ring 0 is the centre, ring r the r-th generation of ancestors.
    static constexpr int kRings = CGenerationTextTable4::kMaxCircularGenerations + 1;
    static constexpr LPCTSTR kDefaultName = "Ancestors";

    CCircularPedigreeElement() { Reset(); }

    CConfigObject* Clone() const override { return new CCircularPedigreeElement(*this); }
    BOOL IsEqual(const CConfigObject* other) const override;
    // The default settings of three rings, no custom texts, the box named "Ancestors", no prefixes and
    // nothing laid out.
    void Reset() override;
    // "c", the geometry text, the settings' text, the father's, father's caret, mother's and mother's
    // caret prefixes, the custom-text mask, then the custom markup and style of each ring in use whose
    // mask bit is set.
    CString WriteText() const override;
    // Also "a" (no prefixes) and "b"; both kept the chart's lines in the box's frame, which moves them
    // into the settings and drops the frame. FALSE on any fault, and for a generation count outside 3..8.
    BOOL ReadText(LPCTSTR text) override;
    void ResetLayout() override;
    char GetKindLetter() const override { return 'c'; }
    // Every sector's text and the centre's expanded for the record.
    void PrepareForRecord(CRegister* reg, int record) override;
    // The radii of the rings in the largest even square centred in the content size, and every sector's
    // text laid out for its sector; `context` is the register of the record. A height of -1 (measuring)
    // lays nothing out. Answers the size given.
    CSize LayoutContents(LPARAM context, const CDocForm& form, CLayoutDevice& device, int contentWidth,
                         int contentHeight, int roomOnPage, int printableHeight) override;

    // The generations a wizard chose, clamped to a circular chart's, with the default sizes and details
    // of the count, and the halves' prefixes.
    void SetSubject(const CChartSubject& subject);
    // The markup and text style of a ring: its custom ones when its mask bit is set, else the generated.
    void GetRingTexts(int ring, CString* markup, CString* style) const;
    // The style value of a ring: the centre's for ring 0.
    const CStyleValue& GetRingStyle(int ring) const;

    CGenerationTextTable4 m_table;
    DWORD m_customMask = 0; // bit r: ring r shows its custom text
    CString m_customMarkup[kRings];
    CString m_customStyle[kRings];
    CChartSides m_sides;

    // What PrepareForRecord and LayoutContents leave for the drawing.
    std::vector<CString> m_ancestorTexts; // outermost ring first, each ring's sectors in order
    CString m_centreText;
    CCircularGeometry m_geometryLaidOut;
    std::vector<CTextLayout> m_sectorLayouts; // in the order of the texts
    CTextLayout m_centreLayout;
    int m_preparedWidth = 0; // the content size laid out for
    int m_preparedHeight = 0;

private:
    void DiscardLayout();
};

// The markup and text style a ring shows when it has no custom text: for the centre the subject's name
// and details, for a ring the ancestor's name and details joined as the ring's room suits. A ring beyond
// the count gets the name alone and leaves `style` untouched.
void MakeDefaultRingTexts(int ring, int generations, const CStyleValue& options, CString& markup,
                          CString* style);
// "Circular - 5G GG-P"; "Circular - Middle" for the centre; empty for a ring beyond the count.
CString CircularRingStyleName(int ring, int generations);
