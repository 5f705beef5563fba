/*
 * Builds a contact's entry window from tables: each row ties a dialog control to a record field
 * and a kind, and one shared page class declares, labels, loads and saves by those rows. Values
 * move in table order, so a failed check on saving ends the exchange with the earlier rows already
 * stored. Titles and formats come from named lists of the database that holds the record, and the
 * button commands edit those lists and refill the choosers. The sheet picks its pages by option
 * flags. The install functions register the window maker and a format check.
 */
#include "records/contacts/gui/ContactEntrySheet.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DataExchange.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRecord.h"
#include "resources/contacts_entry.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"
#include "ui/entry/FieldValidation.h"
#include "ui/config/gui/DataFormatDialogs.h"
#include "ui/config/gui/ListChooserExchange.h"
#include "ui/config/gui/PlainNameListConfigure.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/dialogs/MessagePrompt.h"

using namespace contact_fields;

// These macros give run-time class information without creation by class name, which suits pages
// and a sheet that are built around a record. The second argument must name the direct base, or
// IsKindOf follows a wrong chain.
IMPLEMENT_DYNAMIC(CContactPage, CRecordEntryPage)
IMPLEMENT_DYNAMIC(CContactSimplifiedGeneralPage, CContactPage)
IMPLEMENT_DYNAMIC(CContactGeneralPage, CContactPage)
IMPLEMENT_DYNAMIC(CContactMorePage, CContactPage)
IMPLEMENT_DYNAMIC(CContactEntrySheet, CRecordEntrySheet)

