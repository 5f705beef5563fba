/*
 * Checks when the commands of mating and trial mating records are enabled and what they do, by
 * routing command IDs through RouteRecordTypeCommand with a context naming the register and
 * record. A shared fixture builds a document with a father and a mother, and the tests add
 * matings, trial matings and children to it. Entry windows and the dialogs for relatives and
 * litter mates are swapped for plain functions that note their arguments in file-level variables,
 * read once the command has returned. Where a real dialog is wanted, its WhenDialogShows callback
 * is set up before the command runs. Openers and the pinned day outlive a single test, so they are
 * put back after use.
 */
#include "records/matings/gui/MatingCommands.h"
#include "records/matings/gui/MatingEntrySheet.h"
#include "records/matings/gui/LitterDateOfBirth.h"

#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "persist/CmdUIRecorder.h"
#include "platform/base/MessageMap.h"
#include "platform/gui/Dialog.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingIndexes.h"
#include "resources/matings.h"
#include "store/indexes/RecordIndex.h"
#include "store/document/RecordPosition.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "text/TermTable.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "resources/value_entry.h"
#include "tests/persist/RecordingUi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "values/Calendar.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/entry/EntryRoadsInstall.h"
#include "ui/entry/RecordSelector.h"
#include "ui/entry/SelectRecordDlg.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/RecordViewBar.h"
#include "ui/recordview/RecordViewPlaces.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Used both as "no current record" in a command context and as "link not set" in the helpers and
// the entry recorder.
constexpr int kNone = CRegister::kNoRecord;

// What the new mating's entry window was given, and whether it accepts.
struct CMatingEntrySeen
{
    // The starting -1 cannot pass for the mode 3 that the tests expect, so a window that was never
    // opened shows up as a failure.
    int mode = -1;
    int father = -2;
    int mother = -2;
    // Set by a test before it runs the command: false makes the recorder answer like Cancel, true
    // like OK.
    bool accept = false;
};
// The opener is a plain function without a context argument, so what it sees has to travel through
// this global. SetUp resets it for each test.
CMatingEntrySeen g_matingEntry;

