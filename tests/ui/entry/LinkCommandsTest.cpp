// The link-field commands and the select dialog they open: ids and texts, the settings the record types
// pass, what enables them, Set/Change with its refusals, Details and Go To, and the active-index check.

#include "ui/entry/LinkCommands.h"

#include "resources/record_selector.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/entry/SelectorFixtures.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/entry/RecordSelector.h"
#include "ui/entry/SelectRecordDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// FatherOf passes this as the default to GetFieldInt, so an owner without a father link reads as
// this value, and the refused-update test compares against it.
constexpr int kLinkNone = CLinkFieldCommand::kNoRecord;
// The three ids follow each other in the order Set/Change, Details, Go To. Father() passes one
// settings entry, so all three must resolve to entry 0.
constexpr UINT kLinkFatherSet = 35318;
constexpr UINT kLinkFatherDetails = 35319;
constexpr UINT kLinkFatherGoTo = 35320;
// Damson (3) is the owner in most tests; Bramble (1) and Elder (4) are males, Amber (0) a female.
constexpr int kLinkOwner = 3;

// Counts the document's batches and how they ended.
class CLinkTestDocument : public CRegistersDocument
{
public:
    // Counts first and then forwards, so the base class still does its own locking; the
    // refused-update test reads that lock count back through GetUpdateLockCount.
    void BeginUpdate(int kind) override
    {
        ++begun;
        CRegistersDocument::BeginUpdate(kind);
    }
    // Logs how the batch closed before forwarding: TRUE when a link was stored, FALSE after Cancel
    // or a refusal.
    void EndUpdate(BOOL commit, BOOL release) override
    {
        ended.push_back(commit);
        CRegistersDocument::EndUpdate(commit, release);
    }
    int begun = 0;
    std::vector<BOOL> ended;
};

// Stands in for the application while a command runs. It registers itself for its own lifetime and
// hands out the document, the shown register and the active index; requests to move to a record
// are logged instead of carried out, so tests can compare the numbers.
class CLinkTestHost : public CLinkCommandHost
{
public:
    CLinkTestHost() { SetLinkCommandHost(this); }
    ~CLinkTestHost() override { SetLinkCommandHost(nullptr); }
    CRegistersDocument* GetDocument() override { return &document; }
    CWnd* GetActiveView() override { return nullptr; }
    CRegister* GetShownRegister() override { return shown; }
    CRecordIndex* GetActiveIndex() override { return active; }
    void MakeCurrentRecord(int r) override { current.push_back(r); }
    void GoToRecord(CRegister& reg, int r) override { wentTo.push_back(r); }

    CLinkTestDocument document;
    // Both pointers start null. Tests about the active-index check set them before running a
    // command; the refusal tests leave them null.
    CRegister* shown = nullptr;
    CRecordIndex* active = nullptr;
    std::vector<int> current;
    std::vector<int> wentTo;
};

// Joins the message recorder, a register of cavies and the host. Members are destroyed in reverse
// order, so the host unregisters itself before the register that its pointers may refer to goes
// away.
class LinkCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDialogControls();
        RefreshSystemColours();
    }

    // The father command of the owner over the cavies' own register, the males as the valid ones.
    CLinkFieldCommand Father(UINT id, int owner = kLinkOwner)
    {
        // Static, so the array outlives this call: the returned command may still refer to its
        // settings.
        static const CLinkFieldSettings kFather[] = {
            {0, "~father~", "~Father~", 1, 2, "d-uniq", "d-males", kSelectorFather}};
        return CLinkFieldCommand(cavies.reg.GetRecord(owner), id, kFather, 1);
    }
    // Fetches the record again by number on each call, because SetFather trims the cache and a
    // pointer kept from before could be stale.
    int FatherOf(int r) { return cavies.reg.GetRecord(r)->GetFieldInt(kSelectorFather, kLinkNone, 0); }
    // Runs Set/Change and answers its select dialog, after a trim of the cache, by choosing `chosen`, or by
    // Cancel when it is -1.
    void SetFather(int chosen, int owner = kLinkOwner)
    {
        // The watch has to be in place before Run, since the modal dialog returns control only
        // after it has been closed. The lambda therefore works inside the dialog's own message
        // loop.
        auto watch = WhenDialogShows([this, chosen](CDialog* dialog) {
            auto* select = dynamic_cast<CSelectRecordDlg*>(dialog);
            ASSERT_NE(select, nullptr);
            // The owner is reached by number after the dialog, whatever the cache dropped meanwhile.
            cavies.reg.ReleaseLoadedClusters(TRUE);
            if (chosen < 0) {
                ClickButton(dialog, IDCANCEL);
                return;
            }
            select->GetSelector()->SelectRecord(chosen);
            ClickButton(dialog, IDOK);
        });
        Father(kLinkFatherSet, owner).Run();
        *watch = true;
    }

    CMessageRecorder messages;
    CSelectorCavies cavies;
    CLinkTestHost host;
};

