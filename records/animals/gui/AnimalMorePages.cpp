/*
 * Runs two dialog pages over one animal record, one for registrations, marks and flags, the other
 * for purchase and sale. Both register their fields in the constructor, declare the controls
 * before the base initialisation, label them after it with the same arguments, and move values in
 * DoDataExchange. The first page also reacts to typed registration numbers by choosing a
 * registering body. A counter mutes that reaction while the page is being set up or exchanged, so
 * loading a record does not count as typing.
 */
#include "records/animals/gui/AnimalMorePages.h"

#include "records/animals/AnimalFields.h"
#include "resources/animal_entry.h"
#include "resources/animal_pages.h"
#include "text/TermTable.h"

using namespace animal_fields;

IMPLEMENT_DYNAMIC(CAnimalMorePage, CAnimalEntryPage)
IMPLEMENT_DYNAMIC(CAnimalTransferPage, CAnimalEntryPage)

namespace {

constexpr LPCTSTR kTransferContactIndex = "d-uniq";
constexpr DWORD kTransferPickerFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;

// Pairs a dialog control with the record field it edits. Declaring, labelling and exchanging loop
// over the same tables, so a new row is picked up by all three, but its field must also be added
// to the constructor's list.
struct CMoreControl
{
    UINT id;
    int fieldId;
};

// The plain texts of the More page after the registrations, in exchange order.
constexpr CMoreControl kMoreTexts[] = {
    {IDC_ANIMAL_ALTERNATE_NAME, kAlternateName}, {IDC_ANIMAL_LEGS, kLegs},
    {IDC_ANIMAL_GC_NUMBER, kGCNumber},           {IDC_ANIMAL_POINTS, kPoints},
    {IDC_ANIMAL_BRAND_MARK, kBrandMark},         {IDC_ANIMAL_TATTOO, kTattoo},
};
// The check boxes of the page. They are declared after the plain texts but exchanged before them.
constexpr CMoreControl kMoreFlags[] = {
    {IDC_ANIMAL_IN_REG_DOCS, kIncludeInRegDocs},
    {IDC_ANIMAL_FOR_BREEDING, kIsForBreeding},
    {IDC_ANIMAL_INBREEDING_LOCK, kInbreedingLock},
    {IDC_ANIMAL_IS_ACTIVE, kIsActive},
};

} // namespace

// --- More ---

BEGIN_MESSAGE_MAP(CAnimalMorePage, CAnimalEntryPage)
ON_EN_CHANGE(IDC_ANIMAL_REG_NO, &CAnimalMorePage::OnRegNoChanged)
ON_EN_CHANGE(IDC_ANIMAL_REG_NO_ALT, &CAnimalMorePage::OnRegNoAltChanged)
ON_BN_CLICKED(IDC_ANIMAL_REG_BODIES, &CAnimalMorePage::OnRegisteringBodies)
END_MESSAGE_MAP()

CAnimalMorePage::CAnimalMorePage(CRecord* pRecord) : CAnimalEntryPage(pRecord, IDD_ANIMAL_MORE_PAGE)
{
    // Covers each field that ExchangeFields moves, including those of the two tables: eight for
    // the registrations, four flags, six plain texts and the wins, 19 in all.
    AddPageFields({kRegNo, kRegBody, kRegDate, kRegCountry, kRegNoAlt, kRegBodyAlt, kRegDateAlt,
                   kRegCountryAlt, kIncludeInRegDocs, kIsForBreeding, kAlternateName, kInbreedingLock,
                   kIsActive, kLegs, kGCNumber, kWins, kPoints, kBrandMark, kTattoo});
}

