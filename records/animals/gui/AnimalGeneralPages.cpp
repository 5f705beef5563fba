/*
 * Runs the two General pages of the animal entry sheet, and holds free functions for the
 * registering body, breeder, name and save checks that need only controls and a record. A page
 * declares its fields, lets the base dialog initialise, then labels the controls, sets up the
 * title buttons and applies the entry flags. From then on each exchange moves values between
 * controls and record, while change handlers fill related controls as the user types or picks. The
 * handlers for the registration number and the additional titles consult m_nExchanging, so that
 * values set by an exchange are not taken for typing. Named lists such as title styles and
 * registering bodies come from the open database holding the record, and the controls that depend
 * on them cope with there being none.
 */
#include "records/animals/gui/AnimalGeneralPages.h"

#include "persist/PreferenceValues.h"
#include "persist/SettingsGroups.h"
#include "platform/gui/DataExchange.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactHook.h"
#include "records/breedstitles/TitleDatabase.h"
#include "resources/animal_compact.h"
#include "resources/animal_entry.h"
#include "resources/animal_pages.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/TitleHighlightStyleKind.h"
#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/config/gui/ListChooserExchange.h"
#include "ui/config/gui/PlainNameListConfigure.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MessagePrompt.h"

using namespace animal_fields;

IMPLEMENT_DYNAMIC(CAnimalEntryPage, CRecordEntryPage)
IMPLEMENT_DYNAMIC(CAnimalGeneralPageBase, CAnimalEntryPage)
IMPLEMENT_DYNAMIC(CAnimalGeneralPage, CAnimalGeneralPageBase)
IMPLEMENT_DYNAMIC(CAnimalGeneralPage2, CAnimalGeneralPageBase)

namespace {

// The name of the generation-gap prompt. It is used both to ask the question and to find out
// whether the prompt is still shown, so the two uses must keep the same text.
constexpr LPCTSTR kGenGapPrompt = "WarnOnGenGapError";
// The breeder pickers offer breeders only, and a contact made through one is a breeder; the owners
// offer any contact.
constexpr LPCTSTR kContactIndex = "d-uniq";
constexpr LPCTSTR kBreedersIndex = "d-c-breeders";
// A contact can be opened or created from each of the pickers declared with these flags. What sets
// a breeder picker apart from an owner picker is the role bit and the index passed beside them.
constexpr DWORD kContactPickerFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;

// Ties a control to its field, so that the simplified page's declaring, labelling and exchanging
// loops all walk one table and a row added there reaches all three.
struct CAnimalTextControl
{
    UINT id;
    int fieldId;
};

// The simplified page's plain texts after the registering body, in exchange order.
constexpr CAnimalTextControl kSimplifiedMeasures[] = {
    {IDC_ANIMAL_POINTS, kPoints},        {IDC_ANIMAL_LEGS, kLegs},
    {IDC_ANIMAL_GC_NUMBER, kGCNumber},   {IDC_ANIMAL_TATTOO, kTattoo},
    {IDC_ANIMAL_BRAND_MARK, kBrandMark},
};

// Tells whether the name may still decide this picker's contact: it is empty, or what it holds is
// not marked as changed. A picker with a contact and m_bChanged set is not free, and the
// derivation is told so.
BOOL PickerIsFree(const CRecordSelector& picker)
{
    return picker.m_nRecord == CRecordSelector::kNoRecord || !picker.m_bChanged;
}

// The database that holds the record; null for a record of no open one.
CRegistersDocument* AnimalDocumentOf(const CRecord& record)
{
    return CRegistersDocument::FindHolding(record.m_pRegister);
}

// One of the database's named lists; null outside an open database.
CNamedItemType* DocumentListOf(const CRecord& record, EDocumentNamedList which)
{
    CRegistersDocument* doc = AnimalDocumentOf(record);
    // The document holds its lists in the order of the registration table, each in its collection.
    auto* collection = doc && doc->GetItemTypeCount() > which
                           ? dynamic_cast<CNamedListCollection*>(doc->GetItemType(which))
                           : nullptr;
    // The list belongs to the document's collection and callers only borrow it. Null is an
    // ordinary answer here, and the callers turn it into a disabled button, a plain text box or no
    // action.
    return collection ? &collection->GetList() : nullptr;
}

CNamedItemType* RegisteringBodiesOf(const CRecord& record)
{
    return DocumentListOf(record, kRegisteringBodiesList);
}

// The names of the database's registering bodies; none outside an open database.
void RegisteringBodyNames(const CRecord& record, CStringArray& names)
{
    CNamedItemType* list = RegisteringBodiesOf(record);
    if (!list) return;
    // The names come in the map's own order, which is not alphabetical, and the text stored beside
    // each is ignored. They are appended, so whatever the caller's array already holds stays in
    // front.
    POSITION pos = list->m_items.GetStartPosition();
    while (pos) {
        CString name, text;
        list->m_items.GetNextAssoc(pos, name, text);
        names.Add(name);
    }
}

} // namespace

// The names are read from the database at each exchange, so the box follows changes made to the
// list since the last one. Without a record or an open database the list is empty, but the field
// is still exchanged.
void ExchangeRegisteringBody(CFieldBinder& binder, CDataExchange* pDX, UINT nId, int fieldId,
                             CMyComboBox& chooser)
{
    CStringArray names;
    if (CRecord* record = binder.GetRecord()) RegisteringBodyNames(*record, names);
    binder.ExchangeChoiceList(pDX, nId, fieldId, chooser, names, nullptr, nullptr);
}

// A page without this button is left alone. The button is enabled only when the record's database
// supplies a list, the same condition under which ConfigureRegisteringBodies has something to
// edit.
void SetUpRegisteringBodiesButton(CWnd& page, const CRecord& record)
{
    CWnd* button = page.GetDlgItem(IDC_ANIMAL_REG_BODIES);
    if (!button) return;
    button->EnableWindow(RegisteringBodiesOf(record) != nullptr);
    if (CHintCtrl* hints = page.GetHintCtrl())
        hints->AddHintForItem(&page, IDC_ANIMAL_REG_BODIES,
                              SubstitutedTerms(LoadedString(IDS_ANIMAL_REG_BODIES_HINT)));
}