namespace {

using CPageControl = CContactPageControl;

// The one key under which the reminder is both looked up and asked. ConfirmNotBreeder compares the
// two results, so both calls must use the same key.
constexpr LPCTSTR kBreederPrompt = "SetBreederFlagForContacts";

// In the order the pages exchange them: the breeder reminder follows `IsVet`, so a fault in an
// earlier field is told first and the fields after it wait for the next exchange.
const std::vector<CContactPageControl> kStandardGeneralControls = {
    {IDC_CONTACT_TITLE, kTitle, CPageControl::kTitle},
    {IDC_CONTACT_FORENAMES, kForenames, CPageControl::kText},
    {IDC_CONTACT_SURNAME, kSurname, CPageControl::kText},
    {IDC_CONTACT_PREFIXES, kPrefixes, CPageControl::kText},
    {IDC_CONTACT_PREFIX_NUMBER, kPrefixNumber, CPageControl::kText},
    {IDC_CONTACT_PHONE, kPhone, CPageControl::kText},
    {IDC_CONTACT_EMAIL, kEmail, CPageControl::kText},
    {IDC_CONTACT_COUNTRY, kCountry, CPageControl::kChoice},
    {IDC_CONTACT_IS_BREEDER, kIsBreeder, CPageControl::kFlag},
    {IDC_CONTACT_IS_JUDGE, kIsJudge, CPageControl::kFlag},
    {IDC_CONTACT_ADDRESS, kAddress, CPageControl::kNotes},
    {IDC_CONTACT_IS_VET, kIsVet, CPageControl::kFlag},
    {IDC_CONTACT_JUDGE_OF, kJudgeOf, CPageControl::kNotesAtEnd},
    {IDC_CONTACT_BREEDER_OF, kBreederOf, CPageControl::kNotesAtEnd},
};

// With "MaskFieldsEnabled" each telephone number and the address are checked against their formats
// right after both are saved, so a mismatch is told before the breeder reminder after `IsVet`.
const std::vector<CContactPageControl> kFullGeneralControls = {
    {IDC_CONTACT_TITLE, kTitle, CPageControl::kTitle},
    {IDC_CONTACT_FORENAMES, kForenames, CPageControl::kText},
    {IDC_CONTACT_SURNAME, kSurname, CPageControl::kText},
    {IDC_CONTACT_PREFIXES, kPrefixes, CPageControl::kText},
    {IDC_CONTACT_PREFIX_NUMBER, kPrefixNumber, CPageControl::kText},
    {IDC_CONTACT_PHONE_FORMAT, kPhoneFormat, CPageControl::kFormat},
    {IDC_CONTACT_PHONE, kPhone, CPageControl::kText, kPhone, kPhoneFormat},
    {IDC_CONTACT_EMAIL, kEmail, CPageControl::kText},
    {IDC_CONTACT_COUNTRY, kCountry, CPageControl::kChoice},
    {IDC_CONTACT_IS_BREEDER, kIsBreeder, CPageControl::kFlag},
    {IDC_CONTACT_IS_JUDGE, kIsJudge, CPageControl::kFlag},
    {IDC_CONTACT_ADDRESS, kAddress, CPageControl::kNotes},
    {IDC_CONTACT_ADDRESS_FORMAT, kAddressFormat, CPageControl::kFormat, kAddress, kAddressFormat},
    {IDC_CONTACT_IS_VET, kIsVet, CPageControl::kFlag},
    {IDC_CONTACT_PHONE_ALT, kPhoneAlt, CPageControl::kText, kPhoneAlt, kPhoneFormat},
    {IDC_CONTACT_FAX, kFax, CPageControl::kText},
    {IDC_CONTACT_FAX_FORMAT, kFaxFormat, CPageControl::kFormat, kFax, kFaxFormat},
    {IDC_CONTACT_MOBILE, kMobile, CPageControl::kText},
    {IDC_CONTACT_MOBILE_FORMAT, kMobileFormat, CPageControl::kFormat, kMobile, kMobileFormat},
    {IDC_CONTACT_EMAIL_ALT, kEmailAlt, CPageControl::kText},
    {IDC_CONTACT_WEBSITE, kWebsite, CPageControl::kText},
    {IDC_CONTACT_STUD_ENQUIRY, kStudEnquiry, CPageControl::kFlag},
    {IDC_CONTACT_USED_YOUR_STUDS, kUsedYourStuds, CPageControl::kFlag},
    {IDC_CONTACT_USED_THEIR_STUDS, kUsedTheirStuds, CPageControl::kFlag},
    {IDC_CONTACT_SALE_ENQUIRY, kSaleEnquiry, CPageControl::kFlag},
    {IDC_CONTACT_BOUGHT_FROM_YOU, kBoughtFromYou, CPageControl::kFlag},
    {IDC_CONTACT_BOUGHT_FROM_THEM, kBoughtFromThem, CPageControl::kFlag},
    {IDC_CONTACT_STUD_ENQUIRY_DATE, kStudEnquiryDate, CPageControl::kDate},
    {IDC_CONTACT_SALE_ENQUIRY_DATE, kSaleEnquiryDate, CPageControl::kDate},
    {IDC_CONTACT_IS_SHOW_MANAGER, kIsShowManager, CPageControl::kFlag},
    {IDC_CONTACT_IS_SHOW_BODY, kIsShowOrganisingBody, CPageControl::kFlag},
    {IDC_CONTACT_IS_STUD_OWNER, kIsStudOwner, CPageControl::kFlag},
    {IDC_CONTACT_IS_CLUB_SECRETARY, kIsClubSecretary, CPageControl::kFlag},
    {IDC_CONTACT_IS_SUPPLIER, kIsSupplier, CPageControl::kFlag},
    {IDC_CONTACT_IS_MEDIA, kIsMedia, CPageControl::kFlag},
    {IDC_CONTACT_IS_PET_SHOP, kIsPetShop, CPageControl::kFlag},
    {IDC_CONTACT_IS_EMPLOYEE, kIsEmployee, CPageControl::kFlag},
    {IDC_CONTACT_IS_OTHER, kIsOther, CPageControl::kFlag},
};

// The first two rows also stand in the standard page's table. That causes no double exchange,
// because the sheet adds either the standard page or this one with the full General page.
const std::vector<CContactPageControl> kMoreControls = {
    {IDC_CONTACT_JUDGE_OF, kJudgeOf, CPageControl::kNotesAtEnd},
    {IDC_CONTACT_BREEDER_OF, kBreederOf, CPageControl::kNotesAtEnd},
    {IDC_CONTACT_SHOW_MANAGER_OF, kShowManagerOf, CPageControl::kNotesAtEnd},
    {IDC_CONTACT_SECRETARY_OF, kClubSecretaryOf, CPageControl::kNotesAtEnd},
    {IDC_CONTACT_MEMBER_OF, kMemberOf, CPageControl::kNotesAtEnd},
};

// The format choosers with their buttons, and the rows the telephone edits take without them.
constexpr UINT kFormatChoosers[] = {IDC_CONTACT_ADDRESS_FORMAT, IDC_CONTACT_PHONE_FORMAT,
                                    IDC_CONTACT_FAX_FORMAT, IDC_CONTACT_MOBILE_FORMAT};
// Two buttons serve four choosers: the telephone button also covers the fax and mobile formats,
// which share its list.
constexpr UINT kFormatButtons[] = {IDC_CONTACT_ADDRESS_FORMATS, IDC_CONTACT_PHONE_FORMATS};
// Each pair is an edit to move and the control whose row it takes. No control is both moved and
// used as a target here, so the order of the pairs does not matter.
constexpr std::pair<UINT, UINT> kTelephoneRows[] = {{IDC_CONTACT_PHONE, IDC_CONTACT_EMAIL},
                                                    {IDC_CONTACT_PHONE_ALT, IDC_CONTACT_EMAIL_ALT},
                                                    {IDC_CONTACT_FAX, IDC_CONTACT_WEBSITE},
                                                    {IDC_CONTACT_MOBILE, IDC_CONTACT_PREFIXES}};

// The database that holds the record; null for a record of no open one.
CRegistersDocument* ContactDocumentOf(const CRecord* record)
{
    // The database is found through the record's register, so the result follows the record and
    // not whichever database is in front.
    return record ? CRegistersDocument::FindHolding(record->m_pRegister) : nullptr;
}

// One of the database's named lists, by its position among the item types. The result is null
// without an open database, when the database has too few item types, or when the entry is no
// named-list collection; callers must test it.
CNamedItemType* DocumentList(const CRecord* record, EDocumentNamedList list)
{
    CRegistersDocument* doc = ContactDocumentOf(record);
    // The count is compared before the entry is fetched, so a database with fewer lists gives null
    // rather than a read past its last type. With a count of 5, for example, position 4 is fetched
    // and position 5 is not.
    auto* collection = doc && doc->GetItemTypeCount() > list
                           ? dynamic_cast<CNamedListCollection*>(doc->GetItemType(list))
                           : nullptr;
    return collection ? &collection->GetList() : nullptr;
}

// The control's rectangle in its parent's client coordinates.
CRect ContactPageRect(CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    // MoveWindow expects a child's position in its parent's client coordinates, while
    // GetWindowRect gives screen coordinates. Both corners are converted, so the size stays the
    // same.
    control.GetParent()->ScreenToClient(&rect);
    return rect;
}

} // namespace