// Stands in for the entry window: it notes the mode and the two parent links as they are on
// opening, then answers at once from the accept flag, so no window appears and the command runs
// straight through.
BOOL RecordMatingEntry(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
{
    g_matingEntry.mode = request.m_nMode;
    // An unset link is reported as kNone by testing the field for emptiness first, so the checks
    // can tell a missing parent from a stored record number.
    auto link = [&record](int fieldId) {
        return record.IsFieldEmpty(fieldId, 0) ? kNone : record.GetFieldInt(fieldId, kNone, 0);
    };
    g_matingEntry.father = link(mating_fields::kFather);
    g_matingEntry.mother = link(mating_fields::kMother);
    // An accepted mating gets a start date if it has none, much as a user would have to fill one
    // in. On a cancelled entry the record is left untouched.
    if (g_matingEntry.accept && record.IsFieldEmpty(mating_fields::kStartDate, 0))
        record.SetFieldDate(mating_fields::kStartDate, CPartialDate(2026, 1, 2));
    result.m_bAccepted = g_matingEntry.accept;
    result.m_bChanged = g_matingEntry.accept;
    return TRUE;
}

// Does its installing in the constructor so that it can be a fixture member. Members are
// constructed in declaration order, and it stands before m_doc, so indexes, record types and
// commands are in place when the document is built.
struct CMatingTypesReady
{
    CMatingTypesReady()
    {
        InstallRecordIndexes();
        RegisterRecordTypes();
        InstallMatingCommands();
    }
};

// A father and a mother; the tests add their matings, trial matings and children.
class MatingCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The indexes are created while the registers are still empty, before the two parents are
        // added below.
        CreateAnimalDefaultIndexes(Animals());
        CreateMatingIndexes(Matings());
        CreateTrialMatingIndexes(Trials());
        // The opener found here is kept and put back in TearDown, because the setting is shared by
        // the whole process and would otherwise leak into later tests.
        m_savedOpener = SetEntryDialogOpener(RecordMatingEntry);
        g_matingEntry = CMatingEntrySeen();
        // The parents have no parents and no date of birth of their own, so they do not count as
        // anyone's children in the searches.
        father = AddAnimal("Acorn", 1, kNone, kNone, CPartialDate());
        mother = AddAnimal("Bramble", 0, kNone, kNone, CPartialDate());
    }
    void TearDown() override { SetEntryDialogOpener(m_savedOpener); }

    CRegister& Animals() { return *m_doc.GetRegister(kAnimalRecords); }
    CRegister& Matings() { return *m_doc.GetRegister(kMatingRecords); }
    CRegister& Trials() { return *m_doc.GetRegister(kTrialMatingRecords); }

    // Adds one record in a transaction of its own: the caller's function fills in the fields
    // between creation and commit, and the new record's number is returned. It must therefore not
    // be called from inside fill.
    int Add(CRegister& reg, const std::function<void(CRecord&)>& fill)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        fill(*record);
        // The number is read before the commit, so the pointer is not touched again once the
        // register has taken the record.
        const int r = record->m_nRecordNumber;
        reg.CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    int AddAnimal(LPCTSTR name, int sex, int sire, int dam, const CPartialDate& born)
    {
        // Links given as kNone and an empty date are not written at all, so those fields stay
        // empty instead of holding a placeholder. Fathers are added with sex 1 and mothers with 0.
        return Add(Animals(), [&](CRecord& animal) {
            animal.SetFieldText(animal_fields::kName, name);
            animal.SetFieldFlag(animal_fields::kSex, sex);
            if (sire != kNone) animal.SetFieldLink(animal_fields::kFather, sire);
            if (dam != kNone) animal.SetFieldLink(animal_fields::kMother, dam);
            if (!born.IsEmpty()) animal.SetFieldDate(animal_fields::kDateOfBirth, born);
        });
    }
    int AddMating(int sire, int dam, const CPartialDate& born)
    {
        return Add(Matings(), [&](CRecord& mating) {
            if (sire != kNone) mating.SetFieldLink(mating_fields::kFather, sire);
            if (dam != kNone) mating.SetFieldLink(mating_fields::kMother, dam);
            // Each mating starts on 1 March 2025, so what varies between tests is the parents and
            // the date of birth. The births used, such as 20 May 2025, fall after it.
            mating.SetFieldDate(mating_fields::kStartDate, CPartialDate(2025, 3, 1));
            if (!born.IsEmpty()) mating.SetFieldDate(mating_fields::kDateOfBirth, born);
        });
    }
    int AddTrial(int sire, int dam)
    {
        // Leaving out one parent gives the half-filled trial matings that the link and preset
        // tests rely on.
        return Add(Trials(), [&](CRecord& trial) {
            if (sire != kNone) trial.SetFieldLink(trial_mating_fields::kFather, sire);
            if (dam != kNone) trial.SetFieldLink(trial_mating_fields::kMother, dam);
        });
    }

    bool Enabled(CRegister& reg, int r, UINT id)
    {
        // Asks for the command's state the way a menu would: an update notification with a
        // recorder in place of the menu item. The routing result is checked as well, so a command
        // that nobody handles fails the test instead of passing for a disabled one.
        CCmdUIRecorder state;
        state.m_nID = id;
        const CRecordCommandContext context{m_doc, reg, r, &m_places, nullptr};
        EXPECT_TRUE(RouteRecordTypeCommand(context, id, int(CN_UPDATE_COMMAND_UI), &state)) << id;
        return state.m_bEnabled != FALSE;
    }
    void Run(CRegister& reg, int r, UINT id)
    {
        // Sends the command itself, without asking first whether it is enabled. A command that
        // opens a dialog returns after the dialog has closed, so results can be checked on the
        // next line.
        const CRecordCommandContext context{m_doc, reg, r, &m_places, nullptr};
        EXPECT_TRUE(RouteRecordTypeCommand(context, id, int(CN_COMMAND), nullptr)) << id;
    }

    CTempSettingsFolder m_settings;
    CRecordingUi m_ui;
    CMatingTypesReady m_ready;
    CProgramDatabaseDocument m_doc;
    CRecordViewBar m_bar;
    // Built from m_doc and m_bar, so both have to stay declared above it.
    CRecordViewPlaces m_places{m_doc, m_bar};
    CEntryDialogOpener m_savedOpener = nullptr;
    int father = kNone, mother = kNone;
};

