/*
 * Tests the Genotype page of the full animal entry sheet against a small genetics configuration
 * and a breed database, both written to scratch folders. The fixture loads them before each test
 * and unloads them after it, and a test that needs other genetics rewrites the file and loads it
 * again. Two helpers create a new animal inside a table transaction, run the sheet on it and
 * discard the animal, so nothing is left in the document. One lets a callback act on the page,
 * while the other presses OK and answers the questions that come up. Messages are recorded and
 * answered Yes.
 */
#include "records/animals/gui/AnimalEntrySheet.h"
#include "records/animals/gui/AnimalGenotypePage.h"

#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/gui/SelectGenotypeDlg.h"
#include "lookupfiles/LookupFieldTable.h"
#include "persist/CmdUIRecorder.h"
#include "persist/PreferenceValues.h"
#include "platform/base/MessageMap.h"
#include "records/animals/AnimalEntryRules.h"
#include "records/animals/AnimalFields.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/LookupDatabases.h"
#include "resources/animal_genotype.h"
#include "resources/asks.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/entry/EntryFields.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>

using namespace animal_fields;

namespace {

// The breed record flag that gives the default genotypes per sex.
constexpr int kSexSpecificDefaults = 465;

// Does the program's installation steps in its constructor, so that holding one as a member is
// enough to have them done before later members are built.
struct CGenotypePageTypesReady
{
    CGenotypePageTypesReady()
    {
        InstallTermSubstitution();
        CreateButtonImages();
        RefreshSystemColours();
        InstallRecordIndexes();
        InstallNamedListCollections();
        RegisterRecordTypes();
    }
};

// Breeds "Lunkarya" with common defaults and "Perlak" with defaults per sex; genetics loaded from a
// folder of the test's own, with E assumed.
class AnimalGenotypePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is set before the breed database is opened, so that the database belongs to
        // the test.
        SetLookupDataFolderForTests(m_lookup.Path());
        OpenBreedDatabase();
        // Lunkarya has one coat colour for both sexes. Perlak sets the per-sex flag, with BB in
        // field 474 for males and bb in 475 for females. Empty is a breed that exists but has no
        // genotypes, which differs from one that cannot be found.
        AddDefaults("Lunkarya", {{kCoatColourGenotypeField, "Bb"}, {kGenotypeField, ""}});
        AddDefaults("Perlak", {{kSexSpecificDefaults, "1"}, {474, "BB"}, {475, "bb"}});
        AddDefaults("Empty", {});
        SetGeneticsFolder(m_genetics.Path());
        // Two genes and two rules: an E gives Black and ee gives Red. EE is assumed, so an animal
        // whose E gene is not entered is shown with that assumption.
        m_genetics.Write("Genetics.Txt", "[genes G]\ngene E E, e\ncolourgene B B, b\nEE assumed\n"
                                         "[rules R]\nbaseon G\nusefor all\nE- say Black\nee say Red\n");
        CString error;
        ASSERT_TRUE(LoadGeneticsConfiguration(TRUE, FALSE, &error)) << error;
    }
    // Undoes SetUp: genetics are unloaded and the lookup databases closed before their folders are
    // reset. The scratch folders are members, so they still exist at this point.
    void TearDown() override
    {
        UnloadGeneticsConfiguration();
        SetGeneticsFolder(CString());
        CloseLookupDatabases();
        SetLookupDataFolderForTests(nullptr);
    }

    // Takes at most four field values, the size of the two arrays. The requests hold pointers into
    // texts, so both arrays must live until AddBreed returns. It returns void because ASSERT_TRUE
    // needs that, and a failure leaves this function but not SetUp.
    static void AddDefaults(const char* breed, std::initializer_list<std::pair<int, const char*>> values)
    {
        LookupFieldRequest requests[4];
        CString texts[4];
        int n = 0;
        for (const auto& [field, text] : values) {
            requests[n].m_nFieldId = field;
            texts[n] = text;
            requests[n].m_pText = &texts[n];
            ++n;
        }
        ASSERT_TRUE(AddBreed(breed, breed, n, requests));
    }

    CRegister& Animals() { return *m_doc.GetRegister(kAnimalRecords); }

    // The full sheet on a new animal of the sex (-1 none) and breed, on its Genotype page.
    void RunOnGenotype(int sex, const char* breed, const std::function<void(CAnimalGenotypePage&)>& act)
    {
        // The animal is created inside a transaction that is ended with FALSE, after the record
        // has been discarded. Whatever the callback does on the page, the document keeps no new
        // animal.
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Animals().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, "New");
        if (sex >= 0) record->SetFieldFlag(kSex, sex);
        if (*breed) record->SetFieldText(kType, breed);
        {
            // The inner block destroys the sheet before the record it was opened on is discarded.
            CAnimalEntrySheet sheet(record, TRUE, animal_entry::kFullSheet, "Animal", nullptr);
            WhenDialogShows([&](CDialog* dialog) {
                auto& shown = *dynamic_cast<CAnimalEntrySheet*>(dialog);
                shown.SetActivePage(&shown.m_genotype);
                // Lets the page deal with events still waiting from the switch of page before the
                // callback looks at it.
                QCoreApplication::processEvents();
                act(shown.m_genotype);
                // The callback may have closed the sheet itself; if not, Cancel closes it so that
                // DoModal returns.
                if (shown.m_hWnd && shown.IsWindowVisible()) ClickButton(&shown, IDCANCEL);
            });
            sheet.DoModal();
        }
        Animals().DiscardNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), FALSE, 1, FALSE);
    }
    // The full sheet on a new female named New, OK pressed until it closes (at most twice), each genotype
    // question answered in turn from `answers`; the questions' captions and texts, and whether the sheet
    // closed.
    bool OkUntilClosed(const std::vector<int>& answers, std::vector<std::string>& questions)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Animals().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, "New");
        record->SetFieldFlag(kSex, animal_fields::kSexFemale);
        bool closed = false;
        {
            CAnimalEntrySheet sheet(record, TRUE, animal_entry::kFullSheet, "Animal", nullptr);
            WhenDialogShows([&](CDialog* dialog) {
                auto& shown = *dynamic_cast<CAnimalEntrySheet*>(dialog);
                // Stops as soon as an OK closes the sheet, so answers {No, Yes} give two presses
                // and an empty list normally gives one.
                for (size_t press = 0; press < 2 && !closed; ++press) {
                    // A handler for the question is set only when there is an answer for this
                    // press. It has to be in place before OK is clicked, as the question appears
                    // during that click. The answer is copied into the handler, so it does not
                    // depend on the loop variable.
                    if (press < answers.size())
                        WhenDialogShows([&, answer = answers[press]](CDialog* question) {
                            CString caption;
                            question->GetWindowText(caption);
                            // Caption and text are joined with a bar, caption first, so a test can
                            // check the caption by looking at position 0.
                            questions.push_back(std::string(caption) + "|" +
                                                std::string(ControlText(question, IDC_EL_TEXT)));
                            ClickButton(question, answer);
                        });
                    ClickButton(&shown, IDOK);
                    closed = !(shown.m_hWnd && shown.IsWindowVisible());
                }
                // Two refused OKs leave the sheet open, and Cancel then ends it. The variable
                // stays false, so the caller still learns that OK did not close it.
                if (!closed) ClickButton(&shown, IDCANCEL);
            });
            sheet.DoModal();
        }
        Animals().DiscardNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), FALSE, 1, FALSE);
        return closed;
    }
    static CString EditText(CAnimalGenotypePage& page, UINT id)
    {
        CString text;
        page.GetDlgItemText(id, text);
        return text;
    }
    // Asks the page as the framework does, by sending it a command update for the id and reading
    // what the handler set on the recorder. The state of the button's window is not looked at.
    static BOOL Enabled(CAnimalGenotypePage& page, UINT id)
    {
        CCmdUIRecorder state;
        state.m_nID = id;
        page.OnCmdMsg(id, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
        return state.m_bEnabled;
    }

    CTempSettingsFolder m_settings;
    CRecordingUi m_ui;
    // Stands before m_doc because members are built in the order declared: record types and
    // indexes have to be registered by the time the document is constructed.
    CGenotypePageTypesReady m_ready;
    CMessageRecorder m_messages{IDYES};
    CScratchFolder m_lookup, m_genetics;
    CProgramDatabaseDocument m_doc;
};

} // namespace

