/*
 * Exercises the title database: its schema, the standard titles, adding titles, the sample values
 * and the captions of its editor. The fixture opens only the titles, so tests that also need
 * breeds open them or go through the functions that open both. Several tests reach state shared by
 * the whole program, such as the remembered prompt answers and the steps installed for new
 * documents, and put it back before they end. Further tests cover the completion of sample records
 * from the loaded databases.
 */
#include "records/breedstitles/TitleDatabase.h"

#include "lookupfiles/LookupFieldTable.h"
#include "lookupfiles/LookupListEditorModel.h"
#include "persist/PromptAnswers.h"
#include "persist/SettingsGroups.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/BreedRecord.h"
#include "records/breedstitles/LookupDatabases.h"
#include "records/breedstitles/SampleLookupCompletion.h"
#include "records/breedstitles/TitleRecord.h"
#include "store/document/DatabaseDocument.h"
#include "store/indexes/SampleRecords.h"
#include "store/registers/RecordPtr.h"
#include "store/schema/RecordSchema.h"
#include "tests/records/breedstitles/LookupDatabasesFixture.h"
#include "text/TextTransform.h"

namespace {

// Opens the titles after the base fixture has set the folder; the breed database stays closed
// until a test opens it.
class TitleDatabase : public LookupDatabasesFixture
{
protected:
    TitleDatabase() { OpenTitleDatabase(); }