// Lets the user edit the database's registering bodies, then refills every chooser passed in. The
// first chooser's text is what the dialog starts from, so the order of the pairs matters. The
// result is FALSE, with the choosers untouched, when there is no list, no chooser or the dialog
// reports no success.
BOOL ConfigureRegisteringBodies(CFieldBinder& binder, CWnd* page,
                                std::initializer_list<std::pair<int, CMyComboBox*>> choosers)
{
    CRecord* record = binder.GetRecord();
    CNamedItemType* list = record ? RegisteringBodiesOf(*record) : nullptr;
    if (!list || choosers.size() == 0) return FALSE;
    CString current;
    choosers.begin()->second->GetWindowText(current);
    CString selected;
    if (!ConfigurePlainNameList(*list, DocumentContext(AnimalDocumentOf(*record)), page, current, selected))
        return FALSE;
    // Read again after the dialog, because the list may have gained or lost names while it was
    // open.
    CStringArray names;
    RegisteringBodyNames(*record, names);
    for (const auto& [fieldId, chooser] : choosers)
        binder.RefillChoiceList(fieldId, *chooser, names, nullptr);
    return TRUE;
}

// Chooses the body that a typed registration number points to. It does nothing while
// AutoDetectRegistry is off or before both controls have their windows, and a number that matches
// no body leaves the present choice as it is.
void SelectRegisteringBody(const CRecord& record, CMyEdit& number, CMyComboBox& bodyChooser)
{
    if (!AutoDetectRegistry || !number.m_hWnd || !bodyChooser.m_hWnd) return;
    CString text;
    number.GetWindowText(text);
    CStringArray bodies;
    RegisteringBodyNames(record, bodies);
    // The rows of the box are added behind the database's names, so bodies the box offers from
    // elsewhere can be found too. A name present in both appears twice.
    for (int i = 0; i < bodyChooser.GetCount(); ++i) {
        CString listed;
        bodyChooser.GetLBText(i, listed);
        bodies.Add(listed);
    }
    const int found = FindRegisteringBody(text, bodies);
    // The index counts in the joined array, not in the box, so the body is set by its text. With
    // three database names, index 5 is row 2 of the box, and using 5 as a row number would select
    // the wrong entry or none.
    if (found >= 0) bodyChooser.SetWindowText(bodies[found]);
}

// --- The shared behaviour ---

BEGIN_MESSAGE_MAP(CAnimalGeneralPageBase, CAnimalEntryPage)
ON_EN_CHANGE(IDC_ANIMAL_NAME, &CAnimalGeneralPageBase::OnNameChanged)
ON_BN_CLICKED(IDC_ANIMAL_SET_FROM_CATTERIES, &CAnimalGeneralPageBase::OnSetFromCatteries)
ON_BN_CLICKED(IDC_ANIMAL_AUTO_NAME, &CAnimalGeneralPageBase::OnAutoName)
ON_MESSAGE(CRecordSelector::kSelectionChangedMessage, &CAnimalGeneralPageBase::OnSelectorChanged)
ON_BN_CLICKED(IDC_ANIMAL_TITLE_STYLES, &CAnimalGeneralPageBase::OnTitleStyles)
END_MESSAGE_MAP()

CAnimalGeneralPageBase::CAnimalGeneralPageBase(CRecord* pRecord, UINT nIDTemplate)
    : CAnimalEntryPage(pRecord, nIDTemplate)
{
    m_breeder.m_strEmptyText = LoadedString(IDS_ANIMAL_BREEDER_PROMPT);
    m_owner.m_strEmptyText = LoadedString(IDS_ANIMAL_OWNER_PROMPT);
    m_breeder.m_strHintSuffix = SubstitutedTerms(LoadedString(IDS_ANIMAL_BREEDER_NOTE));
    m_owner.m_strHintSuffix = SubstitutedTerms(LoadedString(IDS_ANIMAL_OWNER_NOTE));
}

// Declares the fields both pages share, and must run before the base dialog initialises. The
// breeder picker carries the breeder role bit and the breeders index, while the owner picker has
// neither and so offers any contact.
void CAnimalGeneralPageBase::DeclareCommon()
{
    DeclareText(this, IDC_ANIMAL_NAME, kName, &m_name, nullptr);
    DeclareFlagRadio(this, IDC_ANIMAL_STATUS, kStatus);
    DeclareFlagRadio(this, IDC_ANIMAL_SEX, kSex);
    DeclareText(this, IDC_ANIMAL_FULL_TITLE, kFullTitle, nullptr, nullptr);
    DeclareText(this, IDC_ANIMAL_SHORT_TITLE, kShortTitle, nullptr, nullptr);
    DeclareField(this, IDC_ANIMAL_TITLE_STYLE, kTitleHighlightStyle);
    DeclareText(this, IDC_ANIMAL_CAGE, kCage, nullptr, nullptr);
    DeclareDate(this, IDC_ANIMAL_DATE_OF_BIRTH, kDateOfBirth, &m_dateOfBirthButton);
    DeclareLink(this, IDC_ANIMAL_BREEDER, kBreeder, m_breeder, kContactPickerFlags,
                contact_fields::kBreederRoleBit, 0, nullptr, kContactIndex, kBreedersIndex);
    DeclareLink(this, IDC_ANIMAL_OWNER, kOwner, m_owner, kContactPickerFlags, 0, 0, nullptr, kContactIndex,
                nullptr);
}

