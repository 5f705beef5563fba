// The message helpers: formatting, finishing texts as sentences, the box types of the wrappers, and
// the one way a message ends the program.

#include "platform/base/Registry.h"
#include "platform/gui/Messages.h"
#include "resources/dialogs_framework.h"
#include "persist/FatalErrorRescue.h"
#include "persist/UserPrompts.h"
#include "platform/gui/DataExchange.h"
#include "ui/dialogs/DialogExtras.h"
#include "ui/dialogs/DialogPrompts.h"
#include "ui/dialogs/DialogUiServices.h"
#include "ui/dialogs/ProgressWnd.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/dialogs/MessageHelpers.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include "tests/ui/dialogs/FatalExit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Stands in for the application's entry point: records what would be shown and answers a set button.
struct CRecordedBox
{
    int calls = 0;
    CString text;
    CString caption;
    UINT type = 0;
    UINT ext = 0;
    CString prompt;
    // What the recorder returns as the pressed button. A test sets it before the call whose answer
    // it wants to steer.
    int answer = IDOK;
};
// Global because the entry point is a plain function without a context argument. SetUp replaces it
// whole, so counts and texts do not carry over from one test to the next.
CRecordedBox g_box;

int RecordingEntry(LPCTSTR text, LPCTSTR caption, UINT type, UINT, UINT ext, UINT, LPCTSTR prompt)
{
    ++g_box.calls;
    // The texts are copied into CStrings, since the caller's pointers need not stay valid after
    // this call returns.
    g_box.text = text;
    // A null caption or prompt name is recorded as an empty string, so the tests cannot tell null
    // from empty here.
    g_box.caption = caption ? caption : "";
    g_box.type = type;
    g_box.ext = ext;
    g_box.prompt = prompt ? prompt : "";
    return g_box.answer;
}

class MessageHelpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_box = CRecordedBox();
        SetMessageBoxEntryPoint(RecordingEntry);
    }
    void TearDown() override
    {
        // Both hooks are global, so they are taken out again even after a test that set just one
        // of them.
        SetMessageBoxEntryPoint(nullptr);
        SetFatalExitFunction(nullptr);
    }
};

// MessageBoxFV takes a va_list, which can only be made from a variadic function, so this one
// exists to build it. va_end has to come in the same function as va_start, after the last use of
// the list.
int CallCore(UINT type, LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    const int answer = MessageBoxFV(nullptr, 0, format, args, type, 0, 0);
    va_end(args);
    return answer;
}

} // namespace

TEST_F(MessageHelpers, TextsAreFinishedAsSentences)
{
    // The text is trimmed, its first letter raised, and a period with a space added unless it
    // already ends in a period, exclamation mark or question mark. Texts that do end so get no
    // trailing space either.
    const std::pair<const char*, const char*> cases[] = {
        {"  the litter was registered  ", "The litter was registered. "},
        {"Saved!", "Saved!"},
        {"Really delete it?", "Really delete it?"},
        {"Done.", "Done."},
        {"\xe9t\xe9 pedigree", "\xe9t\xe9 pedigree. "}, // only a-z are raised
    };
    for (const auto& [text, shown] : cases) {
        // The text goes in as an argument of "%s", so that the format itself stays fixed while the
        // finished result is checked.
        ShowInfoMsg(nullptr, 0, "%s", text);
        EXPECT_STREQ(g_box.text, shown) << text;
    }
}

TEST_F(MessageHelpers, EmptyTextShowsNothingAndAnswersCancel)
{
    // If a box were shown after all, it would answer Yes and AskYesNo would return TRUE, so the
    // answers below also give a wrong call away.
    g_box.answer = IDYES;
    // Three spaces are trimmed to nothing, so this counts as empty just as "" does.
    EXPECT_EQ(ShowInfoMsg(nullptr, 0, "%s", "   "), IDCANCEL);
    EXPECT_FALSE(AskYesNo(nullptr, 0, "%s", ""));
    EXPECT_EQ(AskYesNoCancel(nullptr, 0, " "), IDCANCEL);
    EXPECT_EQ(g_box.calls, 0);
    // One level below the wrappers an empty or null text gives -1, which is no button id, whereas
    // the wrappers turn it into Cancel.
    EXPECT_EQ(ShowMessageBox("", "Caption", 0, 0, 0, 0, nullptr), -1);
    EXPECT_EQ(ShowMessageBox(nullptr, "Caption", 0, 0, 0, 0, nullptr), -1);
}

