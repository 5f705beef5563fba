// The animal's Breed page and its comparison with the breeds database: the gestation period by sex,
// a standard breed copied in, and the questions that keep the animal and the breeds database in step.

#include "records/animals/gui/AnimalEntrySheet.h"

#include "lookupfiles/LookupDatabase.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/PropertySheet.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/breedstitles/BreedDatabase.h"
#include "resources/animal_pages.h"
#include "resources/asks.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessagePrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace animal_fields;

namespace {

// Pairs a field id with the text to store in it. The test breed, the basic animal and the changes
// a test case makes to that animal are written as lists of these.
struct CFieldText
{
    int fieldId;
    const char* text;
};

// Gives each test a breeds database in a scratch folder with one known breed, and an empty animals
// register. Compare runs the comparison directly on a page that has no window, while
// RunOnBreedPage goes through the real sheet and its OK button. Both leave the message texts of
// their latest run in m_messages, which MessageHas searches.
class AnimalBreedPageTest : public ::testing::Test
{
protected:
    AnimalBreedPageTest()
    {
        // The test framework builds a new fixture for each test, so a static local keeps these
        // process-wide installations to a single run.
        static const bool installed = [] {
            InstallNamedListCollections();
            InstallRecordIndexes();
            InstallDialogControls();
            InstallTermSubstitution();
            CreateButtonImages();
            RefreshSystemColours();
            // The prompt table belongs to the whole process and may already have been filled by
            // another fixture, so one known prompt is looked up first.
            if (!FindMessagePrompt("WarnOnGenGapError")) RegisterProgramPrompts();
            return true;
        }();
        (void)installed;
        // The folder has to be set before the breeds database is opened. The destructor undoes the
        // two steps in the opposite order.
        SetLookupDataFolderForTests(m_folder.Path());
        OpenBreedDatabase();
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        // A breed of our own, so that every value compared is known.
        LookupFieldRequest requests[7];
        // Full and short breed are missing here because AddBreed takes them as its own arguments.
        // The count 7 appears in the request array, the loop and the AddBreed call, so a further
        // value means changing all three.
        const CFieldText values[] = {
            {kVariety, "Self"}, {kBreed, "Group A"},      {kCoatColour, "Black"},     {kEyeColour, "Dark"},
            {kEarType, "Rose"}, {kGestationPeriod, "68"}, {kCoatColourGenotype, "aa"}};
        for (int i = 0; i < 7; ++i) {
            CLookupDatabase::InitFieldRequest(requests[i], values[i].fieldId, nullptr);
            requests[i].m_strOwnText = values[i].text;
        }
        AddBreed("Test Breed", "TB", 7, requests);
        // The record number is kept because the page's chosen-breed handler and LastBreedSel both
        // work with numbers, not names.
        testBreed = GetBreedDatabase()->FindRecordByKey(kType, "Test Breed");
    }
    ~AnimalBreedPageTest() override
    {
        // These four are globals that outlive the test. LastBreedSel changes even when a test does
        // not assign it, since choosing a breed on the page sets it.
        UpdateBreedDatabaseDuringAnimalEntry = m_savedRecords;
        UpdateBreedDatabaseListsDuringAnimalEntry = m_savedLists;
        LastBreedSel = m_savedLastBreed;
        DefaultDaysGestation = m_savedGestation;
        CloseBreedDatabase();
        SetLookupDataFolderForTests(nullptr);
    }

