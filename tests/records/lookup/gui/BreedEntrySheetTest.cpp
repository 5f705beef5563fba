// The breed's entry sheet: the Breed page shows the breed from the database that holds it and holds
// the gestation period to 0 to 1000 days; the Genotype page edits the common or per-sex genotypes.

#include "records/lookup/gui/BreedEntrySheet.h"

#include "genetics/gui/StdGeneticsConfigDlg.h"
#include "lookup/LookupDatabase.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "records/lookup/BreedDatabase.h"
#include "records/lookup/BreedRecord.h"
#include "resources/genetics_config.h"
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

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFullBreedEdit = 41166;
constexpr int kGestationEdit = 41169;

// Sets up a breed database in a scratch folder for each test and closes it again. Every test gets
// its own fixture object, so no test sees records changed by another.
class BreedEntrySheet : public ::testing::Test
{
protected:
    BreedEntrySheet()
    {
        // The initialiser of a static local runs once in the process, when the first fixture is
        // built. Later fixtures therefore skip the three process-wide installs, while the folder,
        // the sheet and the database below are set up anew for each test.
        static const bool installed = [] {
            InstallNamedListCollections();
            InstallRecordIndexes();
            InstallDialogControls();
            return true;
        }();
        (void)installed;
        // The folder has to be set before OpenBreedDatabase, which would otherwise open the
        // database from wherever lookup data normally lives.
        SetLookupDataFolderForTests(m_folder.Path());
        InstallBreedEntrySheet();
        OpenBreedDatabase();
    }
    ~BreedEntrySheet() override
    {
        // The database is closed while the scratch folder is still the one in force; only then is
        // the folder setting taken back.
        CloseBreedDatabase();
        SetLookupDataFolderForTests(nullptr);
    }

    // As a member it exists before the constructor body asks for its path, and it is destroyed
    // after the destructor body has closed the database that lives in it.
    CScratchFolder m_folder;
};

TEST_F(BreedEntrySheet, TheGestationPeriodIsHeldToAThousandDays)
{
    CRegister& breeds = GetBreedDatabase()->GetLookupRegister();
    const int r = GetBreedDatabase()->FindRecordByKey(kBreedFullField, "Self Black");
    ASSERT_NE(r, CLookupDatabase::kNoRecord);
    // Two refusals with different wording, one for a number out of range and one for text that is
    // no number, then the upper bound itself, which still counts as allowed.
    const struct
    {
        const char* days;
        const char* refusal; // empty: accepted
    } cases[] = {{"1001", "Please enter an integer between 0 and 1000."},
                 {"abc", "Please enter an integer."},
                 {"1000", ""}};
    for (const auto& c : cases) {
        const bool accepted = !*c.refusal;
        // Each case opens the record for update afresh and cancels at the end, so every pass
        // starts from the stored period of 68 days.
        CRecord* record = breeds.BeginUpdate(r);
        std::unique_ptr<CRecordEntryWindow> window(
            record->OpenEntryDialog(FALSE, 0, "Breed Details", nullptr));
        auto* sheet = dynamic_cast<CBreedEntrySheet*>(window.get());
        ASSERT_NE(sheet, nullptr) << "a breed record opens its sheet once installed";
        CMessageRecorder messages(IDYES);
        CString fullBreed, gestation;
        // Both start at -1, which is neither expected bound, so the checks fail if the callback
        // never runs.
        int lowest = -1, highest = -1;
        bool stayedOpen = false;
        // DoModal does not return until the sheet ends, so the callback is registered first and
        // does all the work while the sheet is up. It only collects into the locals; they are
        // compared after the sheet has closed.
        WhenDialogShows([&](CDialog*) {
            CBreedPage& page = sheet->m_breed;
            page.GetDlgItemText(kFullBreedEdit, fullBreed);
            page.GetDlgItemText(kGestationEdit, gestation);
            static_cast<CSpinButtonCtrl*>(page.GetDlgItem(IDC_BREED_GESTATION_SPIN))
                ->GetRange32(lowest, highest);
            // Taken before the new value is typed, so the picture shows the breed as it was
            // loaded.
            if (accepted) SaveShot(sheet, "lookup_breed_page");
            page.SetDlgItemText(kGestationEdit, c.days);
            ClickButton(sheet, IDOK);
            // A refused value must leave the sheet on screen. It is then cancelled here, since
            // DoModal would otherwise wait for ever.
            stayedOpen = sheet->IsWindowVisible();
            if (stayedOpen) ClickButton(sheet, IDCANCEL);
        });
        sheet->DoModal();
        EXPECT_EQ(fullBreed, "Self Black");
        EXPECT_EQ(gestation, "68");
        EXPECT_EQ(lowest, 0);
        EXPECT_EQ(highest, 1000);
        EXPECT_EQ(stayedOpen, !accepted) << c.days;
        // The whole list is compared, so a refused case may raise its one message and nothing
        // more, not even a question when the sheet is cancelled afterwards.
        EXPECT_EQ(messages.Texts(),
                  accepted ? std::vector<std::string>{} : std::vector<std::string>{c.refusal})
            << c.days;
        // The value is read from the record still under update, which shows that OK wrote the
        // field; this has to come before CancelUpdate.
        if (accepted) {
            EXPECT_EQ(GetLookupFieldText(*record, kBreedGestationField), "1000");
        }
        breeds.CancelUpdate(record);
    }
}

