// The record selector: what it shows for a stored link, whom it tells about a change, which list it
// drops and the warnings in its place, the details and new-record windows, and the frame and link lines.

#include "ui/entry/RecordSelector.h"

#include "platform/gui/DC.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Keys.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/WindowStyles.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/entry/SelectorFixtures.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/entry/RecordSelectorPopup.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "platform/gui/QtText.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A selector uses four consecutive control numbers beginning with its field, so 301 to 304 belong
// to the first row and 311 to 314 to the second. The two ranges must not overlap.
constexpr UINT kSelectorFirstField = 301;
constexpr UINT kSelectorSecondField = 311;
constexpr int kSelectorNone = CRecordSelector::kNoRecord;

// One recorded selection message: wParam holds the control number of the selector's field, lParam
// the record now selected.
struct CSelectorPosted
{
    WPARAM wParam;
    LPARAM lParam;
};

// Two selector rows, each a field and its three buttons; the selection messages are recorded.
class CSelectorHostDlg : public CMyDialog
{
public:
    // The window is created in the constructor, so the fixture's host already has its controls
    // when SetUp runs.
    CSelectorHostDlg()
    {
        CreateIndirect(MakeTemplate(
            WS_POPUP | WS_CAPTION | WS_VISIBLE, 230, 80, "Selectors",
            {TemplateItem(0x80, kSelectorFirstField, BS_OWNERDRAW | WS_TABSTOP, 10, 10, 120, 12),
             TemplateItem(0x80, kSelectorFirstField + 1, BS_OWNERDRAW, 131, 10, 12, 12),
             TemplateItem(0x80, kSelectorFirstField + 2, BS_OWNERDRAW, 144, 10, 12, 12),
             TemplateItem(0x80, kSelectorFirstField + 3, BS_OWNERDRAW, 157, 10, 12, 12),
             TemplateItem(0x80, kSelectorSecondField, BS_OWNERDRAW | WS_TABSTOP, 60, 46, 100, 12),
             TemplateItem(0x80, kSelectorSecondField + 1, BS_OWNERDRAW, 161, 46, 12, 12),
             TemplateItem(0x80, kSelectorSecondField + 2, BS_OWNERDRAW, 174, 46, 12, 12),
             TemplateItem(0x80, kSelectorSecondField + 3, BS_OWNERDRAW, 187, 46, 12, 12)}));
    }
    ~CSelectorHostDlg() override
    {
        // TearDown normally destroys the window earlier, so the handle is checked before
        // destroying it here.
        if (m_hWnd) DestroyWindow();
    }

    std::vector<CSelectorPosted> posted;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message is posted, not sent, so it lands in the vector when the queue is pumped.
        // Tests call PumpPending before they look at it.
        if (message == CRecordSelector::kSelectionChangedMessage) {
            posted.push_back({wParam, lParam});
            return 0;
        }
        return CMyDialog::WindowProc(message, wParam, lParam);
    }
};

// The host's picture with the selectors' frames and links painted over it, as its WM_PAINT does.
QImage SelectorPaintedRows(CWnd& host, std::initializer_list<CRecordSelector*> selectors)
{
    // RGB32 keeps every pixel opaque, so a pixel can be compared directly with the value of
    // QColor::rgb().
    QImage image = host.GetQWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    CDC dc;
    dc.Attach(&image);
    for (CRecordSelector* sel : selectors)
        sel->PaintDecoration(&dc);
    // The DC draws into the local image, so it is closed before the image is handed back.
    dc.DeleteDC();
    return image;
}

class RecordSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDialogControls();
        RefreshSystemColours();
        // The list takes the focus only in the active window.
        host.GetQWidget()->activateWindow();
        // Activation is handled through events; pumping them lets the tests begin with an active
        // host.
        PumpPending();
    }
    void TearDown() override
    {
        // A list left open goes with its owner.
        host.DestroyWindow();
        PumpPending();
    }

    // Sets the selector up on a row with the indexes by name and loads `r` into it.
    void Attach(CRecordSelector& sel, UINT id, int r,
                int flags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed,
                LPCTSTR validIndex = "d-males")
    {
        // Setup ties the selector to the controls from `id` on, the exchange loads the record, and
        // Layout repeats the same arguments to place the row. `r` is a copy, so the by-reference
        // exchange leaves the caller's number alone.
        sel.Setup(&host, id, &cavies.reg, flags, 0, 0, nullptr, "d-uniq", validIndex);
        Exchange(sel, id, r, FALSE);
        sel.Layout(&host, id, &cavies.reg, flags, 0, 0, nullptr, "d-uniq", validIndex);
    }
    // With `save` FALSE the number in `r` is loaded into the selector; with TRUE the selection is
    // written back to `r`.
    void Exchange(CRecordSelector& sel, UINT id, int& r, BOOL save)
    {
        CDataExchange dx(&host, save);
        sel.Exchange(&dx, id, r, "cavy");
    }
    // What the field shows.
    CString FieldText(CRecordSelector& sel)
    {
        CString text;
        sel.m_field.GetWindowText(text);
        return text;
    }
    // The list the selector's field dropped, or null.
    static CRecordListPopup* OpenList() { return dynamic_cast<CRecordListPopup*>(CWnd::GetFocus()); }
    // Pumping after the click lets a dropped list take the focus and a posted selection message
    // arrive, so callers can check both straight away.
    void Click(CWnd& button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(button.GetQWidget(), Qt::LeftButton, modifiers, QPoint(4, 4));
        PumpPending();
    }

    // Declaration order matters: the host is destroyed before the register its selectors show, and
    // the recorder lasts longest.
    CMessageRecorder messages;
    CSelectorCavies cavies;
    CSelectorHostDlg host;
};

TEST_F(RecordSelectorTest, ANumberWithoutARecordShowsTheEmptyTextAndIsSavedAsNone)
{
    // Number 3 is in range, but no record is allocated under it any more, which makes it a link to
    // a deleted record.
    cavies.reg.ClearAllocated(3);
    const struct
    {
        int stored;
        const char* shown;
        int saved;
    } cases[] = {
        {2, "Ring 102", 2},
        {0x100001, "Click here to select", kSelectorNone},
        {-4, "Click here to select", kSelectorNone},
        {3, "Click here to select", kSelectorNone},
        {kSelectorNone, "Click here to select", kSelectorNone},
    };
    CRecordSelector sel;
    // One selector serves all cases. The first leaves "Ring 102" in the field, so the following
    // ones also prove that a number without a record replaces the earlier text.
    for (const auto& c : cases) {
        Attach(sel, kSelectorFirstField, c.stored);
        EXPECT_EQ(FieldText(sel), c.shown) << c.stored;
        // Starts at -1, so an exchange that wrote nothing would not pass for a saved record 2.
        int saved = -1;
        Exchange(sel, kSelectorFirstField, saved, TRUE);
        EXPECT_EQ(saved, c.saved) << c.stored;
    }
    // Pumped first, because a message still in the queue would make the check below pass wrongly.
    PumpPending();
    EXPECT_TRUE(host.posted.empty()) << "an exchange tells nobody";
}

TEST_F(RecordSelectorTest, OnlyAChangedSelectionIsPostedAndClearingPostsNone)
{
    CRecordSelector sel;
    Attach(sel, kSelectorFirstField, 1);
    // Record 1 is already loaded, so this call changes nothing. The next one moves from 1 to 4 and
    // accounts for the single message.
    sel.SelectRecord(1);
    sel.SelectRecord(4);
    PumpPending();
    ASSERT_EQ(host.posted.size(), 1u) << "selecting the same record again posts nothing";
    // The control number lets an owner with several selectors tell which one changed.
    EXPECT_EQ(host.posted[0].wParam, kSelectorFirstField);
    EXPECT_EQ(host.posted[0].lParam, 4);
    EXPECT_FALSE(sel.m_bChanged) << "the owner's own selection is no user change";

    // The button acts for the user, so unlike SelectRecord it sets m_bChanged. The message carries
    // 0x100000 in place of a record number.
    Click(sel.m_btnClear);
    ASSERT_EQ(host.posted.size(), 2u);
    EXPECT_EQ(host.posted[1].lParam, 0x100000);
    EXPECT_TRUE(sel.m_bChanged);
    EXPECT_EQ(FieldText(sel), "Click here to select");
}