    // An animal holding the test breed's values, changed by `changes`; sex -1 for unknown.
    int AddAnimal(int sex, std::initializer_list<CFieldText> changes = {})
    {
        // Creating, filling and committing the record happen inside one transaction on the table
        // that the register is attached to.
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, "Pip");
        // With -1 the sex flag is never written, which is how an animal of unknown sex is made.
        if (sex >= 0) record->SetFieldFlag(kSex, sex);
        // These are the test breed's values except the coat colour genotype, which stays empty
        // although the breed has "aa". That difference alone does not bring up the differences
        // dialog, as the male case further down shows.
        for (const CFieldText& value :
             {CFieldText{kType, "Test Breed"}, CFieldText{kAbbrevType, "TB"}, CFieldText{kVariety, "Self"},
              CFieldText{kBreed, "Group A"}, CFieldText{kCoatColour, "Black"}, CFieldText{kEyeColour, "Dark"},
              CFieldText{kEarType, "Rose"}, CFieldText{kGestationPeriod, "68"}})
            SetLookupFieldText(*record, value.fieldId, value.text);
        // Changes are written after the basic values, so they win: {kVariety, "Brindle"} replaces
        // "Self" and leaves the other fields matching the breed.
        for (const CFieldText& change : changes)
            SetLookupFieldText(*record, change.fieldId, change.text);
        // The number is read before the commit, and the record pointer is not used after it.
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    // The comparison on an edit copy of the animal, the differences dialog answered by `choose`
    // (the choice, or -1 for Cancel) and the questions by `answer`; the comparison's result.
    BOOL Compare(int animal, BOOL lists, BOOL records, int choose, int answer, CString* prompt = nullptr)
    {
        // The comparison may change the animal, so it works on an edit copy, and the stored record
        // follows only at the commit below.
        CRecord* copy = animals.BeginUpdate(animal);
        CAnimalBreedPage page(copy);
        CMessageRecorder recorder(answer);
        // The dialog's three choices; the prompt's id lies between the first two.
        const int choices[] = {IDC_CHOICE_RADIO_FIRST, IDC_CHOICE_RADIO_FIRST + 2,
                               IDC_CHOICE_RADIO_FIRST + 3};
        // Reset on each call, because a test may compare several animals and a dialog from an
        // earlier one must not count.
        m_dialogShown = false;
        // The comparison blocks while its dialog is open, so the handler that answers it has to be
        // in place before the call.
        auto watch = WhenDialogShows([&](CDialog* dialog) {
            m_dialogShown = true;
            if (prompt) *prompt = ControlText(dialog, IDC_CHOICE_RADIO_PROMPT);
            // `choose` is an index into the ids above, not an offset: 1 selects
            // IDC_CHOICE_RADIO_FIRST + 2.
            if (choose >= 0) dialog->CheckRadioButton(choices[0], choices[2], choices[choose]);
            ClickButton(dialog, choose >= 0 ? IDOK : IDCANCEL);
        });
        const BOOL result = page.CompareWithBreedDatabase(lists, records);
        *watch = true;
        m_messages = recorder.Texts();
        // The copy is committed even when the comparison returned FALSE. A change wrongly made
        // before Cancel would therefore reach the stored animal and be seen by AnimalText.
        animals.CommitUpdate(copy);
        return result;
    }
    // Reads the stored animal, so edits made through a copy show up here only once that copy is
    // committed.
    CString AnimalText(int animal, int fieldId)
    {
        return GetLookupFieldText(*animals.GetRecord(animal), fieldId);
    }
    // A missing breed gives "(none)", which keeps it distinct from a breed whose field is empty.
    CString BreedText(const char* fullBreed, int fieldId)
    {
        CLookupDatabase* breeds = GetBreedDatabase();
        const int r = breeds->FindRecordByKey(kType, fullBreed);
        if (r == CLookupDatabase::kNoRecord) return "(none)";
        CRecordPtr held(&breeds->GetLookupRegister(), r);
        return GetLookupFieldText(*held.Get(), fieldId);
    }
    BOOL MessageHas(const char* part) const
    {
        return std::any_of(m_messages.begin(), m_messages.end(),
                           [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }

    // Runs the simplified sheet on the animal, acts on its Breed page and ends with OK (Cancel when the
    // OK was refused), the questions answered with `answer`; whether OK closed it.
    bool RunOnBreedPage(int animal, BOOL newRecord, const std::function<void(CAnimalBreedPage&)>& act,
                        int answer = IDYES)
    {
        CRecord* copy = animals.BeginUpdate(animal);
        // The sheet edits the copy, whose fate is decided after DoModal by how the sheet was
        // closed.
        CAnimalEntrySheet sheet(copy, newRecord, animal_entry::kSimplifiedSheet, "Animal", nullptr);
        CMessageRecorder recorder(answer);
        bool closed = true;
        WhenDialogShows([&](CDialog* dialog) {
            auto& shown = *dynamic_cast<CPropertySheet*>(dialog);
            // A property page gets its window when it is first activated, so this must come before
            // `act` reads or sets any control.
            shown.SetActivePage(&sheet.m_breed);
            act(sheet.m_breed);
            ClickButton(&shown, IDOK);
            // A refused OK leaves the sheet on screen. The window handle is tested first because
            // an accepted OK may already have destroyed the window.
            closed = !(shown.m_hWnd && shown.IsWindowVisible());
            if (!closed) ClickButton(&shown, IDCANCEL);
        });
        // The handler above runs inside this call. After a refused OK its Cancel ends the modal
        // loop, so the result is not IDOK and the edits are dropped.
        const INT_PTR result = sheet.DoModal();
        m_messages = recorder.Texts();
        if (result == IDOK)
            animals.CommitUpdate(copy);
        else
            animals.CancelUpdate(copy);
        return closed;
    }

    // Members are destroyed in reverse order of declaration, so the folder outlives everything
    // below it, and the table outlives the registers attached to it.
    CScratchFolder m_folder;
    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    int testBreed = CLookupDatabase::kNoRecord;
    std::vector<std::string> m_messages;
    bool m_dialogShown = false;
    // Member initialisers run before the constructor body, so these four hold the values from
    // before the test touched anything.
    BOOL m_savedRecords = UpdateBreedDatabaseDuringAnimalEntry;
    BOOL m_savedLists = UpdateBreedDatabaseListsDuringAnimalEntry;
    int m_savedLastBreed = LastBreedSel;
    int m_savedGestation = DefaultDaysGestation;
};

TEST_F(AnimalBreedPageTest, TheGestationPeriodIsAWholeNumberUpToAThousandDaysForAllButMales)
{
    // With both preferences off, OK runs no comparison with the breeds database, and a refusal can
    // come only from the gestation check.
    UpdateBreedDatabaseDuringAnimalEntry = FALSE;
    UpdateBreedDatabaseListsDuringAnimalEntry = FALSE;
    DefaultDaysGestation = 68;
    const struct
    {
        int sex;
        const char* typed;   // null: left as shown
        const char* refusal; // empty: accepted
        const char* stored;
    } cases[] = {
        {kSexFemale, "", "Please enter a whole number.", ""},
        {kSexFemale, "abc", "Please enter a whole number.", ""},
        {kSexFemale, "1001", "Please enter a whole number between 0 and 1000.", ""},
        {kSexFemale, "-1", "Please enter a whole number between 0 and 1000.", ""},
        {kSexFemale, nullptr, "", "68"},
        {-1, "1000", "", "1000"},
        {kSexMale, nullptr, "", ""},
    };
    for (const auto& c : cases) {
        // The period is emptied so that the 68 seen on the page must come from
        // DefaultDaysGestation and not from the animal's usual value, which is also 68.
        const int animal = AddAnimal(c.sex, {{kGestationPeriod, ""}});
        CString shown;
        BOOL enabled = FALSE;
        int lowest = -1, highest = -1;
        const bool closed = RunOnBreedPage(animal, FALSE, [&](CAnimalBreedPage& page) {
            // The text is read before anything is typed, so it shows what the page itself filled
            // in.
            page.GetDlgItemText(IDC_ANIMAL_GESTATION, shown);
            enabled = page.GetDlgItem(IDC_ANIMAL_GESTATION)->IsWindowEnabled();
            static_cast<CSpinButtonCtrl*>(page.GetDlgItem(IDC_ANIMAL_GESTATION_SPIN))
                ->GetRange32(lowest, highest);
            if (c.typed) page.SetDlgItemText(IDC_ANIMAL_GESTATION, c.typed);
        });
        // A male gets no default and a disabled box, and the empty period passes OK. The same
        // empty text typed for a female is refused.
        const bool male = c.sex == kSexMale;
        EXPECT_STREQ(shown, male ? "" : "68") << c.sex;
        EXPECT_EQ(enabled, !male);
        EXPECT_EQ(lowest, 0);
        EXPECT_EQ(highest, 1000);
        // An empty refusal means that OK must close the sheet. So 1000 closes it and is stored,
        // while 1001 keeps it open with the range message.
        EXPECT_EQ(closed, !*c.refusal) << (c.typed ? c.typed : "as shown");
        if (*c.refusal) {
            EXPECT_TRUE(MessageHas(c.refusal)) << c.refusal;
        } else {
            EXPECT_STREQ(AnimalText(animal, kGestationPeriod), c.stored);
        }
    }
}

TEST_F(AnimalBreedPageTest, AStandardBreedSetsEveryBreedFieldButOnlyEmptyGenotypes)
{
    // With no genotype the animal takes the breed's "aa"; with "CC" it keeps its own.
    for (const char* genotype : {"", "CC"}) {
        const int animal = AddAnimal(
            kSexFemale,
            {{kType, "Other"}, {kVariety, "Odd"}, {kTemperament, "Calm"}, {kCoatColourGenotype, genotype}});
        // The test breed has no fur type: choosing it empties the animal's.
        SetLookupFieldText(*animals.GetRecord(animal), kFurType, "Long");
        // Cleared first, so that finding the test breed here afterwards proves that the choice on
        // the page recorded it.
        LastBreedSel = CLookupDatabase::kNoRecord;
        CString fullBreedShown, varietyShown;
        RunOnBreedPage(animal, FALSE, [&](CAnimalBreedPage& page) {
            // The handler is called directly, as if the record had been picked in the selector,
            // and the two texts are read before OK to show that the page updates at once.
            page.m_breedSelect.OnRecordChosen(testBreed);
            page.GetDlgItemText(41166, fullBreedShown);
            page.GetDlgItemText(41180, varietyShown);
            if (!*genotype) SaveShot(page.GetParent(), "animal_breed_page");
        });
        EXPECT_EQ(LastBreedSel, testBreed);
        EXPECT_STREQ(fullBreedShown, "Test Breed");
        EXPECT_STREQ(varietyShown, "Self");
        EXPECT_STREQ(AnimalText(animal, kType), "Test Breed");
        EXPECT_STREQ(AnimalText(animal, kVariety), "Self");
        EXPECT_STREQ(AnimalText(animal, kFurType), "");
        // The test breed has no temperament either, yet this value survives where the fur type was
        // emptied: temperament is not among the fields a breed sets.
        EXPECT_STREQ(AnimalText(animal, kTemperament), "Calm");
        EXPECT_STREQ(AnimalText(animal, kCoatColourGenotype), *genotype ? genotype : "aa");
    }
}

TEST_F(AnimalBreedPageTest, ConfigureBreedsOpensTheBreedsEditorAndThePageFollowsTheDatabase)
{
    const int animal = AddAnimal(kSexFemale, {{kType, "Other"}});
    CString editorCaption;
    BOOL configureEnabled = FALSE, customiseEnabled = TRUE;
    CMessageRecorder recorder;
    RunOnBreedPage(animal, FALSE, [&](CAnimalBreedPage& page) {
        configureEnabled = page.GetDlgItem(IDC_ANIMAL_CONFIGURE_BREEDS)->IsWindowEnabled();
        customiseEnabled = page.GetDlgItem(IDC_ANIMAL_CUSTOMISE_BREEDS)->IsWindowEnabled();
        // Clicking the button opens the editor modally and does not return until it closes, so the
        // handler that cancels it is registered first.
        auto watch = WhenDialogShows([&](CDialog* editor) {
            editor->GetWindowText(editorCaption);
            ClickButton(editor, IDCANCEL);
        });
        ClickButton(&page, IDC_ANIMAL_CONFIGURE_BREEDS);
        *watch = true;
    });
    EXPECT_TRUE(configureEnabled);
    EXPECT_TRUE(customiseEnabled);
    EXPECT_EQ(editorCaption.Find("Configure "), 0);
}

TEST_F(AnimalBreedPageTest, CustomiseOpensTheBreedSelectorListsWizard)
{
    const int animal = AddAnimal(kSexFemale, {{kType, "Other"}});
    CString pageCaption;
    RunOnBreedPage(animal, FALSE, [&](CAnimalBreedPage& page) {
        auto watch = WhenDialogShows([&](CDialog* sheet) {
            // Lets waiting messages be handled before the wizard is asked for its active page.
            PumpPending();
            // CDialog and CPropertySheet are separate branches under CWnd, so a static cast from
            // one to the other has to pass through the common base.
            static_cast<CPropertySheet*>(static_cast<CWnd*>(sheet))
                ->GetActivePage()
                ->GetWindowText(pageCaption);
            ClickButton(sheet, IDCANCEL);
        });
        ClickButton(&page, IDC_ANIMAL_CUSTOMISE_BREEDS);
        *watch = true;
    });
    // The expected caption goes through the same term substitution as the program's texts, so the
    // test does not depend on the word in use for a breed.
    EXPECT_EQ(pageCaption, SubstitutedTerms("~Breed~ Selector List - Selection Criteria"));
}

TEST_F(AnimalBreedPageTest, DifferencesListThreeLinesThenEtcAndCancelKeepsThePageOpen)
{
    // Five fields differ, more than the prompt lists. The first holds a % to show that values are
    // not treated as format codes, and the second is empty to bring out the "it is empty" wording.
    const int animal = AddAnimal(kSexFemale, {{kVariety, "50% roan"},
                                              {kBreed, ""},
                                              {kCoatColour, "Red"},
                                              {kEyeColour, "Pink"},
                                              {kEarType, "Drop"}});
    CString prompt;
    EXPECT_FALSE(Compare(animal, FALSE, TRUE, -1, IDYES, &prompt));
    EXPECT_TRUE(m_dialogShown);
    const std::string text(prompt);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(text.rfind("The ", 0), 0u) << text;
    EXPECT_NE(text.find("'Test Breed'"), std::string::npos) << text;
    // Four line breaks make five lines, the last of which is the "etc." checked below.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4) << text;
    EXPECT_NE(text.find("field: 'Self' in "), std::string::npos) << text;
    EXPECT_NE(text.find("it is '50% roan'"), std::string::npos) << "a value's % shows as it is: " << text;
    EXPECT_NE(text.find("field: 'Group A' in "), std::string::npos) << text;
    EXPECT_NE(text.find("it is empty"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 5), "\netc.") << text;
    EXPECT_STREQ(AnimalText(animal, kVariety), "50% roan") << "Cancel changes nothing";
}

TEST_F(AnimalBreedPageTest, TheChoiceCorrectsTheAnimalOrTheBreedOrNeither)
{
    // Choice 0 copies the breed's value to the animal, 1 copies the animal's value to the breed,
    // and 2 leaves both alone. Only after 2 does the question about the lists follow, since
    // "Brindle" then remains a value of the animal alone.
    const struct
    {
        int choice;
        const char* animalVariety;
        const char* breedVariety;
        bool listsAsked;
    } cases[] = {{0, "Self", "Self", false}, {1, "Brindle", "Brindle", false}, {2, "Brindle", "Self", true}};
    for (const auto& c : cases) {
        const int animal = AddAnimal(kSexFemale, {{kVariety, "Brindle"}});
        EXPECT_TRUE(Compare(animal, TRUE, TRUE, c.choice, IDNO)) << c.choice;
        EXPECT_TRUE(m_dialogShown);
        EXPECT_STREQ(AnimalText(animal, kVariety), c.animalVariety) << c.choice;
        EXPECT_STREQ(BreedText("Test Breed", kVariety), c.breedVariety) << c.choice;
        EXPECT_EQ(MessageHas("field = 'Brindle'"), c.listsAsked) << c.choice;
        // Put the breed back for the next case.
        LookupFieldRequest request;
        // Choice 1 leaves "Brindle" in the breed. Without this step the animal of choice 2 would
        // match it and the dialog would never appear.
        CLookupDatabase::InitFieldRequest(request, kVariety, nullptr);
        request.m_strOwnText = "Self";
        UpdateBreed("Test Breed", 1, &request);
    }
}

TEST_F(AnimalBreedPageTest, AMalesGestationIsNotComparedAndNothingRunsWithBothPreferencesOff)
{
    const struct
    {
        int sex;
        BOOL lists;
        BOOL records;
        bool asked;
    } cases[] = {
        {kSexMale, TRUE, TRUE, false}, {kSexFemale, TRUE, TRUE, true}, {kSexFemale, FALSE, FALSE, false}};
    for (const auto& c : cases) {
        const int animal = AddAnimal(c.sex, {{kGestationPeriod, ""}, {kVariety, "Roan"}});
        // The male's variety is set back to the breed's, leaving the empty gestation period as the
        // difference under test: the breed has 68, and still nothing is asked.
        if (c.sex == kSexMale) SetLookupFieldText(*animals.GetRecord(animal), kVariety, "Self");
        // The dialog would be cancelled, so FALSE means that it was shown. A comparison with
        // nothing to ask returns TRUE.
        EXPECT_EQ(Compare(animal, c.lists, c.records, -1, IDCANCEL), c.asked ? FALSE : TRUE) << c.sex;
        EXPECT_EQ(m_dialogShown, c.asked) << c.sex;
        // The differences dialog is not a message box, so the recorder stays empty even in the
        // case where it was shown.
        EXPECT_TRUE(m_messages.empty()) << c.sex;
    }
}

TEST_F(AnimalBreedPageTest, AMissingBreedIsAddedOnlyWithAUniqueShortBreed)
{
    // No lets the comparison succeed without adding, while Cancel fails it. Yes still fails with
    // an empty short breed or with "TB", which the test breed already uses. The adding case must
    // stay last, because from then on the breed exists and the question would not come.
    const struct
    {
        const char* shortBreed;
        int answer;
        BOOL result;
        const char* message; // a part of the last message
        bool added;
    } cases[] = {
        {"NB", IDCANCEL, FALSE, "There is no record in the", false},
        {"", IDYES, FALSE, "You need to enter something in the", false},
        {"TB", IDYES, FALSE, "field set to 'TB'", false},
        {"NB", IDNO, TRUE, "There is no record in the", false},
        {"NB", IDYES, TRUE, "There is no record in the", true},
    };
    for (const auto& c : cases) {
        const int animal = AddAnimal(kSexFemale, {{kType, "New 100% Breed"}, {kAbbrevType, c.shortBreed}});
        EXPECT_EQ(Compare(animal, FALSE, TRUE, -1, c.answer), c.result) << c.shortBreed << c.answer;
        // A fatal check, because front() and back() on an empty vector are undefined.
        ASSERT_FALSE(m_messages.empty());
        EXPECT_NE(m_messages.back().find(c.message), std::string::npos) << m_messages.back();
        // The first message is the question naming the breed; a refusal of the short breed comes
        // after it as the last message. The % in the name must come through unchanged.
        EXPECT_NE(m_messages.front().find("'New 100% Breed'"), std::string::npos) << m_messages.front();
        // An added breed takes its ear type from the animal, so "Rose" shows both that the record
        // exists and that it was filled. Otherwise BreedText gives "(none)".
        EXPECT_EQ(BreedText("New 100% Breed", kEarType) == "Rose", c.added) << c.shortBreed << c.answer;
    }
}

TEST_F(AnimalBreedPageTest, ANonStandardAnimalIsNeverComparedAndOkAsksOnce)
{
    // Both preferences are on, so in the non-standard case only the check box can be what stops
    // the question.
    UpdateBreedDatabaseDuringAnimalEntry = TRUE;
    UpdateBreedDatabaseListsDuringAnimalEntry = TRUE;
    for (BOOL nonStandard : {TRUE, FALSE}) {
        const int animal = AddAnimal(kSexFemale, {{kType, "Unknown Breed"}});
        // No adds nothing and lets OK through, asked once.
        const bool closed = RunOnBreedPage(
            animal, FALSE,
            [&](CAnimalBreedPage& page) { page.CheckDlgButton(IDC_ANIMAL_NON_STANDARD, nonStandard); }, IDNO);
        EXPECT_TRUE(closed);
        // The messages are counted, not merely searched, so that asking a second time during the
        // same OK would fail the test.
        const auto asked = std::count_if(m_messages.begin(), m_messages.end(), [](const std::string& text) {
            return text.find("There is no record in the") != std::string::npos;
        });
        EXPECT_EQ(asked, nonStandard ? 0 : 1) << nonStandard;
    }
}

TEST_F(AnimalBreedPageTest, ANewAnimalWithoutAFullBreedTakesTheLastChosenBreed)
{
    // The breed is taken only if the full breed is empty and the remembered number still belongs
    // to a record. The third case uses a number far beyond the test breed's to stand for a record
    // that does not exist.
    const struct
    {
        int lastBreed;
        const char* fullBreed;
        bool takesBreed;
    } cases[] = {{testBreed, "", true}, {testBreed, "Own Breed", false}, {testBreed + 1000, "", false}};
    for (const auto& c : cases) {
        LastBreedSel = c.lastBreed;
        // Variety and genotype are emptied so that "Self" and "aa" can only have come from the
        // remembered breed.
        const int animal =
            AddAnimal(kSexFemale, {{kType, c.fullBreed}, {kVariety, ""}, {kCoatColourGenotype, ""}});
        CString variety, genotype;
        RunOnBreedPage(animal, TRUE, [&](CAnimalBreedPage& page) {
            // Read from the page's record before OK is clicked, so the values must have been
            // filled in by the time the page is shown.
            variety = GetLookupFieldText(*page.GetRecord(), kVariety);
            genotype = GetLookupFieldText(*page.GetRecord(), kCoatColourGenotype);
        });
        EXPECT_STREQ(variety, c.takesBreed ? "Self" : "") << c.fullBreed << c.lastBreed;
        EXPECT_STREQ(genotype, c.takesBreed ? "aa" : "") << c.fullBreed << c.lastBreed;
    }
}

} // namespace