// With ee entered the second rule gives Red. With only Bb entered no rule result is shown, and the
// display names the assumed EE instead.
TEST_F(AnimalGenotypePageTest, TypingRefreshesThePhenotypeWithTheAssumedGenotype)
{
    CString red, assumedOnly;
    RunOnGenotype(1, "", [&](CAnimalGenotypePage& page) {
        page.SetDlgItemText(IDC_GENOTYPE_OTHER, "ee");
        // Runs waiting events after the typing, so that a refresh still in the queue is done
        // before the display is read.
        QCoreApplication::processEvents();
        red = page.GetPhenotypeDisplay();
        page.SetDlgItemText(IDC_GENOTYPE_OTHER, "");
        page.SetDlgItemText(IDC_GENOTYPE_COAT_COLOUR, "Bb");
        QCoreApplication::processEvents();
        assumedOnly = page.GetPhenotypeDisplay();
        SaveShot(&page, "animal-genotype-page");
    });
    EXPECT_EQ(red, "Computed phenotype:\r\nRed");
    EXPECT_EQ(assumedOnly, "Computed phenotype:\r\n\r\n\r\nAssumed genotype:\r\nEE");
}

TEST_F(AnimalGenotypePageTest, WithoutGeneticsOnlyTheReasonShows)
{
    // SetUp has loaded the genetics, so they are removed before the sheet is built. TearDown
    // unloads again, which has to be harmless here.
    UnloadGeneticsConfiguration();
    CString display;
    std::vector<BOOL> enabled;
    RunOnGenotype(1, "", [&](CAnimalGenotypePage& page) {
        display = page.GetPhenotypeDisplay();
        // Walks the button ids as a range, so it relies on them being consecutive. The expected
        // list has six entries, one per id from Configure to Verify Breed.
        for (UINT id = IDC_GENOTYPE_CONFIGURE; id <= IDC_GENOTYPE_VERIFY_BREED; ++id)
            enabled.push_back(Enabled(page, id));
    });
    EXPECT_EQ(display, CString("Computed phenotype:\r\n") + kGeneticsUnavailableMessage);
    // Only Configure Genetics (the first), which sets a configuration up.
    EXPECT_EQ(enabled, (std::vector<BOOL>{TRUE, FALSE, FALSE, FALSE, FALSE, FALSE}));
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_NE(m_messages.Texts()[0].find("You need to configure the genetics"), std::string::npos);
}

