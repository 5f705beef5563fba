// The program's message box on screen: its buttons, default button, Esc, sizing, the "don't show
// again" check box and the answers it remembers.

#include "tests/support/DialogTemplates.h"
#include "tests/support/ModalDialogs.h"

#include "persist/PromptAnswers.h"
#include "persist/SettingsGroups.h"
#include "persist/UserPrompts.h"
#include "persist/ProfileValues.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Messages.h"
#include "platform/gui/WinApp.h"
#include "resources/dialogs_framework.h"
#include "ui/dialogs/DialogPrompts.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/dialogs/MyMessageBoxDlg.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "tests/ui/dialogs/FatalExit.h"
#include "platform/base/Resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Raises the program's message box through the functions other code uses and checks both what is
// on screen and what the caller gets back. A test arms a callback with WhenDialogShows and then
// makes a call that does not return until the box is answered, so the callback has to read the
// controls and press the button, leaving its findings in locals. Remembered answers live in
// PromptAnswers, and the print and fatal-exit functions are replaceable globals; the fixture
// clears all three after each test so that one test cannot answer or alter the box of the next.
constexpr DWORD kOwningDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The ids ButtonsOf searches for. A button whose id is absent here would go unnoticed in the
// comparisons, so a new kind of button has to be added; the order does not matter because the
// result is sorted by position.
const int kAllIds[] = {IDCANCEL,          IDOK,
                       IDC_MB_OK_TO_ALL,  IDYES,
                       IDC_MB_YES_TO_ALL, IDNO,
                       IDC_MB_NO_TO_ALL,  IDRETRY,
                       IDC_MB_RETRY_ALL,  IDABORT,
                       IDC_MB_ABORT_ALL,  IDIGNORE,
                       IDC_MB_IGNORE_ALL, IDC_MB_PRINT_INFO};

// The buttons of the box, left to right.
std::vector<int> ButtonsOf(CDialog* box)
{
    // Pairs sort by left edge first, which turns search order into reading order. IDNO at 120 and
    // IDYES at 200 give {IDNO, IDYES}, whatever their ids.
    std::vector<std::pair<int, int>> found;
    for (const int id : kAllIds) {
        // A control can exist in the box and still be hidden, so presence alone does not count as
        // a button shown.
        if (CWnd* button = box->GetDlgItem(id); button && button->IsWindowVisible()) {
            CRect rect;
            button->GetWindowRect(&rect);
            found.emplace_back(rect.left, id);
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<int> ids;
    for (const auto& [left, id] : found)
        ids.push_back(id);
    return ids;
}

struct CPrinted
{
    int calls = 0;
    CString caption;
    CString text;
};
CPrinted g_printed;

void RecordPrint(CWnd*, LPCTSTR caption, LPCTSTR text)
{
    ++g_printed.calls;
    g_printed.caption = caption;
    g_printed.text = text;
}

class MyMessageBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDialogPrompts();
        PromptAnswers.RemoveAll();
        // A fatal exit would end the test process; with this replacement it surfaces as an
        // exception that a test can check.
        SetFatalExitFunction(ThrowingExit);
    }
    void TearDown() override
    {
        PromptAnswers.RemoveAll();
        SetFatalExitFunction(nullptr);
        SetPrintInfoFunction(nullptr);
        PumpPending();
    }
};

} // namespace

