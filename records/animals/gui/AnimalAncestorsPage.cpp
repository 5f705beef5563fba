/*
 * Keeps a pedigree chart in step with father and mother links held in one collector. The collector
 * is the source and the cells are its view: a pick goes into the collector, which loads the chosen
 * animal's known ancestors, and the chart is then filled again from the two parent cells outwards.
 * A link belongs to an animal, not to a cell, so an animal standing in two places shows the same
 * parents in both. Saving looks for loops first, then stores the animal's own two parents.
 * WriteAncestorLinks has to come after that, because it starts from the records the exchange left
 * in m_records.
 */
#include "records/animals/gui/AnimalAncestorsPage.h"

#include "persist/PreferenceValues.h"
#include "persist/RelationNames.h"
#include "platform/base/MessageMap.h"
#include "platform/gui/DCTypes.h"
#include "platform/gui/DataExchange.h"
#include "records/animals/AncestorLinks.h"
#include "records/animals/AnimalEntryRules.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/OffspringWalks.h"
#include "resources/animal_ancestors.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"

#include <algorithm>
#include <limits>

using namespace animal_fields;

IMPLEMENT_DYNAMIC(CAnimalAncestorsPage, CAnimalEntryPage)

BEGIN_MESSAGE_MAP(CAnimalAncestorsPage, CAnimalEntryPage)
ON_MESSAGE(CRecordSelector::kSelectionChangedMessage, &CAnimalAncestorsPage::OnSelectorChanged)
END_MESSAGE_MAP()

const CAncestorCellRow kAncestorCells[kAncestorCellCount] = {
    {41155, 3, TRUE, 1, -1, -1, 0, 0},   {41153, 2, TRUE, 3, 0, 2, 0, 0},
    {41154, 3, FALSE, 1, -1, -1, 1, 0},  {41149, 1, TRUE, 7, 1, 5, 0, 1},
    {41152, 3, TRUE, 5, -1, -1, 2, 0},   {41150, 2, FALSE, 3, 4, 6, 1, 0},
    {41151, 3, FALSE, 5, -1, -1, 3, 0},  {41141, 0, TRUE, -1, 3, 11, 0, 1},
    {41148, 3, TRUE, 9, -1, -1, 4, 0},   {41146, 2, TRUE, 11, 8, 10, 2, 0},
    {41147, 3, FALSE, 9, -1, -1, 5, 0},  {41142, 1, FALSE, 7, 9, 13, 1, 1},
    {41145, 3, TRUE, 13, -1, -1, 6, 0},  {41143, 2, FALSE, 11, 12, 14, 3, 0},
    {41144, 3, FALSE, 13, -1, -1, 7, 0}, {41139, 3, TRUE, 16, -1, -1, 8, 0},
    {41137, 2, TRUE, 18, 15, 17, 4, 0},  {41138, 3, FALSE, 16, -1, -1, 9, 0},
    {41133, 1, TRUE, 22, 16, 20, 2, 1},  {41136, 3, TRUE, 20, -1, -1, 10, 0},
    {41134, 2, FALSE, 18, 19, 21, 5, 0}, {41135, 3, FALSE, 20, -1, -1, 11, 0},
    {41125, 0, FALSE, -1, 18, 26, 1, 1}, {41132, 3, TRUE, 24, -1, -1, 12, 0},
    {41130, 2, TRUE, 26, 23, 25, 6, 0},  {41131, 3, FALSE, 24, -1, -1, 13, 0},
    {41126, 1, FALSE, 22, 24, 28, 3, 1}, {41129, 3, TRUE, 28, -1, -1, 14, 0},
    {41127, 2, FALSE, 26, 27, 29, 7, 0}, {41128, 3, FALSE, 28, -1, -1, 15, 0},
};