// Labels the controls that DeclareCommon declared, with the same pickers, flags and indexes. A
// change to a link's arguments there has to be repeated here. The title style is declared but has
// no label call.
void CAnimalGeneralPageBase::LabelCommon()
{
    LabelText(this, IDC_ANIMAL_NAME, kName, &m_name, nullptr);
    LabelFlagRadio(this, IDC_ANIMAL_STATUS, kStatus);
    LabelFlagRadio(this, IDC_ANIMAL_SEX, kSex);
    LabelText(this, IDC_ANIMAL_FULL_TITLE, kFullTitle, nullptr, nullptr);
    LabelText(this, IDC_ANIMAL_SHORT_TITLE, kShortTitle, nullptr, nullptr);
    LabelText(this, IDC_ANIMAL_CAGE, kCage, nullptr, nullptr);
    LabelDate(this, IDC_ANIMAL_DATE_OF_BIRTH, kDateOfBirth, &m_dateOfBirthButton);
    LabelLink(this, IDC_ANIMAL_BREEDER, kBreeder, m_breeder, kContactPickerFlags,
              contact_fields::kBreederRoleBit, 0, nullptr, kContactIndex, kBreedersIndex);
    LabelLink(this, IDC_ANIMAL_OWNER, kOwner, m_owner, kContactPickerFlags, 0, 0, nullptr, kContactIndex,
              nullptr);
}

// The order matters: fields are declared before the base class initialises the dialog, and labels,
// buttons and lock-outs follow because they work on existing windows. DeclareFields, LabelFields
// and SetUpTitleButtons are the derived page's own versions where it has them.
BOOL CAnimalGeneralPageBase::OnInitDialog()
{
    DeclareFields();
    const BOOL result = CAnimalEntryPage::OnInitDialog();
    LabelFields();
    SetUpTitleButtons();
    ApplyEntryFlagLockOut();
    // Set to 0 outright, not counted down, whatever the set-up left in it. From here the handlers
    // that test the counter treat a change as the user's, so set-up steps that write to controls
    // belong above this line.
    m_nExchanging = 0;
    return result;
}

void CAnimalGeneralPageBase::ExchangeNameSexStatus(CDataExchange* pDX)
{
    ExchangeText(pDX, IDC_ANIMAL_NAME, kName, &m_name, nullptr);
    ExchangeFlagRadio(pDX, IDC_ANIMAL_STATUS, kStatus);
    ExchangeFlagRadio(pDX, IDC_ANIMAL_SEX, kSex);
}

void CAnimalGeneralPageBase::ExchangeBreederOwner(CDataExchange* pDX)
{
    ExchangeLink(pDX, IDC_ANIMAL_BREEDER, kBreeder, m_breeder);
    ExchangeLink(pDX, IDC_ANIMAL_OWNER, kOwner, m_owner);
}

// Exchanges one highlight style between its chooser and its field, for the animal's title as well
// as its additional titles. The field may say "no highlight" in two ways, empty or the schema's
// default word, while the chooser knows only the empty name, so the value is translated in both
// directions.
void CAnimalGeneralPageBase::ExchangeTitleStyle(CDataExchange* pDX, CNamedItemChooser& chooser, UINT nId,
                                                UINT nButtonId, int fieldId)
{
    CRecord* record = GetRecord();
    CNamedItemType* styles = record ? DocumentListOf(*record, kTitleHighlightStylesList) : nullptr;
    // Without a list of styles there is nothing to choose from: the button is disabled and the box
    // is exchanged as ordinary text with a history, so a stored style is still shown and kept.
    if (!styles) {
        if (CWnd* button = GetDlgItem(int(nButtonId))) button->EnableWindow(FALSE);
        ExchangeChoiceHistory(pDX, nId, fieldId, chooser.m_combo, nullptr);
        return;
    }
    // The field's default, the word for none, means no highlight, as the empty name does.
    const CRecordSchema* schema = record->m_pRegister ? record->m_pRegister->GetSchema() : nullptr;
    // Without a schema the word is empty, and then only an empty style counts as no highlight.
    const CString noneWord = schema ? schema->GetDefaultText(fieldId) : CString();
    auto isNoHighlight = [&noneWord](const CString& style) { return style.IsEmpty() || style == noneWord; };
    CString value;
    if (!pDX->m_bSaveAndValidate) {
        value = LoadFieldText(fieldId, "");
        if (isNoHighlight(value)) value.Empty();
        // Only a new animal is given the style new titles get, where the database keeps it (the box
        // would otherwise show a name that saving asks about): an older one keeps its own.
        if (value.IsEmpty() && m_bNewRecord &&
            styles->m_items.PLookup(CTitleHighlightStyleKind::kDefaultStyleName))
            value = CTitleHighlightStyleKind::kDefaultStyleName;
    }
    ExchangeListChooser(chooser, *styles, pDX, nId, nButtonId, value,
                        DocumentContext(AnimalDocumentOf(*record)), CNamedItemChooser::kEmptyAccepted);
    // Nothing is written when the box and the field both mean no highlight, so an untouched empty
    // field is not turned into the default word. With an empty field and an empty box the field
    // stays empty; with a stored style and a box the user has cleared, the default word replaces
    // the style.
    if (!pDX->m_bSaveAndValidate || (isNoHighlight(value) && isNoHighlight(LoadFieldText(fieldId, ""))))
        return;
    StoreFieldText(fieldId, value.IsEmpty() ? noneWord : value, "");
}

// Opens the configuration of the database's title styles, starting from the style now chosen for
// the title. The choosers are refilled only when the dialog reports success, through the virtual
// RefillTitleStyles, since the full page has two of them.
void CAnimalGeneralPageBase::OnTitleStyles()
{
    CRecord* record = GetRecord();
    CNamedItemType* styles = record ? DocumentListOf(*record, kTitleHighlightStylesList) : nullptr;
    if (!styles) return;
    CString selected;
    if (ConfigureDocumentList(*styles, DocumentContext(AnimalDocumentOf(*record)), this,
                              m_titleStyle.GetSelName(), selected))
        RefillTitleStyles(selected);
}

void CAnimalGeneralPageBase::RefillTitleStyles(const CString& chosen)
{
    m_titleStyle.Fill(chosen);
}