TEST_F(RecordSelectorTest, AClickOffersTheValidRecordsAndShiftClickEveryRecord)
{
    CRecordSelector sel;
    // Record 2 is on both the male list and the full list, so either can open with it as the
    // current record.
    Attach(sel, kSelectorFirstField, 2);
    // Shift last lets go of it: the modifiers of the last input event stay what the key state reads.
    for (const bool shift : {true, false}) {
        Click(sel.m_field, shift ? Qt::ShiftModifier : Qt::NoModifier);
        CRecordListPopup* list = OpenList();
        ASSERT_NE(list, nullptr);
        // The plain click lists the index given as valid, "d-males", while Shift falls back to the
        // index of all records.
        EXPECT_EQ(list->GetIndex(), shift ? cavies.all : cavies.males);
        EXPECT_EQ(list->GetCurRecord(), 2) << "the list starts on the selected record";
        EXPECT_TRUE(sel.m_field.m_bListOpen);
        CRect rect;
        list->GetWindowRect(&rect);
        // Adding 0.5 before the cast rounds to the nearest pixel: a 1366 pixel wide screen gives
        // 341.5, so the list must be at least 342 wide.
        EXPECT_GE(rect.Width(), int(GetSystemMetrics(SM_CXSCREEN) * 0.25 + 0.5))
            << "the type's list-width factor";
        EXPECT_LE(rect.Height(), GetSystemMetrics(SM_CYSCREEN) / 2);
        // Escape cancels the list. The queue is pumped so that the field learns of it and
        // m_bListOpen is reset before the next round.
        list->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        PumpPending();
        EXPECT_FALSE(sel.m_field.m_bListOpen);
    }
    EXPECT_EQ(sel.m_nRecord, 2) << "a cancelled list changes nothing";
    EXPECT_FALSE(sel.m_bChanged);
}

TEST_F(RecordSelectorTest, ALetterOpensTheListThereAndEnterChoosesTheRecord)
{
    CRecordSelector sel;
    // Nothing is selected, so the list's starting position can come from the typed letter alone.
    // The empty valid index makes the list offer all records.
    Attach(sel, kSelectorFirstField, kSelectorNone, CRecordSelector::kDetailsAllowed, "");
    // The letter goes to the details button and not to the field, to check that the buttons pass
    // typing on.
    sel.m_btnDetails.SendMessage(WM_CHAR, 'e', 0);
    PumpPending();
    CRecordListPopup* list = OpenList();
    ASSERT_NE(list, nullptr) << "a letter typed into a button opens the field's list";
    EXPECT_EQ(list->GetCurRecord(), 4) << "Elder, the first name beginning with the letter";
    list->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    PumpPending();
    EXPECT_EQ(sel.m_nRecord, 4);
    EXPECT_EQ(FieldText(sel), "Ring 104");
    EXPECT_TRUE(sel.m_bChanged);
    // Two pumps are needed: the first delivers the list's choice to the selector, which then posts
    // its own message, and the second brings that message to the host.
    PumpPending();
    ASSERT_EQ(host.posted.size(), 1u) << "posted once the list's choice arrived";
    EXPECT_EQ(host.posted[0].lParam, 4);
}