namespace {

// Must equal the selector's kNoRecord: GetChildRecord can return a selector's m_nRecord, and its
// callers compare the result with kNone.
constexpr int kNone = CAncestorCollector::kNone;
// The chart shows four generations; a chosen ancestor brings in those behind it that the chart can show.
constexpr int kChartGenerations = 4;
// Counted from the edited animal; OnCellChanged takes off the generation of the cell, so a pick
// further back loads fewer generations.
constexpr int kLoadedGenerations = 5;
// The parents of a cell's animal are written this many generations deep from the animal's parents.
constexpr int kWriteDepth = 3;
// The animal's descendants are followed to the end of every line.
constexpr int kAllGenerations = std::numeric_limits<int>::max();
constexpr DWORD kCellSelectorFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;
// A new ancestor made from a cell is entered without an Ancestors page of its own, its sex fixed.
constexpr int kNewSireCellFlags =
    animal_entry::kFromAncestorGrid | animal_entry::kSexFixed | animal_entry::kMale;
constexpr int kNewDamCellFlags =
    animal_entry::kFromAncestorGrid | animal_entry::kSexFixed | animal_entry::kFemale;
constexpr LPCTSTR kSireCellIndex = "d-a-male-byname";
constexpr LPCTSTR kDamCellIndex = "d-a-female-byname";
// The names of the cells with their buttons below, wrapped over the lines the cell has and centred.
constexpr UINT kWrappedNameFormat = DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS;
// Layout: the gaps around the chart and between cells, the row-unit reserve and the column shares.
constexpr int kMargin = 3;
constexpr int kCellGap = 4;
// The 15 gaps of 4 between the 16 cells of the last column make 60, and 3 more stay free at the
// bottom. A change of kCellGap needs a matching change here and in the heights of
// ComputeAncestorCellRect.
constexpr int kRowUnitReserve = 63;
constexpr int kRowUnits = 16;
// Generations 0 to 2 only; generation 3 takes what is left, 40% unless a minimum width has widened
// another column.
constexpr int kColumnPercent[3] = {15, 15, 30};
// Relation kinds of GetRelationName.
constexpr int kSireKind = 1;
constexpr int kDamKind = 2;

// The separator stands only between names: three records with " - " give "A - B - C", and an empty
// list gives an empty text.
CString JoinNames(CRegister& animals, const std::vector<int>& records, LPCTSTR separator)
{
    CString text;
    for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0) text += separator;
        text += animals.GetRecordName(records[i]);
    }
    return text;
}

} // namespace

CRect ComputeAncestorCellRect(const CRect& area, CSize button, int generation, int place)
{
    const int width = area.Width();
    const int unit = (area.bottom - area.top - kRowUnitReserve) / kRowUnits;
    // Each height is two cells of the next generation plus one gap, so a cell spans exactly its
    // two parents: with a unit of 25 the heights are 228, 112, 54 and 25, and 2 * 25 + 4 = 54.
    // Changing one constant alone breaks this alignment.
    const int heights[4] = {8 * unit + 28, 4 * unit + 12, 2 * unit + 4, unit};
    // Room for the three buttons of a cell plus the gap to the next column, which is taken off
    // again in cellWidth.
    const int least = 3 * button.cx + 4;
    int columns[4];
    for (int g = 0; g < 3; ++g)
        columns[g] = std::max(width * kColumnPercent[g] / 100, least);
    // Taking the remainder also absorbs the rounding of the percentages. A width of 800 with
    // buttons 20 wide gives columns of 120, 120, 240 and 320.
    columns[3] = width - columns[0] - columns[1] - columns[2];
    int left = area.left;
    for (int g = 0; g < generation; ++g)
        left += columns[g];
    const int height = heights[generation];
    // Place counts through both halves of the chart, so the mother's side needs no offset of its
    // own: place 1 of generation 0 starts one height and one gap below the top.
    const int top = area.top + place * (height + kCellGap);
    const int cellWidth = generation < 3 ? columns[generation] - kCellGap : columns[3];
    return CRect(left, top, left + cellWidth, top + height);
}

// --- CAncestorCellCtrl ---