void CAnimalGeneralPageBase::DoDataExchange(CDataExchange* pDX)
{
    // Raised for the whole exchange, and lowered again when a field refused leaves it by the exception.
    struct CExchanging
    {
        // The pre-increment yields the counter itself, so m_count refers to m_nExchanging and the
        // destructor lowers that very variable. Counting instead of setting a flag lets an
        // exchange inside another one end without making the outer one look finished.
        explicit CExchanging(int& count) : m_count(++count) {}
        ~CExchanging() { --m_count; }
        int& m_count;
    } exchanging(m_nExchanging);
    CAnimalEntryPage::DoDataExchange(pDX);
    // The buttons and fields are reached through virtual calls, so this one body serves both pages
    // and each page supplies only its own controls.
    ExchangeTitleButtons(pDX);
    ExchangeFields(pDX);
}

void CAnimalGeneralPageBase::ExchangeTitleButtons(CDataExchange* pDX)
{
    DDX_SelectorButton(pDX, IDC_ANIMAL_TITLE_SELECT, m_titleSelect, GetTitleDatabase(), &LastTitleSel);
}

// One title picked from the standard titles fills three targets: full title, short title and
// highlight style. The hint depends on the template, because the full page has a second button for
// additional titles.
void CAnimalGeneralPageBase::SetUpTitleButtons()
{
    CRecord* record = GetRecord();
    for (const auto& [fieldId, controlId] : {std::pair{kFullTitle, UINT(IDC_ANIMAL_FULL_TITLE)},
                                             std::pair{kShortTitle, UINT(IDC_ANIMAL_SHORT_TITLE)},
                                             std::pair{kTitleHighlightStyle, UINT(IDC_ANIMAL_TITLE_STYLE)}})
        m_titleSelect.AddTarget(fieldId, record, controlId, TRUE, TRUE);
    m_titleSelect.m_strEmptyMessage = LoadedString(IDS_ANIMAL_TITLE_LIST_EMPTY);
    if (auto* hints = dynamic_cast<CHintCtrl*>(GetHints()))
        hints->AddHintForItem(this, IDC_ANIMAL_TITLE_SELECT,
                              SubstitutedTerms(LoadedString(GetTemplateId() == IDD_ANIMAL_GENERAL_PAGE
                                                                ? IDS_ANIMAL_TITLE_SELECT_HINT_FULL
                                                                : IDS_ANIMAL_TITLE_SELECT_HINT)));
    // The button is used without a null test, so every template built on this base must contain
    // it.
    GetDlgItem(IDC_ANIMAL_TITLE_STYLES)
        ->EnableWindow(record && DocumentListOf(*record, kTitleHighlightStylesList) != nullptr);
    if (auto* hints = dynamic_cast<CHintCtrl*>(GetHints()))
        hints->AddHintForItem(this, IDC_ANIMAL_TITLE_STYLES,
                              SubstitutedTerms(LoadedString(IDS_ANIMAL_TITLE_STYLES_HINT)));
}

// Asks before an animal without a sex is saved, and lets the save go on at once when there is no
// record or the sex is given. A Yes is remembered through `accepted`, so an OK that exchanges the
// sheet several times asks once; a No is not remembered. With a null `accepted` it asks at every
// call.
BOOL ConfirmAnimalWithoutSex(const CRecord* record, BOOL* accepted)
{
    if (!record || !record->IsFieldEmpty(kSex, CFieldType::kCurrentValues)) return TRUE;
    if (accepted && *accepted) return TRUE;
    // The text is passed as an argument to "%s", so a percent sign that came in with a translated
    // or substituted term is not read as a format.
    if (!AskYesNoDefaultNo(nullptr, 0, "%s", LPCTSTR(SubstitutedTerms(LoadedString(IDS_ANIMAL_NO_SEX)))))
        return FALSE;
    if (accepted) *accepted = TRUE;
    return TRUE;
}

// Asks about each problem the generation-gap check finds between the animal and its relatives, one
// question at a time. The first No that counts ends it with FALSE and leaves `accepted` unchanged,
// so the next attempt starts again from the first problem.
BOOL ConfirmAnimalGenerationGap(CRecord* record, CString* accepted)
{
    if (!record || !record->m_pRegister) return TRUE;
    const auto problems = CheckGenerationGap(*record->m_pRegister, *record, MinGenGap, MaxGenGap);
    // The joined messages stand for the exact set of problems the user let through. If "A" was
    // accepted and the check now finds "A" and "B", the texts differ and both are asked about.
    CString all;
    for (const CString& problem : problems)
        all += problem + '\n';
    if (accepted && !all.IsEmpty() && all == *accepted) return TRUE;
    for (const CString& problem : problems) {
        // A prompt the user switched off never stops the save, whatever answer it remembers.
        const BOOL shown = ShouldShowMessagePrompt(kGenGapPrompt);
        // The prompt's state is read before the question, so the answer is judged by whether the
        // user really saw it, even if asking changes that setting.
        if (!AskYesNoDefaultNo(kGenGapPrompt, 0, "%s.\n\nDo you want to continue?", LPCTSTR(problem)) &&
            shown)
            return FALSE;
    }
    // This also stores an empty text when no problem is left, so one that was accepted, corrected
    // and then brought back is asked about again.
    if (accepted) *accepted = all;
    return TRUE;
}

// Closes the controls whose values the caller of the entry has already fixed. Sex and date are
// only ever disabled here, whereas the pickers' m_bEnabled is set either way and takes effect
// through RefreshState. The sex and date controls must exist in the window; the calendar button
// may still be without one.
void ApplyAnimalEntryLockOut(CWnd& wnd, int entryFlags, CDateButton& dateButton, CRecordSelector& breeder,
                             CRecordSelector& owner)
{
    if (entryFlags & animal_entry::kSexFixed)
        for (UINT id : {UINT(IDC_ANIMAL_SEX), UINT(IDC_ANIMAL_SEX_MALE), UINT(IDC_ANIMAL_SEX_UNKNOWN)})
            wnd.GetDlgItem(int(id))->EnableWindow(FALSE);
    if (entryFlags & animal_entry::kDateOfBirthFixed) {
        wnd.GetDlgItem(IDC_ANIMAL_DATE_OF_BIRTH)->EnableWindow(FALSE);
        if (dateButton.m_hWnd) dateButton.EnableWindow(FALSE);
    }
    breeder.m_bEnabled = !(entryFlags & animal_entry::kBreederFixed);
    owner.m_bEnabled = !(entryFlags & animal_entry::kOwnerFixed);
    breeder.RefreshState();
    owner.RefreshState();
}

