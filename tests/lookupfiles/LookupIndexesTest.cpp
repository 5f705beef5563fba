/*
 * Checks which indexes a breeds database has after loading, how a file that lacks two of them is
 * completed on opening, which column lists outlive a save, and how records are marked and coloured
 * by who made them. The two tests on stored files save through one database object and load
 * through another, so what they compare has passed through the file. They also compare the file's
 * bytes from before and after the load, which shows whether opening it wrote it again.
 */
#include "lookupfiles/LookupDatabase.h"

#include "lookupfiles/LookupRecord.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/schema/RecordSchema.h"
#include "tests/lookupfiles/LookupFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kFullIndex = "d-a_str_breeddb_full";
constexpr const char* kGroupIndex = "d-a_str_breeddb_group";
constexpr const char* kUpdateIndexes =
    "About to update indexes - this may take a few minutes.\n\nClick OK to continue.";

// The cast is unchecked, so the register must hold indexes of this type; a null from the search
// stays null, and the tests compare against that.
CRecordIndex* IndexOf(CLookupDatabase& db, const char* name)
{
    return static_cast<CRecordIndex*>(db.GetLookupRegister().FindIndex(name));
}

// The ids come in column order, so comparing two results checks the order as well as the fields.
std::vector<int> ColumnFields(const CColumnList& columns)
{
    std::vector<int> ids;
    for (INT_PTR i = 0; i < columns.GetSize(); ++i)
        ids.push_back(columns.GetColumn(i)->m_nFieldId);
    return ids;
}

int CountMessages(const CRecordingUi& ui, const char* text)
{
    int count = 0;
    for (const CShownMessage& message : ui.m_messages)
        count += message.m_text == text ? 1 : 0;
    return count;
}

class LookupIndexes : public LookupFixture
{
protected:
    // A saved breeds file of `records` records without the two "d-" indexes of the full breed and the
    // group.
    void SaveWithoutTwoIndexes(int records)
    {
        // A test may call this once per round of a loop, so each call starts from a cleared folder
        // and not from the previous round's file.
        m_folder.Clear();
        CTestBreedDatabase db;
        db.Load();
        db.BeginUpdate(0);
        for (int n = 0; n < records; ++n) {
            CRecord* record = db.GetLookupRegister().CreateRecord(nullptr, nullptr, 0, nullptr);
            record->SetFieldText(kBreedFull, CString(("Breed " + std::to_string(n)).c_str()));
            db.GetLookupRegister().CommitNewRecord(record);
        }
        db.EndUpdate(TRUE);
        // The indexes go after the records are committed and before the save, so the file holds
        // the records without them. A failed assertion here leaves only this helper, not the test
        // that called it.
        ASSERT_TRUE(db.GetLookupRegister().RemoveIndex(kFullIndex, TRUE));
        ASSERT_TRUE(db.GetLookupRegister().RemoveIndex(kGroupIndex, TRUE));
        ASSERT_TRUE(db.OnSaveDocument(db.GetFilePath()));
        // Messages from the preparation are dropped, so a later count covers only what the
        // reopening shows.
        m_ui.m_messages.clear();
    }
};

} // namespace

TEST_F(LookupIndexes, NewDatabaseHasMainUniquenessAndFieldIndexes)
{
    CTestBreedDatabase db;
    db.Load();
    CRecordIndex* main = IndexOf(db, "");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetDescription(), CString("Breeds Index"));
    EXPECT_EQ(ColumnFields(main->m_columns),
              (std::vector<int>{kBreedFull, kBreedGroup, kBreedVariety, kBreedEyes}));
    EXPECT_FALSE(main->m_bOffered);
    EXPECT_NE(IndexOf(db, "d-uniq"), nullptr);

    CRecordIndex* full = IndexOf(db, kFullIndex);
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->m_bOffered);
    EXPECT_EQ(full->GetDescription(), CString("Breed"));
    // Its field, the type's default column, then the schema's column fields not yet shown.
    EXPECT_EQ(ColumnFields(full->m_columns), (std::vector<int>{kBreedFull, kBreedShort, kBreedVariety}));
    // One "d-" index per visible sortable field (the hidden genotype has none).
    const int sortable = int(TestBreedSchema().m_visibleSortableFields.GetSize());
    // The two beyond the sortable fields are the main index and `d-uniq`.
    EXPECT_EQ(db.GetLookupRegister().GetIndexCount(), sortable + 2);
    EXPECT_EQ(IndexOf(db, "d-a_str_genotype"), nullptr);
    EXPECT_FALSE(db.IsModified());
}