const UINT kEveryMatingCommand[] = {ID_FATHER_SET,
                                    ID_FATHER_DETAILS,
                                    ID_FATHER_GOTO,
                                    ID_MOTHER_SET,
                                    ID_MOTHER_DETAILS,
                                    ID_MOTHER_GOTO,
                                    ID_MATING_LITTER_MATES,
                                    ID_MATING_TAG_ANCESTORS,
                                    ID_MATING_TAG_DESCENDANTS,
                                    ID_MATING_GENE_PROBABILITIES,
                                    ID_MATING_SEARCH_CHILDREN,
                                    ID_MATING_TAG_CHILDREN,
                                    ID_MATING_SEARCH_SAME_FATHER,
                                    ID_MATING_TAG_SAME_PARENTS,
                                    ID_MATING_SEARCH_TRIALS_SAME_MOTHER};
const UINT kEveryTrialCommand[] = {ID_FATHER_SET,
                                   ID_MOTHER_GOTO,
                                   ID_TRIAL_ADD_MATING,
                                   ID_TRIAL_SEARCH_SAME_PARENTS,
                                   ID_TRIAL_TAG_SAME_FATHER,
                                   ID_TRIAL_SEARCH_TRIALS_SAME_MOTHER,
                                   ID_MATING_TAG_ANCESTORS,
                                   ID_MATING_GENE_PROBABILITIES};

TEST_F(MatingCommandsTest, NoCurrentRecordDisablesEveryCommand)
{
    // Both registers are given a complete record first, so a disabled command is down to the
    // missing current record and not to an empty register.
    AddMating(father, mother, CPartialDate());
    AddTrial(father, mother);
    for (UINT id : kEveryMatingCommand)
        EXPECT_FALSE(Enabled(Matings(), kNone, id)) << id;
    for (UINT id : kEveryTrialCommand)
        EXPECT_FALSE(Enabled(Trials(), kNone, id)) << id;
}

// Details and Go To need the link set; Set/Change does not.
TEST_F(MatingCommandsTest, ParentLinkCommandsFollowTheLink)
{
    // The two records mirror each other: the mating lacks its father, the trial mating its mother.
    // The side that is set has to stay enabled, which shows that each command looks at its own
    // link.
    const int fatherless = AddMating(kNone, mother, CPartialDate());
    EXPECT_TRUE(Enabled(Matings(), fatherless, ID_FATHER_SET));
    EXPECT_FALSE(Enabled(Matings(), fatherless, ID_FATHER_DETAILS));
    EXPECT_FALSE(Enabled(Matings(), fatherless, ID_FATHER_GOTO));
    EXPECT_TRUE(Enabled(Matings(), fatherless, ID_MOTHER_DETAILS));
    EXPECT_TRUE(Enabled(Matings(), fatherless, ID_MOTHER_GOTO));

    const int motherless = AddTrial(father, kNone);
    EXPECT_TRUE(Enabled(Trials(), motherless, ID_FATHER_GOTO));
    EXPECT_TRUE(Enabled(Trials(), motherless, ID_MOTHER_SET));
    EXPECT_FALSE(Enabled(Trials(), motherless, ID_MOTHER_DETAILS));
}