// Settles which General page a contact window gets. A caller that names any of the three windows
// keeps its choice; the preference counts only when none is named. Options of 0 with the
// preference on gain kContactStandardWindow, whereas kContactFullWindow comes back unchanged.
int ChooseContactWindow(int options)
{
    const int windows = kContactFullWindow | kContactStandardWindow | kContactFullWindowToo;
    // With the preference off no bit is added. The sheet tests only for the standard bit, so
    // options that name no window lead to the full pages.
    if (!(options & windows) && UseSimplifiedContactEntSheet) options |= kContactStandardWindow;
    return options;
}

// --- A contact page ---

CContactPage::CContactPage(CRecord* pRecord, UINT nIDTemplate, std::vector<CContactPageControl> controls)
    : CRecordEntryPage(pRecord, nIDTemplate), m_controls(std::move(controls))
{
    // The four vectors run parallel to m_controls: index i means the same row in all of them.
    // Every row gets one object of each sort, though its kind uses at most one, which keeps the
    // indexes equal. The objects live on the heap, so their addresses hold while the vectors grow.
    for (const CContactPageControl& control : m_controls) {
        // A format chooser that is not shown is kept out of the page's fields, in line with
        // Declare and Exchange, which pass over it too.
        if (IsShown(control)) AddPageFields({control.fieldId});
        m_edits.push_back(std::make_unique<CMyEdit>());
        m_combos.push_back(std::make_unique<CMyComboBox>());
        m_dateButtons.push_back(std::make_unique<CDateButton>());
        m_choosers.push_back(std::make_unique<CNamedItemChooser>());
    }
}

// Only format rows depend on the preference. It is read at each call and not kept, so the
// constructor, Declare, Exchange and ChooserOf agree only while it stays the same during the
// window's life.
BOOL CContactPage::IsShown(const CContactPageControl& control) const
{
    return control.kind != CPageControl::kFormat || MaskFieldsEnabled;
}

// The context handed to the list choosers and the configure dialogs. The database may be null
// here, when the record belongs to no open one.
LPARAM CContactPage::DocumentContextOfRecord() const
{
    return DocumentContext(ContactDocumentOf(GetRecord()));
}

// The address has a list of its own; any other field falls to the first list, so telephone, fax
// and mobile formats share one. A change to that list therefore concerns three choosers, as
// ConfigureFormats allows for.
CNamedItemType* CContactPage::FormatListOf(int formatFieldId) const
{
    return DocumentList(GetRecord(), formatFieldId == kAddressFormat ? kSecondDecodingFormatsList
                                                                     : kFirstDecodingFormatsList);
}

CNamedItemType* CContactPage::TitleList() const
{
    return DocumentList(GetRecord(), kContactTitlesList);
}

// Finds the chooser for a title or format field. The kind is tested because each row owns a
// chooser object, even a plain text row, where it is never put to use. Null means that the page
// has no such row or that its format is hidden; the format commands are disabled on that answer.
CNamedItemChooser* CContactPage::ChooserOf(int fieldId)
{
    for (size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i].fieldId == fieldId && IsShown(m_controls[i]) &&
            (m_controls[i].kind == CPageControl::kTitle || m_controls[i].kind == CPageControl::kFormat))
            return m_choosers[i].get();
    return nullptr;
}

