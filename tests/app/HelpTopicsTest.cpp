// The help's pages: which topic an id shows, and which folder and page are opened.

#include "app/HelpTopics.h"

#include "platform/base/Resource.h"
#include "tests/support/TestFolders.h"
#include "text/Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Each pair is a context id and the topic expected for it. Neighbouring ids part ways: 131477 goes
// to 176176 while 131478 comes back as it is, so a rule by ranges would fail here. A topic that
// others are sent to, such as 131684, maps to itself.
TEST(HelpTopics, ContextsThatSharePagesMapAndOthersPassUnchanged)
{
    const std::pair<UINT, UINT> cases[] = {
        {131477, 176176}, {131603, 176185}, {131604, 176185}, {131922, 131922}, {131923, 176185},
        {131972, 131922}, {131690, 131684}, {131684, 131684}, {176073, 176073}, {131478, 131478},
    };
    for (const auto& [id, topic] : cases)
        EXPECT_EQ(MapHelpTopic(id), topic) << id;
}

class HelpFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The seed does not change between the tests of one run, so they all get the same folder
        // name. Clearing it first gives each test an empty folder, even after a run that ended
        // before TearDown.
        m_root = std::filesystem::temp_directory_path() /
                 ("pellidor-help-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }
    CString Root() const { return CString::FromUtf8(m_root.string()); }
    void MakeFolder(const char* name) { std::filesystem::create_directories(m_root / name); }

    std::filesystem::path m_root;
};

TEST_F(HelpFolders, TheUsersSpellingAndTheExtendedHelpComeFirst)
{
    // The folders are made from the last candidate to the first, so each new one must take over
    // from those already there. Made the other way round, the later checks would pass without
    // proving any precedence. With no folder at all the result is still a path, not an empty
    // string.
    EXPECT_EQ(FindHelpFolder(Root(), "Pellidor", TRUE), JoinPath(Root(), "Pellidor-Help-BritishEnglish"))
        << "the last candidate when none exists";
    MakeFolder("Pellidor-Help-BritishEnglish");
    EXPECT_EQ(FindHelpFolder(Root(), "Pellidor", TRUE), JoinPath(Root(), "Pellidor-Help-BritishEnglish"));
    MakeFolder("Pellidor-Help-AmericanEnglish");
    EXPECT_EQ(FindHelpFolder(Root(), "Pellidor", TRUE), JoinPath(Root(), "Pellidor-Help-AmericanEnglish"));
    // The American folder exists by now, yet FALSE still leads to the British one: the flag
    // decides which spelling is tried first.
    EXPECT_EQ(FindHelpFolder(Root(), "Pellidor", FALSE), JoinPath(Root(), "Pellidor-Help-BritishEnglish"));
    MakeFolder("Pellidor-Help-AmericanEnglish-Extended");
    EXPECT_EQ(FindHelpFolder(Root(), "Pellidor", TRUE),
              JoinPath(Root(), "Pellidor-Help-AmericanEnglish-Extended"));
}

TEST_F(HelpFolders, ATopicWithoutAPageShowsTheFirstPage)
{
    // The only page in the folder. 131477 and 176176 both lead to it, the first through
    // MapHelpTopic; 131603 maps to 176185, which has no page here, and so falls back to
    // index.html, although that file does not exist either.
    std::ofstream(m_root / "176176.html") << "<html></html>";
    EXPECT_EQ(HelpPagePath(Root(), 131477, kHelpContext), JoinPath(Root(), "176176.html"));
    EXPECT_EQ(HelpPagePath(Root(), 176176, kHelpContext), JoinPath(Root(), "176176.html"));
    EXPECT_EQ(HelpPagePath(Root(), 131603, kHelpContext), JoinPath(Root(), "index.html"));
    // The finder command ignores the id: 131477 has a page, but the contents are shown.
    EXPECT_EQ(HelpPagePath(Root(), 131477, kHelpFinder), JoinPath(Root(), "index.html"));
    // A command that is neither of the two gives an empty path instead of the contents page.
    EXPECT_EQ(HelpPagePath(Root(), 131477, 2), "");
}