int CAncestorCellCtrl::GetChildRecord() const
{
    return m_pChild ? m_pChild->m_nRecord : m_nOwnChildRecord;
}

void CAncestorCellCtrl::RefreshState()
{
    // The two parent cells have no child cell and so are never blocked here; their child is the
    // edited animal.
    if (!m_pChild || m_pChild->m_nRecord != kNoRecord) {
        CRecordSelector::RefreshState();
        return;
    }
    // Without a child animal there is no record to hang a link on, so the field is closed as well
    // as the buttons. Controls that have no window are passed over.
    for (CWnd* wnd : {static_cast<CWnd*>(&m_field), static_cast<CWnd*>(&m_btnClear),
                      static_cast<CWnd*>(&m_btnDetails), static_cast<CWnd*>(&m_btnNew)})
        if (wnd->m_hWnd) wnd->EnableWindow(FALSE);
}

void CAncestorCellCtrl::Refresh()
{
    const CAncestorCollector& collector = m_pPage->m_collector;
    const int child = GetChildRecord();
    int shown = kNone;
    if (child != kNone) shown = m_bFatherCell ? collector.GetFather(child) : collector.GetMother(child);
    // Has to come before the cells behind are refreshed: they read this cell's record through
    // GetChildRecord to find their own animal.
    SelectRecord(shown);
    // Built anew on each refresh, since a change elsewhere in the chart can alter what lies below
    // this cell.
    m_excluded.Clear(TRUE);
    if (child != kNone) {
        m_excluded.Add(child);
        CollectChartDescendants(collector, collector.GetSubject(), kChartGenerations, child, m_excluded);
    }
    m_excluded.UnionWith(m_pPage->m_descendants);
    // The recursion ends at generation 3, whose cells have no parent cells. An emptied cell still
    // passes through here, which empties the cells behind it in turn.
    if (m_pFatherCell) m_pFatherCell->Refresh();
    if (m_pMotherCell) m_pMotherCell->Refresh();
}

// An empty text means that the pick closes no loop, or that there is no child or register to test
// it with.
CString CAncestorCellCtrl::DescribeRefusedPick(int r)
{
    const int child = GetChildRecord();
    CRegister* animals = m_pPage->m_collector.GetRegister();
    if (child == kNone || !animals) return CString();
    // The pick is tried on a copy, so the page's links stay as they are until OnCellChanged takes
    // the choice.
    CAncestorCollector tried = m_pPage->m_collector;
    if (m_bFatherCell)
        tried.SetFather(child, r);
    else
        tried.SetMother(child, r);
    // The child is the only root needed, because its link is the only one that differs from the
    // page's collector.
    const std::vector<int> loop = FindAncestorLoop(tried, *animals, {child});
    return loop.empty() ? CString() : m_pPage->DescribeLoop(loop);
}

// --- CAnimalAncestorsPage ---

CAnimalAncestorsPage::CAnimalAncestorsPage(CRecord* pRecord)
    : CAnimalEntryPage(pRecord, IDD_ANIMAL_ANCESTORS_PAGE)
{
    std::fill(std::begin(m_records), std::end(m_records), kNone);
    AddPageFields({kShowMissingAncestorsAs});
}

// Returns null for an id outside the chart, which OnSelectorChanged uses to ignore other controls.
CAncestorCellCtrl* CAnimalAncestorsPage::FindCell(UINT id)
{
    for (int row = 0; row < kAncestorCellCount; ++row)
        if (kAncestorCells[row].id == id) return &m_cells[row];
    return nullptr;
}