TEST_F(MyMessageBox, ButtonsDefaultAndEscapeOfEachKindOfBox)
{
    // One kind of box and what it must do. In these rows the third hex digit of ext is the
    // zero-based place of the default button: 0x104 gives place 1, Yes to All; 0x206 place 2, No;
    // 0x403 place 4, Cancel.
    struct Case
    {
        UINT type;
        UINT ext;
        std::vector<int> buttons;
        int defaultId;
        int escapeAnswer; // 0: Esc leaves the box open
        int pressed;      // clicked when Esc did not close it
    };
    // Esc gives Cancel where there is a Cancel button and OK where OK stands alone. Where neither
    // holds, as with Yes/No or Abort/Retry/Ignore, it must leave the box open, and pressed then
    // names the button that closes it.
    const Case cases[] = {
        {36, 0, {IDYES, IDNO}, IDYES, 0, IDNO},
        {32,
         0x104,
         {IDYES, IDC_MB_YES_TO_ALL, IDNO, IDC_MB_NO_TO_ALL},
         IDC_MB_YES_TO_ALL,
         0,
         IDC_MB_NO_TO_ALL},
        {32, 0x206, {IDYES, IDC_MB_YES_TO_ALL, IDNO}, IDNO, 0, IDC_MB_YES_TO_ALL},
        {32, 0x403, {IDYES, IDC_MB_YES_TO_ALL, IDNO, IDC_MB_NO_TO_ALL, IDCANCEL}, IDCANCEL, IDCANCEL, 0},
        {1, 4, {IDOK, IDCANCEL}, IDOK, IDCANCEL, 0},
        {64, 0, {IDOK}, IDOK, IDOK, 0},
        {2, 0, {IDABORT, IDRETRY, IDIGNORE}, IDABORT, 0, IDIGNORE},
    };
    for (const Case& c : cases) {
        std::vector<int> buttons;
        int focusId = 0;
        int defaultId = 0;
        bool openAfterEsc = false;
        CString caption;
        WhenDialogShows([&](CDialog* box) {
            buttons = ButtonsOf(box);
            box->GetWindowText(caption);
            if (c.ext == 0x403) SaveShot(box, "messagebox_five_buttons");
            // The control that has the focus in the box (the box need not be the active window yet).
            if (CWnd* focus = CWnd::FromQWidget(box->GetQWidget()->focusWidget()))
                focusId = focus->GetDlgCtrlID();
            defaultId = LOWORD(box->GetDefID());
            PressKey(box, Qt::Key_Escape);
            openAfterEsc = box->IsWindowVisible();
            if (openAfterEsc) ClickButton(box, c.pressed);
        });
        const int answer =
            ShowMyMessageBox(nullptr, "Replace the stored pedigree?", "Pedigree", c.type, c.ext, 0, nullptr);
        const auto where = testing::Message() << "type " << c.type << " ext " << std::hex << c.ext;
        EXPECT_EQ(buttons, c.buttons) << where;
        EXPECT_EQ(defaultId, c.defaultId) << where;
        EXPECT_EQ(focusId, c.defaultId) << where;
        EXPECT_STREQ(caption, "Pedigree") << where;
        EXPECT_EQ(openAfterEsc, c.escapeAnswer == 0) << where;
        EXPECT_EQ(answer, c.escapeAnswer ? c.escapeAnswer : c.pressed) << where;
    }
}

TEST_F(MyMessageBox, IconOfTheTypeIsInItsStatic)
{
    // The last row has no icon bits at all and still expects the asterisk, which is the icon used
    // when the type names none.
    const std::pair<UINT, UINT> cases[] = {{MB_ICONHAND | MB_OKCANCEL, IDI_HAND},
                                           {MB_ICONQUESTION, IDI_QUESTION},
                                           {MB_ICONEXCLAMATION, IDI_EXCLAMATION},
                                           {MB_ICONASTERISK, IDI_ASTERISK},
                                           {MB_OK, IDI_ASTERISK}};
    for (const auto& [type, iconId] : cases) {
        LRESULT shown = 0;
        WhenDialogShows([&](CDialog* box) {
            shown = box->GetDlgItem(IDC_MB_ICON)->SendMessage(STM_GETICON);
            box->EndDialog(IDOK);
        });
        ShowMyMessageBox(nullptr, "Checked.", "Check", type, 0, 0, nullptr);
        // The system's icons are shared: the box shows the very handle that loading them gives.
        EXPECT_EQ(shown, LRESULT(LoadIcon(nullptr, MAKEINTRESOURCE(iconId)))) << "type " << type;
    }
}

TEST_F(MyMessageBox, ButtonsFollowTheTextInTheTabOrder)
{
    std::vector<int> order;
    WhenDialogShows([&](CDialog* box) {
        // Windows takes the tab order from the order of sibling controls, so walking GW_HWNDNEXT
        // from the text lists the controls as Tab would reach them.
        for (CWnd* w = box->GetDlgItem(IDC_MB_TEXT); w; w = w->GetWindow(GW_HWNDNEXT))
            order.push_back(w->GetDlgCtrlID());
        box->EndDialog(IDCANCEL);
    });
    ShowMyMessageBox(nullptr, "Save the changes?", "Save", 35, 0, 0, nullptr);
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4),
              (std::vector<int>{IDC_MB_TEXT, IDYES, IDNO, IDCANCEL}));
}

