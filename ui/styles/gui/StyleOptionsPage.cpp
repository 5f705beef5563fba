/*
 * Turns a range of table options into check boxes, places them in columns and writes their state
 * back into the style value. SetRange creates the box objects and ComputeLayout measures and
 * places them, both without windows; OnInitDialog then makes the windows from the stored
 * rectangles, so the three must run in this order. Until a window exists, m_nInitialCheck stands
 * for the box's state, which lets a page that was never opened take part in SynchroniseParams. An
 * index into m_options plus kFirstBoxId is the control's id.
 */
#include "ui/styles/gui/StyleOptionsPage.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/SystemParameters.h"
#include "platform/gui/WindowStyles.h"
#include "store/registers/Register.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/dialogs/DialogMetricsProbe.h"
#include "ui/styles/gui/StyleSheet.h"
#include "values/StyleOptionTable.h"

#include <algorithm>

namespace {

// FormatRecordName: option texts name the record type's fields without a record.
constexpr int kOptionTextNames = 0x100000;
// Pages as tall as this share of the work area, wider ones for taller screens; then taller ones while
// the page is too wide for the screen.
constexpr int kTargetPercent = 45;
constexpr int kTallTargetPercent = 55;
constexpr int kTallWorkArea = 1600;
constexpr int kWiderPercent = 50;
constexpr int kWidthMargin = 20;
constexpr int kHeightMargin = 40;
// The help of every options page.
constexpr UINT kOptionsPageHelpId = 612;

// One common bit in any of the four words is enough: an option with mask 6 counts as checked in a
// value holding only 2.
BOOL SharesBits(const ULONGLONG* masks, const CStyleValue& value)
{
    for (int g = 0; g < 4; ++g)
        if (masks[g] & value.m_masks[g]) return TRUE;
    return FALSE;
}

} // namespace

BOOL CStyleOptionBox::IsChecked() const
{
    return m_hWnd ? GetCheck() == BST_CHECKED : m_nInitialCheck == BST_CHECKED;
}

CStyleOptionsPage::CStyleOptionsPage(UINT nIDTemplate, CStyleSheet* pSheet) : CStylePage(nIDTemplate, pSheet)
{
    m_nHelpId = kOptionsPageHelpId;
}

void CStyleOptionsPage::SetRange(int nFirst, int nLast)
{
    m_nFirst = nFirst;
    m_nLast = nLast;
    m_options.clear();
    const CStyleOptionTable& table = m_pStyleSheet->m_table;
    // Both ends are included, and nLast below nFirst gives an empty page. With 256 options at
    // most, the ids end at 355, inside the range OnCommand accepts.
    for (int i = nFirst; i <= nLast && int(m_options.size()) < kMaxOptions; ++i) {
        auto box = std::make_unique<CStyleOptionBox>();
        box->m_nOption = i;
        box->m_nBit = table.FirstBit(i);
        box->m_nInitialCheck =
            SharesBits(table.GetMasks(i), m_pStyleSheet->m_value) ? BST_CHECKED : BST_UNCHECKED;
        m_options.push_back(std::move(box));
    }
}

void CStyleOptionsPage::ComputeLayout()
{
    const CStyleOptionTable& table = m_pStyleSheet->m_table;
    CClientDC dc(nullptr);
    // Measured in the font the boxes get in OnInitDialog; another one would give columns of the
    // wrong width.
    CFont* previous = dc.SelectObject(GetDialogFont());
    m_cyText = 0;
    for (auto& box : m_options) {
        CString text = table.GetText(box->m_nOption);
        if (m_pStyleSheet->m_pRegister)
            text = m_pStyleSheet->m_pRegister->FormatRecordName(-1, text, "", nullptr, kOptionTextNames);
        // Measured before the ampersands are doubled, because the button draws each pair as one
        // character.
        box->m_sizeText = dc.GetTextExtent(text);
        // The box shows an ampersand, not a mnemonic.
        text.Replace("&", "&&");
        box->m_strText = text;
        m_cyText = std::max(m_cyText, int(box->m_sizeText.cy));
    }
    if (previous) dc.SelectObject(previous);

    const CRect work = GetWorkArea();
    const int tallest = work.Height();
    // On a work area 1040 high the limits are 468, then 520, then 1000, the later ones only while
    // the page is too wide; a higher limit puts more rows in a column and so needs fewer columns.
    LayOut(tallest * (tallest >= kTallWorkArea ? kTallTargetPercent : kTargetPercent) / 100);
    if (m_size.cx > work.Width() - kWidthMargin) LayOut(tallest * kWiderPercent / 100);
    if (m_size.cx > work.Width() - kWidthMargin) LayOut(tallest - kHeightMargin);
}

