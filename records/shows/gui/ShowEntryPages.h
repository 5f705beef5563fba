#pragma once
// The pages of the show entry sheet. Each page is a table of its controls (kind, id, field, lock bit
// and, for a selector, its role, index and hint): one page class runs every table through the field
// binder's three steps and applies the lock bits of the entry flags, so that a field's control behaves
// alike on every page that shows it.

#include "store/namedlists/DocumentNamedLists.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordEntrySheet.h"
#include "ui/entry/RecordSelector.h"
#include "ui/values/gui/CalculatorButton.h"
#include "ui/values/gui/DateButton.h"

#include <functional>
#include <memory>
#include <span>

class CCustomiseListCommand;
class CNamedItemType;

// What the sheet's choosers and name boxes offer: the database's four lists of the show records (any
// may be missing), the holder whose changes their Configure dialogs mark, and the show and class names
// in use (null offers none).
struct CShowEntryChoices
{
    CNamedItemType* lists[kDocumentNamedListCount] = {};
    LPARAM listContext = 0;
    const CStringArray* showNames = nullptr;
    const CStringArray* classNames = nullptr;
};

enum class EShowControl
{
    kSelector,  // a record selector of the animal or a contact
    kDate,      // a date edit with its calendar button after it
    kAmount,    // an amount edit with its calculator button after it
    kEdit,      // a text edit
    kNameCombo, // an editable combo of the show or class names in use
    kChooser,   // a list chooser of one of the database's lists, with its customise button
    kSex,       // the three sex radio buttons: female, male, either
    kFlag,      // a yes/no check box
};

struct CShowControl
{
    EShowControl kind;
    UINT id;
    int field;
    // The entry flag that fixes the field; 0 for none.
    int lockFlag = 0;
    // Selectors: the contact role a new contact gets, the index offered first, the hint.
    int role = 0;
    LPCTSTR validIndex = nullptr;
    LPCTSTR hint = nullptr;
    // Choosers: the list, and the button that customises it.
    EDocumentNamedList list = kDocumentNamedListCount;
    UINT customiseId = 0;
};

class CShowPage : public CRecordEntryPage
{
    DECLARE_DYNAMIC(CShowPage)
public:
    CShowPage(CRecord* pRecord, UINT nIDTemplate, std::span<const CShowControl> controls,
              const CShowEntryChoices& choices);
    ~CShowPage() override;

    BOOL OnInitDialog() override;

    // The selector of the control with id `nId`; null when the page has none there.
    CRecordSelector* FindSelector(UINT nId);
    // Opens the Configure dialog of the chooser whose customise button is `buttonId`, its current name
    // chosen; after a change the chooser offers the list anew with the name the dialog returned.
    void CustomiseList(UINT buttonId);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCustomiseList(UINT nId);
    // The customising buttons are enabled unless a command filter says otherwise.
    void OnUpdateCustomiseList(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // Hands the command of the customise button `buttonId` to `act`; nothing for another id.
    void WithCustomiseCommand(UINT buttonId, const std::function<void(CCustomiseListCommand&)>& act);
    struct CControlObjects;
    CControlObjects& Objects(size_t n);
    // What a chooser offers: its list's names and the record's own text when the list lacks it.
    CStringArray ChooserChoices(const CShowControl& control) const;
    void ApplyLocks();

    std::span<const CShowControl> m_controls;
    CShowEntryChoices m_choices;
    std::unique_ptr<CControlObjects[]> m_objects;
};

// The simplified form's one page of the show, the class and the entry.
class CShowGeneralPage : public CShowPage
{
    DECLARE_DYNAMIC(CShowGeneralPage)
public:
    CShowGeneralPage(CRecord* pRecord, const CShowEntryChoices& choices);

protected:
    // "Want More Fields? - Click Here": how to reach the full form; changes nothing.
    void OnWantMoreFields();
    DECLARE_MESSAGE_MAP()
};

// The full form's pages and the Results page of both.
class CShowEntryPage : public CShowPage
{
public:
    CShowEntryPage(CRecord* pRecord, const CShowEntryChoices& choices);
};

class CShowInfoPage : public CShowPage
{
public:
    CShowInfoPage(CRecord* pRecord, const CShowEntryChoices& choices);
};

class CShowClassPage : public CShowPage
{
public:
    CShowClassPage(CRecord* pRecord, const CShowEntryChoices& choices);
};

class CShowResultsPage : public CShowPage
{
public:
    CShowResultsPage(CRecord* pRecord, const CShowEntryChoices& choices);
};
