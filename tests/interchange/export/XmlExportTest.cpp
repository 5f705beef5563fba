// The XML interchange export byte by byte: the frame, the declarations, the values of each kind, the
// groups, the animal's extra content, the contacts its links name (each once), the escaping and code
// page of texts and attributes, what xmllint says of every file, and what a failed or cancelled run
// leaves; and the remembered choices.

#include "interchange/export/XmlExport.h"

#include "interchange/export/XmlExportSettings.h"
#include "interchange/export/XmlText.h"
#include "persist/CommaText.h"
#include "store/indexes/RecordScope.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/NamedItemType.h"
#include "text/Latin9.h"
#include "store/registers/RegisterLinks.h"
#include "tests/interchange/export/ExportTestFiles.h"
#include "tests/persist/RecordingUi.h"
#include "tests/support/NeededTools.h"
#include "tests/support/ShellQuoted.h"
#include "tools/dbgen/HerdDatabase.h"
#include "values/CurrencyAmount.h"
#include "store/records/Record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace animal_fields;

// Restarting one character past each match, not past its end, means overlapping matches count too:
// "aa" occurs twice in "aaa". The callers' tags and line ends cannot overlap themselves, so for
// them the result is the plain number of occurrences.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Every character a breeder may type that XML or the code pages could trip over.
const char kAwkward[] = "O'Brien & Sons <Best> \"Q\"\r\nline\ttab\x01\x80\x93\x96\x85\xbd\xe9";

// The flag is set after the conversion, so the amount counts as entered whatever FromDouble does
// with it.
CCurrencyAmount Amount(double value)
{
    CCurrencyAmount amount;
    amount.FromDouble(value);
    amount.m_bHasValue = TRUE;
    return amount;
}

// Each test gets a fresh herd and an empty folder, adds records through Add and AddContact, runs
// Export and then reads herd.xml back from the disk. Assertions therefore see the bytes written,
// not what the exporter holds in memory.
class XmlExport : public ::testing::Test
{
protected:
    // The folder carries the process id, so test programs running side by side do not share one.
    // Tests within a process reuse the path in turn, which is why leftovers are removed before it
    // is created.
    XmlExport() : links(db.GetDocument().GetRegisterTable())
    {
        SetLinkedRecords(&links);
        folder = fs::temp_directory_path() / ("pellidor-xml-export-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        settings.m_strFile = CString::FromUtf8((folder / "herd.xml").string());
        db.GetDocument().BeginUpdate(0);
    }
    ~XmlExport() override
    {
        // The global pointer must be cleared here, in the destructor's body: links and db are
        // destroyed right after it, and the pointer would otherwise outlive what it points to.
        SetLinkedRecords(nullptr);
        fs::remove_all(folder);
    }

    CRegister& Animals() { return db.GetRegister(kHerdAnimals); }
    CRegister& Contacts() { return db.GetRegister(kHerdContacts); }

    // An empty name is not written to the field at all, so tests can make contacts that lack one
    // half of their name. The callback runs before the commit, so the record enters the register
    // complete.
    template <typename Fill> int AddContact(LPCTSTR forenames, LPCTSTR surname, Fill fill)
    {
        CRecord* record = Contacts().CreateRecord(nullptr, nullptr, 0, nullptr);
        if (*forenames) record->SetFieldText(contact_fields::kForenames, forenames);
        if (*surname) record->SetFieldText(contact_fields::kSurname, surname);
        fill(*record);
        // The number is read before the commit, so the record is not touched after it has been
        // handed to the register. Tests use this number as the target of an animal's links.
        const int r = record->m_nRecordNumber;
        Contacts().CommitNewRecord(record);
        return r;
    }
    int AddContact(LPCTSTR forenames, LPCTSTR surname)
    {
        return AddContact(forenames, surname, [](CRecord&) {});
    }

    // An animal with the name and the fields the callback sets.
    template <typename Fill> int Add(LPCTSTR name, Fill fill)
    {
        CRecord* record = Animals().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, name);
        fill(*record);
        const int r = record->m_nRecordNumber;
        Animals().CommitNewRecord(record);
        return r;
    }
    int Add(LPCTSTR name)
    {
        return Add(name, [](CRecord&) {});
    }

