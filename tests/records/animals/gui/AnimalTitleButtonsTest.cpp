// The full General page's titles selector buttons: a standard title's names and style for the animal's
// title, and "Add..." adding its short or full title to the additional titles as "Short" says.

#include "records/animals/gui/AnimalEntrySheet.h"

#include "lookupfiles/LookupDatabase.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/breedstitles/TitleDatabase.h"
#include "resources/animal_entry.h"
#include "resources/animal_pages.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/dialogs/MessageBoxButtons.h"

#include <gtest/gtest.h>

using namespace animal_fields;

namespace {

// Holds a title database in a scratch folder with two titles of its own, and one stored female
// animal. Setup is in the constructor and cleanup in the destructor.
class AnimalTitleButtonsTest : public ::testing::Test
{
protected:
    AnimalTitleButtonsTest()
    {
        // A static initialised by a lambda runs its body once per process, on the first test, so
        // the installations are not repeated. The parts below it are done for each test.
        static const bool installed = [] {
            InstallNamedListCollections();
            InstallRecordIndexes();
            InstallDialogControls();
            InstallTermSubstitution();
            CreateButtonImages();
            RefreshSystemColours();
            return true;
        }();
        (void)installed;
        // Has to come before the title database is opened, so that the titles are added in the
        // scratch folder.
        SetLookupDataFolderForTests(m_folder.Path());
        OpenTitleDatabase();
        // Titles of names the standard list lacks, so that a find meets them.
        champion = AddStandardTitle("Test Champion", "TCh", "Bold");
        grand = AddStandardTitle("Test Grand Champion", "TGCh", "Blue");
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, "Pip");
        record->SetFieldFlag(kSex, animal_fields::kSexFemale);
        pip = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    // The body runs before the members are destroyed, so the database is closed while its folder
    // still exists. The two saved preferences go back first.
    ~AnimalTitleButtonsTest() override
    {
        SetAnimalDetailsUseShortAdditionalTitles(m_savedShort);
        LastTitleSel = m_savedLastTitle;
        CloseTitleDatabase();
        SetLookupDataFolderForTests(nullptr);
    }

    // The style travels as the single extra field of the new title, held in the request's own text
    // instead of a caller's string. The record number is then looked up by the full title, so that
    // title should be unique.
    static int AddStandardTitle(LPCTSTR full, LPCTSTR shortTitle, LPCTSTR style)
    {
        LookupFieldRequest request;
        CLookupDatabase::InitFieldRequest(request, kTitleHighlightStyle, nullptr);
        request.m_strOwnText = style;
        AddTitle(full, shortTitle, 1, &request);
        return GetTitleDatabase()->FindRecordByKey(kFullTitle, full);
    }

    CScratchFolder m_folder;
    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    int pip = 0;
    int champion = CLookupDatabase::kNoRecord;
    int grand = CLookupDatabase::kNoRecord;
    // Member initialisers run before the constructor's body and the test, so this and the next
    // member hold the values from before the test changed them.
    BOOL m_savedShort = AnimalDetailsUseShortAdditionalTitles;
    int m_savedLastTitle = LastTitleSel;
};

TEST_F(AnimalTitleButtonsTest, AStandardTitleFillsTheTitleAndAddAddsTheShortOrFullTitle)
{
    // Fixes the starting state of the "Short" check box, so that clicking it later is known to
    // clear it.
    SetAnimalDetailsUseShortAdditionalTitles(TRUE);
    CString fullShown, shortShown, additional;
    BOOL shortChecked = FALSE;
    CRecord* copy = animals.BeginUpdate(pip);
    CAnimalEntrySheet sheet(copy, FALSE, animal_entry::kFullSheet, "Animal", nullptr);
    CMessageRecorder recorder(IDYES);
    WhenDialogShows([&](CDialog* dialog) {
        CAnimalGeneralPage2& page = sheet.m_general;
        // The selectors' handler is called directly with a record number, which stands in for
        // picking a title from the list.
        page.m_titleSelect.OnRecordChosen(champion);
        page.GetDlgItemText(IDC_ANIMAL_FULL_TITLE, fullShown);
        page.GetDlgItemText(IDC_ANIMAL_SHORT_TITLE, shortShown);
        shortChecked = page.IsDlgButtonChecked(IDC_ANIMAL_TITLE_SHORT);
        page.m_titleAdd.OnRecordChosen(champion);
        // The click clears "Short" between the two additions. The champion is therefore added as
        // TCh and the grand champion by its full title, on separate lines.
        ClickButton(&page, IDC_ANIMAL_TITLE_SHORT);
        page.m_titleAdd.OnRecordChosen(grand);
        page.GetDlgItemText(IDC_ANIMAL_ADDITIONAL_TITLES, additional);
        SaveShot(dialog, "animal_general_page_titles");
        ClickButton(dialog, IDOK);
    });
    // An ASSERT, so that the copy is committed only after the sheet was accepted.
    ASSERT_EQ(sheet.DoModal(), IDOK);
    animals.CommitUpdate(copy);
    EXPECT_STREQ(fullShown, "Test Champion");
    EXPECT_STREQ(shortShown, "TCh");
    EXPECT_TRUE(shortChecked);
    // The grand champion was the last title chosen, through the add button, so the remembered
    // selection follows that button too.
    EXPECT_EQ(LastTitleSel, grand);
    EXPECT_FALSE(AnimalDetailsUseShortAdditionalTitles) << "the preference follows the check box";
    EXPECT_STREQ(additional, "TCh\r\nTest Grand Champion");
    // Fetched again after the commit, to show that the title, its style and the additional titles
    // went from the page into the register.
    CRecord* stored = animals.GetRecord(pip);
    EXPECT_STREQ(stored->GetFieldTextOrDefault(kFullTitle, "", 0), "Test Champion");
    EXPECT_STREQ(stored->GetFieldTextOrDefault(kTitleHighlightStyle, "", 0), "Bold");
    EXPECT_STREQ(stored->GetFieldTextOrDefault(kAdditionalTitles, "", 0), "TCh\r\nTest Grand Champion");
}

} // namespace