// A greyed (excluded) record clicked in the list is refused: the list closes, the selection stays and
// the selector's reason is shown; a selector without a reason beeps.
TEST_F(RecordSelectorTest, AClickOnAnExcludedRecordShowsWhyItIsRefused)
{
    struct CReasoningSelector : CRecordSelector
    {
        // An empty result means there is no reason to show, so the selector just beeps. Otherwise
        // the record's name goes in front, giving "Ring 104 may not be chosen here.".
        CString DescribeRefusedPick(int r) override
        {
            return reason.IsEmpty() ? reason : m_pRegister->GetRecordName(r) + reason;
        }
        CString reason;
    };
    for (const char* reason : {" may not be chosen here.", ""}) {
        CReasoningSelector sel;
        sel.reason = reason;
        Attach(sel, kSelectorFirstField, 2, CRecordSelector::kDetailsAllowed, "");
        // Excluding record 4 does not take it off the list; its row is still there to be clicked
        // below.
        sel.m_excluded.Add(4);
        // The recorder and the host are shared by both rounds, so what the first one left is
        // dropped.
        messages.Clear();
        host.posted.clear();
        Click(sel.m_field);
        CRecordListPopup* list = OpenList();
        ASSERT_NE(list, nullptr);
        CRect row;
        // The record number is turned into a row position first, since rows follow the index
        // order. The call fails if the row has no rectangle to click.
        ASSERT_TRUE(list->GetRowRect(row, cavies.all->FindRecordPosition(4, 0)));
        QTest::mouseClick(list->GetQWidget(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(row.left + 4, row.top + 2));
        PumpPending();
        EXPECT_EQ(OpenList(), nullptr) << reason;
        EXPECT_FALSE(sel.m_field.m_bListOpen);
        // Record 2 was selected before the click and must survive it in both rounds, with no
        // message to the owner.
        EXPECT_EQ(sel.m_nRecord, 2) << reason;
        EXPECT_FALSE(sel.m_bChanged);
        EXPECT_TRUE(host.posted.empty());
        if (*reason)
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Ring 104 may not be chosen here."});
        else
            EXPECT_TRUE(messages.Texts().empty());
        // The selector ends with this round but the host's controls live on, so it lets go of them
        // before the next selector is set up on the same numbers.
        sel.DetachWindows();
    }
}

TEST_F(RecordSelectorTest, WithoutChoosableRecordsAWarningSaysWhyInPlaceOfTheList)
{
    // Expected where a valid index narrows the list, because only then does Shift offer more
    // records than a plain click.
    const std::string shiftAdvice =
        "\n\nTo select an entry from the list of all Cavies, click here again but this "
        "time with the SHIFT key held down.";
    // Expected in the cases with flags 3 and absent in those with flags 1, where no new record may
    // be created.
    const std::string newAdvice = "\n\nTo add a new cavy you could click the * button (on the right).";
    const struct
    {
        const char* validIndex;
        // A valid index with no entries at all leads to "currently set up".
        bool emptyValid;
        // Here the index has entries but all of them are excluded, which leads to "may be validly
        // used in this situation" instead.
        bool excludeAll;
        int flags;
        std::string text;
    } cases[] = {
        {"d-males", true, false, 3, "There are no Males currently set up." + shiftAdvice + newAdvice},
        {"d-males", true, false, 1, "There are no Males currently set up." + shiftAdvice},
        {"d-males", false, true, 1,
         "There are no Males that may be validly used in this situation.\n\nIf instead you want to select an "
         "entry "
         "from the list of all Cavies, click here again but this time with the SHIFT key held down."},
        {"", false, true, 3, "There are no Cavies that may be validly used in this situation." + newAdvice},
    };
    for (const auto& c : cases) {
        // Each case gets its own register, because emptying the male index would otherwise carry
        // over to the cases after it.
        CSelectorCavies own;
        if (c.emptyValid) own.males->SetEntryOrder({});
        CRecordSelector sel;
        sel.Setup(&host, kSelectorFirstField, &own.reg, c.flags, 0, 0, nullptr, "d-uniq", c.validIndex);
        int none = kSelectorNone;
        Exchange(sel, kSelectorFirstField, none, FALSE);
        // The cavies are records 0 to 5, so this excludes everything on either list.
        if (c.excludeAll)
            for (int r = 0; r < 6; ++r)
                sel.m_excluded.Add(r);
        messages.Clear();
        // The list is requested directly and not by a click, so no key state takes part. The
        // warning must come up in its place, and m_bListOpen must not stay set.
        sel.m_field.ShowList(0, CRecordSelectorField::kBelowField);
        EXPECT_EQ(OpenList(), nullptr);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0], c.text + (c.text.back() == '.' ? "" : ". "));
        EXPECT_FALSE(sel.m_field.m_bListOpen);
        sel.DetachWindows();
    }
    // With no records left and the full index empty too, neither piece of advice applies: flags 1
    // rule out a new record and there is no longer list to offer.
    CSelectorCavies emptied;
    for (int r = 0; r < 6; ++r)
        emptied.reg.ClearAllocated(r);
    emptied.all->SetEntryOrder({});
    CRecordSelector sel;
    sel.Setup(&host, kSelectorFirstField, &emptied.reg, 1, 0, 0, nullptr, "d-uniq", "");
    int none = kSelectorNone;
    Exchange(sel, kSelectorFirstField, none, FALSE);
    messages.Clear();
    sel.m_field.ShowList(0, CRecordSelectorField::kBelowField);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"There are no Cavies currently set up."});
}