// Declares, initialises and labels in that order, then switches on the reaction to typing as the
// last step.
BOOL CAnimalMorePage::OnInitDialog()
{
    DeclareText(this, IDC_ANIMAL_REG_NO, kRegNo, &m_regNo, nullptr);
    DeclareChoice(this, IDC_ANIMAL_REG_BODY, kRegBody, &m_regBody, nullptr);
    DeclareDate(this, IDC_ANIMAL_REG_DATE, kRegDate, &m_regDateButton);
    DeclareChoice(this, IDC_ANIMAL_REG_COUNTRY, kRegCountry, &m_regCountry, nullptr);
    DeclareText(this, IDC_ANIMAL_REG_NO_ALT, kRegNoAlt, &m_regNoAlt, nullptr);
    DeclareChoice(this, IDC_ANIMAL_REG_BODY_ALT, kRegBodyAlt, &m_regBodyAlt, nullptr);
    DeclareDate(this, IDC_ANIMAL_REG_DATE_ALT, kRegDateAlt, &m_regDateAltButton);
    DeclareChoice(this, IDC_ANIMAL_REG_COUNTRY_ALT, kRegCountryAlt, &m_regCountryAlt, nullptr);
    // These rows pass no control member, as the page has none for them; they are reached by their
    // ids alone.
    for (const CMoreControl& control : kMoreTexts)
        DeclareText(this, control.id, control.fieldId, nullptr, nullptr);
    DeclareNotes(this, IDC_ANIMAL_WINS, kWins, &m_wins, nullptr);
    for (const CMoreControl& control : kMoreFlags)
        DeclareFlag(this, control.id, control.fieldId);
    // The first exchange happens in here. The counter starts at 1, rises to 2 during the exchange
    // and falls back to 1, so change messages sent while the edits are filled are ignored.
    const BOOL result = CAnimalEntryPage::OnInitDialog();
    LabelText(this, IDC_ANIMAL_REG_NO, kRegNo, &m_regNo, nullptr);
    LabelChoice(this, IDC_ANIMAL_REG_BODY, kRegBody, &m_regBody, nullptr);
    LabelDate(this, IDC_ANIMAL_REG_DATE, kRegDate, &m_regDateButton);
    LabelChoice(this, IDC_ANIMAL_REG_COUNTRY, kRegCountry, &m_regCountry, nullptr);
    LabelText(this, IDC_ANIMAL_REG_NO_ALT, kRegNoAlt, &m_regNoAlt, nullptr);
    LabelChoice(this, IDC_ANIMAL_REG_BODY_ALT, kRegBodyAlt, &m_regBodyAlt, nullptr);
    LabelDate(this, IDC_ANIMAL_REG_DATE_ALT, kRegDateAlt, &m_regDateAltButton);
    LabelChoice(this, IDC_ANIMAL_REG_COUNTRY_ALT, kRegCountryAlt, &m_regCountryAlt, nullptr);
    for (const CMoreControl& control : kMoreTexts)
        LabelText(this, control.id, control.fieldId, nullptr, nullptr);
    LabelNotes(this, IDC_ANIMAL_WINS, kWins, &m_wins, nullptr);
    for (const CMoreControl& control : kMoreFlags)
        LabelFlag(this, control.id, control.fieldId);
    SetUpRegisteringBodiesButton(*this, *GetRecord());
    // Takes away the initial 1, so from here on a change outside an exchange counts as typing.
    // Doing this before the base call would let the loading of a number, once its exchange had
    // ended, be the only thing guarded, and not the rest of the setup.
    m_nExchanging = 0;
    return result;
}

// Wraps the exchange in the counter. A count is used rather than a flag so that an inner exchange
// or the initial 1 is not cancelled when this one ends.
void CAnimalMorePage::DoDataExchange(CDataExchange* pDX)
{
    ++m_nExchanging;
    CAnimalEntryPage::DoDataExchange(pDX);
    try {
        ExchangeFields(pDX);
    } catch (...) {
        // MFC reports a failed validation by throwing. Without this decrement one refused value
        // would leave the counter above 0, and the registering body would no longer follow the
        // number.
        --m_nExchanging;
        // Passed on unchanged so that the caller still learns that the exchange failed.
        throw;
    }
    --m_nExchanging;
}

