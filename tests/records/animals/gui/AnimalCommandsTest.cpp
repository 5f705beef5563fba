/*
 * Routes animal menu commands to their handlers and plays the user in the dialogs they open, using
 * a document that starts with a sire, a dam and their kit. A command travels in a context naming
 * the document, the register, the current record and the list in front, and is either asked for
 * its enabled state or run. Dialogs are modal, so a watch that reads and closes them has to be set
 * before the command runs. The derived fixtures add what the litter dialogs and the entry commands
 * need. Runners, roads and openers are installed for the whole process, so whoever installs one
 * also puts it back.
 */
#include "records/animals/gui/AnimalCommands.h"
#include "records/animals/gui/AddLitterDlg.h"
#include "records/animals/gui/AnimalSelectCtrl.h"
#include "records/animals/gui/LitterMatesDlg.h"
#include "records/animals/gui/LitterMatePrinting.h"
#include "forms/text/gui/PrintFormDlg.h"
#include "resources/text_forms.h"
#include "store/document/DatabaseSettings.h"
#include "records/animals/gui/TagRelativesDlg.h"

#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "pedigree/analysis/AncestorCollection.h"
#include "persist/CmdUIRecorder.h"
#include "platform/base/MessageMap.h"
#include "platform/gui/Dialog.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingIndexes.h"
#include "records/shows/ShowRegistration.h"
#include "records/shows/gui/ShowCommands.h"
#include "records/matings/gui/MatingCommands.h"
#include "records/contacts/ContactFields.h"
#include "resources/animal_commands.h"
#include "resources/animal_litters.h"
#include "resources/main_window.h"
#include "resources/shows.h"
#include "platform/base/AccelTable.h"
#include "platform/base/Resource.h"
#include "platform/gui/Keys.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/RecordPtr.h"
#include "ui/entry/SelectRecordDlg.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "resources/animal_relatives.h"
#include "persist/PreferenceValues.h"
#include "store/document/RecordPlaceHost.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "resources/matings.h"
#include "store/document/RecordPosition.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/records/OwnNamesForTests.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/asks/TextDisplayWnd.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/entry/EntryRoadsInstall.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/RecordViewBar.h"
#include "ui/recordview/RecordViewPlaces.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Serves both as "no current animal" in a command context and as "leave this parent empty" when an
// animal is added.
constexpr int kNone = CRegister::kNoRecord;

// These six share one condition, the animal list in front with a current animal. The last four
// also need an analysis runner installed, which the two tagging commands do not.
const UINT kEveryAnimalCommand[] = {ID_ANIMAL_TAG_ANCESTORS,        ID_ANIMAL_TAG_DESCENDANTS,
                                    ID_ANIMAL_GENE_FREQUENCY,       ID_ANIMAL_GENE_PROBABILITY,
                                    ID_ANIMAL_COVARIANCE_RELATIVES, ID_ANIMAL_COVARIANCE_TRAITS};

// Being a fixture member declared ahead of the document, this puts the record types, indexes and
// commands in place before the document is constructed. It is built anew for every test, so the
// installers run many times in one process.
struct CAnimalTypesReady
{
    CAnimalTypesReady()
    {
        InstallTermSubstitution();
        InstallRecordIndexes();
        RegisterRecordTypes();
        InstallAncestorCollection();
        InstallMatingCommands();
        InstallAnimalCommands();
        InstallShowCommands();
        // One known prompt is looked up to tell whether an earlier test in this process has
        // already registered the set, so that registration is not repeated.
        if (!FindMessagePrompt("TaggedAncestorsMsg")) RegisterProgramPrompts();
    }
};

// The record list in front: a register's list on an index, or none.
class CListInFront : public CRecordViewPlaces
{
public:
    using CRecordViewPlaces::CRecordViewPlaces;
    // A negative register means no list is in front, which is how each test starts. The record
    // part of the place is 0 because the commands here get their current animal from the context
    // instead.
    BOOL GetCurrentPlace(CRecordPosition& place) override
    {
        if (m_nRegister < 0) return FALSE;
        place = CRecordPosition(m_nRegister, m_strIndex, 0);
        return TRUE;
    }
    int m_nRegister = -1;
    CString m_strIndex;
};

// What the analysis runner was asked.
struct CAnalysisAsked
{
    UINT id = 0;
    int scopeKind = -1;
    int record = -1;
};
// Emptied before each run, so that a size of 1 afterwards proves the command asked for exactly one
// analysis.
std::vector<CAnalysisAsked> g_analysesAsked;
// FALSE plays a user who cancels the analysis options. It outlives the test that changes it and
// must be set back to TRUE.
BOOL g_analysisAccepted = TRUE;
// Notes the request before answering, so a cancelled analysis is recorded as well. The returned
// flag decides whether the caller goes on to show the report.
BOOL RecordAnalysis(UINT nId, CRecordIndex&, int r, int scopeKind, CString& report, CWnd*)
{
    g_analysesAsked.push_back({nId, scopeKind, r});
    // The line ends are bare "\n" on purpose: the display window is expected to turn them into
    // "\r\n".
    report = "first line\nsecond line";
    return g_analysisAccepted;
}

// Members are constructed in declaration order and destroyed in reverse, so the settings folder,
// the recording UI and the registered types exist before the document and outlast it.
class AnimalCommandsTest : public ::testing::Test
{
protected:
    // The indexes are created before the first record, so the three animals are added with them in
    // place. The kit carries both parents, while the sire and the dam have none and so end the
    // pedigree after one generation.
    void SetUp() override
    {
        CreateAnimalDefaultIndexes(Animals());
        CreateMatingIndexes(Matings());
        sire = Add("Acorn", 1, kNone, kNone);
        dam = Add("Bramble", 0, kNone, kNone);
        kit = Add("Clover", 0, sire, dam);
    }