TEST(LinkCommandTexts, EachLinkHasItsThreeCommandsOnItsFunctionKey)
{
    // Listed in id order, three texts per link. For example, the eighth id has offset 7 and must
    // give "Details...\tCtrl+F4".
    const std::vector<std::string> expected = {
        "Set/Change...\tF2",   "Details...\tCtrl+F2", "Go To...\tShift+F2",  "Set/Change...\tF3",
        "Details...\tCtrl+F3", "Go To...\tShift+F3",  "Set/Change...\tF4",   "Details...\tCtrl+F4",
        "Go To...\tShift+F4",  "Set/Change...\tF5",   "Details...\tCtrl+F5", "Go To...\tShift+F5"};
    for (UINT id = kLinkCommandFirstId; id <= kLinkCommandLastId; ++id)
        EXPECT_EQ(GetLinkCommandText(id).GetString(), expected[id - kLinkCommandFirstId]) << id;
    // An id just past the last command gives an empty text.
    EXPECT_TRUE(GetLinkCommandText(kLinkCommandLastId + 1).IsEmpty());
}

TEST(LinkCommandTexts, TheRecordTypesLinkTheirFieldsThroughTheirIndexes)
{
    // Each row names an entry of the real settings tables and the values it must hold; a null
    // index2 means the link has no second index. The field number doubles as the label in failure
    // output.
    const struct
    {
        const CLinkFieldSettings& settings;
        int registerIndex;
        int restriction;
        int kind;
        const char* index;
        const char* index2;
        int field;
    } cases[] = {
        {kAnimalLinkSettings[0], 1, 1, 2, "d-a-male-byname", nullptr, 27},
        {kAnimalLinkSettings[1], 1, 2, 2, "d-a-female-byname", nullptr, 28},
        {kAnimalLinkSettings[2], 0, 1, 0, "d-uniq", "d-c-breeders", 25},
        {kAnimalLinkSettings[3], 0, 0, 0, "d-uniq", nullptr, 24},
        {kMatingLinkSettings[0], 1, 1, 2, "d-a-male-byname", nullptr, 130},
        {kMatingLinkSettings[1], 1, 2, 2, "d-a-female-byname", nullptr, 131},
        {kTrialMatingLinkSettings[0], 1, 1, 2, "d-a-male-byname", nullptr, 287},
        {kTrialMatingLinkSettings[1], 1, 2, 2, "d-a-female-byname", nullptr, 288},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.settings.nRegisterIndex, c.registerIndex) << c.field;
        EXPECT_EQ(c.settings.nRestriction, c.restriction) << c.field;
        EXPECT_EQ(c.settings.nSelectorKind, c.kind) << c.field;
        EXPECT_STREQ(c.settings.index, c.index) << c.field;
        EXPECT_STREQ(c.settings.index2 ? c.settings.index2 : "none", c.index2 ? c.index2 : "none") << c.field;
        EXPECT_EQ(c.settings.nLinkField, c.field);
    }
    // The third animal command set of F4 is the breeder's.
    CSelectorCavies cavies;
    // Counted from the first father id, 35325 - 35318 = 7. Three commands per link make that 7 / 3
    // = 2, the third settings entry, with remainder 1, the Details command. The entry at position
    // 2 links field 25 and has the second index checked below.
    CLinkFieldCommand breederDetails(cavies.reg.GetRecord(0), 35325, kAnimalLinkSettings, 4);
    EXPECT_EQ(breederDetails.m_nMode, CLinkFieldCommand::kDetails);
    EXPECT_EQ(breederDetails.m_nLinkField, 25);
    EXPECT_EQ(breederDetails.m_strNoun, "breeder");
    EXPECT_EQ(breederDetails.m_strIndex2, "d-c-breeders");
}

