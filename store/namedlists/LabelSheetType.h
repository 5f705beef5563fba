#pragma once
// A label sheet type: the geometry of one kind of sheet of self-adhesive labels (where the first label
// starts, the distance between labels, their size and how many there are across and down). A
// printer/paper configuration that prints on labels names one; printing looks it up by that name and
// asks it where each label lies on the actual page.

#include "persist/ConfigItem.h"
#include "values/FixedDecimal.h"

class CNamedStringMap;

// Where the labels of a sheet lie on one page, in inches: the margins are the distances from the
// page's edges to the outermost labels (negative when the sheet is larger than the paper).
struct CLabelLayout
{
    CLabelLayout();

    CFixedDecimal m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin;
    CFixedDecimal m_horizontalPitch, m_verticalPitch;
    CFixedDecimal m_labelWidth, m_labelHeight;
    int m_nColumns = -1;
    int m_nRows = -1;
};

class CLabelSheetType : public CConfigItem
{
    DECLARE_DYNCREATE(CLabelSheetType)
public:
    // The picture of every label sheet type in the shared strip of small pictures.
    static constexpr int kSheetPicture = 54;
    // The range of columns and rows a sheet may have.
    static constexpr int kMinLabels = 1;
    static constexpr int kMaxLabels = 100;

    CLabelSheetType();

    // No description, every length 0, no columns or rows, the sheet picture.
    void Reset() override;
    // Every value but the picture.
    void CopyFrom(const CLabelSheetType& other);
    CConfigObject* Clone() const override;
    // The description compares exactly, the lengths by value.
    BOOL IsEqual(const CConfigObject* other) const override;
    // Ten entries of version "a": the description, the six lengths each with its unit (the user's
    // unit at the time of writing), the columns and the rows.
    CString ToText() const override;
    // FALSE, the item partly loaded, for another version or number of entries, a length that does not
    // read, or columns or rows that are not whole numbers from 1 to 100. The lengths are not limited.
    BOOL FromText(LPCTSTR text) override;
    // "<description>, <n> column(s), <n> row(s), <width> x <height>" in the user's unit.
    CString GetDescription() const override;
    // The Label Sheet Type dialog on a working copy; on OK the edited values come back, the picture kept.
    BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2) override;

    // Loads the text stored under the name (exact case); FALSE when missing or not valid.
    BOOL Lookup(const CNamedStringMap& types, LPCTSTR name);
    // The labels on paper of the given size (inches). A sheet's values are for portrait paper: on
    // landscape paper its rows become columns. Nothing checks that the sheet fits the paper.
    CLabelLayout ComputeLayout(const CFixedDecimal& paperWidth, const CFixedDecimal& paperHeight,
                               BOOL landscape) const;

    CString m_strDescription;
    // In inches, 8 decimals.
    CFixedDecimal m_topMargin, m_leftMargin;
    CFixedDecimal m_verticalPitch, m_horizontalPitch;
    CFixedDecimal m_labelHeight, m_labelWidth;
    int m_nColumns = 0;
    int m_nRows = 0;
};

// The Label Sheet Type dialog, installed by the database's dialogs; until then Edit answers FALSE, as
// a cancel does.
using LabelSheetTypeEditor = BOOL (*)(CLabelSheetType& working, CWnd* parent, LPCTSTR caption);
// Returns the previous editor.
LabelSheetTypeEditor SetLabelSheetTypeEditor(LabelSheetTypeEditor editor);
