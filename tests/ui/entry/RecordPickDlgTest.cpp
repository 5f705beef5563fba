// The record pick dialog: the preferred record or the first that may be picked, nothing to pick ends
// it at once, and as the Replace Link question of deletion it re-points the links to the chosen record.

#include "ui/entry/RecordPickDlg.h"

#include "SelectFixtures.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Messages.h"
#include "resources/dialogs_framework.h"
#include "resources/select_dialogs.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/DialogUiServices.h"
#include "ui/dialogs/MyMessageBoxDlg.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// In "d-uniq" order: Amber 1, Bramble 3, Smoky 0, Snowy 2. Mating 0's father is Amber, and vaccination
// records 0 and 1 are hers.
constexpr int kSelectPickSmoky = 0;
constexpr int kSelectPickAmber = 1;
constexpr int kSelectPickSnowy = 2;
constexpr int kSelectPickBramble = 3;
constexpr int kSelectPickNone = CRecordPickDlg::kNoRecord;

// The four animals, a mating and two vaccinations, with the dialogs' user interface services.
class SelectPickDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The services are registered as a bare pointer to a member of this fixture. They go in
        // before any record is placed, and TearDown withdraws the pointer while the object still
        // exists.
        SetUiServices(&services);
        db.Put(db.animals, kSelectPickSmoky, "Smoky");
        db.Put(db.animals, kSelectPickAmber, "Amber");
        db.Put(db.animals, kSelectPickSnowy, "Snowy");
        db.Put(db.animals, kSelectPickBramble, "Bramble");
        db.Put(db.matings, 0, "First", kSelectPickAmber);
        db.PutVaccination(0, kSelectPickAmber);
        db.PutVaccination(1, kSelectPickAmber);
    }
    void TearDown() override
    {
        // The chooser is set through a static function, so it would outlast the fixture. It is
        // cleared here for every test, whether or not that test installed one.
        CRegister::SetReplacementChooser(nullptr);
        SetUiServices(nullptr);
    }

    // Declared before the database, so it is constructed first and destroyed last.
    CDialogUiServices services;
    CSelectDatabase db;
};

class SelectRecordPick : public SelectPickDatabase
{
protected:
    // Message boxes are answered with IDYES, so the questions a deletion asks pass without a
    // window and the pick dialog is the one that shows.
    CMessageRecorder messages{IDYES};
};

} // namespace

TEST_F(SelectRecordPick, ThePreferredRecordOrTheFirstThatMayBePickedIsOffered)
{
    struct Case
    {
        const char* what;
        int preferred;
        std::initializer_list<int> leftOut;
        int picked; // kSelectPickNone: the dialog never shows
    };
    // The index order decides the fallback. With Amber left out, the next in "d-uniq" order is
    // Bramble (3). With Amber and Bramble left out it is Smoky, whose record number 0 must count
    // as a real record and not as none.
    const Case cases[] = {
        {"the preferred record", kSelectPickSmoky, {}, kSelectPickSmoky},
        {"a preferred record that is left out", kSelectPickAmber, {kSelectPickAmber}, kSelectPickBramble},
        {"no preference", kSelectPickNone, {kSelectPickAmber, kSelectPickBramble}, kSelectPickSmoky},
        {"everything left out",
         kSelectPickNone,
         {kSelectPickAmber, kSelectPickBramble, kSelectPickSmoky, kSelectPickSnowy},
         kSelectPickNone},
    };
    for (const Case& c : cases) {
        CRecordSet leftOut;
        for (int r : c.leftOut)
            leftOut.Add(r);
        CRecordPickDlg dialog(IDD_PICK_RECORD, nullptr);
        dialog.m_pIndex = db.unique;
        dialog.m_pExcluded = &leftOut;
        dialog.m_nPreferred = c.preferred;
        bool shown = false;
        // The callback presses OK without touching the list, so the picked record is the one the
        // dialog offered. In the last case no dialog appears to trigger it, which is why its flag
        // is set by hand after DoModal.
        const auto watch = WhenDialogShows([&](CDialog* pDialog) {
            shown = true;
            ClickButton(pDialog, IDOK);
        });
        const INT_PTR result = dialog.DoModal();
        *watch = true;
        EXPECT_EQ(result, c.picked == kSelectPickNone ? IDCANCEL : IDOK) << c.what;
        EXPECT_EQ(shown, c.picked != kSelectPickNone) << c.what;
        EXPECT_EQ(dialog.m_nPicked, c.picked) << c.what;
    }

    // No callback waits for this dialog, so it has to end by itself: without an index there is
    // nothing to list and the result is IDCANCEL.
    CRecordPickDlg noIndex(IDD_PICK_RECORD, nullptr);
    EXPECT_EQ(noIndex.DoModal(), IDCANCEL);
}