void CStyleOptionsPage::LayOut(int nHeightLimit)
{
    const CStyleOptionTable& table = m_pStyleSheet->m_table;
    const CSize glyph = GetCheckBoxSize();
    const int gap = GetCheckBoxGap();
    const int cxEdge = GetSystemMetrics(SM_CXEDGE);
    const int cyEdge = GetSystemMetrics(SM_CYEDGE);
    const int rowHeight = std::max(int(glyph.cy), m_cyText);
    // The boxes keep clear of the page's border all round.
    const CSize margin(4 * cxEdge, 4 * cyEdge);
    m_size = CSize(0, 0);

    int left = margin.cx;
    size_t columnStart = 0;
    int bottom = 0;
    size_t i = 0;
    while (i < m_options.size()) {
        // One column: rows until the next would pass the limit.
        int y = margin.cy;
        size_t next = columnStart;
        for (; next < m_options.size(); ++next) {
            const BOOL subgroup = (table.GetFlags(m_options[next]->m_nOption) & STYLE_STARTS_SUBGROUP) != 0;
            int top = y;
            if (subgroup && next != columnStart) top += 3 * cyEdge;
            // With a margin of 8, rows of 16, a gap of 4 and a limit of 100, tops fall at 8, 28,
            // 48 and 68; the fifth row would end at 104 and opens a new column. The first row of a
            // column is placed whatever the limit, or the outer loop would never advance.
            if (next != columnStart && top + rowHeight > nHeightLimit) {
                // Rather break before the last subgroup of the column than inside it.
                if (!subgroup) {
                    // Boxes from k on already have places in this column; the next one starts at k
                    // and places them again. Stopping above columnStart keeps this column from
                    // becoming empty.
                    for (size_t k = next - 1; k > columnStart; --k) {
                        if (table.GetFlags(m_options[k]->m_nOption) & STYLE_STARTS_SUBGROUP) {
                            next = k;
                            break;
                        }
                    }
                }
                break;
            }
            m_options[next]->m_rcCheck = CRect(left, top, left + glyph.cx, top + glyph.cy);
            m_options[next]->m_rcText =
                CRect(left + glyph.cx + 2 * cxEdge, top,
                      left + glyph.cx + 2 * cxEdge + m_options[next]->m_sizeText.cx, top + rowHeight);
            y = top + rowHeight + gap;
        }
        int widest = 0;
        for (size_t k = columnStart; k < next; ++k)
            widest = std::max(widest, int(m_options[k]->m_sizeText.cx));
        for (size_t k = columnStart; k < next; ++k) {
            CRect& text = m_options[k]->m_rcText;
            text.right = text.left + widest;
            m_size.cx = std::max(m_size.cx, LONG(text.right + margin.cx));
            bottom = std::max(bottom, int(std::max(text.bottom, m_options[k]->m_rcCheck.bottom)));
        }
        // Five edges, of which two lie between glyph and text, leave three between columns: 6
        // pixels for an edge of 2.
        left += glyph.cx + widest + 5 * cxEdge;
        columnStart = next;
        i = next;
    }
    m_size.cy = bottom + margin.cy;
}

BOOL CStyleOptionsPage::OnInitDialog()
{
    const CStyleOptionTable& table = m_pStyleSheet->m_table;
    CHintCtrl* hints = GetHintCtrl();
    int id = kFirstBoxId;
    for (auto& box : m_options) {
        CRect rect;
        rect.UnionRect(box->m_rcCheck, box->m_rcText);
        // id advances even when Create fails, so the later ids still match their indexes.
        if (!box->Create(box->m_strText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, rect, this,
                         id++))
            continue;
        box->SetFont(GetDialogFont());
        box->SetCheck(box->m_nInitialCheck);
        box->EnableWindow(table.IsAvailable(box->m_nOption, m_pStyleSheet->m_nKind));
        const CString& hint = table.GetHint(box->m_nOption);
        if (hints && !hint.IsEmpty()) hints->AddHint(box.get(), hint);
    }
    CStylePage::OnInitDialog();
    // The stored value may check more than one option of a run: the first click rule settles it.
    for (size_t i = 0; i < m_options.size(); ++i)
        OnBoxClicked(int(i));
    return TRUE;
}