void CAnimalAncestorsPage::SetUpCells()
{
    CRecord* record = GetRecord();
    CRegister* animals = record ? record->m_pRegister : nullptr;
    const int subject = record ? record->m_nRecordNumber : kNone;
    for (int row = 0; row < kAncestorCellCount; ++row) {
        const CAncestorCellRow& cells = kAncestorCells[row];
        CAncestorCellCtrl& cell = m_cells[row];
        // Stays off until LayOutCells, so the parents preset in OnInitDialog enter the collector
        // without a chart refresh for each.
        cell.m_bPropagate = FALSE;
        cell.m_bFatherCell = cells.male;
        cell.m_nGeneration = cells.generation;
        cell.m_pPage = this;
        // Neighbours are addressed by table row, so a cell can point to one that this loop has not
        // set up yet. The order of kAncestorCells and of m_cells must therefore stay the same.
        cell.m_pChild = cells.child >= 0 ? &m_cells[cells.child] : nullptr;
        cell.m_pFatherCell = cells.father >= 0 ? &m_cells[cells.father] : nullptr;
        cell.m_pMotherCell = cells.mother >= 0 ? &m_cells[cells.mother] : nullptr;
        // True for kFatherRow and kMotherRow alone, the two rows with a child of -1.
        if (!cell.m_pChild) cell.m_nOwnChildRecord = subject;
        CString hint;
        hint.Format(LoadedString(IDS_ANCESTORS_CELL_HINT),
                    LPCTSTR(GetRelationName(cells.generation, (cells.male ? kSireKind : kDamKind) |
                                                                  RELATION_FULL | RELATION_LOWER)));
        const int entryFlags = cells.male ? kNewSireCellFlags : kNewDamCellFlags;
        cell.Setup(this, cells.id, animals, kCellSelectorFlags, entryFlags, entryFlags, hint,
                   cells.male ? kSireCellIndex : kDamCellIndex, nullptr);
        // A name above its buttons has the cell's height to wrap into; one beside them has a line.
        if (cells.generation < 3) cell.m_field.SetPlainText(kWrappedNameFormat);
        // Testing the father is enough, since the table gives a cell both parents or neither.
        if (UseOverlappingAncestorEntry && cell.m_pFatherCell) {
            for (CAncestorCellCtrl* parent : {cell.m_pFatherCell, cell.m_pMotherCell}) {
                // Modes and targets run in parallel: one mode is added for each target, here the
                // same one for both parents.
                cell.m_linkModes.Add(DWORD(cells.connector));
                cell.m_linkTargets.push_back(parent);
            }
        }
        m_records[row] = kNone;
        m_selectors.push_back(&cell);
    }
}

void CAnimalAncestorsPage::LayOutCells()
{
    CRecord* record = GetRecord();
    CRegister* animals = record ? record->m_pRegister : nullptr;
    // The size of the first cell's buttons, in the order the selector places them.
    CSize button(10, 10);
    // The first button that has a window gives the size; with none, the 10 by 10 default stands.
    // The size only sets the least column width.
    for (CWnd* wnd : {static_cast<CWnd*>(&m_cells[0].m_btnNew), static_cast<CWnd*>(&m_cells[0].m_btnDetails),
                      static_cast<CWnd*>(&m_cells[0].m_btnClear)}) {
        if (!wnd->m_hWnd) continue;
        CRect rect;
        wnd->GetWindowRect(&rect);
        button = rect.Size();
        break;
    }
    CRect client;
    GetClientRect(&client);
    // The bottom gets no margin here because kRowUnitReserve already holds it back.
    CRect area(client.left + kMargin, client.top + kMargin, client.right - kMargin, client.bottom);
    if (CWnd* showMissing = GetDlgItem(IDC_ANCESTORS_SHOW_MISSING)) {
        CRect edit;
        showMissing->GetWindowRect(&edit);
        ScreenToClient(&edit);
        area.top = edit.bottom + kMargin;
    }
    for (int row = 0; row < kAncestorCellCount; ++row) {
        const CAncestorCellRow& cells = kAncestorCells[row];
        CAncestorCellCtrl& cell = m_cells[row];
        cell.m_bPropagate = TRUE;
        // The overlapping layout keeps the resource's places, which its connecting lines join.
        if (!UseOverlappingAncestorEntry)
            cell.SetPlacement(ComputeAncestorCellRect(area, button, cells.generation, cells.place),
                              cells.generation < 3);
        cell.Layout(this, cells.id, animals, kCellSelectorFlags, 0, 0, nullptr, nullptr, nullptr);
    }
}

