// The XML interchange reader into the import tests' empty database: the root and its version, records of
// the two tables, fields by type, groups and nesting, code pages and line breaks, the animal's and the
// contact's own content, and faulty files that end in one message with nothing imported.

#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DataFormat.h"
#include "tests/interchange/import/xml/XmlImportFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace animal_fields;

class XmlImport : public ::testing::Test
{
protected:
    XmlImport() : db(false) {}

    CImportResult Import(const std::string& bytes)
    {
        questions.m_warnings.clear();
        questions.m_notices.clear();
        CXmlTestImporter importer(db, bytes);
        configure(importer);
        return RunImport(importer);
    }
    // The one message of a failed run.
    std::string Message() const
    {
        std::vector<std::string> all = questions.m_warnings;
        all.insert(all.end(), questions.m_notices.begin(), questions.m_notices.end());
        return all.size() == 1 ? all[0] : "(" + std::to_string(all.size()) + " messages)";
    }
    int Animal(LPCTSTR name) { return db.Find(db.Animals(), kName, name); }
    CString Text(int r, int fieldId) { return db.Text(db.Animals(), r, fieldId); }

    CImportDatabase db;
    CScriptedImportQuestions questions;
    CTitlesInMemory titles;
    std::function<void(CXmlTestImporter&)> configure = [](CXmlTestImporter&) {};
};

std::string Record(const std::string& fields)
{
    return "<record>" + fields + "</record>\n";
}

TEST_F(XmlImport, AnimalsComeInWithTheirValuesByType)
{
    const std::string file = XmlDocument(
        Record("<f fid='500'>Rex</f><f fid='502'>Y</f><f fid='509'>20230415</f>"
               "<f fid='611' type='currency' format='%a.%b'>12.5</f><f fid='-107' type='bool'>1</f>") +
        Record("<F FID=' 500 '>Bella</F><f fid='502' type='bool'>N</f><f fid='509' type='DATE'>2023-04-15</f>"
               "<f fid='611' type='currency'>12.5</f><f fid='506'>Rex</f>"));
    ASSERT_EQ(kImportCommitted, Import(file).m_nOutcome) << Message();
    const int rex = Animal("Rex");
    const int bella = Animal("Bella");
    ASSERT_GE(rex, 0);
    ASSERT_GE(bella, 0);
    EXPECT_EQ(CString("1"), InterchangeText(db.Animals(), rex, kSex));
    EXPECT_EQ(CString("20230415"), InterchangeText(db.Animals(), rex, kDateOfBirth));
    EXPECT_EQ(CString("12.50"), InterchangeText(db.Animals(), rex, kSalePrice));
    EXPECT_EQ(CString("1"), InterchangeText(db.Animals(), rex, kIsActive));
    EXPECT_EQ(CString("0"), InterchangeText(db.Animals(), bella, kSex));
    // A date with hyphens and an amount without the default format's dollar convert nothing.
    EXPECT_EQ(CString(), InterchangeText(db.Animals(), bella, kDateOfBirth));
    EXPECT_EQ(CString(), InterchangeText(db.Animals(), bella, kSalePrice));
    EXPECT_EQ(rex, db.Link(db.Animals(), bella, kFather));
}

// Values that do not convert are imported empty beside the good ones, and the summary counts them by
// field, naming the first: a date, a whole number, an amount and a flag. A record whose one value does
// not convert is still a record of the file, and is named.
TEST_F(XmlImport, ValuesThatDoNotConvertAreCountedInTheSummary)
{
    const auto animal = [](const char* name, const char* born, const char* count, const char* price,
                           const char* sex) {
        return Record(std::string("<f fid='500'>") + name + "</f><f fid='509'>" + born + "</f><f fid='41'>" +
                      count + "</f><f fid='611' format='%a.%b'>" + price + "</f><f fid='502'>" + sex +
                      "</f>");
    };
    const std::string file = XmlDocument(
        animal("Ada", "20230415", "3", "12.50", "Y") + animal("Bea", "20230230", "lots", "twelve", "F") +
        animal("Cal", "15/04/2023", "4", "9.00", "maybe") + animal("Dee", "15 APR 2023", "5", "", "") +
        Record("<f fid='509'>soon</f>"));
    ASSERT_EQ(kImportCommitted, Import(file).m_nOutcome) << Message();
    EXPECT_EQ(
        (std::vector<std::string>{
            ": 5 import record(s): 0 record(s) were updated, 4 record(s) were added; 1 import "
            "record(s) were skipped (1 without a value that could be read)\n\n"
            "4 values of DateOfBirth could not be read and were left empty:\n"
            "  record 2 '20230230'\n  record 3 '15/04/2023'\n  record 4 '15 APR 2023'\n  record 5 'soon'\n\n"
            "1 value of User Count 1 could not be read and was left empty:\n  record 2 'lots'\n\n"
            "1 value of SalePrice could not be read and was left empty:\n  record 2 'twelve'\n\n"
            "1 value of Sex could not be read and was left empty:\n  record 3 'maybe'"}),
        questions.m_notices);
    const int ada = Animal("Ada");
    ASSERT_GE(ada, 0);
    EXPECT_EQ(CString("20230415"), InterchangeText(db.Animals(), ada, kDateOfBirth));
    EXPECT_EQ(CString("12.50"), InterchangeText(db.Animals(), ada, kSalePrice));
    EXPECT_EQ(CString("1"), InterchangeText(db.Animals(), ada, kSex));
    EXPECT_EQ(CString("4"), InterchangeText(db.Animals(), Animal("Cal"), 393));
    for (const char* name : {"Bea", "Cal", "Dee"})
        EXPECT_EQ(CString(), InterchangeText(db.Animals(), Animal(name), kDateOfBirth)) << name;
    EXPECT_EQ(CString(), InterchangeText(db.Animals(), Animal("Bea"), 393));
    EXPECT_EQ(CString(), InterchangeText(db.Animals(), Animal("Bea"), kSalePrice));
    EXPECT_EQ(CString(), InterchangeText(db.Animals(), Animal("Cal"), kSex));
}