BOOL CStyleOptionsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= kFirstBoxId && id <= kLastBoxId) {
        const int index = id - kFirstBoxId;
        if (!m_nBusy && index < int(m_options.size())) OnBoxClicked(index);
        return TRUE;
    }
    return CStylePage::OnCommand(wParam, lParam);
}

void CStyleOptionsPage::OnBoxClicked(int nIndex)
{
    const CStyleOptionBox& clicked = *m_options[size_t(nIndex)];
    if (!clicked.IsChecked()) return;
    const CStyleOptionTable& table = m_pStyleSheet->m_table;
    // The run around the option: walking back, an end of a run before it means it is in none.
    int start = -1;
    for (int k = nIndex; k >= 0; --k) {
        const DWORD flags = table.GetFlags(m_options[size_t(k)]->m_nOption);
        // The clicked option may itself be the last of its run, so its own end flag does not stop
        // the walk.
        if (k != nIndex && (flags & STYLE_ENDS_EXCLUSIVE)) break;
        if (flags & STYLE_STARTS_EXCLUSIVE) {
            start = k;
            break;
        }
    }
    if (start < 0) return;
    ++m_nBusy;
    // Runs do not cross pages: without an end flag the clearing stops at the page's last box.
    for (size_t k = size_t(start); k < m_options.size(); ++k) {
        CStyleOptionBox& box = *m_options[k];
        if (int(k) != nIndex) {
            if (box.m_hWnd)
                box.SetCheck(BST_UNCHECKED);
            else
                box.m_nInitialCheck = BST_UNCHECKED;
        }
        if (table.GetFlags(box.m_nOption) & STYLE_ENDS_EXCLUSIVE) break;
    }
    --m_nBusy;
}

const CStyleOptionBox* CStyleOptionsPage::FindBoxByBit(int nBit) const
{
    // A box without a bit carries a negative m_nBit too, and must not be found by it.
    if (nBit < 0) return nullptr;
    for (const auto& box : m_options)
        if (box->m_nBit == nBit) return box.get();
    return nullptr;
}

// Kept entries hold their order, which the user sets on the Advanced page, and new ones go last:
// from bits 5, 9 and 12, with 9 unchecked and 20 newly checked, come 5, 12 and 20. Entries whose
// text cannot be parsed are dropped.
void CStyleOptionsPage::SynchroniseParams(CStringArray& params) const
{
    const CStyleOptionTable& table = m_pStyleSheet->m_table;
    CStringArray kept;
    for (INT_PTR i = 0; i < params.GetSize(); ++i) {
        CStyleOptionParam param;
        if (!param.FromText(params[i])) continue;
        const CStyleOptionBox* box = FindBoxByBit(param.m_nBit);
        if (box && !box->IsChecked()) continue;
        kept.Add(params[i]);
    }
    for (const auto& box : m_options) {
        if (!box->IsChecked() || table.GetExtraText(box->m_nOption, 0).IsEmpty() || box->m_nBit < 0) continue;
        BOOL found = FALSE;
        for (INT_PTR i = 0; i < kept.GetSize() && !found; ++i) {
            CStyleOptionParam param;
            found = param.FromText(kept[i]) && param.m_nBit == box->m_nBit;
        }
        if (found) continue;
        CStyleOptionParam fresh;
        fresh.m_nBit = box->m_nBit;
        fresh.m_nAlign = m_pStyleSheet->m_value.m_nAlign;
        kept.Add(fresh.ToText());
    }
    params.Copy(kept);
}

void CStyleOptionsPage::DoDataExchange(CDataExchange* pDX)
{
    CStylePage::DoDataExchange(pDX);
    // Loading needs nothing here, since SetRange has already taken the checks from the value.
    if (!pDX->m_bSaveAndValidate) return;
    CStyleValue& value = m_pStyleSheet->m_value;
    SynchroniseParams(value.m_params);
    const CStyleOptionTable& table = m_pStyleSheet->m_table;
    for (const auto& box : m_options) {
        const ULONGLONG* masks = table.GetMasks(box->m_nOption);
        const BOOL checked = box->IsChecked();
        // Bits that belong to none of the page's options stay as they were: mask 6 turns 8 into 14
        // when checked, and 14 into 8 when unchecked.
        for (int g = 0; g < 4; ++g) {
            if (checked)
                value.m_masks[g] |= masks[g];
            else
                value.m_masks[g] &= ~masks[g];
        }
    }
}
