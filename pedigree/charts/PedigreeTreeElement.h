#pragma once
// The ancestor tree element ("r"): a box of a document form showing the ancestors of the form's
// animal, one column per generation from the parents outwards, each ancestor in a cell with the
// details its generation's option set chooses or the generation's own text. Its geometry is
// CAncestorLayout; the drawing on a device is the GUI half's (pedigree/charts/gui).

#include "forms/model/BoxFactory.h"
#include "forms/model/FormBox.h"
#include "forms/model/TextAreas.h"
#include "pedigree/charts/AncestorLayout.h"
#include "pedigree/charts/GenerationTextTable3.h"

#include <vector>

// The code a hit on an ancestor's cell answers: the form view opens that ancestor.
inline constexpr int kHitAncestorCell = 1209;

// What a text of a cell holds, for its text style's name.
enum EAncestorTextKind
{
    kAncestorName,
    kAncestorDetails,
    kAncestorLabel,
};

class CPedigreeTreeElement : public CFormBox
{
    DECLARE_DYNAMIC(CPedigreeTreeElement)
public:
    static constexpr int kGenerations = CGenerationTextTable3::kMaxTreeGenerations;
    // The box's name in a new element; pedigree forms find their tree by it.
    static constexpr LPCTSTR kDefaultName = "Ancestors";

    CPedigreeTreeElement() { Reset(); }

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    // The default settings, no custom texts, the box named "Ancestors", no prefixes, no texts built.
    void Reset() override;
    // "c", the geometry text, the settings' text, the father's, father's caret, mother's and
    // mother's caret prefixes, the custom-text mask, then the custom text of each generation in use
    // whose mask bit is set.
    CString WriteText() const override;
    // Also "a" (no prefixes, the mask as item 3) and "b"; both kept their line settings in the box's
    // frame, which moves them into the settings and drops the frame. FALSE on any fault, and for a
    // generation count that is no tree's.
    BOOL ReadText(LPCTSTR text) override;
    // The box's layout results, both chart layouts and the measured sizes forgotten.
    void ResetLayout() override;
    char GetKindLetter() const override { return 'r'; }
    // The cell texts of every ancestor slot expanded for the record.
    void PrepareForRecord(CRegister* reg, int record) override;
    // Lays the chart out in the content size and the built texts into their cells; `context` is the
    // register of the record. A height of -1 (measuring) lays nothing out. Answers the size given.
    CSize LayoutContents(LPARAM context, const CDocForm& form, CLayoutDevice& device, int contentWidth,
                         int contentHeight, int roomOnPage, int printableHeight) override;

    // The generations a wizard chose, clamped to a tree's, with the default widths and details of the
    // count, and the halves' prefixes.
    void SetSubject(const CChartSubject& subject);
    // The template of a generation: its custom text when its mask bit is set, else `scratch` filled
    // from its option set.
    const CTextAreas& GetGenerationText(int generation, CTextAreas& scratch) const;
    // The chart laid out with lines for a device rectangle of the size; kept while the size stays.
    // `automaticLineColour` stands for the automatic line colour on the device.
    const CAncestorLayout& GetDrawLayout(int width, int height, COLORREF automaticLineColour) const;
    // The ancestor's cell under a point of the drawn chart, relative to the element: its key and
    // kHitAncestorCell. FALSE, the outputs untouched, when there is none.
    BOOL HitTest(CPoint point, CString* key, int* code) const;
    // Over an ancestor's cell, the link to that ancestor ("FatherMother"), which the form view follows
    // on a double click; the point is scaled from the size shown to the size last drawn.
    void GetHitInfo(CPoint at, CSize shown, UINT keyFlags, SFormHitInfo& info) const override;
    // The key prefix and caret prefix of the ancestor's side: the father's for the first half of the
    // generation.
    const CString& GetSidePrefix(int generation, int index) const;
    const CString& GetSideCaretPrefix(int generation, int index) const;

    CGenerationTextTable3 m_style;
    DWORD m_customTextMask = 0; // bit g: generation g shows its custom text
    CTextAreas m_customTexts[kGenerations];
    CChartSides m_sides;
    CAncestorLayout m_prepareLayout;
    mutable CAncestorLayout m_drawLayout; // drawing keeps it for the device size
    int m_titleRowHeight = 0;
    int m_preparedWidth = 0;
    int m_preparedHeight = 0;
    std::vector<CTextAreaSet> m_ancestorTexts; // by slot; empty until the texts are built
    CTextAreaSet m_titleTexts[kGenerations];
    int m_lineThicknessX = 0; // layout units
    int m_lineThicknessY = 0;
    int m_spacingX = 0;
    int m_spacingY = 0;

private:
    void ResetMeasures();
    // The layout request for the settings' lines and titles at the size.
    CAncestorLayoutRequest MakeLayoutRequest(BOOL drawLines, int width, int height,
                                             COLORREF lineColour) const;
};

// The text style name of a cell text: "3G - Parents Name", "5G - GGG-P Details"; empty for a
// generation outside the count.
CString AncestorTextStyleName(int generations, int generation, EAncestorTextKind kind);
// The text style of the generation titles: "4G - Gen. Titles".
CString AncestorTitleStyleName(int generations);
