#pragma once
// CRecordSelector: the row of controls that picks another record for a link field: a display field
// that shows the chosen record's name and drops a list of the records that may be chosen, a clear
// button ("X"), optionally a details button that opens the chosen record's entry window and
// optionally a new-record button ("*") that creates a record and chooses it. A selector is a member of
// its dialog or page; the record types derive their own selectors from it and make them by class.

#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "store/records/RecordSet.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/entry/RecordEntrySelector.h"
#include "ui/styles/gui/ColourButton.h"

#include <vector>

class CDataExchange;
class CDC;
class CRecordIndex;
class CRecordSelector;
class CRegister;

// The index of all records a selector offers, the narrower index of those valid here (may be null)
// and the button whose image follows them (null for the field).
class CSelectorIndexPair
{
public:
    // The button shows the valid index's images when it has some, else those of the index of all
    // records; an index whose first image is negative takes its register's default pair. Without any,
    // the button draws a down arrow.
    void UpdateImage();

    CRecordIndex* m_pIndex = nullptr;
    CRecordIndex* m_pValidIndex = nullptr;
    CMyButton* m_pButton = nullptr;
};

// The display field: a coloured caption button that opens the list on a click or a letter.
class CRecordSelectorField : public CColourButton
{
    DECLARE_DYNAMIC(CRecordSelectorField)
public:
    // Where the list opens.
    enum EPlacement
    {
        kBelowField = 0,
        kAtPointer = 1,
        kAtFieldCentre = 2,
    };

    // Drops the list of the records that may be chosen, moved to the first whose name begins with
    // `initial` (0: none); with no such record, the warning that says why.
    void ShowList(char initial, int placement);