// Loads or saves one title or format row. With a list, the value passes through the row's chooser;
// without one, a title falls back to a combo box with history and a format row is left alone, so
// its field is not touched.
void CContactPage::ExchangeListChoice(CDataExchange* pDX, size_t index)
{
    const CContactPageControl& control = m_controls[index];
    const BOOL title = control.kind == CPageControl::kTitle;
    CNamedItemType* list = title ? TitleList() : FormatListOf(control.fieldId);
    if (!list) {
        // Outside an open database the title offers the values it has held; formats offer nothing.
        if (title) ExchangeChoiceHistory(pDX, control.id, control.fieldId, *m_combos[index], nullptr);
        return;
    }
    // Label does nothing for titles and formats, so their hint is added here, as part of the
    // exchange.
    AddFieldHint(pDX, control.id, control.fieldId, nullptr);
    CString value;
    // The value is read from the record only when the page is being filled. An empty title starts
    // from empty text, while for a format the list's default name is passed along. On saving, the
    // value starts empty and the chooser supplies it.
    if (!pDX->m_bSaveAndValidate)
        value = LoadFieldText(control.fieldId, title ? "" : GetDefaultFormatName(*list));
    // A typed title must be one of the list's (or be added to it); a format is chosen from its list.
    const int flags = CNamedItemChooser::kEmptyAccepted |
                      (title ? CNamedItemChooser::kStandardStorage : CNamedItemChooser::kUnchecked);
    CNamedItemChooser& chooser = *m_choosers[index];
    ExchangeListChooser(chooser, *list, pDX, control.id, 0, value, DocumentContextOfRecord(), flags);
    if (!pDX->m_bSaveAndValidate) return;
    // Reached only on saving and after the chooser's exchange: if that fails by exception, the
    // record keeps its former value for this field.
    StoreFieldText(control.fieldId, value, "");
    // Adding a typed title fills the list anew, which empties the box: it shows the title again for
    // the next save (a tab change, or an OK after one that was stopped).
    if (title && chooser.m_combo.GetWindowTextLength() == 0) chooser.m_combo.SelectTextOrEdit(value, -1);
}

// Tells the page which control belongs to which field, before the first exchange. The edits, combo
// boxes and date buttons passed here must be the ones Label and Exchange use for the same index.
void CContactPage::Declare(size_t index)
{
    const CContactPageControl& control = m_controls[index];
    switch (control.kind) {
    case CPageControl::kTitle:
    case CPageControl::kFormat:
        // A hidden format has no working control on the page, so it is not declared either.
        if (IsShown(control)) DeclareField(this, control.id, control.fieldId);
        break;
    case CPageControl::kText:
        DeclareText(this, control.id, control.fieldId, EditOf(index), nullptr);
        break;
    case CPageControl::kNotes:
    case CPageControl::kNotesAtEnd:
        DeclareNotes(this, control.id, control.fieldId, EditOf(index), nullptr);
        break;
    case CPageControl::kFlag:
        DeclareFlag(this, control.id, control.fieldId);
        break;
    case CPageControl::kChoice:
        DeclareChoice(this, control.id, control.fieldId, m_combos[index].get(), nullptr);
        break;
    case CPageControl::kDate:
        DeclareDate(this, control.id, control.fieldId, m_dateButtons[index].get());
        break;
    }
}

// Second half of the set-up, run once the base class has initialised the dialog. Its cases must
// match those of Declare and Exchange; a new kind needs an entry in all three.
void CContactPage::Label(size_t index)
{
    const CContactPageControl& control = m_controls[index];
    switch (control.kind) {
    case CPageControl::kTitle:
    case CPageControl::kFormat:
        break;
    case CPageControl::kText:
        LabelText(this, control.id, control.fieldId, EditOf(index), nullptr);
        break;
    case CPageControl::kNotes:
    case CPageControl::kNotesAtEnd:
        LabelNotes(this, control.id, control.fieldId, EditOf(index), nullptr);
        // The long lists are added to: entering them puts the caret after the text.
        if (control.kind == CPageControl::kNotesAtEnd) EditOf(index)->m_bNoSelectOnFocus = TRUE;
        break;
    case CPageControl::kFlag:
        LabelFlag(this, control.id, control.fieldId);
        break;
    case CPageControl::kChoice:
        LabelChoice(this, control.id, control.fieldId, m_combos[index].get(), nullptr);
        break;
    case CPageControl::kDate:
        LabelDate(this, control.id, control.fieldId, m_dateButtons[index].get());
        break;
    }
}

// Moves one row's value in the direction pDX gives, to the page or to the record.
void CContactPage::Exchange(CDataExchange* pDX, size_t index)
{
    const CContactPageControl& control = m_controls[index];
    switch (control.kind) {
    case CPageControl::kTitle:
    case CPageControl::kFormat:
        // A hidden format is neither loaded nor saved, so switching the formats off does not wipe
        // the format names a contact already has.
        if (IsShown(control)) ExchangeListChoice(pDX, index);
        break;
    case CPageControl::kText:
        ExchangeText(pDX, control.id, control.fieldId, EditOf(index), nullptr);
        break;
    case CPageControl::kNotes:
    case CPageControl::kNotesAtEnd:
        ExchangeNotes(pDX, control.id, control.fieldId, EditOf(index), nullptr);
        break;
    case CPageControl::kFlag:
        ExchangeFlag(pDX, control.id, control.fieldId);
        break;
    case CPageControl::kChoice:
        // The choice kind takes its offers from values the field has held, not from a named list,
        // so it works without an open database as well.
        ExchangeChoiceHistory(pDX, control.id, control.fieldId, *m_combos[index], nullptr);
        break;
    case CPageControl::kDate:
        ExchangeDate(pDX, control.id, control.fieldId, m_dateButtons[index].get());
        break;
    }
}

// The order matters: MFC's dialog initialisation runs the first exchange, so the rows are declared
// before the base call. Labelling comes after it, in a separate pass over all rows.
BOOL CContactPage::OnInitDialog()
{
    for (size_t i = 0; i < m_controls.size(); ++i)
        Declare(i);
    const BOOL result = CRecordEntryPage::OnInitDialog();
    for (size_t i = 0; i < m_controls.size(); ++i)
        Label(i);
    return result;
}