TEST_F(XmlImport, TheLaterOfTwoValuesWinsAndAFieldInAFieldIsItsText)
{
    // The second name replaces the first; the inner "f" is text of the notes, not a field of its own;
    // a fid that is no number is 0, which no table lists.
    const std::string file = XmlDocument(
        Record("<f fid='500'>First</f><f fid='500'>Second</f><f fid='804'>a <f fid='500'>inner</f> b</f>"
               "<f fid='x'>Lost</f>"));
    ASSERT_EQ(kImportCommitted, Import(file).m_nOutcome) << Message();
    EXPECT_LT(Animal("First"), 0);
    const int second = Animal("Second");
    ASSERT_GE(second, 0);
    EXPECT_EQ(CString("a inner b"), Text(second, kNotes));
    EXPECT_EQ(1, db.Count(db.Animals()));
}

TEST_F(XmlImport, TheRootMustBeAnInterchangeOfVersionTwoOrMore)
{
    struct
    {
        const char* root;
        const char* message;
    } cases[] = {
        {"<VoZu version='3' source='x'>", nullptr},
        {"<vozu version=' 2 '>", nullptr},
        {"<vozu version='1'>", "RURO format error: invalid/unsupported RURO version seen"},
        {"<vozu>", "RURO format error: invalid/unsupported RURO version seen"},
        {"<vozu version='two'>", "RURO format error: invalid/unsupported RURO version seen"},
    };
    for (const auto& c : cases) {
        CImportDatabase fresh(false);
        CScriptedImportQuestions asked;
        CXmlTestImporter importer(fresh,
                                  std::string("<?xml version='1.0'?>") + c.root +
                                      "<data><t tid='1'><record><f fid='500'>Rex</f></record></t></data>" +
                                      (c.root[1] == 'V' ? "</VoZu>" : "</vozu>"));
        const CImportResult result = RunImport(importer);
        if (!c.message) {
            EXPECT_EQ(kImportCommitted, result.m_nOutcome) << c.root;
            EXPECT_EQ(1, fresh.Count(fresh.Animals())) << c.root;
            continue;
        }
        EXPECT_NE(kImportCommitted, result.m_nOutcome) << c.root;
        ASSERT_EQ(1u, asked.m_warnings.size()) << c.root;
        EXPECT_EQ(c.message, asked.m_warnings[0]) << c.root;
        EXPECT_EQ(0, fresh.Count(fresh.Animals())) << c.root;
    }
}

TEST_F(XmlImport, ElementsNestTwentyFiveDeep)
{
    // vozu, data, t and record take four levels; the field's value lies in 21 more.
    const auto nested = [](int levels) {
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += "<x>";
            close = "</x>" + close;
        }
        return XmlDocument(Record("<f fid='500'>Deep</f>" + open + close));
    };
    ASSERT_EQ(kImportCommitted, Import(nested(21)).m_nOutcome) << Message();
    EXPECT_GE(Animal("Deep"), 0);
    EXPECT_NE(kImportCommitted, Import(nested(22)).m_nOutcome);
    EXPECT_EQ("RURO format error: stack overflow", Message());
}

TEST_F(XmlImport, NegativeFidsOnlyFromThisProgramsOwnFiles)
{
    const std::string record = Record("<f fid='500'>Rex</f><f fid='-107'>Y</f>");
    ASSERT_EQ(kImportCommitted, Import(XmlDocument(record, "", "PelliDor")).m_nOutcome);
    EXPECT_EQ(CString("1"), InterchangeText(db.Animals(), Animal("Rex"), kIsActive));
    const std::string other = Record("<f fid='500'>Pip</f><f fid='-107'>Y</f>");
    ASSERT_EQ(kImportCommitted, Import(XmlDocument(other, "", "another program")).m_nOutcome);
    EXPECT_EQ(CString(), InterchangeText(db.Animals(), Animal("Pip"), kIsActive));
}