    // "(none)" stands for a title that was not found, which keeps it apart from a title whose
    // field is empty.
    static CString FieldOf(const CString& full, int fieldId)
    {
        const int r = GetTitleDatabase()->FindRecordByKey(kTitleFullField, full);
        if (r < 0 || r == CLookupDatabase::kNoRecord) return "(none)";
        CRecordPtr record(&GetTitleDatabase()->GetLookupRegister(), r);
        return GetLookupFieldText(*record.Get(), fieldId);
    }
};

TEST(TitleRecordType, FieldsFlagsAndStoredForm)
{
    const CRecordSchema& schema = TitleSchema();
    ASSERT_EQ(schema.m_storedFields.GetSize(), 4);
    const struct
    {
        int id;
        DWORD flags;
    } fields[] = {{82, 0x13E}, {83, 0x13E}, {84, 0x10E}, {258, 0x20001}};
    // The position in the table is checked along with the flags, since the stored fields are
    // compared index by index.
    for (INT_PTR i = 0; i < 4; ++i) {
        EXPECT_EQ(int(schema.m_storedFields[i]), fields[i].id);
        EXPECT_EQ(schema.m_fieldFlags[fields[i].id], fields[i].flags) << fields[i].id;
    }
    EXPECT_EQ(schema.m_nRecordTag, 0x99);
    EXPECT_EQ(schema.m_nRecordVersion, 0);
    EXPECT_EQ(schema.m_strTypeName, "Title");
}

TEST_F(TitleDatabase, OpensFilledFromTheStandardTitles)
{
    ASSERT_NE(GetTitleDatabase(), nullptr);
    EXPECT_EQ(FieldOf("Champion", kTitleShortField), "Ch");
}

TEST_F(TitleDatabase, AddTitleKeepsTheStyleEmptyUnlessGivenOne)
{
    // An empty short name is accepted and kept, and no style is filled in on this path. A record
    // prepared for the user to fill in is different: it starts with "Default".
    ASSERT_TRUE(AddTitle("Lifetime Achiever", "", 0, nullptr));
    EXPECT_EQ(FieldOf("Lifetime Achiever", kTitleShortField), "");
    EXPECT_EQ(FieldOf("Lifetime Achiever", kTitleHighlightStyleField), "");

    LookupFieldRequest style;
    CLookupDatabase::InitFieldRequest(style, kTitleHighlightStyleField, nullptr);
    style.m_strOwnText = "Default";
    ASSERT_TRUE(AddTitle("Judges Choice", "JC", 1, &style));
    EXPECT_EQ(FieldOf("Judges Choice", kTitleHighlightStyleField), "Default");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(TitleDatabase, ATitleTheUserAddsGetsTheDefaultStyle)
{
    // The record is only prepared, not added, so the style must already be set before anything is
    // saved.
    CTitleRecord record;
    GetTitleDatabase()->PrepareNewRecord(record);
    EXPECT_EQ(GetLookupFieldText(record, kTitleHighlightStyleField), "Default");
}

TEST_F(TitleDatabase, TheEditorsWindowTitlesCapitaliseEveryWordOfTheName)
{
    const CLookupDatabase& db = *GetTitleDatabase();
    // The singular name is two terms, "<animal> <animal title>", in lower case.
    const CString name = CapitaliseWords(db.GetSingularName());
    // Two words are needed for this test to mean anything; with a single word, capitalising only
    // the first letter would pass too.
    ASSERT_NE(name.Find(' '), -1);
    EXPECT_EQ(LookupNewRecordTitle(db), "New " + name);
    EXPECT_EQ(LookupDuplicateRecordTitle(db, "CH"), "New " + name + " (based on CH)");
    EXPECT_EQ(LookupUpdateRecordTitle(db), name + " Details");
}

// Each list's delete question was once asked under "PromptConfirmDelete-" and its singular name; an
// answer remembered there is kept under the prompt Configure Message Prompts lists, once.
TEST_F(TitleDatabase, EachDatabaseKeepsItsFormerDeleteAnswerUnderItsRegisteredPrompt)
{
    // The answers are moved while the databases are opened, so the ones the fixture opened are
    // closed first and opened again once the old answers are in place.
    CloseLookupDatabases();
    const CString formerTitle = "PromptConfirmDelete-" + CTitleDatabase().GetSingularName();
    PromptAnswers.RemoveAll();
    // A stored state is the answer's button number plus one, made negative when the prompt is
    // switched off. Yes is 6, giving -7, and No is 7, giving 8; both must survive the move
    // unchanged.
    PromptAnswers[formerTitle] = -(6 + 1);              // switched off with Yes
    PromptAnswers["PromptConfirmDelete-breed"] = 7 + 1; // shown, No last given
    SettingsChanged = FALSE;
    OpenLookupDatabases();
    EXPECT_EQ(CBreedDatabase().GetDeletePromptName(), "PromptConfirmDeleteBreed");
    EXPECT_EQ(CTitleDatabase().GetDeletePromptName(), "PromptConfirmDeleteTitle");
    int state = 0;
    EXPECT_TRUE(PromptAnswers.Lookup("PromptConfirmDeleteTitle", state));
    EXPECT_EQ(state, -7);
    EXPECT_TRUE(PromptAnswers.Lookup("PromptConfirmDeleteBreed", state));
    EXPECT_EQ(state, 8);
    // Two old entries went in and two new ones were found above, so a count of 2 leaves no room
    // for the old ones.
    EXPECT_EQ(PromptAnswers.GetCount(), 2) << "the former names are gone";
    EXPECT_TRUE(SettingsChanged) << "so that the move is saved";
    // Answers and the changed flag are global; they are emptied here so that later tests do not
    // see them.
    PromptAnswers.RemoveAll();
    SettingsChanged = FALSE;
}

TEST_F(TitleDatabase, SampleValuesGiveTwoTitlesToFourAnimals)
{
    CStringArray names, values;
    CString added;
    GetTitleDatabase()->GetSampleValues(names, values, added);
    ASSERT_EQ(names.GetSize(), 30);
    for (int n = 1; n <= 30; ++n) {
        CString name;
        name.Format("animal%dtitle", n);
        EXPECT_EQ(names[n - 1], name);
        // Animals 5 and 11 get "Champion", 8 and 13 get "Grand Champion", and the other 26 have an
        // empty value instead of being left out.
        const CString expected = n == 5 || n == 11 ? "Champion" : n == 8 || n == 13 ? "Grand Champion" : "";
        EXPECT_EQ(values[n - 1], expected) << n;
    }
}

TEST_F(TitleDatabase, NewAndOpenOpenBothDatabasesOnceInstalled)
{
    // The fixture has already opened the titles, so they are closed to let the new document show
    // that it opens both databases.
    CloseLookupDatabases();
    InstallLookupDatabases();
    CDatabaseDocument database;
    EXPECT_TRUE(database.OnNewDocument());
    EXPECT_NE(GetTitleDatabase(), nullptr);
    EXPECT_NE(GetBreedDatabase(), nullptr);
    CloseLookupDatabases();
    EXPECT_EQ(GetTitleDatabase(), nullptr);
    EXPECT_EQ(GetBreedDatabase(), nullptr);
    // The installed step is removed again, or documents made by later tests would open the lookup
    // databases too.
    CDatabaseDocument::SetLookupDatabasesStep(nullptr);
    // Setting a completer returns the former one. This line therefore checks what the installation
    // put there and removes it at the same time.
    EXPECT_EQ(SetSampleLookupCompleter(nullptr), &CompleteSampleFromLookup);
}

} // namespace

namespace {

TEST_F(TitleDatabase, SampleBreedsAndTitlesAreCompletedFromTheLoadedDatabases)
{
    // The fixture opens only the titles, and the breed can be completed only from a loaded breed
    // database.
    OpenBreedDatabase();
    CBreedRecord breed;
    SetLookupFieldText(breed, kBreedFullField, "Dutch");
    // The name is matched without regard to case, and the short name and group are filled in from
    // the record found.
    CompleteSampleFromLookup(breed, kBreedFullField, "dutch");
    EXPECT_EQ(GetLookupFieldText(breed, kBreedShortField), "Du");
    EXPECT_EQ(GetLookupFieldText(breed, kBreedGroupField), "Marked");

    CTitleRecord title;
    // The record is empty here, so the short name can only have come from the name passed as the
    // key.
    CompleteSampleFromLookup(title, kTitleFullField, "Grand Champion");
    EXPECT_EQ(GetLookupFieldText(title, kTitleShortField), "Gr Ch");

    CTitleRecord unknown;
    SetLookupFieldText(unknown, kTitleShortField, "Mine");
    // No title has this name, so the record must stay as it was, with the short name it already
    // had.
    CompleteSampleFromLookup(unknown, kTitleFullField, "Nobody's Title");
    EXPECT_EQ(GetLookupFieldText(unknown, kTitleShortField), "Mine");
}

} // namespace
