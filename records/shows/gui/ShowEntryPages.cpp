/*
 * Runs the show entry pages from tables of control descriptions. OnInitDialog declares each row's
 * control, lets the base class initialise, then labels the controls and applies the locks, while
 * DoDataExchange moves the fields both ways with the same switch on the row's kind. The row number
 * ties it together: row n of m_controls works with m_objects[n]. A customise button is traced to
 * its row by id and acts on that row's combo through a temporary CCustomiseListCommand. The
 * derived pages supply a template and a table.
 */
#include "records/shows/gui/ShowEntryPages.h"

#include "records/shows/ShowEntryFlags.h"
#include "records/shows/ShowFields.h"
#include "platform/base/CmdUI.h"
#include "records/shows/gui/CustomiseListCommand.h"
#include "resources/show_entry.h"
#include "store/namedlists/NamedItemType.h"
#include "store/records/Record.h"
#include "text/TermTable.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MessageHelpers.h"
#include "platform/gui/DataExchange.h"

IMPLEMENT_DYNAMIC(CShowPage, CRecordEntryPage)
IMPLEMENT_DYNAMIC(CShowGeneralPage, CShowPage)

// The four customise buttons lie in this range; the handler ignores the other buttons in it.
BEGIN_MESSAGE_MAP(CShowPage, CRecordEntryPage)
ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_CLASS_TYPES, IDC_SHOW_STATUSES, &CShowPage::OnCustomiseList)
ON_UPDATE_COMMAND_UI_RANGE(IDC_SHOW_CLASS_TYPES, IDC_SHOW_STATUSES, &CShowPage::OnUpdateCustomiseList)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CShowGeneralPage, CShowPage)
ON_BN_CLICKED(IDC_SHOW_WANT_MORE_FIELDS, &CShowGeneralPage::OnWantMoreFields)
END_MESSAGE_MAP()

namespace sf = show_fields;
namespace se = show_entry;