// Set/Change picks the animal in the select dialog and stores it in the mating, stamped.
TEST_F(MatingCommandsTest, SetChangeStoresTheChosenParent)
{
    // Pins today so that the update stamp can be compared with an exact date.
    SetTodayForTests(2026, 12, 15);
    const int mating = AddMating(father, mother, CPartialDate());
    const int elder = AddAnimal("Elder", 1, kNone, kNone, CPartialDate());
    CString caption;
    // Set up before Run, which does not return until the dialog is closed. The callback reads the
    // caption, chooses Elder in place of Acorn and clicks OK.
    auto watch = WhenDialogShows([&](CDialog* dialog) {
        auto* select = dynamic_cast<CSelectRecordDlg*>(dialog);
        ASSERT_NE(select, nullptr);
        dialog->GetWindowText(caption);
        select->GetSelector()->SelectRecord(elder);
        ClickButton(dialog, IDOK);
    });
    Run(Matings(), mating, ID_FATHER_SET);
    *watch = true;
    // The base fixture does not release the pinned day, so this test does so itself, ahead of the
    // checks. The stamp is already stored by then.
    SetTodayForTests(0, 0, 0);
    CRecordPtr stored(&Matings(), mating);
    EXPECT_EQ(stored->GetFieldInt(mating_fields::kFather, kNone, 0), elder);
    CPartialDate updated;
    stored->GetFieldTripleOrDefault(updated, mating_fields::kDateUpdated, CPartialDate(), 0);
    EXPECT_EQ(updated, CPartialDate(2026, 12, 15));
    // The expected caption goes through the same term substitution as the program's text, so the
    // test holds whatever word is configured for the father.
    EXPECT_EQ(std::string(caption.GetString()),
              "Select " + std::string(SubstitutedTerms("~Father~").GetString()));
}

// A selection that cannot be formed, or that finds only the mating itself, leaves its command disabled.
TEST_F(MatingCommandsTest, AssociatedRecordCommandsNeedAnotherRecord)
{
    const CPartialDate born(2025, 5, 20);
    const int unborn = AddMating(father, mother, CPartialDate());
    // Cobnut has the right parents and a birth date, but the mating has no date of birth to match
    // it with, so the search for children cannot be formed yet.
    AddAnimal("Cobnut", 1, father, mother, born);
    EXPECT_FALSE(Enabled(Matings(), unborn, ID_MATING_SEARCH_CHILDREN)) << "no date of birth";
    EXPECT_FALSE(Enabled(Matings(), unborn, ID_MATING_SEARCH_SAME_FATHER)) << "the father's only mating";
    EXPECT_FALSE(Enabled(Matings(), unborn, ID_MATING_SEARCH_TRIALS_SAME_FATHER));

    // The second mating changes two things: its date of birth, 20 May 2025, matches Cobnut's, and
    // it gives the first mating a partner with the same father and the same parents.
    const int littered = AddMating(father, mother, born);
    EXPECT_TRUE(Enabled(Matings(), littered, ID_MATING_SEARCH_CHILDREN));
    EXPECT_TRUE(Enabled(Matings(), littered, ID_MATING_TAG_CHILDREN));
    EXPECT_TRUE(Enabled(Matings(), unborn, ID_MATING_SEARCH_SAME_FATHER)) << "a second mating";
    EXPECT_TRUE(Enabled(Matings(), unborn, ID_MATING_TAG_SAME_PARENTS));

    // Seen from a mating, one trial mating of the father is enough, since the mating is not itself
    // in that register. Seen from the trial mating, the same search finds nothing but itself and
    // is disabled, while the search for matings finds two. The missing mother keeps the mother's
    // search off.
    const int trial = AddTrial(father, kNone);
    EXPECT_TRUE(Enabled(Matings(), unborn, ID_MATING_SEARCH_TRIALS_SAME_FATHER)) << "one trial mating";
    EXPECT_FALSE(Enabled(Matings(), unborn, ID_MATING_SEARCH_TRIALS_SAME_MOTHER));
    EXPECT_TRUE(Enabled(Trials(), trial, ID_TRIAL_SEARCH_SAME_FATHER));
    EXPECT_FALSE(Enabled(Trials(), trial, ID_TRIAL_SEARCH_TRIALS_SAME_FATHER)) << "only itself";
}

