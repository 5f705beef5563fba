// A new database with sample data, as the program makes it: every record type, the breeds and titles
// databases and the contacts of the user's region.

#include "app/ProgramDatabase.h"

#include "platform/base/WinIni.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "records/lookup/LookupDatabases.h"
#include "records/matings/MatingFields.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/indexes/SampleRecords.h"
#include "store/records/Record.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/records/lookup/LookupDatabasesFixture.h"
#include "text/RegionalSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Far more than the samples of any type.
constexpr int kRecordScan = 400;

class SampleDatabaseTest : public LookupDatabasesFixture
{
protected:
    SampleDatabaseTest()
    {
        RegisterRecordTypes();
        CRegister::SetDefaultIndexesMaker(MakeDefaultIndexes);
        m_previousStep = CDatabaseDocument::SetLookupDatabasesStep(nullptr);
        m_previousValues = CDatabaseDocument::SetSampleLookupValues(nullptr);
        m_previousCompleter = SetSampleLookupCompleter(nullptr);
        m_previousFiles = SetLookupDatabaseFiles(nullptr);
        InstallLookupDatabases();
        m_previousQuestion = CDatabaseDocument::SetSampleDataQuestion([] { return TRUE; });
        SetWinIniValueForTests("intl", "iCountry", "44");
        ResetRegionalSettingsForTests();
    }
    ~SampleDatabaseTest() override
    {
        CDatabaseDocument::SetSampleDataQuestion(m_previousQuestion);
        CDatabaseDocument::SetLookupDatabasesStep(m_previousStep);
        CDatabaseDocument::SetSampleLookupValues(m_previousValues);
        SetSampleLookupCompleter(m_previousCompleter);
        SetLookupDatabaseFiles(m_previousFiles);
        CRegister::SetDefaultIndexesMaker(nullptr);
        SetWinIniValueForTests("intl", "iCountry", nullptr);
        ResetRegionalSettingsForTests();
    }

    // The texts of one field of every record of a register.
    static std::vector<CString> Texts(CRegister& reg, int fieldId)
    {
        std::vector<CString> texts;
        for (int r = 0; r < kRecordScan; ++r)
            if (reg.HasRecord(r)) texts.push_back(reg.GetRecord(r)->GetFieldText(fieldId, 0));
        return texts;
    }
    static std::vector<CString> LinkedNames(CRegister& reg, int linkFieldId)
    {
        std::vector<CString> names;
        for (int r = 0; r < kRecordScan; ++r)
            if (reg.HasRecord(r)) names.push_back(reg.GetRecord(r)->GetLinkedRecordName(linkFieldId));
        return names;
    }
    static bool Holds(const std::vector<CString>& texts, LPCTSTR text)
    {
        for (const CString& each : texts)
            if (each == text) return true;
        return false;
    }
    // A text still naming a sample value by its key: a term or reference that found no value.
    static bool NamesAKey(const CString& text)
    {
        for (LPCTSTR key :
             {"~", "!", "^", "animal", "Breeder", "Vet1", "Vet2", "Judge1", "Club1", "Club2", "breed"})
            if (text.Find(key) >= 0) return true;
        return false;
    }

    CTempSettingsFolder m_settings;

private:
    CDatabaseDocument::SampleDataQuestion m_previousQuestion;
    CDatabaseDocument::PreparationStep m_previousStep;
    CDatabaseDocument::SampleLookupValues m_previousValues;
    SampleLookupCompleter m_previousCompleter = nullptr;
    LookupDatabaseFiles m_previousFiles;
};