TEST_F(MessageHelpers, WrappersFixTheBoxAndReadTheAnswer)
{
    struct Case
    {
        const char* name;
        // The call is stored and not made while the table is built, because the loop has to set
        // the box's answer first.
        std::function<int()> call;
        // Decimal sums of the flags: 36 is Yes/No (4) with the question icon (32), 292 adds 256
        // for the second button as default, and 547 is 35 plus 512 for the third. The warning icon
        // is 48, so 52 is 48 plus 4.
        UINT type;
        UINT ext;
        int answer;
        // Two-way questions reduce the button to TRUE or FALSE, whereas questions with three or
        // more answers and the plain messages hand the button id through unchanged.
        int result;
    };
    const Case cases[] = {
        {"AskYesNo", [] { return AskYesNo(nullptr, 0, "q"); }, 36, 0, IDYES, TRUE},
        {"AskYesNo no", [] { return AskYesNo(nullptr, 0, "q"); }, 36, 0, IDNO, FALSE},
        {"AskYesNoCaption", [] { return AskYesNoCaption(nullptr, "C", "q"); }, 36, 0, IDYES, TRUE},
        {"AskYesNoWarn", [] { return AskYesNoWarn(nullptr, 0, "q"); }, 52, 0, IDYES, TRUE},
        {"AskYesNoWarnCaption", [] { return AskYesNoWarnCaption(nullptr, "C", "q"); }, 52, 0, IDNO, FALSE},
        {"AskYesNoDefaultNo", [] { return AskYesNoDefaultNo(nullptr, 0, "q"); }, 292, 0, IDYES, TRUE},
        {"AskYesNoDefaultNoCaption", [] { return AskYesNoDefaultNoCaption(nullptr, "C", "q"); }, 292, 0, IDNO,
         FALSE},
        {"AskYesNoWarnDefaultNo", [] { return AskYesNoWarnDefaultNo(nullptr, 0, "q"); }, 308, 0, IDYES, TRUE},
        {"AskYesNoWarnDefaultNoCaption", [] { return AskYesNoWarnDefaultNoCaption(nullptr, "C", "q"); }, 308,
         0, IDYES, TRUE},
        {"AskOkCancel", [] { return AskOkCancel(nullptr, 0, "q"); }, 33, 0, IDOK, TRUE},
        {"AskOkCancel cancel", [] { return AskOkCancel(nullptr, 0, "q"); }, 33, 0, IDCANCEL, FALSE},
        {"AskYesNoCancel", [] { return AskYesNoCancel(nullptr, 0, "q"); }, 35, 0, IDNO, IDNO},
        {"AskYesNoCancelDefaultNo", [] { return AskYesNoCancelDefaultNo(nullptr, 0, "q"); }, 291, 0, IDCANCEL,
         IDCANCEL},
        {"AskYesNoCancelDefaultCancel", [] { return AskYesNoCancelDefaultCancel(nullptr, "C", "q"); }, 547, 0,
         IDYES, IDYES},
        {"AskYesNoCancelWarnDefaultCancel", [] { return AskYesNoCancelWarnDefaultCancel(nullptr, "C", "q"); },
         563, 0, IDYES, IDYES},
        {"AskMultiAnswer", [] { return AskMultiAnswer(nullptr, 0, "q"); }, 32, 0x104, IDC_MB_YES_TO_ALL,
         IDC_MB_YES_TO_ALL},
        {"AskYesNoAllDefaultNo", [] { return AskYesNoAllDefaultNo(nullptr, 0, "q"); }, 32, 0x204, IDNO, IDNO},
        {"AskYesYesAllNoDefaultNo", [] { return AskYesYesAllNoDefaultNo(nullptr, 0, "q"); }, 32, 0x206, IDNO,
         IDNO},
        {"AskYesNoAllCancelCaption", [] { return AskYesNoAllCancelCaption(nullptr, "C", "q"); }, 32, 0x403,
         IDC_MB_NO_TO_ALL, IDC_MB_NO_TO_ALL},
        {"ShowInfoMsg", [] { return ShowInfoMsg(nullptr, 0, "q"); }, 64, 0, IDOK, IDOK},
        {"ShowInfoMsgCaption", [] { return ShowInfoMsgCaption(nullptr, "C", "q"); }, 64, 0, IDOK, IDOK},
        {"ShowInfoMsgPrintable", [] { return ShowInfoMsgPrintable(nullptr, 0, "q"); }, 64, 0x1000, IDOK,
         IDOK},
        {"ShowInfoMsgPrintableCaption", [] { return ShowInfoMsgPrintableCaption(nullptr, "C", "q"); }, 64,
         0x1000, IDOK, IDOK},
        {"ShowWarningMsg", [] { return ShowWarningMsg(nullptr, 0, "q"); }, 48, 0, IDOK, IDOK},
        {"ShowWarningMsg2", [] { return ShowWarningMsg2(nullptr, 0, "q"); }, 48, 0, IDOK, IDOK},
        {"ShowWarningMsgEx", [] { return ShowWarningMsgEx(nullptr, "C", "q"); }, 48, 0, IDOK, IDOK},
    };
    for (const Case& c : cases) {
        // Set before the call, since the recorder reads it while the wrapper runs.
        g_box.answer = c.answer;
        EXPECT_EQ(c.call(), c.result) << c.name;
        EXPECT_EQ(g_box.type, c.type) << c.name;
        EXPECT_EQ(g_box.ext, c.ext) << c.name;
    }
}