// Their dialogs are not part of the program yet.
TEST_F(MatingCommandsTest, CommandsAwaitingTheirDialogsStayDisabled)
{
    // The mating has both parents and a complete date of birth, so missing data is not what
    // disables these commands. LitterMatesCommandTest gets Litter Mates enabled on a mating like
    // this by setting an opener.
    const int mating = AddMating(father, mother, CPartialDate(2025, 5, 20));
    const int trial = AddTrial(father, mother);
    for (UINT id : {ID_MATING_LITTER_MATES, ID_MATING_TAG_ANCESTORS, ID_MATING_TAG_DESCENDANTS,
                    ID_MATING_GENE_PROBABILITIES})
        EXPECT_FALSE(Enabled(Matings(), mating, id)) << id;
    for (UINT id : {ID_MATING_TAG_ANCESTORS, ID_MATING_TAG_DESCENDANTS, ID_MATING_GENE_PROBABILITIES})
        EXPECT_FALSE(Enabled(Trials(), trial, id)) << id;
}

// The new mating takes the trial mating's parents, both pickers locked; Cancel adds nothing.
TEST_F(MatingCommandsTest, AddMatingWithSameParentsPresetsTheParents)
{
    const int pair = AddTrial(father, mother);
    const int motherOnly = AddTrial(kNone, mother);
    const int before = Matings().GetRecordCount();

    // The accept flag is still false from SetUp, so this first run counts as cancelled. The mode
    // is 3 even though there is no father to preset: the empty picker is locked too.
    Run(Trials(), motherOnly, ID_TRIAL_ADD_MATING);
    EXPECT_EQ(g_matingEntry.mode, 3);
    EXPECT_EQ(g_matingEntry.father, kNone);
    EXPECT_EQ(g_matingEntry.mother, mother);
    EXPECT_EQ(Matings().GetRecordCount(), before) << "cancelled";

    // From here on the recorder accepts, and the count may grow by exactly one, because the
    // cancelled run above added nothing.
    g_matingEntry.accept = true;
    Run(Trials(), pair, ID_TRIAL_ADD_MATING);
    EXPECT_EQ(g_matingEntry.mode, 3);
    EXPECT_EQ(g_matingEntry.father, father);
    EXPECT_EQ(g_matingEntry.mother, mother);
    EXPECT_EQ(Matings().GetRecordCount(), before + 1);
}

// Through the program's own entry road: the mating's entry sheet opens with the preset parent shown and
// both pickers locked.
TEST_F(MatingCommandsTest, AddMatingWithSameParentsOpensTheMatingSheetLocked)
{
    // Takes the place of the recording opener from SetUp, so the command reaches the real sheet.
    // TearDown still puts back the opener that was saved before either of them.
    InstallEntryRoads();
    InstallMatingEntrySheet();
    CreateButtonImages();
    RefreshSystemColours();
    const int motherOnly = AddTrial(kNone, mother);
    const int before = Matings().GetRecordCount();
    // The flags start out opposite to what is expected, so a sheet that never opens cannot pass
    // the checks.
    bool seen = false, fatherOn = true, motherOn = true;
    CString shownMother;
    auto watch = WhenDialogShows([&](CDialog* dialog) {
        auto* sheet = dynamic_cast<CMatingEntrySheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        // The pickers are read while the sheet is open, and Cancel then closes it so that Run can
        // return.
        seen = true;
        fatherOn = sheet->m_general.m_father.m_field.IsWindowEnabled();
        motherOn = sheet->m_general.m_mother.m_field.IsWindowEnabled();
        sheet->m_general.m_mother.m_field.GetWindowText(shownMother);
        ClickButton(dialog, IDCANCEL);
    });
    Run(Trials(), motherOnly, ID_TRIAL_ADD_MATING);
    *watch = true;
    EXPECT_TRUE(seen);
    EXPECT_FALSE(fatherOn);
    EXPECT_FALSE(motherOn);
    EXPECT_NE(shownMother.Find("Bramble"), -1) << shownMother.GetString();
    EXPECT_EQ(Matings().GetRecordCount(), before) << "cancelled";
}