TEST_F(XmlImport, ContactsOnlyWhenChosenAndOtherTablesNever)
{
    const std::string contact = Record("<f fid='201'>Mrs Ann Breeder</f>");
    std::string file = XmlDocument(Record("<f fid='500'>Rex</f>"), contact);
    file.insert(file.find("</data>"), "<t tid='3'><record><f fid='500'>Stray</f></record></t>\n");
    configure = [](CXmlTestImporter& importer) { importer.m_options.m_bImportContacts = 0; };
    ASSERT_EQ(kImportCommitted, Import(file).m_nOutcome) << Message();
    EXPECT_EQ(0, db.Count(db.Contacts()));
    EXPECT_EQ(1, db.Count(db.Animals()));

    configure = [](CXmlTestImporter&) {};
    ASSERT_EQ(kImportCommitted, Import(file).m_nOutcome) << Message();
    const int ann = db.Find(db.Contacts(), contact_fields::kSurname, "Breeder");
    ASSERT_GE(ann, 0);
    EXPECT_EQ(CString("Ann"), db.Text(db.Contacts(), ann, contact_fields::kForenames));
    EXPECT_EQ(CString("Mrs"), db.Text(db.Contacts(), ann, contact_fields::kTitle));
    EXPECT_LT(Animal("Stray"), 0);
}

TEST_F(XmlImport, ContactAddressesLaidOutByCountry)
{
    const auto contact = [](const char* surname, const char* country) {
        return Record(std::string("<f fid='204'>") + surname +
                      "</f><g><f fid='206'>1 High St</f><f fid='209'>Leeds</f>" +
                      "<f fid='210'>West Yorks</f><f fid='212'>LS1</f>" + (*country ? "<f fid='211'>" : "") +
                      country + (*country ? "</f>" : "") + "</g>");
    };
    const std::string contacts = contact("Home", "") + contact("Folded", "great britain") +
                                 contact("Abroad", "France") +
                                 Record("<f fid='204'>CountryOnly</f><g><f fid='211'>France</f></g>");
    configure = [](CXmlTestImporter& importer) { importer.m_options.m_strDefaultCountry = "United Kingdom"; };
    ASSERT_EQ(kImportCommitted, Import(XmlDocument("", contacts)).m_nOutcome) << Message();
    struct
    {
        const char* surname;
        const char* address;
        const char* country;
        const char* format;
    } cases[] = {
        {"Home", "1 High St\r\nLeeds\r\nWest Yorks, LS1", "United Kingdom", "UK-3line"},
        {"Folded", "1 High St\r\nLeeds\r\nWest Yorks, LS1", "United Kingdom", "UK-3line"},
        {"Abroad", "1 High St\r\nLeeds\r\nWest Yorks, LS1\r\nFrance", "France", "International-4line"},
        {"CountryOnly", "", "France", ""},
        {"American", "1 High St\r\nLeeds, West Yorks\r\nLS1", "USA", "USA-3line"},
    };
    // The user's own country in another common spelling is still home, written as the options write it.
    configure = [](CXmlTestImporter& importer) { importer.m_options.m_strDefaultCountry = "USA"; };
    ASSERT_EQ(kImportCommitted, Import(XmlDocument("", contact("American", "U.S.A."))).m_nOutcome)
        << Message();
    for (const auto& c : cases) {
        const int r = db.Find(db.Contacts(), contact_fields::kSurname, c.surname);
        ASSERT_GE(r, 0) << c.surname;
        EXPECT_EQ(CString(c.address), db.Text(db.Contacts(), r, contact_fields::kAddress)) << c.surname;
        EXPECT_EQ(CString(c.country), db.Text(db.Contacts(), r, contact_fields::kCountry)) << c.surname;
        EXPECT_EQ(CString(c.format), db.Text(db.Contacts(), r, contact_fields::kAddressFormat)) << c.surname;
    }
}

TEST_F(XmlImport, PhoneFormatsFoundForBareNumbers)
{
    // The phone formats a new database starts with.
    auto* formats =
        dynamic_cast<CDataFormatKind*>(db.Document().FindFieldFormats(contact_fields::kPhoneFormat));
    ASSERT_NE(nullptr, formats);
    formats->AddDefaults(0);
    const std::string contacts = Record("<f fid='204'>Dialled</f><f fid='213'>01632 960481</f>"
                                        "<f fid='215'>+44 1632 960481</f><f fid='216'>no number</f>");
    ASSERT_EQ(kImportCommitted, Import(XmlDocument("", contacts)).m_nOutcome) << Message();
    const int r = db.Find(db.Contacts(), contact_fields::kSurname, "Dialled");
    ASSERT_GE(r, 0);
    EXPECT_EQ(CString("01632 960481"), db.Text(db.Contacts(), r, contact_fields::kPhone));
    EXPECT_EQ(CString("Area Num"), db.Text(db.Contacts(), r, contact_fields::kPhoneFormat));
    EXPECT_EQ(CString("Country Area Num"), db.Text(db.Contacts(), r, contact_fields::kMobileFormat));
    EXPECT_EQ(CString(), db.Text(db.Contacts(), r, contact_fields::kFaxFormat));
}