TEST_F(RecordSelectorTest, DetailsWithChangesRenameTheRecordInEverySelectorShowingIt)
{
    CSelectorEntryWindows windows;
    // Both selectors show record 4, but only the first one's button is clicked, so a new text in
    // the second proves that the change reaches it as well.
    CRecordSelector first, second;
    Attach(first, kSelectorFirstField, 4);
    Attach(second, kSelectorSecondField, 4);
    // The action plays the user in the entry window: its return value stands for OK or Cancel, and
    // `modified` says whether anything was changed.
    windows.action = [&](CRegister& reg, int r, BOOL bNew) {
        EXPECT_FALSE(bNew);
        // The window holds its record by number; the cache is trimmed while it is open.
        CRecordPtr held(&reg, r);
        // Trimming before and after the edit checks that the held record stays usable and that the
        // uncommitted ring number is not lost with the cache.
        reg.ReleaseLoadedClusters(TRUE);
        held->SetFieldNumber(kSelectorRing, 999);
        reg.ReleaseLoadedClusters(TRUE);
        windows.modified = TRUE;
        return TRUE;
    };
    Click(first.m_btnDetails);
    ASSERT_EQ(windows.captions.size(), 1u);
    EXPECT_EQ(windows.captions[0], "Cavy Details");
    // The record's name is built from its ring number, so 999 in that field gives "Ring 999" once
    // the update is committed.
    EXPECT_EQ(cavies.reg.GetRecordName(4), "Ring 999") << "committed";
    EXPECT_EQ(FieldText(first), "Ring 999");
    EXPECT_EQ(FieldText(second), "Ring 999");
    EXPECT_EQ(cavies.reg.GetRecord(4)->IsTracking(), FALSE) << "the update is over";

    // OK without changes, and Cancel after a change, leave the record as it was.
    for (const BOOL ok : {TRUE, FALSE}) {
        // The two rounds are OK with nothing reported as modified, and Cancel with a modification
        // reported. Both must be discarded, as only OK together with `modified` commits.
        windows.modified = !ok;
        windows.action = [&](CRegister& reg, int r, BOOL) {
            // The field really is set to 5 in both rounds, so a wrongly kept edit would show as
            // "Ring 5".
            CRecordPtr(&reg, r)->SetFieldNumber(kSelectorRing, 5);
            return ok;
        };
        Click(first.m_btnDetails);
        EXPECT_EQ(cavies.reg.GetRecordName(4), "Ring 999") << ok;
    }
}

TEST_F(RecordSelectorTest, DetailsOfARecordAlreadyOpenForUpdateAreRefusedWithAMessage)
{
    CSelectorEntryWindows windows;
    windows.action = [](CRegister&, int, BOOL) { return TRUE; };
    CRecordSelector sel;
    Attach(sel, kSelectorFirstField, 4);
    // Holds record 4 in an update of its own while the button is clicked. The test ends that
    // update itself with CancelUpdate.
    CRecord* open = cavies.reg.BeginUpdate(4);
    messages.Clear();
    Click(sel.m_btnDetails);
    EXPECT_TRUE(windows.captions.empty()) << "no window over a record in another update";
    // Exactly one message is expected, and just a part of its wording is compared.
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("already open for editing"), std::string::npos);
    cavies.reg.CancelUpdate(open);

    // With the selection cleared the handler is called directly, so it has to cope with no record
    // by itself and not rely on the button being disabled.
    sel.SelectRecord(kSelectorNone);
    sel.OnDetails();
    EXPECT_TRUE(windows.captions.empty()) << "nothing selected: a beep";
}