TEST_F(MyMessageBox, ShortTextKeepsTheTemplateSizeLongTextWidensWithinTheWorkArea)
{
    CRect shortBox;
    WhenDialogShows([&](CDialog* box) {
        box->GetWindowRect(&shortBox);
        ClickButton(box, IDOK);
    });
    ShowMyMessageBox(nullptr, "Saved.", "Save", 64, 0, 0, nullptr);

    CString longText;
    for (int i = 0; i < 60; ++i)
        longText += "The mating of these two cavies repeats a line that is already close. ";
    CRect longBox;
    bool textFits = false;
    WhenDialogShows([&](CDialog* box) {
        box->GetWindowRect(&longBox);
        CWnd* text = box->GetDlgItem(IDC_MB_TEXT);
        auto* label = qobject_cast<QLabel*>(text->GetQWidget());
        // heightForWidth is the height the wrapped text needs at the label's present width; if the
        // label is at least that tall, no line is cut. A control that is not a QLabel leaves the
        // result false.
        textFits = label && label->heightForWidth(label->width()) <= label->height();
        SaveShot(box, "messagebox_long");
        ClickButton(box, IDOK);
    });
    ShowMyMessageBox(nullptr, longText, "Long", 64, 0, 0, nullptr);

    const int area = QGuiApplication::primaryScreen()->availableGeometry().width();
    EXPECT_GT(longBox.Width(), shortBox.Width());
    EXPECT_GT(longBox.Height(), shortBox.Height());
    // The text control grows to at most nine tenths of the work area; the frame adds a little.
    EXPECT_LE(longBox.Width(), area * 9 / 10 + 100);
    EXPECT_TRUE(textFits) << "the text is cut off";
}

TEST_F(MyMessageBox, TickedPromptRemembersTheButtonPressedNotTheDefault)
{
    // A Yes/No question whose default is No: the user ticks the box and answers Yes.
    bool hadCheckBox = false;
    CString checkText;
    WhenDialogShows([&](CDialog* box) {
        hadCheckBox = box->GetDlgItem(IDC_MB_DONT_SHOW) != nullptr;
        checkText = ControlText(box, IDC_MB_DONT_SHOW);
        SaveShot(box, "messagebox_prompt");
        ClickButton(box, IDC_MB_DONT_SHOW);
        ClickButton(box, IDYES);
    });
    EXPECT_TRUE(AskYesNoDefaultNo("RunTutorialPrompt", 0, "Would you like to run the tutorial"));
    EXPECT_TRUE(hadCheckBox);
    EXPECT_STREQ(checkText, "Please don't ask me this question in future");

    int stored = 0;
    ASSERT_TRUE(PromptAnswers.Lookup("RunTutorialPrompt", stored));
    // IDYES is 6, so the table holds -(6 + 1) = -7, and ShouldShowMessagePrompt turns that back
    // into 6. Had the default No (7) been remembered, -8 would be stored.
    EXPECT_EQ(stored, -(IDYES + 1));
    int answer = 0;
    EXPECT_FALSE(ShouldShowMessagePrompt("RunTutorialPrompt", &answer));
    EXPECT_EQ(answer, IDYES);

    // The next call answers Yes without a box.
    bool shown = false;
    // No box is expected here, so nothing uses this callback up. It refers to a local by
    // reference, which is why its flag is kept and set once the wait is over.
    auto watch = WhenDialogShows([&](CDialog* box) {
        shown = true;
        box->EndDialog(IDNO);
    });
    EXPECT_TRUE(AskYesNoDefaultNo("RunTutorialPrompt", 0, "Would you like to run the tutorial"));
    // The condition is never true, so events are handled for the full wait, giving a box that
    // opens late the chance to be noticed.
    PumpUntil([] { return false; }, 50);
    *watch = true;
    EXPECT_FALSE(shown);

    // Stored with the other settings as "count,name=number".
    ExchangeSettingsMessageBoxes(nullptr, 0);
    EXPECT_STREQ(GetProfileLongString("MessageBoxes", "Settings", ""), "1,RunTutorialPrompt=-7");
    // Empties the table so that the answer found below can only have come from the stored
    // settings. The second argument gives the direction: 0 wrote them, 1 reads them back.
    PromptAnswers.RemoveAll();
    ExchangeSettingsMessageBoxes(nullptr, 1);
    EXPECT_FALSE(ShouldShowMessagePrompt("RunTutorialPrompt", &answer));
    EXPECT_EQ(answer, IDYES);
}

TEST_F(MyMessageBox, TickedPromptAnsweredWithCancelStoresNothing)
{
    WhenDialogShows([&](CDialog* box) {
        ClickButton(box, IDC_MB_DONT_SHOW);
        ClickButton(box, IDCANCEL);
    });
    // The tick counts only together with a real answer: after Cancel no entry is made, and the
    // question will be asked again next time.
    EXPECT_EQ(AskYesNoCancel("PromptSaveSettings", 0, "Save the changed settings"), IDCANCEL);
    int stored = 0;
    EXPECT_FALSE(PromptAnswers.Lookup("PromptSaveSettings", stored));
    EXPECT_TRUE(ShouldShowMessagePrompt("PromptSaveSettings"));
}

