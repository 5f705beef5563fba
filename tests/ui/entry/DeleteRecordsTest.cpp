// Delete Records: the choice of records in dialog 456 decides what is deleted and which question is
// asked; declining anywhere deletes nothing.

#include "ui/entry/DeleteRecords.h"

#include "SelectFixtures.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Messages.h"
#include "resources/select_dialogs.h"
#include "store/indexes/RecordScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/DialogUiServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// By name: Amber 1, Bramble 3, Smoky 0; Snowy 2 is not listed. Mating 0's father is Amber, and
// vaccination records 0 and 1 are hers.
constexpr int kSelectDelSmoky = 0;
constexpr int kSelectDelAmber = 1;
constexpr int kSelectDelSnowy = 2;
constexpr int kSelectDelBramble = 3;

// A small database in which Amber is linked from other registers, with a recorder that answers Yes
// unless a test sets another answer. Each test calls Run once, then checks the result, the
// questions asked and the records left.
class SelectDeleteRecords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUiServices(&services);
        db.Put(db.animals, kSelectDelSmoky, "Smoky");
        db.Put(db.animals, kSelectDelAmber, "Amber");
        db.Put(db.animals, kSelectDelSnowy, "Snowy", -1, FALSE);
        db.Put(db.animals, kSelectDelBramble, "Bramble");
        // The father of a mating is an optional link and the animal of a vaccination record a
        // required one, so deleting Amber shows both outcomes.
        db.Put(db.matings, 0, "First", kSelectDelAmber);
        db.PutVaccination(0, kSelectDelAmber);
        db.PutVaccination(1, kSelectDelAmber);
    }
    void TearDown() override { SetUiServices(nullptr); }

    // Runs Delete Records with the selected record preselected; picks the choice of `kind` (-1 keeps
    // the preselected one) and ends the dialog with `button`.
    int Run(int kind, int button)
    {
        WhenDialogShows([&](CDialog* pDialog) {
            auto* combo = static_cast<CComboBox*>(pDialog->GetDlgItem(IDC_RECORD_SCOPE));
            // The combo box is tested for null inside the condition, so a dialog without one just
            // gets its button pressed. No item has the kind -1, so that value leaves the
            // preselected choice alone.
            for (int i = 0; combo && i < combo->GetCount(); ++i)
                if (int(combo->GetItemData(i)) == kind) combo->SetCurSel(i);
            if (kind == CRecordIterator::kAllListed) SaveShot(pDialog, "delete_records");
            ClickButton(pDialog, button);
        });
        // The result tells whether anything was deleted, not how many: three deleted animals give
        // 1, and a refusal or Cancel gives 0.
        return DeleteRecords(nullptr, *db.byName, kSelectDelAmber, CRecordIterator::kSelectedRecord);
    }
    // Tries the numbers 0 to 3, which are all the animals SetUp places.
    std::vector<int> Remaining() const
    {
        std::vector<int> left;
        for (int r = 0; r < 4; ++r)
            if (db.animals.HasRecord(r)) left.push_back(r);
        return left;
    }

    CDialogUiServices services;
    CMessageRecorder messages{IDYES};
    CSelectDatabase db;
};

} // namespace

TEST_F(SelectDeleteRecords, TheListedRecordsGoAfterOneQuestion)
{
    EXPECT_EQ(Run(CRecordIterator::kAllListed, IDOK), 1);
    // The whole list is compared, so a second question, for instance one for each animal, would
    // fail the test.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "You are about to delete the details of 3 guinea pigs in the current database."
                  "\nAssociated vaccination records will also be automatically deleted."
                  "\nAre you *absolutely* sure you want to do this?",
              }));
    EXPECT_EQ(Remaining(), (std::vector<int>{kSelectDelSnowy})) << "Snowy is not listed";
    EXPECT_EQ(db.FatherOf(0), CRegister::kNoRecord) << "the optional link is emptied";
    EXPECT_FALSE(db.vaccinations.HasRecord(0)) << "the required link takes its record with it";
    EXPECT_FALSE(db.vaccinations.HasRecord(1));
}

TEST_F(SelectDeleteRecords, TheSelectedRecordAloneIsAskedAboutByName)
{
    // Set before Run, because the question comes up while Run is still in the call.
    messages.SetAnswer(IDNO);
    // OK in the dialog only settles the choice; the No to the question that follows is what stops
    // the deletion.
    EXPECT_EQ(Run(-1, IDOK), 0);
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts()[0], "Are you sure you want to remove the animal 'No. 1' permanently?");
    EXPECT_EQ(Remaining().size(), 4u);
}

TEST_F(SelectDeleteRecords, CancelInTheChoiceDeletesNothing)
{
    // The widest choice is picked before Cancel, so if the choice were acted on all the same, all
    // four animals would go. The question is not reached either.
    EXPECT_EQ(Run(CRecordIterator::kAllInRegister, IDCANCEL), 0);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(Remaining().size(), 4u);
    // The mating still names Amber, so the links were not emptied ahead of the decision.
    EXPECT_EQ(db.FatherOf(0), kSelectDelAmber);
}