// Per sex the right column starts as a copy of the left; back to common it empties, and the save then
// writes only the common fields, leaving the per-sex ones as they were.
TEST_F(BreedEntrySheet, TheGenotypeModeChoosesTheFieldsTheColumnsEdit)
{
    CRegister& breeds = GetBreedDatabase()->GetLookupRegister();
    const int r = GetBreedDatabase()->FindRecordByKey(kBreedFullField, "Self Black");
    ASSERT_NE(r, CLookupDatabase::kNoRecord);
    // The first pass switches to per sex and back to common before saving, the second saves while
    // still per sex.
    for (const bool endPerSex : {false, true}) {
        CRecord* record = breeds.BeginUpdate(r);
        record->ClearField(kBreedSexSpecificField);
        // The per-sex breed fields start with values that differ from what is typed later. In the
        // common pass EE and ee must survive the save; in the per-sex pass both are replaced by
        // Aa.
        record->SetFieldText(466, "EE");
        record->SetFieldText(467, "ee");
        record->SetFieldText(73, "BB");
        std::unique_ptr<CRecordEntryWindow> window(
            record->OpenEntryDialog(FALSE, 0, "Breed Details", nullptr));
        auto* sheet = dynamic_cast<CBreedEntrySheet*>(window.get());
        ASSERT_NE(sheet, nullptr);
        CMessageRecorder messages(IDYES);
        // In the per-sex pass nothing is read into emptied, so its check below has force only in
        // the common pass.
        CString loadedLeft, copied, emptied;
        // Starts as TRUE because the right column is expected to be disabled; a callback that
        // never ran would fail the check.
        BOOL rightEnabled = TRUE;
        WhenDialogShows([&](CDialog*) {
            // A property sheet creates a page's window when the page is first shown, so the page
            // is made active before its controls are used.
            sheet->SetActivePage(&sheet->m_genotype);
            CGenotypePage& page = sheet->m_genotype;
            // An unset mode reads as common: the left column shows the common fields.
            EXPECT_FALSE(page.IsSexSpecific());
            page.GetDlgItemText(IDC_BG_MALE_COAT_COLOUR, loadedLeft);
            rightEnabled = page.GetDlgItem(IDC_BG_FEMALE_COAT_COLOUR)->IsWindowEnabled();
            // The spaces are there on purpose: the copy in the right column and the saved fields
            // are all expected as Aa, without them.
            page.SetDlgItemText(IDC_BG_MALE_BREED, " Aa ");
            ClickButton(&page, IDC_BG_SEX_SPECIFIC);
            page.GetDlgItemText(IDC_BG_FEMALE_BREED, copied);
            SaveShot(sheet, "lookup_breed_genotype_page");
            if (!endPerSex) {
                ClickButton(&page, IDC_BG_COMMON);
                page.GetDlgItemText(IDC_BG_FEMALE_BREED, emptied);
            }
            ClickButton(sheet, IDOK);
        });
        sheet->DoModal();
        EXPECT_EQ(loadedLeft, "BB");
        EXPECT_FALSE(rightEnabled);
        EXPECT_EQ(copied, "Aa");
        EXPECT_EQ(emptied, "");
        EXPECT_EQ(record->GetFieldInt(kBreedSexSpecificField, 0, 0), endPerSex ? 1 : 0);
        if (endPerSex) {
            // Per sex: the left column went to the male fields, the copy to the female ones.
            EXPECT_EQ(GetLookupFieldText(*record, 466), "Aa");
            EXPECT_EQ(GetLookupFieldText(*record, 467), "Aa");
            // The coat colour was loaded from common field 73 and never touched, yet saving per
            // sex puts it in field 474, because the mode at the time of saving picks the fields.
            EXPECT_EQ(GetLookupFieldText(*record, 474), "BB");
        } else {
            EXPECT_EQ(GetLookupFieldText(*record, 464), "Aa");
            EXPECT_EQ(GetLookupFieldText(*record, 73), "BB");
            EXPECT_EQ(GetLookupFieldText(*record, 466), "EE");
            EXPECT_EQ(GetLookupFieldText(*record, 467), "ee");
        }
        EXPECT_TRUE(messages.Texts().empty());
        breeds.CancelUpdate(record);
    }
}