// Configure Genetics opens the Genetics Configuration dialog over the sheet.
TEST_F(AnimalGenotypePageTest, ConfigureGeneticsOpensTheConfigurationDialog)
{
    CString caption;
    RunOnGenotype(1, "", [&](CAnimalGenotypePage& page) {
        // Set from within the page callback, so it applies to the dialog opened over the sheet and
        // not to the sheet itself. Pressing OK there lets the click that opened it return.
        WhenDialogShows([&](CDialog* shown) {
            shown->GetWindowText(caption);
            ClickButton(shown, IDOK);
        });
        ClickButton(&page, IDC_GENOTYPE_CONFIGURE);
    });
    EXPECT_EQ(caption, "Genetics Configuration");
}

// For Perlak the sex picks the column: 1 gives BB and 0 gives bb. Without a sex there is no column
// to pick, so the field is left alone and a message explains why.
TEST_F(AnimalGenotypePageTest, BreedDefaultsFollowTheSexWhenGivenPerSex)
{
    struct Case
    {
        int sex;
        const char* breed;
        const char* coatColour; // the field afterwards
        const char* message;    // the start of the message shown, "" for none
    };
    const Case cases[] = {
        {1, "Lunkarya", "Bb", ""},
        {1, "Perlak", "BB", ""},
        {0, "Perlak", "bb", ""},
        {-1, "Perlak", "typed", "Genotypes for full breed 'Perlak' are specified separately"},
        {1, "Empty", "", "No genotypes were located"},
        {1, "Unknown", "typed", "Cannot locate an entry"},
        {1, "", "typed", "You need to specify the full breed"},
    };
    // The expected messages contain these words, so the terms they are built from are defined
    // first.
    AddTerm("genotypes", "genotypes", 0);
    AddTerm("Genotypes", "Genotypes", 0);
    AddTerm("fullbreed", "full breed", 0);
    for (const Case& c : cases) {
        m_messages.Clear();
        CString colour;
        RunOnGenotype(c.sex, c.breed, [&](CAnimalGenotypePage& page) {
            // The marker text shows whether the field was touched. It survives when the breed or
            // sex cannot be used, but the Empty breed is found and its missing default clears the
            // field.
            page.SetDlgItemText(IDC_GENOTYPE_COAT_COLOUR, "typed");
            page.SetToBreedDefault();
            colour = EditText(page, IDC_GENOTYPE_COAT_COLOUR);
        });
        EXPECT_EQ(colour, c.coatColour) << c.breed << " " << c.sex;
        const std::vector<std::string> texts = m_messages.Texts();
        if (*c.message) {
            ASSERT_FALSE(texts.empty()) << c.breed;
            // rfind with position 0 tests for a prefix, as the rest of the message is not fixed
            // here. The last message is checked, since others may come before it.
            EXPECT_EQ(texts.back().rfind(c.message, 0), 0u) << texts.back();
        } else {
            EXPECT_TRUE(texts.empty()) << c.breed << ": " << (texts.empty() ? "" : texts[0]);
        }
    }
}

