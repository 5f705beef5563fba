// Record Sale before the breeder has entered a name of their own: it says what is missing, offers the
// contacts to choose the breeder's own from, the animal's owner first, takes the chosen one's name as
// one of the breeder's, and goes on to the sale once the animal's owner is the breeder's, or says why it
// cannot.

#include "tests/app/gui/ProgramTest.h"

#include "records/animals/AnimalFields.h"
#include "records/animals/gui/LitterMatesDlg.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/OwnContacts.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "tests/records/OwnNamesForTests.h"
#include "tools/dbgen/HerdRegisters.h"
#include "ui/entry/RecordSelector.h"
#include "ui/entry/SelectRecordDlg.h"

namespace {

int g_saleAnswer = IDNO;
std::vector<CString> g_saleTexts;

int SaleAnswer(LPCTSTR text, LPCTSTR, UINT, UINT, UINT, UINT, LPCTSTR)
{
    g_saleTexts.emplace_back(text ? text : "");
    return g_saleAnswer;
}

class SaleWithoutOwnNames : public ProgramTest
{
};

TEST_F(SaleWithoutOwnNames, TheSaleSaysWhatIsMissingAndOffersTheContactsTheOwnerFirst)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Sale.vdb", 100, 1));
    const CScopedOwnNames none;
    CRegister& animals = *m_app.GetDocument()->GetRegister(kHerdAnimals);
    CRegister& contacts = *m_app.GetDocument()->GetRegister(kHerdContacts);
    int animal = CRegister::kNoRecord, owner = CRegister::kNoRecord;
    for (int r = animals.m_allocated.NextMember(0);
         r != CRegister::kNoRecord && owner == CRegister::kNoRecord;
         r = animals.m_allocated.NextMember(r + 1)) {
        CRecordPtr held(&animals, r);
        if (held.Get() && !held->IsFieldEmpty(animal_fields::kOwner, CFieldType::kCurrentValues)) {
            animal = r;
            owner =
                held->GetFieldInt(animal_fields::kOwner, CRegister::kNoRecord, CFieldType::kCurrentValues);
        }
    }
    ASSERT_NE(owner, CRegister::kNoRecord);
    CString ownerName;
    {
        CRecordPtr held(&contacts, owner);
        ownerName = held->GetFieldText(contact_fields::kForenames, CFieldType::kCurrentValues) + ", " +
                    held->GetFieldText(contact_fields::kSurname, CFieldType::kCurrentValues);
    }
    int other = contacts.m_allocated.NextMember(0);
    if (other == owner) other = contacts.m_allocated.NextMember(other + 1);
    ASSERT_NE(other, CRegister::kNoRecord);
    SetMessageBoxEntryPoint(SaleAnswer);
    std::vector<CString> dialogs;
    int offered = CSelectRecordDlg::kNoRecord;
    // The contact the breeder chooses; kNoRecord takes the one offered with Return.
    int choice = CRegister::kNoRecord;
    const auto sell = [&] {
        g_saleTexts.clear();
        const auto watch = WhenDialogShows([&](CDialog* shown) {
            CString caption;
            shown->GetWindowText(caption);
            dialogs.push_back(caption);
            if (auto* chooser = dynamic_cast<CSelectRecordDlg*>(shown)) {
                offered = chooser->GetSelector()->m_nRecord;
                if (choice != CRegister::kNoRecord) {
                    chooser->GetSelector()->SelectRecord(choice);
                    ClickButton(chooser, IDOK);
                    return;
                }
                // The sale's own dialog, which follows, is cancelled.
                const auto sale = WhenDialogShows([&](CDialog* shownSale) {
                    CString saleCaption;
                    shownSale->GetWindowText(saleCaption);
                    dialogs.push_back(saleCaption);
                    ClickButton(shownSale, IDCANCEL);
                });
                PressKey(chooser, Qt::Key_Return);
                if (chooser->m_hWnd && chooser->IsWindowVisible()) {
                    *sale = true;
                    ClickButton(chooser, IDCANCEL);
                }
                return;
            }
            ClickButton(shown, IDCANCEL);
        });
        GetLitterMateRoads().recordSale(animals, animal, nullptr);
        *watch = true;
    };

    // No: nothing opens.
    g_saleAnswer = IDNO;
    sell();
    ASSERT_EQ(g_saleTexts.size(), 1u);
    EXPECT_NE(g_saleTexts[0].Find("Your Names"), -1) << LPCTSTR(g_saleTexts[0]);
    EXPECT_TRUE(dialogs.empty());

    // Yes, and another contact than the owner: its name is the breeder's, and the sale says whose the
    // animal is.
    g_saleAnswer = IDYES;
    choice = other;
    sell();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], "Select Contact That Holds Your Own Name");
    EXPECT_EQ(offered, owner) << "the owner is offered first";
    EXPECT_TRUE(IsUsersOwnContact(contacts, other));
    ASSERT_EQ(g_saleTexts.size(), 2u);
    EXPECT_NE(g_saleTexts[1].Find(ownerName.Left(ownerName.Find(','))), -1) << LPCTSTR(g_saleTexts[1]);

    // The owner, offered first, taken with Return: the sale goes on to its dialog.
    OwnNames.Empty();
    dialogs.clear();
    choice = CRegister::kNoRecord;
    sell();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].Right(4), "Sale");
    EXPECT_TRUE(IsUsersOwnContact(contacts, owner));
    EXPECT_FALSE(IsUsersOwnContact(contacts, other));
}

} // namespace
