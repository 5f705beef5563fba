#pragma once
// The compact Quick Data Entry dialog of an animal (892): one small window with the fields needed to
// register an animal quickly, its father and mother among them, in place of the entry sheet. It
// shares the General pages' behaviour: the entry flags' lock-outs, the breeder and owner read from
// cattery names while the name is typed, a breeder starting an empty name, the registering body found
// in a typed registration number, and the sex and generation-gap checks of a save.

#include "lookupfiles/gui/SelectorButton.h"
#include "records/animals/gui/AnimalSelectCtrl.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordEntryEditDlg.h"
#include "ui/entry/RecordSelector.h"
#include "ui/values/gui/DateButton.h"

class CAnimalEntCompactDlg_Vrel;

// The dialog's "Choose From Standard Breeds": the dialog's change handlers stay quiet while a chosen
// breed fills the fields.
class CAnimalEntCompactDlg_VrelBreedSelectButton : public CSelectorButton
{
public:
    void OnRecordChosen(int r) override;

    CAnimalEntCompactDlg_Vrel* m_pDialog = nullptr;
};

class CAnimalEntCompactDlg_Vrel : public CRecordEditDlg
{
    DECLARE_DYNAMIC(CAnimalEntCompactDlg_Vrel)
public:
    CAnimalEntCompactDlg_Vrel(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR caption,
                              CWnd* pParent);

    BOOL OnInitDialog() override;

    // The Name edit changed: the breeder and owner its cattery names give, into free pickers.
    void OnNameChanged();
    // The registration number changed: the registering body it names is chosen.
    void OnRegNoChanged();
    // The breeder picker chose a contact: it starts an empty name with its first cattery name.
    LRESULT OnSelectorChanged(WPARAM wParam, LPARAM lParam);

    CMyEdit m_name;
    CDateButton m_dateOfBirthButton;
    CRecordSelector m_breeder;
    CRecordSelector m_owner;
    CAnimalSelectCtrl m_father;
    CAnimalSelectCtrl m_mother;
    CSelectorButton m_titleSelect;
    CAnimalEntCompactDlg_VrelBreedSelectButton m_breedSelect;
    CMyEdit m_regNo;
    CMyComboBox m_regBody;
    // Not 0 while the dialog sets its own controls: from construction to the end of the set-up, during
    // each exchange and while a standard breed fills the fields.
    int m_nExchanging = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void DeclareFields();
    void LabelFields();
    void SetUpButtons();
    // A display-only text: the field's text shown, nothing stored.
    void ShowFieldText(CDataExchange* pDX, UINT nId, int fieldId);
    CString m_strCaption;
};