// Runs the table in order, and on saving checks a row right after storing it. Fail throws, so
// later rows are not exchanged while earlier ones are already in the record. A wrong telephone
// number on the full page, for example, leaves the title and names stored and the mail address
// unread.
void CContactPage::DoDataExchange(CDataExchange* pDX)
{
    CRecordEntryPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_controls.size(); ++i) {
        const CContactPageControl& control = m_controls[i];
        Exchange(pDX, i);
        if (!pDX->m_bSaveAndValidate) continue;
        // A zero checkedFieldId means that the row has no check. The check sits on whichever row
        // of a pair comes later: on the number for the telephone, on the format for address, fax
        // and mobile. On the earlier row it would compare a new value with an old partner.
        if (control.checkedFieldId && MaskFieldsEnabled) {
            CNamedItemType* formats = FormatListOf(control.formatFieldId);
            // Without an open database there is no list to look the format up in, and the value is
            // accepted unchecked.
            if (formats &&
                !CheckFieldFormat(control.checkedFieldId, control.formatFieldId, formats->m_items)) {
                // Fail puts the focus on the control prepared last. This is the row that carries
                // the check, so a mismatch in the address leads to its format chooser, and one in
                // the telephone number to the number itself.
                pDX->PrepareCtrl(int(control.id));
                pDX->Fail();
            }
        }
        // ConfirmNotBreeder reads the breeder flag from the record, so the `IsBreeder` row must
        // stand before `IsVet` in a table. The other way round, a box just ticked would still
        // count as unticked.
        if (control.fieldId == kIsVet && !ConfirmNotBreeder()) pDX->Fail();
    }
}

// Each pair is a control and the string resource of its hint; the program's terms are put into the
// text before it is shown. A page without a hint control simply gets no hints.
void CContactPage::AddButtonHints(std::initializer_list<std::pair<UINT, UINT>> hints)
{
    CHintCtrl* hintCtrl = GetHintCtrl();
    if (!hintCtrl) return;
    for (const auto& [id, text] : hints)
        hintCtrl->AddHintForItem(this, int(id), SubstitutedTerms(LoadedString(text)));
}

// Opens the dialog for the title list and refills the chooser when it reports a change, with the
// name it gives back selected. The window test guards against a combo box that was never attached,
// since the chooser object exists from construction on.
void CContactPage::ConfigureTitles()
{
    CNamedItemType* list = TitleList();
    CNamedItemChooser* chooser = ChooserOf(kTitle);
    if (!list || !chooser || !chooser->m_combo.m_hWnd) return;
    CString selected;
    if (ConfigurePlainNameList(*list, DocumentContextOfRecord(), this, chooser->GetSelName(), selected))
        chooser->Fill(selected);
}

void CContactPage::ConfigureFormats(int formatFieldId)
{
    // The cast also covers a missing list, since dynamic_cast of null is null. A list of another
    // type is refused the same way, as the dialog needs a CDataFormatKind.
    auto* list = dynamic_cast<CDataFormatKind*>(FormatListOf(formatFieldId));
    CNamedItemChooser* chooser = ChooserOf(formatFieldId);
    if (!list || !chooser) return;
    CString selected;
    if (!ConfigureDataFormats(*list, DocumentContextOfRecord(), this, chooser->GetSelName(), selected))
        return;
    // Every chooser of the list keeps its own choice.
    const int phones[] = {kPhoneFormat, kFaxFormat, kMobileFormat};
    // The telephone button changes the list behind three choosers, so all three are refilled, not
    // just the one whose name was passed to the dialog. ChooserOf skips those the page lacks.
    for (int fieldId : formatFieldId == kAddressFormat
                           ? std::vector<int>{kAddressFormat}
                           : std::vector<int>(std::begin(phones), std::end(phones)))
        if (CNamedItemChooser* each = ChooserOf(fieldId)) each->Fill(nullptr);
}

// --- The buttons' commands ---

CContactTitlesCommand::CContactTitlesCommand(CContactPage& page) : CCommand(&page, IDC_CONTACT_TITLES) {}

// The button is off when the record belongs to no open database, which leaves no list to edit, and
// when the names are locked. The second test is needed besides LockNameFields because UpdateUI
// sets the button's state anew and could otherwise enable it again.
BOOL CContactTitlesCommand::IsEnabled()
{
    auto& page = *static_cast<CContactPage*>(m_pOwner);
    return page.TitleList() && !page.IsNameLocked() && CCommand::IsEnabled();
}

void CContactTitlesCommand::Execute()
{
    // The cast is sound because the constructor accepts nothing but a CContactPage as the owner.
    static_cast<CContactPage*>(m_pOwner)->ConfigureTitles();
}

CAddressFormatsCommand::CAddressFormatsCommand(CContactPage& page)
    : CCommand(&page, IDC_CONTACT_ADDRESS_FORMATS)
{
}