TEST_F(LinkCommandsTest, DetailsAndGoToNeedALinkAndNoCommandServesThePrototype)
{
    // Amber gets a father while Damson stays without one, so the same Details and Go To commands
    // can be checked with and without a link.
    cavies.reg.GetRecord(0)->SetFieldLink(kSelectorFather, 1);
    const struct
    {
        UINT id;
        int owner;
        bool enabled;
    } cases[] = {
        {kLinkFatherSet, kLinkOwner, true},   {kLinkFatherDetails, kLinkOwner, false},
        {kLinkFatherGoTo, kLinkOwner, false}, {kLinkFatherDetails, 0, true},
        {kLinkFatherGoTo, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Father(c.id, c.owner).IsEnabled(), c.enabled) << c.id << " of " << c.owner;
    static const CLinkFieldSettings kFather[] = {
        {0, "father", "Father", 1, 2, "d-uniq", nullptr, kSelectorFather}};
    // For the prototype even Set/Change is disabled, although that command needs no existing link
    // on an ordinary record.
    for (UINT id : {kLinkFatherSet, kLinkFatherDetails, kLinkFatherGoTo})
        EXPECT_FALSE(CLinkFieldCommand(cavies.reg.GetPrototype(), id, kFather, 1).IsEnabled()) << id;

    Father(kLinkFatherGoTo, 0).Run();
    EXPECT_EQ(host.wentTo, std::vector<int>{1});
    cavies.reg.GetRecord(0)->SetFieldLink(kSelectorFather, 2);
    // Takes away record 2 but leaves Amber's link pointing at it. Go To must notice that the
    // number has no record, so the host's log keeps just the entry from the first run.
    cavies.reg.ClearAllocated(2);
    Father(kLinkFatherGoTo, 0).Run();
    EXPECT_EQ(host.wentTo, std::vector<int>{1}) << "no going to a number without a record";
}

TEST_F(LinkCommandsTest, SetChangeStoresTheChosenRecordStampedInAChangedBatch)
{
    // With a shown register and an active index set, the command goes on to check whether the
    // owner is still listed after the change.
    host.shown = &cavies.reg;
    host.active = cavies.all;
    SetFather(4);
    EXPECT_EQ(FatherOf(kLinkOwner), 4);
    EXPECT_FALSE(cavies.reg.GetRecord(kLinkOwner)->IsFieldEmpty(kSelectorDateUpdated, 0)) << "stamped";
    EXPECT_EQ(host.document.begun, 1);
    EXPECT_EQ(host.document.ended, std::vector<BOOL>{TRUE});
    EXPECT_EQ(host.current, std::vector<int>{kLinkOwner}) << "still listed: the view's current row";
    EXPECT_TRUE(messages.Texts().empty());

    // Cancelling still ends a batch, but with FALSE, so the log grows from one entry to two while
    // the father stays 4.
    SetFather(-1);
    EXPECT_EQ(FatherOf(kLinkOwner), 4) << "Cancel leaves the record";
    EXPECT_EQ(host.document.ended, (std::vector<BOOL>{TRUE, FALSE}));
}

TEST_F(LinkCommandsTest, ALinkTheEntryWindowWouldRefuseIsRefusedAndTheBatchEndsUnchanged)
{
    // Elder (4) becomes Bramble's (1) father; then Bramble may not father Elder, nor himself, and a
    // female may not be a father.
    cavies.reg.GetRecord(1)->SetFieldLink(kSelectorFather, 4);
    // The second case closes a loop: Bramble's father is 4, so giving Elder the father 1 would
    // lead from 4 to 1 and back to 4.
    const struct
    {
        int owner;
        int chosen;
        const char* reason;
    } cases[] = {
        {1, 1, "A cavy cannot be its own parent."},
        {4, 1, "That would make the cavy its own ancestor."},
        {kLinkOwner, 0, "The father must be a male."},
    };
    for (const auto& c : cases) {
        // The value before is not the same for all owners: Bramble already has father 4 here.
        // Comparing with it shows that a refusal keeps an existing link as well as an empty one.
        const int before = FatherOf(c.owner);
        // Messages and batch results are cleared on each pass, so a case is judged by its own
        // single message and single ended batch.
        messages.Clear();
        host.document.ended.clear();
        SetFather(c.chosen, c.owner);
        EXPECT_EQ(FatherOf(c.owner), before) << c.reason;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.reason});
        EXPECT_EQ(host.document.ended, std::vector<BOOL>{FALSE}) << c.reason;
    }
}