    CRegister& Animals() { return *m_doc.GetRegister(kAnimalRecords); }
    CRegister& Matings() { return *m_doc.GetRegister(kMatingRecords); }
    // Adds and commits one animal in its own transaction and returns its record number. A sex of 1
    // is male and 0 female; -1 leaves the field empty, which is a third state and not the same as
    // 0.
    int Add(LPCTSTR name, int sex, int father, int mother)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Animals().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(animal_fields::kName, name);
        if (sex >= 0) record->SetFieldFlag(animal_fields::kSex, sex);
        if (father != kNone) record->SetFieldLink(animal_fields::kFather, father);
        if (mother != kNone) record->SetFieldLink(animal_fields::kMother, mother);
        // The number is read while the record is still held here; after the commit the pointer is
        // not used again.
        const int r = record->m_nRecordNumber;
        Animals().CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    // Without this call no list is in front, and the tagging and analysis commands stay disabled
    // whatever animal is current.
    void ShowAnimalList()
    {
        m_front.m_nRegister = kAnimalRecords;
        m_front.m_strIndex = "d-uniq";
    }
    // Asks the command's update handler and returns the state it left in the recorder. The routing
    // itself is expected to succeed, so a disabled command cannot be mistaken for one that no
    // handler knows.
    bool Enabled(CRegister& reg, int r, UINT id)
    {
        CCmdUIRecorder state;
        state.m_nID = id;
        const CRecordCommandContext context{m_doc, reg, r, &m_front, nullptr};
        EXPECT_TRUE(RouteRecordTypeCommand(context, id, int(CN_UPDATE_COMMAND_UI), &state)) << id;
        return state.m_bEnabled != FALSE;
    }
    // Runs the command on an animal without asking first whether it is enabled. The call returns
    // only after any modal dialog it opens has closed, so a watch must already be waiting.
    void Run(int r, UINT id)
    {
        const CRecordCommandContext context{m_doc, Animals(), r, &m_front, nullptr};
        EXPECT_TRUE(RouteRecordTypeCommand(context, id, int(CN_COMMAND), nullptr)) << id;
    }

    CTempSettingsFolder m_settings;
    CRecordingUi m_ui;
    CAnimalTypesReady m_ready;
    CProgramDatabaseDocument m_doc;
    CRecordViewBar m_bar;
    // Takes the document and the bar by reference to its constructor, so it has to be declared
    // after both.
    CListInFront m_front{m_doc, m_bar};
    int sire = kNone, dam = kNone, kit = kNone;
};

// Takes the conditions away one at a time: first the list in front, then the current animal, then
// the analysis runner.
TEST_F(AnimalCommandsTest, CommandsNeedTheAnimalListInFrontWithACurrentAnimal)
{
    // Installed before the first check, so that the analyses can be disabled only for want of a
    // list and not for want of a runner.
    SetGeneticsAnalysisRunner(RecordAnalysis);
    for (UINT id : kEveryAnimalCommand)
        EXPECT_FALSE(Enabled(Animals(), kit, id)) << id << " without a list in front";
    ShowAnimalList();
    for (UINT id : kEveryAnimalCommand) {
        EXPECT_FALSE(Enabled(Animals(), kNone, id)) << id << " without a current animal";
        EXPECT_TRUE(Enabled(Animals(), kit, id)) << id;
    }
    // With the runner gone the tagging command stays enabled and the analysis goes grey, which
    // shows that the two kinds depend on different things.
    SetGeneticsAnalysisRunner(nullptr);
    EXPECT_TRUE(Enabled(Animals(), kit, ID_ANIMAL_TAG_ANCESTORS));
    EXPECT_FALSE(Enabled(Animals(), kit, ID_ANIMAL_COVARIANCE_TRAITS)) << "no analysis dialogs yet";

    // The mating list's tagging commands open the same dialog.
    BeginTableTransaction(m_doc.GetRegisterTable(), 1);
    CRecord* record = Matings().CreateRecord(nullptr, nullptr, 0, nullptr);
    const int r = record->m_nRecordNumber;
    Matings().CommitNewRecord(record);
    EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
    const CRecordCommandContext mating{m_doc, Matings(), r, &m_front, nullptr};
    // The list in front moves to the matings as well, so that it agrees with the register named in
    // the context.
    m_front.m_nRegister = kMatingRecords;
    m_front.m_strIndex = "s-m-all-byfather";
    CCmdUIRecorder state;
    state.m_nID = ID_MATING_TAG_ANCESTORS;
    RouteRecordTypeCommand(mating, ID_MATING_TAG_ANCESTORS, int(CN_UPDATE_COMMAND_UI), &state);
    EXPECT_TRUE(state.m_bEnabled);
}

// Follows one analysis command from the menu to its report: the runner gets the scope kind and the
// animal, and its text is shown in a window whose caption and print title are both the analysis
// name.
TEST_F(AnimalCommandsTest, AnAnalysisOpensOnItsChoiceAndShowsItsReportUnderItsTitle)
{
    ShowAnimalList();
    SetGeneticsAnalysisRunner(RecordAnalysis);
    struct Case
    {
        UINT id;
        int scopeKind;
        const char* title;
    };
    // The scope kind is the choice the options open on. The covariance between traits starts from
    // all listed records, the other three from the automatic choice.
    const Case cases[] = {
        {ID_ANIMAL_GENE_FREQUENCY, CRecordIterator::kAutomatic, "Gene Frequency Analysis"},
        {ID_ANIMAL_GENE_PROBABILITY, CRecordIterator::kAutomatic, "Gene Probability Analysis"},
        {ID_ANIMAL_COVARIANCE_RELATIVES, CRecordIterator::kAutomatic,
         "Covariance Analysis Between Relatives"},
        {ID_ANIMAL_COVARIANCE_TRAITS, CRecordIterator::kAllListed, "Covariance Analysis Between Traits"},
    };
    for (const Case& c : cases) {
        g_analysesAsked.clear();
        CString caption, text, printTitle;
        // The window exists only while Run is executing, so its texts are copied out here and
        // compared after it has closed.
        auto watch = WhenDialogShows([&](CDialog* dialog) {
            auto* window = dynamic_cast<CTextDisplayWnd*>(dialog);
            ASSERT_NE(window, nullptr);
            caption = window->GetCaption();
            text = window->m_strText;
            printTitle = window->GetPrintTitle();
            dialog->EndDialog(IDOK);
        });
        Run(kit, c.id);
        // Asserted rather than expected, because the next lines index the first entry and would
        // read past the end of an empty vector.
        ASSERT_EQ(g_analysesAsked.size(), 1u) << c.title;
        EXPECT_EQ(g_analysesAsked[0].scopeKind, c.scopeKind) << c.title;
        EXPECT_EQ(g_analysesAsked[0].record, kit);
        EXPECT_STREQ(caption, c.title);
        EXPECT_STREQ(printTitle, c.title);
        // The runner wrote "first line\nsecond line"; the window holds the same text with "\r\n"
        // as the line end.
        EXPECT_STREQ(text, "first line\r\nsecond line");
    }
    // Cancelling the options shows no report.
    g_analysisAccepted = FALSE;
    // Stays false unless the watch meets a dialog. No dialog is expected here, so nothing in the
    // callback would finish the watch, and its flag is set by hand after the check.
    bool shown = false;
    auto watch = WhenDialogShows(
        [&](CDialog* dialog) {
            shown = true;
            dialog->EndDialog(IDOK);
        },
        300);
    Run(kit, ID_ANIMAL_GENE_FREQUENCY);
    EXPECT_FALSE(shown);
    *watch = true;
    // Both globals go back to their starting values, or later tests would meet a runner that is
    // still installed or one that declines.
    g_analysisAccepted = TRUE;
    SetGeneticsAnalysisRunner(nullptr);
}