TEST_F(XmlImport, CodePagesAndLineBreaks)
{
    // In ISO-8859-15 the byte A4 is the euro; in UTF-8 the currency sign U+00A4 stays itself, a
    // character Windows-1252 lacks takes its Latin spelling (A for A with a macron, B for the Cyrillic
    // letter), and one without a spelling (an emoji) becomes the inverted exclamation mark.
    ASSERT_EQ(kImportCommitted, Import(XmlDocument(Record("<f fid='500'>A\xA4</f>"))).m_nOutcome)
        << Message();
    EXPECT_GE(Animal("A\x80"), 0);
    ASSERT_EQ(
        kImportCommitted,
        Import(XmlDocument(Record("<f fid='500'>B\xC2\xA4\xE2\x80\x9C\xC4\x80\xD0\x91\xF0\x9F\x90\xB9</f>"),
                           "", "pellidor", "UTF-8"))
            .m_nOutcome)
        << Message();
    EXPECT_GE(Animal("B\xA4\x93"
                     "AB\xA1"),
              0);
    // A reference to CR and a literal line break both arrive as CR LF.
    ASSERT_EQ(kImportCommitted,
              Import(XmlDocument(Record("<f fid='500'>C</f><f fid='804'>one&#013;two\nthree\r\nfour</f>")))
                  .m_nOutcome);
    EXPECT_EQ(CString("one\r\ntwo\r\nthree\r\nfour"), Text(Animal("C"), kNotes));

    // The encoding's name exactly as the standard spells it.
    EXPECT_NE(kImportCommitted,
              Import(XmlDocument(Record("<f fid='500'>D</f>"), "", "pellidor", "iso-8859-15")).m_nOutcome);
    EXPECT_EQ("XML parse error near line 1: unknown encoding", Message());
}

// Letters the program cannot keep land in their Latin spellings, and the summary counts the values that
// held them by field, with the record, the file's text and the stored text. A field of the file that no
// field of the program stands for (the notes, a contact's full name, which go into others) is named as
// the file's definition names it, else by its number.
TEST_F(XmlImport, LettersTheProgramCannotKeepAreCountedByField)
{
    std::string file =
        XmlDocument(Record("<f fid='500'>Z\xC3\xBCrich Bramble</f><f fid='804'>caf\xC3\xA9</f>") +
                        Record("<f fid='500'>\xC5\x81ucja Wi\xC5\x9Bniewska</f>") +
                        Record("<f fid='500'>\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81</f><f "
                               "fid='804'>\xD0\x93\xD1\x80\xD0\xB8"
                               "\xD1\x88\xD0\xB0</f>"),
                    Record("<f fid='201'>Mrs \xC5\x81ucja Wi\xC5\x9Bniewska</f><f fid='209'>\xC5\x81\xC3\xB3"
                           "d\xC5\xBA</f>"),
                    "pellidor", "UTF-8");
    file.insert(file.find("</table></definition>"),
                "<field name='Notes' fid='804' type='string'/></table><table name='Contacts' tid='2'>"
                "<field name='Full Name' fid='201' type='string'/>");
    ASSERT_EQ(kImportCommitted, Import(file).m_nOutcome) << Message();
    EXPECT_EQ(
        (std::vector<std::string>{
            ": 4 import record(s): 0 record(s) were updated, 4 record(s) were added\n\n"
            "2 values of Name held letters the program cannot keep and were stored with them in their "
            "Latin spelling or plain letters, a stand-in taking the place of any that have neither:\n"
            "  record 2 '\xC5\x81ucja Wi\xC5\x9Bniewska' stored as 'Lucja Wisniewska'\n  record 3 "
            "'\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81' stored as 'Boris'\n\n"
            "1 value of Notes held letters the program cannot keep and was stored with them in their "
            "Latin spelling or plain letters, a stand-in taking the place of any that have neither:\n"
            "  record 3 '\xD0\x93\xD1\x80\xD0\xB8\xD1\x88\xD0\xB0' stored as 'Grisha'\n\n"
            "1 value of Full Name held letters the program cannot keep and was stored with them in their "
            "Latin spelling or plain letters, a stand-in taking the place of any that have neither:\n"
            "  record 4 'Mrs \xC5\x81ucja Wi\xC5\x9Bniewska' stored as 'Mrs Lucja Wisniewska'\n\n"
            "1 value of field 209 of the file held letters the program cannot keep and was stored with "
            "them in their Latin spelling or plain letters, a stand-in taking the place of any that have "
            "neither:\n  record 4 '\xC5\x81\xC3\xB3"
            "d\xC5\xBA' stored as 'L\xC3\xB3"
            "dz'"}),
        questions.m_notices);
    EXPECT_EQ(CString("caf\xE9"), Text(Animal("Z\xFCrich Bramble"), kNotes));
    EXPECT_GE(Animal("Lucja Wisniewska"), 0);
    EXPECT_EQ(CString("Grisha"), Text(Animal("Boris"), kNotes));
    EXPECT_GE(db.Find(db.Contacts(), contact_fields::kSurname, "Wisniewska"), 0);
}