    // The scope walks the register's allocated set, so all the animals a test has added are
    // exported. Contacts are not in the scope: they reach the file through the links of those
    // animals.
    EExportOutcome Export()
    {
        CRecordIterator scope;
        scope.CRecordIteratorSet(&Animals().m_allocated);
        scope.m_pRegister = &Animals();
        return RunXmlExport(settings, scope, nullptr);
    }

    std::string File() { return ReadExportFile(folder / "herd.xml"); }

    // The record blocks of the data, without the definitions.
    std::string Data()
    {
        const std::string file = File();
        // Starting at the data keeps the field declarations out of the searches, since they carry
        // the same field numbers. A file without the tag gives an empty text, in which the
        // searches for expected content fail.
        const size_t data = file.find("  <data>");
        return data == std::string::npos ? std::string() : file.substr(data);
    }

    // That xmllint reads the file written as well-formed XML. Without xmllint the check cannot be made,
    // and the test says so (tests/support/NeededTools.h).
    void ExpectWellFormed() const
    {
        REQUIRE_TOOL("xmllint");
        // The path is quoted because it passes through a shell. A zero result means xmllint
        // accepted the file; otherwise the whole file is printed with the failure.
        EXPECT_EQ(0, std::system(("xmllint --noout " + ShellQuoted((folder / "herd.xml").string())).c_str()))
            << ReadExportFile(folder / "herd.xml");
    }

    CRecordingUi ui;
    CHerdDatabase db;
    // This must stay below db: it is built from db's register table and, as members are destroyed
    // in reverse order, it goes before the table does.
    CRegisterLinks links;
    fs::path folder;
    CXmlExportSettings settings;
};