void CAnimalGeneralPageBase::ApplyEntryFlagLockOut()
{
    ApplyAnimalEntryLockOut(*this, m_nEntryFlags, m_dateOfBirthButton, m_breeder, m_owner);
    // With stamped names an animal's name is its identity once stored: only a new one may be named.
    if (UseAnimalNameGUIDMode && !m_bNewRecord) {
        m_name.EnableWindow(FALSE);
        GetDlgItem(IDC_ANIMAL_AUTO_NAME)->EnableWindow(FALSE);
    }
}

// Stretches the button so that it runs alongside the pickers it fills, from the breeder down to
// `lastPickerId`, keeping its left and right edges. With the breeder's top at 100 and the last
// picker's bottom at 180, it reaches from 98 to 182.
void CAnimalGeneralPageBase::StretchSetFromButton(UINT lastPickerId)
{
    auto rectOf = [this](UINT id) {
        CRect rect;
        GetDlgItem(int(id))->GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates, while MoveWindow places a child in its
        // parent's client area.
        ScreenToClient(&rect);
        return rect;
    };
    CWnd* button = GetDlgItem(IDC_ANIMAL_SET_FROM_CATTERIES);
    CRect rect = rectOf(IDC_ANIMAL_SET_FROM_CATTERIES);
    rect.top = rectOf(IDC_ANIMAL_BREEDER).top - 2;
    rect.bottom = rectOf(lastPickerId).bottom + 2;
    button->MoveWindow(&rect);
}

// Looks for cattery names in the animal's name and selects the contacts they belong to. The
// contacts register is taken from the breeder picker, and its hook does the lookup; without that
// hook nothing happens. The derivation is told which pickers are free, and whether the user asked
// for it outright with `forced`.
void DeriveBreederAndOwnerFromName(CMyEdit& nameEdit, CRecordSelector& breeder, CRecordSelector& owner,
                                   int entryFlags, BOOL forced)
{
    CRegister* contacts = breeder.m_pRegister;
    auto* hook = contacts ? dynamic_cast<CContactHook*>(contacts->GetHook()) : nullptr;
    if (!hook || !nameEdit.m_hWnd) return;
    CString name;
    nameEdit.GetWindowText(name);
    name.TrimLeft();
    CCatteryNames catteries;
    catteries.find = [hook](const CString& candidate) { return hook->FindContactByCatteryName(candidate); };
    catteries.maxSpaces = hook->GetMaxCatteryNameSpaces();
    const CNameContacts found =
        DeriveContactsFromName(name, forced, PickerIsFree(breeder), PickerIsFree(owner), entryFlags,
                               AssumeBreederIsOwnerWhenAutoSettingBreeder, catteries);
    // kNoRecord means the name gave no contact for that role. The picker then keeps what it has
    // and is not emptied.
    if (found.breeder != CRecordSelector::kNoRecord) breeder.SelectRecord(found.breeder);
    if (found.owner != CRecordSelector::kNoRecord) owner.SelectRecord(found.owner);
}

// Typing passes FALSE for `forced`, the button below passes TRUE. A name put in by OnAutoName or
// StartNameFromBreeder changes the edit as well, so it can lead here just as typing does.
void CAnimalGeneralPageBase::OnNameChanged()
{
    DeriveBreederAndOwnerFromName(m_name, m_breeder, m_owner, m_nEntryFlags, FALSE);
}

void CAnimalGeneralPageBase::OnSetFromCatteries()
{
    DeriveBreederAndOwnerFromName(m_name, m_breeder, m_owner, m_nEntryFlags, TRUE);
}

void CAnimalGeneralPageBase::OnAutoName()
{
    // The offered name goes into the box before the setting moves on; the other way round, the
    // first name would be skipped. Each click uses up one name.
    m_name.SetWindowText(NextAutoName);
    // Stored at once and kept even when the sheet is cancelled: a name once offered is not offered
    // again.
    NextAutoName = AdvanceAutoName(NextAutoName);
    SettingsChanged = TRUE;
}

// Gives an unnamed animal the beginning its breeder's cattery names suggest. A name of blanks
// alone counts as empty, and any other text is left alone. That test also keeps this function and
// the derivation from the name from feeding each other: once the start is in the box, a further
// breeder change adds nothing.
void StartNameFromBreeder(CMyEdit& nameEdit, CRegister* contacts, int contact)
{
    if (contact == CRecordSelector::kNoRecord || !nameEdit.m_hWnd || !contacts) return;
    CString name;
    nameEdit.GetWindowText(name);
    name.Trim();
    if (!name.IsEmpty()) return;
    CRecordPtr held(contacts, contact);
    CRecord* breeder = held.Get();
    if (!breeder) return;
    const CString start = NameFromBreederCatteries(
        breeder->GetFieldTextOrDefault(contact_fields::kPrefixes, "", CFieldType::kCurrentValues));
    if (start.IsEmpty()) return;
    nameEdit.SetWindowText(start);
    // Puts the caret behind the inserted start with nothing selected, so that typing continues the
    // name instead of replacing it. A start of seven characters gives SetSel(7, 7).
    nameEdit.SetSel(start.GetLength(), start.GetLength());
}

