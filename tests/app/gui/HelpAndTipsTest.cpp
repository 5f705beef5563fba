// The help entry point, the maker's links, the tutorials and the Tip of the Day over the program's
// own tips.

#include "app/gui/Help.h"
#include "app/gui/TipDlg.h"

#include "persist/ResourceStream.h"
#include "platform/gui/PropertySheet.h"
#include "resources/backups.h"
#include "resources/record_entry.h"
#include "resources/main_window.h"
#include "resources/tips.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/Path.h"
#include "ui/dialogs/DialogUiServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Records what would be opened instead of opening it; messages reach the recorder's box.
class COpenRecorder : public CDialogUiServices
{
public:
    // The services in force before are put back, so that the program's own stay installed for the
    // tests that follow.
    COpenRecorder() : m_previous(GetUiServices()) { SetUiServices(this); }
    ~COpenRecorder() override { SetUiServices(&m_previous); }
    // Reports success without launching anything, so the caller goes on as after a real opening
    // and the test reads the target from m_opened. Targets are kept in call order, which lets a
    // test compare the whole list at once.
    int OpenWithDesktop(LPCTSTR target, BOOL) override
    {
        m_opened.push_back(target);
        return kOpenSucceeded;
    }
    std::vector<std::string> m_opened;

private:
    // A reference, bound in the initializer list before the constructor body installs this object;
    // bound any later, it would refer to the recorder itself. The earlier services must outlive
    // the recorder, as the destructor hands their address back.
    CUiServices& m_previous;
};

// GoogleTest builds a new fixture for each test, so each starts with an empty m_opened. m_ui is a
// member: it is in force before SetUp runs and until after TearDown.
class HelpCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder =
            std::filesystem::temp_directory_path() / "pellidor-help-test" / "Pellidor-Help-BritishEnglish";
        // Clears what an interrupted run may have left under the fixed folder name, so that only
        // the three pages written below exist.
        std::filesystem::remove_all(m_folder.parent_path());
        std::filesystem::create_directories(m_folder);
        // Each stream is a temporary that closes at the end of its statement, so the pages are
        // complete on disk before a test asks for them.
        for (const char* page : {"index.html", "176073.html", "176176.html"})
            std::ofstream(m_folder / page) << "<html></html>";
    }
    void TearDown() override
    {
        // The folder setting is not part of the fixture; left in place, it would point later tests
        // at the directory deleted on the next line.
        SetHelpFolder(nullptr);
        std::filesystem::remove_all(m_folder.parent_path());
    }
    CString Page(const char* name) const { return JoinPath(CString::FromUtf8(m_folder.string()), name); }

    std::filesystem::path m_folder;
    COpenRecorder m_ui;
};

TEST_F(HelpCommands, RequestsOpenTheMappedPageAndWithoutTheFolderWarnWithItsName)
{
    SetHelpFolder(CString::FromUtf8(m_folder.string()));
    CMessageRecorder messages;
    // Topic 131477 maps to 176176.html and the FAQ topic to 176073.html, while the finder request
    // takes no topic and opens index.html. Command 2 is refused: it returns false and leaves
    // neither an opened page nor a message.
    EXPECT_TRUE(ShowHelp(131477, kHelpContext));
    EXPECT_TRUE(ShowHelp(kFaqTopic, kHelpContext));
    EXPECT_TRUE(ShowHelp(0, kHelpFinder));
    EXPECT_FALSE(ShowHelp(131477, 2));
    const std::vector<std::string> expected{
        std::string(Page("176176.html")), std::string(Page("176073.html")), std::string(Page("index.html"))};
    EXPECT_EQ(m_ui.m_opened, expected);
    EXPECT_TRUE(messages.Texts().empty());

    // Only the innermost folder goes and the setting stays, so the same request that succeeded
    // above now fails. The warning quotes the folder's last name, not its whole path.
    std::filesystem::remove_all(m_folder);
    EXPECT_FALSE(ShowHelp(131477, kHelpContext));
    EXPECT_EQ(m_ui.m_opened.size(), 3u) << "nothing else happens";
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string warning = messages.Texts()[0];
    EXPECT_NE(warning.find("cannot locate the help file:\n- Pellidor-Help-BritishEnglish."),
              std::string::npos);
    EXPECT_NE(warning.find(kMakerWebSite), std::string::npos);
}

TEST(HelpDialogOf, ADialogAsksForItsOwnPageAndASheetForThePageInFront)
{
    CDialog dialog(IDD_DATABASE_PROPERTIES);
    EXPECT_EQ(HelpDialogOf(&dialog), UINT(IDD_DATABASE_PROPERTIES));
    CPropertyPage notes(IDD_RECORD_NOTES_PAGE);
    CPropertyPage admin(IDD_RECORD_ADMIN_PAGE);
    // The last argument selects the starting page by zero-based index: 1 is the admin page,
    // although notes was added first. The sheet is never shown, so the answer has to come from
    // that selection alone.
    CPropertySheet sheet("Record", nullptr, 1);
    sheet.AddPage(&notes);
    sheet.AddPage(&admin);
    EXPECT_EQ(HelpDialogOf(&sheet), UINT(IDD_RECORD_ADMIN_PAGE));
    CPropertySheet empty("Record");
    empty.m_nIDHelp = IDD_DATABASE_PROPERTIES;
    EXPECT_EQ(HelpDialogOf(&empty), UINT(IDD_DATABASE_PROPERTIES)) << "a sheet without pages keeps its own";
    EXPECT_EQ(HelpDialogOf(nullptr), 0u);
}

TEST_F(HelpCommands, TheMakersAddressesAreTheProgramsOwnWebAndMailAddresses)
{
    EXPECT_TRUE(OpenMakerWebSite());
    EXPECT_TRUE(MailMaker());
    const std::vector<std::string> expected{kMakerWebSite, std::string("mailto:") + kMakerMailAddress};
    EXPECT_EQ(m_ui.m_opened, expected);
}