// Tag Ancestors from the list: the dialog opens on the current animal alone, with the record type's
// noun in its texts; a number of generations out of range keeps it open; the run reports its counts.
TEST_F(AnimalCommandsTest, TagAncestorsRunsFromTheDialogOnTheCurrentAnimal)
{
    ShowAnimalList();
    CMessageRecorder messages(IDOK);
    std::vector<std::string> texts;
    int scopeKind = -1;
    // The callback does the whole conversation: it reads the opening state, provokes the range
    // message, then enters a valid number and lets the dialog run.
    auto watch = WhenDialogShows([&](CDialog* dialog) {
        auto* tag = dynamic_cast<CTagRelativesDlg*>(dialog);
        ASSERT_NE(tag, nullptr);
        scopeKind = tag->m_scope.m_nKind;
        for (int id : {IDC_TAG_WHICH_RECORDS, IDC_TAG_WHICH_RELATIVES, IDC_TAG_SHARED_BY_ALL})
            texts.push_back(std::string(LPCTSTR(ControlText(dialog, id))));
        EXPECT_STREQ(ControlText(dialog, IDC_TAG_GENERATIONS), "8");
        SaveShot(dialog, "tag-ancestors");
        // 101 is the first value above the accepted range of 1 to 100, so OK must answer with a
        // message and leave the dialog open.
        dialog->SetDlgItemText(IDC_TAG_GENERATIONS, "101");
        ClickButton(dialog, IDOK);
        EXPECT_TRUE(dialog->IsWindowVisible()) << "the range check keeps it open";
        // Three generations are more than enough, since the kit's known ancestors end at its
        // parents.
        dialog->SetDlgItemText(IDC_TAG_GENERATIONS, "3");
        ClickButton(dialog, IDOK);
    });
    Run(kit, ID_ANIMAL_TAG_ANCESTORS);
    // The scope shows that the dialog opened on the current animal alone and not on the whole
    // list.
    EXPECT_EQ(scopeKind, CRecordIterator::kSelectedRecord);
    ASSERT_EQ(texts.size(), 3u);
    // A "%s" still present would mean that the record type's noun was not put into the dialog's
    // text.
    for (const std::string& text : texts)
        EXPECT_EQ(text.find("%s"), std::string::npos) << text;
    EXPECT_NE(texts[0].find("Which animals do you want"), std::string::npos) << texts[0];
    EXPECT_TRUE(Animals().m_tagged.Contains(sire));
    EXPECT_TRUE(Animals().m_tagged.Contains(dam));
    // The animal the search starts from is not its own ancestor, so only the sire and the dam are
    // tagged and the count reads 2.
    EXPECT_FALSE(Animals().m_tagged.Contains(kit));
    const std::vector<std::string> shown = messages.Texts();
    // The order tells the story: the refusal of 101 comes first, then the result of the run with
    // 3.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].find("between 1 and 100"), std::string::npos) << shown[0];
    EXPECT_EQ(shown[1], "2 animals tagged.");
}

// The record list in front as the document's navigation sees it.
class CPlaceInFront : public CRecordPlaceHost
{
public:
    // Here the current record is part of the place, since the document's own commands get no
    // context to read it from. Without a record there is no place at all. The index name stays
    // "d-uniq" even when a test switches the register to matings.
    BOOL GetCurrentPlace(CRecordPosition& place) override
    {
        if (m_nRecord == kNone) return FALSE;
        place = CRecordPosition(m_nRegister, "d-uniq", m_nRecord);
        return TRUE;
    }
    // The remaining overrides only satisfy the interface: nothing is navigated to, and -1 says
    // that no history entry was picked.
    BOOL GoToRecord(int, LPCTSTR, int) override { return FALSE; }
    int TrackHistoryMenu(const CStringArray&, const std::vector<int>&) override { return -1; }
    void Beep() override {}
    void ActivateQuickSearch() override {}
    int m_nRecord = kNone;
    int m_nRegister = kAnimalRecords;
};

// Add Litter is called on the document, which learns the current record from its place host. This
// fixture supplies that host and the helpers that give animals owners and birth dates.
class LitterDialogsTest : public AnimalCommandsTest
{
protected:
    void SetUp() override
    {
        AnimalCommandsTest::SetUp();
        m_doc.SetRecordPlaceHost(&m_place);
    }
    // The host is a member of this derived class and is destroyed before the document in the base
    // class, so the document must let go of it first.
    void TearDown() override { m_doc.SetRecordPlaceHost(nullptr); }
    // Adds a contact that has nothing but a surname and returns its number, ready to be linked as
    // an owner.
    int AddOwner(LPCTSTR surname)
    {
        CRegister& contacts = *m_doc.GetRegister(kContactRecords);
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(contact_fields::kSurname, surname);
        const int r = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    // An existing record is changed through the copy that BeginUpdate returns, and the change
    // takes effect when that copy is committed inside the same transaction.
    void SetLink(int r, int fieldId, int target)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* copy = Animals().BeginUpdate(r);
        copy->SetFieldLink(fieldId, target);
        Animals().CommitUpdate(copy);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
    }
    // Animals start without a birth date, and a litter is matched by date as well as by parents,
    // so the kit joins a litter only after this call.
    void SetBorn(int r, const CPartialDate& date)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* copy = Animals().BeginUpdate(r);
        copy->SetFieldDate(animal_fields::kDateOfBirth, date);
        Animals().CommitUpdate(copy);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
    }
    // The field ids of the presets, with the record number of each link and 0 for the date.
    static std::vector<std::pair<int, int>> Presets(CLitterMatesDlg& dialog)
    {
        std::vector<std::pair<int, int>> presets;
        for (INT_PTR i = 0; i < dialog.m_presets.GetSize(); ++i) {
            // The presets are kept as untyped pointers, hence the static cast to the common field
            // type. The dynamic cast that follows then separates the links, which have a record
            // number, from the date, which is reported as 0.
            auto* value = static_cast<CFieldType*>(dialog.m_presets[i]);
            auto* link = dynamic_cast<CReferenceFieldType*>(value);
            presets.emplace_back(value->m_nFieldId, link ? link->m_nRecord : 0);
        }
        return presets;
    }

    CPlaceInFront m_place;
};

