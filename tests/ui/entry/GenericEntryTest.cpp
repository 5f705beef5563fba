// The generic entry dialog, page and sheet: fields laid out in columns, bands and groups from the
// prototypes, the dialog sized to its layout, the values validated with their messages, the user's
// changes delivered once per field, and the sheet's pages measured to the largest.

#include "ui/entry/GenericEntryDlg.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/TabCtrl.h"
#include "resources/entry_layout.h"
#include "store/records/Record.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/entry/EntryTestRecord.h"
#include "tests/ui/entry/SelectorFixtures.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/CommandFilter.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/RecordEntrySheet.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records the changes it is told of.
class CChangeRecordingDlg : public CGenericEntryDlg
{
public:
    void OnFieldChanged(int nField) override { changed.push_back(nField); }
    std::vector<int> changed;
};

CRect GenericRectIn(CWnd* host, CWnd* wnd)
{
    // The window's rectangle comes in screen coordinates; turned into the host's client
    // coordinates it can be compared with the layout's margins and separators, which count from
    // the client area's corner.
    CRect rect;
    wnd->GetWindowRect(&rect);
    host->ScreenToClient(&rect);
    return rect;
}

// The field's window at an index (0: the label when it has one).
CWnd* FieldWindow(CEntryLayout& layout, int field, int window)
{
    // For a field with a label, window 1 is the input and window 2 what belongs to it, such as a
    // number's spin or a choice's side edit. The windows exist while the dialog is open, so use
    // this inside the action given to RunEntryDialog.
    return CWnd::FromHandle(layout.GetField(field)->m_windows.m_windows[size_t(window)]);
}

CRect FieldRect(CGenericEntryDlg& dlg, int field, int window)
{
    return GenericRectIn(&dlg, FieldWindow(dlg.m_layout, field, window));
}

int BaseUnit()
{
    // The low word is the horizontal base unit, the average character width of the system font in
    // pixels. The layout's margins and gaps are checked against it, so the tests do not depend on
    // one font size.
    return LOWORD(GetDialogBaseUnits());
}

// Runs the dialog with `action` once it shows; the dialog's result.
INT_PTR RunEntryDialog(CGenericEntryDlg& dlg, const std::function<void(CGenericEntryDlg&)>& action)
{
    // The watch has to be set before DoModal, which does not return until the dialog ends. The
    // action must end the dialog itself, with an accepted OK or EndDialog, or the test waits for
    // ever.
    WhenDialogShows([&](CDialog*) { action(dlg); });
    return dlg.DoModal();
}

std::string Text(const CString& text)
{
    return std::string(LPCTSTR(text));
}

CStringArray Strings(std::initializer_list<const char*> texts)
{
    CStringArray array;
    for (const char* text : texts)
        array.Add(text);
    return array;
}

class GenericEntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDialogControls();
        RefreshSystemColours();
    }
    // Collects the texts of warning boxes. GoogleTest makes a new fixture for each test, so no
    // message carries over; a test with several cases has to clear it between them.
    CMessageRecorder messages;
};