// The record list in front, as the dialogs opened from it see it: the mating list on an index.
class CMatingListInFront : public CRecordViewPlaces
{
public:
    using CRecordViewPlaces::CRecordViewPlaces;
    BOOL GetCurrentPlace(CRecordPosition& place) override
    {
        // A negative register number stands for no list in front: the answer is FALSE and the
        // place is left as the caller passed it.
        if (m_nRegister < 0) return FALSE;
        place = CRecordPosition(m_nRegister, m_strIndex, 0);
        return TRUE;
    }
    // Changed by the test between queries, so one object can play no list, another register's list
    // and the mating list in turn.
    int m_nRegister = -1;
    CString m_strIndex;
};

// One entry for each opening, holding the index by name, so nothing here refers to the index
// object after the call.
struct CTagRelativesOpened
{
    BOOL ancestors = FALSE;
    CString index;
    int record = -1;
};
std::vector<CTagRelativesOpened> g_tagRelativesOpened;
void RecordTagRelativesOpened(BOOL ancestors, CRecordIndex& activeIndex, int r, CWnd*)
{
    g_tagRelativesOpened.push_back({ancestors, activeIndex.GetName(), r});
}

// Tag Ancestors and Descendants work from the list of the mating's own register, with the list's active
// index; Gene Probability Analysis needs a loaded genetics configuration as well.
TEST_F(MatingCommandsTest, DialogCommandsWorkFromTheListInFront)
{
    const int mating = AddMating(father, mother, CPartialDate());
    CMatingListInFront front(m_doc, m_bar);
    const auto enabled = [&](UINT id) {
        CCmdUIRecorder state;
        state.m_nID = id;
        const CRecordCommandContext context{m_doc, Matings(), mating, &front, nullptr};
        RouteRecordTypeCommand(context, id, int(CN_UPDATE_COMMAND_UI), &state);
        return state.m_bEnabled != FALSE;
    };
    SetTagRelativesOpener(RecordTagRelativesOpened);
    g_tagRelativesOpened.clear();
    EXPECT_FALSE(enabled(ID_MATING_TAG_ANCESTORS)) << "no list in front";
    // Having a list in front is not enough: an animal list leaves the command disabled for a
    // mating, even though the opener is set.
    front.m_nRegister = kAnimalRecords;
    front.m_strIndex = "d-a-male-byname";
    EXPECT_FALSE(enabled(ID_MATING_TAG_ANCESTORS)) << "another register's list";
    // With the mating register in front the two tag commands become enabled. Gene probabilities
    // stay disabled, since the opener set here does not serve them.
    front.m_nRegister = kMatingRecords;
    front.m_strIndex = "s-m-all-byfather";
    EXPECT_TRUE(enabled(ID_MATING_TAG_ANCESTORS));
    EXPECT_TRUE(enabled(ID_MATING_TAG_DESCENDANTS));
    EXPECT_FALSE(enabled(ID_MATING_GENE_PROBABILITIES)) << "no opener, no genetics";

    const CRecordCommandContext context{m_doc, Matings(), mating, &front, nullptr};
    RouteRecordTypeCommand(context, ID_MATING_TAG_DESCENDANTS, int(CN_COMMAND), nullptr);
    // Cleared before the ASSERT below, which leaves the test at once when it fails and would
    // otherwise leave the opener set for later tests. It also prepares the last check, that the
    // command is disabled again without an opener.
    SetTagRelativesOpener(nullptr);
    ASSERT_EQ(g_tagRelativesOpened.size(), 1u);
    EXPECT_FALSE(g_tagRelativesOpened[0].ancestors);
    EXPECT_STREQ(g_tagRelativesOpened[0].index, "s-m-all-byfather");
    EXPECT_EQ(g_tagRelativesOpened[0].record, mating);
    EXPECT_FALSE(enabled(ID_MATING_TAG_ANCESTORS)) << "the dialog gone";
}

// The Litter Mates dialog as a stand-in: which mating it was opened on.
std::vector<int> g_litterMatesOpened;
void RecordLitterMatesOpened(CRegister&, int r, CWnd*)
{
    g_litterMatesOpened.push_back(r);
}

