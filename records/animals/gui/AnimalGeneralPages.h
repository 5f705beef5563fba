#pragma once
// The General pages of the animal entry sheet: the simplified sheet's (the most used fields of the
// whole record) and the full sheet's (name, sex, status, titles, cage, date of birth, three breeders
// and three owners). Both fill the breeder and owner from cattery names in the animal's name, start the
// name from a chosen breeder's cattery name and generate names; the sheet checks the sex and the
// generation gap on OK, once every page is in the record.

#include "lookupfiles/gui/SelectorButton.h"
#include "ui/pictures/gui/PictureFilePreview.h"
#include "records/animals/AnimalEntryRules.h"
#include "ui/config/gui/NamedItemChooser.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordPages.h"
#include "ui/entry/RecordSelector.h"
#include "ui/files/BrowseButton.h"
#include "ui/values/gui/DateButton.h"

#include <initializer_list>
#include <utility>

// The registering body a typed registration number names (the longest found in it, ignoring case),
// chosen in the chooser beside it when "AutoDetectRegistry" is on; the pages call it for typing only.
void SelectRegisteringBody(const CRecord& record, CMyEdit& number, CMyComboBox& bodyChooser);

// The registering body's chooser: the database's registering bodies, and any name typed.
void ExchangeRegisteringBody(CFieldBinder& binder, CDataExchange* pDX, UINT nId, int fieldId,
                             CMyComboBox& chooser);
// "Registering Bodies...": enabled in an open database, with its hint.
void SetUpRegisteringBodiesButton(CWnd& page, const CRecord& record);
// The registering bodies' Configure dialog, opened at the first chooser's body; after a change every
// chooser (its field and combo) lists the bodies anew, keeping its text. Whether the list changed.
BOOL ConfigureRegisteringBodies(CFieldBinder& binder, CWnd* page,
                                std::initializer_list<std::pair<int, CMyComboBox*>> choosers);

// What the General pages, the entry sheet and the compact entry dialog share, on the controls of the
// same ids.
// A save of an animal without sex goes on only when the user agrees. With `accepted`, a window that
// saves again (an OK a later check stopped, say) does not ask again once the user agreed.
BOOL ConfirmAnimalWithoutSex(const CRecord* record, BOOL* accepted = nullptr);
// A save goes on past each generation-gap problem the user accepts (or no longer is asked about). With
// `accepted` (the problems the user last let through), the same problems are not asked about again.
BOOL ConfirmAnimalGenerationGap(CRecord* record, CString* accepted = nullptr);
// The entry flags' lock-outs: the sex buttons, the date of birth and its calendar, the breeder and the
// owner.
void ApplyAnimalEntryLockOut(CWnd& wnd, int entryFlags, CDateButton& dateButton, CRecordSelector& breeder,
                             CRecordSelector& owner);
// The breeder and owner the name's cattery names give, into free pickers (into both when `forced`).
void DeriveBreederAndOwnerFromName(CMyEdit& nameEdit, CRecordSelector& breeder, CRecordSelector& owner,
                                   int entryFlags, BOOL forced);
// A breeder chosen while the name is empty starts the name with the breeder's first cattery name.
void StartNameFromBreeder(CMyEdit& nameEdit, CRegister* contacts, int contact);

// The base of every animal page.
class CAnimalEntryPage : public CRecordEntryPage
{
    DECLARE_DYNAMIC(CAnimalEntryPage)
public:
    using CRecordEntryPage::CRecordEntryPage;
};

class CAnimalGeneralPageBase : public CAnimalEntryPage
{
    DECLARE_DYNAMIC(CAnimalGeneralPageBase)
public:
    CAnimalGeneralPageBase(CRecord* pRecord, UINT nIDTemplate);

    BOOL OnInitDialog() override;

    // The Name edit changed: the breeder and owner the name's cattery names give, into free pickers.
    void OnNameChanged();
    // "Set From Prefix/Affix": the same, replacing whatever the pickers hold.
    void OnSetFromCatteries();
    // "Auto": the next generated name into the Name edit; the preference steps on at once.
    void OnAutoName();
    // A picker chose a record: a chosen breeder starts an empty name with its first cattery name.
    LRESULT OnSelectorChanged(WPARAM wParam, LPARAM lParam);
    // "Title Highlight Styles...": the styles' Configure dialog, opened at the title's style; after OK
    // the choosers list the styles anew.
    void OnTitleStyles();