TEST_F(RecordSelectorTest, ANewRecordIsKeptAndChosenOnOkAndDiscardedOnCancel)
{
    CSelectorEntryWindows windows;
    CRecordSelector sel;
    Attach(sel, kSelectorFirstField, 1);
    // Counting allocated numbers shows whether a record was kept: the same count after Cancel, one
    // more after OK.
    const int before = cavies.reg.m_allocated.GetCount();
    // The new record already has a number while its window is open. The edit is made after a trim,
    // so the record must survive that although nothing is committed yet.
    windows.action = [&](CRegister& reg, int r, BOOL bNew) {
        EXPECT_TRUE(bNew);
        CRecordPtr held(&reg, r);
        reg.ReleaseLoadedClusters(TRUE);
        held->SetFieldText(kSelectorName, "Gorse");
        return FALSE;
    };
    Click(sel.m_btnNew);
    EXPECT_EQ(cavies.reg.m_allocated.GetCount(), before) << "a cancelled new record is discarded";
    // Cancelling also leaves the earlier selection alone; the selector must not be left on the
    // discarded number.
    EXPECT_EQ(sel.m_nRecord, 1);
    EXPECT_FALSE(sel.m_bChanged);
    ASSERT_EQ(windows.captions.size(), 1u);
    EXPECT_EQ(windows.captions[0], "New Cavy");

    windows.action = [&](CRegister& reg, int r, BOOL) {
        CRecordPtr held(&reg, r);
        reg.ReleaseLoadedClusters(TRUE);
        // Ring number 106 becomes the name "Ring 106", which the field shows once the new record
        // has been selected.
        held->SetFieldNumber(kSelectorRing, 106);
        return TRUE;
    };
    Click(sel.m_btnNew);
    EXPECT_EQ(cavies.reg.m_allocated.GetCount(), before + 1);
    EXPECT_EQ(FieldText(sel), "Ring 106");
    EXPECT_TRUE(sel.m_bChanged);
}

TEST_F(RecordSelectorTest, AListOpenWhileTheCacheIsTrimmedStillChoosesByNumber)
{
    CRecordSelector sel;
    Attach(sel, kSelectorFirstField, 1);
    Click(sel.m_field);
    CRecordListPopup* list = OpenList();
    ASSERT_NE(list, nullptr);
    // The cache is trimmed once before the list moves and once after it repaints, so neither
    // drawing nor choosing may depend on a record object loaded earlier.
    cavies.reg.ReleaseLoadedClusters(TRUE);
    // Moves from record 1 to the next male, record 2. UpdateWindow then repaints at once, so the
    // rows are read again after the trim.
    list->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    list->UpdateWindow();
    cavies.reg.ReleaseLoadedClusters(TRUE);
    list->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    PumpPending();
    EXPECT_EQ(sel.m_nRecord, 2);
    EXPECT_EQ(FieldText(sel), "Ring 102");
}

// Knows the one style "champion" and answers unset for all others. The comparison is with the
// style field, not the title, which the test spells "Champion".
COLORREF SelectorChampionColour(const CString& style)
{
    return style == "champion" ? RGB(200, 0, 0) : CColourButton::kUnsetColour;
}

