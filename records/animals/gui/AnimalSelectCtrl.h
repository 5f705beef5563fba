#pragma once
// CAnimalSelectCtrl: the record selector of a link to an animal. Without an index of its own it offers
// the males when new animals made from it are male, the females when they are female, else every
// animal; and it can be given a rectangle to fill, its buttons in a row under the name or beside it.

#include "platform/base/Geometry.h"
#include "ui/entry/RecordSelector.h"

// The index an animal selector offers when it is given none: by the sex its new animals are made with
// (the male bit wins when both are set).
LPCTSTR DefaultAnimalSelectorIndex(int newAnimalEntryFlags);

// Where a placed selector's parts go: the buttons, each `button` in size, from the rectangle's bottom
// right corner leftwards; the name under them up to the buttons' row (`buttonsBelow`), or beside them
// up to the leftmost button.
struct CSelectorPlacement
{
    CRect field;
    CRect buttons[3];
};
CSelectorPlacement PlaceSelector(const CRect& rect, BOOL buttonsBelow, CSize button, int buttonCount);

class CAnimalSelectCtrl : public CRecordSelector
{
    DECLARE_DYNCREATE(CAnimalSelectCtrl)
public:
    // The rectangle (in the parent's client coordinates) that Layout puts the selector in; without one
    // the selector stays where the dialog resource puts it.
    void SetPlacement(const CRect& rect, BOOL buttonsBelow);

    // The base set-up with the index defaulted by sex.
    void Setup(CWnd* pWnd, UINT nId, CRegister* pRegister, DWORD nFlags, int nNewRecordKind, int nEntryFlags,
               LPCTSTR lpszEmptyText, LPCTSTR lpszIndex, LPCTSTR lpszValidIndex) override;
    // The placement first, when one is set; then the base layout (the frame) with the index defaulted.
    void Layout(CWnd* pWnd, UINT nId, CRegister* pRegister, DWORD nFlags, int nNewRecordKind, int nEntryFlags,
                LPCTSTR lpszEmptyText, LPCTSTR lpszIndex, LPCTSTR lpszValidIndex) override;
    // A link's restriction is a sex here; a new animal's kind is the caller's selector kind.
    int NewRecordKindFor(int, int nSelectorKind) const override { return nSelectorKind; }

    BOOL m_bPlacementSet = FALSE;
    CRect m_rcPlacement;
    BOOL m_bButtonsBelow = FALSE;
};