// Needs both the chooser and the list: the first is missing while formats are switched off, the
// second for a record of no open database.
BOOL CAddressFormatsCommand::IsEnabled()
{
    auto& page = *static_cast<CContactPage*>(m_pOwner);
    return page.ChooserOf(kAddressFormat) && page.FormatListOf(kAddressFormat) && CCommand::IsEnabled();
}

void CAddressFormatsCommand::Execute()
{
    static_cast<CContactPage*>(m_pOwner)->ConfigureFormats(kAddressFormat);
}

CPhoneFormatsCommand::CPhoneFormatsCommand(CContactPage& page) : CCommand(&page, IDC_CONTACT_PHONE_FORMATS) {}

// Only the telephone chooser is asked about, though the command serves fax and mobile too: the
// three formats share one list and are shown or hidden together.
BOOL CPhoneFormatsCommand::IsEnabled()
{
    auto& page = *static_cast<CContactPage*>(m_pOwner);
    return page.ChooserOf(kPhoneFormat) && page.FormatListOf(kPhoneFormat) && CCommand::IsEnabled();
}

void CPhoneFormatsCommand::Execute()
{
    static_cast<CContactPage*>(m_pOwner)->ConfigureFormats(kPhoneFormat);
}

// Returns TRUE when the save may go on. There is nothing to ask when the contact is marked as a
// breeder, when there is no record, or when the reminder was already answered or skipped. A No to
// a reminder that was shown stops the save, so the user can tick the box.
BOOL CContactPage::ConfirmNotBreeder()
{
    CRecord* record = GetRecord();
    // A Yes holds for the window's life: an OK stopped by a later check does not ask again.
    if (m_bNotBreederConfirmed || !record ||
        record->GetFieldInt(kIsBreeder, 0, CFieldType::kCurrentValues) != 0)
        return TRUE;
    // A prompt the user switched off never stops the save, whatever answer it remembers.
    const BOOL shown = ShouldShowMessagePrompt(kBreederPrompt);
    // Whether the prompt is shown is read before asking, so switching it off in this very box
    // would not turn a No into a go-ahead. The question is still put when the prompt is off, to
    // get the remembered answer.
    const BOOL yes = AskYesNoDefaultNo(kBreederPrompt, 0, "%s",
                                       LPCTSTR(SubstitutedTerms(LoadedString(IDS_CONTACT_BREEDER_REMINDER))));
    m_bNotBreederConfirmed = yes;
    // A shown No gives FALSE. A remembered No from a prompt that is off gives TRUE but leaves the
    // confirmation unset, so the next save comes through here again.
    return yes || !shown;
}

// Disables the title, forenames, surname and titles button when the window was opened with
// kContactNameLocked. The controls must exist, so the pages call it from OnInitDialog; one that a
// page lacks is passed over.
void CContactPage::LockNameFields()
{
    if (!(m_nEntryFlags & kContactNameLocked)) return;
    for (UINT id : {IDC_CONTACT_TITLE, IDC_CONTACT_FORENAMES, IDC_CONTACT_SURNAME, IDC_CONTACT_TITLES})
        if (CWnd* control = GetDlgItem(int(id))) control->EnableWindow(FALSE);
}

// --- The standard General page ---

BEGIN_MESSAGE_MAP(CContactSimplifiedGeneralPage, CContactPage)
ON_BN_CLICKED(IDC_CONTACT_WANT_MORE_FIELDS, &CContactSimplifiedGeneralPage::OnWantMoreFields)
ON_COMMAND(IDC_CONTACT_TITLES, &CContactSimplifiedGeneralPage::OnTitles)
ON_UPDATE_COMMAND_UI(IDC_CONTACT_TITLES, &CContactSimplifiedGeneralPage::OnUpdateTitles)
END_MESSAGE_MAP()

CContactSimplifiedGeneralPage::CContactSimplifiedGeneralPage(CRecord* pRecord)
    : CContactPage(pRecord, IDD_CONTACT_SIMPLE_GENERAL_PAGE, kStandardGeneralControls)
{
}

// Hints and locking follow the base call, so the lock is the last word on the name controls' state
// after the shared set-up.
BOOL CContactSimplifiedGeneralPage::OnInitDialog()
{
    const BOOL result = CContactPage::OnInitDialog();
    AddButtonHints({{IDC_CONTACT_TITLES, IDS_CONTACT_TITLES_HINT}});
    LockNameFields();
    return result;
}

void CContactSimplifiedGeneralPage::OnTitles()
{
    // The command is built for this one call and keeps nothing but its page. UpdateTitles builds
    // an equal one, so running and enabling follow the same IsEnabled.
    CContactTitlesCommand(*this).Run();
}

void CContactSimplifiedGeneralPage::OnUpdateTitles(CCmdUI* pCmdUI)
{
    CContactTitlesCommand(*this).UpdateUI(pCmdUI);
}

void CContactSimplifiedGeneralPage::OnWantMoreFields()
{
    // Only a message is shown; the open window keeps its pages, and values typed so far stay as
    // they are.
    ShowInfoMsg(nullptr, 0, "%s", LPCTSTR(SubstitutedTerms(LoadedString(IDS_CONTACT_WANT_MORE_FIELDS))));
}