TEST_F(RecordSelectorTest, ATitledAnimalShowsInItsTitleHighlightStyleColour)
{
    // The lookup is global, so it is taken out again at the end of the test.
    SetTitleHighlightLookup(SelectorChampionColour);
    // The same fields are filled in a register of animals and in one that is not; the colour is
    // expected for animals only.
    for (const BOOL asAnimals : {TRUE, FALSE}) {
        CSelectorCavies own(asAnimals);
        // Record 2 gets a title and a style, record 3 a style alone, and record 1 neither, so the
        // colour is seen to need both.
        own.reg.GetRecord(2)->SetFieldText(kSelectorTitle, "Champion");
        own.reg.GetRecord(2)->SetFieldText(kSelectorTitleStyle, "champion");
        own.reg.GetRecord(3)->SetFieldText(kSelectorTitleStyle, "champion");
        CRecordSelector sel;
        sel.Setup(&host, kSelectorFirstField, &own.reg, 0, 0, 0, nullptr, "d-uniq", "");
        int shown = 2;
        Exchange(sel, kSelectorFirstField, shown, FALSE);
        EXPECT_EQ(sel.m_field.m_crText, asAnimals ? RGB(200, 0, 0) : CColourButton::kUnsetColour);
        sel.SelectRecord(1);
        EXPECT_EQ(sel.m_field.m_crText, CColourButton::kUnsetColour) << "a record without a style";
        sel.SelectRecord(3);
        EXPECT_EQ(sel.m_field.m_crText, CColourButton::kUnsetColour) << "a style without a title";
        sel.DetachWindows();
    }
    SetTitleHighlightLookup(nullptr);
}

TEST_F(RecordSelectorTest, RefreshStateFollowsTheSelectionTheOwnerAndTheOpenList)
{
    CRecordSelector sel;
    // The default flags allow details and new records, so Clear and Details are disabled here
    // purely because nothing is selected.
    Attach(sel, kSelectorFirstField, kSelectorNone);
    sel.RefreshState();
    EXPECT_TRUE(sel.m_field.IsWindowEnabled());
    EXPECT_FALSE(sel.m_btnClear.IsWindowEnabled());
    EXPECT_FALSE(sel.m_btnDetails.IsWindowEnabled());
    EXPECT_TRUE(sel.m_btnNew.IsWindowEnabled());
    sel.SelectRecord(2);
    sel.RefreshState();
    EXPECT_TRUE(sel.m_btnClear.IsWindowEnabled());
    EXPECT_TRUE(sel.m_btnDetails.IsWindowEnabled());
    // All six records are excluded, the selected one among them, which leaves the field without
    // anything to offer.
    for (int r = 0; r < 6; ++r)
        sel.m_excluded.Add(r);
    sel.RefreshState();
    EXPECT_FALSE(sel.m_field.IsWindowEnabled()) << "nothing left to choose";
    // The owner's switch overrides the rest: Clear is disabled although record 2 is still
    // selected, and New although it is allowed.
    sel.m_bEnabled = FALSE;
    sel.RefreshState();
    EXPECT_FALSE(sel.m_btnClear.IsWindowEnabled());
    EXPECT_FALSE(sel.m_btnNew.IsWindowEnabled());
}

TEST_F(RecordSelectorTest, TheHintsNameTheTypeAndTheShiftClickAlternative)
{
    CRecordSelector sel;
    // Set before Attach, because the hints are already complete when Attach returns. The suffix
    // ends each hint as a paragraph of its own.
    sel.m_strHintSuffix = "Press F2.";
    Attach(sel, kSelectorFirstField, 1, CRecordSelector::kNoNewButton);
    auto* hints = dynamic_cast<CHintCtrl*>(host.GetHints());
    ASSERT_NE(hints, nullptr);
    // The text is put together from the type's singular and plural names, "cavy" and "Cavies", and
    // the name of the valid index, "Males".
    EXPECT_EQ(
        hints->GetHint(&sel.m_field),
        "Click here to select the cavy from a list of existing records. If you simply get a beep at this "
        "point "
        "and no list is displayed, it means that there are no known Males in the database.\r\n\r\n"
        "Alternatively, if you press Shift+Click then you can select from the list of all Cavies (i.e. not "
        "just those that are known to be Males).\r\n\r\nTo clear the selection, click over the 'X' at the "
        "right hand side. To view/modify the details of the selected cavy, click the little icon to the "
        "right (next to the X).\r\n\r\nPress F2.");
    EXPECT_EQ(hints->GetHint(&sel.m_btnClear), "Click here to clear the cavy.\r\n\r\nPress F2.");
    EXPECT_EQ(sel.m_btnNew.m_hWnd, nullptr) << "without a new-record button the fourth control stays free";
}

