// The text export's bytes: a field list delimited and quoted as the layout says, each value read back
// whole by Python's csv module, headings, export strings, line breaks inside values, the clipboard
// road, Cancel and a file that cannot be written.

#include "interchange/export/TextExport.h"

#include "interchange/export/TextExportSettings.h"
#include "persist/ClipboardText.h"
#include "persist/CommaText.h"
#include "platform/base/File.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/ExportLayout.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "tests/persist/RecordingUi.h"
#include "tests/store/indexes/IndexFixtures.h"
#include "tests/support/NeededTools.h"
#include "tests/support/ShellQuoted.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Exports a small register of cavies as text and compares the result byte by byte, then checks how
// the export's settings are stored and read. The fixture fills the register, makes an index over
// it and prepares a layout with two fields; tests change the layout and run the export through
// ExportTo, which builds a fresh scope per run. The outcome is seen in three places: the file in a
// temporary folder, the clipboard, and the recording user interface, which keeps messages and
// progress windows. One test hands the file to Python, so that an independent reader judges the
// quoting.
constexpr int kExportNotes = 3;

class CExportRecord : public CRecord
{
    DECLARE_DYNCREATE(CExportRecord)
public:
    CExportRecord();
    CRecord* Clone() const override { return nullptr; }
};

const CRecordSchema& ExportSchema()
{
    // The schema is built on the first call and kept for the life of the process, so records can
    // hold a plain pointer to it. The record's constructor calls this function, so no record may
    // be created inside the initialiser: it would enter the unfinished static again.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kIndexedName, 0, "Name\nName\nName\nName\n20", "");
        // The third text, "Remarks", differs from the others on purpose of the check: layouts and
        // export strings find the field as "Notes", while the heading line must show "Remarks".
        made->AddTextField(kExportNotes, kFieldMultiLine, "Notes\nNotes\nRemarks\nNotes\n60", "");
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_strSingularName = "cavy";
        made->m_strPluralName = "cavies";
        made->m_pRecordClass = RUNTIME_CLASS(CExportRecord);
        return made;
    }();
    return *schema;
}

IMPLEMENT_DYNCREATE(CExportRecord, CRecord)

CExportRecord::CExportRecord()
{
    // SizeValueArrays takes no arguments and works from what the record already holds, so the
    // schema has to be set before it.
    m_pSchema = &ExportSchema();
    SizeValueArrays();
}

CString FieldItemText(LPCTSTR name, LPCTSTR label = "")
{
    CStringArray item;
    item.Add("b");
    item.Add(name);
    // An empty list is encoded on its own first, so that it fills one entry of the outer list.
    item.Add(EncodeStringList(CStringArray()));
    item.Add(label);
    item.Add("");
    return EncodeStringList(item);
}