// Names that read alike once stored never become one record, whether a field of the file gives them or
// they are taken from a contact's full name: the first is added, the second set aside. A breeder named by
// the very text of a contact the file gives later is that contact.
TEST_F(XmlImport, NamesThatReadAlikeOnceStoredNeverBecomeOneRecord)
{
    const std::string file = XmlDocument(
        Record("<f fid='500'>Bella \xF0\x9F\x90\xB9</f><f fid='630'>Mrs Ann \xE2\x9C\xBF Crane</f>") +
            Record("<f fid='500'>Bella \xF0\x9F\x90\xAD</f><f fid='630'>Bob Owner</f>"),
        Record("<f fid='201'>Mrs Ann \xE2\x9C\xBF Crane</f>") +
            Record("<f fid='201'>Mrs Ann \xE2\x9D\x80 Crane</f>"),
        "pellidor", "UTF-8");
    ASSERT_EQ(kImportCommitted, Import(file).m_nOutcome) << Message();
    const int bella = Animal("Bella \xA1");
    ASSERT_GE(bella, 0);
    EXPECT_EQ(1, db.Count(db.Animals()));
    // Bob came in by the second Bella's link, which was set aside with her; Ann once, from her own record.
    EXPECT_EQ(1, db.Count(db.Contacts()));
    const int ann = db.Find(db.Contacts(), contact_fields::kSurname, "Crane");
    EXPECT_GE(ann, 0);
    EXPECT_EQ(ann, db.Link(db.Animals(), bella, kBreeder));
    ASSERT_EQ(1u, questions.m_notices.size());
    const std::string& summary = questions.m_notices[0];
    EXPECT_EQ(0u, summary.find(": 4 import record(s): 0 record(s) were updated, 2 record(s) were added; 2 "
                               "import record(s) were set aside\n\n"))
        << summary;
    for (const char* told : {"record 2 'Bella \xF0\x9F\x90\xAD'", "record 4 'Ann \xE2\x9D\x80'"})
        EXPECT_NE(std::string::npos, summary.find(told)) << told;
    EXPECT_EQ(std::string::npos, summary.find("was not made")) << summary;
}

// "Иван", "Борис" and "Гриша" (two of one length), each with parents, a colour and notes, and offspring
// that name them: three animals in their Latin spelling, each offspring's parents the ones named.
TEST_F(XmlImport, NamesInAnotherScriptLandApartInTheirLatinSpelling)
{
    const auto animal = [](const std::string& name, const std::string& sire, const std::string& dam,
                           const char* colour, const std::string& notes) {
        return Record("<f fid='500'>" + name + "</f><f fid='506'>" + sire + "</f><f fid='507'>" + dam +
                      "</f><f fid='700'>" + colour + "</f><f fid='804'>" + notes + "</f>");
    };
    const std::string ivan = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD";
    const std::string boris = "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81";
    const std::string grisha = "\xD0\x93\xD1\x80\xD0\xB8\xD1\x88\xD0\xB0";
    const std::string file = XmlDocument(
        animal(ivan, "\xD0\x9F\xD0\xB0\xD0\xB2\xD0\xB5\xD0\xBB", "\xD0\x9D\xD0\xB8\xD0\xBD\xD0\xB0", "Red",
               "\xD1\x82\xD0\xB8\xD1\x85\xD0\xB8\xD0\xB9") +
            animal(boris, "\xD0\xA1\xD0\xB5\xD0\xBC\xD0\xB5\xD0\xBD", "\xD0\x92\xD0\xB5\xD1\x80\xD0\xB0",
                   "Black", "\xD1\x81\xD0\xBC\xD0\xB5\xD0\xBB\xD1\x8B\xD0\xB9") +
            animal(grisha, "\xD0\x90\xD0\xBD\xD1\x82\xD0\xBE\xD0\xBD", "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0",
                   "Cream", "\xD1\x80\xD0\xBE\xD0\xB1\xD0\xBA\xD0\xB8\xD0\xB9") +
            animal("Pup One", boris, grisha, "Agouti", "") + animal("Pup Two", ivan, grisha, "White", ""),
        "", "pellidor", "UTF-8");
    ASSERT_EQ(kImportCommitted, Import(file).m_nOutcome) << Message();
    EXPECT_EQ(5 + 6, db.Count(db.Animals()));
    ExpectAnimals(db, {
                          {"Ivan", "Pavel", "Nina", "Red", "tikhiy"},
                          {"Boris", "Semen", "Vera", "Black", "smelyy"},
                          {"Grisha", "Anton", "Anna", "Cream", "robkiy"},
                          {"Pup One", "Boris", "Grisha", "Agouti", ""},
                          {"Pup Two", "Ivan", "Grisha", "White", ""},
                      });
}

