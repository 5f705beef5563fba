/*
 * Asks for the date, price and buyer of an animal's purchase or sale and passes the answers on to
 * be recorded. One dialog class serves both directions and takes its control ids, texts and buyer
 * options from the table that IdsOf picks. Control starts in RecordTransfer: a sale first has to
 * pass ReadyToSell, then RecordAnimalTransfer is given RunTransferDialog, which shows the dialog
 * and fills in the CAnimalTransfer. InstallAnimalTransfers connects this to the animal commands
 * and to Litter Mates.
 */
#include "records/accounting/gui/AnimalTransferDlg.h"

#include "platform/gui/DataExchange.h"
#include "records/accounting/AnimalTransfer.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/gui/AnimalCommands.h"
#include "records/animals/gui/LitterMatesDlg.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "records/contacts/OwnContacts.h"
#include "resources/animal_transfer.h"
#include "resources/record_selector.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/RegisterDatabase.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/ParagraphReflow.h"
#include "text/TermTable.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/SelectRecordDlg.h"
#include "ui/values/gui/AmountExchange.h"
#include "ui/values/gui/DateExchange.h"

IMPLEMENT_DYNAMIC(CAnimalTransferDlg, CRecordDlg)

namespace {

// The controls and texts of each dialog.
struct CTransferDialogIds
{
    UINT dialog, picture, animal, seller, date, price, buyer;
    UINT dateHint, priceHint, buyerHint, noBuyer, noPrice;
    LPCTSTR buyerIndex;
    DWORD buyerFlags;
    // What a buyer made with the choice's New button starts as.
    int newBuyerKind;
};
// The values are matched to the fields by position, and most fields are plain UINTs, so two
// swapped entries would compile unnoticed. A purchase offers no New button, which is why its
// newBuyerKind is 0.
constexpr CTransferDialogIds kPurchaseIds = {
    IDD_RECORD_PURCHASE,
    IDC_PURCHASE_PICTURE,
    IDC_PURCHASE_ANIMAL,
    IDC_PURCHASE_SELLER,
    IDC_PURCHASE_DATE,
    IDC_PURCHASE_PRICE,
    IDC_PURCHASE_BUYER,
    IDS_PURCHASE_DATE_HINT,
    IDS_PURCHASE_PRICE_HINT,
    IDS_PURCHASE_BUYER_HINT,
    IDS_PURCHASE_NO_BUYER,
    IDS_PURCHASE_NO_PRICE,
    "d-c-aha",
    CRecordSelector::kDetailsAllowed,
    0,
};
constexpr CTransferDialogIds kSaleIds = {
    IDD_RECORD_SALE,
    IDC_SALE_PICTURE,
    IDC_SALE_ANIMAL,
    IDC_SALE_SELLER,
    IDC_SALE_DATE,
    IDC_SALE_PRICE,
    IDC_SALE_BUYER,
    IDS_SALE_DATE_HINT,
    IDS_SALE_PRICE_HINT,
    IDS_SALE_BUYER_HINT,
    IDS_SALE_NO_BUYER,
    IDS_SALE_NO_PRICE,
    "d-uniq",
    CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed,
    contact_fields::kBoughtFromYouBit,
};

const CTransferDialogIds& IdsOf(BOOL sale)
{
    return sale ? kSaleIds : kPurchaseIds;
}

// The choice of the user's own contact: every contact, a new one may be made.
constexpr DWORD kOwnContactChoiceFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;
constexpr LPCTSTR kOwnContactChoiceIndex = "d-uniq";

// The result is a temporary: a pointer taken from it with LPCTSTR is valid only until the end of
// the calling statement.
CString Text(UINT id)
{
    return SubstitutedTerms(LoadedString(id));
}

// Title, forenames and surname of contact r, joined with single spaces.
CString ContactName(CRegister* contacts, int r)
{
    // Without a register, a record number or a record that can be held, the name is empty, so
    // callers can show it unchecked.
    if (!contacts || r == CRegister::kNoRecord) return CString();
    CRecordPtr held(contacts, r);
    CRecord* contact = held.Get();
    if (!contact) return CString();
    auto part = [&](int fieldId) { return contact->GetFieldText(fieldId, CFieldType::kCurrentValues); };
    return JoinWithSpaces(part(contact_fields::kTitle), part(contact_fields::kForenames),
                          part(contact_fields::kSurname));
}

int RunTransferDialog(CRegister& animals, int r, CAnimalTransfer& transfer, CWnd* pParent)
{
    std::unique_ptr<CAnimalTransferDlg> dialog;
    if (transfer.sale)
        dialog = std::make_unique<CRecordSaleDlg>(animals, r, pParent);
    else
        dialog = std::make_unique<CRecordPurchaseDlg>(animals, r, pParent);
    // Set before DoModal so that the first exchange shows the buyer the caller suggests.
    dialog->m_nBuyer = transfer.buyer;
    const int result = int(dialog->DoModal());
    // After any other result, a cancel or kRefused, transfer keeps what the caller put in it, and
    // the result tells the caller which it was.
    if (result == IDOK) {
        transfer.date = dialog->m_date;
        transfer.price = dialog->m_price;
        transfer.buyer = dialog->m_nBuyer;
    }
    return result;
}

// The user's choice of the contact that holds the user's own name, offered with the animal's owner, who
// is most often the user; its name becomes one of the user's names. TRUE when the names changed.
BOOL ChooseOwnContact(CRegister& contacts, int owner)
{
    CSelectRecordDlg dialog(IDD_SELECT_RECORD, nullptr, &contacts, Text(IDS_SALE_OWN_CONTACT_NOUN),
                            kOwnContactChoiceFlags, 0, 0, nullptr, kOwnContactChoiceIndex, nullptr);
    dialog.m_nSelected = owner;
    if (dialog.DoModal() != IDOK || dialog.m_nSelected == CSelectRecordDlg::kNoRecord) return FALSE;
    CRecordPtr held(&contacts, dialog.m_nSelected);
    return held.Get() && AddOwnNameOf(*held.Get());
}

// A sale is recorded only for an animal the user owns, which before any name of the user's own has been
// entered none is: the user is told what is missing and may choose the contact that holds the user's
// name at once. TRUE when the animal's owner then is one of the user's own contacts.
BOOL ReadyToSell(CRegister& animals, int r)
{
    // Once any own name exists, this animal's owner is not examined here; the dialog's
    // OnInitDialog refuses an owner who is not the user.
    if (HasOwnNames()) return TRUE;
    if (!AskYesNo(nullptr, 0, "%s", LPCTSTR(Text(IDS_SALE_NO_OWN_NAMES)))) return FALSE;
    auto* database = dynamic_cast<CDatabaseDocument*>(DatabaseOf(&animals));
    CRegister* contacts = animals.GetSiblingRegister(kContactTypeIndex);
    if (!database || !contacts) return FALSE;
    int currentOwner = CRegister::kNoRecord;
    {
        // The record is held only within this block, not while the user chooses a contact and the
        // names change.
        CRecordPtr held(&animals, r);
        if (!held.Get()) return FALSE;
        currentOwner =
            held->GetFieldInt(animal_fields::kOwner, CRegister::kNoRecord, CFieldType::kCurrentValues);
    }
    if (!database->ChangeOwnNames([&] { return ChooseOwnContact(*contacts, currentOwner); })) return FALSE;
    // Held anew, because CanRecordSale has to be asked after the names have changed.
    CRecordPtr held(&animals, r);
    auto* animal = dynamic_cast<CAnimalRecord*>(held.Get());
    // Two results share this line: a missing animal gives FALSE without a message, and one that
    // can now be sold gives TRUE. Only an animal that still cannot be sold goes on to the warning.
    if (!animal || animal->CanRecordSale()) return animal != nullptr;
    const int owner =
        animal->GetFieldInt(animal_fields::kOwner, CRegister::kNoRecord, CFieldType::kCurrentValues);
    CString message;
    message.Format(Text(IDS_SALE_OWNER_NOT_OWN),
                   LPCTSTR(ContactName(animals.GetSiblingRegister(kContactTypeIndex), owner)));
    // The finished text is passed as an argument to "%s", since a percent sign in a contact's name
    // would otherwise be read as a format.
    ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(message));
    return FALSE;
}

