#pragma once
// One field of a generic entry window whose fields are known only at run time: its label, help text,
// flags and value; it clones its controls from the prototypes of the entry layout's template, moves and
// aligns them when the window lays itself out, exchanges and validates its value, and says which
// control notifications change it. The kinds are declared in EntryFields.h.

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/gui/Messages.h"
#include "ui/dialogs/DlgTemplateLayout.h"

class CDataExchange;
class CDC;
class CEntryLayout;
class CHintCtrl;
class CWnd;

// The bits of an entry field's flag word beside the layout's (EntryLayoutGeometry.h).
enum : DWORD
{
    kEntryLabelAbove = 0x1,
    kEntryOptional = 0x4, // the value may stay empty; a flag field gets a third state
    kEntryPositiveAllowed = 0x80,
    kEntryNegativeAllowed = 0x100,
    kEntryFlagRadios = 0x200,
    kEntryTextLeft = 0x400,
    kEntryRadiosAcross = 0x800,
    kEntryWideSelector = 0x1000,
    kEntryDigitsOnly = 0x2000,
    kEntryLowered = 0x4000, // labels and boxes lowered to line up with an edit beside them
    kEntryChoiceRadios = 0x10000,
    kEntryChoiceList = 0x20000,
    kEntryChoiceSorted = 0x40000,
    kEntryReadOnly = 0x100000,
    kEntryImageButton = 0x200000,
    kEntryNarrowSelector = 0x1000000,
    kEntrySelectorListOption = 0x2000000,
};

// The kinds of entry field.
enum EEntryFieldKind : int
{
    kEntryText = 0,
    kEntryMultiLine = 1,
    kEntryNumber = 2,
    kEntryDate = 3,
    kEntryAmount = 4,
    kEntryFlag = 5,
    kEntryButton = 6,
    kEntryChoice = 7,
    kEntryRecord = 8,
};

class CEntryFieldCtrl : public CObject
{
public:
    CEntryFieldCtrl(int nKind, DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup);
    ~CEntryFieldCtrl() override = default;
    CEntryFieldCtrl(const CEntryFieldCtrl&) = delete;
    CEntryFieldCtrl& operator=(const CEntryFieldCtrl&) = delete;

    // Makes the field's windows at its own origin (0, 0), the first in window order after
    // pInsertAfter; FALSE when a prototype is missing or a window cannot be made.
    virtual BOOL CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter) = 0;
    virtual void AfterLayout(CHintCtrl* pHints, CEntryLayout& layout);
    // Takes each window's hint out of the hint control, then destroys the windows.
    virtual void DestroyControls(CHintCtrl* pHints);
    virtual void Enable(BOOL bEnable);
    virtual void SetFocusToControl() = 0;
    virtual void DoDataExchange(CDataExchange* pDX) = 0;
    // The bounding rectangle of the windows in the host's coordinates.
    virtual CRect GetExtent() const;
    virtual void MoveBy(int dx, int dy);
    // Moves the control part (the windows right of the label) to start at labelColumn and widens the
    // last stretchable window of it so the control part is controlColumn wide.
    virtual void SetColumns(int labelColumn, int controlColumn);
    virtual BOOL IsChangeNotification(UINT nCode, UINT nId) const = 0;
    virtual void OnChange(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL IsStretchable(HWND hWnd) const;
    // The record field's selector draws its frame and refreshes its state; other kinds have neither.
    virtual void Paint(CDC* pDC);
    virtual void RefreshState();

    // The last window of the field, null when it has none.
    CWnd* GetLastWindow() const;
    BOOL HasFlag(DWORD bits) const { return (m_nFlags & bits) != 0; }
    // Whether hWnd is one of the field's windows.
    BOOL Owns(HWND hWnd) const { return m_windows.IndexOf(hWnd) >= 0; }

    int m_nKind;
    DWORD m_nFlags;
    CString m_strLabel;
    CString m_strHelp;
    CString m_strGroup;
    // In creation order: the label first when there is one.
    CControlGroup m_windows;
    // The label column this field takes: the label's width plus 4 when it stands to the left.
    int m_nLabelWidth = 0;
    BOOL m_bChangePending = FALSE;
    BOOL m_bEnabled = TRUE;

protected:
    // The label from its prototype; returns where the input controls start (below a label above, else
    // right of it). Without a label text nothing is made and the origin is (0, 0).
    BOOL CreateLabel(CEntryLayout& layout, CWnd*& pInsertAfter, CPoint& inputOrigin);
    // Adds the window to the field and makes it the one to insert after.
    void Adopt(CWnd* pWnd, CWnd*& pInsertAfter);
    // The window at an index of m_windows.
    CWnd* Window(int nIndex) const;
};