// Checks which parent each kind of current animal fills in, and that OK is refused while either
// parent is missing.
TEST_F(LitterDialogsTest, AddLitterPresetsTheCurrentAnimalAndNeedsBothParents)
{
    // An animal of unknown sex (the field left empty) presets neither parent.
    const int unknown = Add("Dusk", -1, kNone, kNone);
    CMessageRecorder messages(IDOK);
    // Adding the animals has already changed the document, so the flag is cleared to make the
    // final check speak only of Add Litter.
    m_doc.SetModifiedFlag(FALSE);
    struct Case
    {
        int current;
        int father, mother;
    };
    // A male becomes the father and a female the mother; no animal, or one without a sex, fills in
    // neither.
    for (const Case c : {Case{sire, sire, kNone}, Case{dam, kNone, dam}, Case{kNone, kNone, kNone},
                         Case{unknown, kNone, kNone}}) {
        m_place.m_nRecord = c.current;
        messages.Clear();
        // The start value -1 is overwritten in the watch with what the dialog holds, before OK is
        // clicked.
        int father = -1, mother = -1;
        bool stayedOpen = false;
        auto watch = WhenDialogShows([&](CDialog* dialog) {
            auto* add = dynamic_cast<CAddLitterDlg*>(dialog);
            ASSERT_NE(add, nullptr);
            father = add->m_nFather;
            mother = add->m_nMother;
            ClickButton(dialog, IDOK);
            stayedOpen = dialog->IsWindowVisible() != FALSE;
            // OK was refused, so the dialog has to be cancelled here or OnAddLitter would not
            // return.
            dialog->EndDialog(IDCANCEL);
        });
        m_doc.OnAddLitter();
        EXPECT_EQ(father, c.father);
        EXPECT_EQ(mother, c.mother);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(messages.Texts().size(), 1u);
        // The father is checked before the mother. With the sire current only the mother is
        // missing and is named; with no animal current both are missing, yet just the father is
        // asked for.
        EXPECT_EQ(messages.Texts()[0],
                  c.father == kNone ? "You must specify the father." : "You must specify the mother.");
    }
    EXPECT_FALSE(m_doc.IsModified());
}

// Started with a mating in front, the litter is the mating's: nothing is asked again.
TEST_F(LitterDialogsTest, AddLitterFromAMatingTakesItsParentsAndDateOfBirth)
{
    BeginTableTransaction(m_doc.GetRegisterTable(), 1);
    CRecord* record = Matings().CreateRecord(nullptr, nullptr, 0, nullptr);
    record->SetFieldLink(mating_fields::kFather, sire);
    record->SetFieldLink(mating_fields::kMother, dam);
    record->SetFieldDate(mating_fields::kDateOfBirth, CPartialDate(2026, 3, 7));
    const int mating = record->m_nRecordNumber;
    Matings().CommitNewRecord(record);
    EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
    // Register and record are switched together, so the number is looked up among the matings and
    // not among the animals.
    m_place.m_nRegister = kMatingRecords;
    m_place.m_nRecord = mating;

    int father = -1, mother = -1;
    CPartialDate born;
    CString shownDate;
    auto watch = WhenDialogShows([&](CDialog* dialog) {
        auto* add = dynamic_cast<CAddLitterDlg*>(dialog);
        ASSERT_NE(add, nullptr);
        father = add->m_nFather;
        mother = add->m_nMother;
        born = add->m_dateOfBirth;
        shownDate = ControlText(dialog, IDC_LITTER_DATE_OF_BIRTH);
        // Cancelled at once: the values were read before any input, so they can only have come
        // from the mating.
        dialog->EndDialog(IDCANCEL);
    });
    m_doc.OnAddLitter();
    EXPECT_EQ(father, sire);
    EXPECT_EQ(mother, dam);
    EXPECT_EQ(born, CPartialDate(2026, 3, 7));
    EXPECT_FALSE(shownDate.IsEmpty()) << "the date is in its box";
    m_place.m_nRegister = kAnimalRecords;
}

// An empty date is accepted: the list then shows no animal, yet adds new ones with the parents.
TEST_F(LitterDialogsTest, AnEmptyDateOpensAnEmptyLitterThatStillAdds)
{
    // The sire being current fills in the father; the mother is picked in the dialog below.
    m_place.m_nRecord = sire;
    m_doc.SetModifiedFlag(FALSE);
    std::vector<std::string> seen;
    int rows = -1;
    std::vector<std::pair<int, int>> presets;
    int addFlags = 0;
    // Two dialogs follow each other. The callback returns true to go on watching after Add Litter
    // is accepted, and false once the litter window has been read and closed.
    auto watch = WhileDialogsShow([&](CDialog* dialog) {
        if (auto* add = dynamic_cast<CAddLitterDlg*>(dialog)) {
            add->m_motherSelector.SelectRecord(dam);
            ClickButton(dialog, IDOK);
            return true;
        }
        auto* mates = dynamic_cast<CLitterMatesDlg*>(dialog);
        if (!mates) return false;
        rows = mates->m_list.GetRowCount();
        seen.push_back(std::string(LPCTSTR(ControlText(dialog, IDC_LITTER_MATES_CAPTION))));
        // Copied out as plain pairs, because the dialog and its preset fields are gone by the time
        // they are compared.
        presets = Presets(*mates);
        addFlags = mates->m_nAddFlags;
        dialog->EndDialog(IDCANCEL);
        return false;
    });
    m_doc.OnAddLitter();
    EXPECT_EQ(rows, 0) << "the kit has the parents but the litter has no date";
    ASSERT_EQ(seen.size(), 1u);
    // The title is "Acorn x Bramble, " followed by the date; with an empty date nothing follows
    // the comma and the space.
    EXPECT_EQ(seen[0], "Children for 'Acorn x Bramble, ':");
    // With no birth date and no owner on the dam, the two parents are all that a new animal is
    // given.
    EXPECT_EQ(presets, (std::vector<std::pair<int, int>>{{animal_fields::kFather, sire},
                                                         {animal_fields::kMother, dam}}));
    // The litter in the next test, which has a date and an owner, adds 0x20 and 0x80 to this
    // value.
    EXPECT_EQ(addFlags, 0x41);
    EXPECT_FALSE(m_doc.IsModified()) << "Add Litter itself changes nothing";
}

