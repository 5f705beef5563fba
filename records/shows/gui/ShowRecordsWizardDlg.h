#pragma once
// The Show Records Wizard: the shows the show records mention and, for the chosen show, its classes.
// It makes, edits, merges and deletes shows and classes across all their records, and opens a class's
// entries. A show or class made with New Show or New Class lives only in the wizard until a record is
// added for it.

#include "records/shows/ClassInfo.h"
#include "records/shows/ShowInfo.h"
#include "records/shows/gui/ShowEntryPages.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/dialogs/MyDialog.h"

#include <vector>

class CRegister;

class CShowRecordsWizardDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CShowRecordsWizardDlg)
public:
    // The records of `shows`; the contacts of the Show Info and Class Info dialogs come from `contacts`
    // and their choosers' lists from `choices`.
    CShowRecordsWizardDlg(CWnd* pParent, CRegister& shows, CRegister* contacts,
                          const CShowEntryChoices& choices);

    BOOL OnInitDialog() override;

    // The buttons' commands; each does nothing while it is disabled.
    void NewShow();
    void EditShow();
    void DeleteShow();
    void NewClass();
    void EditClass();
    void DeleteClass();
    void OpenClassEntries();

    // The lines of the lists, in order.
    const std::vector<CShowInfo>& Shows() const { return m_shows; }
    const std::vector<CClassInfo>& Classes() const { return m_classes; }

    CMyListBox m_showList;
    CMyListBox m_classList;

protected:
    void OnShowSelected();
    void OnClassSelected();
    DECLARE_MESSAGE_MAP()

private:
    const CShowInfo* SelectedShow() const;
    const CClassInfo* SelectedClass() const;
    void FillClasses();
    // The buttons that need a show or a class, and the class list, enabled from the selections.
    void UpdateControls();
    // The Show Info or Class Info dialog in one change of records of kind 1: TRUE after OK.
    BOOL RunShowInfo(CShowInfo& info);
    BOOL RunClassInfo(CClassInfo& info);
    // Inserts the line at `position` of its list, selects it and fits the columns.
    void InsertShowLine(int position, const CShowInfo& show);
    void InsertClassLine(int position, const CClassInfo& classInfo);
    // Removes line `line` and selects the line now at its place, or the last.
    void RemoveShowLine(int line);
    void RemoveClassLine(int line);

    CRegister& m_registerOfShows;
    CRegister* m_pContacts;
    CShowEntryChoices m_choices;
    std::vector<CShowInfo> m_shows;
    std::vector<CClassInfo> m_classes;
    // While above 0, a change of the chosen show does not fill the class list again.
    int m_nShowRefill = 0;
};

// The command "Show Records Wizard...": the show records' list brought to the front, the wizard on the
// register's records, then the document's views told (hint 1), whatever it ended with.
void RunShowRecordsWizard(CRegister& shows, CWnd* pParent);