// The help's pages as they are installed: help/ of the sources.
std::filesystem::path HelpSources()
{
    return std::filesystem::path(TestDataFolder()) / ".." / ".." / "help";
}

std::string ReadPage(const std::filesystem::path& page)
{
    std::ostringstream text;
    // A page that cannot be opened gives an empty text, so a missing file shows up in the callers
    // as a page that describes no dialog.
    text << std::ifstream(page).rdbuf();
    return text.str();
}

// The dialogs a page says it describes.
std::set<UINT> DescribedDialogs(const std::string& page)
{
    std::set<UINT> dialogs;
    std::smatch match;
    // The raw string needs its own delimiter because the pattern itself holds a parenthesis
    // followed by a quote, which would end a plain one. A page without the tag describes nothing
    // and gives the empty set.
    if (!std::regex_search(page, match, std::regex(R"re(<meta name="dialogs" content="([0-9 ]*)">)re")))
        return dialogs;
    std::istringstream ids(match[1].str());
    // Reading stops at the first failed extraction, which is the end of the list; a dialog named
    // twice counts once.
    for (UINT id = 0; ids >> id;)
        dialogs.insert(id);
    return dialogs;
}

TEST(HelpPages, EveryDialogOfTheProgramReachesAPageThatDescribesIt)
{
    // Templates that never show: the dialog-unit measure and the generic entry windows' prototypes.
    const std::set<UINT> neverShown = {458, 479};
    const CString folder = CString::FromUtf8(HelpSources().string());
    const CString first = JoinPath(folder, "index.html");
    int dialogs = 0;
    // Integer resource ids have 16 bits, so this walk meets every dialog that has a number,
    // including one added later without a help page.
    for (UINT id = 1; id <= 0xFFFF; ++id) {
        if (!FindResource(AfxGetResourceHandle(), MAKEINTRESOURCE(id), RT_DIALOG) || neverShown.count(id))
            continue;
        ++dialogs;
        const CString page = HelpPagePath(folder, kHelpDialogContextBase + id, kHelpContext);
        // HelpPagePath answers index.html for a topic without a page, so getting the first page
        // means that the dialog has none of its own.
        ASSERT_NE(page, first) << "no help page for dialog " << id;
        EXPECT_EQ(DescribedDialogs(ReadPage(page.ToUtf8())).count(id), 1u)
            << LPCTSTR(page) << " does not describe dialog " << id;
    }
    // Without this the test would pass with no dialog checked if the resources were not linked in.
    EXPECT_GT(dialogs, 200) << "the dialogs were not found in the resources";
}

// The opposite direction to the test above: it starts from the pages and asks whether the mapping
// leads back to them.
TEST(HelpPages, TheTopicTableMatchesThePagesAndTheContentsLinkThemAll)
{
    const std::string contents = ReadPage(HelpSources() / "index.html");
    for (const auto& entry : std::filesystem::directory_iterator(HelpSources())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".html") continue;
        const std::string page = ReadPage(entry.path());
        EXPECT_NE(page.find(R"(<link rel="stylesheet" href="help.css">)"), std::string::npos) << name;
        if (name != "index.html") {
            EXPECT_NE(contents.find("href=\"" + name + "\""), std::string::npos)
                << name << " is not in the contents";
        }
        for (const UINT dialog : DescribedDialogs(page)) {
            const UINT context = kHelpDialogContextBase + dialog;
            // The topic number must be the page's file name. A dialog listed on two pages
            // therefore fails for one of them, since its context maps to a single topic.
            EXPECT_EQ(std::to_string(MapHelpTopic(context)) + ".html", name)
                << "context " << context << ": run scripts/help-topics.py";
        }
    }
}

} // namespace