// wParam is the control of the picker that changed and lParam the contact chosen. Only the main
// breeder starts a name; the owners and the full page's further breeders pass without effect.
LRESULT CAnimalGeneralPageBase::OnSelectorChanged(WPARAM wParam, LPARAM lParam)
{
    if (UINT(wParam) == IDC_ANIMAL_BREEDER) StartNameFromBreeder(m_name, m_breeder.m_pRegister, int(lParam));
    return 0;
}

// --- The simplified General page ---

BEGIN_MESSAGE_MAP(CAnimalGeneralPage, CAnimalGeneralPageBase)
ON_EN_CHANGE(IDC_ANIMAL_REG_NO, &CAnimalGeneralPage::OnRegNoChanged)
ON_BN_CLICKED(IDC_ANIMAL_WANT_MORE_FIELDS, &CAnimalGeneralPage::OnWantMoreFields)
ON_EN_CHANGE(IDC_ANIMAL_PICTURE, &CAnimalGeneralPage::OnPictureChanged)
ON_BN_CLICKED(IDC_ANIMAL_REG_BODIES, &CAnimalGeneralPage::OnRegisteringBodies)
END_MESSAGE_MAP()

CAnimalGeneralPage::CAnimalGeneralPage(CRecord* pRecord)
    : CAnimalGeneralPageBase(pRecord, IDD_ANIMAL_SIMPLE_GENERAL_PAGE)
{
    // The same fields that ExchangeFields moves between page and record. A field added to the page
    // belongs in both places.
    AddPageFields({kName,
                   kSex,
                   kStatus,
                   kFullTitle,
                   kShortTitle,
                   kTitleHighlightStyle,
                   kCage,
                   kDateOfBirth,
                   kOwner,
                   kBreeder,
                   kRegNo,
                   kRegBody,
                   kLegs,
                   kGCNumber,
                   kWins,
                   kPoints,
                   kBrandMark,
                   kTattoo,
                   kPictureFileName1,
                   kWeight});
}

void CAnimalGeneralPage::DeclareFields()
{
    DeclareCommon();
    DeclareText(this, IDC_ANIMAL_REG_NO, kRegNo, &m_regNo, nullptr);
    DeclareChoice(this, IDC_ANIMAL_REG_BODY, kRegBody, &m_regBody, nullptr);
    DeclareText(this, IDC_ANIMAL_POINTS, kPoints, nullptr, nullptr);
    DeclareNotes(this, IDC_ANIMAL_WINS, kWins, &m_wins, nullptr);
    for (const CAnimalTextControl& control : kSimplifiedMeasures)
        DeclareText(this, control.id, control.fieldId, nullptr, nullptr);
    // The picture field's extra text is read straight from the record, so this page cannot be
    // opened without one. Labelling and exchanging pass the same text.
    DeclarePicturePath(this, IDC_ANIMAL_PICTURE, kPictureFileName1, &m_pictureBrowse,
                       GetRecord()->GetFieldExtraText(kPictureFileName1), 0);
    DeclareText(this, IDC_ANIMAL_WEIGHT, kWeight, nullptr, nullptr);
}

void CAnimalGeneralPage::LabelFields()
{
    LabelCommon();
    LabelText(this, IDC_ANIMAL_REG_NO, kRegNo, &m_regNo, nullptr);
    LabelChoice(this, IDC_ANIMAL_REG_BODY, kRegBody, &m_regBody, nullptr);
    LabelText(this, IDC_ANIMAL_POINTS, kPoints, nullptr, nullptr);
    LabelNotes(this, IDC_ANIMAL_WINS, kWins, &m_wins, nullptr);
    for (const CAnimalTextControl& control : kSimplifiedMeasures)
        LabelText(this, control.id, control.fieldId, nullptr, nullptr);
    LabelPicturePath(this, IDC_ANIMAL_PICTURE, kPictureFileName1, &m_pictureBrowse,
                     GetRecord()->GetFieldExtraText(kPictureFileName1), 0);
    LabelText(this, IDC_ANIMAL_WEIGHT, kWeight, nullptr, nullptr);
    StretchSetFromButton(IDC_ANIMAL_OWNER);
    m_picturePreview.CreateInside(this, IDC_ANIMAL_PICTURE_BOX_1, "1");
    // The picture's path may have been put in its box before the preview had a window, when
    // OnPictureChanged returns without doing anything. This call shows the picture the record
    // already has.
    OnPictureChanged();
    SetUpRegisteringBodiesButton(*this, *GetRecord());
}

void CAnimalGeneralPage::OnRegisteringBodies()
{
    ConfigureRegisteringBodies(*this, this, {{kRegBody, &m_regBody}});
}

void CAnimalGeneralPage::OnPictureChanged()
{
    if (!m_picturePreview.m_hWnd) return;
    CString name;
    GetDlgItemText(IDC_ANIMAL_PICTURE, name);
    m_picturePreview.ShowFile(name);
}

// A field that refuses its input leaves the exchange by an exception, so on a save the fields
// above it have been taken and those below it have not.
void CAnimalGeneralPage::ExchangeFields(CDataExchange* pDX)
{
    ExchangeNameSexStatus(pDX);
    ExchangeText(pDX, IDC_ANIMAL_FULL_TITLE, kFullTitle, nullptr, nullptr);
    ExchangeText(pDX, IDC_ANIMAL_SHORT_TITLE, kShortTitle, nullptr, nullptr);
    ExchangeTitleStyle(pDX, m_titleStyle, IDC_ANIMAL_TITLE_STYLE, IDC_ANIMAL_TITLE_STYLE_BUTTON,
                       kTitleHighlightStyle);
    ExchangeText(pDX, IDC_ANIMAL_CAGE, kCage, nullptr, nullptr);
    ExchangeDate(pDX, IDC_ANIMAL_DATE_OF_BIRTH, kDateOfBirth, &m_dateOfBirthButton);
    ExchangeBreederOwner(pDX);
    ExchangeText(pDX, IDC_ANIMAL_REG_NO, kRegNo, &m_regNo, nullptr);
    ExchangeRegisteringBody(*this, pDX, IDC_ANIMAL_REG_BODY, kRegBody, m_regBody);
    ExchangeText(pDX, IDC_ANIMAL_POINTS, kPoints, nullptr, nullptr);
    ExchangeNotes(pDX, IDC_ANIMAL_WINS, kWins, &m_wins, nullptr);
    for (const CAnimalTextControl& control : kSimplifiedMeasures)
        ExchangeText(pDX, control.id, control.fieldId, nullptr, nullptr);
    ExchangePicturePath(pDX, IDC_ANIMAL_PICTURE, kPictureFileName1, &m_pictureBrowse,
                        GetRecord()->GetFieldExtraText(kPictureFileName1), 0);
    ExchangeText(pDX, IDC_ANIMAL_WEIGHT, kWeight, nullptr, nullptr);
}

