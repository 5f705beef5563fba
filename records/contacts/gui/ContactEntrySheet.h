#pragma once
// The contact entry window: the standard window (one General page of the everyday fields) or the full
// one (a General page of every field and a More page of the long texts), each followed by the
// contact's Notes, User Fields and Admin pages. The General pages remind the user to tick 'Breeder?'.

#include "platform/gui/Button.h"
#include "ui/config/gui/NamedItemChooser.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/dialogs/Command.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordPages.h"
#include "ui/values/gui/DateButton.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class CContactRecord;
class CNamedItemType;

// The sheet options bits that choose the window: the full window (either of two bits) or the standard
// one. Without any, the "UseSimplifiedContactEntSheet" preference chooses.
inline constexpr int kContactFullWindow = 0x1000000;
inline constexpr int kContactStandardWindow = 0x2000000;
inline constexpr int kContactFullWindowToo = 0x4000000;
// Sheet option bit 0: the name fields and the titles button cannot be changed.
inline constexpr int kContactNameLocked = 0x1;

// The options with the standard window's bit added when the caller chose no window and the preference
// asks for the standard one.
int ChooseContactWindow(int options);

// One control of a contact page bound to a field.
struct CContactPageControl
{
    enum EKind
    {
        kText,
        kNotes,      // multi-line, the whole text selected on entry
        kNotesAtEnd, // multi-line, the caret put after the text on entry
        kFlag,
        kChoice, // an editable combo of the values the field has held
        kDate,   // with the calendar button after it
        kTitle,  // the database's contact titles; a typed title the list lacks is offered for adding
        kFormat, // the database's address or phone formats, shown with "MaskFieldsEnabled" only
    };
    UINT id;
    int fieldId;
    EKind kind;
    // With "MaskFieldsEnabled", saving this control checks the text field against its format field.
    int checkedFieldId = 0;
    int formatFieldId = 0;
};

// A contact page: binds its table of controls in order; the General pages add the breeder reminder.
class CContactPage : public CRecordEntryPage
{
    DECLARE_DYNAMIC(CContactPage)
public:
    CContactPage(CRecord* pRecord, UINT nIDTemplate, std::vector<CContactPageControl> controls);

