#pragma once
// The vaccination entry sheet: the General page (animal, vet, date and the eight vaccination rows of
// type, brand, batch numbers and Clear), then the common Notes, User Fields and Admin pages.

#include "records/health/VaccinationFields.h"
#include "records/health/gui/HealthEntryPages.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/dialogs/Command.h"
#include "ui/entry/RecordPages.h"
#include "ui/values/gui/DateButton.h"

class CNamedItemType;

class CVaccinationGeneralPage : public CHealthGeneralPage
{
    DECLARE_DYNAMIC(CVaccinationGeneralPage)
public:
    static constexpr int kRows = vaccination_fields::kSetCount;

    // The type lists offer the names of `types`, the database's list of vaccination types, whose
    // changes are marked in the holder `typesContext` names; no list offers only the types the record
    // holds.
    CVaccinationGeneralPage(CRecord* pRecord, CNamedItemType* types, LPARAM typesContext);

    BOOL OnInitDialog() override;

    // Row n (1 to 8) holds a type, or a brand or batch numbers that are not blank.
    BOOL RowHasContent(int n);
    // Empties row n and puts the focus in its type list; the other rows keep their values.
    void ClearRow(int n);
    // Opens the Configure dialog of the vaccination types with row 1's type chosen; after a change
    // every type list offers the list anew and keeps its choice when that name is still there.
    void ConfigureTypes();
    // Every type list refilled from the list of types, each keeping its choice.
    void RefillTypeLists();

    CMyEdit m_editDate;
    CDateButton m_btnDate;
    CMyComboBox m_types[kRows];
    CMyEdit m_brands[kRows];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClearRow(UINT nId);
    void OnUpdateClearRow(CCmdUI* pCmdUI);
    void OnVaccinationTypes();
    DECLARE_MESSAGE_MAP()

private:
    // The names the type lists offer: the list's, and the record's type of the row when the list
    // lacks it, so that a type named before it was removed from the list stays chosen.
    CStringArray TypeChoices(int n);

    CNamedItemType* m_pTypes;
    LPARAM m_typesContext;
};

// "Clear" n, enabled while its row has content.
class CClearVaccinationRowCommand : public CCommand
{
public:
    CClearVaccinationRowCommand(CVaccinationGeneralPage& page, UINT nId) : CCommand(&page, nId) {}
    BOOL IsEnabled() override;
    void Execute() override;
};

// "Vaccination Types...", always enabled.
class CVaccinationTypesCommand : public CCommand
{
public:
    CVaccinationTypesCommand(CVaccinationGeneralPage& page, UINT nId) : CCommand(&page, nId) {}
    void Execute() override;
};

class CVaccinationEntrySheet : public CRecordEntrySheet
{
    DECLARE_DYNAMIC(CVaccinationEntrySheet)
public:
    CVaccinationEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                           CWnd* pParentWnd, CNamedItemType* types, LPARAM typesContext);

    // A record being added starts on today's date when it has none.
    BOOL OnInitDialog() override;

    CVaccinationGeneralPage m_general;
    CRecordNotesPage m_notes;
    CRecordUserFieldsPage m_userFields;
    CRecordAdminPage m_admin;
};