TEST_F(MessageHelpers, CaptionAndPromptNameReachTheBox)
{
    // Here the first argument is the prompt's name instead of an owner window. It must arrive
    // unchanged, as it is the key under which a remembered answer is stored.
    AskYesNoCaption("BackupReminder", "Backup", "Back up now");
    EXPECT_STREQ(g_box.caption, "Backup");
    EXPECT_STREQ(g_box.prompt, "BackupReminder");
    // A caption id that is not in the string table gives an empty caption (the box shows the title).
    ShowInfoMsg(nullptr, 65000, "x");
    EXPECT_STREQ(g_box.caption, "");
}

TEST_F(MessageHelpers, FatalErrorEndsTheProcessOnlyThroughItsOwnPath)
{
    // An ordinary box with the stop icon alone comes back to its caller.
    g_box.answer = IDOK;
    // No exit function has been set yet, so coming back at all shows that the stop icon by itself
    // does not end the program.
    EXPECT_EQ(CallCore(MB_ICONHAND, "plain error in %s", "breeds.db"), IDOK);
    EXPECT_EQ(ShowMessageBox("Disk full.", nullptr, MB_ICONHAND, 0, 0, 0, nullptr), IDOK);

    // From here on an exit becomes an exception, which the test can catch and whose code it can
    // read.
    SetFatalExitFunction(ThrowingExit);
    // The rescue runs first, before the box, and once: a fatal error inside it does not run it again.
    const int boxesBefore = g_box.calls;
    int rescues = 0;
    // -1 can never be a number of boxes, so it would show that the rescue did not run.
    int boxesAtRescue = -1;
    // The former rescue is kept because this one refers to locals of the test and must not stay
    // installed after they are gone.
    const FatalErrorRescue previousRescue = SetFatalErrorRescue([&] {
        ++rescues;
        boxesAtRescue = g_box.calls;
        // This stands for a fatal error inside the rescue. Without a guard in RunFatalErrorRescue
        // the lambda would call itself without end; with it, rescues stays at 1.
        RunFatalErrorRescue();
    });
    try {
        ShowFatalErrorMsg(nullptr, 0, "data corruption error (%s)", "unpacking entry");
        // Reached only if the function comes back, which it must never do: callers rely on nothing
        // running after it.
        FAIL() << "ShowFatalErrorMsg returned";
    } catch (const CFatalExit& exit) {
        EXPECT_EQ(exit.code, 1);
    }
    SetFatalErrorRescue(previousRescue);
    EXPECT_EQ(rescues, 1);
    // The number of boxes seen by the rescue equals the number before the call, so the rescue came
    // ahead of the message.
    EXPECT_EQ(boxesAtRescue, boxesBefore);
    EXPECT_EQ(g_box.calls, boxesBefore + 1);
    // This is the same type as the ordinary error box above, so it is the function called, and not
    // the box type, that decides about ending the program.
    EXPECT_EQ(g_box.type, 0x10u);
    EXPECT_STREQ(g_box.text, "Data corruption error (unpacking entry). ");
}

TEST_F(MessageHelpers, OpeningMessageIsShownAsTextNeverAsAFormat)
{
    class CExtras : public CDialogExtras
    {
    public:
        BOOL RunModalOK() override { return FALSE; }
        CWnd* GetWindow() override { return nullptr; }
    } extras;
    // Used as a format, this text would read arguments that were never passed for %s and %d, and
    // "%%" would shrink to a single "%". The expected text keeps all of them as typed.
    extras.m_strMessage = "Prices rose by 100%s and %d%% overnight";
    extras.m_strMessageCaption = "Configure Breeds";
    extras.m_strPromptName = "PromptConfigureBreeds";
    extras.ShowOpeningMessage();
    // The message is still finished as a sentence, so a period and a space are added.
    EXPECT_STREQ(g_box.text, "Prices rose by 100%s and %d%% overnight. ");
    EXPECT_STREQ(g_box.caption, "Configure Breeds");
    EXPECT_STREQ(g_box.prompt, "PromptConfigureBreeds");
    EXPECT_EQ(g_box.type, 64u);
}

TEST(MessageHelperTexts, LastErrorTextIsTrimmedAndQuoted)
{
    // errno is set right before the call because any library function in between may change it.
    errno = ENOENT;
    EXPECT_STREQ(GetLastErrorText(), "'No such file or directory'");
    // An unknown number gives an empty text. GetLastErrorText puts its quotes around whatever it
    // gets, so the same case shows there as two quotes with nothing inside.
    EXPECT_STREQ(GetSystemErrorText(99999), "");
    errno = 99999;
    EXPECT_STREQ(GetLastErrorText(), "''");
}

