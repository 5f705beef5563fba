// The import of another database of the program: the passes' order, the options' stored text, a
// database copied record by record into an empty one and matched whole the second time, tagged records
// only, and a source that does not open.

#include "interchange/import/DatabaseImport.h"

#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportLinkTargets.h"
#include "persist/CommaText.h"
#include "records/animals/AnimalFields.h"
#include "persist/UiServices.h"
#include "platform/base/Document.h"
#include "store/document/DatabaseDocument.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tools/dbgen/HerdRegisters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A source database as the program makes one: every register of the generated herd's program order.
class CHerdSourceDocument : public CDatabaseDocument
{
public:
    // The table is filled with registers that are members of this document, so they live as long
    // as the document and need no separate freeing.
    CHerdSourceDocument() { AttachHerdRegisters(GetRegisterTable(), m_registers); }

private:
    CRegister m_registers[kHerdRegisterCount];
};

// Joins the import driver to a database source: the driver calls the overrides, and they pass the
// work on to m_source. Options and source sit in the importer, so a test sets the options before
// RunImport and may run the same importer twice.
class CDatabaseTestImporter : public CImportSession
{
public:
    explicit CDatabaseTestImporter(CRegistersDocument& document)
        : CImportSession(document, m_options, kHerdAnimals), m_source(document)
    {
        m_bAutomaticMode = TRUE;
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        // Both sides are cast without a check, which holds as long as this session is only given
        // database options.
        static_cast<CImportDatabaseOptions&>(destination)
            .CopyFrom(static_cast<const CImportDatabaseOptions&>(source));
    }
    // The returned text is the reason for a failure, and an empty one means that the source is
    // open.
    CString OpenSource(LPCTSTR fileName) override { return m_source.Open(m_options, fileName); }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL BeginPass(int pass) override { return m_source.BeginPass(pass); }
    // The importer hands itself over, so that the source can put the values of the record it reads
    // into the session's current record.
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

    CImportDatabaseOptions m_options;
    CDatabaseImportSource m_source;
};

class DatabaseImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The import code makes its source document through this replaceable maker, so it gets one
        // with the herd's registers. The former maker is kept, because the setting is global and
        // would otherwise reach into later tests.
        m_previous = SetImportSourceDatabaseMaker(
            [] { return std::unique_ptr<CDatabaseDocument>(new CHerdSourceDocument); });
        m_folder =
            std::filesystem::temp_directory_path() / ("pellidor-dbimport-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        SetImportSourceDatabaseMaker(m_previous);
        std::filesystem::remove_all(m_folder);
    }
    // The name is the same for every call, so a second call in one test replaces the earlier
    // source. The stream is closed when its statement ends, before the path is handed to an
    // importer.
    CString Write(const std::vector<char>& bytes)
    {
        const std::filesystem::path path = m_folder / "source.cav";
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return CString::FromUtf8(path.string());
    }
    // Imports the saved source database into the target, the record types given.
    CImportResult ImportInto(CImportDatabase& target, const std::vector<char>& bytes, DWORD recordTypes)
    {
        CDatabaseTestImporter importer(target.Document());
        importer.m_options.m_nRecordTypes = recordTypes;
        importer.m_options.m_strFileName = Write(bytes);
        return RunImport(importer);
    }

    ImportSourceDatabaseMaker m_previous;
    std::filesystem::path m_folder;
};

