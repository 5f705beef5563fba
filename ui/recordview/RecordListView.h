#pragma once
// CRecordListView: the pane of the main window that shows the records of one record type. It lists the
// entries of the register's active index, lets the user choose the index from the chooser and jump to
// a record by typing the first letters of its name, and shows how many records are listed and tagged.
// Every change of index or current record is noted in the document's navigation history.

#include "platform/gui/Edit.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/lists/gui/RecordColumnListWnd.h"
#include "ui/recordview/RecordPopupCommands.h"
#include "ui/recordview/RecordViewBase.h"
#include "ui/recordview/SearchMemory.h"

class CMyPopupMenu;
class CRecord;
class CRecordIndex;
class CRegistersDocument;

// Posted to the view after the quick search box changed, so the search runs once the edit is done.
inline constexpr UINT WM_QUICKSEARCH = WM_USER + 26; // 0x41A

class CRecordListView : public CRecordViewBase
{
    DECLARE_DYNCREATE(CRecordListView)
public:
    static constexpr int kNoRecord = CRecordSet::kNoRecord;
    // The hint of an update that keeps the register's cached field list.
    static constexpr LPARAM kHintKeepFields = 1;

    CRecordListView();

    // The register's index named by the active index name (without case), or null.
    CRecordIndex* GetActiveIndex() const;
    const CString& GetActiveIndexName() const { return m_strActiveIndexName; }
    // The record of the current row; kNoRecord without a list, a current row, an active index, or when
    // the row's record is not allocated.
    int GetCurrentRecordNumber() const;
    // Shows the index of that name, the list following the record the index remembers.
    void ShowIndex(LPCTSTR name);
    // The list takes the index's remembered record (or keeps its row), shows it and scrolls to it; the
    // partner pane, the counts and the navigation history follow.
    void SyncCurrentRecord();
    void UpdateCounts();
    // After an add or an update: a record the active index does not list is reported with `message`
    // (a prompt the user may suppress); one it lists becomes current.
    void CheckRecordInIndex(int r, LPCTSTR message);
    // Selects the index's entry in the chooser without taking it as the user's choice.
    void SelectChooserIndex(const CRecordIndex* index);
    // Empties the quick search box and gives it the focus (F10).
    void ActivateQuickSearch();
    void ClearQuickSearch();

    // The Record menu's entry roads. A record added or updated is checked against the active index;
    // a deleted one leaves the list on a valid row. Each releases the update lock last, so the views
    // repaint once.
    void AddRecord(const CRecord* pTemplate, DWORD entryFlags);
    void UpdateRecord(DWORD entryFlags);
    void DeleteCurrentRecord();
    void DeleteRecords();

    // The record list's context menu for record r (kNoRecord: none), its items on other records
    // entries of the view's menu commands, which are emptied first.
    void BuildContextMenu(int r, CMyPopupMenu& menu);

    // The items of the context menu on other records come first, then the entry commands go to their
    // command objects, the rest to the message map.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // As another view's partner: a record of this view's register that its active index lists becomes
    // current; any other is not shown, and the current record stays.
    void ShowPartnerRecord(CRegister* pRegister, CRecordIndex* pIndex, int nRecord) override;
    void RefreshCurrentRecord() override { SyncCurrentRecord(); }
    void FocusList() override;

    CRecordColumnListWnd m_list;
    SSearchMemory m_searchMemory;
    CEdit m_wndQuickSearch;
    CHintCtrl m_hints;

    // The hints see the message first.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PlaceContent(CRect& rc) override;
    // The chooser starts where the row's controls start.
    void AdjustSelectorRect(CRect& rcSelector, const CRect& rcContent) override;

    void OnIndexChosen();
    void OnQuickSearchChange();
    LRESULT OnQuickSearch(WPARAM wParam, LPARAM lParam);
    void OnListActivate(NMHDR* pNotify, LRESULT* pResult);
    void OnListSelChange(NMHDR* pNotify, LRESULT* pResult);
    // Shows the context menu of a row's record (or of no record) and sends the chosen command.
    void OnListRecordCell(NMHDR* pNotify, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    CRegistersDocument* GetRegistersDocument() const;
    // The message of a record outside the active index, from its format with the singular name, the
    // index's title and the singular name.
    CString NotInIndexMessage(UINT nFormatId) const;
    void BindControls();
    // Empties the chooser and fills it with the offered indexes; selects the active one (with its
    // fallback). FALSE when there is no index to show.
    BOOL RefillChooser();

    // After an entry window's OK: every view of the document shows the records as now stored.
    void ShowStoredRecords();

    // The ids of the context menu's items on other records, from their menu's building to its command.
    CRecordPopupCommands m_menuCommands;
    CString m_strActiveIndexName;
    BOOL m_bChooserBusy = FALSE;
    CString m_strQuickSearch;
    int m_nQuickSearchMuted = 0;
    int m_nCentreCurrentRow = 0;
    BOOL m_bFirstUpdatePending = TRUE;
};
