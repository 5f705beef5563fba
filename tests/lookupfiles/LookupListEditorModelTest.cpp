/*
 * Checks the rules and texts behind a list editor without opening a window: which commands a given
 * state enables, what the titles, questions, failures and menus say for a breeds database, and
 * what the details pane shows for a record. The command test works on plain state values and needs
 * no database or fixture. The other tests share a fixture whose database starts without a call to
 * `Load`, and they add the records they need themselves.
 */
#include "lookupfiles/LookupListEditorModel.h"

#include "resources/lookup_editor.h"
#include "tests/lookupfiles/LookupFixtures.h"

#include <gtest/gtest.h>

namespace {

class LookupEditorModel : public LookupFixture
{
protected:
    LookupEditorModel() { InstallLookupTestServices(); }

    // Built after the base class has installed the services and set the data folder, and before
    // this class's constructor body runs. Anything the database needs while it is constructed must
    // therefore be set up in the base.
    CTestBreedDatabase m_db;
};

TEST(LookupEditorCommands, EnabledByTheSelectionFindAndDefault)
{
    // An empty list: only the commands that need no record stay open.
    const LookupEditorState empty;
    // The command's number goes into the failure message, as the expectation alone would not tell
    // which round of the loop failed.
    for (UINT command :
         {IDC_LOOKUP_UPDATE, IDC_LOOKUP_DELETE, ID_LOOKUP_DUPLICATE, IDC_LOOKUP_FIND, IDC_LOOKUP_FIND_NEXT,
          ID_LOOKUP_DELETE_ALL, ID_LOOKUP_SELECTOR_LIST, ID_LOOKUP_IMPORT_LAYOUTS, ID_LOOKUP_FIND_REPLACE,
          ID_LOOKUP_CHANGE_CASE, ID_LOOKUP_TRANSFER_FIELD, ID_LOOKUP_SET_DEFAULT, ID_LOOKUP_SET_NO_DEFAULT,
          IDC_LOOKUP_FIELD_LISTS, ID_LOOKUP_IMPORT_TEXT})
        EXPECT_FALSE(IsLookupEditorCommandEnabled(command, empty)) << command;
    for (UINT command : {IDC_LOOKUP_ADD, IDC_LOOKUP_ADVANCED, ID_LOOKUP_NEW, ID_LOOKUP_ADD_STANDARD})
        EXPECT_TRUE(IsLookupEditorCommandEnabled(command, empty)) << command;

    // The flags add up in this state: each one stays set while the next is tried. Each pair of a
    // false and a true expectation for the same command therefore shows the effect of the single
    // flag set between them.
    LookupEditorState selected;
    selected.recordSelected = TRUE;
    EXPECT_TRUE(IsLookupEditorCommandEnabled(IDC_LOOKUP_UPDATE, selected));
    EXPECT_TRUE(IsLookupEditorCommandEnabled(ID_LOOKUP_TRANSFER_FIELD, selected));
    // Find Next only while the last search found something.
    EXPECT_FALSE(IsLookupEditorCommandEnabled(IDC_LOOKUP_FIND_NEXT, selected));
    selected.findActive = TRUE;
    EXPECT_TRUE(IsLookupEditorCommandEnabled(IDC_LOOKUP_FIND_NEXT, selected));
    // The text import's commands wait for the import.
    EXPECT_FALSE(IsLookupEditorCommandEnabled(ID_LOOKUP_IMPORT_LAYOUTS, selected));
    selected.textImportAvailable = TRUE;
    EXPECT_TRUE(IsLookupEditorCommandEnabled(ID_LOOKUP_IMPORT_LAYOUTS, selected));
    EXPECT_TRUE(IsLookupEditorCommandEnabled(ID_LOOKUP_IMPORT_TEXT, selected));
    // So does the selector list's configuration, for its sheet.
    EXPECT_FALSE(IsLookupEditorCommandEnabled(ID_LOOKUP_SELECTOR_LIST, selected));
    selected.selectorListAvailable = TRUE;
    EXPECT_TRUE(IsLookupEditorCommandEnabled(ID_LOOKUP_SELECTOR_LIST, selected));

    // Set No Default follows the database's default record, not the selection.
    LookupEditorState withDefault;
    withDefault.hasDefaultRecord = TRUE;
    EXPECT_TRUE(IsLookupEditorCommandEnabled(ID_LOOKUP_SET_NO_DEFAULT, withDefault));
    // Having a default record is not enough here: with no record selected there is nothing to make
    // the default.
    EXPECT_FALSE(IsLookupEditorCommandEnabled(ID_LOOKUP_SET_DEFAULT, withDefault));

    LookupEditorState fieldLists;
    fieldLists.fieldLists = TRUE;
    // The casts give the braced list one element type, which the loop needs to deduce it even if
    // the ids are declared with different types.
    for (UINT command :
         {UINT(IDC_LOOKUP_FIELD_LISTS), UINT(ID_LOOKUP_FIELD_LIST_FIRST), UINT(ID_LOOKUP_FIELD_LIST_LAST)})
        EXPECT_TRUE(IsLookupEditorCommandEnabled(command, fieldLists)) << command;
    // The range includes both of its ends, so the first and last ids are enabled above, while the
    // id just below the first is not.
    EXPECT_FALSE(IsLookupEditorCommandEnabled(ID_LOOKUP_FIELD_LIST_FIRST - 1, fieldLists));
}

TEST_F(LookupEditorModel, TitlesQuestionsAndMenuTexts)
{
    // The noun appears as "Breed" or "Breeds" in titles and menus, and as "breed" or "breeds"
    // within questions and failures.
    EXPECT_EQ(LookupNewRecordTitle(m_db), "New Breed");
    EXPECT_EQ(LookupDuplicateRecordTitle(m_db, "Self Black"), "New Breed (based on Self Black)");
    EXPECT_EQ(LookupUpdateRecordTitle(m_db), "Breed Details");
    EXPECT_EQ(LookupDeleteQuestion(m_db, "Self Black"),
              "Are you sure you want to remove the breed 'Self Black' permanently?");
    EXPECT_EQ(LookupDeleteAllQuestion(m_db), "Are you sure you want to delete all breeds?");
    EXPECT_EQ(LookupNewRecordFailure(m_db, "Disk full"), "Unable to add new breed: Disk full");
    // Our own wording, with the singular name and the reason.
    EXPECT_EQ(LookupDuplicateFailure(m_db, "Disk full"), "Unable to duplicate the breed: Disk full");
    EXPECT_EQ(LookupAddMenuText(m_db, ID_LOOKUP_NEW), "New Breed...");
    EXPECT_EQ(LookupAddMenuText(m_db, ID_LOOKUP_DUPLICATE), "Duplicate Selected Breed...");
    EXPECT_EQ(LookupAddMenuText(m_db, ID_LOOKUP_ADD_STANDARD), "Additional Standard Breeds...");
    EXPECT_EQ(LookupFieldListMenuText(m_db, kBreedEyes), "Eyes");
}

TEST_F(LookupEditorModel, SetDefaultNamesTheDefaultRecordOrNone)
{
    EXPECT_EQ(LookupSetDefaultMenuText(m_db), "Set Displayed Record As Default (Currently: none)");
    const int r = AddBreed(m_db, {{kBreedFull, "Self Black"}});
    m_db.SetDefaultRecord(r);
    // The name is asked of the register and not spelled out, so the test does not depend on how a
    // record's name is formed from its fields.
    const CString expected =
        "Set Displayed Record As Default (Currently: " + m_db.GetLookupRegister().GetRecordName(r) + ")";
    EXPECT_EQ(LookupSetDefaultMenuText(m_db), expected);
}

TEST_F(LookupEditorModel, DetailsListTheDisplayedFieldsThatHoldText)
{
    CRegister& reg = m_db.GetLookupRegister();
    // Having no record is a permitted argument and gives an empty text.
    EXPECT_EQ(FormatLookupRecordDetails(reg, CLookupDatabase::kNoRecord), "");
    const int both = AddBreed(m_db, {{kBreedShort, "SB"}, {kBreedVariety, "Black"}, {kBreedEyes, "Dark"}});
    // The eyes field holds "Dark" but is not one of the displayed fields, so it gives no line. The
    // line break stands between the lines only, with none after the last.
    EXPECT_EQ(FormatLookupRecordDetails(reg, both), "Short: SB\r\nVariety: Black");
    // An empty field leaves no line; a record of no displayed text leaves the pane empty.
    const int one = AddBreed(m_db, {{kBreedVariety, "White"}});
    EXPECT_EQ(FormatLookupRecordDetails(reg, one), "Variety: White");
    const int none = AddBreed(m_db, {{kBreedEyes, "Pink"}});
    EXPECT_EQ(FormatLookupRecordDetails(reg, none), "");
}

} // namespace