// The order matters: the collector and the descendants come first because the cells read them,
// then the cells, then the stored parents, and only then one refresh of the whole chart.
BOOL CAnimalAncestorsPage::OnInitDialog()
{
    CRecord* record = GetRecord();
    m_collector.Reset();
    m_descendants.Clear(TRUE);
    if (record) {
        m_collector.SetRegister(record->m_pRegister);
        m_collector.SetSubject(record->m_nRecordNumber);
        // One walk down the offspring links; a new animal has none.
        if (!m_bNewRecord)
            TagDescendants(*record->m_pRegister, record->m_nRecordNumber, kAllGenerations, m_descendants);
    }
    DeclareText(this, IDC_ANCESTORS_SHOW_MISSING, kShowMissingAncestorsAs, nullptr, nullptr);
    SetUpCells();
    const BOOL result = CAnimalEntryPage::OnInitDialog();
    if (record) {
        for (const int row : {kFatherRow, kMotherRow}) {
            const int field = row == kFatherRow ? kFather : kMother;
            if (record->IsFieldEmpty(field, CFieldType::kCurrentValues)) continue;
            // The selection is set before OnCellChanged, which takes the chosen animal from the
            // cell.
            m_cells[row].SelectRecord(record->GetFieldInt(field, kNone, CFieldType::kCurrentValues));
            OnCellChanged(m_cells[row]);
        }
    }
    LayOutCells();
    RefreshChart();
    // Set last, so that an exchange run during the set-up cannot write half-filled cells into the
    // record.
    m_bInitialised = TRUE;
    return result;
}

// Clearing a cell comes through here too: the collector is then given kNone for that parent, and
// there is nothing to load.
void CAnimalAncestorsPage::OnCellChanged(CAncestorCellCtrl& cell)
{
    const int chosen = cell.m_nRecord;
    const int child = cell.GetChildRecord();
    if (child != kNone) {
        if (cell.m_bFatherCell)
            m_collector.SetFather(child, chosen);
        else
            m_collector.SetMother(child, chosen);
    }
    // A father or mother loads to depth 5 and a cell of generation 3 to depth 2, so loading stops
    // equally far from the edited animal whichever cell was used.
    if (chosen != kNone) m_collector.LoadParents(chosen, kLoadedGenerations - cell.m_nGeneration);
    // The whole chart and not just this branch, because the same child may stand in other cells
    // and every exclusion set may change.
    if (cell.m_bPropagate) RefreshChart();
}

void CAnimalAncestorsPage::RefreshChart()
{
    // These two calls reach all 30 cells, as each cell refreshes the ones behind it. The
    // selectors' states follow afterwards, since they depend on whether the child cells are
    // filled.
    m_cells[kFatherRow].Refresh();
    m_cells[kMotherRow].Refresh();
    RefreshSelectors();
    if (m_hWnd) Invalidate();
}

LRESULT CAnimalAncestorsPage::OnSelectorChanged(WPARAM wParam, LPARAM)
{
    CAncestorCellCtrl* cell = FindCell(UINT(wParam));
    if (!cell) return 0;
    // The chart's own refreshes post this too: only a choice that differs from the maps is the user's.
    const int child = cell->GetChildRecord();
    // A cell behind an empty one has no animal whose link could be changed.
    if (child == kNone) return 0;
    const int mapped = cell->m_bFatherCell ? m_collector.GetFather(child) : m_collector.GetMother(child);
    if (mapped != cell->m_nRecord) OnCellChanged(*cell);
    return 0;
}