// An exchange fills the number before the body, so without the test a stored number being loaded
// would start the detection while the box still had its earlier content.
void CAnimalGeneralPage::OnRegNoChanged()
{
    if (m_nExchanging == 0) SelectRegisteringBody(*GetRecord(), m_regNo, m_regBody);
}

void CAnimalGeneralPage::OnWantMoreFields()
{
    ShowInfoMsg(nullptr, 0, "%s", LPCTSTR(SubstitutedTerms(LoadedString(IDS_ANIMAL_WANT_MORE_FIELDS))));
}

// --- The full General page ---

BEGIN_MESSAGE_MAP(CAnimalGeneralPage2, CAnimalGeneralPageBase)
ON_BN_CLICKED(IDC_ANIMAL_TITLE_SHORT, &CAnimalGeneralPage2::OnShortTitlesClicked)
ON_EN_CHANGE(IDC_ANIMAL_ADDITIONAL_TITLES, &CAnimalGeneralPage2::OnAdditionalTitlesChanged)
END_MESSAGE_MAP()

CAnimalGeneralPage2::CAnimalGeneralPage2(CRecord* pRecord)
    : CAnimalGeneralPageBase(pRecord, IDD_ANIMAL_GENERAL_PAGE)
{
    // The same set that this page's ExchangeFields moves, to be kept in step with it.
    AddPageFields({kName, kSex, kStatus, kFullTitle, kShortTitle, kTitleHighlightStyle, kCage, kDateOfBirth,
                   kOwner, kBreeder, kAdditionalTitlesHighlightStyle, kSuffix, kPetName, kAdditionalBreeder2,
                   kAdditionalBreeder3, kAdditionalOwner2, kAdditionalOwner3, kAdditionalTitles});
}

void CAnimalGeneralPage2::DeclareFields()
{
    DeclareCommon();
    DeclareText(this, IDC_ANIMAL_SUFFIX, kSuffix, nullptr, nullptr);
    DeclareText(this, IDC_ANIMAL_PET_NAME, kPetName, nullptr, nullptr);
    // The second and third breeders are limited to contacts with the breeder role, like the first,
    // and a contact made through them gets that role. The further owners accept any contact.
    DeclareLink(this, IDC_ANIMAL_BREEDER_2, kAdditionalBreeder2, m_breeder2, kContactPickerFlags,
                contact_fields::kBreederRoleBit, 0, nullptr, kContactIndex, kBreedersIndex);
    DeclareLink(this, IDC_ANIMAL_BREEDER_3, kAdditionalBreeder3, m_breeder3, kContactPickerFlags,
                contact_fields::kBreederRoleBit, 0, nullptr, kContactIndex, kBreedersIndex);
    DeclareLink(this, IDC_ANIMAL_OWNER_2, kAdditionalOwner2, m_owner2, kContactPickerFlags, 0, 0, nullptr,
                kContactIndex, nullptr);
    DeclareLink(this, IDC_ANIMAL_OWNER_3, kAdditionalOwner3, m_owner3, kContactPickerFlags, 0, 0, nullptr,
                kContactIndex, nullptr);
    DeclareNotes(this, IDC_ANIMAL_ADDITIONAL_TITLES, kAdditionalTitles, &m_additionalTitles, nullptr);
    DeclareField(this, IDC_ANIMAL_ADDITIONAL_STYLE, kAdditionalTitlesHighlightStyle);
}

void CAnimalGeneralPage2::LabelFields()
{
    LabelCommon();
    LabelText(this, IDC_ANIMAL_SUFFIX, kSuffix, nullptr, nullptr);
    LabelText(this, IDC_ANIMAL_PET_NAME, kPetName, nullptr, nullptr);
    LabelLink(this, IDC_ANIMAL_BREEDER_2, kAdditionalBreeder2, m_breeder2, kContactPickerFlags,
              contact_fields::kBreederRoleBit, 0, nullptr, kContactIndex, kBreedersIndex);
    LabelLink(this, IDC_ANIMAL_BREEDER_3, kAdditionalBreeder3, m_breeder3, kContactPickerFlags,
              contact_fields::kBreederRoleBit, 0, nullptr, kContactIndex, kBreedersIndex);
    LabelLink(this, IDC_ANIMAL_OWNER_2, kAdditionalOwner2, m_owner2, kContactPickerFlags, 0, 0, nullptr,
              kContactIndex, nullptr);
    LabelLink(this, IDC_ANIMAL_OWNER_3, kAdditionalOwner3, m_owner3, kContactPickerFlags, 0, 0, nullptr,
              kContactIndex, nullptr);
    LabelNotes(this, IDC_ANIMAL_ADDITIONAL_TITLES, kAdditionalTitles, &m_additionalTitles, nullptr);
    // Here the last picker is the third owner, so the button spans all six. That relies on the
    // template placing the breeder at the top and the third owner at the bottom.
    StretchSetFromButton(IDC_ANIMAL_OWNER_3);
}