// Two sires whose names the program may spell alike, each with a note and an offspring naming him: never
// one animal with the other's note or offspring.
TEST_F(XmlImport, SiresTheSpellingJoinsNeverBecomeOneAnimal)
{
    const auto animal = [](const std::string& name, const std::string& sire, const char* notes) {
        return Record("<f fid='500'>" + name + "</f>" +
                      (sire.empty() ? "" : "<f fid='506'>" + sire + "</f>") + "<f fid='804'>" + notes +
                      "</f>");
    };
    for (const auto& [first, second] : kSiresSpelledAlike) {
        SCOPED_TRACE(first);
        CImportDatabase fresh(false);
        questions.m_notices.clear();
        CXmlTestImporter importer(fresh, XmlDocument(animal(first, "", "Calm") + animal(second, "", "Wild") +
                                                         animal("Kit One", first, "") +
                                                         animal("Kit Two", second, ""),
                                                     "", "pellidor", "UTF-8"));
        ASSERT_EQ(kImportCommitted, RunImport(importer).m_nOutcome) << Message();
        ASSERT_EQ(1u, questions.m_notices.size());
        ExpectSiresApartOrSetAside(fresh, first, second, questions.m_notices[0], 2, 4);
    }
}

// A contact named by a whole name in one place and by its parts in another is one contact: each part of
// the whole name carries its own words of the file.
TEST_F(XmlImport, AContactsWholeNameAndItsPartsAreOneContact)
{
    const std::string forenames = "Ji\xC5\x99\xC3\xAD";
    const std::string surname = "\xC4\x8C"
                                "erm\xC3\xA1k";
    const std::string whole = "Mr " + forenames + " " + surname;
    const std::string file =
        XmlDocument(Record("<f fid='500'>Kit</f><g><f fid='631'>Mr</f><f fid='632'>" + forenames +
                           "</f><f fid='633'>" + surname + "</f></g><g><f fid='634'>" + whole + "</f></g>"),
                    Record("<f fid='201'>" + whole + "</f>"), "pellidor", "UTF-8");
    ASSERT_EQ(kImportCommitted, Import(file).m_nOutcome) << Message();
    EXPECT_EQ(1, db.Count(db.Contacts()));
    const int kit = Animal("Kit");
    const int contact = db.Link(db.Animals(), kit, kBreeder);
    ASSERT_NE(CRegister::kNoRecord, contact);
    EXPECT_EQ(contact, db.Link(db.Animals(), kit, kOwner));
    ASSERT_EQ(1u, questions.m_notices.size());
    EXPECT_EQ(std::string::npos, questions.m_notices[0].find("set aside")) << questions.m_notices[0];
}

// Titles keep to the rule of every key: "Ch 🏆" and "Ch 🥇" never become one new title "Ch ¡", and of
// "王伟" and "王维", which read alike, only the first is added; the summary tells of the others. A title of
// two elements is told of as the file wrote both.
TEST_F(XmlImport, TitlesThatLostLettersOrReadAlikeAreNotAddedAsOne)
{
    const auto animal = [](const char* name, const std::string& titles) {
        return Record(std::string("<f fid='500'>") + name + "</f>" + titles);
    };
    const auto title = [](const std::string& text) { return "<f fid='520'>" + text + "</f>"; };
    const std::string file = XmlDocument(animal("Tom", title("Ch \xF0\x9F\x8F\x86")) +
                                             animal("Tim", title("Ch \xF0\x9F\xA5\x87")) +
                                             animal("Ted", title("\xE7\x8E\x8B\xE4\xBC\x9F")) +
                                             animal("Tad", title("\xE7\x8E\x8B\xE7\xBB\xB4")) +
                                             animal("Tod", title("Ch") + title("\xF0\x9F\x8F\x86")),
                                         "", "pellidor", "UTF-8");
    ASSERT_EQ(kImportCommitted, Import(file).m_nOutcome) << Message();
    EXPECT_EQ((std::vector<std::string>{"Wang Wei|Wang Wei|Default"}), titles.m_added);
    EXPECT_EQ(CString("Ch \xA1"), Text(Animal("Tim"), kFullTitle));
    ASSERT_EQ(1u, questions.m_notices.size());
    for (const char* told : {"record 1 'Ch \xF0\x9F\x8F\x86' stored as 'Ch \xC2\xA1'",
                             "record 2 'Ch \xF0\x9F\xA5\x87' stored as 'Ch \xC2\xA1'",
                             "record 4 '\xE7\x8E\x8B\xE7\xBB\xB4' beside '\xE7\x8E\x8B\xE4\xBC\x9F'",
                             "record 5 'Ch& \xF0\x9F\x8F\x86' stored as 'Ch& \xC2\xA1'"})
        EXPECT_NE(std::string::npos, questions.m_notices[0].find(told)) << told << "\n"
                                                                        << questions.m_notices[0];
}