TEST_F(GenericEntryTest, FieldsWithoutFlagsShareOneLabelColumnAndOneRightEdge)
{
    CGenericEntryDlg dlg;
    // After the label come the hint text, the flags and the group title, then the value. With
    // flags 0 a field is required, starts on a new row of the current column and belongs to no
    // group.
    dlg.m_layout.AddTextField("Name", nullptr, 0, nullptr, "Amber", 20, 0, 0);
    dlg.m_layout.AddTextField("Colour of coat", nullptr, 0, nullptr, "Red", 8, 0, 0);
    dlg.m_layout.AddNumberField("Litter", nullptr, 0, nullptr, 3, 1, 12);
    EXPECT_EQ(RunEntryDialog(
                  dlg,
                  [](CGenericEntryDlg& d) {
                      // Controls are numbered from the first created id, the label first.
                      EXPECT_EQ(FieldWindow(d.m_layout, 0, 0)->GetDlgCtrlID(), IDC_ENTRY_FIRST_CREATED);
                      EXPECT_EQ(FieldWindow(d.m_layout, 0, 1)->GetDlgCtrlID(), IDC_ENTRY_FIRST_CREATED + 1);
                      for (int field : {1, 2}) {
                          EXPECT_EQ(FieldRect(d, field, 0).left, FieldRect(d, 0, 0).left);
                          EXPECT_EQ(FieldRect(d, field, 1).left, FieldRect(d, 0, 1).left);
                          EXPECT_GT(FieldRect(d, field, 0).top, FieldRect(d, field - 1, 1).top);
                      }
                      // The widths given are 20 and 8, yet both edits end at one edge: the shorter
                      // is drawn out to the column's.
                      EXPECT_EQ(FieldRect(d, 1, 1).right, FieldRect(d, 0, 1).right);
                      // The number's spin ends where the edits end.
                      EXPECT_EQ(FieldRect(d, 2, 2).right, FieldRect(d, 0, 1).right);
                      // The spin takes its room from the number's edit and touches it without a
                      // gap, so that the pair together is as wide as a plain edit.
                      EXPECT_EQ(FieldRect(d, 2, 2).left, FieldRect(d, 2, 1).right);
                      ClickButton(&d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(Text(dlg.m_layout.GetText(0)), "Amber");
    EXPECT_EQ(dlg.m_layout.GetNumber(2), 3);
}

TEST_F(GenericEntryTest, ColumnsAndBandsWithSeparatorsBetweenThem)
{
    CGenericEntryDlg dlg;
    dlg.m_layout.AddTextField("Sire", nullptr, 0, nullptr, "", 10, 0, 0);
    dlg.m_layout.AddTextField("Sire's sire", nullptr, 0, nullptr, "", 10, 0, 0);
    // The separator flag follows the break it stands with: beside a new column it makes a vertical
    // line, beside a new band a horizontal one.
    dlg.m_layout.AddTextField("Dam", nullptr, kEntryNewColumn | kEntrySeparator, nullptr, "", 10, 0, 0);
    dlg.m_layout.AddTextField("Notes", nullptr, kEntryNewBand | kEntrySeparator, nullptr, "", 10, 0, 0);
    RunEntryDialog(dlg, [](CGenericEntryDlg& d) {
        const int bu = BaseUnit();
        // The column starts right of the widest field so far, at the band's top.
        EXPECT_GT(FieldRect(d, 2, 0).left, FieldRect(d, 1, 1).right);
        EXPECT_EQ(FieldRect(d, 2, 0).top, FieldRect(d, 0, 0).top);
        // The band starts below everything, at the left margin.
        EXPECT_EQ(FieldRect(d, 3, 0).left, bu);
        EXPECT_GT(FieldRect(d, 3, 0).top, FieldRect(d, 1, 1).bottom);
        const SEntryLayoutGeometry& geometry = d.m_layout.GetGeometry();
        ASSERT_EQ(geometry.verticalSeparators.size(), 1u);
        ASSERT_EQ(geometry.horizontalSeparators.size(), 1u);
        const int x = geometry.verticalSeparators[0].start.x;
        EXPECT_GT(x, FieldRect(d, 1, 1).right);
        EXPECT_LT(x, FieldRect(d, 2, 0).left);
        const int y = geometry.horizontalSeparators[0].start.y;
        EXPECT_GT(y, FieldRect(d, 1, 1).bottom);
        EXPECT_LT(y, FieldRect(d, 3, 1).top);
        // Cancel ends the dialog without checking values. These texts are required and empty, so
        // OK would be refused here.
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(GenericEntryTest, AGroupGetsOneBoxAndTheFocusSkipsADisabledField)
{
    CGenericEntryDlg dlg;
    // The field that opens the group carries its title; the box runs on until the field with the
    // closing flag, so Breeder stays outside.
    dlg.m_layout.AddTextField("Sire", nullptr, kEntryOpensGroup | kEntryDisabled, "Parents", "", 10, 0, 0);
    dlg.m_layout.AddTextField("Dam", nullptr, kEntryClosesGroup, nullptr, "", 10, 0, 0);
    dlg.m_layout.AddTextField("Breeder", nullptr, 0, nullptr, "", 10, 0, 0);
    RunEntryDialog(dlg, [](CGenericEntryDlg& d) {
        // The group box comes after every field's controls.
        CWnd* box = d.GetDlgItem(IDC_ENTRY_FIRST_CREATED + 6);
        // Three text fields with a label and an edit each use up ids +0 to +5, which leaves +6 for
        // the box.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Text(ControlText(&d, IDC_ENTRY_FIRST_CREATED + 6)), "Parents");
        const CRect group = GenericRectIn(&d, box);
        for (int field : {0, 1}) {
            CRect inside;
            // The intersection equals the edit's own rectangle just when the edit lies wholly
            // inside the box; one that stuck out would come back cut.
            inside.IntersectRect(group, FieldRect(d, field, 1));
            EXPECT_EQ(inside, FieldRect(d, field, 1));
        }
        EXPECT_GE(FieldRect(d, 2, 0).top, group.bottom);
        EXPECT_FALSE(FieldWindow(d.m_layout, 0, 1)->IsWindowEnabled());
        EXPECT_FALSE(d.m_layout.IsFieldEnabled(0));
        // The window system gives the dialog its focus once it is active, which a loaded machine delays.
        EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == FieldWindow(d.m_layout, 1, 1); }));
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(GenericEntryTest, ANarrowDialogIsWidenedForItsButtonsAndSizedToItsLayout)
{
    CGenericEntryDlg dlg;
    dlg.m_layout.AddFlagField("Show", nullptr, 0, nullptr, 1, nullptr, nullptr, nullptr);
    RunEntryDialog(dlg, [](CGenericEntryDlg& d) {
        const int bu = BaseUnit();
        const CRect ok = GenericRectIn(&d, d.GetDlgItem(IDOK));
        const CRect cancel = GenericRectIn(&d, d.GetDlgItem(IDCANCEL));
        const CSize client = GetClientSize(&d);
        EXPECT_EQ(client, d.m_layout.GetClientSize());
        // Two buttons and three base units: left margin, gap and right margin. With a unit of 8
        // and buttons 80 wide that is 160 + 24 = 184.
        EXPECT_EQ(client.cx, 2 * ok.Width() + 3 * bu);
        EXPECT_EQ(cancel.right, client.cx - bu);
        EXPECT_EQ(cancel.left - ok.right, bu);
        EXPECT_EQ(ok.top, cancel.top);
        EXPECT_TRUE(d.m_bSized);
        // Without an owner the dialog stands in the middle of the screen, give or take the frame the
        // window system may settle on once the window shows.
        CRect window;
        d.GetWindowRect(&window);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Half the difference between window and client width is one side's frame; the 1 takes up
        // what the halving of odd sizes loses.
        const int frame = (window.Width() - client.cx) / 2 + 1;
        EXPECT_NEAR(window.left + window.Width() / 2, screen.left() + screen.width() / 2, frame);
        EXPECT_NEAR(window.top + window.Height() / 2, screen.top() + screen.height() / 2, frame);
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(GenericEntryTest, WithoutFieldsTheDialogEndsBeforeItShows)
{
    CGenericEntryDlg dlg;
    // A dialog that showed would be ended by the watch with its own result.
    const auto stopWatch = WhenDialogShows([](CDialog* d) { d->EndDialog(IDCANCEL); });
    // No window appears, so the action cannot end this dialog: DoModal has to return by itself
    // with its own code. The watch has found nothing to do and is stopped by hand afterwards.
    EXPECT_EQ(dlg.DoModal(), kEntryNotShown);
    *stopWatch = true;
    EXPECT_FALSE(dlg.m_bSized);
}

TEST_F(GenericEntryTest, RefusedValuesKeepTheDialogOpenWithTheirMessage)
{
    CSelectorCavies cavies;
    struct Case
    {
        const char* name;
        std::function<void(CEntryLayout&)> add;
        const char* typed;   // into the field's edit; null types nothing
        const char* message; // as the warning box shows it, its sentence ended
    };
    // One message is due for each case. The last two numbers of a multi-line field are the
    // characters per line and the lines allowed: with 30 and 1, two lines of 10 and 6 characters
    // fail by their count; with 5 and 4, the same lines fail by their length, and two long lines
    // still give one message. For the number, 13 is just above the range 1 to 12.
    const Case cases[] = {
        {"required text left empty",
         [](CEntryLayout& l) { l.AddTextField("Name", nullptr, 0, nullptr, "", 10, 0, 0); }, nullptr,
         "Please enter between 1 and 32767 characters."},
        {"two lines where one may be",
         [](CEntryLayout& l) { l.AddMultiLineField("Address", nullptr, 0, nullptr, "", 20, 3, 30, 1); },
         "North Lane\r\nBarley", "At most 1 line(s) may be given here. "},
        {"a line too long",
         [](CEntryLayout& l) { l.AddMultiLineField("Address", nullptr, 0, nullptr, "", 20, 3, 5, 4); },
         "Barley\r\nNorth Lane", "Each line here may contain at most 5 character(s). "},
        {"a number too large",
         [](CEntryLayout& l) { l.AddNumberField("Litter", nullptr, 0, nullptr, 3, 1, 12); }, "13",
         "The maximum value you may enter here is 12. "},
        {"a zero amount where only negative ones may be",
         [](CEntryLayout& l) {
             // Just negative amounts are allowed here, and zero is refused with the message for
             // positive ones: it counts on their side.
             l.AddAmountField("Refund", nullptr, kEntryNegativeAllowed, nullptr, CCurrencyAmount());
         },
         "0.00", "A positive amount is not allowed here. "},
        {"a required record not chosen",
         [&](CEntryLayout& l) {
             l.AddRecordField("Sire", nullptr, 0, nullptr, CEntryRecordField::kNoRecord,
                              CEntryRecordField::kNoRecord, &cavies.reg, 1, "Cavies");
         },
         nullptr, "'Sire' was not given; a record must be selected here. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        CGenericEntryDlg dlg;
        c.add(dlg.m_layout);
        bool stayedOpen = false;
        RunEntryDialog(dlg, [&](CGenericEntryDlg& d) {
            if (c.typed) FieldWindow(d.m_layout, 0, 1)->SetWindowText(c.typed);
            ClickButton(&d, IDOK);
            // This has to be read before EndDialog closes the dialog. After a refused OK the
            // dialog still shows, and Cancel then ends it without another check.
            stayedOpen = d.IsWindowVisible();
            d.EndDialog(IDCANCEL);
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
    }
}

TEST_F(GenericEntryTest, OptionalValuesLeftEmptyAndNumbersClampedOnLoading)
{
    CGenericEntryDlg dlg;
    dlg.m_layout.AddNumberField("Litter", nullptr, kEntryOptional, nullptr, 3, 1, 12);
    // 5000 lies above the range 100 to 2000, so the edit opens with 2000. The value is adjusted on
    // loading, without a message, and OK stores the 2000.
    dlg.m_layout.AddNumberField("Weight", nullptr, 0, nullptr, 5000, 100, 2000);
    dlg.m_layout.AddTextField("Note", nullptr, kEntryOptional, nullptr, "", 10, 0, 0);
    EXPECT_EQ(RunEntryDialog(dlg,
                             [](CGenericEntryDlg& d) {
                                 CString shown;
                                 FieldWindow(d.m_layout, 1, 1)->GetWindowText(shown);
                                 EXPECT_EQ(Text(shown), "2000");
                                 FieldWindow(d.m_layout, 0, 1)->SetWindowText("");
                                 ClickButton(&d, IDOK);
                             }),
              IDOK);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(dlg.m_layout.GetNumber(0), kEntryNoNumber);
    EXPECT_EQ(dlg.m_layout.GetNumber(1), 2000);
    EXPECT_EQ(Text(dlg.m_layout.GetText(2)), "");
}

TEST_F(GenericEntryTest, AChoiceWhoseValueIsNotListedOpensOnItsFreeEntry)
{
    CGenericEntryDlg dlg;
    // The two lists run side by side: the entry at an index has its side text at the same index,
    // as Agouti has A.
    const CStringArray names = Strings({"Self", "Agouti", "Other"});
    const CStringArray sides = Strings({"S", "A", ""});
    dlg.m_layout.AddChoiceField("Variety", nullptr, 0, nullptr, names, nullptr, "Dalmatian", 10, &sides, 8,
                                nullptr);
    EXPECT_EQ(RunEntryDialog(dlg,
                             [](CGenericEntryDlg& d) {
                                 auto* combo = static_cast<CComboBox*>(FieldWindow(d.m_layout, 0, 1));
                                 CWnd* side = FieldWindow(d.m_layout, 0, 2);
                                 // Dalmatian is not among the names, so the last entry, index 2,
                                 // is chosen and the value goes into the side edit. The current
                                 // choice is then that text and not Other.
                                 EXPECT_EQ(combo->GetCurSel(), 2);
                                 EXPECT_TRUE(side->IsWindowEnabled());
                                 EXPECT_EQ(Text(d.m_layout.GetCurrentChoice(0)), "Dalmatian");
                                 // A listed entry shows its side text in the side edit, which it disables.
                                 d.m_layout.SetChoice(0, "Agouti");
                                 EXPECT_FALSE(side->IsWindowEnabled());
                                 CString text;
                                 side->GetWindowText(text);
                                 EXPECT_EQ(Text(text), "A");
                                 // Another unlisted value brings the free entry back, with the new
                                 // text in place of the A left by Agouti; OK stores the text
                                 // itself.
                                 d.m_layout.SetChoice(0, "Himalayan");
                                 ClickButton(&d, IDOK);
                             }),
              IDOK);
    EXPECT_EQ(Text(dlg.m_layout.GetChoice(0)), "Himalayan");
}

TEST_F(GenericEntryTest, ChangesReachTheDialogOncePerFieldInFieldOrder)
{
    CChangeRecordingDlg dlg;
    dlg.m_layout.AddTextField("Name", nullptr, 0, nullptr, "Amber", 10, 0, 0);
    dlg.m_layout.AddTextField("Colour", nullptr, 0, nullptr, "Red", 10, 0, 0);
    dlg.m_layout.AddFlagField("Show", nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr);
    const CStringArray sexes = Strings({"Boar", "Sow"});
    dlg.m_layout.AddChoiceField("Sex", nullptr, kEntryChoiceRadios, nullptr, sexes, nullptr, "Sow", 0,
                                nullptr, 0, nullptr);
    RunEntryDialog(dlg, [&](CGenericEntryDlg& d) {
        // Opening raised none.
        PumpPending();
        EXPECT_TRUE(dlg.changed.empty());
        // The changes come in the order 1, 0, 1. Each one marks its field and the delivery is
        // posted, so nothing arrives before the messages are pumped; then field 0 and field 1 are
        // told once each, lowest first.
        FieldWindow(d.m_layout, 1, 1)->SetWindowText("Cream");
        FieldWindow(d.m_layout, 0, 1)->SetWindowText("Bramble");
        FieldWindow(d.m_layout, 1, 1)->SetWindowText("Gold");
        EXPECT_TRUE(dlg.changed.empty());
        PumpPending();
        EXPECT_EQ(dlg.changed, (std::vector<int>{0, 1}));

        // Values the program sets are no changes.
        dlg.changed.clear();
        // Setting a value through the layout, unlike writing into the window, must raise no
        // change; a dialog that sets one field when another changes would otherwise set off
        // further deliveries.
        d.m_layout.SetText(0, "Cobnut");
        d.m_layout.SetCheck(2, 1);
        d.m_layout.SetChoice(3, "Boar");
        PumpPending();
        EXPECT_TRUE(dlg.changed.empty());
        EXPECT_EQ(d.m_layout.GetCheck(2), 1);
        EXPECT_EQ(Text(d.m_layout.GetCurrentChoice(3)), "Boar");

        // Name and Colour take ids +0 to +3, so +4 is the check box. SetCheck left it at 1 and the
        // click turns it to 0, which is the value stored below.
        ClickButton(&d, IDC_ENTRY_FIRST_CREATED + 4);
        PumpPending();
        EXPECT_EQ(dlg.changed, (std::vector<int>{2}));
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(Text(dlg.m_layout.GetText(0)), "Cobnut");
    EXPECT_EQ(dlg.m_layout.GetIntValue(2), 0);
    EXPECT_EQ(Text(dlg.m_layout.GetChoice(3)), "Boar");
}

TEST_F(GenericEntryTest, AValueTheExchangeWritesBackInItsFormatIsNoChange)
{
    CChangeRecordingDlg dlg;
    dlg.m_layout.AddAmountField("Price", nullptr, kEntryOptional | kEntryPositiveAllowed, nullptr,
                                CCurrencyAmount());
    RunEntryDialog(dlg, [&](CGenericEntryDlg& d) {
        FieldWindow(d.m_layout, 0, 1)->SetWindowText("25.5");
        PumpPending();
        EXPECT_EQ(dlg.changed, std::vector<int>{0});
        dlg.changed.clear();
        // Saving reads 25.5, then writes the amount back into the edit in its own format. That
        // write changes the window's text much as typing does, yet must not be delivered as a
        // change.
        EXPECT_TRUE(d.UpdateData(TRUE));
        CString shown;
        FieldWindow(d.m_layout, 0, 1)->GetWindowText(shown);
        EXPECT_NE(Text(shown), "25.5");
        PumpPending();
        EXPECT_TRUE(dlg.changed.empty());
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(GenericEntryTest, QuestionsAboutOneRecordShareOneField)
{
    CSelectorCavies cavies;
    CGenericEntryDlg dlg;
    const int none = CEntryRecordField::kNoRecord;
    // A question is known by its register and the number after it, here 7, not by its label: Sire
    // again gets the index of the first field.
    const int sire = dlg.m_layout.AddRecordField("Sire", nullptr, kEntryOptional, nullptr, none, none,
                                                 &cavies.reg, 7, "Cavies");
    EXPECT_EQ(dlg.m_layout.AddRecordField("Sire again", nullptr, kEntryOptional, nullptr, none, none,
                                          &cavies.reg, 7, "Cavies"),
              sire);
    EXPECT_TRUE(dlg.m_layout.GetField(sire)->HasFlag(kEntryOptional));
    EXPECT_EQ(dlg.m_layout.AddRecordField("Sire", nullptr, 0, nullptr, none, none, &cavies.reg, 7, "Cavies"),
              sire);
    // Asked for as optional and then as required, the shared field is required, the stricter of
    // the two.
    EXPECT_FALSE(dlg.m_layout.GetField(sire)->HasFlag(kEntryOptional));
    EXPECT_NE(dlg.m_layout.AddRecordField("Dam", nullptr, 0, nullptr, none, none, &cavies.reg, 8, "Cavies"),
              sire);
    EXPECT_EQ(dlg.m_layout.GetFieldCount(), 2);
}

TEST_F(GenericEntryTest, ASheetShowsEveryPageAtTheSizeOfTheLargest)
{
    CGenericEntrySheet sheet("Print Labels");
    const char* titles[] = {"Other Records", "Header", "Footer"};
    for (int page = 0; page < 3; ++page) {
        CGenericEntryPage* entry = sheet.AddEntryPage();
        ASSERT_NE(entry, nullptr);
        entry->m_strTitle = titles[page];
        // Pages 0, 1 and 2 get one, three and five fields with widths 10, 15 and 20, so the last
        // is the largest both ways and the others have to be enlarged.
        for (int field = 0; field <= 2 * page; ++field)
            entry->m_layout.AddTextField("Line", nullptr, kEntryOptional, nullptr, "", 10 + 5 * page, 0, 0);
    }
    CSize largest(0, 0);
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(sheet.GetEntryPage(page)->GetTemplateId(), UINT(IDD_ENTRY_PAGE_FIRST + page));
    // The sizes are gathered while the sheet is open and must be complete before the second loop
    // compares the pages with them: each page is held against the largest of the three and not
    // against its own size.
    WhenDialogShows([&](CDialog*) {
        for (int page = 0; page < 3; ++page) {
            const CSize size = sheet.GetEntryPage(page)->m_layout.GetClientSize();
            largest.cx = std::max(largest.cx, size.cx);
            largest.cy = std::max(largest.cy, size.cy);
        }
        for (int page = 0; page < 3; ++page) {
            SCOPED_TRACE(page);
            // A property sheet makes a page's window when the page is first activated, so the page
            // is activated and the pending messages are handled before its size is read.
            sheet.SetActivePage(page);
            PumpPending();
            EXPECT_EQ(GetClientSize(sheet.GetEntryPage(page)), largest);
            CTabCtrl* tab = sheet.GetTabControl();
            ASSERT_NE(tab, nullptr);
            char buffer[64] = {};
            TCITEM item{};
            item.mask = TCIF_TEXT;
            item.pszText = buffer;
            item.cchTextMax = sizeof buffer;
            tab->GetItem(page, &item);
            EXPECT_EQ(std::string(buffer), titles[page]);
        }
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_GT(largest.cy, 0);
    // Only ten page templates exist.
    CGenericEntrySheet full("Full");
    for (int page = 0; page < CGenericEntrySheet::kMaxPages; ++page)
        EXPECT_NE(full.AddEntryPage(), nullptr);
    EXPECT_EQ(full.AddEntryPage(), nullptr);
}

} // namespace

namespace {

// Every kind of field in two bands, the first of two columns with a group box, separators between.
void AddEveryKind(CEntryLayout& layout, CRegister* pRegister)
{
    // The tests count on this order. They address fields by index, 0 for Name to 10 for the
    // button, and the group box by the number of windows made before it.
    const CStringArray varieties = Strings({"Self", "Agouti", "Dalmatian", "Other"});
    const CStringArray codes = Strings({"S", "A", "D", ""});
    const CStringArray sexes = Strings({"Boar", "Sow"});
    layout.AddTextField("Name", "The cavy's name", 0, nullptr, "Amber of Barley", 16, 0, 0);
    layout.AddDateField("Born", nullptr, kEntryOptional, nullptr, CPartialDate());
    layout.AddAmountField("Price", nullptr, kEntryOptional | kEntryPositiveAllowed, nullptr,
                          CCurrencyAmount());
    layout.AddNumberField("Litter size", nullptr, kEntryOptional, nullptr, 3, 1, 12);
    // Himalayan is not listed, so the picture shows the free entry with its text in an enabled
    // side edit.
    layout.AddChoiceField("Variety", nullptr, 0, nullptr, varieties, nullptr, "Himalayan", 10, &codes, 6,
                          nullptr);
    // One field can start a column, draw the line before it and open a group at once; the group
    // runs on to Sex, which closes it.
    layout.AddFlagField("Shown", nullptr, kEntryNewColumn | kEntrySeparator | kEntryOpensGroup, "Showing", 1,
                        nullptr, nullptr, nullptr);
    layout.AddFlagField("Class", nullptr, kEntryFlagRadios | kEntryOptional, nullptr, 0, "Adult", "Junior",
                        "Unknown");
    layout.AddChoiceField("Sex", nullptr, kEntryChoiceRadios | kEntryRadiosAcross | kEntryClosesGroup,
                          nullptr, sexes, nullptr, "Sow", 0, nullptr, 0, nullptr);
    layout.AddRecordField("Sire", nullptr, kEntryNewBand | kEntrySeparator | kEntryOptional, nullptr,
                          CEntryRecordField::kNoRecord, CEntryRecordField::kNoRecord, pRegister, 1, "Cavies");
    layout.AddMultiLineField("Notes", nullptr, kEntryOptional, nullptr, "", 30, 3, 0, -1);
    layout.AddButtonField("Pedigree...", nullptr, 0, nullptr);
}

TEST_F(GenericEntryTest, EveryKindOfFieldInBandsAndAGroup)
{
    CSelectorCavies cavies;
    CGenericEntryDlg dlg;
    dlg.SetCaptionF("%s", "Cavy Details");
    AddEveryKind(dlg.m_layout, &cavies.reg);
    RunEntryDialog(dlg, [](CGenericEntryDlg& d) {
        PumpPending();
        SaveShot(&d, "generic_entry_dialog");
        // The help text is the hint of the field's input control.
        CHintCtrl* hints = d.GetHintCtrl();
        ASSERT_NE(hints, nullptr);
        EXPECT_EQ(Text(hints->GetHint(FieldWindow(d.m_layout, 0, 1))), "The cavy's name");
        // In the first column the edits of text, date, amount and number end at one right edge with
        // their buttons.
        const int right = FieldRect(d, 0, 1).right;
        for (int field : {1, 2, 3})
            EXPECT_EQ(FieldRect(d, field, 2).right, right) << field;
        // The second band starts below the group box, at the left margin.
        const CRect group = GenericRectIn(&d, d.GetDlgItem(IDC_ENTRY_FIRST_CREATED + 28));
        // The windows of the eleven fields come first: 2 + 3 + 3 + 3 + 3 + 1 + 4 + 3 + 3 + 2 + 1 =
        // 28, ids +0 to +27, so the box is +28. A field that gains or loses a window moves it.
        EXPECT_GT(FieldRect(d, 8, 0).top, group.bottom);
        EXPECT_GT(group.left, FieldRect(d, 4, 2).right);
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(GenericEntryTest, APictureOfASheetOfThreePages)
{
    CSelectorCavies cavies;
    CGenericEntrySheet sheet("Print Hutch Cards");
    CGenericEntryPage* records = sheet.AddEntryPage();
    records->m_strTitle = "Other Records";
    records->m_layout.AddRecordField("Breeder", nullptr, kEntryOptional, nullptr,
                                     CEntryRecordField::kNoRecord, CEntryRecordField::kNoRecord, &cavies.reg,
                                     1, "Cavies");
    CGenericEntryPage* header = sheet.AddEntryPage();
    header->m_strTitle = "Header";
    header->m_layout.AddTextField("Show", nullptr, kEntryOptional, nullptr, "Spring Show", 20, 0, 0);
    header->m_layout.AddDateField("Date", nullptr, kEntryOptional, nullptr, CPartialDate());
    CGenericEntryPage* every = sheet.AddEntryPage();
    every->m_strTitle = "Cavy";
    AddEveryKind(every->m_layout, &cavies.reg);
    WhenDialogShows([&](CDialog*) {
        sheet.SetActivePage(2);
        PumpPending();
        SaveShot(&sheet, "generic_entry_sheet");
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
}

} // namespace

namespace {

class CEntryEnableState : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_bOn = bOn; }
    // Neither TRUE nor FALSE, so a test cannot mistake an Enable that was not called for one of
    // the two.
    BOOL m_bOn = -1;
};

// Disables one popup item, as a mode of the program would.
class CEntryPopupFilter : public CCommandFilter
{
public:
    CEntryPopupFilter() { AddIds(this, IDC_ENTRY_POPUP_FIRST + 5); }
    BOOL IsEnabled(UINT) override { return FALSE; }
};

TEST_F(GenericEntryTest, PopupItemsAreEnabledUnlessACommandFilterSaysOtherwise)
{
    CGenericEntryDlg dlg;
    // The filter is not handed to the dialog. Being alive while the dialog updates its items is
    // enough for it to count.
    CEntryPopupFilter filter;
    for (UINT id :
         {UINT(IDC_ENTRY_POPUP_FIRST), UINT(IDC_ENTRY_POPUP_FIRST + 5), UINT(IDC_ENTRY_POPUP_LAST)}) {
        CEntryEnableState state;
        state.m_nID = id;
        // TRUE means the dialog has handled the update, for the disabled item as well; whether the
        // item is on is told through the state.
        EXPECT_TRUE(dlg.OnCmdMsg(id, int(CN_UPDATE_COMMAND_UI), &state, nullptr)) << id;
        EXPECT_EQ(state.m_bOn, id != UINT(IDC_ENTRY_POPUP_FIRST + 5)) << id;
    }
    CEntryEnableState outside;
    outside.m_nID = IDC_ENTRY_POPUP_LAST + 1;
    EXPECT_FALSE(dlg.OnCmdMsg(IDC_ENTRY_POPUP_LAST + 1, int(CN_UPDATE_COMMAND_UI), &outside, nullptr));
}

} // namespace

namespace {

// A generic page over a record's three required texts: it puts what was typed into the record whenever
// the page is saved, so that the record's sheet checks and keeps it.
class CRecordTextsPage : public CGenericEntryPage
{
public:
    explicit CRecordTextsPage(CRecord* pRecord) : CGenericEntryPage(IDD_ENTRY_PAGE_FIRST), m_pRecord(pRecord)
    {
        m_strTitle = "Cavy";
        // The members are initialised before this body runs, so m_ids can be used here. The texts
        // are optional on the page although the record requires them: that way an emptied one gets
        // past the page and is refused by the record's sheet.
        for (int id : m_ids)
            m_layout.AddTextField("Field", nullptr, kEntryOptional, nullptr, pRecord->GetFieldText(id, 0), 20,
                                  0, 0);
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The base call comes first, as on saving it moves the edits' texts into the layout, from
        // which they are read below. Before it, GetText would give the earlier values.
        CGenericEntryPage::DoDataExchange(pDX);
        if (!pDX->m_bSaveAndValidate) return;
        for (int i = 0; i < 3; ++i) {
            const CString text = m_layout.GetText(i);
            if (text.IsEmpty())
                m_pRecord->ClearField(m_ids[i]);
            else
                m_pRecord->SetFieldText(m_ids[i], text);
        }
    }

private:
    CRecord* m_pRecord;
    // An id's place here is also its field's index in the layout, since the constructor adds the
    // fields in this order; the exchange depends on it.
    const int m_ids[3] = {kEntryName, kEntryColour, kEntryBreed};
};

TEST_F(GenericEntryTest, AGenericPageEditsARecordInsideItsEntrySheet)
{
    CEntryRegister cavies(EntryTestSchema(), 3);
    CRecord* pRecord = cavies.reg.BeginUpdate(1);
    CRecordSheet sheet(pRecord, FALSE, 0, "Cavy Details");
    CRecordTextsPage page(pRecord);
    // The qualified name calls the base class's AddPage directly, whatever CRecordSheet itself
    // does to add pages.
    sheet.CMyPropertySheet::AddPage(&page);
    // The layout is measured and the sheet's minimum page size set before the sheet opens, so the
    // page gets its full room from the start.
    FitSheetToEntryPages(sheet, {&page});
    EXPECT_EQ(sheet.m_sizeMinPage, page.m_layout.GetClientSize());
    std::vector<std::string> refused;
    EXPECT_EQ(EntryRunSheet(sheet,
                            [&](CRecordSheet& s) {
                                PumpPending();
                                EXPECT_EQ(GetClientSize(&page), s.m_sizeMinPage);
                                // A required field emptied is named by the record's sheet, which stays.
                                FieldWindow(page.m_layout, 1, 1)->SetWindowText("");
                                ClickButton(&s, IDOK);
                                refused = messages.Texts();
                                FieldWindow(page.m_layout, 1, 1)->SetWindowText("Cream");
                                FieldWindow(page.m_layout, 0, 1)->SetWindowText("Rosie");
                                ClickButton(&s, IDOK);
                            }),
              IDOK);
    EXPECT_EQ(refused.size(), 1u);
    // Read back from the register after the sheet has closed, to see what was kept and not just
    // what was typed. CancelUpdate then ends the use of the record without a change.
    CRecord* pEdited = cavies.reg.GetRecord(1);
    EXPECT_EQ(Text(pEdited->GetFieldText(kEntryName, 0)), "Rosie");
    EXPECT_EQ(Text(pEdited->GetFieldText(kEntryColour, 0)), "Cream");
    cavies.reg.CancelUpdate(pEdited);
}

} // namespace

namespace {

TEST_F(GenericEntryTest, ARecordChosenInTheSelectorIsAChangeAndTheValue)
{
    CSelectorCavies cavies;
    CChangeRecordingDlg dlg;
    const int none = CEntryRecordField::kNoRecord;
    dlg.m_layout.AddTextField("Name", nullptr, kEntryOptional, nullptr, "", 10, 0, 0);
    dlg.m_layout.AddRecordField("Sire", nullptr, 0, nullptr, none, 1, &cavies.reg, 1, "Cavies");
    EXPECT_EQ(RunEntryDialog(dlg,
                             [&](CGenericEntryDlg& d) {
                                 PumpPending();
                                 auto* field = dynamic_cast<CEntryRecordField*>(d.m_layout.GetField(1));
                                 ASSERT_NE(field, nullptr);
                                 EXPECT_EQ(Text(ControlText(&d, int(field->m_nSelectorId))),
                                           Text(kSelectorEmptyText));
                                 // This goes through the selector itself, so it counts as the
                                 // user's choice, unlike a value set through the layout.
                                 field->m_selector.SelectRecord(2);
                                 // The selector posts its news; the delivery is posted in turn.
                                 PumpUntil([&] { return !dlg.changed.empty(); }, 1000);
                                 EXPECT_EQ(dlg.changed, std::vector<int>{1});
                                 ClickButton(&d, IDOK);
                             }),
              IDOK);
    EXPECT_EQ(dlg.m_layout.GetIntValue(1), 2);
}

} // namespace

namespace {

TEST_F(GenericEntryTest, AStretchedFieldReachesTheRightEdgeOfTheWidest)
{
    CGenericEntryDlg dlg;
    dlg.m_layout.AddTextField("Sire", nullptr, kEntryOptional, nullptr, "", 10, 0, 0);
    dlg.m_layout.AddTextField("Dam", nullptr, int(kEntryOptional) | kEntryNewColumn, nullptr, "", 10, 0, 0);
    // Notes asks for a width of 5 and would end far short of the second column; the stretch flag
    // takes its edit to the right end of Dam, the widest row.
    dlg.m_layout.AddTextField("Notes", nullptr, int(kEntryOptional) | kEntryNewBand | kEntryStretch, nullptr,
                              "", 5, 0, 0);
    dlg.m_layout.AddButtonField("Pedigree...", nullptr, kEntryStretch, nullptr);
    RunEntryDialog(dlg, [](CGenericEntryDlg& d) {
        const int right = FieldRect(d, 1, 1).right;
        EXPECT_EQ(FieldRect(d, 2, 1).right, right);
        // The button field has no label, so its window 0 is the button itself.
        EXPECT_EQ(FieldRect(d, 3, 0).right, right);
        // A button stands in the control column, under the edit.
        EXPECT_EQ(FieldRect(d, 3, 0).left, FieldRect(d, 2, 1).left);
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(GenericEntryTest, AnOptionalFlagHasAThirdState)
{
    CGenericEntryDlg dlg;
    // The value 2 stands for the third state, open to a flag that may go unanswered; 0 and 1 are
    // no and yes.
    dlg.m_layout.AddFlagField("Shown", nullptr, kEntryOptional, nullptr, 2, nullptr, nullptr, nullptr);
    dlg.m_layout.AddFlagField("Class", nullptr, kEntryOptional | kEntryFlagRadios, nullptr, 2, "Adult",
                              "Junior", "Unknown");
    // Without the optional flag the third text is passed but not offered: the field has a label
    // and two choices, three windows, against four for Class.
    dlg.m_layout.AddFlagField("Pet", nullptr, kEntryFlagRadios, nullptr, 1, "No", "Yes", "Unknown");
    EXPECT_EQ(RunEntryDialog(dlg,
                             [](CGenericEntryDlg& d) {
                                 EXPECT_EQ(d.m_layout.GetCheck(0), 2);
                                 EXPECT_EQ(d.m_layout.GetCheck(1), 2);
                                 // The label and the three choices; a required flag offers two.
                                 EXPECT_EQ(d.m_layout.GetField(1)->m_windows.GetCount(), 4);
                                 EXPECT_EQ(d.m_layout.GetField(2)->m_windows.GetCount(), 3);
                                 d.m_layout.SetCheck(1, 0);
                                 ClickButton(&d, IDOK);
                             }),
              IDOK);
    EXPECT_EQ(dlg.m_layout.GetIntValue(0), 2);
    EXPECT_EQ(dlg.m_layout.GetIntValue(1), 0);
    EXPECT_EQ(dlg.m_layout.GetIntValue(2), 1);
}

} // namespace
