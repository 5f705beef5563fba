#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace animal_fields;

// A menu that keeps its items as texts: "-" for a separator, a popup's caption with its item count.
class CCountedMenu : public CRecordMenu
{
public:
    int GetItemCount() const override { return int(items.size()); }
    void AppendSeparator() override { items.push_back("-"); }
    void AppendCommand(UINT nId, UINT baseCommand, LPCTSTR text) override { items.push_back("command"); }
    std::unique_ptr<CRecordMenu> CreatePopup() override { return std::make_unique<CCountedMenu>(); }
    void AppendPopup(std::unique_ptr<CRecordMenu> popup, LPCTSTR caption, int imageCommand) override
    {
        items.push_back(std::string(caption ? caption : ""));
        popups.push_back(static_cast<CCountedMenu&>(*popup).items);
    }
    std::vector<std::string> items;
    std::vector<std::vector<std::string>> popups;
};

TEST(AnimalMenus, LinkedRecordsShowTheAdditionalBreedersAndOwnersOnlyWithTheFullSheet)
{
    CRegisterTable table;
    CRegister contacts, animals;
    contacts.Attach(table, ContactSchema());
    animals.Attach(table, AnimalSchema());
    BeginTableTransaction(table, 0);
    CRecord* breeder = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
    breeder->SetFieldText(contact_fields::kSurname, "Smith");
    const int smith = breeder->m_nRecordNumber;
    contacts.CommitNewRecord(breeder);
    CRecord* sire = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
    sire->SetFieldText(kName, "Sire");
    sire->SetFieldLink(kBreeder, smith);
    const int sireNumber = sire->m_nRecordNumber;
    animals.CommitNewRecord(sire);
    CRecord* pup = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
    pup->SetFieldText(kName, "Pup");
    pup->SetFieldLink(kFather, sireNumber);
    const int pupNumber = pup->m_nRecordNumber;
    animals.CommitNewRecord(pup);
    EndTableTransaction(table, TRUE, 0, FALSE);

    const BOOL kept = UseSimplifiedAnimalEntSheet;
    for (auto [simplified, entries] : {std::pair{TRUE, 11u}, std::pair{FALSE, 23u}}) {
        UseSimplifiedAnimalEntSheet = simplified;
        CCountedMenu menu;
        CRecordCommandTable commands;
        animals.GetRecord(pupNumber)->AddRelatedRecordCommands(menu, commands);
        ASSERT_EQ(menu.popups.size(), 1u);
        const std::vector<std::string>& linked = menu.popups[0];
        EXPECT_EQ(linked.size(), entries) << simplified;
        // The father, and his breeder reached through him, are named in their entries.
        bool fatherNamed = false, fathersBreederNamed = false;
        for (const std::string& entry : linked) {
            fatherNamed |= entry.find("(Sire)") != std::string::npos;
            fathersBreederNamed |= entry.find("(Smith)") != std::string::npos;
        }
        EXPECT_TRUE(fatherNamed) << simplified;
        EXPECT_TRUE(fathersBreederNamed) << simplified;
    }
    UseSimplifiedAnimalEntSheet = kept;
}

} // namespace