std::string ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps CR LF as two bytes on every platform. A file that can't be opened gives an
    // empty string, so a comparison with expected bytes fails instead of passing unnoticed.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class TextExport : public ::testing::Test
{
protected:
    TextExport() : herd(ExportSchema())
    {
        // The records are placed as 2, 0, 1, so an export that followed the order of insertion
        // would be caught. Their notes cover a line break, an empty value, and a quotation mark
        // together with a comma.
        Put(2, "Crocus", "1 High St\nTown");
        Put(0, "Amber", "");
        Put(1, "Bramble", "x\"y, z");
        // The scope is the register's records, in their numbers' order; the index only leads to them.
        index = MakeIndex(herd.reg, CIndexItemList(), CIndexConditionList(FALSE));
        // The process number keeps test programs running at the same time out of each other's
        // folder. Tests within one process reuse the name, which works because the destructor
        // removes the folder.
        folder =
            std::filesystem::temp_directory_path() / ("pellidor-text-export-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        layout.m_fields.Add(FieldItemText("Name"));
        layout.m_fields.Add(FieldItemText("Notes"));
        // Delimiter and headings stay as the layout's constructor sets them; the first test shows
        // these to be a comma and a heading line.
        layout.m_nQuote = CExportLayout::kDoubleQuote;
    }
    ~TextExport() override { std::filesystem::remove_all(folder); }

    void Put(int r, LPCTSTR name, LPCTSTR notes)
    {
        CRecord* record = herd.reg.CreateRecordObject();
        record->SetFieldText(kIndexedName, name);
        // An empty text is not set at all, so the export also meets a field that was left
        // untouched. The pointer is read here, so it must not be null.
        if (*notes) record->SetFieldText(kExportNotes, notes);
        herd.reg.m_allocated.Add(r);
        herd.reg.PlaceRecord(CRegister::kAddRecord, r, record);
    }

    // A path as the program spells it.
    static std::string Spelt(const std::filesystem::path& path)
    {
        return CString::FromUtf8(path.string()).Str();
    }

    ETextExportOutcome ExportTo(const std::filesystem::path& path, BOOL toClipboard = FALSE)
    {
        // A scope is walked by the export, so each run gets a new one starting at record 0; cases
        // that export in a loop depend on that.
        CRecordIterator scope(index, 0, CRecordIterator::kAllInRegister);
        return RunTextExport(layout, scope, toClipboard, Spelt(path).c_str(), nullptr);
    }

    std::string ExportedBytes()
    {
        // The name is the same for each call, so a second export in one test also has to replace
        // the file of the first completely.
        const auto path = folder / "herd.csv";
        EXPECT_EQ(ExportTo(path), ETextExportOutcome::kDone);
        return ReadBytes(path);
    }

    CRecordingUi ui;
    CIndexedRegister herd;
    CRecordIndex* index = nullptr;
    CExportLayout layout;
    std::filesystem::path folder;
};

TEST_F(TextExport, FieldListWritesQuotedValuesWithQuotesDoubledAndCrLfLineEnds)
{
    EXPECT_EQ(ExportedBytes(), "\"Name\",\"Remarks\"\r\n"
                               "\"Amber\",\"\"\r\n"
                               "\"Bramble\",\"x\"\"y, z\"\r\n"
                               "\"Crocus\",\"1 High St\r\nTown\"\r\n");
    ASSERT_EQ(ui.m_progress.size(), 1u);
    EXPECT_EQ(ui.m_progress[0]->m_message, "Exporting...");
    // The last range reported is 3 of 3, one step for each record; the heading line is not
    // counted.
    EXPECT_EQ(ui.m_progress[0]->m_ranges.back(), std::make_pair(LONGLONG(3), LONGLONG(3)));
    EXPECT_TRUE(ui.m_progress[0]->m_bClosed);
    EXPECT_TRUE(ui.m_messages.empty());
}

TEST_F(TextExport, DelimitersQuotesHeadingsAndDiacriticsAsTheLayoutSays)
{
    // "|;" and "#*" show that just the first character of an "other" text counts, and the ";"
    // beside tab or comma must be ignored. A mark inside a value is doubled only when it is the
    // one in use: x"y stays as it is between single quotes. Without a mark, a value holding a
    // quotation mark or a line break still gets double ones.
    struct
    {
        int delimiter;
        LPCTSTR otherDelimiter;
        int quote;
        LPCTSTR otherQuote;
        BOOL headings;
        const char* bytes;
    } cases[] = {
        {CExportLayout::kTab, ";", CExportLayout::kNoQuote, "", FALSE,
         "Amber\t\r\nBramble\t\"x\"\"y, z\"\r\nCrocus\t\"1 High St\r\nTown\"\r\n"},
        {CExportLayout::kOtherDelimiter, "|;", CExportLayout::kSingleQuote, "", TRUE,
         "'Name'|'Remarks'\r\n'Amber'|''\r\n'Bramble'|'x\"y, z'\r\n'Crocus'|'1 High St\r\nTown'\r\n"},
        {CExportLayout::kComma, ";", CExportLayout::kOtherQuote, "#*", FALSE,
         "#Amber#,##\r\n#Bramble#,#x\"y, z#\r\n#Crocus#,#1 High St\r\nTown#\r\n"},
        // An empty "other" quote writes no quotation marks but where a value needs them.
        {CExportLayout::kComma, ";", CExportLayout::kOtherQuote, "", FALSE,
         "Amber,\r\nBramble,\"x\"\"y, z\"\r\nCrocus,\"1 High St\r\nTown\"\r\n"},
    };
    for (const auto& c : cases) {
        // The layout belongs to the fixture and carries over from case to case, so all five
        // settings are assigned each time.
        layout.m_nDelimiter = c.delimiter;
        layout.m_strOtherDelimiter = c.otherDelimiter;
        layout.m_nQuote = c.quote;
        layout.m_strOtherQuote = c.otherQuote;
        layout.m_bHeadings = c.headings;
        EXPECT_EQ(ExportedBytes(), c.bytes);
    }
}

// Python's csv module reads the file with the layout's delimiter and quotation mark (the double one
// where the layout has none) and writes the cells back joined by unit and record separators.
std::string ReadBackWithPythonCsv(const std::filesystem::path& csv, char delimiter, char quote)
{
    const auto cells = csv.string() + ".cells";
    // newline='' stops Python from translating line ends when reading and when writing, so CR LF
    // inside a value comes back unchanged. The doubled backslashes leave the escapes for Python to
    // resolve, not the C++ compiler.
    const std::string script =
        "import csv,sys\n"
        "p,o,d,q=sys.argv[1:5]\n"
        "with open(p,newline='',encoding='cp1252') as f: rows=list(csv.reader(f,delimiter=chr(int(d)),"
        "quotechar=chr(int(q))))\n"
        "with open(o,'w',newline='',encoding='cp1252') as f: f.write('\\x1e'.join('\\x1f'.join(r) for r in "
        "rows))\n";
    const auto scriptPath = csv.string() + ".py";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before Python opens it.
    std::ofstream(scriptPath) << script;
    // Delimiter and mark travel as decimal character codes, a tab as 9, which spares them from the
    // shell's own reading of such characters.
    const std::string command = "python3 " + ShellQuoted(scriptPath) + " " + ShellQuoted(csv.string()) + " " +
                                ShellQuoted(cells) + " " + std::to_string(int(delimiter)) + " " +
                                std::to_string(int(quote));
    // A failed run returns a text that no expected result equals, so it shows up as a failed
    // comparison.
    if (std::system(command.c_str()) != 0) return "python3 failed";
    return ReadBytes(cells);
}

TEST_F(TextExport, EveryValueReadsBackWholeInItsColumnWithPythonsCsvModule)
{
    REQUIRE_TOOL("python3");
    Put(3, "O'Neil, \"Sandy\"", "tab\there | pipe; semi #1\n\"quoted\"");
    // A value that is nothing but a quotation mark is the tightest case: between double marks it
    // is written as four of them, the outer pair and the doubled one. The byte E9 checks that the
    // file stays in the one-byte encoding the script reads.
    Put(4, "Ch\xE9ri", "\"");
    // Each value as it stands in the database, the line breaks of a file being CR LF.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Name", "Remarks"},
        {"Amber", ""},
        {"Bramble", "x\"y, z"},
        {"Crocus", "1 High St\r\nTown"},
        {"O'Neil, \"Sandy\"", "tab\there | pipe; semi #1\r\n\"quoted\""},
        {"Ch\xE9ri", "\""},
    };
    std::string joined;
    // Cells are joined by 1F and rows by 1E, characters that occur in none of the values, so a
    // cell split in two or moved to another column changes the joined text.
    for (const auto& [name, notes] : expected)
        joined += (joined.empty() ? "" : "\x1e") + name + "\x1f" + notes;

    // The last two members are what Python is told. Where the layout has no mark they name the
    // double one, since values that need quoting are still written with it.
    struct
    {
        int delimiter;
        LPCTSTR otherDelimiter;
        int quote;
        LPCTSTR otherQuote;
        char readDelimiter;
        char readQuote;
    } cases[] = {
        {CExportLayout::kComma, "", CExportLayout::kDoubleQuote, "", ',', '"'},
        {CExportLayout::kComma, "", CExportLayout::kNoQuote, "", ',', '"'},
        {CExportLayout::kTab, "", CExportLayout::kNoQuote, "", '\t', '"'},
        {CExportLayout::kOtherDelimiter, ";", CExportLayout::kSingleQuote, "", ';', '\''},
        {CExportLayout::kOtherDelimiter, "|", CExportLayout::kOtherQuote, "#", '|', '#'},
    };
    for (const auto& c : cases) {
        layout.m_nDelimiter = c.delimiter;
        layout.m_strOtherDelimiter = c.otherDelimiter;
        layout.m_nQuote = c.quote;
        layout.m_strOtherQuote = c.otherQuote;
        const auto path = folder / "herd.csv";
        ASSERT_EQ(ExportTo(path), ETextExportOutcome::kDone);
        EXPECT_EQ(ReadBackWithPythonCsv(path, c.readDelimiter, c.readQuote), joined)
            << "delimiter " << c.readDelimiter << ", quote " << c.readQuote << ":\n"
            << ReadBytes(path);
    }
}