// The calls are written out one by one because the order differs from the shared helpers: the
// suffix comes between name and status, and all three breeders come before the owners.
void CAnimalGeneralPage2::ExchangeFields(CDataExchange* pDX)
{
    ExchangeText(pDX, IDC_ANIMAL_NAME, kName, &m_name, nullptr);
    ExchangeText(pDX, IDC_ANIMAL_SUFFIX, kSuffix, nullptr, nullptr);
    ExchangeFlagRadio(pDX, IDC_ANIMAL_STATUS, kStatus);
    ExchangeFlagRadio(pDX, IDC_ANIMAL_SEX, kSex);
    ExchangeText(pDX, IDC_ANIMAL_PET_NAME, kPetName, nullptr, nullptr);
    ExchangeText(pDX, IDC_ANIMAL_FULL_TITLE, kFullTitle, nullptr, nullptr);
    ExchangeText(pDX, IDC_ANIMAL_SHORT_TITLE, kShortTitle, nullptr, nullptr);
    ExchangeTitleStyle(pDX, m_titleStyle, IDC_ANIMAL_TITLE_STYLE, IDC_ANIMAL_TITLE_STYLE_BUTTON,
                       kTitleHighlightStyle);
    ExchangeTitleStyle(pDX, m_additionalStyle, IDC_ANIMAL_ADDITIONAL_STYLE,
                       IDC_ANIMAL_ADDITIONAL_STYLE_BUTTON, kAdditionalTitlesHighlightStyle);
    ExchangeText(pDX, IDC_ANIMAL_CAGE, kCage, nullptr, nullptr);
    ExchangeDate(pDX, IDC_ANIMAL_DATE_OF_BIRTH, kDateOfBirth, &m_dateOfBirthButton);
    ExchangeLink(pDX, IDC_ANIMAL_BREEDER, kBreeder, m_breeder);
    ExchangeLink(pDX, IDC_ANIMAL_BREEDER_2, kAdditionalBreeder2, m_breeder2);
    ExchangeLink(pDX, IDC_ANIMAL_BREEDER_3, kAdditionalBreeder3, m_breeder3);
    ExchangeLink(pDX, IDC_ANIMAL_OWNER, kOwner, m_owner);
    ExchangeLink(pDX, IDC_ANIMAL_OWNER_2, kAdditionalOwner2, m_owner2);
    ExchangeLink(pDX, IDC_ANIMAL_OWNER_3, kAdditionalOwner3, m_owner3);
    ExchangeNotes(pDX, IDC_ANIMAL_ADDITIONAL_TITLES, kAdditionalTitles, &m_additionalTitles, nullptr);
}

void CAnimalGeneralPage2::ExchangeTitleButtons(CDataExchange* pDX)
{
    CAnimalGeneralPageBase::ExchangeTitleButtons(pDX);
    // Both title buttons are given the same LastTitleSel, so a title chosen with one is also the
    // last choice of the other.
    DDX_SelectorButton(pDX, IDC_ANIMAL_TITLE_ADD, m_titleAdd, GetTitleDatabase(), &LastTitleSel);
}

void CAnimalGeneralPage2::SetUpTitleButtons()
{
    CAnimalGeneralPageBase::SetUpTitleButtons();
    m_titleAdd.m_strEmptyMessage = LoadedString(IDS_ANIMAL_TITLE_LIST_EMPTY);
    CheckDlgButton(IDC_ANIMAL_TITLE_SHORT, AnimalDetailsUseShortAdditionalTitles ? 1 : 0);
    // Setting the check box from code sends no click, so OnShortTitlesClicked does not run and the
    // button has to be aimed here.
    AimTitleAdd();
    if (auto* hints = dynamic_cast<CHintCtrl*>(GetHints()))
        hints->AddHintForItem(this, IDC_ANIMAL_TITLE_ADD,
                              SubstitutedTerms(LoadedString(IDS_ANIMAL_TITLE_ADD_HINT)));
}

// Both choosers show the same database list, so both are refilled after it was edited. The name
// picked in the dialog is not passed on to either.
void CAnimalGeneralPage2::RefillTitleStyles(const CString&)
{
    m_titleStyle.Fill(nullptr);
    m_additionalStyle.Fill(nullptr);
}

// Gives additional titles the default style as soon as there is text and no style was chosen. A
// style already in the box is kept, and clearing the titles does not clear it. Changes made by an
// exchange are ignored, so loading an animal does not give it a style it never had.
void CAnimalGeneralPage2::OnAdditionalTitlesChanged()
{
    CMyComboBox& combo = m_additionalStyle.m_combo;
    if (m_nExchanging != 0 || !combo.m_hWnd || m_additionalTitles.GetWindowTextLength() == 0) return;
    CString style;
    combo.GetWindowText(style);
    style.Trim();
    // The style new titles get, where the database keeps it.
    const int defaultRow = combo.FindStringExact(-1, CTitleHighlightStyleKind::kDefaultStyleName);
    // FindStringExact answers a negative value when the style is not in the list, and the box then
    // stays empty. With the style at row 2 and a blank box, row 2 is selected.
    if (style.IsEmpty() && defaultRow >= 0) combo.SetCurSel(defaultRow);
}

// Decides whether the button adds a standard title's full or short form to the additional titles.
// The field number is handed over when the target is added, so this has to run at set-up and again
// after each change of the setting.
void CAnimalGeneralPage2::AimTitleAdd()
{
    // A line of the box, never a field of the record: the box itself is exchanged.
    m_titleAdd.AddTarget(AnimalDetailsUseShortAdditionalTitles ? kShortTitle : kFullTitle, nullptr,
                         IDC_ANIMAL_ADDITIONAL_TITLES, FALSE, FALSE);
}

void CAnimalGeneralPage2::OnShortTitlesClicked()
{
    // Turned into a plain yes or no before it is compared with the setting. A click that leaves
    // the two equal stores nothing.
    const BOOL useShort = IsDlgButtonChecked(IDC_ANIMAL_TITLE_SHORT) != 0;
    if (useShort == AnimalDetailsUseShortAdditionalTitles) return;
    // The setting must be stored first, because AimTitleAdd reads the setting and not the check
    // box.
    SetAnimalDetailsUseShortAdditionalTitles(useShort);
    AimTitleAdd();
}