    CMyEdit m_name;
    CRecordSelector m_breeder;
    CRecordSelector m_owner;
    CDateButton m_dateOfBirthButton;
    // "Choose From Standard Titles": a standard title's full and short title and highlight style.
    CSelectorButton m_titleSelect;
    // The title's highlight style, with its "..." button.
    CNamedItemChooser m_titleStyle;

protected:
    // The titles selector buttons, then the page's fields.
    void DoDataExchange(CDataExchange* pDX) override;
    virtual void ExchangeFields(CDataExchange* pDX) = 0;
    virtual void DeclareFields() = 0;
    virtual void LabelFields() = 0;

    void DeclareCommon();
    void LabelCommon();
    void ExchangeNameSexStatus(CDataExchange* pDX);
    void ExchangeBreederOwner(CDataExchange* pDX);
    // A highlight style chooser over the open database's styles (outside one, the styles the field has
    // held). The field's word for none shows as the empty name (no highlight), and a new animal
    // without a style shows "Default"; the style chosen is stored by its name, the empty name as the
    // word for none.
    void ExchangeTitleStyle(CDataExchange* pDX, CNamedItemChooser& chooser, UINT nId, UINT nButtonId,
                            int fieldId);
    // After the styles' Configure dialog ended with OK, with the style it chose.
    virtual void RefillTitleStyles(const CString& chosen);
    // The titles selector buttons join the titles database on the first exchange.
    virtual void ExchangeTitleButtons(CDataExchange* pDX);
    // What the titles selector buttons copy, and their hints; after the page's own set-up.
    virtual void SetUpTitleButtons();
    // The "Set From Prefix/Affix" button keeps its left and width and spans the pickers from the
    // breeder's to `lastPickerId`, 2 pixels beyond each.
    void StretchSetFromButton(UINT lastPickerId);
    // The registering-body detection and the name lock-outs stay off while this is not 0.
    int m_nExchanging = 1;

    DECLARE_MESSAGE_MAP()

private:
    void ApplyEntryFlagLockOut();
};

// The simplified sheet's General page, dialog 819.
class CAnimalGeneralPage : public CAnimalGeneralPageBase
{
    DECLARE_DYNAMIC(CAnimalGeneralPage)
public:
    explicit CAnimalGeneralPage(CRecord* pRecord);

    // The registration number changed: the registering body it names is chosen.
    void OnRegNoChanged();
    void OnWantMoreFields();
    void OnRegisteringBodies();
    // The picture's name changed: the preview follows it.
    void OnPictureChanged();

    CMyEdit m_regNo;
    CMyComboBox m_regBody;
    CMyEdit m_wins;
    CBrowseButton m_pictureBrowse;
    CPictureFilePreview m_picturePreview;

protected:
    void ExchangeFields(CDataExchange* pDX) override;
    void DeclareFields() override;
    void LabelFields() override;

    DECLARE_MESSAGE_MAP()
};

// The full sheet's General page, dialog 402.
class CAnimalGeneralPage2 : public CAnimalGeneralPageBase
{
    DECLARE_DYNAMIC(CAnimalGeneralPage2)
public:
    explicit CAnimalGeneralPage2(CRecord* pRecord);

    CRecordSelector m_breeder2;
    CRecordSelector m_breeder3;
    CRecordSelector m_owner2;
    CRecordSelector m_owner3;
    CMyEdit m_additionalTitles;
    // "Add...": a standard title's short or full title as a line of the additional titles.
    CSelectorButton m_titleAdd;

    // The additional titles' highlight style, with its "..." button.
    CNamedItemChooser m_additionalStyle;

    // "Short": which of a title's names "Add..." adds, for every animal from now on.
    void OnShortTitlesClicked();
    // Typing additional titles while their style is the empty name (no highlight) makes it "Default".
    void OnAdditionalTitlesChanged();

protected:
    void ExchangeFields(CDataExchange* pDX) override;
    void DeclareFields() override;
    void LabelFields() override;
    void ExchangeTitleButtons(CDataExchange* pDX) override;
    void SetUpTitleButtons() override;
    // Both choosers keep their own styles.
    void RefillTitleStyles(const CString& chosen) override;

    DECLARE_MESSAGE_MAP()

private:
    void AimTitleAdd();
};