void CAnimalAncestorsPage::DoDataExchange(CDataExchange* pDX)
{
    CAnimalEntryPage::DoDataExchange(pDX);
    ExchangeText(pDX, IDC_ANCESTORS_SHOW_MISSING, kShowMissingAncestorsAs, nullptr, nullptr);
    for (int row = 0; row < kAncestorCellCount; ++row) {
        CAncestorCellCtrl& cell = m_cells[row];
        // Remembered rather than simply switched on again, because an exchange may run before
        // LayOutCells has enabled it.
        const BOOL propagate = cell.m_bPropagate;
        cell.m_bPropagate = FALSE;
        cell.Exchange(pDX, kAncestorCells[row].id, m_records[row], "ancestor");
        cell.m_bPropagate = propagate;
    }
    if (!pDX->m_bSaveAndValidate || !m_bInitialised) return;
    // Fail leaves the exchange by an exception, so the record's links further down are not touched
    // when a loop is found.
    if (!CheckAncestorLoops()) pDX->Fail();
    CRecord* record = GetRecord();
    if (!record) return;
    // The record's own check of its parents (a parent recorded with the other sex, say).
    for (const int row : {kFatherRow, kMotherRow}) {
        const CString refusal =
            record->CheckLinkTarget(row == kFatherRow ? kFather : kMother, m_records[row]);
        if (refusal.IsEmpty()) continue;
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(refusal));
        pDX->Fail();
    }
    // Only the animal's own two links are saved here; those of its ancestors wait for
    // WriteAncestorLinks.
    record->SetFieldLink(kFather, m_records[kFatherRow]);
    record->SetFieldLink(kMother, m_records[kMotherRow]);
}

BOOL CAnimalAncestorsPage::CheckAncestorLoops()
{
    CRegister* animals = m_collector.GetRegister();
    const int subject = m_collector.GetSubject();
    if (!animals || subject == kNone) return TRUE;
    // Each animal with a changed link is a starting point as well, so that a loop closed further
    // back is found from there. The subject is put in first and skipped in the list to avoid
    // testing it twice.
    std::vector<int> roots{subject};
    for (int r : CollectChangedLinks(m_collector, *animals, subject, kChartGenerations))
        if (r != subject) roots.push_back(r);
    const std::vector<int> loop = FindAncestorLoop(m_collector, *animals, roots);
    if (loop.empty()) return TRUE;
    ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(DescribeLoop(loop)));
    return FALSE;
}

CString CAnimalAncestorsPage::DescribeLoop(const std::vector<int>& loop) const
{
    CRegister* animals = m_collector.GetRegister();
    // The format's two "%s" are filled in turn; neither a name nor a term is read as a format.
    CString text = SubstitutedTerms(LoadedString(IDS_ANCESTORS_LOOP));
    // With "a %s b %s c" the marks are at 2 and 7, so the middle piece is Mid(4, 3), " b ". If
    // either mark is missing, the text is returned unfilled.
    const int first = text.Find("%s");
    const int second = first < 0 ? -1 : text.Find("%s", first + 2);
    if (second >= 0 && animals && !loop.empty())
        text = text.Left(first) + animals->GetRecordName(loop.front()) +
               text.Mid(first + 2, second - first - 2) + JoinNames(*animals, loop, " - ") +
               text.Mid(second + 2);
    return text;
}

void CAnimalAncestorsPage::WriteAncestorLinks()
{
    CRegister* animals = m_collector.GetRegister();
    // A page that was never opened has empty cells that say nothing about the ancestors, so it
    // writes nothing.
    if (!animals || m_collector.GetSubject() == kNone || !m_bInitialised) return;
    // Shared by both calls, so the user gets one message for the two sides.
    std::vector<int> skipped;
    for (const int row : {kFatherRow, kMotherRow})
        if (m_records[row] != kNone)
            ::WriteAncestorLinks(m_collector, *animals, m_records[row], kWriteDepth, skipped);
    if (skipped.empty()) return;
    CString text = SubstitutedTerms(LoadedString(IDS_ANCESTORS_SKIPPED));
    // The names go in after the terms are substituted, and the finished text is passed as an
    // argument, so a "%" in a name is shown as it is.
    text.Replace("%s", JoinNames(*animals, skipped, ", "));
    ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(text));
}