TEST_F(TextExport, ExportStringIsTheWholeLineWithoutHeadingsOrQuotes)
{
    Put(3, "D\xE9j\xE0", "");
    // The fixture's double quotes and headings are still set in the layout; the export string has
    // to override both. A line break inside a value becomes CR LF here too, and the accented
    // letters of record 3 come out as "Deja".
    layout.m_bUseExportString = TRUE;
    layout.m_strExportString = "<Name> (<Notes>)";
    layout.m_bRemoveDiacritics = TRUE;
    EXPECT_EQ(ExportedBytes(), "Amber ()\r\nBramble (x\"y, z)\r\nCrocus (1 High St\r\nTown)\r\nDeja ()\r\n");
}

TEST_F(TextExport, TheClipboardGetsTheSameBytesAndAFileIsLeftAlone)
{
    const auto path = folder / "untouched.csv";
    EXPECT_EQ(ExportTo(path, TRUE), ETextExportOutcome::kDone);
    CString text;
    ASSERT_TRUE(GetClipboardText(text));
    EXPECT_EQ(std::string(text), "\"Name\",\"Remarks\"\r\n\"Amber\",\"\"\r\n\"Bramble\",\"x\"\"y, z\"\r\n"
                                 "\"Crocus\",\"1 High St\r\nTown\"\r\n");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(TextExport, CancelWritesNothingToTheFileOrTheClipboard)
{
    const auto path = folder / "herd.csv";
    std::ofstream(path) << "the export before";
    // Both destinations are given earlier contents, so a cancelled export that had emptied or
    // partly written either would be seen.
    CopyTextToClipboard(nullptr, "copied before");
    ui.m_nCancelAfterPumps = 1;
    EXPECT_EQ(ExportTo(path), ETextExportOutcome::kCancelled);
    ASSERT_FALSE(ui.m_progress.empty());
    EXPECT_EQ(ui.m_progress.back()->m_nPumps, 2) << "the loop ends after the record that saw Cancel";
    EXPECT_EQ(ReadBytes(path), "the export before");
    // The one entry is herd.csv itself, so a temporary file left behind would make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "no new file left beside it";

    EXPECT_EQ(ExportTo(path, TRUE), ETextExportOutcome::kCancelled);
    CString text;
    ASSERT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, "copied before");
    EXPECT_TRUE(ui.m_messages.empty());
}

