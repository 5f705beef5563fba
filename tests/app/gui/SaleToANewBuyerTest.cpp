// A buyer the breeder makes while recording a sale: Record Sale, the buyer's choice, its New button, a
// name, OK. The new contact starts as one who bought from the breeder and is not asked whether it is a
// breeder.

#include "tests/app/gui/ProgramTest.h"

#include "platform/gui/PropertySheet.h"
#include "platform/gui/Wnd.h"
#include "records/accounting/gui/AnimalTransferDlg.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/OwnContacts.h"
#include "resources/animal_commands.h"
#include "resources/contacts_entry.h"
#include "resources/record_list.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "tests/records/OwnNamesForTests.h"
#include "tools/dbgen/HerdRegisters.h"
#include "ui/entry/RecordSelector.h"

#include <QAbstractButton>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

class SaleToANewBuyer : public ProgramTest
{
};

// The New button of the dialog's record choice.
QAbstractButton* NewButton(CDialog* dialog)
{
    for (QWidget* widget : dialog->GetQWidget()->findChildren<QWidget*>())
        if (dynamic_cast<CRecordSelectorNewButton*>(CWnd::FromQWidget(widget)))
            return qobject_cast<QAbstractButton*>(widget);
    return nullptr;
}

TEST_F(SaleToANewBuyer, TheNewContactIsABuyerAndIsNotAskedAboutBreeding)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Buyer.vdb", 100, 1));
    const CScopedOwnNames none;
    CRegister& animals = *Document().GetRegister(kHerdAnimals);
    CRegister& contacts = *Document().GetRegister(kHerdContacts);
    // The first cavy with an owner is the breeder's own.
    int animal = CRegister::kNoRecord;
    for (int r = animals.m_allocated.NextMember(0);
         r != CRegister::kNoRecord && animal == CRegister::kNoRecord;
         r = animals.m_allocated.NextMember(r + 1)) {
        CRecordPtr held(&animals, r);
        if (held.Get() && !held->IsFieldEmpty(animal_fields::kOwner, CFieldType::kCurrentValues)) animal = r;
    }
    ASSERT_NE(animal, CRegister::kNoRecord);
    {
        CRecordPtr held(&animals, animal);
        CRecordPtr owner(&contacts, held->GetFieldInt(animal_fields::kOwner, CRegister::kNoRecord,
                                                      CFieldType::kCurrentValues));
        ASSERT_TRUE(AddOwnNameOf(*owner.Get()));
    }
    RefreshOwnContacts(Document());
    Command(ID_GOTO_ANIMALS);
    PumpPending();
    ASSERT_TRUE(ShownList().m_list.SetCurrentRecord(animal));
    PumpPending();
    ASSERT_TRUE(Enabled(ID_ANIMAL_RECORD_SALE));

    int buyer = CRegister::kNoRecord;
    bool sheetShown = false, sheetClosed = false;
    CString surname;
    int boughtFromYou = -1, breeder = -1;
    CDialog* sale = nullptr;
    int waits = 0;
    // The dialog's buttons take their state once it is idle: New is clicked once it is enabled.
    std::function<void()> sell = [&] {
        QAbstractButton* newButton = NewButton(sale);
        ASSERT_NE(newButton, nullptr);
        if (!newButton->isEnabled() && ++waits < 500) {
            QTimer::singleShot(10, sell);
            return;
        }
        WhenDialogShows([&](CDialog* contact) {
            sheetShown = true;
            CWnd* general = static_cast<CPropertySheet*>(contact)->GetActivePage();
            general->SetDlgItemText(IDC_CONTACT_SURNAME, "Newbuyer");
            ClickButton(contact, IDOK);
            sheetClosed = !(contact->m_hWnd && contact->IsWindowVisible());
            if (!sheetClosed) ClickButton(contact, IDCANCEL);
        });
        newButton->click();
        buyer = static_cast<CRecordSaleDlg*>(sale)->m_buyerSelector.m_nRecord;
        // Read while the sale is open: cancelling it takes back every change it made, the new buyer too.
        if (buyer != CRegister::kNoRecord) {
            CRecordPtr made(&contacts, buyer);
            surname = made->GetFieldText(contact_fields::kSurname, CFieldType::kCurrentValues);
            boughtFromYou = made->GetFieldInt(contact_fields::kBoughtFromYou, 0, CFieldType::kCurrentValues);
            breeder = made->GetFieldInt(contact_fields::kIsBreeder, 0, CFieldType::kCurrentValues);
        }
        ClickButton(sale, IDCANCEL);
    };
    const auto watch = WhenDialogShows([&](CDialog* shown) {
        ASSERT_NE(dynamic_cast<CRecordSaleDlg*>(shown), nullptr);
        sale = shown;
        sell();
    });
    Command(ID_ANIMAL_RECORD_SALE);
    PumpPending();
    *watch = true;

    EXPECT_TRUE(sheetShown);
    EXPECT_TRUE(sheetClosed) << "OK stored the contact";
    for (const CString& text : s_texts)
        EXPECT_EQ(text.Find("breeder"), -1) << LPCTSTR(text);
    ASSERT_NE(buyer, CRegister::kNoRecord) << "the sale's choice holds the new contact";
    EXPECT_EQ(surname, "Newbuyer");
    EXPECT_EQ(boughtFromYou, 1);
    EXPECT_EQ(breeder, 0);
}

} // namespace