// Adds what Litter Mates needs to the mating fixture: a recording opener, a pinned day for the
// update stamp and the drawing resources. Its helpers run the command with scripted answers to the
// date prompt and read back the stored dates.
class LitterMatesCommandTest : public MatingCommandsTest
{
protected:
    void SetUp() override
    {
        // The base part runs first here and last in TearDown, so the settings made on top of it
        // are undone before it is.
        MatingCommandsTest::SetUp();
        CreateButtonImages();
        RefreshSystemColours();
        SetTodayForTests(2026, 12, 15);
        g_litterMatesOpened.clear();
        SetLitterMatesOpener(RecordLitterMatesOpened);
    }
    void TearDown() override
    {
        SetLitterMatesOpener(nullptr);
        SetTodayForTests(0, 0, 0);
        MatingCommandsTest::TearDown();
    }

    CPartialDate Stored(int r, int fieldId)
    {
        // Reads from the register and not from an edit copy, so it shows what was really stored. A
        // field without a date comes back as an empty date.
        CRecordPtr mating(&Matings(), r);
        CPartialDate date;
        mating->GetFieldTripleOrDefault(date, fieldId, CPartialDate(), 0);
        return date;
    }
    // Runs Litter Mates; at the date prompt, when one shows, notes its prompt and the date it shows,
    // then types each entry in turn and clicks OK (a null entry clicks Cancel).
    void RunAnswering(int r, std::vector<const char*> entries)
    {
        // Emptied on each run, so a prompt text found afterwards proves that the prompt was shown
        // in this run and not an earlier one.
        m_prompt.Empty();
        m_shown.Empty();
        // An empty list means that no prompt is expected, so no callback is set up.
        if (!entries.empty()) {
            WhenDialogShows([this, entries](CDialog* dialog) {
                m_prompt = ControlText(dialog, IDC_DATE_PROMPT);
                m_shown = ControlText(dialog, IDC_DATE_EDIT);
                SaveShot(dialog, "litter_date_prompt");
                // An OK that is refused leaves the prompt open and the loop goes on to the next
                // entry. A list of "" and null thus tries an empty date first and then cancels.
                for (const char* entry : entries) {
                    if (!entry) {
                        ClickButton(dialog, IDCANCEL);
                        return;
                    }
                    dialog->SetDlgItemText(IDC_DATE_EDIT, entry);
                    ClickButton(dialog, IDOK);
                }
            });
        }
        Run(Matings(), r, ID_MATING_LITTER_MATES);
    }

    CString m_prompt, m_shown;
};

TEST_F(LitterMatesCommandTest, ACompleteDateOpensTheDialogAndLeavesTheMatingAlone)
{
    const int r = AddMating(father, mother, CPartialDate(2025, 5, 20));
    ASSERT_TRUE(Enabled(Matings(), r, ID_MATING_LITTER_MATES));
    // With a complete date there is nothing to ask for: the dialog opens directly on this mating,
    // the update date stays empty and the document is not left in a bulk update.
    RunAnswering(r, {});
    EXPECT_EQ(g_litterMatesOpened, std::vector<int>{r});
    EXPECT_TRUE(Stored(r, mating_fields::kDateUpdated).IsEmpty()) << "not stamped";
    EXPECT_FALSE(m_doc.IsInBulkUpdate());
}

// A partial date is asked for again with its stored part shown; OK stores it and stamps the mating.
TEST_F(LitterMatesCommandTest, APartialDateIsCompletedAtThePrompt)
{
    const std::string complete =
        SubstitutedTerms("Please enter the complete ~dateofbirth~ for the ~litter~:").GetString();
    // A zero marks an unknown part of a date. 2025 alone is shown as "2025", and May 2025 as
    // "05/2025", in the same order of day, month and year as the entries typed in.
    const struct
    {
        CPartialDate stored;
        const char* shown;
    } cases[] = {{CPartialDate(2025, 0, 0), "2025"}, {CPartialDate(2025, 5, 0), "05/2025"}};
    for (const auto& c : cases) {
        const int r = AddMating(father, mother, c.stored);
        // The list of openings grows with each run, so it is emptied for each case before being
        // compared with a single record number.
        g_litterMatesOpened.clear();
        RunAnswering(r, {"20/05/2025"});
        EXPECT_EQ(std::string(m_prompt.GetString()), complete);
        EXPECT_NE(m_shown.Find(c.shown), -1) << m_shown.GetString();
        EXPECT_EQ(Stored(r, mating_fields::kDateOfBirth), CPartialDate(2025, 5, 20));
        EXPECT_EQ(Stored(r, mating_fields::kDateUpdated), CPartialDate(2026, 12, 15));
        EXPECT_EQ(g_litterMatesOpened, std::vector<int>{r});
    }
}

