// Files the XML interchange export writes come back as the same records: a generated herd with its
// breeders and owners, and animals and contacts whose texts hold everything XML and the code pages could
// trip over, exported and imported into an empty database, compared field by field.

#include "interchange/export/XmlExport.h"
#include "interchange/export/XmlExportSettings.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "tests/interchange/import/xml/XmlImportFixture.h"
#include "tools/dbgen/HerdGenerator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace animal_fields;

// Breeders' texts with markup characters, line breaks and Windows-1252's characters from 128 to 159.
const char kAwkwardName[] = "O'Brien & <Sons> \x93Q\x94 \x80\x8a\x9f \xbd";
const char kAwkwardNotes[] = "line one\r\nline two & <three>\x85\x96\r\n\x8c\xbc end";

// The animal's own fields the file carries, the content it carries beyond them, and the parents.
const int kComparedAnimalFields[] = {kFullTitle,
                                     kShortTitle,
                                     kTitleHighlightStyle,
                                     kAdditionalTitles,
                                     kAdditionalTitlesHighlightStyle,
                                     kPictureFileName1,
                                     kPictureFileName2,
                                     kPictureFileName3,
                                     kPictureFileName4,
                                     kWins,
                                     kRegNo,
                                     kRegDate,
                                     kRegCountry,
                                     kRegBody,
                                     kRegNoAlt,
                                     kRegDateAlt,
                                     kRegCountryAlt,
                                     kRegBodyAlt,
                                     kType,
                                     kAbbrevType,
                                     kNotes};

std::vector<int> OwnXmlFields(CRegister& reg)
{
    CDWordArray fids, linked, l4, l5;
    CIdArray fields;
    reg.GetPrototype()->GetXmlFieldIds(fids, fields, linked, l4, l5, FALSE);
    std::vector<int> own;
    for (INT_PTR n = 0; n < fids.GetSize(); ++n)
        if (linked[n] == 0 && fields[n] != animal_fields::kFather && fields[n] != animal_fields::kMother)
            own.push_back(int(fields[n]));
    return own;
}