// Looks first at what the dialog prepares on construction, without showing it, and then shows it
// to check the list and its buttons.
TEST_F(LitterDialogsTest, ALitterListsItsAnimalsWithTheMothersOwnerAsBreederAndOwner)
{
    const CPartialDate born(2025, 4, 3);
    SetBorn(kit, born);
    const int owner = AddOwner("Hill Top");
    const int other = AddOwner("Dale");
    // Both owners are put on the dam and none on the sire, so an owner found among the presets
    // must come from the mother.
    SetLink(dam, animal_fields::kOwner, owner);
    SetLink(dam, animal_fields::kAdditionalOwner2, other);
    // This preference is global, so its value is kept and put back after the loop.
    const BOOL savedSimplified = UseSimplifiedAnimalEntSheet;
    for (const BOOL simplified : {TRUE, FALSE}) {
        UseSimplifiedAnimalEntSheet = simplified;
        CLitterMatesDlg dialog(Animals(), sire, dam, born, nullptr);
        // The vectors are compared element by element, so the order of the presets is checked too.
        // The dam's owner appears twice, once as breeder and once as owner.
        std::vector<std::pair<int, int>> expected{{animal_fields::kDateOfBirth, 0},
                                                  {animal_fields::kFather, sire},
                                                  {animal_fields::kMother, dam},
                                                  {animal_fields::kBreeder, owner},
                                                  {animal_fields::kOwner, owner}};
        // The dam's additional owner is carried over only for the full entry sheet, again once as
        // breeder and once as owner.
        if (!simplified) {
            expected.push_back({animal_fields::kAdditionalBreeder2, other});
            expected.push_back({animal_fields::kAdditionalOwner2, other});
        }
        EXPECT_EQ(Presets(dialog), expected) << simplified;
        EXPECT_EQ(dialog.m_nAddFlags, 0x41 | 0x20 | 0x80);
        EXPECT_STREQ(dialog.m_strTitle, CString("Acorn x Bramble, ") + born.Format(OutputDateFormat));
    }
    UseSimplifiedAnimalEntSheet = savedSimplified;

    // The list shows the kit; Sell follows whether the user's own contacts own the chosen animal.
    static BOOL ownedByUser = FALSE;
    CLitterMateRoads roads;
    roads.isOwnedByUser = [](CRegister&, int) { return ownedByUser; };
    roads.recordSale = [](CRegister&, int, CWnd*) {};
    // Replaces the roads for the whole process. No print road is set, which is why Print Pedigree
    // is expected to be grey below.
    SetLitterMateRoads(roads);
    int rows = -1;
    // Each flag starts as the opposite of what is expected, so a question that was never asked
    // would fail the test.
    BOOL sellOff = TRUE, sellOn = FALSE, printOn = TRUE;
    auto watch = WhenDialogShows([&](CDialog* dialog) {
        auto* mates = static_cast<CLitterMatesDlg*>(dialog);
        rows = mates->m_list.GetRowCount();
        SaveShot(dialog, "litter-mates");
        // Asks the dialog through its own command routing, just as a button update would.
        auto enabled = [&](UINT id) {
            CCmdUIRecorder state;
            state.m_nID = id;
            dialog->OnCmdMsg(id, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
            return state.m_bEnabled;
        };
        // Only this flag changes between the two questions, so the change in Sell can have no
        // other cause.
        ownedByUser = FALSE;
        sellOff = enabled(IDC_LITTER_MATES_SELL);
        ownedByUser = TRUE;
        sellOn = enabled(IDC_LITTER_MATES_SELL);
        printOn = enabled(IDC_LITTER_MATES_PRINT_PEDIGREE);
        dialog->EndDialog(IDCANCEL);
    });
    CLitterMatesDlg dialog(Animals(), sire, dam, born, nullptr);
    dialog.DoModal();
    // The dialog has closed, so empty roads are put back for the tests that follow.
    SetLitterMateRoads(CLitterMateRoads());
    EXPECT_EQ(rows, 1);
    EXPECT_FALSE(sellOff);
    EXPECT_TRUE(sellOn);
    EXPECT_FALSE(printOn) << "no print road";
}

// Print Pedigree opens the Print Form dialog on the chosen animal with the form printed last, the stock
// pedigree form while none was; Cancel remembers nothing.
TEST_F(LitterDialogsTest, PrintPedigreeOffersTheLastPrintedFormOnTheChosenAnimal)
{
    const CPartialDate born(2025, 4, 3);
    SetBorn(kit, born);
    // Kept because installing the printing below replaces the process-wide roads.
    const CLitterMateRoads saved = GetLitterMateRoads();
    InstallLitterMatePrinting();
    auto* settings = dynamic_cast<CDatabaseSettings*>(m_doc.GetSettings());
    ASSERT_NE(settings, nullptr);
    // The ready-made pedigree names the landscape configuration, which this database without printer/paper
    // configurations lacks: the print dialog names the form offered, says so and closes.
    CMessageRecorder messages(IDOK);
    std::vector<std::string> offered;
    std::vector<int> records;
    auto watch = WhileDialogsShow([&](CDialog* dialog) {
        if (auto* print = dynamic_cast<CPrintFormDlg*>(dialog)) {
            offered.push_back(std::string(LPCTSTR(ControlText(dialog, IDC_PRINT_FORM_CHOOSER))));
            SaveShot(dialog, "print-form");
            // The first record of the print scope shows which animal the form would be printed
            // for.
            records.push_back(print->m_scope.First(FALSE));
            ClickButton(dialog, IDCANCEL);
            return true;
        }
        if (!dynamic_cast<CLitterMatesDlg*>(dialog)) return false;
        // Clicked from the event loop, so that this watch sees the dialogs the clicks open.
        QTimer::singleShot(0, [dialog, settings] {
            ClickButton(dialog, IDC_LITTER_MATES_PRINT_PEDIGREE);
            // Set between the two clicks, so the first one falls back to the stock form and the
            // second must offer this one.
            settings->SetRecentText(RecentText::PedigreeForm, "Pedigree - 5 G");
            ClickButton(dialog, IDC_LITTER_MATES_PRINT_PEDIGREE);
            dialog->EndDialog(IDCANCEL);
        });
        // The litter window stays open and the watch goes on, since the print dialogs appear on
        // top of it.
        return true;
    });
    CLitterMatesDlg dialog(Animals(), sire, dam, born, nullptr);
    dialog.DoModal();
    *watch = true;
    SetLitterMateRoads(saved);
    // Only the first click gives a message: the stock form names a configuration that this
    // database lacks.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Form 'Pedigree - 3 G Grid, Logo, Inbreeding' uses "
                                                          "invalid printer 'Default-Landscape'. "}));
    // One entry for two clicks, as the print dialog of the first click closed before this watch
    // could read it.
    EXPECT_EQ(offered, (std::vector<std::string>{"Pedigree - 5 G"}));
    // No row was picked by hand; the kit is the only animal in the litter.
    EXPECT_EQ(records, (std::vector<int>{kit}));
    // Still the name that was set before the second click, so the cancelled dialog wrote nothing
    // over it.
    EXPECT_EQ(settings->GetRecentText(RecentText::PedigreeForm), "Pedigree - 5 G");
}

