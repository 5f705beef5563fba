// Values an import record gives about a linked record (its father's notes) land on the record the file
// names and on no other: where the record's link keeps another record, is refused or left empty, the
// value is written nowhere and the summary names it with its import record and the record meant. On
// that record they obey the clash answer as the record's own values would: preferring the existing
// data, a value the record holds is kept, and one that differs is named; every value changed through
// a link is listed with what the record held.

#include "interchange/import/ImportDriver.h"
#include "store/records/Record.h"
#include "tests/interchange/import/ImportPassRun.h"

#include <gtest/gtest.h>

namespace {

using namespace animal_fields;

constexpr const char* kNotWrittenLine =
    "1 value of Father, Notes was not written: its record's link does not name the record the file named, "
    "and the value is written onto no other record:\n";

// Stores the record's values through an import of its own, before the import a test looks at.
void Store(CImportDatabase& db, int recordType, const CPreparedRecord& record)
{
    CScriptedImportQuestions questions;
    CPassRun run(db, recordType, TRUE);
    ASSERT_TRUE(run.Import(record));
}

// The stored animal's text field takes the text (empty: none), as its own window would set it.
void SetStored(CImportDatabase& db, int r, int fieldId, const char* text)
{
    db.Document().BeginUpdate(0);
    CRecord* copy = db.Animals().BeginUpdate(r);
    if (*text)
        copy->SetFieldText(fieldId, text);
    else
        copy->ClearField(fieldId);
    db.Animals().CommitUpdate(copy);
    db.Document().EndUpdate(TRUE);
}

// Rex, Pip's stored father, has a note of his own.
void GiveRexHisNote(CImportDatabase& db, const char* note = "his own")
{
    Store(db, kHerdAnimals, {{0, kName, "Rex"}, {0, kNotes, note}});
}

// Runs the records through the whole import, automatic or in manual mode with the clash answer given
// in the clash dialog; the summary it showed.
std::string Import(CImportDatabase& db, const std::vector<CPreparedRecord>& records, BOOL automatic,
                   int clashChoice, BOOL sameForAll = FALSE)
{
    CStandInImporter importer(db.Document(), kHerdAnimals);
    importer.m_records = records;
    return ImportForSummary(importer, automatic, clashChoice, sameForAll);
}

// "Pip; father Zeus; father's note 'meant for Zeus'", Zeus not yet in the herd. Where Pip keeps Rex,
// Rex's note stays his own and the summary names the note; where the link takes Zeus, the note is his.
TEST(ImportLinkedValues, AParentsValueLandsOnTheParentTheFileNamesOrNowhere)
{
    const struct
    {
        const char* name;
        BOOL automatic;
        int choice;
        const char* father;   // Pip's afterwards
        const char* zeusNote; // "": no Zeus
    } cases[] = {
        {"automatic mode, which prefers the existing link", TRUE, MergePreferExisting, "Rex", ""},
        {"prefer existing, answered in the clash dialog", FALSE, MergePreferExisting, "Rex", ""},
        {"prefer imported", FALSE, MergePreferImported, "Zeus", "meant for Zeus"},
        {"overwrite", FALSE, OverwriteExisting, "Zeus", "meant for Zeus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImportDatabase db;
        GiveRexHisNote(db);
        const std::string summary =
            Import(db, {{{0, kName, "Pip"}, {kFather, kName, "Zeus"}, {kFather, kNotes, "meant for Zeus"}}},
                   c.automatic, c.choice);
        ExpectAnimals(db, {{"Pip", c.father, "Bella", "", ""}, {"Rex", "", "", "", "his own"}});
        const int zeus = db.Find(db.Animals(), kName, "Zeus");
        EXPECT_EQ(zeus >= 0, *c.zeusNote != 0);
        if (zeus >= 0) EXPECT_EQ(db.Text(db.Animals(), zeus, kNotes), c.zeusNote);
        const std::string told = std::string(kNotWrittenLine) + "  record 1, meant for 'Zeus'";
        EXPECT_EQ(summary.find(told) != std::string::npos, *c.zeusNote == 0) << summary;
    }
}

// The link pass refuses the father the file names: Newt, whom the second record makes Pip's son. Pip
// keeps Rex, and the note meant for Newt goes nowhere.
TEST(ImportLinkedValues, ARefusedOrSupersededLinkWritesNothing)
{
    {
        CImportDatabase db;
        GiveRexHisNote(db);
        const std::string summary =
            Import(db,
                   {{{0, kName, "Pip"}, {kFather, kName, "Newt"}, {kFather, kNotes, "meant for Newt"}},
                    {{0, kName, "Newt"}, {kFather, kName, "Pip"}}},
                   FALSE, MergePreferImported);
        ExpectAnimals(
            db,
            {{"Pip", "Rex", "Bella", "", ""}, {"Rex", "", "", "", "his own"}, {"Newt", "Pip", "", "", ""}});
        EXPECT_NE(summary.find(std::string(kNotWrittenLine) + "  record 1, meant for 'Newt'"),
                  std::string::npos)
            << summary;
    }
    {
        // Two lines for Pip name two fathers not yet in the herd: the last one stays Pip's father, and
        // only his note is written; the first father is made and keeps no note meant for him.
        CImportDatabase db;
        const std::string summary =
            Import(db,
                   {{{0, kName, "Pip"}, {kFather, kName, "Zeus"}, {kFather, kNotes, "meant for Zeus"}},
                    {{0, kName, "Pip"}, {kFather, kName, "Ares"}, {kFather, kNotes, "meant for Ares"}}},
                   FALSE, MergePreferImported);
        ExpectAnimals(db, {{"Pip", "Ares", "Bella", "", ""},
                           {"Ares", "", "", "", "meant for Ares"},
                           {"Zeus", "", "", "", ""}});
        EXPECT_NE(summary.find(std::string(kNotWrittenLine) + "  record 1, meant for 'Zeus'"),
                  std::string::npos)
            << summary;
    }
}

// The summary's lines for one value of the field kept out of the record it is about, and changed
// through its link.
std::string KeptLine(const std::string& field)
{
    return "1 value of " + field +
           " was not written: the record it is about holds another, which the clash answer keeps:\n  ";
}
std::string ChangedLine(const std::string& field)
{
    return "1 value of " + field + " was changed through its record's link:\n  ";
}

// "Pip (or the new Kit); father Rex; father's note 'from the file'", Rex holding the note given, if any.
// Rex's note obeys the answer Pip's own values obey: preferring the existing data it only fills an empty
// note. A new record, which no clash question asked about, writes over a parent's values only under an
// answer given for all that does. Every value written is listed with what Rex held.
TEST(ImportLinkedValues, AStoredParentsValueFollowsTheClashAnswer)
{
    const std::string kept = KeptLine("Father, Notes");
    const std::string changed = ChangedLine("Father, Notes");
    const struct
    {
        const char* name;
        BOOL automatic;
        int choice;
        BOOL newRecord; // Kit, after a line for Bella that the clash question asks about
        BOOL sameForAll;
        const char* stored; // Rex's note before, "" for none
        const char* note;   // afterwards
        std::string listed; // "" for none
    } cases[] = {
        {"automatic mode", TRUE, MergePreferExisting, FALSE, FALSE, "his own", "his own",
         kept + "record 1 'from the file', meant for 'Rex', which keeps 'his own'"},
        {"prefer existing", FALSE, MergePreferExisting, FALSE, FALSE, "his own", "his own",
         kept + "record 1 'from the file', meant for 'Rex', which keeps 'his own'"},
        {"prefer imported", FALSE, MergePreferImported, FALSE, FALSE, "his own", "from the file",
         changed + "record 1, 'Rex': 'his own' became 'from the file'"},
        {"overwrite", FALSE, OverwriteExisting, FALSE, FALSE, "his own", "from the file",
         changed + "record 1, 'Rex': 'his own' became 'from the file'"},
        {"prefer existing, no note stored", TRUE, MergePreferExisting, FALSE, FALSE, "", "from the file",
         changed + "record 1, 'Rex': 'from the file' given where none was"},
        {"prefer existing, the same note stored", TRUE, MergePreferExisting, FALSE, FALSE, "from the file",
         "from the file", ""},
        {"a new record, prefer imported for one record", FALSE, MergePreferImported, TRUE, FALSE, "his own",
         "his own", kept + "record 2 'from the file', meant for 'Rex', which keeps 'his own'"},
        {"a new record, prefer imported for all", FALSE, MergePreferImported, TRUE, TRUE, "his own",
         "from the file", changed + "record 2, 'Rex': 'his own' became 'from the file'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImportDatabase db;
        if (*c.stored) GiveRexHisNote(db, c.stored);
        std::vector<CPreparedRecord> records;
        if (c.newRecord) records.push_back({{0, kName, "Bella"}});
        records.push_back({{0, kName, c.newRecord ? "Kit" : "Pip"},
                           {kFather, kName, "Rex"},
                           {kFather, kNotes, "from the file"}});
        const std::string summary = Import(db, records, c.automatic, c.choice, c.sameForAll);
        EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kNotes), c.note);
        if (c.listed.empty())
            EXPECT_EQ(summary.find("through its record's link"), std::string::npos) << summary;
        else
            EXPECT_NE(summary.find(c.listed), std::string::npos) << summary;
        EXPECT_EQ(summary.find("not written") != std::string::npos, c.listed.rfind(kept, 0) == 0) << summary;
    }
}

// Two lines name a sire and an owner not yet in the database, each line with another note and phone
// number. The records the first line made count as stored for the second: preferring the existing data
// they keep the first line's values and the summary names the second's; preferring the imported data the
// second line's replace them, listed with what they replaced.
TEST(ImportLinkedValues, ARecordTheImportMadeKeepsItsFirstValuesAsAStoredOneWould)
{
    using contact_fields::kPhone;
    for (const BOOL preferImported : {FALSE, TRUE}) {
        SCOPED_TRACE(preferImported ? "prefer imported" : "automatic mode");
        CImportDatabase db;
        // Rex and Bella, whose fathers and owners are not set, both stored.
        const std::string summary = Import(db,
                                           {{{0, kName, "Rex"},
                                             {kFather, kName, "Zeus"},
                                             {kFather, kNotes, "first"},
                                             {kOwner, kHerdContactSurname, "Crane"},
                                             {kOwner, kHerdContactForename, "Cy"},
                                             {kOwner, kPhone, "111"}},
                                            {{0, kName, "Bella"},
                                             {kFather, kName, "Zeus"},
                                             {kFather, kNotes, "second"},
                                             {kOwner, kHerdContactSurname, "Crane"},
                                             {kOwner, kHerdContactForename, "Cy"},
                                             {kOwner, kPhone, "222"}}},
                                           !preferImported, MergePreferImported, TRUE);
        const int zeus = db.Find(db.Animals(), kName, "Zeus");
        const int cy = db.Find(db.Contacts(), kHerdContactSurname, "Crane");
        ASSERT_GE(zeus, 0);
        ASSERT_GE(cy, 0);
        EXPECT_EQ(db.Link(db.Animals(), db.m_nBella, kFather), zeus);
        EXPECT_EQ(db.Link(db.Animals(), db.m_nBella, kOwner), cy);
        EXPECT_EQ(db.Text(db.Animals(), zeus, kNotes), preferImported ? "second" : "first");
        EXPECT_EQ(db.Text(db.Contacts(), cy, kPhone), preferImported ? "222" : "111");
        const std::vector<std::string> listed =
            preferImported
                ? std::vector<std::string>{ChangedLine("Father, Notes") +
                                               "record 2, 'Zeus': 'first' became 'second'",
                                           ChangedLine("Owner, Phone") +
                                               "record 2, 'Crane Cy': '111' became '222'"}
                : std::vector<std::string>{
                      KeptLine("Father, Notes") + "record 2 'second', meant for 'Zeus', which keeps 'first'",
                      KeptLine("Owner, Phone") + "record 2 '222', meant for 'Crane Cy', which keeps '111'"};
        for (const std::string& line : listed)
            EXPECT_NE(summary.find(line), std::string::npos) << summary;
        // The first line's values filled records the import made: nothing to tell.
        EXPECT_EQ(summary.find("record 1"), std::string::npos) << summary;
    }
}

// Zeus, whom the import makes, starts with the additional titles' style "None". A line that gives him
// "None", on his own line or through a link naming him, gives a value as any other: preferring the
// existing data a later "Bold" is kept out and named, preferring the imported data it is written and
// listed. A style no line gave is no value to keep, and the first "Bold" fills it without a word.
TEST(ImportLinkedValues, AValueALineGaveARecordTheImportMadeCountsAsGiven)
{
    constexpr int kStyle = kAdditionalTitlesHighlightStyle;
    const CPreparedRecord ownNone = {{0, kName, "Zeus"}, {0, kStyle, "None"}};
    const CPreparedRecord linkedNone = {
        {0, kName, "Tom"}, {kFather, kName, "Zeus"}, {kFather, kStyle, "None"}};
    const CPreparedRecord nothing = {{0, kName, "Zeus"}};
    const CPreparedRecord linkedBold = {
        {0, kName, "Kit"}, {kFather, kName, "Zeus"}, {kFather, kStyle, "Bold"}};
    const CPreparedRecord ownBold = {{0, kName, "Zeus"}, {0, kStyle, "Bold"}};
    const std::string kept = "record 2 'Bold', meant for 'Zeus', which keeps 'None'";
    const struct
    {
        const char* name;
        BOOL automatic; // else prefer imported, answered for all at Bella's line
        CPreparedRecord first;
        CPreparedRecord second;
        const char* style;  // Zeus's afterwards
        std::string listed; // "" for nothing told of Zeus's style
    } cases[] = {
        {"his own line gave it, a later line's link", TRUE, ownNone, linkedBold, "None", kept},
        {"a line's link gave it, a later line's link", TRUE, linkedNone, linkedBold, "None", kept},
        {"no line gave it, a later line's link", TRUE, nothing, linkedBold, "Bold", ""},
        {"his own line gave it, a later line's link, preferring the imported data", FALSE, ownNone,
         linkedBold, "Bold", "record 3, 'Zeus': 'None' became 'Bold'"},
        {"his own line gave it, his own later line", TRUE, ownNone, ownBold, "None", ""},
        {"no line gave it, his own later line", TRUE, nothing, ownBold, "Bold", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImportDatabase db;
        std::vector<CPreparedRecord> records{c.first, c.second};
        if (!c.automatic) records.insert(records.begin(), {{0, kName, "Bella"}});
        const std::string summary = Import(db, records, c.automatic, MergePreferImported, TRUE);
        const int zeus = db.Find(db.Animals(), kName, "Zeus");
        ASSERT_GE(zeus, 0);
        EXPECT_EQ(db.Text(db.Animals(), zeus, kStyle), c.style);
        if (c.listed.empty())
            EXPECT_EQ(summary.find("'Zeus'"), std::string::npos) << summary;
        else
            EXPECT_NE(summary.find(c.listed), std::string::npos) << summary;
    }
}

// A title is one value in three fields. Preferring the existing data, Rex keeps a title he holds whole,
// though one of its fields is empty, unless the file gives the same title; holding none, he takes the
// file's title, and its style where his own is none. Whether the title comes on his own line or on Pip's
// line naming him; a style kept out through the link is named.
TEST(ImportLinkedValues, AStoredTitleIsKeptWholeOrCompletedBySameTitle)
{
    CTitlesInMemory titles;
    titles.m_titles.clear();
    const struct
    {
        const char* name;
        const char* storedFull;
        const char* storedShort;
        const char* storedStyle; // "None" as a new record's, "" for none at all
        const char* fileFull;
        const char* fileShort;
        const char* full; // Rex's afterwards
        const char* brief;
        const char* style; // the file's "Default", as a title the database lacks has
    } cases[] = {
        {"another title, its full title empty", "", "GRCH", "None", "Champion", "CH", "", "GRCH", "None"},
        {"the same title, its short title empty", "Grand Champion", "", "Default", "Grand Champion", "GR CH",
         "Grand Champion", "GR CH", "Default"},
        {"no title", "", "", "None", "Champion", "CH", "Champion", "CH", "Default"},
        {"no title, no style", "", "", "", "Champion", "CH", "Champion", "CH", "Default"},
        {"no title, a style of his own", "", "", "Bold", "Champion", "CH", "Champion", "CH", "Bold"},
    };
    for (const BOOL throughLink : {FALSE, TRUE})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (throughLink ? ", through Pip's father link" : ", on Rex's line"));
            CImportDatabase db;
            Store(db, kHerdAnimals,
                  {{0, kName, "Rex"}, {0, kFullTitle, c.storedFull}, {0, kShortTitle, c.storedShort}});
            // Chosen in the record's window: no import empties a style.
            SetStored(db, db.m_nRex, kTitleHighlightStyle, c.storedStyle);
            const int link = throughLink ? kFather : 0;
            CPreparedRecord record{
                {link, kName, "Rex"}, {link, kFullTitle, c.fileFull}, {link, kShortTitle, c.fileShort}};
            if (throughLink) record.insert(record.begin(), {0, kName, "Pip"});
            const std::string summary = Import(db, {record}, TRUE, MergePreferExisting);
            EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kFullTitle), c.full);
            EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kShortTitle), c.brief);
            EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kTitleHighlightStyle), c.style);
            if (throughLink && std::string(c.storedStyle) == "Bold")
                EXPECT_NE(summary.find("record 1 'Default', meant for 'Rex', which keeps 'Bold'"),
                          std::string::npos)
                    << summary;
        }
}