// The animal commands' and Litter Mates' road.
void RecordTransfer(CRegister& animals, int r, BOOL sale, CWnd* pParent)
{
    if (sale && !ReadyToSell(animals, r)) return;
    RecordAnimalTransfer(animals, r, sale, RunTransferDialog, pParent);
}

} // namespace

// The base class is initialised before m_bSale, so the template has to be picked with the
// parameter sale and not with the member.
CAnimalTransferDlg::CAnimalTransferDlg(BOOL sale, CRegister& animals, int r, CWnd* pParent)
    : CRecordDlg(IdsOf(sale).dialog, pParent), m_bSale(sale), m_animals(animals),
      m_pContacts(animals.GetSiblingRegister(kContactTypeIndex)), m_nAnimal(r)
{
    // The price counts as entered from the start; ExchangePrice treats a missing price and a price
    // of zero alike.
    m_price.m_bHasValue = TRUE;
    m_picture.Set(IdsOf(sale).picture, IDI_ANIMAL_TRANSFER);
}

BOOL CAnimalTransferDlg::OnInitDialog()
{
    const CTransferDialogIds& ids = IdsOf(m_bSale);
    // Comes before the base OnInitDialog, so that the first exchange already shows today's date.
    m_date.SetToday();
    {
        CRecordPtr held(&m_animals, m_nAnimal);
        if (CRecord* animal = held.Get();
            animal && !animal->IsFieldEmpty(animal_fields::kOwner, CFieldType::kCurrentValues))
            m_nCurrentOwner =
                animal->GetFieldInt(animal_fields::kOwner, CRegister::kNoRecord, CFieldType::kCurrentValues);
    }
    // Only an animal someone owns changes hands; the user buys from others and sells what is the user's.
    if (m_nCurrentOwner == CRegister::kNoRecord || !m_pContacts ||
        IsUsersOwnContact(*m_pContacts, m_nCurrentOwner) != m_bSale) {
        // The test above compares two truth values. In a sale, an owner who is not the user gives
        // FALSE against TRUE and is refused; in a purchase, the user's own contact gives TRUE
        // against FALSE and is refused too.
        ErrorBeep();
        // Ending the dialog during its initialisation keeps it from appearing, and DoModal returns
        // kRefused.
        EndDialog(kRefused);
        return FALSE;
    }
    // The selector is prepared before the base OnInitDialog because the first exchange reaches
    // ExchangeBuyer, which already uses it.
    m_buyerSelector.Setup(this, ids.buyer, m_pContacts, ids.buyerFlags, ids.newBuyerKind, 0, nullptr,
                          ids.buyerIndex, nullptr);
    m_buyerSelector.m_strHintPrefix = Text(ids.buyerHint);
    m_selectors.push_back(&m_buyerSelector);
    SetCaptionF("%s", LPCTSTR(SubstitutedTerms(GetCaption())));
    const BOOL result = CRecordDlg::OnInitDialog();
    // Repeats the arguments given to Setup, so a change to one call has to be made in the other.
    m_buyerSelector.Layout(this, ids.buyer, m_pContacts, ids.buyerFlags, ids.newBuyerKind, 0, nullptr,
                           ids.buyerIndex, nullptr);
    m_picture.m_pParent = this;
    m_picture.Apply();
    SetDlgItemText(ids.animal, m_animals.GetRecordName(m_nAnimal));
    SetDlgItemText(ids.seller, ContactName(m_pContacts, m_nCurrentOwner));
    return result;
}