// A breed stored per sex opens per sex, each column on its sex's fields; Configure Genetics opens the
// Genetics Configuration dialog.
TEST_F(BreedEntrySheet, APerSexBreedShowsBothColumnsAndConfiguresGenetics)
{
    // Points the genetics files at the scratch folder before the configuration dialog can open.
    // The setting outlives the fixture, so the test resets it itself before its checks.
    SetStandardGeneticsFolder(m_folder.Path());
    CRegister& breeds = GetBreedDatabase()->GetLookupRegister();
    const int r = GetBreedDatabase()->FindRecordByKey(kBreedFullField, "Self Black");
    ASSERT_NE(r, CLookupDatabase::kNoRecord);
    CRecord* record = breeds.BeginUpdate(r);
    record->SetFieldFlag(kBreedSexSpecificField, TRUE);
    // The two sexes get different values, so columns that were swapped or both filled from one
    // field would show.
    record->SetFieldText(466, "EE");
    record->SetFieldText(467, "ee");
    std::unique_ptr<CRecordEntryWindow> window(record->OpenEntryDialog(FALSE, 0, "Breed Details", nullptr));
    auto* sheet = dynamic_cast<CBreedEntrySheet*>(window.get());
    ASSERT_NE(sheet, nullptr);
    CMessageRecorder messages(IDOK);
    CString male, female, configCaption;
    BOOL perSex = FALSE, rightEnabled = FALSE;
    WhenDialogShows([&](CDialog*) {
        sheet->SetActivePage(&sheet->m_genotype);
        CGenotypePage& page = sheet->m_genotype;
        perSex = page.IsSexSpecific();
        rightEnabled = page.GetDlgItem(IDC_BG_FEMALE_BREED)->IsWindowEnabled();
        page.GetDlgItemText(IDC_BG_MALE_BREED, male);
        page.GetDlgItemText(IDC_BG_FEMALE_BREED, female);
        // The inner callback must be waiting before the Configure click, because that click does
        // not return until the configuration dialog has been closed by its own OK. Only then is
        // the sheet cancelled.
        WhenDialogShows([&](CDialog* shown) {
            shown->GetWindowText(configCaption);
            ClickButton(shown, IDOK);
        });
        ClickButton(&page, IDC_BG_CONFIGURE);
        ClickButton(sheet, IDCANCEL);
    });
    sheet->DoModal();
    breeds.CancelUpdate(record);
    SetStandardGeneticsFolder("");
    EXPECT_TRUE(perSex);
    EXPECT_TRUE(rightEnabled);
    EXPECT_EQ(male, "EE");
    EXPECT_EQ(female, "ee");
    EXPECT_EQ(configCaption, "Genetics Configuration");
}

} // namespace