TEST_F(HelpCommands, TutorialCommandsOpenTheirTutorialOrWarnWhenThereAreNone)
{
    CMessageRecorder messages;
    CStringArray tutorials;
    // With an empty list the command still counts as handled: it returns true and warns, whichever
    // tutorial was asked for.
    EXPECT_TRUE(RunTutorialCommand(tutorials, ID_HELP_TUTORIAL + 3));
    ASSERT_EQ(messages.Texts().size(), 1u);
    // rfind limited to position 0 can match only at the very start, so this checks how the message
    // begins and leaves the rest of its text free.
    EXPECT_EQ(messages.Texts()[0].rfind("Cannot locate tutorial help files", 0), 0u);

    tutorials.Add("/opt/pellidor/TutorialBritishEnglish/1-Getting-Started.html");
    tutorials.Add("/opt/pellidor/TutorialBritishEnglish/2-Pedigrees.html");
    // The offset from ID_HELP_TUTORIAL is a zero-based index: +1 opens the second entry,
    // 2-Pedigrees.html. With two entries, +2 is handled but opens nothing, whereas +100 and -1 lie
    // outside the command range and return false.
    EXPECT_TRUE(RunTutorialCommand(tutorials, ID_HELP_TUTORIAL + 1));
    EXPECT_TRUE(RunTutorialCommand(tutorials, ID_HELP_TUTORIAL + 2)) << "beyond the list: nothing";
    EXPECT_FALSE(RunTutorialCommand(tutorials, ID_HELP_TUTORIAL + 100));
    EXPECT_FALSE(RunTutorialCommand(tutorials, ID_HELP_TUTORIAL - 1));
    EXPECT_EQ(m_ui.m_opened,
              std::vector<std::string>{"/opt/pellidor/TutorialBritishEnglish/2-Pedigrees.html"});
    // Still the one warning from the empty list; an index beyond a filled list adds none.
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST(ProgramTips, EveryTipOfTheProgramReadsWithATitleAndABody)
{
    CResourceStream stream;
    ASSERT_TRUE(stream.Open(HINSTANCE(nullptr), IDR_TIP_INDEX));
    const int count = ReadTipCount(stream);
    EXPECT_EQ(count, 100);
    for (int i = 0; i < count; ++i) {
        CTip tip;
        // Fatal, because the fields of a tip that could not be read would tell nothing.
        ASSERT_TRUE(ReadTip(stream, i, tip)) << i;
        EXPECT_FALSE(tip.strTitle.IsEmpty()) << i;
        EXPECT_FALSE(tip.strBody.IsEmpty()) << i;
        EXPECT_TRUE(tip.strFooter.IsEmpty()) << i;
        EXPECT_TRUE(tip.nHelpTopic == 0 || tip.nHelpTopic == int(kFaqTopic)) << i;
    }
}

TEST(TipDialog, NextAndPreviousStepTheCounterAndTellMeMoreFollowsTheTopic)
{
    // The stored tip position outlasts a dialog, so it is reset here to make the starting counter
    // predictable, and again at the end for the tests that follow.
    ResetTipsForTests();
    CResourceStream stream;
    ASSERT_TRUE(stream.Open(HINSTANCE(nullptr), IDR_TIP_INDEX));
    int withTopic = -1;
    for (int i = 0; i < 100 && withTopic < 0; ++i) {
        CTip tip;
        if (ReadTip(stream, i, tip) && tip.nHelpTopic != 0) withTopic = i;
    }
    // Also fails when no tip has a topic, as withTopic is then still -1.
    ASSERT_GT(withTopic, 1);
    CTipDlg dialog(nullptr, &stream);
    EXPECT_EQ(dialog.m_strCounter, "2/100") << "a dialog starts one on from the stored tip";

    CString counters[3];
    CString previousButton;
    // Each starts as the opposite of what is expected below, so the checks fail if the callback
    // never runs.
    BOOL moreEnabled[2] = {TRUE, FALSE};
    // Set up before DoModal, which does not return until the dialog closes. The callback only
    // gathers values and ends with OK; they are compared afterwards.
    WhenDialogShows([&](CDialog* open) {
        previousButton = ControlText(open, IDC_TIP_PREVIOUS);
        counters[0] = ControlText(open, IDC_TIP_COUNTER);
        ClickButton(open, IDC_TIP_PREVIOUS);
        counters[1] = ControlText(open, IDC_TIP_COUNTER);
        ClickButton(open, IDC_TIP_PREVIOUS);
        counters[2] = ControlText(open, IDC_TIP_COUNTER);
        moreEnabled[0] = open->GetDlgItem(IDC_TIP_TELL_ME_MORE)->IsWindowEnabled();
        // Two steps back from 2/100 have wrapped to the last tip, index 99. The first Next wraps
        // to index 0, so withTopic + 1 clicks are needed: for index 5, six clicks visit 0, 1, 2,
        // 3, 4 and 5.
        for (int i = 0; i <= withTopic; ++i)
            ClickButton(open, IDC_TIP_NEXT);
        moreEnabled[1] = open->GetDlgItem(IDC_TIP_TELL_ME_MORE)->IsWindowEnabled();
        SaveShot(open, "tip_of_the_day");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(previousButton, "&Previous Tip");
    EXPECT_EQ(counters[0], "2/100");
    EXPECT_EQ(counters[1], "1/100");
    EXPECT_EQ(counters[2], "100/100");
    EXPECT_FALSE(moreEnabled[0]) << "the last tip has no help topic";
    EXPECT_TRUE(moreEnabled[1]);
    ResetTipsForTests();
}

} // namespace