void CAnimalTransferDlg::DoDataExchange(CDataExchange* pDX)
{
    CRecordDlg::DoDataExchange(pDX);
    ExchangeDate(pDX);
    // The sale asks for the buyer before the price.
    if (m_bSale) ExchangeBuyer(pDX);
    // A failed check throws and ends the exchange, so this order decides which question the user
    // meets first: in a purchase, the one about a zero price comes before the warning about a
    // missing buyer.
    ExchangePrice(pDX);
    if (!m_bSale) ExchangeBuyer(pDX);
}

void CAnimalTransferDlg::ExchangeDate(CDataExchange* pDX)
{
    const CTransferDialogIds& ids = IdsOf(m_bSale);
    DDX_DateButton(pDX, int(ids.date), m_dateButton, Text(ids.dateHint));
    DDX_PartialDate(pDX, int(ids.date), m_date, DDX_DATE_PARTIAL);
}

void CAnimalTransferDlg::ExchangePrice(CDataExchange* pDX)
{
    const CTransferDialogIds& ids = IdsOf(m_bSale);
    // The exchange runs again at each save, but the button is attached only once, while it has no
    // window yet.
    if (!m_priceButton.m_hWnd) DDX_CalculatorButton(pDX, int(ids.price), m_priceButton, Text(ids.priceHint));
    DDX_CurrencyAmount(pDX, int(ids.price), m_price);
    if (!pDX->m_bSaveAndValidate) return;
    // Both parts have to be zero: 0.50 has 0 whole units but 50 hundredths and passes without a
    // question, while 0.00 or an empty price asks.
    const BOOL zero = !m_price.m_bHasValue || (m_price.GetWholeUnits() == 0 && m_price.GetHundredths() == 0);
    if (zero && !AskYesNoDefaultNo(nullptr, 0, "%s", LPCTSTR(Text(ids.noPrice)))) {
        // Answering No, the default, returns the user to the price with the dialog still open.
        pDX->PrepareEditCtrl(int(ids.price));
        pDX->Fail();
    }
}

