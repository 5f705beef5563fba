// The help's pages: which topic an id shows, and which folder and page are opened.

#include "app/HelpTopics.h"

#include "text/Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(HelpTopics, ContextsThatSharePagesMapAndOthersPassUnchanged)
{
    const std::pair<UINT, UINT> cases[] = {
        {131477, 176176}, {131603, 176185}, {131604, 176185}, {131922, 176185}, {131923, 176185},
        {131972, 176185}, {131690, 131684}, {131684, 131684}, {176073, 176073}, {131478, 131478},
    };
    for (const auto& [id, topic] : cases)
        EXPECT_EQ(MapHelpTopic(id), topic) << id;
}

class HelpFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = std::filesystem::temp_directory_path() /
                 ("pellidor-help-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }
    CString Root() const { return CString(m_root.string().c_str()); }
    void MakeFolder(const char* name) { std::filesystem::create_directories(m_root / name); }

    std::filesystem::path m_root;
};

TEST_F(HelpFolders, TheUsersSpellingAndTheExtendedHelpComeFirst)
{
    EXPECT_EQ(FindHelpFolder(Root(), "Pellidor", TRUE), JoinPath(Root(), "Pellidor-Help-BritishEnglish"))
        << "the last candidate when none exists";
    MakeFolder("Pellidor-Help-BritishEnglish");
    EXPECT_EQ(FindHelpFolder(Root(), "Pellidor", TRUE), JoinPath(Root(), "Pellidor-Help-BritishEnglish"));
    MakeFolder("Pellidor-Help-AmericanEnglish");
    EXPECT_EQ(FindHelpFolder(Root(), "Pellidor", TRUE), JoinPath(Root(), "Pellidor-Help-AmericanEnglish"));
    EXPECT_EQ(FindHelpFolder(Root(), "Pellidor", FALSE), JoinPath(Root(), "Pellidor-Help-BritishEnglish"));
    MakeFolder("Pellidor-Help-AmericanEnglish-Extended");
    EXPECT_EQ(FindHelpFolder(Root(), "Pellidor", TRUE),
              JoinPath(Root(), "Pellidor-Help-AmericanEnglish-Extended"));
}

TEST_F(HelpFolders, ATopicWithoutAPageShowsTheFirstPage)
{
    std::ofstream(m_root / "176176.html") << "<html></html>";
    EXPECT_EQ(HelpPagePath(Root(), 131477, kHelpContext), JoinPath(Root(), "176176.html"));
    EXPECT_EQ(HelpPagePath(Root(), 176176, kHelpContext), JoinPath(Root(), "176176.html"));
    EXPECT_EQ(HelpPagePath(Root(), 131603, kHelpContext), JoinPath(Root(), "index.html"));
    EXPECT_EQ(HelpPagePath(Root(), 131477, kHelpFinder), JoinPath(Root(), "index.html"));
    EXPECT_EQ(HelpPagePath(Root(), 131477, 2), "");
}

} // namespace