// Does the page's own part of the exchange, apart from DoDataExchange so that a single try block
// covers it. It expects the counter to be raised already, because writing the numbers into their
// edits can send the change messages handled below.
void CAnimalMorePage::ExchangeFields(CDataExchange* pDX)
{
    ExchangeText(pDX, IDC_ANIMAL_REG_NO, kRegNo, &m_regNo, nullptr);
    // Registering bodies and countries are declared as ordinary choices but have exchange
    // functions of their own; both registrations must use the same ones.
    ExchangeRegisteringBody(*this, pDX, IDC_ANIMAL_REG_BODY, kRegBody, m_regBody);
    ExchangeDate(pDX, IDC_ANIMAL_REG_DATE, kRegDate, &m_regDateButton);
    ExchangeCountry(pDX, IDC_ANIMAL_REG_COUNTRY, kRegCountry, m_regCountry);
    ExchangeText(pDX, IDC_ANIMAL_REG_NO_ALT, kRegNoAlt, &m_regNoAlt, nullptr);
    ExchangeRegisteringBody(*this, pDX, IDC_ANIMAL_REG_BODY_ALT, kRegBodyAlt, m_regBodyAlt);
    ExchangeDate(pDX, IDC_ANIMAL_REG_DATE_ALT, kRegDateAlt, &m_regDateAltButton);
    ExchangeCountry(pDX, IDC_ANIMAL_REG_COUNTRY_ALT, kRegCountryAlt, m_regCountryAlt);
    for (const CMoreControl& control : kMoreFlags)
        ExchangeFlag(pDX, control.id, control.fieldId);
    for (const CMoreControl& control : kMoreTexts)
        ExchangeText(pDX, control.id, control.fieldId, nullptr, nullptr);
    ExchangeNotes(pDX, IDC_ANIMAL_WINS, kWins, &m_wins, nullptr);
}

// An edit can send EN_CHANGE when the program sets its text too, so the counter is what tells
// typing from loading. Without the test, loading a number could replace the body stored in the
// record.
void CAnimalMorePage::OnRegNoChanged()
{
    if (m_nExchanging == 0) SelectRegisteringBody(*GetRecord(), m_regNo, m_regBody);
}

void CAnimalMorePage::OnRegNoAltChanged()
{
    // Works on the alternate pair only, so typing here leaves the main registering body as it is.
    if (m_nExchanging == 0) SelectRegisteringBody(*GetRecord(), m_regNoAlt, m_regBodyAlt);
}

void CAnimalMorePage::OnRegisteringBodies()
{
    // Each chooser is passed with its own field, so both are handled in one call.
    ConfigureRegisteringBodies(*this, this, {{kRegBody, &m_regBody}, {kRegBodyAlt, &m_regBodyAlt}});
}

// --- Transfer ---

CAnimalTransferPage::CAnimalTransferPage(CRecord* pRecord)
    : CAnimalEntryPage(pRecord, IDD_ANIMAL_TRANSFER_PAGE)
{
    // Eight fields, four for each side of the transfer: country, price, date and contact.
    AddPageFields({kImportFromCountry, kExportToCountry, kPurchasePrice, kSalePrice, kBoughtOnDate,
                   kSoldOnDate, kBoughtFrom, kSoldTo});
    m_boughtFrom.m_strHintPrefix = SubstitutedTerms(LoadedString(IDS_ANIMAL_BOUGHT_FROM_HINT));
    m_soldTo.m_strHintPrefix = SubstitutedTerms(LoadedString(IDS_ANIMAL_SOLD_TO_HINT));
}