void CAnimalTransferDlg::ExchangeBuyer(CDataExchange* pDX)
{
    const CTransferDialogIds& ids = IdsOf(m_bSale);
    m_buyerSelector.Exchange(pDX, ids.buyer, m_nBuyer, "buyer");
    if (!pDX->m_bSaveAndValidate) return;
    if (m_nBuyer == CRecordSelector::kNoRecord) FailWithWarning(pDX, "%s", LPCTSTR(Text(ids.noBuyer)));
    // OnInitDialog has let a sale through only when the current owner is the user's own contact,
    // so this stops a sale that would leave the animal with the same owner.
    if (m_bSale && m_nBuyer == m_nCurrentOwner) FailWithWarning(pDX, "%s", LPCTSTR(Text(IDS_SALE_TO_OWNER)));
}

void InstallAnimalTransfers()
{
    SetAnimalTransferRoad(RecordTransfer);
    // Starts from the roads already set, so that replacing two of them keeps the others.
    CLitterMateRoads roads = GetLitterMateRoads();
    // Gives FALSE as well when the record cannot be held or is not a CAnimalRecord.
    roads.isOwnedByUser = [](CRegister& animals, int r) -> BOOL {
        CRecordPtr held(&animals, r);
        auto* animal = dynamic_cast<CAnimalRecord*>(held.Get());
        return animal && animal->CanRecordSale();
    };
    roads.recordSale = [](CRegister& animals, int r, CWnd* pParent) {
        // Goes through RecordTransfer, so a sale from Litter Mates passes ReadyToSell just like
        // one from the animal commands.
        RecordTransfer(animals, r, TRUE, pParent);
    };
    SetLitterMateRoads(roads);
}