// "?" for the day keeps the date partial: it is stored, the dialog opens, and the next use asks again.
TEST_F(LitterMatesCommandTest, AnUnknownDayIsStoredAndAskedForAgain)
{
    const int r = AddMating(father, mother, CPartialDate());
    RunAnswering(r, {"?/05/2025"});
    // With no date stored the prompt leaves out the word "complete", which appears when a partial
    // date has to be finished.
    EXPECT_EQ(std::string(m_prompt.GetString()),
              SubstitutedTerms("Please enter the ~dateofbirth~ for the ~litter~:").GetString());
    // "?/05/2025" is stored as year 2025, month 5, day 0. That is still a partial date, which is
    // why the second run below prompts again.
    EXPECT_EQ(Stored(r, mating_fields::kDateOfBirth), CPartialDate(2025, 5, 0));
    EXPECT_EQ(g_litterMatesOpened.size(), 1u);
    // This run cancels, so the count of openings stays at the one left by the first run.
    RunAnswering(r, {nullptr});
    EXPECT_FALSE(m_prompt.IsEmpty()) << "asked again";
    EXPECT_EQ(g_litterMatesOpened.size(), 1u) << "cancelled";
}

// An empty entry is refused and the prompt stays; Cancel then changes nothing and opens nothing.
TEST_F(LitterMatesCommandTest, AnEmptyEntryIsRefusedAndCancelChangesNothing)
{
    const int r = AddMating(father, mother, CPartialDate());
    CMessageRecorder messages;
    RunAnswering(r, {"", nullptr});
    ASSERT_FALSE(messages.Texts().empty());
    // A result of 0 from rfind with start position 0 means that the message begins with this text;
    // what follows it is left open.
    EXPECT_EQ(messages.Texts()[0].rfind("A date is required here", 0), 0u) << messages.Texts()[0];
    EXPECT_TRUE(Stored(r, mating_fields::kDateOfBirth).IsEmpty());
    EXPECT_TRUE(Stored(r, mating_fields::kDateUpdated).IsEmpty());
    EXPECT_TRUE(g_litterMatesOpened.empty());
    EXPECT_FALSE(m_doc.IsInBulkUpdate());
}

// A fault raised inside the prompt closes the change bracket and the edit copy: the mating is unchanged
// and can be edited again.
TEST_F(LitterMatesCommandTest, AFaultInsideThePromptLeavesNothingOpen)
{
    const int r = AddMating(father, mother, CPartialDate(2025, 0, 0));
    // Takes the place of the prompt. It fills in a full date before throwing, so the check that
    // the mating still holds just the year 2025 shows that the date did not reach the register.
    const auto raising = [](const CString&, CPartialDate& date) -> BOOL {
        date = CPartialDate(2025, 5, 20);
        throw std::runtime_error("inside the dialog");
    };
    EXPECT_THROW(CompleteLitterDateOfBirth(m_doc, Matings(), r, raising), std::runtime_error);
    EXPECT_FALSE(m_doc.IsInBulkUpdate());
    EXPECT_EQ(Stored(r, mating_fields::kDateOfBirth), CPartialDate(2025, 0, 0));
    BeginTableTransaction(m_doc.GetRegisterTable(), 1);
    // A new edit of the same record is the test for a leftover edit copy. It is cancelled again
    // straight away and the transaction ended with FALSE, as there is nothing to keep.
    CRecord* copy = Matings().BeginUpdate(r);
    EXPECT_NE(copy, nullptr) << "no edit copy left open";
    if (copy) Matings().CancelUpdate(copy);
    EndTableTransaction(m_doc.GetRegisterTable(), FALSE, 1, FALSE);
}

} // namespace