TEST_F(SelectRecordPick, AChosenReplacementTakesOverTheLinksOfTheDeletedRecord)
{
    InstallReplacementChooser();
    CString caption, prompt;
    // The texts are copied into locals while the window exists; the checks run after DeleteRecord
    // has returned and the dialog is gone.
    WhenDialogShows([&](CDialog* pDialog) {
        pDialog->GetWindowText(caption);
        prompt = ControlText(pDialog, IDC_PICK_PROMPT);
        SaveShot(pDialog, "select_record_replace_link");
        // Amber is left out: Bramble is offered first, and the user moves on to Smoky.
        pDialog->GetDlgItem(IDC_PICK_LIST)->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        ClickButton(pDialog, IDOK);
    });
    // The dialog runs modally inside this call, so the links have already moved when it returns.
    // The result is 1 for a deleted record and 0 when the choice is cancelled, as the next test
    // shows.
    EXPECT_EQ(db.animals.DeleteRecord(kSelectPickAmber), 1);
    EXPECT_EQ(caption, "Replace Link");
    // The record is called by its name format, "No. " and the record number, and not by its name
    // field "Amber".
    EXPECT_EQ(prompt, "Please select the animal that is to replace existing links to animal 'No. 1'.");
    EXPECT_FALSE(db.animals.HasRecord(kSelectPickAmber));
    EXPECT_EQ(db.FatherOf(0), kSelectPickSmoky);
    EXPECT_EQ(db.AnimalOf(0), kSelectPickSmoky) << "a required link is re-pointed, not cascaded";
    EXPECT_EQ(db.AnimalOf(1), kSelectPickSmoky);
}

TEST_F(SelectRecordPick, LeavingTheReplacementChoiceKeepsTheRecord)
{
    InstallReplacementChooser();
    WhenDialogShows([](CDialog* pDialog) { ClickButton(pDialog, IDCANCEL); });
    // Cancelling the choice calls off the whole deletion: the record stays and the father link
    // still leads to it.
    EXPECT_EQ(db.animals.DeleteRecord(kSelectPickAmber), 0);
    EXPECT_TRUE(db.animals.HasRecord(kSelectPickAmber));
    EXPECT_EQ(db.FatherOf(0), kSelectPickAmber);
}

namespace {

// The same database with the program's own message boxes on screen.
class SelectReplaceLinkBoxes : public SelectPickDatabase
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, as it registers the services and fills the registers. No
        // message recorder is a member here, so the questions really appear as dialogs.
        SelectPickDatabase::SetUp();
        InstallReplacementChooser();
    }
};

} // namespace

TEST_F(SelectReplaceLinkBoxes, TheLinkQuestionsLeadToTheChoiceOfAReplacement)
{
    std::vector<CString> texts;
    CString pickCaption;
    // The callback returns true to go on to the next dialog and false to stop. Both message boxes
    // return true; the pick dialog is the last one expected and returns false.
    WhileDialogsShow([&](CDialog* pDialog) {
        if (dynamic_cast<CMyMessageBoxDlg*>(pDialog)) {
            texts.push_back(ControlText(pDialog, IDC_MB_TEXT));
            if (texts.size() == 2) SaveShot(pDialog, "delete_record_links");
            ClickButton(pDialog, IDYES);
            return true;
        }
        pDialog->GetWindowText(pickCaption);
        // OK without moving in the list takes the first record offered. Amber is being deleted, so
        // that is Bramble.
        ClickButton(pDialog, IDOK);
        return false;
    });
    EXPECT_EQ(db.animals.DeleteRecord(kSelectPickAmber), 1);
    // An assertion that ends the test, because the next checks index the vector.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Are you sure you want to remove the animal 'No. 1' permanently?");
    // Just the first line is compared, up to the line break. Its counts come from SetUp: mating 0
    // and vaccinations 0 and 1 all link to Amber.
    EXPECT_EQ(texts[1].Left(texts[1].Find('\n')),
              "No. 1 is linked to 1 mating as 'father' and 2 vaccination records.");
    EXPECT_EQ(pickCaption, "Replace Link");
    EXPECT_EQ(db.FatherOf(0), kSelectPickBramble) << "the first record offered";
    EXPECT_EQ(db.AnimalOf(1), kSelectPickBramble);
}