// Saving goes the other way, from the page to the breed record. A female Perlak with BB typed
// replaces the bb in field 475, while Lunkarya, without the per-sex flag, gets the common coat
// colour field.
TEST_F(AnimalGenotypePageTest, SavedDefaultsGoToTheColumnOfTheSex)
{
    struct Case
    {
        int sex;
        const char* breed;
        int field;            // the breed field that receives the coat colour genotype
        const char* question; // the start of the question asked first, "" for none
    };
    const Case cases[] = {
        {1, "Lunkarya", kCoatColourGenotypeField, ""},
        {0, "Perlak", 475, ""},
        {1, "Perlak", 474, ""},
        {1, "Empty", kCoatColourGenotypeField, "There is no genotype entered"},
    };
    AddTerm("genotype", "genotype", 0);
    for (const Case& c : cases) {
        m_messages.Clear();
        // The case that expects a question leaves the genotype empty. The recorder answers Yes, so
        // the save goes on and an empty text is what must be stored.
        const char* typed = *c.question ? "" : "BB";
        BOOL saved = FALSE;
        RunOnGenotype(c.sex, c.breed, [&](CAnimalGenotypePage& page) {
            page.SetDlgItemText(IDC_GENOTYPE_COAT_COLOUR, typed);
            saved = page.SaveAsBreedDefault();
        });
        EXPECT_TRUE(saved) << c.breed;
        CString stored;
        // The request reads here instead of writing: the fetch puts the field's text into the
        // string that m_pText points to.
        LookupFieldRequest request;
        request.m_nFieldId = c.field;
        request.m_pText = &stored;
        ASSERT_TRUE(GetBreedDatabase()->FetchByKey(kType, c.breed, 1, &request));
        EXPECT_EQ(stored, typed) << c.breed << " " << c.sex;
        const std::vector<std::string> texts = m_messages.Texts();
        if (*c.question) {
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts[0].rfind(c.question, 0), 0u) << texts[0];
        }
    }
}

TEST_F(AnimalGenotypePageTest, OkVerifiesTheGenotypeWhileThePreferenceAsksAndNoKeepsTheSheetOpen)
{
    // Kept by hand because the fixture does not restore this preference; the last line of the test
    // puts it back.
    const BOOL saved = VerifyGeneticsDuringAnimalEntry;
    std::vector<std::string> questions;

    // A genotype the rules find nothing wrong with passes without a question.
    VerifyGeneticsDuringAnimalEntry = TRUE;
    EXPECT_TRUE(OkUntilClosed({}, questions));
    EXPECT_TRUE(questions.empty());

    VerifyGeneticsDuringAnimalEntry = FALSE;
    // The genetics stay unloaded for the rest of the test. The preference alone keeps this OK
    // quiet, as the same state raises a question once it is TRUE again.
    UnloadGeneticsConfiguration();
    EXPECT_TRUE(OkUntilClosed({}, questions)) << "never asked while the preference is off";
    EXPECT_TRUE(questions.empty());

    // Without genetics the rules cannot be found: an error, asked about at every OK until accepted.
    VerifyGeneticsDuringAnimalEntry = TRUE;
    // No refuses the first OK and Yes accepts the second, so the sheet closes after two questions.
    EXPECT_TRUE(OkUntilClosed({IDC_EL_NO, IDC_EL_YES}, questions));
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].find("Verify "), 0u) << questions[0];
    EXPECT_NE(questions[0].find("No field(s) were verified as being consistent with the stated "),
              std::string::npos)
        << questions[0];
    EXPECT_NE(questions[0].find("Do you wish to continue?"), std::string::npos) << questions[0];

    // OkUntilClosed adds to the list it is given, so the earlier questions are removed before
    // counting again.
    questions.clear();
    EXPECT_FALSE(OkUntilClosed({IDC_EL_NO, IDC_EL_NO}, questions)) << "No keeps the sheet open";
    EXPECT_EQ(questions.size(), 2u);
    VerifyGeneticsDuringAnimalEntry = saved;
}