// Every record of the registers as sorted lines of its stored values, each link given as the identifying
// values of the record it names.
std::vector<std::string> Describe(CRegistersDocument& document)
{
    std::vector<std::string> lines;
    for (int n = 0; n < document.GetRegisterCount(); ++n) {
        CRegister& reg = *document.GetRegister(n);
        CIdArray fields;
        GetImportableFields(fields, reg);
        // Walks the allocated records only, asking each time for the next one from r + 1 on, so
        // gaps left in the numbering are passed over.
        for (int r = reg.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
             r = reg.m_allocated.NextMember(r + 1)) {
            std::string line = std::to_string(n) + ":";
            for (INT_PTR f = 0; f < fields.GetSize(); ++f) {
                const int id = int(fields[f]);
                // Computed fields are left out, so the comparison rests on stored values alone.
                if (reg.GetSchema()->m_fieldFlags[id] & kFieldComputed) continue;
                CRecord* record = reg.GetRecord(r);
                // Empty fields leave no trace in the line. This also keeps empty links away from
                // the code below, which uses the linked record's number without testing it.
                if (record->IsFieldEmpty(id, CFieldType::kCurrentValues)) continue;
                line += " " + std::to_string(id) + "=";
                // A null register means that the field is no link, and its own text is enough.
                CRegister* linked = GetLinkTargetRegister(reg, id);
                if (!linked) {
                    line += LPCTSTR(record->GetFieldText(id, CFieldType::kCurrentValues));
                    continue;
                }
                CIdArray identifying;
                CDatabaseImportSource::GetIdentifyingFields(*linked, identifying);
                const int other = GetLinkedRecord(*record, id);
                // Each identifying value gets its own brackets, so that a surname and a forename
                // cannot run together and make two different contacts look alike.
                for (INT_PTR k = 0; k < identifying.GetSize(); ++k)
                    line += std::string("[") +
                            LPCTSTR(linked->GetRecord(other)->GetFieldText(int(identifying[k]),
                                                                           CFieldType::kCurrentValues)) +
                            "]";
            }
            lines.push_back(line);
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// 511 is 2^9 - 1, the nine lowest bits set, which matches the nine passes expected for it below.
constexpr DWORD kEveryRecordType = 511;

TEST(DatabaseImportPasses, AlwaysInImportOrderWhateverTheBits)
{
    // The order is not that of the pass numbers: 4, 7 and 6 come ahead of 3. The third check shows
    // the same with fewer types, where 7 still precedes 3, and no bits at all give no passes.
    EXPECT_EQ(GetDatabaseImportPasses(kEveryRecordType), (std::vector<int>{0, 1, 2, 4, 7, 6, 3, 5, 8}));
    EXPECT_EQ(GetDatabaseImportPasses(kImportAnimals | kImportContacts), (std::vector<int>{0, 1}));
    EXPECT_EQ(GetDatabaseImportPasses(kImportShows | kImportVaccinations | kImportAccounts),
              (std::vector<int>{7, 3, 8}));
    EXPECT_TRUE(GetDatabaseImportPasses(0).empty());
}

TEST(DatabaseImportOptions, StoredTextReadsVersionsAAndBAndRefusesAnyOtherShape)
{
    CImportDatabaseOptions options;
    options.m_nRecordTypes = kImportContacts | kImportShows;
    options.m_bTaggedOnly = 1;
    options.m_bTagInserted = 1;
    CStringArray items;
    // The stored text is itself a list of texts: the version letter, the options common to all
    // imports, the record types as a decimal number, and the letter for tagged records only. It is
    // decoded here so that each item can be checked alone.
    ASSERT_TRUE(DecodeStringList(options.ToText(), items));
    ASSERT_EQ(items.GetSize(), 4);
    EXPECT_EQ(items[0], "b");
    EXPECT_EQ(items[2], "257");
    EXPECT_EQ(items[3], "t");

    // The common part is taken from a real stored text, so the lists built below can be refused
    // only for the item that each row changes.
    const CString common = items[1];
    // Version b needs four items and version a three; one too many or too few is refused. Version
    // a has no place for the tagged choice, so it reads as 0. The number must be digits throughout
    // and fit a DWORD: "5x", the empty text and 99999999999, which is above 4294967295, all fail.
    // A refused text gives 2, 0, 0 and takes nothing over from its good items.
    const struct
    {
        std::vector<const char*> items;
        DWORD types;
        int taggedOnly;
        int tagInserted;
    } cases[] = {
        {{"b", common, "257", "t"}, 257, 1, 1},
        {{"a", common, "5"}, 5, 0, 1},
        {{"b", common, "5x", "t"}, 2, 0, 0},
        {{"a", common, "5", "t"}, 2, 0, 0},
        {{"b", common, "5"}, 2, 0, 0},
        {{"b", common, "5", "q"}, 2, 0, 0},
        {{"c", common, "5", "t"}, 2, 0, 0},
        {{"b", common, "", "t"}, 2, 0, 0},
        {{"b", common, "99999999999", "t"}, 2, 0, 0},
    };
    for (const auto& c : cases) {
        CStringArray list;
        for (const char* item : c.items)
            list.Add(item);
        CImportDatabaseOptions read;
        read.FromText(EncodeStringList(list));
        EXPECT_EQ(read.m_nRecordTypes, c.types) << c.items[0] << " " << c.items[2];
        EXPECT_EQ(read.m_bTaggedOnly, c.taggedOnly) << c.items[0] << " " << c.items[2];
        EXPECT_EQ(read.m_bTagInserted, c.tagInserted) << c.items[0] << " " << c.items[2];
    }
}

TEST(DatabaseImportFields, AnimalsAreNamedByNameAndContactsBySurnameForenameAndTitle)
{
    CImportDatabase db;
    CIdArray ids;
    CDatabaseImportSource::GetIdentifyingFields(db.Animals(), ids);
    // The lower bound guards the index that follows and leaves room for further identifying
    // fields; only the leading ones and their order are fixed here.
    ASSERT_GE(ids.GetSize(), 1);
    EXPECT_EQ(int(ids[0]), kHerdAnimalName);
    CDatabaseImportSource::GetIdentifyingFields(db.Contacts(), ids);
    ASSERT_GE(ids.GetSize(), 2);
    EXPECT_EQ(int(ids[0]), kHerdContactSurname);
    EXPECT_EQ(int(ids[1]), kHerdContactForename);
}

TEST_F(DatabaseImport, AnEmptyDatabaseGetsTheSameRecordsAndASecondImportAddsNone)
{
    std::vector<char> bytes;
    std::vector<std::string> expected;
    {
        // The source lives only in this block. Its bytes and its description are taken while it
        // exists, and the import then works from the file alone.
        CImportDatabase source;
        bytes = source.SavedBytes();
        expected = Describe(source.Document());
    }
    const CString path = Write(bytes);
    // The argument false gives a database without the sample records, so whatever is found in it
    // later came through the import.
    CImportDatabase target(false);
    CScriptedImportQuestions questions;
    CDatabaseTestImporter importer(target.Document());
    importer.m_options.m_nRecordTypes = kEveryRecordType;
    importer.m_options.m_strFileName = path;
    const CImportResult first = RunImport(importer);
    ASSERT_EQ(first.m_nOutcome, kImportCommitted);
    // The sample database holds five records: the contacts Ann and Bob and the animals Rex, Bella
    // and Pip.
    EXPECT_EQ(first.m_nAdded, 5);
    EXPECT_EQ(first.m_nUpdated, 0);
    EXPECT_EQ(Describe(target.Document()), expected);

    // Each pass counts its source records, so that Add All can name them.
    CDatabaseImportSource counted(target.Document());
    ASSERT_EQ(counted.Open(importer.m_options, path), CString());
    // Before a pass has begun there is no register to count in, and -1 says so. It must not be
    // added to a total, which is why the loop counts only after BeginPass has succeeded.
    EXPECT_EQ(counted.CountRecords(), -1);
    int records = 0;
    // BeginPass returns FALSE for the first number past the last pass, so the loop needs no count
    // of passes.
    for (int pass = 0; counted.BeginPass(pass); ++pass)
        records += counted.CountRecords();
    EXPECT_EQ(records, 5);
    counted.Close();

    // Every record matches one with the same values, so the run changes nothing and says so.
    const CImportResult second = RunImport(importer);
    EXPECT_EQ(second.m_nOutcome, kImportEmpty);
    EXPECT_EQ(second.m_nAdded, 0);
    EXPECT_EQ(Describe(target.Document()), expected);
    EXPECT_TRUE(questions.m_warnings.empty());
}

// Into a database holding the same records: the counts agree with what changed in it, and the records
// that matched and changed nothing are told as such.
TEST_F(DatabaseImport, TheCountsAgreeWithWhatTheDatabaseHoldsAfter)
{
    std::vector<char> bytes;
    {
        CImportDatabase source;
        CRegister& animals = source.Animals();
        // The changes are made between BeginUpdate and EndUpdate(TRUE), and the bytes are taken
        // only after that, so the saved file contains them.
        source.Document().BeginUpdate(0);
        CRecord* pip = animals.BeginUpdate(source.m_nPip);
        pip->SetFieldText(animal_fields::kNotes, "Shy");
        animals.CommitUpdate(pip);
        CRecord* nova = animals.CreateRecord(nullptr, nullptr, 0x2, nullptr);
        nova->SetFieldText(kHerdAnimalName, "Nova");
        // The link is given as a record number of the source. Pip may have another number in the
        // target, so the import has to find him there by his identifying values.
        nova->SetFieldLink(kHerdAnimalFather, source.m_nPip);
        animals.CommitNewRecord(nova);
        source.Document().EndUpdate(TRUE);
        bytes = source.SavedBytes();
    }
    CImportDatabase target;
    // The snapshot gives a count that does not depend on the importer's own: it compares the
    // database before and after, and the two results must agree.
    const CDatabaseSnapshot before(target.Document());
    CScriptedImportQuestions questions;
    const CImportResult result = ImportInto(target, bytes, kEveryRecordType);
    ASSERT_EQ(result.m_nOutcome, kImportCommitted);
    const CDatabaseChanges changes = CDatabaseSnapshot(target.Document()).ChangesSince(before);
    // The source has six records. Nova is new, Pip gains a note, and the other four match without
    // a change: 1 + 1 + 4 = 6.
    EXPECT_EQ(changes.m_nAdded, 1);
    EXPECT_EQ(changes.m_nUpdated, 1);
    EXPECT_EQ(result.m_nAdded, changes.m_nAdded);
    EXPECT_EQ(result.m_nUpdated, changes.m_nUpdated);
    // Ann, Bob, Rex and Bella.
    EXPECT_EQ(result.m_tally.m_nUnchanged, 4);
}

// A link of the source that names a record the source lacks is left empty and told in the summary, the
// record coming in with the rest of its values.
TEST_F(DatabaseImport, ALinkToARecordTheSourceLacksIsCountedInTheSummary)
{
    std::vector<char> bytes;
    {
        CImportDatabase source;
        source.Document().BeginUpdate(0);
        CRecord* nova = source.Animals().CreateRecord(nullptr, nullptr, 0x2, nullptr);
        nova->SetFieldText(kHerdAnimalName, "Nova");
        nova->SetFieldText(animal_fields::kNotes, "Shy");
        // The sample has only a handful of records, so 777 names none of them, and the link is
        // dead from the start.
        nova->SetFieldLink(kHerdAnimalFather, 777);
        source.Animals().CommitNewRecord(nova);
        source.Document().EndUpdate(TRUE);
        bytes = source.SavedBytes();
    }
    CImportDatabase target;
    CScriptedImportQuestions questions;
    // Only animals are imported, which keeps the contacts out of the counts: Rex, Bella and Pip
    // match unchanged and Nova is added, four records in all.
    const CImportResult result = ImportInto(target, bytes, kImportAnimals);
    ASSERT_EQ(result.m_nOutcome, kImportCommitted);
    // The notice names the field, the position of the record in the source and the value that
    // failed. Nova was created last and is therefore record 4, and as there is no name to show for
    // the link, it appears as its number, '#777'.
    EXPECT_EQ(questions.m_notices,
              std::vector<std::string>{
                  ": 4 import record(s): 0 record(s) were updated, 1 record(s) were added; 3 "
                  "import record(s) "
                  "matched a record already in the database and changed nothing\n\n"
                  "1 value of Father could not be read and was left empty:\n  record 4 '#777'"});
    const int nova = target.Find(target.Animals(), kHerdAnimalName, "Nova");
    ASSERT_GE(nova, 0);
    EXPECT_EQ(target.Text(target.Animals(), nova, animal_fields::kNotes), "Shy");
    EXPECT_EQ(target.Link(target.Animals(), nova, kHerdAnimalFather), CRecordSet::kNoRecord);
}

TEST_F(DatabaseImport, TaggedOnlyWithNoTagsIsAnEmptyImport)
{
    std::vector<char> bytes;
    {
        CImportDatabase source;
        // The tags are cleared in every register before saving, because they travel with the file
        // and a single tagged record would be enough to make the import not empty.
        for (int n = 0; n < source.Document().GetRegisterCount(); ++n)
            source.Document().GetRegister(n)->SetAllTags(FALSE);
        bytes = source.SavedBytes();
    }
    const CString path = Write(bytes);
    CImportDatabase target(false);
    CScriptedImportQuestions questions;
    CDatabaseTestImporter importer(target.Document());
    importer.m_options.m_nRecordTypes = kEveryRecordType;
    importer.m_options.m_bTaggedOnly = 1;
    importer.m_options.m_strFileName = path;
    EXPECT_EQ(RunImport(importer).m_nOutcome, kImportEmpty);
    EXPECT_EQ(target.Count(target.Animals()), 0);
}

// Everything the program shows while it lives: message boxes (answered OK) and the documents' error
// reports.
class CShownMessages : public CUiServices
{
public:
    CShownMessages()
    {
        SetUiServices(this);
        m_previous =
            CDocument::SetErrorReporter([this](const CString& text) { m_shown.push_back(LPCTSTR(text)); });
    }
    ~CShownMessages() override
    {
        CDocument::SetErrorReporter(m_previous);
        SetUiServices(nullptr);
    }
    int ShowMessage(LPCTSTR text, UINT, UINT) override
    {
        m_shown.push_back(text);
        return 1;
    }

    std::vector<std::string> m_shown;

private:
    CDocument::Reporter m_previous;
};

// A source that does not open says why in one message, the open's own, and nothing is imported.
TEST_F(DatabaseImport, ASourceThatDoesNotOpenImportsNothingAndSaysWhyOnce)
{
    std::vector<char> bytes;
    {
        CImportDatabase source;
        bytes = source.SavedBytes();
    }
    const struct
    {
        const char* name;
        std::vector<char> bytes;
        const char* reason;
    } cases[] = {
        {"cut short", std::vector<char>(bytes.begin(), bytes.begin() + std::ptrdiff_t(bytes.size() / 2)),
         "Corrupt file (invalid register data encountered)"},
        {"not a database", std::vector<char>(100, 'x'), "document expected"},
        {"empty", {}, "An unexpected end of file was found while reading"},
    };
    for (const auto& c : cases) {
        const CString path = Write(c.bytes);
        CImportDatabase target;
        // The whole saved content is kept, not just a count of records, so that any trace of the
        // failed import would show.
        const std::vector<char> before = target.SavedBytes();
        // Created after the databases and before the run, so that it catches only what the import
        // itself shows. The one message has to go through the import's questions, and this list
        // has to stay empty.
        CShownMessages shown;
        CScriptedImportQuestions questions;
        CDatabaseTestImporter importer(target.Document());
        importer.m_options.m_nRecordTypes = kEveryRecordType;
        importer.m_options.m_strFileName = path;
        EXPECT_EQ(RunImport(importer).m_nOutcome, kImportSourceFailed) << c.name;
        EXPECT_EQ(target.SavedBytes(), before) << c.name;
        // The first entry is read only when the check fails, and then the list has at least one,
        // so the index is in range.
        EXPECT_TRUE(shown.m_shown.empty()) << c.name << ": " << shown.m_shown[0];
        // This check ends the test when it fails, since the next line needs a first warning to
        // search. The reason is looked for as a part of the message, which may have more text
        // around it.
        ASSERT_EQ(questions.m_warnings.size(), 1u) << c.name;
        EXPECT_NE(questions.m_warnings[0].find(c.reason), std::string::npos) << questions.m_warnings[0];
    }
}

} // namespace
