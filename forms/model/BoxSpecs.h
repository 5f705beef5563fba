#pragma once
// Where a box of a document form stands and how large it is: a fixed length, a percentage of the
// printable page or a percentage of another box of the same form (named by its id), and the anchor
// a position is measured from. The layout engine turns them into device rectangles.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "values/FixedDecimal.h"

#include <optional>

class CDocForm;

enum EBoxSizeKind
{
    kSizeFixed = 0,
    kSizePercentOfPage = 1,
    kSizePercentOfBox = 2,
};

// Anchors 2 to 5 place the box against another box.
enum EBoxAnchor
{
    kAnchorPageStart = 0, // from the left or top margin of the printable page
    kAnchorPageEnd = 1,   // from the right or bottom margin
    kAnchorBeforeBox = 2, // to the left of or above another box
    kAnchorAlignStart = 3,
    kAnchorAlignEnd = 4,
    kAnchorAfterBox = 5, // to the right of or below another box
};

// A length along one axis; the owner decides whether it measures widths or heights.
class CBoxSizeSpec
{
public:
    CBoxSizeSpec();

    void Clear();
    // Equal kinds and the numbers the kind uses; the unused ones are not compared.
    BOOL IsEqual(const CBoxSizeSpec& other) const;

    // "aa" and a length with its unit, "ap" and a percentage of the page, "ab", the box id, "," and
    // a percentage of that box: "aa25.4 mm", "ap50%", "ab3,12.5%".
    CString ToText() const;
    // FALSE for any other text or a number the value cannot hold, with the spec cleared.
    BOOL FromText(LPCTSTR text);

    // The value in device units of the form's last layout along the horizontal (width) or vertical
    // (height) axis: a page percentage of the printable page, a box percentage of the other box's laid
    // out size, a length at the form's resolution rounded to nearest; truncated toward zero, never
    // negative, and at least 1 for a nonzero number. None for a value beyond the int range or a box
    // the form does not hold.
    std::optional<int> EvalWidth(const CDocForm& form) const;
    std::optional<int> EvalHeight(const CDocForm& form) const;
    // FALSE while a box percentage's other box has no width (height) fixed, or is not in the form.
    BOOL CanEvalWidth(const CDocForm& form) const;
    BOOL CanEvalHeight(const CDocForm& form) const;

    int m_kind = kSizePercentOfPage;
    CFixedDecimal m_percent; // kinds 1 and 2, 5 decimals
    CFixedDecimal m_amount;  // kind 0, inches with 8 decimals
    int m_refBoxId = 0;      // kind 2

private:
    BOOL ReadText(LPCTSTR text);
};

class CBoxPositionSpec
{
public:
    CBoxPositionSpec() = default;
    CBoxPositionSpec(int anchor, const CBoxSizeSpec& distance, int refBoxId);

    void Init();
    void Set(int anchor, const CBoxSizeSpec& distance, int refBoxId);
    // Equal anchors, distances and box ids (the id compared whatever the anchor).
    BOOL IsEqual(const CBoxPositionSpec& other) const;

    // The anchor letter, the box id (0 when unused), ":" and the distance: "U4:aa0.1 in".
    CString ToText() const;
    // FALSE for an unknown letter, a missing or negative box id, no box for anchors 2 to 5, or a
    // distance the size reader refuses; what was read before the fault stays set.
    BOOL FromText(LPCTSTR text);

    int m_anchor = kAnchorPageStart;
    CBoxSizeSpec m_distance;
    int m_refBoxId = 0;
};

// A share of the printable page, and of another box's laid-out size (5 decimals).
CBoxSizeSpec PercentOfPage(double percent);
CBoxSizeSpec PercentOfBox(int boxId, double percent);

// The choices of the geometry editors are the string table's comma-separated lists
// IDS_WIDTH_SPEC_CHOICES, IDS_HEIGHT_SPEC_CHOICES (in EBoxSizeKind order) and
// IDS_HORIZONTAL_POSITION_CHOICES, IDS_VERTICAL_POSITION_CHOICES (in EBoxAnchor order)
// (resources/form_model.h): a choice's stored code is its position in its list.

// The ready-made sizes the form builders copy into new boxes: entries 0 to 100 that many percent of
// the printable page, 101 to 111 the fixed lengths 0, 0.02, 0.1, 0.25, 0.5, 1, 2, 3, 4, 5 and 6 inches.
inline constexpr int kStandardSizeSpecCount = 112;
inline constexpr int kStandardFullPage = 100;
const CBoxSizeSpec& GetStandardSizeSpec(int index);