TEST_F(TextExport, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft)
{
    // The folder "missing" is not created, so opening the file fails before the first record is
    // read. The count of 0 below shows that the export did not create the folder either.
    const auto path = folder / "missing" / "herd.csv";
    EXPECT_EQ(ExportTo(path), ETextExportOutcome::kFailed);
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text, "Failed to open file " + Spelt(path) + " for write access.");
    EXPECT_TRUE(ui.m_progress.empty()) << "no progress window for an export that cannot start";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 0);
}

TEST_F(TextExport, AFolderThatCannotBeFlushedIsSaidAndTheExportStands)
{
    const auto path = folder / "herd.csv";
    {
        // The inner block ends the fault before the file is read back. The outcome stays kDone
        // because the data was written; the doubt about the disk is told by a message alone.
        const CFileFaultScope failing(CFileFault::folderFlush, 1);
        EXPECT_EQ(ExportTo(path), ETextExportOutcome::kDone);
    }
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // file begins with the heading line.
    EXPECT_EQ(ReadBytes(path).rfind("\"Name\",\"Remarks\"\r\n", 0), 0u);
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text, Spelt(path) +
                                           " was saved, but the system could not confirm that the "
                                           "change reached the disk, so it may not survive a power cut.");
}

TEST_F(TextExport, AnEmptyScopeWritesOnlyTheHeadingLine)
{
    // Asking for the selected record while giving no record makes a scope with nothing in it,
    // which is a finished export and not a failure.
    CRecordIterator scope(index, CRecordIterator::kNoRecord, CRecordIterator::kSelectedRecord);
    const auto path = folder / "empty.csv";
    EXPECT_EQ(RunTextExport(layout, scope, FALSE, Spelt(path).c_str(), nullptr), ETextExportOutcome::kDone);
    EXPECT_EQ(ReadBytes(path), "\"Name\",\"Remarks\"\r\n");
}

