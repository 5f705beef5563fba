// The breed's entry sheet: the Breed page shows the breed from the database that holds it and holds
// the gestation period to 0 to 1000 days; the Genotype page edits the common or per-sex genotypes.

#include "records/breedstitles/gui/BreedEntrySheet.h"

#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/gui/SelectGenotypeDlg.h"
#include "records/genetics/gui/StdGeneticsConfigDlg.h"
#include "lookupfiles/LookupDatabase.h"
#include "persist/CmdUIRecorder.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/BreedRecord.h"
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
#include "text/TermTable.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/entry/EntryFields.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Control ids of the Breed page, used to read and write its edit boxes directly.
constexpr int kFullBreedEdit = 41166;
constexpr int kGestationEdit = 41169;

// Sets up what the sheet needs: the store services, the dialog controls, a lookup folder of the
// test's own and the breed database filled with standard breeds. Each test then opens the sheet on
// "Self Black".
class BreedEntrySheet : public ::testing::Test
{
protected:
    BreedEntrySheet()
    {
        // These installations serve the whole program and are done once, by the first test that
        // runs.
        static const bool installed = [] {
            InstallNamedListCollections();
            InstallRecordIndexes();
            InstallDialogControls();
            return true;
        }();
        (void)installed;
        // The folder is set before the database is opened, since opening reads the lookup files
        // from it and fills them there.
        SetLookupDataFolderForTests(m_folder.Path());
        InstallBreedEntrySheet();
        OpenBreedDatabase();
    }
    ~BreedEntrySheet() override
    {
        // Closed before the folder setting is dropped, and before the member folder is destroyed
        // after this body.
        CloseBreedDatabase();
        SetLookupDataFolderForTests(nullptr);
    }

    CScratchFolder m_folder;
};

