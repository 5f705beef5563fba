// The title entry dialog: the title's texts and style shown and kept, an empty style stored as no
// highlight, a style the list lacks refused with the list's offer, and the style's hint.

#include "records/breedstitles/gui/TitleEntryDlg.h"

#include "lookupfiles/LookupDatabase.h"
#include "records/breedstitles/TitleDatabase.h"
#include "records/breedstitles/TitleRecord.h"
#include "resources/lookup_databases.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/RecordEntryWindow.h"
#include "store/registers/Register.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/controls/gui/HintCtrl.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Opens a titles database in a scratch folder and puts one title's entry dialog on a record held
// open for update. The tests read the record while it is still open and then cancel the update.
class TitleEntryDlg : public ::testing::Test
{
protected:
    TitleEntryDlg()
    {
        static const bool installed = [] {
            InstallNamedListCollections();
            InstallRecordIndexes();
            InstallDialogControls();
            return true;
        }();
        (void)installed;
        // The folder is set before the database is opened, so that the titles are read from and
        // written to the scratch folder.
        SetLookupDataFolderForTests(m_folder.Path());
        InstallTitleEntryDialog();
        OpenTitleDatabase();
    }
    ~TitleEntryDlg() override
    {
        // The dialog holds its record through the titles database, so it goes first.
        m_window.reset();
        CloseTitleDatabase();
        SetLookupDataFolderForTests(nullptr);
    }

    CRegister& Titles() { return GetTitleDatabase()->GetLookupRegister(); }

    // The title's record opened for update with the style given, and its entry dialog.
    CRecord* OpenTitle(const char* title, const char* style)
    {
        const int r = GetTitleDatabase()->FindRecordByKey(kTitleFullField, title);
        // A fatal assertion needs a function returning void, so a missing title is reported here
        // without stopping the helper.
        EXPECT_NE(r, CLookupDatabase::kNoRecord) << title;
        // The record stays open for update when the helper returns; the caller ends that with
        // CancelUpdate.
        CRecord* record = Titles().BeginUpdate(r);
        SetLookupFieldText(*record, kTitleHighlightStyleField, style);
        m_window.reset(record->OpenEntryDialog(FALSE, 0, "Animal Title Details", nullptr));
        return record;
    }

    CScratchFolder m_folder;
    std::unique_ptr<CRecordEntryWindow> m_window;
};

TEST_F(TitleEntryDlg, ShowsTheTitleAndStoresAnEmptyStyleAsNoHighlight)
{
    CRecord* record = OpenTitle("Champion", "Blue");
    ASSERT_NE(m_window, nullptr) << "the title record opens its dialog once installed";
    CString caption, full, style, hint;
    // Registered before RunModalOK, which returns only after the dialog has ended. The texts are
    // copied into locals for checking afterwards.
    WhenDialogShows([&](CDialog* open) {
        open->GetWindowText(caption);
        open->GetDlgItemText(IDC_TITLE_FULL, full);
        open->GetDlgItemText(IDC_TITLE_STYLE, style);
        // Without a hint control the hint stays empty, and the checks on its text below then fail.
        if (CHintCtrl* hints = open->GetHintCtrl()) hint = hints->GetHintForItem(open, IDC_TITLE_STYLE);
        SaveShot(open, "lookup_title_entry");
        open->SetDlgItemText(IDC_TITLE_SHORT, "CH");
        open->SetDlgItemText(IDC_TITLE_STYLE, "");
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(m_window->RunModalOK());
    EXPECT_EQ(caption, "Animal Title Details");
    EXPECT_EQ(full, "Champion");
    EXPECT_EQ(style, "Blue");
    EXPECT_TRUE(hint.Find("highlight style determines") >= 0) << hint;
    // The hint must end with this sentence, so just as many characters are taken from its right
    // end for the comparison.
    const CString tail = "\r\n\r\nTo change the selection, click the arrow at the right hand side.";
    EXPECT_EQ(hint.Right(tail.GetLength()), tail) << hint;
    EXPECT_EQ(GetLookupFieldText(*record, kTitleShortField), "CH");
    EXPECT_EQ(GetLookupFieldText(*record, kTitleHighlightStyleField), "") << "no highlight";
    Titles().CancelUpdate(record);
}

TEST_F(TitleEntryDlg, AStyleTheListLacksIsRefusedWithTheOfferToAddIt)
{
    CRecord* record = OpenTitle("Champion", "Default");
    // Answers No to the offer, so the unknown style is not added and the user has to choose
    // another.
    CMessageRecorder messages(IDNO);
    bool stayedOpen = false;
    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_TITLE_STYLE, "Sparkly");
        ClickButton(open, IDOK);
        // Read between the two clicks on OK: the refused style must leave the dialog open, while
        // the second click, with a listed style, ends it.
        stayedOpen = open->IsWindowVisible();
        open->SetDlgItemText(IDC_TITLE_STYLE, "Bold");
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(m_window->RunModalOK());
    EXPECT_TRUE(stayedOpen);
    // One message for two clicks on OK shows that \"Sparkly\" was questioned and \"Bold\" was
    // taken without a word.
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("Sparkly"), std::string::npos) << messages.Texts()[0];
    EXPECT_EQ(GetLookupFieldText(*record, kTitleHighlightStyleField), "Bold");
    Titles().CancelUpdate(record);
}

} // namespace