TEST_F(XmlImport, AnimalContentReadBack)
{
    const std::string fields =
        "<f fid='500'>Rex</f><f fid='520'>Champion</f><f fid='520'>Best</f>"
        "<f fid='802'>1.jpg</f><f fid='802'>2.jpg</f><f fid='802'>3.jpg</f><f fid='802'>4.jpg</f><f "
        "fid='802'>5.jpg</f>"
        "<f fid='807'>First</f><f fid='807'> </f><f fid='807'>Second</f>"
        "<g><f fid='530'>R1</f><f fid='532'>20200102</f><f fid='531'>Club</f></g>"
        "<g><f fid='530'>R2</f><f fid='533'>France</f></g><g><f fid='530'>R3</f><f fid='531'>Other</f></g>"
        "<f fid='710'>Full Breed</f><f fid='710' short='1'>FB</f>"
        "<g><f fid='630'>Mrs Ann Breeder</f></g><g><f fid='631'>Mr</f><f fid='632'>Bob</f><f "
        "fid='633'>Second</f></g>"
        "<f fid='-116'>Bold</f>";
    ASSERT_EQ(kImportCommitted, Import(XmlDocument(Record(fields), "", "someone else")).m_nOutcome)
        << Message();
    const int rex = Animal("Rex");
    ASSERT_GE(rex, 0);
    EXPECT_EQ(CString("Champion& Best"), Text(rex, kFullTitle));
    EXPECT_EQ(CString("Champion& Best"), Text(rex, kShortTitle));
    // From another program the style is not read.
    EXPECT_EQ(CString("Default"), Text(rex, kTitleHighlightStyle));
    EXPECT_EQ(CString("1.jpg"), Text(rex, kPictureFileName1));
    EXPECT_EQ(CString("4.jpg"), Text(rex, kPictureFileName4));
    EXPECT_EQ(CString("First\r\nSecond"), Text(rex, kWins));
    EXPECT_EQ(CString("R1"), Text(rex, kRegNo));
    EXPECT_EQ(CString("20200102"), InterchangeText(db.Animals(), rex, kRegDate));
    EXPECT_EQ(CString("Club"), Text(rex, kRegBody));
    EXPECT_EQ(CString("R2"), Text(rex, kRegNoAlt));
    EXPECT_EQ(CString("France"), Text(rex, kRegCountryAlt));
    EXPECT_EQ(CString(), Text(rex, kRegBodyAlt));
    EXPECT_EQ(CString("Full Breed"), Text(rex, kType));
    EXPECT_EQ(CString("FB"), Text(rex, kAbbrevType));
    // The group given in parts is the first breeder; the full name alone comes second.
    const int second = db.Link(db.Animals(), rex, kBreeder);
    ASSERT_GE(second, 0);
    EXPECT_EQ(CString("Second"), db.Text(db.Contacts(), second, contact_fields::kSurname));
    EXPECT_EQ(CString("Bob"), db.Text(db.Contacts(), second, contact_fields::kForenames));
}