namespace {

// The details and new-record buttons both allowed.
constexpr DWORD kShowSelectorFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;
// Must agree with kJudgeContactRole in ClassInfoDlg.cpp, so that judges chosen there and here have
// the same role.
constexpr int kJudgeRole = 2;
constexpr int kShowManagerRole = 8;
constexpr int kOrganisingBodyRole = 16;

constexpr LPCTSTR kAnimalHint =
    "Click here to select the ~animal~ that this show entry relates to. You must fill in this field.";
constexpr LPCTSTR kBISJudgeHint = "Click here to select the BIS judge. Optional.";
constexpr LPCTSTR kJudgeHint = "Click here to select the judge. This is optional.";
constexpr LPCTSTR kBOBJudgeHint = "Click here to select the BOB judge. This is optional.";

using K = EShowControl;

// The rows named from here on each appear both on the General page and on a page of the full form,
// so a change to one alters both. Their control ids must therefore exist in both dialog templates.
constexpr CShowControl kAnimal{K::kSelector, IDC_SHOW_ANIMAL, sf::kAnimal, se::kLockAnimal, 0,
                               nullptr,      kAnimalHint};
constexpr CShowControl kShowDate{K::kDate, IDC_SHOW_DATE, sf::kShowDate, se::kLockShowDate};
constexpr CShowControl kShowName{K::kNameCombo, IDC_SHOW_NAME, sf::kShowName, se::kLockShowName};
constexpr CShowControl kBISJudge{K::kSelector, IDC_SHOW_BIS_JUDGE, sf::kBISJudge, se::kLockBISJudge,
                                 kJudgeRole,   "d-c-judges",       kBISJudgeHint};
// Kind and status have a lock flag of 0, so ApplyLocks passes them over and they stay open to
// editing whatever the entry flags are.
constexpr CShowControl kKind{K::kChooser, IDC_SHOW_KIND,    sf::kKind,     0, 0, nullptr,
                             nullptr,     kKindsOfShowList, IDC_SHOW_KINDS};
constexpr CShowControl kStatus{K::kChooser, IDC_SHOW_STATUS,   sf::kStatus,      0, 0, nullptr,
                               nullptr,     kShowStatusesList, IDC_SHOW_STATUSES};
constexpr CShowControl kClassName{K::kNameCombo, IDC_SHOW_CLASS_NAME, sf::kClassName, se::kLockClassName};
constexpr CShowControl kClassNumber{K::kEdit, IDC_SHOW_CLASS_NUMBER, sf::kClassNumber, se::kLockClassNumber};
constexpr CShowControl kJudge{K::kSelector, IDC_SHOW_JUDGE, sf::kJudge, se::kLockJudge,
                              kJudgeRole,   "d-c-judges",   kJudgeHint};
constexpr CShowControl kBOBJudge{K::kSelector, IDC_SHOW_BOB_JUDGE, sf::kBOBJudge, se::kLockBOBJudge,
                                 kJudgeRole,   "d-c-judges",       kBOBJudgeHint};
constexpr CShowControl kSex{K::kSex, IDC_SHOW_SEX_FEMALE, sf::kSex, se::kLockSex};
// With both a lock flag and a customise button, this row has the two disabled together when the
// class type is locked.
constexpr CShowControl kClassType{
    K::kChooser, IDC_SHOW_CLASS_TYPE, sf::kClassType,      se::kLockClassType, 0, nullptr,
    nullptr,     kClassTypesList,     IDC_SHOW_CLASS_TYPES};

constexpr CShowControl kGeneralControls[] = {kAnimal, kShowDate, kShowName,  kBISJudge,
                                             kStatus, kKind,     kClassName, kClassNumber,
                                             kJudge,  kBOBJudge, kSex,       kClassType};

// Rows that stop after the field take the defaults of CShowControl: no lock, no role, no hint and
// no customise button.
constexpr CShowControl kEntryControls[] = {
    {K::kDate, IDC_SHOW_ENTERED_DATE, sf::kEnteredDate},
    kAnimal,
    {K::kAmount, IDC_SHOW_ENTRY_FEE, sf::kEntryFee},
    {K::kEdit, IDC_SHOW_CATALOGUE_NUMBER, sf::kCatalogueNumber},
};

constexpr CShowControl kInfoControls[] = {
    kShowDate,
    kShowName,
    kBISJudge,
    kStatus,
    kKind,
    {K::kDate, IDC_SHOW_CLOSING_DATE, sf::kClosingDate, se::kLockClosingDate},
    {K::kEdit, IDC_SHOW_LOCATION, sf::kShowLocation, se::kLockLocation},
    {K::kSelector, IDC_SHOW_MANAGER, sf::kShowManager, se::kLockShowManager, kShowManagerRole,
     "d-c-showmanagers", "Click here to select the ~showmanager~ for the show. Optional."},
    {K::kSelector, IDC_SHOW_ORGANISING_BODY, sf::kOrganisingBody, se::kLockOrganisingBody,
     kOrganisingBodyRole, "d-c-showorganisingbodies",
     "Click here to select the ~organising~ body for the show. Optional."},
};

constexpr CShowControl kClassControls[] = {
    kClassName,
    kClassNumber,
    kJudge,
    kBOBJudge,
    kSex,
    kClassType,
    {K::kEdit, IDC_SHOW_SPONSOR, sf::kSponsor, se::kLockSponsor},
    {K::kEdit, IDC_SHOW_NUMBER_ENTERED, sf::kNumberEntered, se::kLockNumberEntered},
    {K::kEdit, IDC_SHOW_NUMBER_SHOWN, sf::kNumberShown, se::kLockNumberShown},
};

constexpr CShowControl kResultsControls[] = {
    {K::kChooser, IDC_SHOW_PLACING, sf::kPlacing, 0, 0, nullptr, nullptr, kPlacingsList, IDC_SHOW_PLACINGS},
    {K::kEdit, IDC_SHOW_OTHER_AWARDS, sf::kOtherAwards},
    {K::kEdit, IDC_SHOW_COMMENTS, sf::kComments},
    {K::kFlag, IDC_SHOW_CC, sf::kCC},
    {K::kFlag, IDC_SHOW_CC_WITHHELD, sf::kCCWithheld},
    {K::kFlag, IDC_SHOW_GCC, sf::kGCC},
    {K::kFlag, IDC_SHOW_GCC_RESERVE, sf::kGCCReserve},
    {K::kFlag, IDC_SHOW_BOB, sf::kBOB},
    {K::kFlag, IDC_SHOW_RBOB, sf::kRBOB},
    {K::kFlag, IDC_SHOW_BIS, sf::kBIS},
    {K::kFlag, IDC_SHOW_RBIS, sf::kRBIS},
    {K::kEdit, IDC_SHOW_POINTS, sf::kPoints},
    {K::kAmount, IDC_SHOW_PRIZE_MONEY, sf::kPrizeMoney},
};

// The hints of the customise buttons.
LPCTSTR CustomiseHint(EDocumentNamedList list)
{
    // Placings fall to the default case. A further list with a customise button needs a case here,
    // or its button would show the Placing hint.
    switch (list) {
    case kKindsOfShowList:
        return "Click this button to ~customise~ the list of choices available for the Kind of Show.";
    case kShowStatusesList:
        return "Click this button to ~customise~ the list of choices available for the Show Status.";
    case kClassTypesList:
        return "Click this button to ~customise~ the list of choices available for the class/ring Type.";
    default:
        return "Click this button to ~customise~ the list of choices available for the Placing.";
    }
}

} // namespace