TEST_F(SampleDatabaseTest, AnimalsContactsAndMatingsHaveRealNamesAndLinks)
{
    CProgramDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CRegister& contacts = *doc.GetRegister(kContactRecords);
    CRegister& animals = *doc.GetRegister(kAnimalRecords);
    CRegister& matings = *doc.GetRegister(kMatingRecords);
    ASSERT_GT(animals.GetRecordCount(), 20);
    ASSERT_GE(contacts.GetRecordCount(), 17);
    ASSERT_GT(matings.GetRecordCount(), 0);

    const auto animalNames = Texts(animals, animal_fields::kName);
    EXPECT_TRUE(Holds(animalNames, "Meadowsweet Barnaby"));
    const auto surnames = Texts(contacts, contact_fields::kSurname);
    EXPECT_TRUE(Holds(surnames, "Ashworth"));
    EXPECT_TRUE(Holds(surnames, "Northshire Cavy Club"));
    const auto addresses = Texts(contacts, contact_fields::kAddress);
    EXPECT_TRUE(
        Holds(addresses, "Meadowsweet Cottage\r\nChurch Lane\r\nLittle Barnby\r\nNorthshire NS4 7QT") ||
        Holds(addresses, "Meadowsweet Cottage\nChurch Lane\nLittle Barnby\nNorthshire NS4 7QT"));
    const std::vector<CString> all[] = {animalNames,
                                        surnames,
                                        Texts(contacts, contact_fields::kForenames),
                                        Texts(animals, animal_fields::kType),
                                        Texts(animals, animal_fields::kFullTitle),
                                        LinkedNames(animals, animal_fields::kBreeder),
                                        LinkedNames(matings, mating_fields::kFather),
                                        LinkedNames(matings, mating_fields::kMother)};
    for (const auto& texts : all)
        for (const CString& text : texts)
            EXPECT_FALSE(NamesAKey(text)) << text;
    // The breeds and titles came from the lookup databases.
    EXPECT_TRUE(Holds(Texts(animals, animal_fields::kType), "Self Black") ||
                Holds(Texts(animals, animal_fields::kType), "Self White"));
    EXPECT_TRUE(Holds(Texts(animals, animal_fields::kFullTitle), "Champion"));
    // Links point at those records: a breeder at the first sample breeder, a mating at named animals.
    EXPECT_TRUE(Holds(LinkedNames(animals, animal_fields::kBreeder), "Mrs Helen Ashworth"))
        << LinkedNames(animals, animal_fields::kBreeder).front();
    // A mating's father shows by his record name, the title before it ("Ch Meadowsweet Lupin").
    for (const CString& father : LinkedNames(matings, mating_fields::kFather)) {
        bool named = false;
        for (const CString& name : animalNames)
            named = named || (!name.IsEmpty() && father.Right(name.GetLength()) == name);
        EXPECT_TRUE(named) << father;
    }
}

TEST_F(SampleDatabaseTest, FindContactByNameMatchesEveryPartAnEmptyOneOnlyEmpty)
{
    CProgramDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const int helen = doc.FindContactByName("Mrs", "Helen", "Ashworth");
    ASSERT_NE(helen, CRegister::kNoRecord);
    EXPECT_EQ(doc.GetRegister(kContactRecords)->GetRecord(helen)->GetFieldText(contact_fields::kForenames, 0),
              CString("Helen"));
    const struct
    {
        LPCTSTR title, forenames, surname;
        bool found;
    } cases[] = {
        {"", "Helen", "Ashworth", false},
        {"Mrs", "", "Ashworth", false},
        {"Mrs", "Helen", "Ash", false},
        {"", "", "Northshire Cavy Club", true},
        {"Mr", "", "Northshire Cavy Club", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.FindContactByName(c.title, c.forenames, c.surname) != CRegister::kNoRecord, c.found)
            << c.title << "^" << c.forenames << "^" << c.surname;

    // During a bulk update a contact added in it is found at once.
    doc.BeginUpdate(1);
    const int added = FindOrAddContactByName(*doc.GetRegister(kContactRecords), "Dr^Ada^Quill");
    EXPECT_EQ(doc.FindContactByName("Dr", "Ada", "Quill"), added);
    doc.EndUpdate(TRUE);
    EXPECT_EQ(doc.FindContactByName("Dr", "Ada", "Quill"), added);
}

} // namespace