// SetUp has installed a fatal exit that throws, so taking the fatal path would fail the
// EXPECT_NO_THROW and IDOK would never come back.
TEST_F(MyMessageBox, ErrorBoxWithTheStopIconReturnsToItsCaller)
{
    CString checkText;
    WhenDialogShows([&](CDialog* box) {
        checkText = ControlText(box, IDC_MB_DONT_SHOW);
        ClickButton(box, IDOK);
    });
    // Exactly MB_ICONHAND, with a prompt name: an ordinary error, not the fatal path.
    EXPECT_NO_THROW(EXPECT_EQ(
        ShowMessageBox("The file could not be opened.", nullptr, MB_ICONHAND, 0, 0, 0, "EmptyImportError"),
        IDOK));
    EXPECT_STREQ(checkText, "Please don't show me this error message in future");
}

TEST_F(MyMessageBox, AWarningThatCanBeSwitchedOffIsNoErrorMessage)
{
    CString checkText;
    WhenDialogShows([&](CDialog* box) {
        checkText = ControlText(box, IDC_MB_DONT_SHOW);
        SaveShot(box, "messagebox_warning_prompt");
        ClickButton(box, IDOK);
    });
    EXPECT_EQ(ShowMessageBox("Some windows will not fit on this screen.", nullptr, MB_OK | MB_ICONEXCLAMATION,
                             0, 0, 0, "DisplaySizeWarning"),
              IDOK);
    // The wording follows the kind of box: this warning says "this message", the stop icon above
    // says "this error message", and a question has its own sentence.
    EXPECT_STREQ(checkText, "Please don't show me this message in future");
}

TEST_F(MyMessageBox, PrintInfoPrintsTheTextAndLeavesTheBoxOpen)
{
    SetPrintInfoFunction(RecordPrint);
    g_printed = CPrinted();
    bool openAfterPrint = false;
    WhenDialogShows([&](CDialog* box) {
        SaveShot(box, "messagebox_printinfo");
        ClickButton(box, IDC_MB_PRINT_INFO);
        openAfterPrint = box->IsWindowVisible();
        // Esc ends the box after printing. OK is its one answer, so the call returns IDOK, as the
        // print button itself yields no answer.
        PressKey(box, Qt::Key_Escape);
    });
    EXPECT_EQ(ShowInfoMsgPrintableCaption(nullptr, "Search Result", "%d records found\nin %s", 12, "Animals"),
              IDOK);
    EXPECT_TRUE(openAfterPrint);
    EXPECT_EQ(g_printed.calls, 1);
    EXPECT_STREQ(g_printed.caption, "Search Result");
    // The printed text is the finished message: the line feed has become a carriage return and
    // line feed, and a full stop and a space close the sentence.
    EXPECT_STREQ(g_printed.text, "12 records found\r\nin Animals. ");
}

// A notice of the lower layers in UTF-8 (names as a file wrote them) is shown whole, finished as a
// sentence; what the box prints is its Windows-1252 form.
TEST_F(MyMessageBox, AUtf8NoticeShowsLettersTheProgramCannotKeep)
{
    SetPrintInfoFunction(RecordPrint);
    g_printed = CPrinted();
    QString shown;
    CString checkText;
    WhenDialogShows([&](CDialog* box) {
        if (const auto* label = qobject_cast<const QLabel*>(box->GetDlgItem(IDC_MB_TEXT)->GetQWidget()))
            shown = label->text();
        checkText = ControlText(box, IDC_MB_DONT_SHOW);
        SaveShot(box, "messagebox_utf8_notice");
        ClickButton(box, IDOK);
    });
    UserShowPromptedInfoUtf8("FinalImportStats", "record 3 '\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81' "
                                                 "stored as 'Z\xC3\xBCrich \xF0\x9F\x90\xB9'");
    // Only the first letter and the ending differ from the text passed in: a capital R and a full
    // stop with a space. The UTF-8 names between the quotes come through untouched.
    EXPECT_EQ(shown, QString::fromUtf8("Record 3 '\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81' stored as "
                                       "'Z\xC3\xBCrich \xF0\x9F\x90\xB9'. "));
    EXPECT_STREQ(checkText, "Please don't show me this message in future");
}