// The control objects one table row may need; a row uses the ones of its kind.
struct CShowPage::CControlObjects
{
    // Each row gets all five objects, whatever its kind, which keeps the lookup a plain index. Sex
    // and flag rows use none of them.
    CRecordSelector selector;
    CMyEdit edit;
    CMyComboBox combo;
    CDateButton dateButton;
    CCalculatorButton calculator;
};

// The table is viewed, not copied, so it must outlive the page; the tables above have static
// lifetime. The choices are copied, but the lists and name arrays they point to must also outlive
// the page. The object array is allocated once and never resized, so pointers to its members stay
// valid while the page lives.
CShowPage::CShowPage(CRecord* pRecord, UINT nIDTemplate, std::span<const CShowControl> controls,
                     const CShowEntryChoices& choices)
    : CRecordEntryPage(pRecord, nIDTemplate), m_controls(controls), m_choices(choices),
      m_objects(std::make_unique<CControlObjects[]>(controls.size()))
{
    for (const CShowControl& control : m_controls)
        AddPageFields({control.field});
}

// Defined here because the unique_ptr can delete the array only where CControlObjects is a
// complete type; in the header it is merely declared.
CShowPage::~CShowPage() = default;

CShowPage::CControlObjects& CShowPage::Objects(size_t n)
{
    // There is no range check: n must be a row number below m_controls.size().
    return m_objects[n];
}

CRecordSelector* CShowPage::FindSelector(UINT nId)
{
    // The kind is tested as well as the id, since a row of another kind also has a selector
    // object, but one that was never bound to a control.
    for (size_t n = 0; n < m_controls.size(); ++n)
        if (m_controls[n].kind == K::kSelector && m_controls[n].id == nId) return &Objects(n).selector;
    return nullptr;
}

CStringArray CShowPage::ChooserChoices(const CShowControl& control) const
{
    CStringArray names;
    // Meant for chooser rows only. Other rows keep the default list number
    // kDocumentNamedListCount, which lies one past the end of the array.
    if (const CNamedItemType* list = m_choices.lists[control.list]) {
        CString name, text;
        for (POSITION pos = list->m_items.GetStartPosition(); pos;) {
            list->m_items.GetNextAssoc(pos, name, text);
            names.Add(name);
        }
    }
    // A name given before it left the list stays chosen.
    const CString held = GetRecord()->GetFieldTextOrDefault(control.field, "", CFieldType::kCurrentValues);
    bool listed = false;
    for (INT_PTR i = 0; i < names.GetSize() && !listed; ++i)
        listed = names[i] == held;
    // With "Open" and "Limit" in the list and "Veteran" in the record, the chooser offers all
    // three; an empty field adds nothing. The comparison respects case, so a held "open" is
    // offered beside "Open".
    if (!held.IsEmpty() && !listed) names.Add(held);
    return names;
}

