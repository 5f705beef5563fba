/*
 * Builds one options page per group of the table around a private copy of the style value, then
 * sizes the sheet and opens it beside the button that called it. The pages edit m_value through
 * their pointer to the sheet, and the caller reads it back after IDOK. Run lays the pages out
 * before DoModal, since their check boxes are created from rectangles worked out beforehand.
 */
#include "ui/styles/gui/StyleSheet.h"

#include "platform/gui/SystemMetrics.h"
#include "platform/gui/TabCtrl.h"
#include "platform/gui/WindowStyles.h"
#include "resources/value_entry.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/controls/gui/PlacePopupRect.h"
#include "ui/dialogs/MessageHelpers.h"
#include "values/StyleOptionTable.h"

#include <algorithm>

namespace {

// The page resources in the order of the groups; their numbers are not in that order.
constexpr UINT kOptionsPageTemplates[CStyleSheet::kMaxOptionPages] = {
    IDD_STYLE_OPTIONS1, IDD_STYLE_OPTIONS2,  IDD_STYLE_OPTIONS3,  IDD_STYLE_OPTIONS4,
    IDD_STYLE_OPTIONS5, IDD_STYLE_OPTIONS6,  IDD_STYLE_OPTIONS7,  IDD_STYLE_OPTIONS8,
    IDD_STYLE_OPTIONS9, IDD_STYLE_OPTIONS10, IDD_STYLE_OPTIONS11, IDD_STYLE_OPTIONS12};

} // namespace

UINT CStyleSheet::OptionsPageTemplate(int nGroup)
{
    // A group outside 0 to 11 yields 0 instead of reading past the table.
    return nGroup >= 0 && nGroup < kMaxOptionPages ? kOptionsPageTemplates[nGroup] : 0;
}

CStyleSheet::CStyleSheet(CMyButton* pBox, const CStyleOptionTable& table, int nKind, CRegister* pRegister,
                         BOOL bAlignment, const CStyleValue& value)
    : CMyPropertySheet("", pBox), m_value(value), m_table(table), m_nKind(nKind), m_pRegister(pRegister),
      m_bAlignment(bAlignment), m_advanced(this)
{
    if (pBox) {
        m_ptAnchor = pBox->GetPopupAnchor();
        m_ptAnchorTop = pBox->GetPopupAnchorTop();
    }
    CArray<int, int> counts;
    CStringArray names;
    table.GetGroups(counts, &names);
    m_nGroups = int(counts.GetSize());
    // Too many groups make no pages at all: Run refuses the table.
    if (m_nGroups > kMaxOptionPages) return;
    int first = 0;
    for (int i = 0; i < m_nGroups; ++i) {
        auto page = std::make_unique<CStyleOptionsPage>(OptionsPageTemplate(i), this);
        if (!names[i].IsEmpty()) page->SetTitleF("%s", (LPCTSTR)names[i]);
        // SetRange reads m_table and m_value through the sheet, both already set by the
        // initialiser list. Groups of 5 and 3 options become the ranges 0 to 4 and 5 to 7.
        page->SetRange(first, first + counts[i] - 1);
        first += counts[i];
        AddPage(page.get());
        m_pages.push_back(std::move(page));
    }
    AddPage(&m_advanced);
}

INT_PTR CStyleSheet::Run()
{
    if (m_nGroups > kMaxOptionPages) {
        ShowWarningMsg(nullptr, 0,
                       "Internal error: the style has %d groups of options, but the style chooser can show "
                       "no more than %d.",
                       m_nGroups, kMaxOptionPages);
        return IDCANCEL;
    }
    LayOutPages();
    return DoModal();
}

void CStyleSheet::LayOutPages()
{
    CSize largest(0, 0);
    // Width and height are taken separately, so the largest size may come from two pages: 300 by
    // 500 and 400 by 200 give 400 by 500.
    for (auto& page : m_pages) {
        page->ComputeLayout();
        largest.cx = std::max(largest.cx, page->m_size.cx);
        largest.cy = std::max(largest.cy, page->m_size.cy);
    }
    m_sizeMinPage = largest;
    m_bGrowPages = TRUE;
    m_bCentre = FALSE;
}

BOOL CStyleSheet::OnInitDialog()
{
    const BOOL result = CMyPropertySheet::OnInitDialog();
    // The first argument is the style taken away, so the tabs stay in one row.
    if (CTabCtrl* tabs = GetTabControl()) tabs->ModifyStyle(TCS_MULTILINE, TCS_RAGGEDRIGHT);
    CRect window;
    GetWindowRect(&window);
    int height = window.Height();
    // Without a caption the height to place is one caption less: with 23 for the caption, 400
    // becomes 377.
    if (!(GetStyle() & WS_CAPTION)) height -= GetSystemMetrics(SM_CYCAPTION);
    const CRect placed =
        PlacePopupRect(m_ptAnchor.x, m_ptAnchor.y, m_ptAnchor.x, m_ptAnchorTop.y, window.Width(), height);
    MoveWindow(placed.left, placed.top, placed.Width(), placed.Height());
    return result;
}