// Values past the last place the record has for them (a fifth picture, a third registration, a fourth
// breeder and owner, a second vet) are listed in the summary with the record; the first ones land.
TEST_F(XmlImport, ValuesThatFindNoPlaceAreListedInTheSummary)
{
    std::string fields = "<f fid='500'>Rex</f>";
    for (const char* picture : {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"})
        fields += std::string("<f fid='802'>") + picture + "</f>";
    for (const char* number : {"R1", "R2", "R3"})
        fields += std::string("<g><f fid='530'>") + number + "</f></g>";
    for (const char* breeder : {"Ann One", "Bob Two", "Cy Three", "Di Four"})
        fields += std::string("<g><f fid='630'>") + breeder + "</f></g>";
    for (const char* owner : {"Ed Aye", "Flo Bee", "Gus Cee", "Hal Dee"})
        fields += std::string("<g><f fid='634'>") + owner + "</f></g>";
    for (const char* vet : {"Ivy Vet", "Jo Vet"})
        fields += std::string("<g><f fid='575'>") + vet + "</f></g>";
    ASSERT_EQ(kImportCommitted, Import(XmlDocument(Record(fields), "", "someone else")).m_nOutcome)
        << Message();
    const int rex = Animal("Rex");
    ASSERT_GE(rex, 0);
    EXPECT_EQ(CString("4.jpg"), Text(rex, kPictureFileName4));
    EXPECT_EQ(CString("R2"), Text(rex, kRegNoAlt));
    ASSERT_EQ(1u, questions.m_notices.size());
    const std::string& summary = questions.m_notices[0];
    for (const char* listed :
         {"1 value for a place after Picture Filename 4 was left out: the record has no further "
          "place for it:\n  record 1 '5.jpg' left out",
          "after RegistrationNo (Alternate) was left out: the record has no further place for "
          "it:\n  record 1 'R3' left out",
          "after AdditionalBreeder #3 was left out: the record has no further place for it:\n"
          "  record 1 'Di Four' left out",
          "after AdditionalOwner #3 was left out: the record has no further place for it:\n"
          "  record 1 'Hal Dee' left out",
          "after UsualVet was left out: the record has no further place for it:\n  record 1 "
          "'Jo Vet' left out"})
        EXPECT_NE(summary.find(listed), std::string::npos) << listed << "\n" << summary;
}

// Each faulty file gives one message and imports nothing.
TEST_F(XmlImport, FaultyFilesImportNothing)
{
    const std::string good = XmlDocument(Record("<f fid='500'>Good</f>") + Record("<f fid='500'>Also</f>"));
    const std::string cutInRecord = good.substr(0, good.find("Also"));
    const std::string cutInGroup =
        XmlDocument(Record("<f fid='500'>Good</f><g><f fid='530'>R1</f></g>"))
            .substr(0, XmlDocument(Record("<f fid='500'>Good</f><g><f fid='530'>R1</f></g>")).find("</g>"));
    const std::string cutAtEnd = good.substr(0, good.find("</vozu>"));
    std::string badByte = XmlDocument(Record("<f fid='500'>Bad\xFF</f>"), "", "pellidor", "UTF-8");
    std::string open, close;
    for (int i = 0; i < 22; ++i) {
        open += "<x>";
        close += "</x>";
    }
    const std::string nested = Record("<f fid='500'>Deep</f>" + open + close);
    struct
    {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"cut in a record", cutInRecord, "XML parse error near line"},
        {"cut in a group", cutInGroup, "XML parse error near line"},
        {"cut before the root ends", cutAtEnd, "XML parse error near line"},
        {"bad byte", badByte, "XML parse error near line 6: not well-formed (invalid token)"},
        {"wrong root",
         "<?xml version='1.0'?><other version='2'><data><t tid='1'><record><f fid='500'>X</f>"
         "</record></t></data></other>",
         "EmptyImportError"},
        {"unknown tid",
         "<?xml version='1.0'?><vozu version='2'><data><t tid='9'><record><f fid='500'>X</f>"
         "</record></t></data></vozu>",
         "EmptyImportError"},
        {"fid outside the table", XmlDocument(Record("<f fid='499'>X</f>")), "EmptyImportError"},
        {"date of no day", XmlDocument(Record("<f fid='509'>20240230</f>")), "EmptyImportError"},
        {"int of 12 digits", XmlDocument(Record("<f fid='41' type='int'>123456789012</f>")),
         "EmptyImportError"},
        {"26 deep", XmlDocument(nested), "RURO format error: stack overflow"},
        {"empty file", "", "XML parse error near line 1: no element found"},
        {"entity declaration", "<?xml version='1.0'?><!DOCTYPE vozu [<!ENTITY a 'aaaa'>]><vozu version='2'/>",
         "RURO format error: entity declarations are not supported"},
    };
    for (const auto& c : cases) {
        CImportDatabase fresh(false);
        CScriptedImportQuestions asked;
        CXmlTestImporter importer(fresh, c.bytes);
        EXPECT_NE(kImportCommitted, RunImport(importer).m_nOutcome) << c.name;
        const size_t messages = asked.m_warnings.size() + asked.m_notices.size();
        ASSERT_EQ(1u, messages) << c.name;
        const std::string message = asked.m_warnings.empty() ? asked.m_notices[0] : asked.m_warnings[0];
        EXPECT_EQ(0u, message.rfind(c.message, 0)) << c.name << ": " << message;
        EXPECT_EQ(0, fresh.Count(fresh.Animals())) << c.name;
    }
}

// A text node of a gigabyte, made as it is read: the reader stops at its size cap.
class CHugeTextNode : public CXmlByteSource
{
public:
    BOOL Read(char* buffer, size_t size, size_t& got) override
    {
        if (m_head.empty() && m_nLeft == 0 && m_tail.empty()) {
            got = 0;
            return TRUE;
        }
        std::string* part = !m_head.empty() ? &m_head : m_nLeft == 0 ? &m_tail : nullptr;
        if (part) {
            got = std::min(size, part->size());
            part->copy(buffer, got);
            part->erase(0, got);
            return TRUE;
        }
        got = std::min<size_t>(size, m_nLeft);
        std::fill(buffer, buffer + got, 'a');
        m_nLeft -= got;
        m_nRead += got;
        return TRUE;
    }

    std::string m_head = "<vozu version='2'><data><t tid='1'><record><f fid='804'>";
    size_t m_nLeft = size_t(1) << 30;
    std::string m_tail = "</f></record></t></data></vozu>";
    size_t m_nRead = 0;
};

TEST_F(XmlImport, AHugeTextIsRefusedAsItIsRead)
{
    CXmlTestImporter importer(db, "");
    auto huge = std::make_unique<CHugeTextNode>();
    CHugeTextNode* read = huge.get();
    importer.m_pBytes = std::move(huge);
    EXPECT_NE(kImportCommitted, RunImport(importer).m_nOutcome);
    EXPECT_EQ("RURO format error: record too large", Message());
    EXPECT_LT(read->m_nRead, size_t(64) << 20);
}

} // namespace