// --- The full General page ---

BEGIN_MESSAGE_MAP(CContactGeneralPage, CContactPage)
ON_COMMAND(IDC_CONTACT_TITLES, &CContactGeneralPage::OnTitles)
ON_COMMAND(IDC_CONTACT_ADDRESS_FORMATS, &CContactGeneralPage::OnAddressFormats)
ON_COMMAND(IDC_CONTACT_PHONE_FORMATS, &CContactGeneralPage::OnPhoneFormats)
ON_UPDATE_COMMAND_UI(IDC_CONTACT_TITLES, &CContactGeneralPage::OnUpdateTitles)
ON_UPDATE_COMMAND_UI(IDC_CONTACT_ADDRESS_FORMATS, &CContactGeneralPage::OnUpdateAddressFormats)
ON_UPDATE_COMMAND_UI(IDC_CONTACT_PHONE_FORMATS, &CContactGeneralPage::OnUpdatePhoneFormats)
END_MESSAGE_MAP()

CContactGeneralPage::CContactGeneralPage(CRecord* pRecord)
    : CContactPage(pRecord, IDD_CONTACT_GENERAL_PAGE, kFullGeneralControls)
{
}

// The layout is closed up only when formats are off, after the shared set-up and before the names
// are locked. Hints are given to the format buttons in either case; for hidden buttons they have
// no visible effect.
BOOL CContactGeneralPage::OnInitDialog()
{
    const BOOL result = CContactPage::OnInitDialog();
    if (!MaskFieldsEnabled) HideFormatChoosers();
    AddButtonHints({{IDC_CONTACT_TITLES, IDS_CONTACT_TITLES_HINT},
                    {IDC_CONTACT_ADDRESS_FORMATS, IDS_CONTACT_ADDRESS_FORMATS_HINT},
                    {IDC_CONTACT_PHONE_FORMATS, IDS_CONTACT_PHONE_FORMATS_HINT}});
    LockNameFields();
    return result;
}

void CContactGeneralPage::OnTitles()
{
    CContactTitlesCommand(*this).Run();
}

void CContactGeneralPage::OnAddressFormats()
{
    CAddressFormatsCommand(*this).Run();
}

void CContactGeneralPage::OnPhoneFormats()
{
    CPhoneFormatsCommand(*this).Run();
}

void CContactGeneralPage::OnUpdateTitles(CCmdUI* pCmdUI)
{
    CContactTitlesCommand(*this).UpdateUI(pCmdUI);
}

void CContactGeneralPage::OnUpdateAddressFormats(CCmdUI* pCmdUI)
{
    CAddressFormatsCommand(*this).UpdateUI(pCmdUI);
}

void CContactGeneralPage::OnUpdatePhoneFormats(CCmdUI* pCmdUI)
{
    CPhoneFormatsCommand(*this).UpdateUI(pCmdUI);
}

// Closes the gaps left by the format choosers. It finds labels and group boxes by their place in
// the window order, so the dialog template's control order is part of this code: moving a label
// away from its control there would hide or move the wrong window.
void CContactGeneralPage::HideFormatChoosers()
{
    for (UINT id : kFormatChoosers) {
        CWnd* chooser = GetDlgItem(int(id));
        // The label is the window just before its chooser. It is hidden with it, as it would
        // otherwise stand beside an empty space.
        chooser->GetWindow(GW_HWNDPREV)->ShowWindow(SW_HIDE);
        chooser->ShowWindow(SW_HIDE);
    }
    for (UINT id : kFormatButtons)
        GetDlgItem(int(id))->ShowWindow(SW_HIDE);
    // The titles button takes the row of the hidden format buttons.
    CWnd* titles = GetDlgItem(IDC_CONTACT_TITLES);
    CRect titlesRect = ContactPageRect(*titles);
    // A hidden window keeps its rectangle, so the format button can still be measured. The shift
    // is vertical only: with the titles button at 40 and the format button at 100, it moves down
    // by 60 and keeps its left edge and size.
    titlesRect.OffsetRect(0, ContactPageRect(*GetDlgItem(IDC_CONTACT_PHONE_FORMATS)).top - titlesRect.top);
    titles->MoveWindow(&titlesRect);
    for (const auto& [id, rowId] : kTelephoneRows)
        AlignRowWith(id, rowId);
    // The Telephone Numbers box (before the Phone label) ends where the Other box (after the last
    // chooser) ends.
    CWnd* phoneBox = GetDlgItem(IDC_CONTACT_PHONE)->GetWindow(GW_HWNDPREV)->GetWindow(GW_HWNDPREV);
    // These neighbours are found by window order, so hiding the choosers beforehand does not
    // disturb the search.
    CWnd* otherBox = GetDlgItem(IDC_CONTACT_MOBILE_FORMAT)->GetWindow(GW_HWNDNEXT);
    CRect box = ContactPageRect(*phoneBox);
    // Only the lower edge changes; the top and the sides of the box stay where the template put
    // them.
    box.bottom = ContactPageRect(*otherBox).bottom;
    phoneBox->MoveWindow(&box);
    // The address takes the room of its hidden chooser.
    CWnd* address = GetDlgItem(IDC_CONTACT_ADDRESS);
    CRect rect = ContactPageRect(*address);
    // The address edit grows down to the bottom of the chooser below it and keeps its other three
    // edges.
    rect.bottom = ContactPageRect(*GetDlgItem(IDC_CONTACT_ADDRESS_FORMAT)).bottom;
    address->MoveWindow(&rect);
}