TEST_F(LinkCommandsTest, ARefusedUpdateIsReportedAndChangesNothing)
{
    // The other update holds its working copy by number, as every holder across a trim must.
    cavies.reg.BeginUpdate(kLinkOwner);
    CRecordPtr open(&cavies.reg, kLinkOwner);
    SetFather(4);
    // The test's own update is cancelled before the father is read, so the value checked is what
    // the register holds with no update open.
    cavies.reg.CancelUpdate(open.Get());
    EXPECT_EQ(FatherOf(kLinkOwner), kLinkNone);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("already open for editing"), std::string::npos);
    EXPECT_EQ(host.document.ended, std::vector<BOOL>{FALSE});
    // A refusal must still close the batch; a lock count above zero would mean that a BeginUpdate
    // was left without its EndUpdate.
    EXPECT_EQ(host.document.GetUpdateLockCount(), 0);
}

TEST_F(LinkCommandsTest, ALinkedOwnerThatLeavesTheActiveIndexIsExplained)
{
    host.shown = &cavies.reg;
    // The owner is not listed in the males index. The link is stored all the same, but the host is
    // not asked to make the owner current, and the message names the index instead.
    host.active = cavies.males;
    SetFather(1);
    EXPECT_EQ(FatherOf(kLinkOwner), 1);
    EXPECT_TRUE(host.current.empty());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  "Following the changes you have made, this cavy no longer meets the inclusion "
                  "criteria for the active index('Males').\n\nTo see this cavy in the list, you "
                  "will need to switch to a different index."});
}

TEST_F(LinkCommandsTest, DetailsEditTheLinkedRecordCaptionedByTheOwner)
{
    CSelectorEntryWindows windows;
    cavies.reg.GetRecord(kLinkOwner)->SetFieldLink(kSelectorFather, 4);
    host.shown = &cavies.reg;
    host.active = cavies.all;
    // Plays the user's part in the entry window. It receives the linked record's number, 4, and
    // not the owner's, 3.
    windows.action = [&](CRegister& reg, int r, BOOL) {
        EXPECT_EQ(r, 4) << "the father is edited";
        // The pointer object holds the record across the trim on the next line, so the field is
        // set on a record that is still loaded.
        CRecordPtr held(&reg, r);
        reg.ReleaseLoadedClusters(TRUE);
        held->SetFieldNumber(kSelectorRing, 404);
        windows.modified = TRUE;
        return TRUE;
    };
    Father(kLinkFatherDetails).Run();
    ASSERT_EQ(windows.captions.size(), 1u);
    // The caption combines the link's noun with the owner's name: record 3 is "Ring 103". The edit
    // itself shows up in record 4, renamed from its new ring number.
    EXPECT_EQ(windows.captions[0], "Father of Ring 103");
    EXPECT_EQ(cavies.reg.GetRecordName(4), "Ring 404");
    EXPECT_EQ(host.current, std::vector<int>{kLinkOwner}) << "the owner is the record checked";
}

TEST_F(LinkCommandsTest, TheSelectDialogAsksForTheNounAndRefusesNoRecord)
{
    CSelectRecordDlg dialog(IDD_SELECT_RECORD, nullptr, &cavies.reg, "father", 3, 1, 2,
                            "Click here to select", "d-uniq", "d-males");
    // Preselects record 2, which is why the field reads "Ring 102" when the dialog opens.
    dialog.m_nSelected = 2;
    std::vector<CString> seen;
    auto watch = WhenDialogShows([&](CDialog* shown) {
        CString caption;
        shown->GetWindowText(caption);
        seen.push_back(caption);
        seen.push_back(ControlText(shown, IDC_SELECT_RECORD_PROMPT));
        seen.push_back(ControlText(shown, IDC_SELECT_RECORD_FIELD));
        SaveShot(shown, "select-record-605");
        // With the selection cleared, OK is refused with a message and the window stays visible.
        // Selecting record 4 afterwards lets the second OK close it, so exactly one message is
        // expected.
        ClickButton(shown, IDC_SELECT_RECORD_CLEAR);
        ClickButton(shown, IDOK);
        seen.push_back(shown->IsWindowVisible() ? "still open" : "closed");
        dialog.GetSelector()->SelectRecord(4);
        ClickButton(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    *watch = true;
    EXPECT_EQ(seen,
              (std::vector<CString>{"Select Father", "Please select the father:", "Ring 102", "still open"}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"You must specify the father."});
    EXPECT_EQ(dialog.m_nSelected, 4);
}

} // namespace