BOOL CShowPage::OnInitDialog()
{
    // Declaring comes before the base initialisation and labelling after it, so each kind needs a
    // case in both switches and another in DoDataExchange, with matching arguments.
    for (size_t n = 0; n < m_controls.size(); ++n) {
        const CShowControl& c = m_controls[n];
        CControlObjects& o = Objects(n);
        switch (c.kind) {
        case K::kSelector:
            o.selector.m_strHintPrefix = SubstitutedTerms(c.hint);
            DeclareLink(this, c.id, c.field, o.selector, kShowSelectorFlags, c.role, 0, nullptr, "d-uniq",
                        c.validIndex);
            break;
        case K::kDate:
            DeclareDate(this, c.id, c.field, &o.dateButton);
            break;
        case K::kAmount:
            DeclareAmount(this, c.id, c.field, &o.calculator);
            break;
        case K::kEdit:
            DeclareText(this, c.id, c.field, &o.edit, nullptr);
            break;
        // Both kinds are combo boxes and are declared alike; they part in DoDataExchange, where
        // the source of their names differs.
        case K::kNameCombo:
        case K::kChooser:
            DeclareChoice(this, c.id, c.field, &o.combo, "");
            break;
        case K::kSex:
            DeclareFlagRadio(this, c.id, c.field);
            break;
        case K::kFlag:
            DeclareFlag(this, c.id, c.field);
            break;
        }
    }
    const BOOL result = CRecordEntryPage::OnInitDialog();
    for (size_t n = 0; n < m_controls.size(); ++n) {
        const CShowControl& c = m_controls[n];
        CControlObjects& o = Objects(n);
        switch (c.kind) {
        case K::kSelector:
            LabelLink(this, c.id, c.field, o.selector, kShowSelectorFlags, c.role, 0, nullptr, "d-uniq",
                      c.validIndex);
            break;
        case K::kDate:
            LabelDate(this, c.id, c.field, &o.dateButton);
            break;
        case K::kAmount:
            LabelAmount(this, c.id, c.field, &o.calculator);
            break;
        case K::kEdit:
            LabelText(this, c.id, c.field, &o.edit, nullptr);
            break;
        case K::kNameCombo:
        case K::kChooser:
            LabelChoice(this, c.id, c.field, &o.combo, "");
            break;
        case K::kSex:
            LabelFlagRadio(this, c.id, c.field);
            break;
        case K::kFlag:
            LabelFlag(this, c.id, c.field);
            break;
        }
    }
    // Locks are applied once the controls have been initialised and labelled, and go by the entry
    // flags alone, not by the field's value.
    ApplyLocks();
    // The cast gives null when the page has no hint control of this class, and the buttons then go
    // without hints. Only rows with a customise button add one here; the selectors received theirs
    // before the base initialisation.
    if (auto* hints = dynamic_cast<CHintCtrl*>(GetHints()))
        for (const CShowControl& c : m_controls)
            if (c.customiseId)
                hints->AddHintForItem(this, int(c.customiseId), SubstitutedTerms(CustomiseHint(c.list)));
    // The base class's answer is passed on because it decides who sets the initial focus, and
    // nothing after that call moves it.
    return result;
}

void CShowPage::ApplyLocks()
{
    for (size_t n = 0; n < m_controls.size(); ++n) {
        const CShowControl& c = m_controls[n];
        // A row is locked when its own bit is set in m_nEntryFlags; rows without a bit are
        // skipped.
        if (!c.lockFlag || (m_nEntryFlags & c.lockFlag) == 0) continue;
        // A selector keeps an enabled state of its own, so it is switched off through that state
        // and refreshed instead of through the window of its id.
        if (c.kind == K::kSelector) {
            Objects(n).selector.m_bEnabled = FALSE;
            Objects(n).selector.RefreshState();
            continue;
        }
        CWnd* pControl = GetDlgItem(int(c.id));
        // A date's calendar button and the sex group's other two buttons follow their first control.
        const int following = c.kind == K::kDate ? 1 : c.kind == K::kSex ? 2 : 0;
        // Counts from 0 to following, so a date disables two windows, the sex group three and
        // other kinds one. The neighbours are found by window order, which comes from the dialog
        // template: a control inserted between a date and its button would be disabled in the
        // button's place. Amount rows have no lock flag, so their calculator button isn't provided
        // for.
        for (int i = 0; pControl && i <= following; ++i, pControl = pControl->GetNextWindow(GW_HWNDNEXT))
            pControl->EnableWindow(FALSE);
        // Otherwise the list could still be customised, and another name selected in the chooser,
        // although the field is fixed.
        if (c.customiseId)
            if (CWnd* pButton = GetDlgItem(int(c.customiseId))) pButton->EnableWindow(FALSE);
    }
}

