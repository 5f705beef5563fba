#include "records/animals/gui/AnimalCommands.h"
#include "records/animals/gui/TagRelativesDlg.h"

#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "pedigree/analysis/AncestorCollection.h"
#include "persist/CmdUIRecorder.h"
#include "platform/base/MessageMap.h"
#include "platform/gui/Dialog.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/matings/MatingIndexes.h"
#include "records/matings/gui/MatingCommands.h"
#include "resources/animal_relatives.h"
#include "resources/matings.h"
#include "store/document/RecordPosition.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/asks/TextDisplayWnd.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/entry/EntryRoadsInstall.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/RecordViewBar.h"
#include "ui/recordview/RecordViewPlaces.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kNone = CRegister::kNoRecord;

const UINT kEveryAnimalCommand[] = {ID_ANIMAL_TAG_ANCESTORS,        ID_ANIMAL_TAG_DESCENDANTS,
                                    ID_ANIMAL_GENE_FREQUENCY,       ID_ANIMAL_GENE_PROBABILITY,
                                    ID_ANIMAL_COVARIANCE_RELATIVES, ID_ANIMAL_COVARIANCE_TRAITS};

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
        if (!FindMessagePrompt("TaggedAncestorsMsg")) RegisterProgramPrompts();
    }
};

// The record list in front: a register's list on an index, or none.
class CListInFront : public CRecordViewPlaces
{
public:
    using CRecordViewPlaces::CRecordViewPlaces;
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
std::vector<CAnalysisAsked> g_analysesAsked;
BOOL g_analysisAccepted = TRUE;
BOOL RecordAnalysis(UINT nId, CRecordIndex&, int r, int scopeKind, CString& report, CWnd*)
{
    g_analysesAsked.push_back({nId, scopeKind, r});
    report = "first line\nsecond line";
    return g_analysisAccepted;
}

class AnimalCommandsTest : public ::testing::Test
{
protected:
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
    int Add(LPCTSTR name, int sex, int father, int mother)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Animals().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(animal_fields::kName, name);
        if (sex >= 0) record->SetFieldFlag(animal_fields::kSex, sex);
        if (father != kNone) record->SetFieldLink(animal_fields::kFather, father);
        if (mother != kNone) record->SetFieldLink(animal_fields::kMother, mother);
        const int r = record->m_nRecordNumber;
        Animals().CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    void ShowAnimalList()
    {
        m_front.m_nRegister = kAnimalRecords;
        m_front.m_strIndex = "d-uniq";
    }
    bool Enabled(CRegister& reg, int r, UINT id)
    {
        CCmdUIRecorder state;
        state.m_nID = id;
        const CRecordCommandContext context{m_doc, reg, r, &m_front, nullptr};
        EXPECT_TRUE(RouteRecordTypeCommand(context, id, int(CN_UPDATE_COMMAND_UI), &state)) << id;
        return state.m_bEnabled != FALSE;
    }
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
    CListInFront m_front{m_doc, m_bar};
    int sire = kNone, dam = kNone, kit = kNone;
};

TEST_F(AnimalCommandsTest, CommandsNeedTheAnimalListInFrontWithACurrentAnimal)
{
    SetGeneticsAnalysisRunner(RecordAnalysis);
    for (UINT id : kEveryAnimalCommand)
        EXPECT_FALSE(Enabled(Animals(), kit, id)) << id << " without a list in front";
    ShowAnimalList();
    for (UINT id : kEveryAnimalCommand) {
        EXPECT_FALSE(Enabled(Animals(), kNone, id)) << id << " without a current animal";
        EXPECT_TRUE(Enabled(Animals(), kit, id)) << id;
    }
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
    m_front.m_nRegister = kMatingRecords;
    m_front.m_strIndex = "s-m-all-byfather";
    CCmdUIRecorder state;
    state.m_nID = ID_MATING_TAG_ANCESTORS;
    RouteRecordTypeCommand(mating, ID_MATING_TAG_ANCESTORS, int(CN_UPDATE_COMMAND_UI), &state);
    EXPECT_TRUE(state.m_bEnabled);
}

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
        auto watch = WhenDialogShows([&](CDialog* dialog) {
            auto* window = dynamic_cast<CTextDisplayWnd*>(dialog);
            ASSERT_NE(window, nullptr);
            caption = window->GetCaption();
            text = window->m_strText;
            printTitle = window->GetPrintTitle();
            dialog->EndDialog(IDOK);
        });
        Run(kit, c.id);
        ASSERT_EQ(g_analysesAsked.size(), 1u) << c.title;
        EXPECT_EQ(g_analysesAsked[0].scopeKind, c.scopeKind) << c.title;
        EXPECT_EQ(g_analysesAsked[0].record, kit);
        EXPECT_STREQ(caption, c.title);
        EXPECT_STREQ(printTitle, c.title);
        EXPECT_STREQ(text, "first line\r\nsecond line");
    }
    // Cancelling the options shows no report.
    g_analysisAccepted = FALSE;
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
    auto watch = WhenDialogShows([&](CDialog* dialog) {
        auto* tag = dynamic_cast<CTagRelativesDlg*>(dialog);
        ASSERT_NE(tag, nullptr);
        scopeKind = tag->m_scope.m_nKind;
        for (int id : {IDC_TAG_WHICH_RECORDS, IDC_TAG_WHICH_RELATIVES, IDC_TAG_SHARED_BY_ALL})
            texts.push_back(std::string(LPCTSTR(ControlText(dialog, id))));
        EXPECT_STREQ(ControlText(dialog, IDC_TAG_GENERATIONS), "8");
        dialog->SetDlgItemText(IDC_TAG_GENERATIONS, "101");
        ClickButton(dialog, IDOK);
        EXPECT_TRUE(dialog->IsWindowVisible()) << "the range check keeps it open";
        dialog->SetDlgItemText(IDC_TAG_GENERATIONS, "3");
        ClickButton(dialog, IDOK);
    });
    Run(kit, ID_ANIMAL_TAG_ANCESTORS);
    EXPECT_EQ(scopeKind, CRecordIterator::kSelectedRecord);
    ASSERT_EQ(texts.size(), 3u);
    for (const std::string& text : texts)
        EXPECT_EQ(text.find("%s"), std::string::npos) << text;
    EXPECT_NE(texts[0].find("Which animals do you want"), std::string::npos) << texts[0];
    EXPECT_TRUE(Animals().m_tagged.Contains(sire));
    EXPECT_TRUE(Animals().m_tagged.Contains(dam));
    EXPECT_FALSE(Animals().m_tagged.Contains(kit));
    const std::vector<std::string> shown = messages.Texts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].find("between 1 and 100"), std::string::npos) << shown[0];
    EXPECT_EQ(shown[1], "2 animals tagged.");
}

} // namespace