TEST(TextExportSettings, StoredAsFourTextsAndOnlyAWellFormedTextReads)
{
    CTextExportSettings settings;
    // The comma in the layout's name checks that the encoded list keeps it inside one entry
    // instead of splitting it.
    settings.m_strLayout = "Litters, 2026";
    settings.m_strFile = "/home/breeder/litters.csv";
    settings.m_nDestination = CTextExportSettings::kToClipboard;
    CStringArray stored;
    ASSERT_TRUE(DecodeStringList(settings.ToText(), stored));
    ASSERT_EQ(stored.GetSize(), 4);
    EXPECT_EQ(stored[0], "a");
    EXPECT_EQ(stored[3], "t");
    CTextExportSettings read;
    read.FromText(settings.ToText());
    EXPECT_EQ(read.m_strLayout, settings.m_strLayout);
    EXPECT_EQ(read.m_strFile, settings.m_strFile);
    EXPECT_EQ(read.m_nDestination, 1);

    auto list = [](std::initializer_list<LPCTSTR> entries) {
        CStringArray texts;
        for (LPCTSTR entry : entries)
            texts.Add(entry);
        return EncodeStringList(texts);
    };
    // The fourth text decides the destination: "N", "y" and "u" read as 0, 1 and 2. An unknown
    // letter, a number, an empty entry, another first text or a missing entry rejects the whole
    // text, so the layout name becomes empty too, although "L" itself could be read.
    struct
    {
        CString text;
        const char* layout;
        int destination;
    } cases[] = {
        {list({"a", "L", "f.txt", "N"}), "L", 0},
        {list({"a", "L", "f.txt", "y"}), "L", 1},
        {list({"a", "L", "f.txt", "u"}), "L", 2},
        {list({"a", "L", "f.txt", "x"}), "", 0},
        {list({"a", "L", "f.txt", "-2"}), "", 0},
        {list({"a", "L", "f.txt", ""}), "", 0},
        {list({"b", "L", "f.txt", "t"}), "", 0},
        {list({"a", "L", "f.txt"}), "", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        // The destination is set to 1 first, so that a 0 afterwards must come from FromText and is
        // not left over from the case before.
        read.m_nDestination = 1;
        read.FromText(c.text);
        EXPECT_EQ(read.m_strLayout, c.layout) << LPCTSTR(c.text);
        EXPECT_EQ(read.m_nDestination, c.destination) << LPCTSTR(c.text);
    }
}

} // namespace