void CShowPage::DoDataExchange(CDataExchange* pDX)
{
    // Called for loading and for saving; pDX->m_bSaveAndValidate tells the direction, and the
    // Exchange helpers receive it through pDX.
    CRecordEntryPage::DoDataExchange(pDX);
    for (size_t n = 0; n < m_controls.size(); ++n) {
        const CShowControl& c = m_controls[n];
        CControlObjects& o = Objects(n);
        switch (c.kind) {
        case K::kSelector:
            ExchangeLink(pDX, c.id, c.field, o.selector);
            break;
        case K::kDate:
            ExchangeDate(pDX, c.id, c.field, &o.dateButton);
            break;
        case K::kAmount:
            ExchangeAmount(pDX, c.id, c.field, &o.calculator);
            break;
        case K::kEdit:
            ExchangeText(pDX, c.id, c.field, &o.edit, nullptr);
            break;
        case K::kNameCombo: {
            static const CStringArray kNoNames;
            // The field decides which names are offered: kShowName takes the show names and any
            // other name combo the class names. A third field of this kind would need its own
            // branch. The static empty array stands in for a null pointer, so the helper always
            // gets a valid reference.
            const CStringArray* names = c.field == sf::kShowName ? m_choices.showNames : m_choices.classNames;
            ExchangeChoiceList(pDX, c.id, c.field, o.combo, names ? *names : kNoNames, nullptr, "");
            break;
        }
        case K::kChooser:
            // The choices are built afresh at each exchange, so they follow the list's present
            // names and the text the record holds at that moment.
            ExchangeChoiceList(pDX, c.id, c.field, o.combo, ChooserChoices(c), nullptr, "");
            // A drop-down list would otherwise show its first name for a field without one.
            if (!pDX->m_bSaveAndValidate && GetRecord()->IsFieldEmpty(c.field, CFieldType::kCurrentValues))
                o.combo.SetCurSel(-1);
            break;
        case K::kSex:
            ExchangeFlagRadio(pDX, c.id, c.field);
            break;
        case K::kFlag:
            ExchangeFlag(pDX, c.id, c.field);
            break;
        }
    }
}

void CShowPage::OnCustomiseList(UINT nId)
{
    CustomiseList(nId);
}

void CShowPage::OnUpdateCustomiseList(CCmdUI* pCmdUI)
{
    // Uses the same lookup as a click, so the command whose state is shown is built exactly like
    // the one that would run.
    WithCustomiseCommand(pCmdUI->m_nID,
                         [pCmdUI](CCustomiseListCommand& command) { command.UpdateUI(pCmdUI); });
}

void CShowPage::CustomiseList(UINT buttonId)
{
    WithCustomiseCommand(buttonId, [](CCustomiseListCommand& command) { command.Run(); });
}

// Finds the row whose customise button has this id, builds its command and lets act run or update
// it. The id must not be 0, because rows without a button store 0 and have no valid list number.
void CShowPage::WithCustomiseCommand(UINT buttonId, const std::function<void(CCustomiseListCommand&)>& act)
{
    for (size_t n = 0; n < m_controls.size(); ++n) {
        const CShowControl& c = m_controls[n];
        CNamedItemType* list = c.customiseId == buttonId ? m_choices.lists[c.list] : nullptr;
        // Passes over rows of other buttons and also a matching row whose list the database lacks;
        // act is then not called at all.
        if (!list) continue;
        CMyComboBox& combo = Objects(n).combo;
        // The refill captures locals by reference, which holds only because act finishes before
        // this function returns; act must not store the command. Refilling through ChooserChoices
        // keeps the record's own text on offer even if the dialog has just removed it from the
        // list.
        CCustomiseListCommand command(this, buttonId, list, m_choices.listContext, combo,
                                      [&] { RefillChoiceList(c.field, combo, ChooserChoices(c), nullptr); });
        act(command);
        return;
    }
}

CShowGeneralPage::CShowGeneralPage(CRecord* pRecord, const CShowEntryChoices& choices)
    : CShowPage(pRecord, IDD_SHOW_GENERAL_PAGE, kGeneralControls, choices)
{
}

void CShowGeneralPage::OnWantMoreFields()
{
    // The text goes in as an argument of "%s", so a percent sign in the resource string or a
    // substituted term is shown as it is and not read as a format.
    ShowInfoMsg(nullptr, 0, "%s", LPCTSTR(SubstitutedTerms(LoadedString(IDS_SHOW_WANT_MORE_FIELDS))));
}

// This page and the three after it add only a template and a table and inherit the message map of
// CShowPage. A new customise button on them therefore works only if its id lies between
// IDC_SHOW_CLASS_TYPES and IDC_SHOW_STATUSES.
CShowEntryPage::CShowEntryPage(CRecord* pRecord, const CShowEntryChoices& choices)
    : CShowPage(pRecord, IDD_SHOW_ENTRY_PAGE, kEntryControls, choices)
{
}

CShowInfoPage::CShowInfoPage(CRecord* pRecord, const CShowEntryChoices& choices)
    : CShowPage(pRecord, IDD_SHOW_INFO_PAGE, kInfoControls, choices)
{
}

CShowClassPage::CShowClassPage(CRecord* pRecord, const CShowEntryChoices& choices)
    : CShowPage(pRecord, IDD_SHOW_CLASS_PAGE, kClassControls, choices)
{
}

CShowResultsPage::CShowResultsPage(CRecord* pRecord, const CShowEntryChoices& choices)
    : CShowPage(pRecord, IDD_SHOW_RESULTS_PAGE, kResultsControls, choices)
{
}
