#pragma once
// The Ancestors page of the full animal entry sheet (dialog 813): the animal's first four generations
// of ancestors as a chart of 30 cells, each an animal selector over the males or females, filled from
// the database as the father and mother are chosen. The chosen links live in the page's ancestor
// collector until the sheet is confirmed; then the animal's own parents are saved with it and the links
// of the other 28 cells written into those ancestors' records, in the same document update.

#include "pedigree/analysis/AncestorCollector.h"
#include "platform/base/Types.h"
#include "records/animals/gui/AnimalGeneralPages.h"
#include "records/animals/gui/AnimalSelectCtrl.h"
#include "store/records/RecordSet.h"

#include <vector>

class CAnimalAncestorsPage;

// One row of the chart, top to bottom: each half an in-order binary tree of 15 cells, the father's
// half first.
struct CAncestorCellRow
{
    UINT id;
    // 0 parents to 3 great-great-grandparents.
    int generation;
    BOOL male;
    // Rows; -1 for the animal itself (child) or none (parents of generation 3).
    int child, father, mother;
    // From the top within the generation.
    int place;
    // How the overlapping layout draws the lines to the cell's parents.
    int connector;
};
inline constexpr int kAncestorCellCount = 30;
inline constexpr int kFatherRow = 7;
inline constexpr int kMotherRow = 22;
extern const CAncestorCellRow kAncestorCells[kAncestorCellCount];

// The rectangle of a cell of `generation` at `place` on a page whose usable client area starts at
// `area` (left, top, right, bottom), with the size of a selector button: row unit e = (bottom - top -
// 63) / 16, heights e, 2e + 4, 4e + 12 and 8e + 28 for generations 3 to 0, widths 15%, 15% and 30% of
// the width (each at least 3 buttons + 4, 4 narrower than the column) and the rest for generation 3.
CRect ComputeAncestorCellRect(const CRect& area, CSize button, int generation, int place);

class CAncestorCellCtrl : public CAnimalSelectCtrl
{
public:
    // A cell behind an empty cell is disabled with its buttons; otherwise the selector's own rule.
    void RefreshState() override;
    // The record whose parent the cell holds: its child cell's animal, or the animal being edited.
    int GetChildRecord() const;
    // Shows the maps' parent of the child record, excludes the child, what lies below it in the chart
    // and the animal's own descendants from the choice, and refreshes the cells behind.
    void Refresh();
    // The loop that choosing r here would close, as the page's check on OK words it.
    CString DescribeRefusedPick(int r) override;

    BOOL m_bPropagate = TRUE;
    CAncestorCellCtrl* m_pChild = nullptr;
    CAncestorCellCtrl* m_pFatherCell = nullptr;
    CAncestorCellCtrl* m_pMotherCell = nullptr;
    int m_nOwnChildRecord = kNoRecord;
    int m_nGeneration = -1;
    BOOL m_bFatherCell = TRUE;
    CAnimalAncestorsPage* m_pPage = nullptr;
};

class CAnimalAncestorsPage : public CAnimalEntryPage
{
    DECLARE_DYNAMIC(CAnimalAncestorsPage)
public:
    explicit CAnimalAncestorsPage(CRecord* pRecord);

    BOOL OnInitDialog() override;

    // A cell's animal was chosen (or cleared): the maps take it and the chosen animal's known
    // ancestors, and the chart shows them.
    void OnCellChanged(CAncestorCellCtrl& cell);
    // Rebuilds the chart from the maps.
    void RefreshChart();

    // Refuses ancestors that would make the animal, or an ancestor whose links changed, its own
    // ancestor; the message names them. FALSE then, and nothing is written.
    BOOL CheckAncestorLoops();
    // The message that names the loop, from the animal that would be its own ancestor round to it.
    CString DescribeLoop(const std::vector<int>& loop) const;
    // After the sheet's OK, inside its document update: the links of the father's and the mother's
    // sides written into their records; records open elsewhere are reported and left as they are.
    void WriteAncestorLinks();

    CAncestorCellCtrl m_cells[kAncestorCellCount];
    int m_records[kAncestorCellCount];
    CAncestorCollector m_collector;
    // The animal's descendants, tagged once as the page opens: no cell may offer them, since every
    // cell holds one of its ancestors.
    CRecordSet m_descendants;
    // Whether the page was opened, so that its cells hold what the user saw.
    BOOL m_bInitialised = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT OnSelectorChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SetUpCells();
    void LayOutCells();
    CAncestorCellCtrl* FindCell(UINT id);
};