TEST_F(AnimalGenotypePageTest, SelectGenotypeNeedsTheSexAndWritesTheChoice)
{
    // Same genetics as in SetUp plus a selectgenotype line with two choices, EE and ee. Writing
    // the file changes nothing by itself, so the configuration is loaded again.
    m_genetics.Write("Genetics.Txt", "[genes G]\ngene E E, e\ncolourgene B B, b\nEE assumed\n"
                                     "selectgenotype genes label=Extension: choices=\"Black*:EE|Red:ee\"\n"
                                     "[rules R]\nbaseon G\nusefor all\nE- say Black\nee say Red\n");
    CString error;
    ASSERT_TRUE(LoadGeneticsConfiguration(TRUE, FALSE, &error)) << error;
    // Starts as the opposite of what is expected, so the result must come from the page; the flag
    // for the second run starts as FALSE for the same reason.
    BOOL withoutSex = TRUE;
    RunOnGenotype(-1, "",
                  [&](CAnimalGenotypePage& page) { withoutSex = Enabled(page, IDC_GENOTYPE_SELECT); });
    EXPECT_FALSE(withoutSex);

    BOOL enabled = FALSE;
    CString shownFirst, shownAfter, general, coatColour;
    RunOnGenotype(1, "", [&](CAnimalGenotypePage& page) {
        enabled = Enabled(page, IDC_GENOTYPE_SELECT);
        page.SetDlgItemText(IDC_GENOTYPE_OTHER, "Ee");
        page.SetDlgItemText(IDC_GENOTYPE_COAT_COLOUR, "Bb");
        WhenDialogShows([&](CDialog* dialog) {
            auto* select = dynamic_cast<CSelectGenotypeDlg*>(dialog);
            if (!select) return;
            CGenotypeSelectionModel& model = select->m_model;
            // Reads the combined genotype from the dialog's own edit control, so that it can be
            // compared before and after the choice.
            auto specified = [&] {
                CString text;
                static_cast<CEntryTextField*>(select->m_layout.GetField(model.m_nSpecifiedField))
                    ->GetEdit()
                    ->GetWindowText(text);
                return text;
            };
            shownFirst = specified();
            select->m_layout.SetChoice(model.m_fieldIndexes[0], "Red");
            // The handler is called directly after the choice is set, as a user's change would
            // lead to it. The combined text then goes from "EE (Bb)" to "ee (Bb)".
            select->OnFieldChanged(model.m_fieldIndexes[0]);
            shownAfter = specified();
            SaveShot(select, "select-genotype");
            ClickButton(select, IDOK);
        });
        // Returns once the dialog has closed with OK. The page then holds ee in place of the typed
        // Ee, and the coat colour field still has Bb.
        page.SelectGenotype();
        general = EditText(page, IDC_GENOTYPE_OTHER);
        coatColour = EditText(page, IDC_GENOTYPE_COAT_COLOUR);
    });
    EXPECT_TRUE(enabled);
    // Ee matches no choice, so the first shows; the genes the window does not cover stay as they were.
    EXPECT_EQ(shownFirst, "EE (Bb)");
    EXPECT_EQ(shownAfter, "ee (Bb)");
    EXPECT_EQ(general, "ee");
    EXPECT_EQ(coatColour, "Bb");
}

TEST_F(AnimalGenotypePageTest, SelectGenotypeWithoutADescriptionExplains)
{
    // The genetics from SetUp have no selectgenotype line, so a message is expected in place of
    // the dialog and no dialog handler is set.
    RunOnGenotype(0, "", [&](CAnimalGenotypePage& page) { page.SelectGenotype(); });
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_NE(m_messages.Texts().back().find("to be chosen using the 'Select Genotype' button"),
              std::string::npos)
        << m_messages.Texts().back();
}