    void OnPopupResult(WPARAM wParam, LPARAM lParam) override;
    void OnPopupCancelled(WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CSelectorIndexPair m_indexes;
    CRecordSelector* m_pSelector = nullptr;
    BOOL m_bListOpen = FALSE;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The buttons of the row: a letter typed into one opens the list, a blank clicks it.
class CRecordSelectorButton : public CMyButton
{
    DECLARE_DYNAMIC(CRecordSelectorButton)
public:
    CRecordSelector* m_pSelector = nullptr;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CRecordSelectorClearButton : public CRecordSelectorButton
{
    DECLARE_DYNAMIC(CRecordSelectorClearButton)
public:
    CRecordSelectorClearButton() { m_nGlyph = GlyphCross; }
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CRecordSelectorIconButton : public CRecordSelectorButton
{
    DECLARE_DYNAMIC(CRecordSelectorIconButton)
public:
    BOOL m_bAllowed = TRUE;
};

class CRecordSelectorDetailsButton : public CRecordSelectorIconButton
{
    DECLARE_DYNAMIC(CRecordSelectorDetailsButton)
public:
    CRecordSelectorDetailsButton() { m_indexes.m_pButton = this; }
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CSelectorIndexPair m_indexes;
};

class CRecordSelectorNewButton : public CRecordSelectorIconButton
{
    DECLARE_DYNAMIC(CRecordSelectorNewButton)
public:
    CRecordSelectorNewButton() { m_nGlyph = GlyphAsterisk; }
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CRecordSelector : public CObject, public CEntrySelector
{
    DECLARE_DYNCREATE(CRecordSelector)
public:
    static constexpr int kNoRecord = CRecordSet::kNoRecord;
    // What the owner hears when the selection changes outside an exchange: wParam the field's control
    // id, lParam the new record number (kNoRecord for none).
    static constexpr UINT kSelectionChangedMessage = 0x0410; // WM_USER + 16

    // Selector flags (m_nFlags).
    enum EFlags
    {
        kDetailsAllowed = 0x01,
        kNewAllowed = 0x02,
        kNoDetailsButton = 0x10,
        kNoNewButton = 0x20,
        kListOption = 0x40,
    };

    CRecordSelector();
    ~CRecordSelector() override;
    CRecordSelector(const CRecordSelector&) = delete;
    CRecordSelector& operator=(const CRecordSelector&) = delete;

    // Shows record n (kNoRecord, or a number that is not an allocated record, shows the empty text);
    // tells the owner when the selection changed outside an exchange.
    virtual void SelectRecord(int n);
    // The flags, the buttons' hot tracking, the empty text ("Click here to select" when none is
    // given), the register with its indexes found by name, the owners and the buttons' allowed flags.
    void Setup(CWnd* pWnd, UINT nId, CRegister* pRegister, DWORD nFlags, int nNewRecordKind, int nEntryFlags,
               LPCTSTR lpszEmptyText, LPCTSTR lpszIndex, LPCTSTR lpszValidIndex) override;
    // The frame around the field and the last button that has a window, 2 pixels out, in the
    // parent's coordinates.
    void Layout(CWnd* pWnd, UINT nId, CRegister* pRegister, DWORD nFlags, int nNewRecordKind, int nEntryFlags,
                LPCTSTR lpszEmptyText, LPCTSTR lpszIndex, LPCTSTR lpszValidIndex) override;
    // The first exchange subclasses the field and the buttons after it (in window order) and gives
    // them their hints; then the record number goes in or out.
    void Exchange(CDataExchange* pDX, UINT nId, int& nRecord, LPCTSTR lpszTypeName) override;
    // Enables the field and the buttons by the owner's permission, the open list and the records
    // offered.
    void RefreshState() override;
    // Texts a record type's selector adds to the caption of the entry window it opens.
    virtual CString GetDetailsCaptionSuffix() { return CString(); }
    virtual CString GetNewCaptionSuffix() { return CString(); }
    // What a record made through the New button starts as, when the selector stands for a link with that
    // restriction (a contact link's roles) and the caller's selector kind: here the restriction, so that
    // a contact made for a role has that role and is asked about no other.
    virtual int NewRecordKindFor(int nRestriction, int nSelectorKind) const { return nRestriction; }

    // Draws the frame and the link lines to other selectors; called by the owner's WM_PAINT.
    void PaintDecoration(CDC* pDC) override;
    // Over the field, the whole name when the field shows it cut short; otherwise none.
    CString GetToolTipText(UINT nId, HWND hWnd) override;
    // Opens the chosen record's entry window for update.
    void OnDetails();
    // Creates a record in its entry window and chooses it when the user keeps it.
    void OnNewRecord();
    // The user clicked record r, which the selector excludes, in its list: the selection stays, and
    // the reason is shown (a beep without one).
    void RefusePick(int r);
    // Why record r cannot be chosen here, as a message for the user; empty when the selector has no
    // reason to give.
    virtual CString DescribeRefusedPick(int r) { return CString(); }
    // Unsubclasses the field and the buttons so that the controls may be attached again.
    void DetachWindows();
    // Whether the index of all records lists a record that is not excluded.
    BOOL HasChoosableRecord(const CRecordIndex* pIndex) const;

    // Every live selector whose field has a window and that shows record r of the register shows it
    // afresh (name and colour), without notifying anyone.
    static void RefreshSelectorsShowing(CRegister* pRegister, int r);
    // The live selectors, oldest first.
    static const std::vector<CRecordSelector*>& GetLiveSelectors();

    CString m_strEmptyText;
    CRecordSelectorField m_field;
    CRecordSelectorClearButton m_btnClear;
    CRecordSelectorDetailsButton m_btnDetails;
    CRecordSelectorNewButton m_btnNew;
    CRegister* m_pRegister = nullptr;
    int m_nRecord = kNoRecord;
    int m_nEntryFlags = 0;
    int m_nNewRecordKind = 0;
    DWORD m_nFlags = 0;
    CRect m_rcFrame;
    // Mode of each link to another selector: 0 from this frame's right side, 1 from its top or bottom.
    CDWordArray m_linkModes;
    std::vector<CRecordSelector*> m_linkTargets;
    CRecordSet m_excluded;
    BOOL m_bInExchange = FALSE;
    BOOL m_bEnabled = TRUE;
    BOOL m_bChanged = FALSE;
    int m_nDefaultRecord = kNoRecord;
    CString m_strHintPrefix;
    CString m_strHintSuffix;
    BOOL m_bListAtPointer = FALSE;

    // The last of the clear, details and new-record buttons that has a window; null for none.
    CWnd* GetLastButton();

private:
    // The selection changed outside an exchange: the field's parent hears it.
    void NotifyOwner();
};

// The text a selector shows when nothing is chosen and its owner gave none.
extern const char* const kSelectorEmptyText;
