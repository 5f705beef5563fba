#pragma once
// Show Info: one show's information (name, date, kind, location, closing date, status, organising
// body, show manager and best-in-show judge), which the caller puts in before the modal run and reads
// back after OK. A show needs a name and a date; a closing date, when given, must be complete.

#include "records/shows/ShowInfo.h"
#include "records/shows/gui/CustomiseListCommand.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordEntryDlg.h"
#include "ui/entry/RecordSelector.h"
#include "ui/values/gui/DateButton.h"

class CNamedItemType;
class CRegister;

class CShowInfoDlg : public CRecordDlg
{
    DECLARE_DYNAMIC(CShowInfoDlg)
public:
    // The contacts are picked from `contacts`; the kind and status choosers offer the names of their
    // lists (either may be null), whose changes are marked in the holder `listContext` names.
    CShowInfoDlg(CWnd* pParent, CRegister* contacts, CNamedItemType* kinds, CNamedItemType* statuses,
                 LPARAM listContext);

    BOOL OnInitDialog() override;
    // "Kinds of Show..." and "Show Statuses...": the list's Configure dialog with the chosen name
    // selected; after OK the chooser offers the list anew with the name the dialog returned.
    void CustomiseList(UINT buttonId);

    CShowInfo m_info;
    CRecordSelector m_manager;
    CRecordSelector m_organisingBody;
    CRecordSelector m_bisJudge;
    CMyComboBox m_kind;
    CMyComboBox m_status;
    // The name and location complete from the database's autocompletion terms.
    CMyEdit m_name;
    CMyEdit m_location;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCustomiseList(UINT nId);
    // The customising buttons are enabled unless a command filter says otherwise.
    void OnUpdateCustomiseList(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The list's names, and `held` when the list lacks it, so that a name given before it left the list
    // stays chosen.
    void FillChooser(CMyComboBox& combo, const CNamedItemType* list, const CString& held);
    void SetUpSelectors(BOOL layout);
    // The command of "Kinds of Show..." or "Show Statuses...", over its list and chooser.
    CCustomiseListCommand MakeCustomiseCommand(UINT buttonId);

    CRegister* m_pContacts;
    CNamedItemType* m_pKinds;
    CNamedItemType* m_pStatuses;
    LPARAM m_listContext;
    CDateButton m_dateButton;
    CDateButton m_closingDateButton;
};