// Pip's line names his sire "CH Rex" (or gives the sire's short title "CH" in a column of its own), and
// the titles database holds "Champion" as "Ch". Rex holds "Grand Champion", "GR CH": kept or changed, each
// title is named as the file wrote it, not as the titles database spells it.
TEST(ImportLinkedValues, ATitleIsNamedAsTheFileWroteIt)
{
    CTitlesInMemory titles;
    titles.m_titles = {{"Grand Champion", {"GR CH", "Bold"}}, {"Champion", {"Ch", "Default"}}};
    const CFileLine titledName = {{0, kName, "Pip"}, {kFather, kTitledName, "CH Rex"}};
    const CFileLine shortTitle = {{0, kName, "Pip"}, {kFather, kName, "Rex"}, {kFather, kShortTitle, "CH"}};
    const std::string kept = "record 1 'CH', meant for 'Rex', which keeps ";
    const std::string changed = "record 1, 'Rex': ";
    const struct
    {
        const char* name;
        CFileLine line;
        BOOL automatic;
        const char* full; // Rex's afterwards
        std::vector<std::string> listed;
    } cases[] = {
        {"a titled name, kept",
         titledName,
         TRUE,
         "Grand Champion",
         {kept + "'Grand Champion'", kept + "'GR CH'"}},
        {"a short title, kept",
         shortTitle,
         TRUE,
         "Grand Champion",
         {kept + "'Grand Champion'", kept + "'GR CH'"}},
        {"a titled name, changed",
         titledName,
         FALSE,
         "Champion",
         {changed + "'Grand Champion' became 'CH'", changed + "'GR CH' became 'CH'"}},
        {"a short title, changed",
         shortTitle,
         FALSE,
         "Champion",
         {changed + "'Grand Champion' became 'CH'", changed + "'GR CH' became 'CH'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImportDatabase db;
        Store(db, kHerdAnimals, {{0, kName, "Rex"}, {0, kFullTitle, "Grand Champion"}});
        CStandInImporter importer(db.Document(), kHerdAnimals);
        importer.m_lines = {c.line};
        const std::string summary = ImportForSummary(importer, c.automatic, MergePreferImported);
        EXPECT_EQ(db.Text(db.Animals(), db.m_nRex, kFullTitle), c.full);
        for (const std::string& listed : c.listed)
            EXPECT_NE(summary.find(listed), std::string::npos) << listed << "\n" << summary;
    }
}

} // namespace
