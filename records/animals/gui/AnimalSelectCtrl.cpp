/*
 * Specialises the record selector for animals: it chooses a default index by sex and can arrange
 * the field and its buttons inside a given rectangle. Setup and Layout fall back to the same
 * default when the caller's index is null or empty. SetPlacement only stores the rectangle, so it
 * has to come before the Layout call that is to use it.
 */
#include "records/animals/gui/AnimalSelectCtrl.h"

#include "records/animals/AnimalEntryRules.h"

#include <vector>

IMPLEMENT_DYNCREATE(CAnimalSelectCtrl, CRecordSelector)

LPCTSTR DefaultAnimalSelectorIndex(int newAnimalEntryFlags)
{
    // Male is tested first, so it wins if both bits are set; with neither bit the general index is
    // used.
    if (newAnimalEntryFlags & animal_entry::kMale) return "d-a-male-byname";
    if (newAnimalEntryFlags & animal_entry::kFemale) return "d-a-female-byname";
    return "d-uniq";
}

// Buttons fill from the right edge. With a field area of 0 to 200 and two buttons 20 wide, they
// take 180 to 200 and 160 to 180, and the field gets 0 to 160. With buttons below, the field keeps
// the full width and loses one button height, even when there are no buttons.
CSelectorPlacement PlaceSelector(const CRect& rect, BOOL buttonsBelow, CSize button, int buttonCount)
{
    CSelectorPlacement placed;
    int left = rect.right;
    // At most three buttons are placed; with none, left stays at the right edge and a field beside
    // them gets the full width.
    for (int i = 0; i < buttonCount && i < 3; ++i) {
        left = rect.right - (i + 1) * button.cx;
        placed.buttons[i] = CRect(left, rect.bottom - button.cy, left + button.cx, rect.bottom);
    }
    placed.field = buttonsBelow ? CRect(rect.left, rect.top, rect.right, rect.bottom - button.cy)
                                : CRect(rect.left, rect.top, left, rect.bottom);
    return placed;
}

void CAnimalSelectCtrl::SetPlacement(const CRect& rect, BOOL buttonsBelow)
{
    m_rcPlacement = rect;
    m_bButtonsBelow = buttonsBelow;
    m_bPlacementSet = TRUE;
}

void CAnimalSelectCtrl::Setup(CWnd* pWnd, UINT nId, CRegister* pRegister, DWORD nFlags, int nNewRecordKind,
                              int nEntryFlags, LPCTSTR lpszEmptyText, LPCTSTR lpszIndex,
                              LPCTSTR lpszValidIndex)
{
    CRecordSelector::Setup(pWnd, nId, pRegister, nFlags, nNewRecordKind, nEntryFlags, lpszEmptyText,
                           lpszIndex && *lpszIndex ? lpszIndex : DefaultAnimalSelectorIndex(nEntryFlags),
                           lpszValidIndex);
}

void CAnimalSelectCtrl::Layout(CWnd* pWnd, UINT nId, CRegister* pRegister, DWORD nFlags, int nNewRecordKind,
                               int nEntryFlags, LPCTSTR lpszEmptyText, LPCTSTR lpszIndex,
                               LPCTSTR lpszValidIndex)
{
    // Without a stored placement or a field window nothing is moved here, and only the base layout
    // runs.
    if (m_bPlacementSet && m_field.m_hWnd) {
        // The new-record button stands rightmost, then the details and the clear button; the size is
        // the first of them that exists.
        std::vector<CWnd*> buttons;
        // Buttons without a window are left out, so the others close up: with no new-record
        // button, the details button stands rightmost.
        for (CWnd* wnd : {static_cast<CWnd*>(&m_btnNew), static_cast<CWnd*>(&m_btnDetails),
                          static_cast<CWnd*>(&m_btnClear)})
            if (wnd->m_hWnd) buttons.push_back(wnd);
        // A selector without any button still reserves this much.
        CSize size(10, 10);
        if (!buttons.empty()) {
            CRect first;
            buttons.front()->GetWindowRect(&first);
            size = first.Size();
        }
        const CSelectorPlacement placed =
            PlaceSelector(m_rcPlacement, m_bButtonsBelow, size, int(buttons.size()));
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->MoveWindow(&placed.buttons[i]);
        m_field.MoveWindow(&placed.field);
    }
    CRecordSelector::Layout(pWnd, nId, pRegister, nFlags, nNewRecordKind, nEntryFlags, lpszEmptyText,
                            lpszIndex && *lpszIndex ? lpszIndex : DefaultAnimalSelectorIndex(nEntryFlags),
                            lpszValidIndex);
}