TEST_F(MyMessageBox, BoxWithoutCaptionShowsTheApplicationTitle)
{
    CString caption;
    WhenDialogShows([&](CDialog* box) {
        box->GetWindowText(caption);
        SaveShot(box, "messagebox_warning");
        ClickButton(box, IDOK);
    });
    ShowWarningMsg(nullptr, 0, "The ~Animal~ %s has no sire", "Bramble");
    EXPECT_STREQ(caption, GetApplicationTitle());
    EXPECT_FALSE(caption.IsEmpty());
}

TEST_F(MyMessageBox, BoxBelongsToTheActiveWindowElseToTheMainWindow)
{
    CWinApp app("Pellidor");
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, "PellidorTestMain", "Main", WS_POPUP | WS_CAPTION, 0, 0, 200, 150, nullptr,
                              nullptr));
    app.m_pMainWnd = &main;
    // Raises a box with no parent named and returns the owner it chose. The owner is read inside
    // the callback, while the box still has a window.
    const auto ownerOfBox = [] {
        CWnd* owner = nullptr;
        WhenDialogShows([&](CDialog* box) {
            owner = box->GetOwner();
            ClickButton(box, IDOK);
        });
        ShowMessageBox("The sire is missing.", "Check", MB_OK, 0, 0, 0, nullptr);
        return owner;
    };

    // A warning raised while a dialog is active stays over that dialog.
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate(kOwningDialogStyle, 120, 60, "Animal", {}), &main));
    dialog.ShowWindow(SW_SHOW);
    QApplication::setActiveWindow(dialog.GetQWidget());
    EXPECT_EQ(ownerOfBox(), &dialog);

    dialog.DestroyWindow();
    // With no active window left, the choice of owner falls through to the application's main
    // window.
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(ownerOfBox(), &main);
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
}

TEST_F(MyMessageBox, QuestionsOfTheLowerLayersStartOnTheDefaultTheirCallerNames)
{
    // Each question as code below the interface asks it, shown by the real box; Enter answers it.
    struct Case
    {
        const char* what;
        std::function<int()> ask;
        std::vector<int> buttons;
        int defaultId;
    };
    const auto yesNo = [](LPCTSTR text, EAnswer start) {
        // Captured by value: text and start are parameters of a call that has returned by the time
        // the question is asked. The bool result is mapped to IDYES or IDNO.
        return [=] { return UserAskYesNo(text, start) ? IDYES : IDNO; };
    };
    const Case cases[] = {
        {"Yes/No, Yes", yesNo("Accept the terms of this database?", EAnswer::yes), {IDYES, IDNO}, IDYES},
        {"Yes/No, No",
         yesNo("Show.bak already exists.\n\nDo you want to overwrite it?", EAnswer::no),
         {IDYES, IDNO},
         IDNO},
        {"suppressible Yes/No, No",
         [] {
             // SetUp emptied PromptAnswers, so this named question does appear; a remembered
             // answer would skip the box and leave the callback waiting.
             return UserAskPromptedYesNo("WarnOnLengthySearch", "Search 2001 records?", EAnswer::no) ? IDYES
                                                                                                     : IDNO;
         },
         {IDYES, IDNO},
         IDNO},
        {"Yes/No/Cancel, Yes",
         [] { return UserAskYesNoCancel(nullptr, "Save first?", EAnswer::yes); },
         {IDYES, IDNO, IDCANCEL},
         IDYES},
        {"Yes/No/Cancel, No",
         [] { return UserAskYesNoCancel(nullptr, "Reset your own form templates too?", EAnswer::no); },
         {IDYES, IDNO, IDCANCEL},
         IDNO},
        {"Yes/No/Cancel, Cancel",
         [] { return UserAskYesNoCancel(nullptr, "Replace the links?", EAnswer::cancel); },
         {IDYES, IDNO, IDCANCEL},
         IDCANCEL},
    };
    for (const Case& c : cases) {
        std::vector<int> buttons;
        int defaultId = 0;
        int focusId = 0;
        WhenDialogShows([&](CDialog* box) {
            buttons = ButtonsOf(box);
            defaultId = LOWORD(box->GetDefID());
            if (CWnd* focus = CWnd::FromQWidget(box->GetQWidget()->focusWidget()))
                focusId = focus->GetDlgCtrlID();
            // Enter presses the default button, so the answer must be the same id as the default
            // and the focus read just before.
            PressKey(box, Qt::Key_Return);
        });
        const int answer = c.ask();
        EXPECT_EQ(buttons, c.buttons) << c.what;
        EXPECT_EQ(defaultId, c.defaultId) << c.what;
        EXPECT_EQ(focusId, c.defaultId) << c.what;
        EXPECT_EQ(answer, c.defaultId) << c.what << ": Enter";
    }
}