TEST_F(LookupIndexes, MissingIndexesAreMadeOnceWarnedAboveFiveHundredAndWrittenBack)
{
    // The two sizes lie on either side of the limit: 501 records expect one warning, 500 expect
    // none, and both expect the indexes to be made.
    for (int records : {501, 500}) {
        SaveWithoutTwoIndexes(records);
        const std::string before = ReadBytes(FilePath());
        CTestBreedDatabase db;
        db.Load();
        // Taken after the load has added the two indexes; the reread at the end must find the same
        // number in the file.
        const int count = db.GetLookupRegister().GetIndexCount();
        ASSERT_NE(IndexOf(db, kFullIndex), nullptr) << records;
        ASSERT_NE(IndexOf(db, kGroupIndex), nullptr) << records;
        // The entry count shows that a new index is filled from the records already stored, and
        // not left empty.
        EXPECT_EQ(IndexOf(db, kFullIndex)->GetCount(), records);
        EXPECT_EQ(CountMessages(m_ui, kUpdateIndexes), records > 500 ? 1 : 0) << records;
        EXPECT_FALSE(db.IsModified());
        // Written again right after the open: the file now holds both indexes.
        EXPECT_NE(ReadBytes(FilePath()), before) << records;
        CTestBreedDatabase reread;
        reread.Load();
        EXPECT_EQ(reread.GetLookupRegister().GetIndexCount(), count);
    }
}

// The main index is the selector list, whose columns the user chose in its wizard: they outlive the
// run, while the sort orders' columns are the type's own again.
TEST_F(LookupIndexes, CompleteFileKeepsItsSelectorColumnsAndIsNotWritten)
{
    std::vector<int> fullColumns;
    {
        CTestBreedDatabase db;
        db.Load();
        AddBreed(db, {{kBreedFull, "Rex"}});
        // The type's own columns are noted before the lines below replace them, as the reload must
        // bring them back.
        fullColumns = ColumnFields(IndexOf(db, kFullIndex)->m_columns);
        // Both indexes get the same single column, so the reload tells them apart: this one keeps
        // it, the full breed's loses it.
        BuildColumnList(IndexOf(db, "")->m_columns, {kBreedTail});
        BuildColumnList(IndexOf(db, kFullIndex)->m_columns, {kBreedTail});
        ASSERT_TRUE(db.OnSaveDocument(db.GetFilePath()));
    }
    const std::string before = ReadBytes(FilePath());
    CTestBreedDatabase db;
    db.Load();
    EXPECT_EQ(ColumnFields(IndexOf(db, "")->m_columns), (std::vector<int>{kBreedTail}));
    EXPECT_EQ(ColumnFields(IndexOf(db, kFullIndex)->m_columns), fullColumns);
    EXPECT_EQ(ReadBytes(FilePath()), before);
    EXPECT_TRUE(m_ui.m_messages.empty());
}

TEST_F(LookupIndexes, RecordsAreMarkedAndColouredByWhoMadeThem)
{
    CTestBreedDatabase db;
    db.Load();
    // Records added while the database is initialising count as standard and hold 0 in the
    // user-defined field; those added afterwards hold 1.
    db.SetInitialising(TRUE);
    const int standard = AddBreed(db, {{kBreedFull, "Abyssinian"}});
    const int standardDefault = AddBreed(db, {{kBreedFull, "American"}});
    db.SetInitialising(FALSE);
    const int user = AddBreed(db, {{kBreedFull, "Mine"}});
    const int userDefault = AddBreed(db, {{kBreedFull, "Also mine"}});
    CRegister& reg = db.GetLookupRegister();
    EXPECT_EQ(reg.GetRecord(standard)->GetFieldInt(CLookupDatabase::kUserDefinedField, 0, 0), 0);
    EXPECT_EQ(reg.GetRecord(user)->GetFieldInt(CLookupDatabase::kUserDefinedField, 0, 0), 1);

    const COLORREF normal = RGB(1, 2, 3);
    const auto colour = [&](int r) {
        // Both colours start as `normal`, so getting `normal` back means the record left the text
        // colour as it was.
        COLORREF text = normal, back = normal;
        reg.GetRecord(r)->GetEntryColours(reg, r, FALSE, text, back);
        return text;
    };
    // The default colour wins over the user-defined one: this record is both. Once the default
    // moves to another record below, it shows the user-defined colour again.
    db.SetDefaultRecord(userDefault);
    EXPECT_EQ(colour(userDefault), CLookupRecord::kDefaultRecordColour);
    EXPECT_EQ(colour(user), CLookupRecord::kUserDefinedColour);
    EXPECT_EQ(colour(standard), normal);
    db.SetDefaultRecord(standardDefault);
    EXPECT_EQ(colour(standardDefault), CLookupRecord::kDefaultRecordColour);
    EXPECT_EQ(colour(userDefault), CLookupRecord::kUserDefinedColour);

    // A standard record the user changes is marked from then on.
    db.BeginUpdate(0);
    CRecord* copy = reg.BeginUpdate(standard);
    copy->SetFieldText(kBreedEyes, "Pink");
    reg.CommitUpdate(copy);
    db.EndUpdate(TRUE);
    // The default is still `standardDefault`, so this colour comes from the mark alone.
    EXPECT_EQ(colour(standard), CLookupRecord::kUserDefinedColour);
}
