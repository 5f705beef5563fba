// Record Sale before the breeder has entered a name of their own: it says what is missing, offers to
// open the place where the names are entered, and goes on to the sale once the animal's owner is one of
// them, or says why it cannot.

#include "tests/app/gui/ProgramTest.h"

#include "records/animals/AnimalFields.h"
#include "records/animals/gui/LitterMatesDlg.h"
#include "records/contacts/ContactFields.h"
#include "store/document/DatabaseConfigure.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "tests/records/OwnNamesForTests.h"
#include "tools/dbgen/HerdRegisters.h"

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

TEST_F(SaleWithoutOwnNames, TheSaleSaysWhatIsMissingAndOpensWhereTheNamesAreEntered)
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
    CString entered;
    int opened = 0;
    const CPreferencesEditor previous = SetOwnNamesEditor([&] {
        ++opened;
        CScopedOwnNames::Add(entered);
        return TRUE;
    });
    SetMessageBoxEntryPoint(SaleAnswer);
    std::vector<CString> dialogs;
    const auto sell = [&] {
        g_saleTexts.clear();
        const auto watch = WhenDialogShows([&](CDialog* shown) {
            CString caption;
            shown->GetWindowText(caption);
            dialogs.push_back(caption);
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
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(dialogs.empty());

    // Yes, and a name that is not the owner's: the sale says whose the animal is.
    g_saleAnswer = IDYES;
    entered = "Somebody, Else";
    sell();
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(g_saleTexts.size(), 2u);
    EXPECT_NE(g_saleTexts[1].Find(ownerName.Left(ownerName.Find(','))), -1) << LPCTSTR(g_saleTexts[1]);
    EXPECT_TRUE(dialogs.empty());

    // The owner's own name: the sale goes on to its dialog.
    OwnNames.Empty();
    entered = ownerName;
    sell();
    EXPECT_EQ(opened, 2);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Right(4), "Sale");
    SetOwnNamesEditor(previous);
}

} // namespace