TEST_F(MessageHelpers, PromptsOfTheLowerLayersGoThroughTheBoxAsFinishedTexts)
{
    // Connects the UserAsk and UserShow functions, which know nothing of windows, to the box.
    // Without it they would not reach the recorder.
    InstallDialogPrompts();
    // The call offers Yes as its default, so getting No shows that the answer came from the box.
    g_box.answer = IDNO;
    EXPECT_EQ(
        UserAskYesNoCancel("PromptSaveSettings", "Save the settings of 100%s of ~Animal~?", EAnswer::yes),
        IDNO);
    // Both "%s" and the term marks around Animal stay as they are, so the text is neither
    // formatted nor substituted again on its way to the box.
    EXPECT_STREQ(g_box.text, "Save the settings of 100%s of ~Animal~?");
    EXPECT_EQ(g_box.type, 35u);
    EXPECT_STREQ(g_box.prompt, "PromptSaveSettings");

    g_box.answer = IDYES;
    // This variant takes no prompt name, and the empty name recorded below replaces the one left
    // from the question before.
    EXPECT_TRUE(UserAskYesNo("Use the terms of %d this database?", EAnswer::yes));
    EXPECT_STREQ(g_box.text, "Use the terms of %d this database?");
    EXPECT_STREQ(g_box.prompt, "");

    // As a format, "%n" would make the formatter write through a pointer that nobody passed, so
    // this text must be treated as plain text.
    UserShowInfo("%n settings were saved.");
    EXPECT_STREQ(g_box.text, "%n settings were saved.");
    EXPECT_EQ(g_box.type, 64u);

    ShowDataExchangeMessage(nullptr, "Please enter a number.");
    EXPECT_STREQ(g_box.text, "Please enter a number.");
    EXPECT_EQ(g_box.type, 48u);

    // A settings file beyond its format's bounds is moved aside, and the user hears where it went.
    CTempSettingsFolder settings;
    // The key name is followed by 1200 backslashes, far more than the format allows.
    settings.WriteFile("[HKEY_CURRENT_USER" + std::string(2 * 600, '\\') + "]\n");
    // Emptied so that the search below cannot match the text of an earlier box.
    g_box.text.Empty();
    HKEY key = nullptr;
    // Opening the key is what brings up the notice. The rejected file contributes no keys, so
    // Software is not found.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // Compared only up to ".bad-", as the rest of the new name is left open here.
    EXPECT_NE(g_box.text.Find(CString::FromUtf8(settings.FilePath()) + ".bad-"), -1)
        << g_box.text.GetString();
    EXPECT_EQ(g_box.type, 48u);
}

// An entry point of the application's own hears a UTF-8 notice in the program's letters.
TEST_F(MessageHelpers, AUtf8NoticeReachesAnEntryPointInWindows1252)
{
    InstallDialogPrompts();
    // The bytes C3 BC are the UTF-8 form of u with two dots, which is the single byte FC in
    // Windows-1252. The four-byte character has no place in that set and becomes one question
    // mark.
    UserShowPromptedInfoUtf8("FinalImportStats", "2 values of Name: 'Z\xC3\xBCrich', '\xF0\x9F\x90\xB9'");
    EXPECT_EQ(g_box.calls, 1);
    // The text ends with a quote and not with a sentence mark, so a period and a space are added.
    // The question mark inside it does not count.
    EXPECT_STREQ(g_box.text, "2 values of Name: 'Z\xFCrich', '?'. ");
    EXPECT_EQ(g_box.type, 64u);
    EXPECT_STREQ(g_box.prompt, "FinalImportStats");
}

TEST_F(MessageHelpers, ServicesBelowTheUserInterfaceGetTheBoxAndTheProgressWindow)
{
    CDialogUiServices services;
    // A button that can only come from the recorder, so getting it back shows that the service
    // passed the box's answer on.
    g_box.answer = IDOK;
    // A stop icon alone from a service is an ordinary error: it comes back.
    EXPECT_EQ(
        services.ShowMessage("Unable to determine temporary files folder.\n\nAssuming /tmp/", MB_ICONHAND, 0),
        IDOK);
    // The text arrives without an added period although it ends in a slash: texts from a service
    // count as finished, and their line breaks are kept.
    EXPECT_STREQ(g_box.text, "Unable to determine temporary files folder.\n\nAssuming /tmp/");
    const std::unique_ptr<CProgressDisplay> display = services.CreateProgressDisplay();
    // The service promises only the CProgressDisplay interface, so the cast checks which window is
    // behind it. It also fails on a null pointer.
    EXPECT_TRUE(dynamic_cast<CProgressWnd*>(display.get()));
}