    BOOL OnInitDialog() override;
    // After a save of `IsVet` without `IsBreeder`: asks whether to save anyway (the suppressible prompt
    // "SetBreederFlagForContacts", No preselected), until the user once answers Yes. FALSE when the
    // prompt was shown and not answered Yes.
    BOOL ConfirmNotBreeder();
    // No reminder for this window: the contact has its role from the link it is made for.
    void SkipBreederReminder() { m_bNotBreederConfirmed = TRUE; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The sheet's option bit 0 locks the name fields and the titles button.
    void LockNameFields();

public:
    // The chooser of the control that edits the field; null when the page shows none.
    CNamedItemChooser* ChooserOf(int fieldId);
    // The database's list behind a format field (the address formats for the address, the phone
    // formats for the others) or the contact titles; null outside an open database.
    CNamedItemType* FormatListOf(int formatFieldId) const;
    CNamedItemType* TitleList() const;
    BOOL IsNameLocked() const { return (m_nEntryFlags & kContactNameLocked) != 0; }
    // Button 39128: the titles' Configure dialog at the chosen title; after OK the Title chooser lists
    // the titles anew with the title chosen there (its own when none was). Cancel changes nothing.
    void ConfigureTitles();
    // Buttons 39127 and 39146: the Configure dialog of the address or the phone formats; after OK the
    // choosers of that list are filled anew, each keeping its choice.
    void ConfigureFormats(int formatFieldId);

protected:
    LPARAM DocumentContextOfRecord() const;
    // Each button's hint: the string's text with the terms put in.
    void AddButtonHints(std::initializer_list<std::pair<UINT, UINT>> hints);

    std::vector<CContactPageControl> m_controls;
    std::vector<std::unique_ptr<CMyEdit>> m_edits;
    std::vector<std::unique_ptr<CMyComboBox>> m_combos;
    std::vector<std::unique_ptr<CDateButton>> m_dateButtons;
    std::vector<std::unique_ptr<CNamedItemChooser>> m_choosers;
    BOOL m_bNotBreederConfirmed = FALSE;

private:
    CMyEdit* EditOf(size_t index) { return m_edits[index].get(); }
    void Declare(size_t index);
    void Label(size_t index);
    void Exchange(CDataExchange* pDX, size_t index);
    // A title or format chooser; without the database's list, the values the field has held.
    void ExchangeListChoice(CDataExchange* pDX, size_t index);
    BOOL IsShown(const CContactPageControl& control) const;
};

// The standard window's General page, dialog 833.
class CContactSimplifiedGeneralPage : public CContactPage
{
    DECLARE_DYNAMIC(CContactSimplifiedGeneralPage)
public:
    explicit CContactSimplifiedGeneralPage(CRecord* pRecord);
    BOOL OnInitDialog() override;
    // Button 41368: how to reach the full window.
    void OnWantMoreFields();
    void OnTitles();
    void OnUpdateTitles(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()
};

// The full window's General page, dialog 445. Without "MaskFieldsEnabled" the format choosers and
// their buttons are hidden and the telephone edits move up beside the Other group's edits.
class CContactGeneralPage : public CContactPage
{
    DECLARE_DYNAMIC(CContactGeneralPage)
public:
    explicit CContactGeneralPage(CRecord* pRecord);
    BOOL OnInitDialog() override;
    // Moves control `id` and the label before it to the row of control `rowId` and its label: each
    // takes the other's top, the edit also its height; both keep their left and width.
    void AlignRowWith(UINT id, UINT rowId);
    void OnTitles();
    void OnAddressFormats();
    void OnPhoneFormats();
    void OnUpdateTitles(CCmdUI* pCmdUI);
    void OnUpdateAddressFormats(CCmdUI* pCmdUI);
    void OnUpdatePhoneFormats(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void HideFormatChoosers();
};

// The full window's More page, dialog 832: the five long texts.
class CContactMorePage : public CContactPage
{
    DECLARE_DYNAMIC(CContactMorePage)
public:
    explicit CContactMorePage(CRecord* pRecord);
};

// The command objects of the buttons "Contact Titles...", "Address Formats..." and "Phone Formats...":
// enabled in an open database (the titles' button not while the name is locked) unless a command filter
// says otherwise.
class CContactTitlesCommand : public CCommand
{
public:
    explicit CContactTitlesCommand(CContactPage& page);
    BOOL IsEnabled() override;
    void Execute() override;
};

class CAddressFormatsCommand : public CCommand
{
public:
    explicit CAddressFormatsCommand(CContactPage& page);
    BOOL IsEnabled() override;
    void Execute() override;
};

class CPhoneFormatsCommand : public CCommand
{
public:
    explicit CPhoneFormatsCommand(CContactPage& page);
    BOOL IsEnabled() override;
    void Execute() override;
};

class CContactEntrySheet : public CRecordEntrySheet
{
    DECLARE_DYNAMIC(CContactEntrySheet)
public:
    // `options` as ChooseContactWindow gives them; every page is added with them.
    CContactEntrySheet(CRecord* pRecord, BOOL bNewRecord, int options, LPCTSTR caption, CWnd* pParent);

    int m_nOptions;
    CContactSimplifiedGeneralPage m_simpleGeneral;
    CContactGeneralPage m_general;
    CContactMorePage m_more;
    CRecordNotesPage m_notes;
    CRecordUserFieldsPage m_userFields;
    CRecordAdminPage m_admin;
};

// Makes the contact record's entry windows these sheets, once at start-up.
void InstallContactEntryWindow();
// The entry pages' check of an address or a telephone number against the data format the record chose
// (its stored text in the database's format list), once at start-up.
void InstallDataFormatCheck();
