#pragma once
// The Merge Field dialog: one merge item's Id, place, anchor, style and flags, where its value comes
// from and how it is shown, with the page of the chosen rendition under "Output" and the page of the
// data-source kind that source and rendition select under "Data". The dialog edits a working copy that
// holds all three renditions and all eighteen kinds, so switching and switching back finds the earlier
// settings; only OK hands the copy back.

#include "merge/MergeItem.h"
#include "merge/MergeKinds.h"
#include "ui/config/gui/NamedItemChooser.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyPropertySheet.h"

#include <array>
#include <vector>

class CMergeDataSourceDlg;
class CMergeFieldPartDlg;
class CRegister;

class CMergeFieldDlg : public CMyDialog
{
public:
    explicit CMergeFieldDlg(CWnd* parent);
    ~CMergeFieldDlg() override;

    CMergeItem m_workItem;
    CString m_strInitialId;
    // The items among which the Id must be unique; none checks nothing.
    const std::vector<CMergeItem*>* m_pItems = nullptr;
    CRegister* m_pRegister = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void FillSource();
    // The renditions the selected merge type allows; with `chooseDefault` the working item takes the
    // first of them.
    void FillShowAs(BOOL chooseDefault);
    // The pages of the selected source and rendition brought up, the data page told the field.
    void ShowPages();
    void UpdateHiddenState();
    // The selected entry's item data, or DWORD(-1).
    static DWORD SelectedData(const CMyComboBox& combo);
    // Switches the sheet to the page, exchanging the page left without its checks.
    static void SwitchTo(CEmbeddedPropertySheet& sheet, CMergeFieldPartDlg* page);
    static void FitActivePage(CEmbeddedPropertySheet& sheet);
    void CreateSheet(CEmbeddedPropertySheet& sheet, int paneId, CMergeFieldPartDlg* startPage);
    CMergeDataSourceDlg* ActiveDataPage() const;
    CMergeFieldPartDlg* ActiveOutputPage() const;
    BOOL IdTakenByAnotherItem(const CString& id) const;

    CMyComboBox m_posn;
    CMyComboBox m_source;
    CMyComboBox m_showAs;
    CNamedItemChooser m_style;
    CEmbeddedPropertySheet m_outputSheet;
    CEmbeddedPropertySheet m_dataSheet;
    std::array<CMergeFieldPartDlg*, 3> m_outputPages{};
    std::array<CMergeFieldPartDlg*, kMergeKindCount> m_dataPages{};
    int m_nSourceChangeLock = 0;
    int m_nShowAsChangeLock = 0;
    int m_nHiddenChangeLock = 0;
};

// Opens the Merge Field dialog over `parent` for the item; TRUE, with the edited item assigned back,
// only after OK.
BOOL EditMergeItemInDialog(CMergeItem& item, CRegister* reg, const std::vector<CMergeItem*>& items,
                           CWnd* parent);