TEST_F(RecordSelectorTest, TheFrameSurroundsTheRowAndABezierLineLinksToTheSecondSelector)
{
    CRecordSelector first, second;
    Attach(first, kSelectorFirstField, 1);
    Attach(second, kSelectorSecondField, 3, CRecordSelector::kDetailsAllowed, "");
    CRect field, last;
    first.m_field.GetWindowRect(&field);
    first.m_btnNew.GetWindowRect(&last);
    // Window rectangles are in screen coordinates while the frame is kept in the host's, so both
    // are converted before comparing.
    host.ScreenToClient(&field);
    host.ScreenToClient(&last);
    // The frame reaches two pixels beyond the row on each side, from the field's top left corner
    // to the bottom right corner of the last button.
    EXPECT_EQ(first.m_rcFrame, CRect(field.left - 2, field.top - 2, last.right + 2, last.bottom + 2));

    // The mode and the target are added together, one of each for the link.
    first.m_linkModes.Add(1);
    first.m_linkTargets.push_back(&second);
    first.SelectRecord(2);
    const QImage image = SelectorPaintedRows(host, {&first, &second});
    if (!ShotFolder().IsEmpty()) image.save(ToQString(ShotFolder() + "/selector-row-links.png"));
    const QRgb shadowColour =
        QColor(GetRValue(GetSysColor(COLOR_BTNSHADOW)), GetGValue(GetSysColor(COLOR_BTNSHADOW)),
               GetBValue(GetSysColor(COLOR_BTNSHADOW)))
            .rgb();
    const QRgb light =
        QColor(GetRValue(GetSysColor(COLOR_BTNHIGHLIGHT)), GetGValue(GetSysColor(COLOR_BTNHIGHLIGHT)),
               GetBValue(GetSysColor(COLOR_BTNHIGHLIGHT)))
            .rgb();
    const CRect& frame = first.m_rcFrame;
    // Sampled five pixels in from the left to stay clear of the corner. The bottom of a rectangle
    // is exclusive, so its last painted row is `bottom - 1`.
    EXPECT_EQ(image.pixel(frame.left + 5, frame.top), light);
    EXPECT_EQ(image.pixel(frame.left + 5, frame.bottom - 1), shadowColour);
    // Mode 1 leaves from the bottom edge half-way to the target and ends at the target's left middle; the
    // curve is smoothed, so its pixels are only darker than the face.
    const int face = qGray(image.pixel(2, image.height() - 2));
    // The sample for the face colour lies near the bottom left corner, away from both rows. A
    // pixel counts as drawn when it is over 16 grey levels darker, which lets smoothed edges
    // through but not small differences.
    auto drawn = [&](int x, int y) { return qGray(image.pixel(x, y)) < face - 16; };
    const CRect& target = second.m_rcFrame;
    // Halfway between the two left edges: with frames starting at 20 and 100 the line would leave
    // at 60.
    const int startX = (frame.left + target.left) / 2;
    const int endY = (target.top + target.bottom) / 2;
    // The exact pixels of a smoothed curve are not fixed, so one dark pixel in a small area is
    // enough: four rows below the frame for the start, and four columns by three rows beside the
    // target for the end.
    bool leaves = false, arrives = false;
    for (int dy = 0; dy < 4; ++dy)
        leaves = leaves || drawn(startX, frame.bottom + dy);
    for (int dx = 1; dx < 5; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            arrives = arrives || drawn(target.left - dx, endY + dy);
    EXPECT_FALSE(drawn(startX, endY)) << "a curve, not a corner";
    EXPECT_TRUE(leaves);
    EXPECT_TRUE(arrives);
}

} // namespace