// The two forms differ in the apostrophe alone, because the export puts its attributes between
// apostrophes; a double quote passes unchanged in both. CR LF gives one reference, not two, and
// control characters other than tab and line breaks are dropped.
TEST(XmlText, EscapesMarkupLineBreaksAndControlsAndWritesLatin9)
{
    const struct
    {
        // The input is in the program's code page, the two expected texts in ISO-8859-15. That is
        // why byte A4 appears on both sides: as output it is the euro, while as input it is the
        // currency sign, which has no byte in ISO-8859-15 and becomes &#164;.
        const char* text;
        const char* element;
        const char* attribute;
    } cases[] = {
        {"a&b<c>d", "a&#038;b&#060;c&#062;d", "a&#038;b&#060;c&#062;d"},
        {"it's \"so\"", "it's \"so\"", "it&#039;s \"so\""},
        {"one\r\ntwo\nthree\rfour", "one&#013;two&#013;three&#013;four", "one&#013;two&#013;three&#013;four"},
        {"tab\there\x01\x1f\x7f", "tab\there\x7f", "tab\there\x7f"},
        // The euro and the other seven that ISO-8859-15 places elsewhere take its bytes.
        {"\x80\x8a\x8c\x8e\x9a\x9c\x9e\x9f", "\xa4\xa6\xbc\xb4\xa8\xbd\xb8\xbe",
         "\xa4\xa6\xbc\xb4\xa8\xbd\xb8\xbe"},
        // Characters ISO-8859-15 lacks: references to their code points.
        {"\x93q\x94 \x96 \x85 \x81", "&#8220;q&#8221; &#8211; &#8230; &#129;",
         "&#8220;q&#8221; &#8211; &#8230; &#129;"},
        {"\xa4\xa6\xa8\xb4\xb8\xbc\xbd\xbe", "&#164;&#166;&#168;&#180;&#184;&#188;&#189;&#190;",
         "&#164;&#166;&#168;&#180;&#184;&#188;&#189;&#190;"},
        {"caf\xe9 \xa3", "caf\xe9 \xa3", "caf\xe9 \xa3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CString(c.element), EscapeXmlText(c.text)) << c.text;
        EXPECT_EQ(CString(c.attribute), EscapeXmlAttribute(c.text)) << c.text;
    }
}

// What a parser of the ISO-8859-15 file hands the importer for one escaped character, turned back
// into the program's code page as the importer turns it.
BYTE ReadBack(const CString& escaped)
{
    // A literal ampersand is itself escaped, so "&#" can only begin a reference. atoi reads
    // decimal despite the leading zero and stops at the semicolon: "&#038;" gives 38.
    if (escaped.Left(2) == "&#") return UnicodeToAnsi(std::atoi(LPCTSTR(escaped) + 2));
    // A character that was dropped, or that grew into several bytes, fails here before it is
    // converted.
    EXPECT_EQ(1, escaped.GetLength());
    return UnicodeToAnsi(Latin9ToUnicode((unsigned char)escaped[0]));
}

TEST(XmlText, EveryCharacterOfTheCodePageReadsBackAsItself)
{
    // The range starts at the space because the control characters below it do not all survive
    // escaping. For example, 80 is written as byte A4, read as U+20AC and turned back into 80,
    // while A4 travels as &#164; and comes back as A4.
    for (int c = 0x20; c < 0x100; ++c) {
        const char text[2] = {char(c), 0};
        EXPECT_EQ(BYTE(c), ReadBack(EscapeXmlText(text))) << c;
        EXPECT_EQ(BYTE(c), ReadBack(EscapeXmlAttribute(text))) << c;
    }
}

TEST_F(XmlExport, TheFrameAndTheDeclarationsOfBothTables)
{
    Add("Rex");
    settings.m_strDescription = "Spring herd";
    ASSERT_EQ(EExportOutcome::kDone, Export());
    const std::string file = File();
    EXPECT_EQ(0u, file.find("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n\r\n"
                            "<vozu version='2' source='pellidor' sourcever='4.65a' animal='ravo' "
                            "description='Spring herd'>\r\n  <definition>\r\n"
                            "    <table name='Cavies' tid='1'>\r\n"));
    // The closing tag and its line end are nine characters, so finding the last one at size minus
    // nine proves that nothing follows it.
    EXPECT_EQ(file.size() - 9, file.rfind("</vozu>\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(Count(file, "\n"), Count(file, "\r\n"));
    // Once in each table.
    EXPECT_EQ(2u, Count(file, "fid='102' type='date'/>"));
    EXPECT_NE(std::string::npos, file.find("fid='611' type='currency' format='%a.%b'/>"));
    EXPECT_NE(std::string::npos, file.find("fid='502' type='bool'/>"));
    // The parents are declared by the link's label and the name's.
    EXPECT_NE(std::string::npos, file.find("fid='506' type='string'/>"));
    EXPECT_EQ(std::string::npos, file.find("fid='-101'"));
    // The closing quote in the search keeps it from matching longer numbers such as 102. The
    // user's own fields stay undeclared until their setting is switched on further down.
    EXPECT_EQ(std::string::npos, file.find("fid='1' "));
    EXPECT_NE(std::string::npos, file.find("    <table name='Contacts' tid='2'>\r\n"));
    EXPECT_NE(std::string::npos, file.find("      <field name='Postcode or Zip' fid='212' type='string'/>\r\n"
                                           "    </table>\r\n  </definition>\r\n  <data>\r\n"
                                           "    <t tid='1'>\r\n      <record>\r\n"));
    // Rex links to no contact, yet the contacts' table is still written, with no records in it.
    EXPECT_NE(std::string::npos, file.find("    <t tid='2'>\r\n    </t>\r\n  </data>\r\n</vozu>\r\n"));
    ExpectWellFormed();

    settings.m_bContacts = FALSE;
    settings.m_bUserFields = TRUE;
    settings.m_strDescription.Empty();
    ASSERT_EQ(EExportOutcome::kDone, Export());
    EXPECT_NE(std::string::npos, File().find("description=''>"));
    // With contacts switched off, this one search covers both the declaration of their table and
    // its data block.
    EXPECT_EQ(std::string::npos, File().find("tid='2'"));
    EXPECT_NE(std::string::npos, File().find("fid='1' type='string'/>"));
    EXPECT_NE(std::string::npos, File().find("fid='31' type='currency' format='%a.%b'/>"));
}

TEST_F(XmlExport, ValuesOfEachKindAndTheAnimalsOwnContent)
{
    const int breeder = AddContact("Ann", "Lee");
    const int owner = AddContact("", "Moss");
    // A contact with forenames but no surname: it must give neither a group in the animal's record
    // nor a record of its own.
    const int nameless = AddContact("Only", "");
    const int sire = Add("Rex");
    Add("Pip", [&](CRecord& r) {
        r.SetFieldFlag(kSex, TRUE);
        // The values are chosen to show losses. A day of 0 must stay as 00 in 20210300, the blank
        // line between BIS and BOB must not become a title, and 1234.05 would reveal both a
        // thousands separator and a lost zero after the point.
        r.SetFieldDate(kDateOfBirth, CPartialDate(2021, 3, 0));
        r.SetFieldLink(kFather, sire);
        r.SetFieldText(kShortTitle, "Ch");
        r.SetFieldText(kAdditionalTitles, "BIS\r\n\r\nBOB");
        r.SetFieldText(kWins, "Best Young");
        r.SetFieldText(kPictureFileName2, "pip.jpg");
        r.SetFieldText(kRegNo, "R1");
        r.SetFieldDate(kRegDate, CPartialDate(2021, 5, 6));
        r.SetFieldText(kRegBodyAlt, "Club");
        r.SetFieldText(kType, "Abyssinian");
        r.SetFieldText(kAbbrevType, "Aby");
        r.SetFieldLink(kBreeder, breeder);
        r.SetFieldLink(kOwner, owner);
        r.SetFieldLink(kAdditionalOwner2, owner);
        r.SetFieldLink(kUsualVet, nameless);
        r.SetFieldText(kNotes, "first\r\nsecond");
        r.SetFieldCurrency(kSalePrice, Amount(1234.05));
        r.SetFieldCurrency(kPurchasePrice, Amount(-5.05));
    });
    ASSERT_EQ(EExportOutcome::kDone, Export());
    const std::string data = Data();
    // Cutting at Pip's name keeps fields of a record written earlier, such as Rex's, from
    // satisfying the searches. If the name is missing, substr throws and the test fails there.
    const std::string pip = data.substr(data.find("<f fid='500'>Pip</f>"));
    EXPECT_NE(std::string::npos, pip.find("<f fid='502'>1</f>"));
    EXPECT_NE(std::string::npos, pip.find("<f fid='506'>Rex</f>"));
    EXPECT_NE(std::string::npos, pip.find("<f fid='509'>20210300</f>"));
    // Amounts with a full stop and no grouping, whatever the user's currency preferences.
    EXPECT_NE(std::string::npos, pip.find("<f fid='611' format='%a.%b'>1234.05</f>"));
    EXPECT_NE(std::string::npos, pip.find("<f fid='617' format='%a.%b'>-5.05</f>"));
    EXPECT_NE(
        std::string::npos,
        pip.find(
            "        <g>\r\n          <f fid='520' short='1'>Ch</f>\r\n          <f fid='-116'>None</f>\r\n"
            "        </g>\r\n        <f fid='522'>BIS</f>\r\n        <f fid='522'>BOB</f>\r\n"
            "        <f fid='-117'>None</f>\r\n"
            "        <f fid='802'>pip.jpg</f>\r\n        <f fid='807'>Best Young</f>\r\n"
            "        <g>\r\n          <f fid='530'>R1</f>\r\n          <f fid='532'>20210506</f>\r\n"
            "        </g>\r\n        <g>\r\n          <f fid='531'>Club</f>\r\n        </g>\r\n"
            "        <f fid='710'>Abyssinian</f>\r\n        <f fid='710' short='1'>Aby</f>\r\n"
            "        <g>\r\n          <f fid='630'>Ann Lee</f>\r\n          <f fid='632'>Ann</f>\r\n"
            "          <f fid='633'>Lee</f>\r\n        </g>\r\n"
            "        <g>\r\n          <f fid='634'>Moss</f>\r\n          <f fid='637'>Moss</f>\r\n"
            "        </g>\r\n"));
    // The second owner repeats the owner's group; the vet without a surname has none.
    EXPECT_EQ(2u, Count(pip, "<f fid='637'>Moss</f>"));
    EXPECT_EQ(std::string::npos, pip.find("fid='575'"));
    EXPECT_NE(std::string::npos,
              pip.find("        <f fid='804'>first&#013;second</f>\r\n      </record>\r\n"));

    // The contacts the six links name, each once; the vet is no breeder or owner. A contact with only
    // a surname writes its name group with that alone.
    const std::string contacts = data.substr(data.find("<t tid='2'>"));
    // Ann Lee and Moss make two records. Moss is linked both as owner and as second owner, so a
    // count of three would mean one record per link.
    EXPECT_EQ(2u, Count(contacts, "<record>"));
    EXPECT_NE(std::string::npos,
              contacts.find("        <g>\r\n          <f fid='204'>Moss</f>\r\n        </g>\r\n"));
    EXPECT_EQ(std::string::npos, contacts.find("Only"));
    ExpectWellFormed();
}

TEST_F(XmlExport, AContactsAddressTravelsInThePartsOfItsFormat)
{
    CDataFormat format;
    // Each line of the definition matches a line of the address, and the comma splits the last
    // one: "Kent, AB1 2CD" gives "Kent" for field 210 and "AB1 2CD" for 212, without the space
    // after the comma.
    format.m_strDefinition = "Street1-*-1\nTownOrCity-*-1\nStateOrRegion-*-1,ZipOrPostcode-*-0";
    CRegister& contacts = Contacts();
    CNamedItemType* formats =
        db.GetDocument().FindFieldFormats(contacts.GetPrototype()->GetFormatField(contact_fields::kAddress));
    ASSERT_NE(nullptr, formats);
    // The key must be the very text stored in the contact's format field below, as that text is
    // what ties the address to this definition.
    formats->m_items.SetAt("Three lines", format.ToText());
    const int lee = AddContact("Ann", "Lee", [](CRecord& record) {
        record.SetFieldText(contact_fields::kAddress, "12 High Street\r\nMytown\r\nKent, AB1 2CD");
        record.SetFieldText(contact_fields::kAddressFormat, "Three lines");
        record.SetFieldText(contact_fields::kCountry, "England");
    });
    // Without this link the contact would not be exported at all. Its country comes from a field
    // of its own, yet it is written between the region and the postcode.
    Add("Rex", [&](CRecord& r) { r.SetFieldLink(kOwner, lee); });
    ASSERT_EQ(EExportOutcome::kDone, Export());
    EXPECT_NE(std::string::npos,
              Data().find("        <f fid='201'>Ann Lee</f>\r\n        <g>\r\n"
                          "          <f fid='206'>12 High Street</f>\r\n          <f fid='209'>Mytown</f>\r\n"
                          "          <f fid='210'>Kent</f>\r\n          <f fid='211'>England</f>\r\n"
                          "          <f fid='212'>AB1 2CD</f>\r\n        </g>\r\n      </record>\r\n"))
        << Data();
}

// The same text goes through names, titles, notes, a contact and the description, so both element
// and attribute escaping are put to the test. In the description, 01 vanishes, 80 becomes byte A4,
// 93 becomes &#8220; and E9 stays as it is.
TEST_F(XmlExport, AwkwardTextsEverywhereStillMakeAWellFormedFile)
{
    const int breeder = AddContact(kAwkward, kAwkward);
    Add(kAwkward, [&](CRecord& r) {
        r.SetFieldText(kNotes, kAwkward);
        r.SetFieldText(kFullTitle, kAwkward);
        r.SetFieldText(kWins, kAwkward);
        r.SetFieldLink(kBreeder, breeder);
    });
    settings.m_strDescription = kAwkward;
    settings.m_bUserFields = TRUE;
    ASSERT_EQ(EExportOutcome::kDone, Export());
    ExpectWellFormed();
    EXPECT_NE(std::string::npos,
              File().find("description='O&#039;Brien &#038; Sons &#060;Best&#062; \"Q\"&#013;line\ttab"
                          "\xa4&#8220;&#8211;&#8230;&#189;\xe9'>"));
}

TEST_F(XmlExport, FailureAndCancelLeaveAnEarlierFileWholeAndNothingBeside)
{
    Add("Rex");
    ASSERT_EQ(EExportOutcome::kDone, Export());
    const std::string before = File();
    // The second animal makes a finished export differ from the first one; without it, an
    // overwritten file would look the same as an untouched one.
    Add("Bella");
    // Two pumps: the first record written, then Cancel.
    ui.m_nCancelAfterPumps = 1;
    EXPECT_EQ(EExportOutcome::kCancelled, Export());
    EXPECT_EQ(before, File());
    EXPECT_EQ(1u, CountExportFiles(folder));

    ui.m_nCancelAfterPumps = -1;
    // The folder "missing" is never created, so the file cannot be opened. The user is told once,
    // and the earlier herd.xml stays the single file.
    settings.m_strFile = CString::FromUtf8((folder / "missing" / "herd.xml").string());
    ui.m_messages.clear();
    EXPECT_EQ(EExportOutcome::kFailed, Export());
    EXPECT_EQ(1u, ui.m_messages.size());
    EXPECT_EQ(1u, CountExportFiles(folder));
}

// Two animals counted twice and one contact make 5. Ann is linked from both animals but counts
// once, and Bob, whom no animal names, does not count; either mistake would give 6.
TEST_F(XmlExport, TheProgressCountsAnimalsTwiceAndTheContactsWritten)
{
    const int ann = AddContact("Ann", "Lee");
    AddContact("Bob", "Hay");
    Add("Rex", [&](CRecord& r) { r.SetFieldLink(kBreeder, ann); });
    Add("Bella", [&](CRecord& r) { r.SetFieldLink(kOwner, ann); });
    ASSERT_EQ(EExportOutcome::kDone, Export());
    ASSERT_EQ(1u, ui.m_progress.size());
    // Calling back() on an empty list is undefined, so the test has to stop here if no progress
    // was reported.
    ASSERT_FALSE(ui.m_progress[0]->m_ranges.empty());
    EXPECT_EQ(std::make_pair(LONGLONG(5), LONGLONG(5)), ui.m_progress[0]->m_ranges.back());
}

TEST(XmlExportSettings, RemembersItsChoicesAndResetsOnAnythingElse)
{
    CXmlExportSettings settings;
    settings.m_strFile = "/home/breeder/herd.xml";
    // The comma and the quotes are characters the list encoding itself uses, so this description
    // checks that they come through the stored text intact.
    settings.m_strDescription = "a, \"b\"";
    settings.m_bContacts = FALSE;
    settings.m_bUserFields = TRUE;
    EXPECT_EQ(EncodedList({"a", "/home/breeder/herd.xml", "a, \"b\"", "f", "t"}), settings.ToText());
    CXmlExportSettings read;
    read.FromText(settings.ToText());
    EXPECT_EQ(settings.ToText(), read.ToText());

    // In turn: another leading letter, one text too few, one too many, two texts that are neither
    // "t" nor "f" where a choice belongs, and a list whose quote is never closed.
    for (const CString& bad :
         {EncodedList({"b", "x", "d", "f", "t"}), EncodedList({"a", "x", "d", "f"}),
          EncodedList({"a", "x", "d", "f", "t", "t"}), EncodedList({"a", "x", "d", "q", "t"}),
          EncodedList({"a", "x", "d", "t", "i"}), CString("\"unclosed")}) {
        // A value that is not the default is put in before each reading. A reader that merely gave
        // up on a bad text would leave it standing, and the comparison with fresh settings would
        // fail.
        read.m_strFile = "kept?";
        read.FromText(bad);
        EXPECT_EQ(CXmlExportSettings().ToText(), read.ToText()) << bad;
    }
}

} // namespace