// Moves an edit and its label to the row of another control, leaving their horizontal position
// alone. Both controls must have their label directly before them in the window order.
void CContactGeneralPage::AlignRowWith(UINT id, UINT rowId)
{
    CWnd* edit = GetDlgItem(int(id));
    CWnd* row = GetDlgItem(int(rowId));
    CWnd* label = edit->GetWindow(GW_HWNDPREV);
    CWnd* rowLabel = row->GetWindow(GW_HWNDPREV);
    CRect labelRect = ContactPageRect(*label);
    // The label is shifted, not resized: with its top at 50 and the target's label at 80, it moves
    // down by 30 and keeps its height. Aligning label with label preserves the offset between a
    // label and its edit.
    labelRect.OffsetRect(0, ContactPageRect(*rowLabel).top - labelRect.top);
    label->MoveWindow(&labelRect);
    CRect editRect = ContactPageRect(*edit);
    const CRect rowRect = ContactPageRect(*row);
    // The edit takes both the top and the bottom of the target row, so it also gets that row's
    // height, while its own left and right edges stay.
    editRect.top = rowRect.top;
    editRect.bottom = rowRect.bottom;
    edit->MoveWindow(&editRect);
}

// --- The More page ---

CContactMorePage::CContactMorePage(CRecord* pRecord)
    : CContactPage(pRecord, IDD_CONTACT_MORE_PAGE, kMoreControls)
{
}

// --- The sheet ---

CContactEntrySheet::CContactEntrySheet(CRecord* pRecord, BOOL bNewRecord, int options, LPCTSTR caption,
                                       CWnd* pParent)
    : CRecordEntrySheet(pRecord, bNewRecord, options, caption, pParent), m_nOptions(options),
      m_simpleGeneral(pRecord), m_general(pRecord), m_more(pRecord), m_notes(pRecord, IDD_CONTACT_NOTES_PAGE),
      m_userFields(pRecord, IDD_CONTACT_USER_FIELDS_PAGE), m_admin(pRecord, IDD_CONTACT_ADMIN_PAGE)
{
    // All page objects are built with the sheet, but only those added here appear. The standard
    // page stands in for both General and More, and since it shares fields with each, it must not
    // be added along with them.
    if (options & kContactStandardWindow) {
        AddPage(&m_simpleGeneral);
    } else {
        AddPage(&m_general);
        AddPage(&m_more);
    }
    AddPage(&m_notes);
    AddPage(&m_userFields);
    AddPage(&m_admin);
    // A new contact that already has a role or a dealing was made for a link of that role (a vet visit's
    // vet, a class judge) or for that dealing (a sale's buyer): asking whether it is a breeder would only
    // be in the way.
    auto* contact = dynamic_cast<CContactRecord*>(pRecord);
    if (bNewRecord && contact && (contact->HasRole() || contact->HasDealing())) {
        // Both General pages are told, so this need not repeat the choice made above; the one that
        // was not added never asks.
        m_simpleGeneral.SkipBreederReminder();
        m_general.SkipBreederReminder();
    }
}

namespace {

// Creates the window on the heap and hands it to the caller; nothing here keeps or deletes it. The
// options are settled before construction, because the sheet itself does not consult the
// preference.
CRecordEntryWindow* MakeContactEntrySheet(CContactRecord& contact, BOOL newRecord, int options,
                                          LPCTSTR caption, CWnd* pParent)
{
    return new CContactEntrySheet(&contact, newRecord, ChooseContactWindow(options), caption, pParent);
}

} // namespace

// Registers the maker with CContactRecord, so windows made through it have their General page
// settled by ChooseContactWindow.
void InstallContactEntryWindow()
{
    CContactRecord::SetEntryWindowMaker(MakeContactEntrySheet);
}

namespace {

// The entry pages name a format by its stored text in the database's list.
int CheckStoredDataFormat(LPCTSTR itemText, LPCTSTR text, CString& error, CString& example)
{
    // The format is read anew from its stored text at each call, so nothing is kept between
    // checks. If that text cannot be read, error and example stay as the caller passed them;
    // otherwise the example is filled in for a match as well, and an empty error is what marks the
    // match.
    CDataFormat format;
    if (!format.FromText(itemText)) return kDataFormatUnreadable;
    error = format.Check(text);
    example = format.m_strExample;
    return error.IsEmpty() ? kDataFormatMatches : kDataFormatMismatch;
}

} // namespace

// A plain function is registered, with no object behind it that would have to outlive the
// registration.
void InstallDataFormatCheck()
{
    SetDataFormatCheck(&CheckStoredDataFormat);
}