class XmlRoundTrip : public ::testing::Test
{
protected:
    XmlRoundTrip()
    {
        folder = fs::temp_directory_path() / ("pellidor-xml-round-trip-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    ~XmlRoundTrip() override { fs::remove_all(folder); }

    fs::path folder;
};

// The XML export of every animal of the herd, as bytes.
std::string ExportAnimals(CRegister& animals, const fs::path& file)
{
    CXmlExportSettings settings;
    settings.m_strFile = CString::FromUtf8(file.string());
    CRecordIterator scope;
    scope.CRecordIteratorSet(&animals.m_allocated);
    scope.m_pRegister = &animals;
    if (RunXmlExport(settings, scope, nullptr) != EExportOutcome::kDone) return std::string();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

template <typename Fill> int AddRecord(CRegister& reg, Fill fill)
{
    CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
    fill(*record);
    const int r = record->m_nRecordNumber;
    reg.CommitNewRecord(record);
    return r;
}

TEST_F(XmlRoundTrip, AnExportedHerdComesBackRecordByRecord)
{
    CHerdDatabase source;
    CRegisterLinks sourceLinks(source.GetDocument().GetRegisterTable());
    SetLinkedRecords(&sourceLinks);
    GenerateHerd(source, {kMinHerdAnimals, 7});
    CRegister& animals = source.GetRegister(kHerdAnimals);
    CRegister& contacts = source.GetRegister(kHerdContacts);
    source.GetDocument().BeginUpdate(0);
    const int breeder = AddRecord(contacts, [](CRecord& contact) {
        contact.SetFieldText(contact_fields::kTitle, "Mrs");
        contact.SetFieldText(contact_fields::kForenames, "Ann \x80");
        contact.SetFieldText(contact_fields::kSurname, kAwkwardName);
        contact.SetFieldText(contact_fields::kAddress, "1 High St\r\nLeeds & District");
        contact.SetFieldText(contact_fields::kNotes, kAwkwardNotes);
    });
    const auto awkward = [&](LPCTSTR name) {
        return AddRecord(animals, [&](CRecord& animal) {
            animal.SetFieldText(kName, name);
            animal.SetFieldText(kNotes, kAwkwardNotes);
            animal.SetFieldText(kFullTitle, "Grand <Champion> & 'Best'");
            animal.SetFieldText(kShortTitle, "GR CH");
            animal.SetFieldText(kTitleHighlightStyle, "Bold");
            animal.SetFieldText(kAdditionalTitles, "First\r\nSecond \x93quoted\x94");
            animal.SetFieldText(kAdditionalTitlesHighlightStyle, "Italic");
            animal.SetFieldText(kWins, "Best in Show\r\nReserve");
            animal.SetFieldText(kPictureFileName1, "/pictures/a&b.jpg");
            animal.SetFieldText(kRegNo, "R-1");
            animal.SetFieldDate(kRegDate, CPartialDate(2021, 3, 0));
            animal.SetFieldText(kRegBody, "Club \x80");
            animal.SetFieldText(kRegNoAlt, "ALT");
            animal.SetFieldText(kRegCountryAlt, "France");
            animal.SetFieldText(kType, "Full <breed>");
            animal.SetFieldText(kAbbrevType, "FB");
            CCurrencyAmount price;
            price.FromDouble(1234.5);
            price.m_bHasValue = TRUE;
            animal.SetFieldCurrency(kSalePrice, price);
            animal.SetFieldLink(kBreeder, breeder);
        });
    };
    awkward(kAwkwardName);
    awkward("Plain \x9c\x9e");
    source.GetDocument().EndUpdate(TRUE);

    CXmlExportSettings settings;
    settings.m_strFile = CString::FromUtf8((folder / "herd.xml").string());
    CRecordIterator scope;
    scope.CRecordIteratorSet(&animals.m_allocated);
    scope.m_pRegister = &animals;
    ASSERT_EQ(EExportOutcome::kDone, RunXmlExport(settings, scope, nullptr));
    std::ifstream in(folder / "herd.xml", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    SetLinkedRecords(nullptr);

    CImportDatabase target(false);
    CScriptedImportQuestions questions;
    CTitlesInMemory titles;
    CXmlTestImporter importer(target, bytes.str());
    const CImportResult result = RunImport(importer);
    ASSERT_EQ(kImportCommitted, result.m_nOutcome);
    // An empty database has nothing to update: every record, the breeders the animals name before their
    // own records come included, is added once.
    EXPECT_EQ(result.m_nUpdated, 0);
    EXPECT_EQ(result.m_nAdded, target.Count(target.Animals()) + target.Count(target.Contacts()));

    std::vector<int> compared = OwnXmlFields(animals);
    compared.insert(compared.end(), std::begin(kComparedAnimalFields), std::end(kComparedAnimalFields));
    int checked = 0;
    int values = 0;
    for (int r = scope.First(FALSE); r != CRecordIterator::kNoRecord; r = scope.Next()) {
        const CString name = InterchangeText(animals, r, kName);
        const int copy = target.Find(target.Animals(), kName, name);
        ASSERT_GE(copy, 0) << name;
        // A field the source leaves empty travels not at all: the new record has its defaults there.
        for (const int field : compared) {
            const CString value = InterchangeText(animals, r, field);
            if (value.IsEmpty()) continue;
            EXPECT_EQ(value, InterchangeText(target.Animals(), copy, field)) << name << " field " << field;
            ++values;
        }
        for (const int parent : {kFather, kMother}) {
            const int linked = animals.GetRecord(r)->GetFieldInt(parent, -1, CFieldType::kCurrentValues);
            const int linkedCopy = target.Link(target.Animals(), copy, parent);
            const CString expected = linked >= 0 && linked < CRecordIterator::kNoRecord
                                         ? InterchangeText(animals, linked, kName)
                                         : CString();
            EXPECT_EQ(expected,
                      linkedCopy >= 0 ? InterchangeText(target.Animals(), linkedCopy, kName) : CString())
                << name << " parent " << parent;
        }
        for (const int link : {kBreeder, kOwner}) {
            const int linked = animals.GetRecord(r)->GetFieldInt(link, -1, CFieldType::kCurrentValues);
            const int linkedCopy = target.Link(target.Animals(), copy, link);
            if (linked < 0 || linked >= CRecordIterator::kNoRecord) continue;
            ASSERT_GE(linkedCopy, 0) << name << " link " << link;
            for (const int field :
                 {contact_fields::kTitle, contact_fields::kForenames, contact_fields::kSurname})
                EXPECT_EQ(InterchangeText(contacts, linked, field),
                          InterchangeText(target.Contacts(), linkedCopy, field))
                    << name << " link " << link << " field " << field;
        }
        ++checked;
    }
    EXPECT_EQ(kMinHerdAnimals + 2, checked);
    EXPECT_GT(values, 3 * checked);

    // The breeders and owners the animals name, each with its own fields.
    const int copy = target.Find(target.Contacts(), contact_fields::kSurname, kAwkwardName);
    ASSERT_GE(copy, 0);
    for (const int field : {contact_fields::kForenames, contact_fields::kTitle, contact_fields::kAddress,
                            contact_fields::kNotes})
        EXPECT_EQ(InterchangeText(contacts, breeder, field), InterchangeText(target.Contacts(), copy, field))
            << field;
}

// The program's own export of a generated herd, imported into that herd, finds every animal and every
// breeder, owner and vet it names and adds nothing; into an empty database it adds each of them once.
TEST_F(XmlRoundTrip, AHerdsOwnExportMatchesItsEveryRecordAndFillsAnEmptyDatabase)
{
    constexpr int kAnimals = 3000;
    CHerdDatabase herd;
    CRegisterLinks herdLinks(herd.GetDocument().GetRegisterTable());
    SetLinkedRecords(&herdLinks);
    GenerateHerd(herd, {kAnimals, 1});
    herd.CreateStandardIndexes();
    CRegister& animals = herd.GetRegister(kHerdAnimals);
    CRegister& contacts = herd.GetRegister(kHerdContacts);
    const std::string bytes = ExportAnimals(animals, folder / "herd.xml");
    ASSERT_FALSE(bytes.empty());
    std::set<int> named;
    for (int r = 0; animals.HasRecord(r); ++r)
        for (const int link : {kBreeder, kOwner, kUsualVet})
            if (const int contact = animals.GetRecord(r)->GetFieldInt(link, -1, CFieldType::kCurrentValues);
                contact >= 0 && contact < CRecordIterator::kNoRecord)
                named.insert(contact);
    const int contactCount = contacts.m_allocated.GetCount();
    {
        CScriptedImportQuestions questions;
        CTitlesInMemory titles;
        CXmlTestImporter importer(herd.GetDocument(), animals, bytes);
        const CImportResult result = RunImport(importer);
        // Every record matched and none changed: the empty import, which keeps the database as it was.
        EXPECT_EQ(kImportEmpty, result.m_nOutcome);
        EXPECT_TRUE(questions.m_warnings.empty()) << questions.m_warnings.front();
        EXPECT_EQ(animals.m_allocated.GetCount(), kAnimals);
        EXPECT_EQ(contacts.m_allocated.GetCount(), contactCount);
    }
    SetLinkedRecords(nullptr);

    CImportDatabase target(false);
    CScriptedImportQuestions questions;
    CTitlesInMemory titles;
    CXmlTestImporter importer(target, bytes);
    const CImportResult result = RunImport(importer);
    ASSERT_EQ(kImportCommitted, result.m_nOutcome);
    EXPECT_TRUE(questions.m_warnings.empty());
    EXPECT_EQ(target.Count(target.Animals()), kAnimals);
    EXPECT_EQ(target.Count(target.Contacts()), int(named.size()));
    EXPECT_EQ(result.m_nAdded, kAnimals + int(named.size()));
}

} // namespace
