#pragma once
// CEntrySelector: what record windows ask of the record selectors they hold. The selector control
// implements it; the windows and the link-field exchange reach selectors only through these calls.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/gui/Messages.h"

#include <vector>

class CDataExchange;
class CDC;
class CRegister;
class CWnd;

class CEntrySelector
{
public:
    virtual ~CEntrySelector() = default;

    // Binds the selector to its row of controls under `nId` in `pWnd` and to the register it picks
    // records of. A null or empty `emptyText` takes the selector's own.
    virtual void Setup(CWnd* pWnd, UINT nId, CRegister* pRegister, DWORD selectorFlags, int newRecordKind,
                       int entryFlags, LPCTSTR emptyText, LPCTSTR indexName, LPCTSTR validIndexName) = 0;
    // Places the selector's frame around its row once the window's controls exist; the same arguments.
    virtual void Layout(CWnd* pWnd, UINT nId, CRegister* pRegister, DWORD selectorFlags, int newRecordKind,
                        int entryFlags, LPCTSTR emptyText, LPCTSTR indexName, LPCTSTR validIndexName) = 0;
    // Moves the selected record number (kNoRecord for none) between the selector and `number`.
    virtual void Exchange(CDataExchange* pDX, UINT nId, int& number, LPCTSTR typeName) = 0;
    // Enables the row's controls by what is selected and what may be chosen; run when the window is idle.
    virtual void RefreshState() = 0;
    // Draws the frame around the row (and what links it to other selectors) in the owner's paint.
    virtual void PaintDecoration(CDC* pDC) = 0;
    // A tooltip for a control of the row; none unless the selector has one.
    virtual CString GetToolTipText(UINT nId, HWND hWnd) { return CString(); }
};

// The selectors a window holds, in the order it set them up; the window does not own them.
using CEntrySelectorList = std::vector<CEntrySelector*>;

// Each selector in order: its state refreshed; its decoration drawn.
void RefreshSelectors(const CEntrySelectorList& selectors);
void PaintSelectors(const CEntrySelectorList& selectors, CDC* pDC);
// The first non-empty tooltip the selectors give for the control, or the empty text.
CString GetSelectorToolTip(const CEntrySelectorList& selectors, UINT nId, HWND hWnd);