// Asks the page whether a button is enabled by sending it the update message the framework would
// send, with a recorder in place of a real control. The answer comes from the page's update
// handler, not from the window's current state.
BOOL Enabled(CWnd& page, UINT id)
{
    CCmdUIRecorder state;
    // The id is also set on the recorder, because an update handler may read it from there and not
    // from the message.
    state.m_nID = id;
    page.OnCmdMsg(id, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
    return state.m_bEnabled;
}

CString PageText(CWnd& page, UINT id)
{
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}

// Opens the sheet once for each entry and tries to save it. The two refused entries must show
// their message and keep the sheet open; the accepted one must close it and reach the record.
TEST_F(BreedEntrySheet, TheGestationPeriodIsHeldToAThousandDays)
{
    CRegister& breeds = GetBreedDatabase()->GetLookupRegister();
    const int r = GetBreedDatabase()->FindRecordByKey(kBreedFullField, "Self Black");
    ASSERT_NE(r, CLookupDatabase::kNoRecord);
    // 1001 is the first number above the range and 1000 the last within it, so an error of one at
    // the limit shows either way; "abc" is not a number and has a message of its own.
    const struct
    {
        const char* days;
        const char* refusal; // empty: accepted
    } cases[] = {{"1001", "Please enter an integer between 0 and 1000."},
                 {"abc", "Please enter an integer."},
                 {"1000", ""}};
    for (const auto& c : cases) {
        // An empty refusal starts with the terminating zero, so the entry counts as accepted.
        const bool accepted = !*c.refusal;
        // Each pass edits its own update of the record and cancels it at the end, so nothing is
        // saved and the period shown on opening is 68 each time.
        CRecord* record = breeds.BeginUpdate(r);
        std::unique_ptr<CRecordEntryWindow> window(
            record->OpenEntryDialog(FALSE, 0, "Breed Details", nullptr));
        auto* sheet = dynamic_cast<CBreedEntrySheet*>(window.get());
        ASSERT_NE(sheet, nullptr) << "a breed record opens its sheet once installed";
        // Records the message boxes and answers them, so that a refusal does not wait for a user.
        CMessageRecorder messages(IDYES);
        CString fullBreed, gestation;
        // Neither -1 is a limit the control should give, so a range that was never read fails the
        // checks below.
        int lowest = -1, highest = -1;
        bool stayedOpen = false;
        // The callback is registered before DoModal, which does not return until the sheet closes.
        // It runs while the sheet is showing, and what it learns is kept in the variables outside
        // and checked afterwards.
        WhenDialogShows([&](CDialog*) {
            CBreedPage& page = sheet->m_breed;
            page.GetDlgItemText(kFullBreedEdit, fullBreed);
            page.GetDlgItemText(kGestationEdit, gestation);
            static_cast<CSpinButtonCtrl*>(page.GetDlgItem(IDC_BREED_GESTATION_SPIN))
                ->GetRange32(lowest, highest);
            if (accepted) SaveShot(sheet, "lookup_breed_page");
            page.SetDlgItemText(kGestationEdit, c.days);
            // OK runs the page's check. If the sheet is still visible the entry was refused, and
            // Cancel is then needed to let DoModal return.
            ClickButton(sheet, IDOK);
            stayedOpen = sheet->IsWindowVisible();
            if (stayedOpen) ClickButton(sheet, IDCANCEL);
        });
        sheet->DoModal();
        EXPECT_EQ(fullBreed, "Self Black");
        EXPECT_EQ(gestation, "68");
        EXPECT_EQ(lowest, 0);
        EXPECT_EQ(highest, 1000);
        EXPECT_EQ(stayedOpen, !accepted) << c.days;
        // Compares the whole list, so an accepted entry must show no message at all and a refused
        // one exactly one.
        EXPECT_EQ(messages.Texts(),
                  accepted ? std::vector<std::string>{} : std::vector<std::string>{c.refusal})
            << c.days;
        // The record is looked at before the update is cancelled, as the saved value exists only
        // in that update.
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
    // The two passes differ only in the mode at the moment of saving: the first goes back to
    // common, the second stays per sex.
    for (const bool endPerSex : {false, true}) {
        CRecord* record = breeds.BeginUpdate(r);
        // Clearing the field leaves the mode unset, which is different from storing it as common.
        // The texts set next are told apart by their letters: "EE" and "ee" in the per-sex fields
        // and "BB" in a common one.
        record->ClearField(kBreedSexSpecificField);
        record->SetFieldText(466, "EE");
        record->SetFieldText(467, "ee");
        record->SetFieldText(73, "BB");
        std::unique_ptr<CRecordEntryWindow> window(
            record->OpenEntryDialog(FALSE, 0, "Breed Details", nullptr));
        auto* sheet = dynamic_cast<CBreedEntrySheet*>(window.get());
        ASSERT_NE(sheet, nullptr);
        CMessageRecorder messages(IDYES);
        CString loadedLeft, copied, emptied;
        // Starts as TRUE, the opposite of what is expected, so the check fails if the callback
        // never ran.
        BOOL rightEnabled = TRUE;
        WhenDialogShows([&](CDialog*) {
            sheet->SetActivePage(&sheet->m_genotype);
            CGenotypePage& page = sheet->m_genotype;
            // An unset mode reads as common: the left column shows the common fields.
            EXPECT_FALSE(page.IsSexSpecific());
            page.GetDlgItemText(IDC_BG_MALE_COAT_COLOUR, loadedLeft);
            rightEnabled = page.GetDlgItem(IDC_BG_FEMALE_COAT_COLOUR)->IsWindowEnabled();
            // The spaces round the text test trimming: the right column must receive "Aa" when the
            // mode is switched.
            page.SetDlgItemText(IDC_BG_MALE_BREED, " Aa ");
            // Switching to per sex copies the left column into the right one at that moment, so
            // the text has to be entered first.
            ClickButton(&page, IDC_BG_SEX_SPECIFIC);
            page.GetDlgItemText(IDC_BG_FEMALE_BREED, copied);
            SaveShot(sheet, "lookup_breed_genotype_page");
            // The right column is read again only in the pass that returns to common; in the other
            // the variable stays empty, which is why one check after the loop body's dialog serves
            // both passes.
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
        // The mode is saved with the texts: 1 for the pass that ended per sex and 0 for the one
        // that went back to common, though the field began unset.
        EXPECT_EQ(record->GetFieldInt(kBreedSexSpecificField, 0, 0), endPerSex ? 1 : 0);
        if (endPerSex) {
            // Per sex: the left column went to the male fields, the copy to the female ones.
            EXPECT_EQ(GetLookupFieldText(*record, 466), "Aa");
            EXPECT_EQ(GetLookupFieldText(*record, 467), "Aa");
            // The left column was loaded with "BB" from common field 73, and saving per sex puts
            // that text in the male field 474 although only the breed text was edited.
            EXPECT_EQ(GetLookupFieldText(*record, 474), "BB");
        } else {
            // In common mode the edited text goes to 464 and the per-sex fields 466 and 467 keep
            // the texts set above; the copy made while per sex was chosen leaves no trace.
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
    // The configuration dialog gets a folder of the test's own to work with; the setting is global
    // and is emptied again below.
    SetStandardGeneticsFolder(m_folder.Path());
    CRegister& breeds = GetBreedDatabase()->GetLookupRegister();
    const int r = GetBreedDatabase()->FindRecordByKey(kBreedFullField, "Self Black");
    ASSERT_NE(r, CLookupDatabase::kNoRecord);
    CRecord* record = breeds.BeginUpdate(r);
    // With the flag set before the sheet is made, the page must choose its mode from the record
    // without a click. Different texts for the two sexes show whether the columns were exchanged.
    record->SetFieldFlag(kBreedSexSpecificField, TRUE);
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
        // This second callback is registered from inside the first, just before the click, because
        // the click does not return until the configuration dialog is closed. Without it nothing
        // would press that dialog's OK.
        WhenDialogShows([&](CDialog* shown) {
            shown->GetWindowText(configCaption);
            ClickButton(shown, IDOK);
        });
        ClickButton(&page, IDC_BG_CONFIGURE);
        // The sheet is left by Cancel, since the test looks only at what was shown.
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

// Select Genotype: the window starts from the column's texts joined, for either sex in common mode and
// for the column's sex per sex, and its choice goes to the common fields; per sex it is also copied to
// that sex's fields, the other sex's left as they were. Without a configuration neither button works,
// and the female one only per sex.
TEST_F(BreedEntrySheet, SelectGenotypeStartsFromTheColumnAndWritesTheChoice)
{
    CScratchFolder genetics;
    // A small configuration with two genes, E and B, and one choice field that offers "EE" as
    // Black and "ee" as Red. The B gene is there so that a coat colour can take part in the
    // starting text without being among the choices.
    genetics.Write("Genetics.Txt", "[genes G]\ngene E E, e\ncolourgene B B, b\n"
                                   "selectgenotype genes label=Extension: choices=\"Black*:EE|Red:ee\"\n"
                                   "[rules R]\nbaseon G\nusefor all\nE- say Black\nee say Red\n");
    SetGeneticsFolder(genetics.Path());
    CRegister& breeds = GetBreedDatabase()->GetLookupRegister();
    const int r = GetBreedDatabase()->FindRecordByKey(kBreedFullField, "Self Black");
    ASSERT_NE(r, CLookupDatabase::kNoRecord);
    // Common mode has the one working button on the left and gives the sex as 2, meaning either;
    // per sex the right button gives 0 for the female and the left 1 for the male.
    const struct
    {
        bool perSex;
        UINT button;
        const char* caption;
        int sex;
    } cases[] = {{false, IDC_BG_SELECT_LEFT, "Select ~Genotype~", 2},
                 {true, IDC_BG_SELECT_RIGHT, "Select ~Female~ ~Genotype~", 0},
                 {true, IDC_BG_SELECT_LEFT, "Select ~Male~ ~Genotype~", 1}};
    for (const auto& c : cases) {
        const bool female = c.button == IDC_BG_SELECT_RIGHT;
        // The pass before has loaded the configuration; without this the check of the buttons with
        // none loaded would hold only for the first case.
        UnloadGeneticsConfiguration();
        CRecord* record = breeds.BeginUpdate(r);
        record->SetFieldFlag(kBreedSexSpecificField, c.perSex);
        // The common field and both per-sex ones start alike, so after the choice of "ee" it is
        // plain which were written and which still hold "EE".
        for (const int field : {67, 468, 469})
            record->SetFieldText(field, "EE");
        for (const int field : {73, 474, 475})
            record->SetFieldText(field, "Bb");
        std::unique_ptr<CRecordEntryWindow> window(
            record->OpenEntryDialog(FALSE, 0, "Breed Details", nullptr));
        auto* sheet = dynamic_cast<CBreedEntrySheet*>(window.get());
        ASSERT_NE(sheet, nullptr);
        CMessageRecorder messages(IDOK);
        // Each flag begins with the opposite of its expected value, except that the one for the
        // right button is read and checked in common mode only.
        BOOL enabledWithout = TRUE, enabledRightCommon = TRUE, enabled = FALSE;
        CString shown, caption, other, coatColour;
        int sex = -1;
        WhenDialogShows([&](CDialog*) {
            sheet->SetActivePage(&sheet->m_genotype);
            CGenotypePage& page = sheet->m_genotype;
            // Asked before the configuration is loaded and again after it, with the sheet open all
            // the while: the button follows the configuration without the sheet being opened anew.
            enabledWithout = Enabled(page, c.button);
            CString error;
            EXPECT_TRUE(LoadGeneticsConfiguration(TRUE, FALSE, &error)) << error;
            enabled = Enabled(page, c.button);
            // In common mode the right column has nothing to edit, so its button stays disabled
            // even with a configuration loaded.
            if (!c.perSex) enabledRightCommon = Enabled(page, IDC_BG_SELECT_RIGHT);
            WhenDialogShows([&](CDialog* dialog) {
                auto* select = dynamic_cast<CSelectGenotypeDlg*>(dialog);
                if (!select) return;
                CGenotypeSelectionModel& model = select->m_model;
                // Reads the starting text from the edit box itself, before the choice below can
                // change it.
                static_cast<CEntryTextField*>(select->m_layout.GetField(model.m_nSpecifiedField))
                    ->GetEdit()
                    ->GetWindowText(shown);
                select->GetWindowText(caption);
                sex = model.m_nSex;
                // Picks "Red" through the layout and then reports the change by calling the
                // handler directly, so that the model has taken the new choice before OK is
                // pressed.
                select->m_layout.SetChoice(model.m_fieldIndexes[0], "Red");
                select->OnFieldChanged(model.m_fieldIndexes[0]);
                ClickButton(select, IDOK);
            });
            ClickButton(&page, c.button);
            // The click above returns only after the genotype window has closed, so these are the
            // column's texts after the choice was taken over.
            other = PageText(page, female ? IDC_BG_FEMALE_OTHER : IDC_BG_MALE_OTHER);
            coatColour = PageText(page, female ? IDC_BG_FEMALE_COAT_COLOUR : IDC_BG_MALE_COAT_COLOUR);
            ClickButton(sheet, IDOK);
        });
        sheet->DoModal();
        EXPECT_FALSE(enabledWithout);
        EXPECT_TRUE(enabled);
        if (!c.perSex) {
            EXPECT_FALSE(enabledRightCommon);
        }
        // Words between tildes are terms the user can have replaced, so the expected caption goes
        // through the same substitution.
        EXPECT_EQ(caption, SubstitutedTerms(c.caption));
        EXPECT_EQ(sex, c.sex);
        // The two texts of the column, "EE" and "Bb", arrive joined as "EE (Bb)", the coat colour
        // in brackets.
        EXPECT_EQ(shown, "EE (Bb)");
        // Red replaces "EE" by "ee", while the coat colour keeps "Bb", since the choice field does
        // not touch that gene.
        EXPECT_EQ(other, "ee");
        EXPECT_EQ(coatColour, "Bb");
        // Field 67 is the common one and takes the choice in all three cases, per sex as well.
        EXPECT_EQ(GetLookupFieldText(*record, 67), "ee");
        if (c.perSex) {
            // Per sex, 469 is the female field and 468 the male. The chosen sex's field has the
            // new "ee" and the other still has the "EE" it was given.
            EXPECT_EQ(GetLookupFieldText(*record, female ? 469 : 468), "ee");
            EXPECT_EQ(GetLookupFieldText(*record, female ? 468 : 469), "EE");
        }
        EXPECT_EQ(messages.Messages().size(), 0u);
        breeds.CancelUpdate(record);
    }
    // The loaded configuration and its folder are global, so both are dropped before the scratch
    // folder goes.
    UnloadGeneticsConfiguration();
    SetGeneticsFolder("");
}

// A column that does not read as a genotype is reported under the window's caption and opens nothing.
TEST_F(BreedEntrySheet, SelectGenotypeRefusesAColumnThatDoesNotRead)
{
    CScratchFolder genetics;
    // This configuration knows only the gene E, so the "Qq" put in the column below cannot be read
    // as a genotype.
    genetics.Write("Genetics.Txt", "[genes G]\ngene E E, e\n"
                                   "selectgenotype genes label=Extension: choices=\"Black*:EE|Red:ee\"\n"
                                   "[rules R]\nbaseon G\nusefor all\nE- say Black\n");
    SetGeneticsFolder(genetics.Path());
    CString error;
    // Loaded before the sheet opens, since without a configuration the button would be disabled
    // and the refusal would not be reached.
    ASSERT_TRUE(LoadGeneticsConfiguration(TRUE, FALSE, &error)) << error;
    CRegister& breeds = GetBreedDatabase()->GetLookupRegister();
    const int r = GetBreedDatabase()->FindRecordByKey(kBreedFullField, "Self Black");
    ASSERT_NE(r, CLookupDatabase::kNoRecord);
    CRecord* record = breeds.BeginUpdate(r);
    record->ClearField(kBreedSexSpecificField);
    record->SetFieldText(67, "Qq");
    // The breed's own genotype text is emptied so that it adds nothing to the text that is read.
    record->SetFieldText(464, "");
    std::unique_ptr<CRecordEntryWindow> window(record->OpenEntryDialog(FALSE, 0, "Breed Details", nullptr));
    auto* sheet = dynamic_cast<CBreedEntrySheet*>(window.get());
    ASSERT_NE(sheet, nullptr);
    CMessageRecorder messages(IDOK);
    bool selectShown = false;
    WhenDialogShows([&](CDialog*) {
        sheet->SetActivePage(&sheet->m_genotype);
        // Should a window open after all, this notes it and cancels it, so that the test fails
        // instead of waiting. None is expected, so the callback is still pending after the click
        // and is stopped through the returned flag; otherwise it would be left for a later dialog.
        auto stop = WhenDialogShows([&](CDialog* dialog) {
            selectShown = true;
            ClickButton(dialog, IDCANCEL);
        });
        ClickButton(&sheet->m_genotype, IDC_BG_SELECT_LEFT);
        *stop = true;
        ClickButton(sheet, IDCANCEL);
    });
    sheet->DoModal();
    EXPECT_FALSE(selectShown);
    // An ASSERT, because the checks that follow read the first message and there must be one.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(CString(messages.Messages()[0].caption.c_str()), SubstitutedTerms("Select ~Genotype~"));
    // The message box starts its text with a capital.
    const CString prefix = SubstitutedTerms("Error in ~genotype~ 'Qq' - ");
    // Only the beginning is compared; what follows the dash is the reader's explanation, which
    // this test leaves open.
    EXPECT_EQ(CString(messages.Texts()[0].c_str()).Left(prefix.GetLength()), prefix);
    // A refused column must leave the record with the text it had.
    EXPECT_EQ(GetLookupFieldText(*record, 67), "Qq");
    breeds.CancelUpdate(record);
    UnloadGeneticsConfiguration();
    SetGeneticsFolder("");
}

} // namespace