// What the entry window of an added record was given: its entry flags and its preset links.
struct CEntrySeen
{
    int flags = -1;
    std::vector<std::pair<int, int>> links;
};
// Reset before each command, so that the flags and links of one case cannot pass for those of the
// next.
CEntrySeen g_entry;
// Takes the place of the entry window: it notes the mode and the filled links, then reports that
// the entry was not accepted, so nothing is added.
BOOL RecordEntry(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
{
    g_entry.flags = request.m_nMode;
    // One list of field ids serves several record types. The links are collected in this order,
    // which is also the order the expected pairs follow.
    for (int field : {130, 131, 287, 288, 229, 230, 244, 245, 275, 300, 154}) {
        // The created field item belongs to this function and serves only to tell whether the id
        // is a link in this record's schema; ids that are not are passed over.
        std::unique_ptr<CFieldType> kind(record.m_pSchema->CreateFieldItem(field));
        if (dynamic_cast<CReferenceFieldType*>(kind.get()) && !record.IsFieldEmpty(field, 0))
            g_entry.links.emplace_back(field, record.GetFieldInt(field, -1, 0));
    }
    result.m_bAccepted = FALSE;
    return TRUE;
}

// Puts the animal list in front and catches the entry window, so that the commands which add
// records can run without showing it.
class AnimalRecordCommandsTest : public AnimalCommandsTest
{
protected:
    void SetUp() override
    {
        AnimalCommandsTest::SetUp();
        m_savedOpener = SetEntryDialogOpener(RecordEntry);
        ShowAnimalList();
    }
    // The opener is process-wide, so the earlier one goes back even when a test has failed.
    void TearDown() override { SetEntryDialogOpener(m_savedOpener); }
    // Adds one contact and makes it the usual vet of the sire alone. The dam and the kit stay
    // without a vet, which lets tests compare both situations.
    int AddVet()
    {
        CRegister& contacts = *m_doc.GetRegister(kContactRecords);
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(contact_fields::kSurname, "Herriot");
        const int r = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
        CRecord* copy = Animals().BeginUpdate(sire);
        copy->SetFieldLink(animal_fields::kUsualVet, r);
        Animals().CommitUpdate(copy);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    // Sums the registers 0 to 8, both included, so a record left behind in any of them would show
    // in the total.
    int RecordCount()
    {
        int count = 0;
        for (int type = 0; type <= 8; ++type)
            count += m_doc.GetRegister(type)->GetRecordCount();
        return count;
    }

    CEntryDialogOpener m_savedOpener = nullptr;
};

TEST_F(AnimalRecordCommandsTest, NothingIsEnabledWithoutACurrentAnimal)
{
    std::vector<UINT> ids = {ID_ANIMAL_RECORD_PURCHASE, ID_ANIMAL_RECORD_SALE};
    // Twelve commands: Set, Details and Go To for each of the four links.
    for (UINT id = 35318; id <= 35329; ++id)
        ids.push_back(id);
    for (UINT id = 35005; id <= 35033; ++id)
        if (id != ID_ANIMAL_RECORD_SALE) ids.push_back(id);
    for (UINT id : {33000u, 33001u, 33002u})
        ids.push_back(id);
    for (UINT id : ids)
        EXPECT_FALSE(Enabled(Animals(), kNone, id)) << id;
    // The Tools menu's wizard works on the show records, whichever animal is current.
    EXPECT_TRUE(Enabled(Animals(), kNone, ID_SHOW_RECORDS_WIZARD));
    // Purchase and sale stay disabled until the accounts install their road.
    EXPECT_FALSE(Enabled(Animals(), kit, ID_ANIMAL_RECORD_PURCHASE));
    EXPECT_FALSE(Enabled(Animals(), kit, ID_ANIMAL_RECORD_SALE));
}

// With the road installed, Record Purchase follows an owner who is not one of the user's own contacts
// and Record Sale one who is; running either hands the animal and the kind to the road.
TEST_F(AnimalRecordCommandsTest, PurchaseAndSaleFollowWhetherTheOwnerIsTheUsersOwn)
{
    // Static, so that the road's lambda can add to it without a capture. It is cleared because a
    // static would keep its entries if the test ran again in the same process.
    static std::vector<std::pair<int, BOOL>> transfers;
    transfers.clear();
    const CScopedOwnNames names{"Self"};
    SetAnimalTransferRoad([](CRegister&, int r, BOOL sale, CWnd*) { transfers.push_back({r, sale}); });
    CRegister& contacts = *m_doc.GetRegister(kContactRecords);
    // TRUE gives the sire an owner who is one of the user's own names, FALSE gives the dam an
    // owner who is not. Contact and link are committed in one transaction.
    auto addOwner = [&](BOOL own) {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(contact_fields::kSurname, own ? "Self" : "Other");
        const int r = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
        CRecord* animal = Animals().BeginUpdate(own ? sire : dam);
        animal->SetFieldLink(animal_fields::kOwner, r);
        Animals().CommitUpdate(animal);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
    };
    addOwner(TRUE);
    addOwner(FALSE);
    struct Case
    {
        // The kit has no owner at all, so it can be neither bought nor sold.
        int animal;
        bool purchase, sale;
    } cases[] = {{sire, false, true}, {dam, true, false}, {kit, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Enabled(Animals(), c.animal, ID_ANIMAL_RECORD_PURCHASE), c.purchase) << c.animal;
        EXPECT_EQ(Enabled(Animals(), c.animal, ID_ANIMAL_RECORD_SALE), c.sale) << c.animal;
    }
    Run(sire, ID_ANIMAL_RECORD_SALE);
    Run(dam, ID_ANIMAL_RECORD_PURCHASE);
    SetAnimalTransferRoad(nullptr);
    // The flag passed to the road is TRUE for a sale and FALSE for a purchase, and the entries
    // stand in the order the commands were run.
    EXPECT_EQ(transfers, (std::vector<std::pair<int, BOOL>>{{sire, TRUE}, {dam, FALSE}}));
    // The sire still has its own owner, so only the missing road can disable the command now.
    EXPECT_FALSE(Enabled(Animals(), sire, ID_ANIMAL_RECORD_SALE)) << "no road";
    // A grey Record Sale or Record Purchase says in its prompt why: the owner and Your Names.
    for (UINT id : {ID_ANIMAL_RECORD_SALE, ID_ANIMAL_RECORD_PURCHASE})
        EXPECT_NE(LoadedString(id).Find("Your Names"), -1) << id;
}

// Before the user has entered any name of their own, every animal with an owner may be offered for
// sale, so that the sale can say what it needs; an animal without an owner still cannot be sold.
TEST_F(AnimalRecordCommandsTest, WithoutOwnNamesRecordSaleIsOfferedForEveryOwnedAnimal)
{
    // No name is passed in, so the test starts with the list of own names empty.
    const CScopedOwnNames none;
    SetAnimalTransferRoad([](CRegister&, int, BOOL, CWnd*) {});
    CRegister& contacts = *m_doc.GetRegister(kContactRecords);
    BeginTableTransaction(m_doc.GetRegisterTable(), 1);
    CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
    record->SetFieldText(contact_fields::kSurname, "Self");
    const int owner = record->m_nRecordNumber;
    contacts.CommitNewRecord(record);
    CRecord* animal = Animals().BeginUpdate(sire);
    animal->SetFieldLink(animal_fields::kOwner, owner);
    Animals().CommitUpdate(animal);
    EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
    // The owner "Self" cannot be recognised while no names are entered, and both commands are
    // offered for the same animal.
    EXPECT_TRUE(Enabled(Animals(), sire, ID_ANIMAL_RECORD_SALE));
    EXPECT_TRUE(Enabled(Animals(), sire, ID_ANIMAL_RECORD_PURCHASE));
    EXPECT_FALSE(Enabled(Animals(), kit, ID_ANIMAL_RECORD_SALE)) << "no owner";
    // One name is enough to end the leniency: the owner "Self" can now be compared with the list
    // and is not found in it.
    CScopedOwnNames::Add("Somebody Else");
    EXPECT_FALSE(Enabled(Animals(), sire, ID_ANIMAL_RECORD_SALE)) << "names entered, none the owner's";
    SetAnimalTransferRoad(nullptr);
}

// Each command must open an entry whose link to the current animal is already filled, with entry
// flags that depend on the kind of record and, for pairs, on the animal's sex.
TEST_F(AnimalRecordCommandsTest, AddAssociatedRecordPresetsTheAnimalAndFixesItsLink)
{
    const int vet = AddVet();
    const int unknown = Add("Dandelion", -1, kNone, kNone);
    struct Case
    {
        UINT id;
        int animal;
        int flags;
        std::vector<std::pair<int, int>> links;
    };
    // In the two pair records the sire fills the father's field with flags 1 and the dam the
    // mother's field with flags 2. For vaccinations and vet records the sire brings its usual vet
    // along, while a vaccination for the dam, who has no vet, links just the animal.
    const Case cases[] = {
        {ID_ANIMAL_ADD_MATING, dam, 2, {{131, dam}}},
        {ID_ANIMAL_ADD_MATING, sire, 1, {{130, sire}}},
        {ID_ANIMAL_ADD_TRIAL_MATING, dam, 2, {{288, dam}}},
        {ID_ANIMAL_ADD_TRIAL_MATING, sire, 1, {{287, sire}}},
        {ID_ANIMAL_ADD_VACCINATION, sire, 1, {{229, sire}, {230, vet}}},
        {ID_ANIMAL_ADD_VACCINATION, dam, 1, {{229, dam}}},
        {ID_ANIMAL_ADD_VET_RECORD, sire, 1, {{244, sire}, {245, vet}}},
        {ID_ANIMAL_ADD_APPOINTMENT, kit, 1, {{275, kit}}},
        {ID_ANIMAL_ADD_ACCOUNTING, kit, 1, {{300, kit}}},
        {ID_ANIMAL_ADD_SHOW_RECORD, kit, 1048576, {{154, kit}}},
    };
    // Counted over all the registers, because the commands add to several of them.
    const int before = RecordCount();
    for (const Case& c : cases) {
        g_entry = CEntrySeen();
        ASSERT_TRUE(Enabled(Animals(), c.animal, c.id)) << c.id;
        Run(c.animal, c.id);
        EXPECT_EQ(g_entry.flags, c.flags) << c.id;
        EXPECT_EQ(g_entry.links, c.links) << c.id;
    }
    EXPECT_EQ(RecordCount(), before) << "every entry was cancelled";
    // Without a sex the animal takes neither side of a pair.
    EXPECT_FALSE(Enabled(Animals(), unknown, ID_ANIMAL_ADD_MATING));
    EXPECT_FALSE(Enabled(Animals(), unknown, ID_ANIMAL_ADD_TRIAL_MATING));
    EXPECT_TRUE(Enabled(Animals(), unknown, ID_ANIMAL_ADD_VET_RECORD));
}

// The identifiers come in threes per link: Set, then Details at +1 and Go To at +2. Set is open
// for an empty link, the other two need a linked record.
TEST_F(AnimalRecordCommandsTest, LinkCommandsNeedTheLinkForDetailsAndGoTo)
{
    for (UINT set : {35318u, 35321u, 35324u, 35327u}) {
        EXPECT_TRUE(Enabled(Animals(), sire, set)) << set;
        EXPECT_FALSE(Enabled(Animals(), sire, set + 1)) << set << " details of an empty link";
        EXPECT_FALSE(Enabled(Animals(), sire, set + 2)) << set << " go to of an empty link";
    }
    EXPECT_TRUE(Enabled(Animals(), kit, ID_MOTHER_DETAILS));
    EXPECT_TRUE(Enabled(Animals(), kit, ID_FATHER_GOTO));
    // Gives the sire a contact in a field outside the four links, to show that the owner's
    // commands look at the owner alone.
    AddVet();
    EXPECT_FALSE(Enabled(Animals(), sire, ID_OWNER_DETAILS)) << "the vet is no owner";
}

TEST_F(AnimalRecordCommandsTest, RelatedRecordsNeedARecordOtherThanTheAnimalItself)
{
    // The kit is an only child: its father's other offspring are none but itself.
    EXPECT_FALSE(Enabled(Animals(), kit, ID_ANIMAL_SEARCH_FATHER_SIDE));
    EXPECT_FALSE(Enabled(Animals(), kit, ID_ANIMAL_TAG_FATHER_SIDE));
    EXPECT_TRUE(Enabled(Animals(), sire, ID_ANIMAL_SEARCH_DESCENDANTS));
    EXPECT_TRUE(Enabled(Animals(), sire, ID_ANIMAL_TAG_DIRECT_DESCENDANTS));
    // Daisy shares the sire but has no mother, so she counts on the kit's father side yet not as a
    // full sibling.
    Add("Daisy", 0, sire, kNone);
    EXPECT_TRUE(Enabled(Animals(), kit, ID_ANIMAL_SEARCH_FATHER_SIDE));
    EXPECT_TRUE(Enabled(Animals(), kit, ID_ANIMAL_TAG_FATHER_SIDE));
    EXPECT_FALSE(Enabled(Animals(), kit, ID_ANIMAL_SEARCH_FULL_SIBLINGS));

    // Show Records stands last in the menus but is the selection of show records, in both families.
    EXPECT_FALSE(Enabled(Animals(), kit, ID_ANIMAL_SEARCH_SHOW_RECORDS));
    CRegister& shows = *m_doc.GetRegister(8);
    // The fixture prepares indexes for animals and matings only, so the show register gets its own
    // here, before its first record.
    CreateShowDefaultIndexes(shows);
    BeginTableTransaction(m_doc.GetRegisterTable(), 1);
    CRecord* show = shows.CreateRecord(nullptr, nullptr, 0, nullptr);
    // Field 154 links a show record to its animal; this link is what makes the kit's two show
    // commands available.
    show->SetFieldLink(154, kit);
    shows.CommitNewRecord(show);
    EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
    EXPECT_TRUE(Enabled(Animals(), kit, ID_ANIMAL_SEARCH_SHOW_RECORDS));
    EXPECT_TRUE(Enabled(Animals(), kit, ID_ANIMAL_TAG_SHOW_RECORDS));
    // A show record must not open the neighbouring command for vet records.
    EXPECT_FALSE(Enabled(Animals(), kit, ID_ANIMAL_SEARCH_VET_RECORDS));
}

// Set/Change opens the select dialog over the linked register with the link's noun, restriction and
// indexes, and stores the chosen record unless the animal's check refuses it.
TEST_F(AnimalRecordCommandsTest, SetChangeChoosesTheLinkedRecordInTheSelectDialog)
{
    const int vet = AddVet();
    // A male who is not yet anyone's father, so that storing him is a visible change from the
    // sire.
    const int stranger = Add("Dusk", 1, kNone, kNone);
    struct Case
    {
        UINT id;
        const char* noun;
        int restriction;
        const char* index;
        const char* index2;
        int field;
        int chosen;
        int stored;
    };
    // The father, breeder and owner rows choose acceptable records. The mother row chooses the
    // sire, a male, so the choice is refused and the dam stays.
    const Case cases[] = {
        {ID_FATHER_SET, "father", 1, "d-a-male-byname", "", animal_fields::kFather, stranger, stranger},
        {ID_MOTHER_SET, "mother", 2, "d-a-female-byname", "", animal_fields::kMother, sire, dam},
        {ID_BREEDER_SET, "breeder", 1, "d-uniq", "d-c-breeders", animal_fields::kBreeder, vet, vet},
        {ID_OWNER_SET, "owner", 0, "d-uniq", "", animal_fields::kOwner, vet, vet},
    };
    CMessageRecorder messages(IDOK);
    for (const Case& c : cases) {
        messages.Clear();
        CString noun, index, index2;
        int restriction = -1;
        bool animalSelector = false;
        auto watch = WhenDialogShows([&](CDialog* dialog) {
            auto* select = dynamic_cast<CSelectRecordDlg*>(dialog);
            ASSERT_NE(select, nullptr);
            noun = select->m_strNoun;
            restriction = select->m_nRestriction;
            index = select->m_strIndex;
            index2 = select->m_strIndex2;
            animalSelector = dynamic_cast<CAnimalSelectCtrl*>(select->GetSelector()) != nullptr;
            if (c.id == ID_FATHER_SET) SaveShot(dialog, "select-father");
            // The choice is written straight into the dialog and confirmed by ending it, so the
            // refusal of a male mother has to come from the code that stores the link.
            select->m_nSelected = c.chosen;
            dialog->EndDialog(IDOK);
        });
        Run(kit, c.id);
        EXPECT_STREQ(noun, c.noun);
        EXPECT_EQ(restriction, c.restriction) << c.noun;
        EXPECT_STREQ(index, c.index);
        EXPECT_STREQ(index2, c.index2);
        // Only the two parent links open over animals and use the animal selector; breeder and
        // owner are contacts.
        EXPECT_EQ(animalSelector, c.field == animal_fields::kFather || c.field == animal_fields::kMother)
            << c.noun << ": the type's own selector";
        // Read afresh from the register, so it shows what was stored and not merely what was
        // chosen.
        EXPECT_EQ(CRecordPtr(&Animals(), kit)->GetFieldInt(c.field, kNone, 0), c.stored) << c.noun;
        // An accepted choice is silent; the refused one gives exactly one message.
        EXPECT_EQ(messages.Texts().size(), c.chosen == c.stored ? 0u : 1u) << c.noun << " a male as mother";
    }
}

// The texts are looked up with the user's terms in place.
TEST_F(AnimalRecordCommandsTest, EveryCommandOfTheAnimalMenusHasItsText)
{
    // Where a command has a key, its text carries it after a tab.
    const std::pair<UINT, const char*> texts[] = {
        {ID_ANIMAL_RECORD_PURCHASE, "Record Purchase Of This Child/Animal..."},
        {ID_ANIMAL_ADD_MATING, "Mating..."},
        {ID_ANIMAL_ADD_SHOW_RECORD, "Show Record..."},
        {ID_ANIMAL_SEARCH_FATHER_SIDE, "Father Side Siblings"},
        {ID_ANIMAL_TAG_SHOW_RECORDS, "Show Records"},
        {ID_BREEDER_DETAILS, "Details...\tCtrl+F4"},
        {ID_OWNER_GOTO, "Go To...\tShift+F5"},
    };
    for (const auto& [id, expected] : texts) {
        CString text;
        EXPECT_TRUE(LookupMenuText(id, text)) << id;
        EXPECT_STREQ(text, expected);
    }
    // The whole range is walked, so an identifier without any text fails here even though its
    // wording is not compared.
    for (UINT id = 35004; id <= 35033; ++id) {
        CString text;
        EXPECT_TRUE(LookupMenuText(id, text)) << id;
    }
}

// Needs no document: the key table is read from the program's own resources and searched directly.
TEST(AnimalKeys, FunctionKeysReachTheFourLinksWithCtrlForDetailsAndShiftForGoTo)
{
    // Bits of an entry's flag byte. The no-invert bit has no bearing on which keys match, so it is
    // masked out before comparing.
    constexpr BYTE kVirtKey = 0x01, kNoInvert = 0x02, kShift = 0x04, kControl = 0x08;
    const HRSRC resource = FindResource(nullptr, MAKEINTRESOURCE(IDR_MAIN_KEYS), RT_ACCELERATOR);
    ASSERT_NE(resource, nullptr);
    CAccelTable table;
    ASSERT_TRUE(table.Read(LockResource(LoadResource(nullptr, resource)), SizeofResource(nullptr, resource)));
    // The modifiers must match exactly, so plain F2 does not find the entry for Ctrl+F2. A missing
    // key gives -1, which equals none of the expected identifiers.
    auto command = [&table](WORD key, BYTE modifier) {
        for (const CAccelTableEntry& entry : table.m_entries)
            if (entry.m_key == key && (entry.m_fVirt & ~kNoInvert) == (kVirtKey | modifier))
                return int(entry.m_cmd);
        return -1;
    };
    // Link 1, for example, is F3: alone it gives 35321, with Ctrl 35322 and with Shift 35323.
    for (WORD link = 0; link < 4; ++link) {
        const WORD key = WORD(VK_F2 + link);
        EXPECT_EQ(command(key, 0), 35318 + 3 * link) << link;
        EXPECT_EQ(command(key, kControl), 35319 + 3 * link) << link;
        EXPECT_EQ(command(key, kShift), 35320 + 3 * link) << link;
    }
    // Ties the computed numbers to the named commands at two points, so keys and identifiers
    // cannot drift apart unnoticed.
    EXPECT_EQ(command(WORD(VK_F2 + 1), kControl), ID_MOTHER_DETAILS);
    EXPECT_EQ(command(WORD(VK_F5), kShift), ID_OWNER_GOTO);
}

} // namespace