// Follows the same three steps as the More page. No counter is needed, because this page has no
// handlers that react to changed text.
BOOL CAnimalTransferPage::OnInitDialog()
{
    // No role bit and no second index are passed, unlike for the vet picker of the Health page:
    // buyer and seller may be contacts of any role.
    DeclareLink(this, IDC_ANIMAL_BOUGHT_FROM, kBoughtFrom, m_boughtFrom, kTransferPickerFlags, 0, 0, nullptr,
                kTransferContactIndex, nullptr);
    DeclareChoice(this, IDC_ANIMAL_IMPORT_COUNTRY, kImportFromCountry, &m_importCountry, nullptr);
    DeclareAmount(this, IDC_ANIMAL_PURCHASE_PRICE, kPurchasePrice, &m_purchasePriceButton);
    DeclareDate(this, IDC_ANIMAL_BOUGHT_ON, kBoughtOnDate, &m_boughtOnButton);
    DeclareLink(this, IDC_ANIMAL_SOLD_TO, kSoldTo, m_soldTo, kTransferPickerFlags, 0, 0, nullptr,
                kTransferContactIndex, nullptr);
    DeclareChoice(this, IDC_ANIMAL_EXPORT_COUNTRY, kExportToCountry, &m_exportCountry, nullptr);
    DeclareAmount(this, IDC_ANIMAL_SALE_PRICE, kSalePrice, &m_salePriceButton);
    DeclareDate(this, IDC_ANIMAL_SOLD_ON, kSoldOnDate, &m_soldOnButton);
    const BOOL result = CAnimalEntryPage::OnInitDialog();
    LabelLink(this, IDC_ANIMAL_BOUGHT_FROM, kBoughtFrom, m_boughtFrom, kTransferPickerFlags, 0, 0, nullptr,
              kTransferContactIndex, nullptr);
    LabelChoice(this, IDC_ANIMAL_IMPORT_COUNTRY, kImportFromCountry, &m_importCountry, nullptr);
    LabelAmount(this, IDC_ANIMAL_PURCHASE_PRICE, kPurchasePrice, &m_purchasePriceButton);
    LabelDate(this, IDC_ANIMAL_BOUGHT_ON, kBoughtOnDate, &m_boughtOnButton);
    LabelLink(this, IDC_ANIMAL_SOLD_TO, kSoldTo, m_soldTo, kTransferPickerFlags, 0, 0, nullptr,
              kTransferContactIndex, nullptr);
    LabelChoice(this, IDC_ANIMAL_EXPORT_COUNTRY, kExportToCountry, &m_exportCountry, nullptr);
    LabelAmount(this, IDC_ANIMAL_SALE_PRICE, kSalePrice, &m_salePriceButton);
    LabelDate(this, IDC_ANIMAL_SOLD_ON, kSoldOnDate, &m_soldOnButton);
    // The note belongs to no field, so it takes no part in the exchange and is written once here,
    // after its terms are substituted.
    SetDlgItemText(IDC_ANIMAL_TRANSFER_NOTE, SubstitutedTerms(LoadedString(IDS_ANIMAL_TRANSFER_NOTE)));
    return result;
}

// The order differs from that of the declarations: countries, prices, dates, then contacts. If a
// price is refused by an exception, the dates and contacts after it are not read in that pass.
void CAnimalTransferPage::DoDataExchange(CDataExchange* pDX)
{
    CAnimalEntryPage::DoDataExchange(pDX);
    ExchangeCountry(pDX, IDC_ANIMAL_IMPORT_COUNTRY, kImportFromCountry, m_importCountry);
    ExchangeCountry(pDX, IDC_ANIMAL_EXPORT_COUNTRY, kExportToCountry, m_exportCountry);
    ExchangeAmount(pDX, IDC_ANIMAL_PURCHASE_PRICE, kPurchasePrice, &m_purchasePriceButton);
    ExchangeAmount(pDX, IDC_ANIMAL_SALE_PRICE, kSalePrice, &m_salePriceButton);
    ExchangeDate(pDX, IDC_ANIMAL_BOUGHT_ON, kBoughtOnDate, &m_boughtOnButton);
    ExchangeDate(pDX, IDC_ANIMAL_SOLD_ON, kSoldOnDate, &m_soldOnButton);
    ExchangeLink(pDX, IDC_ANIMAL_BOUGHT_FROM, kBoughtFrom, m_boughtFrom);
    ExchangeLink(pDX, IDC_ANIMAL_SOLD_TO, kSoldTo, m_soldTo);
}
