/*
 * Runs the sale and purchase dialogs modally, with callbacks that press buttons and fill controls
 * in place of a user, and checks what each dialog accepts, asks or refuses. The fixture builds a
 * contact of the user's own and a foreign one, with an animal for each, and a recorder answers the
 * message boxes and keeps their texts. A test builds a dialog for one animal and hands it to Run.
 * What the controls show is copied out while the window exists, and the dialog's own members are
 * compared after it closes.
 */
#include "records/accounting/gui/AnimalTransferDlg.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRegistration.h"
#include "resources/animal_transfer.h"
#include "tests/records/OwnNamesForTests.h"
#include "tests/records/health/HealthTestRegisters.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// An animal of another contact and one of the user's own contact "Self", the dialogs worked by the test.
struct AnimalTransferDlg : CHealthRegisters
{
    // "Mrs Self" is the user's own name.
    AnimalTransferDlg()
    {
        CreateButtonImages();
        RefreshSystemColours();
        CreateContactDefaultIndexes(contacts);
        CreateAnimalDefaultIndexes(animals);
        // Title and surname must agree with the name given to `names` below, because that match
        // makes the contact the user's own. Changing one side alone would turn `mine` into a
        // foreign animal.
        self = Add(contacts, [](CRecord& c) {
            c.SetFieldText(contact_fields::kTitle, "Mrs");
            c.SetFieldText(contact_fields::kSurname, "Self");
        });
        other = AddVet("Other");
        theirs = Owned("Theirs", other);
        mine = Owned("Mine", self);
    }
    int Owned(LPCTSTR name, int owner)
    {
        // The animal is committed first and its owner linked by a second update in a transaction
        // of its own. Passing kNoRecord skips the link, which gives an animal without any owner.
        const int r = AddAnimal(name);
        BeginTableTransaction(table, 0);
        CRecord* animal = animals.BeginUpdate(r);
        if (owner != CRegister::kNoRecord) animal->SetFieldLink(animal_fields::kOwner, owner);
        animals.CommitUpdate(animal);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    // Runs the dialog with `act` once it shows (nothing shows for a refused dialog).
    INT_PTR Run(CAnimalTransferDlg& dialog, const std::function<void(CDialog*)>& act)
    {
        // The watch has to be armed before DoModal, which blocks until the dialog closes. The flag
        // is set afterwards in either case, also when the dialog was refused and `act` never ran.
        auto watch = WhenDialogShows(act);
        const INT_PTR result = dialog.DoModal();
        *watch = true;
        return result;
    }

    CScopedOwnNames names{"Mrs, , Self"};
    // Questions are answered No until a test calls SetAnswer. As members, the names and the
    // recorder are in place before the constructor body adds any contact.
    CMessageRecorder recorder{IDNO};
    int self = 0, other = 0, theirs = 0, mine = 0;
};

TEST_F(AnimalTransferDlg, EachRefusesToOpenForAnAnimalItCannotTransfer)
{
    const int stray = Owned("Stray", CRegister::kNoRecord);
    struct Case
    {
        bool sale;
        int animal;
        INT_PTR result;
    };
    // Result 3 is the refusal: an ownerless animal gets it both ways, a purchase gets it for the
    // user's own animal and a sale for somebody else's. IDCANCEL proves that the dialog did open,
    // since it comes from the callback's click.
    for (const Case& c : {Case{false, stray, 3}, Case{true, stray, 3}, Case{false, mine, 3},
                          Case{true, theirs, 3}, Case{false, theirs, IDCANCEL}, Case{true, mine, IDCANCEL}}) {
        std::unique_ptr<CAnimalTransferDlg> dialog;
        if (c.sale)
            dialog = std::make_unique<CRecordSaleDlg>(animals, c.animal, nullptr);
        else
            dialog = std::make_unique<CRecordPurchaseDlg>(animals, c.animal, nullptr);
        EXPECT_EQ(Run(*dialog, [](CDialog* d) { ClickButton(d, IDCANCEL); }), c.result)
            << c.sale << " " << c.animal;
    }
}

TEST_F(AnimalTransferDlg, ASaleRefusesTheOwnerAndAsksAboutAZeroPriceWithNoTheDefault)
{
    CRecordSaleDlg dialog(animals, mine, nullptr);
    std::string seller, animalName;
    bool openAfterOwner = false, openAfterNo = false;
    const INT_PTR result = Run(dialog, [&](CDialog* d) {
        seller = LPCTSTR(ControlText(d, IDC_SALE_SELLER));
        animalName = LPCTSTR(ControlText(d, IDC_SALE_ANIMAL));
        dialog.m_buyerSelector.SelectRecord(self);
        SaveShot(d, "record-sale");
        ClickButton(d, IDOK);
        openAfterOwner = d->IsWindowVisible();
        dialog.m_buyerSelector.SelectRecord(other);
        // An empty price counts as none entered, so OK asks a question. The recorder still answers
        // No, and the dialog must stay open.
        d->SetDlgItemText(IDC_SALE_PRICE, "");
        ClickButton(d, IDOK);
        openAfterNo = d->IsWindowVisible();
        // Only the answer changes before the third OK, so the same question comes again and this
        // time the dialog closes.
        recorder.SetAnswer(IDYES);
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(seller, "Mrs Self");
    EXPECT_EQ(animalName, "Mine");
    EXPECT_TRUE(openAfterOwner);
    EXPECT_TRUE(openAfterNo);
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_nBuyer, other);
    // The callback sets no date, so today must be the dialog's own starting value.
    CPartialDate today;
    today.SetToday();
    EXPECT_EQ(dialog.m_date, today);
    const auto texts = recorder.Texts();
    // One refusal for the owner as buyer, then the price question twice, answered No and then Yes.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "You may not sell to the existing owner(s)!");
    EXPECT_NE(texts[1].find("You have not entered a sale price."), std::string::npos);
    EXPECT_NE(recorder.Messages()[1].type & MB_DEFBUTTON2, 0u);
}

TEST_F(AnimalTransferDlg, APurchaseAsksAboutAZeroPriceAndWantsABuyer)
{
    CRecordPurchaseDlg dialog(animals, theirs, nullptr);
    bool openWithoutBuyer = false;
    // Yes from the start lets the first OK get past the price question and reach the check for a
    // buyer.
    recorder.SetAnswer(IDYES);
    const INT_PTR result = Run(dialog, [&](CDialog* d) {
        ClickButton(d, IDOK);
        openWithoutBuyer = d->IsWindowVisible();
        dialog.m_buyerSelector.SelectRecord(self);
        d->SetDlgItemText(IDC_PURCHASE_PRICE, "12.50");
        SaveShot(d, "record-purchase");
        ClickButton(d, IDOK);
    });
    EXPECT_TRUE(openWithoutBuyer);
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_nBuyer, self);
    EXPECT_EQ(dialog.m_price.GetWholeUnits(), 12u);
    EXPECT_EQ(dialog.m_price.GetHundredths(), 50u);
    // The zero price was asked about first (answered Yes), then the missing buyer refused.
    const auto texts = recorder.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_NE(texts[1].find("which of your own contacts is buying"), std::string::npos);
}

} // namespace
