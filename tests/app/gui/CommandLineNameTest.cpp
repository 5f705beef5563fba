// A database named on the command line by a relative name: the file of the folder the program was
// started in, whether this copy opens it or hands it to a running one, and the file the recent files
// list keeps, so that it is the one that opens again from another folder.

#include "tests/app/gui/ProgramTest.h"

#include "app/RecordTypes.h"
#include "app/gui/SingleInstance.h"
#include "platform/gui/QtText.h"
#include "resources/main_window.h"

#include <QLocalSocket>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class CommandLineNameTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::create_directories(m_files / "shows");
        std::filesystem::create_directories(m_files / "home");
        // Three herds, told apart by their sizes: two of the folder of shows, one named with a space at
        // either end, and one of the same name in the home folder. They are made with the program's terms in
        // force, so the program is started for them and ended again, opening none.
        ASSERT_TRUE(m_app.InitInstance());
        for (const auto& [name, animals] :
             {std::pair{"shows/herd.vdb", kShowsHerd}, std::pair{"shows/ herd.vdb ", kSpacedHerd},
              std::pair{"home/herd.vdb", kHomeHerd}}) {
            CHerdDatabase herd;
            GenerateHerd(herd, CHerdOptions{animals, 7});
            herd.Save(m_files.Path(name));
        }
        End();
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previousFolder);
        ProgramTest::TearDown();
    }

    // The program started in the case's folder `folder` with the one argument given, or none.
    BOOL StartIn(const char* folder, const std::string& argument = std::string())
    {
        std::filesystem::current_path(m_files / folder);
        char program[] = "pellidor";
        std::string given = argument;
        char* argv[] = {program, given.data()};
        m_app.SetArguments(argument.empty() ? 1 : 2, argv);
        return m_app.InitInstance();
    }
    // Ends the program as closing its window does.
    void End()
    {
        if (CMainFrame* frame = m_app.GetMainFrame(); frame && frame->m_hWnd) frame->DestroyWindow();
        m_app.ExitInstance();
        AfxTakeQuit();
    }
    CString OpenedPath() { return m_app.GetDocument() ? Document().GetPathName() : CString(); }
    int Animals() { return int(Document().GetRegister(kAnimalRecords)->GetRecordCount()); }

    static constexpr int kShowsHerd = kMinHerdAnimals;
    static constexpr int kSpacedHerd = kMinHerdAnimals + 1;
    static constexpr int kHomeHerd = kMinHerdAnimals + 2;
    std::filesystem::path m_previousFolder;
};

TEST_F(CommandLineNameTest, ARelativeNameOpensTheHerdOfItsFolderAndItOpensAgainFromAnother)
{
    ASSERT_TRUE(StartIn("shows", "herd.vdb"));
    EXPECT_EQ(OpenedPath(), m_files.Path("shows/herd.vdb"));
    EXPECT_EQ(Animals(), kShowsHerd);
    End();

    // Started from the home folder, where a herd of that name stands too, the last database opens.
    ASSERT_TRUE(StartIn("home"));
    EXPECT_EQ(OpenedPath(), m_files.Path("shows/herd.vdb"));
    EXPECT_EQ(Animals(), kShowsHerd);
    // And from the recent files list.
    ASSERT_TRUE(m_app.OpenDatabase(nullptr));
    Command(ID_FILE_MRU_FILE1);
    EXPECT_EQ(OpenedPath(), m_files.Path("shows/herd.vdb"));
    EXPECT_EQ(Animals(), kShowsHerd);
    End();

    // The name's own spaces are part of it: " herd.vdb " is another herd.
    ASSERT_TRUE(StartIn("shows", " herd.vdb "));
    EXPECT_EQ(OpenedPath(), m_files.Path("shows/ herd.vdb "));
    EXPECT_EQ(Animals(), kSpacedHerd);
}

TEST_F(CommandLineNameTest, ARelativeNameHandedToARunningCopyIsTheHerdOfItsFolder)
{
    // A name of the case's own: the start that made the herds still listens on the fixture's.
    CString instanceName;
    instanceName.Format("pellidor-command-line-test-%d", int(::getpid()));
    m_app.SetInstanceName(instanceName);
    {
        // A copy running in another folder takes what a later copy, started in the folder of shows,
        // hands it: the full path, the name's spaces kept.
        CSingleInstance running(instanceName);
        ASSERT_TRUE(running.Claim(""));
        std::vector<CString> received;
        running.SetReceiver([&](const CString& file) { received.push_back(file); });
        EXPECT_FALSE(StartIn("shows", " herd.vdb ")) << "handed on, and ended";
        ASSERT_TRUE(PumpUntil([&] { return !received.empty(); }));
        EXPECT_EQ(received[0], m_files.Path("shows/ herd.vdb "));
    }
    // Its window was never made: only the start's own end.
    m_app.ExitInstance();

    // The program running in the home folder opens what a later copy of the folder of shows hands it.
    ASSERT_TRUE(StartIn("home"));
    EXPECT_TRUE(OpenedPath().IsEmpty()) << "nothing opened yet, so a new database";
    CSingleInstance later(instanceName);
    EXPECT_FALSE(later.Claim(m_files.Path("shows/ herd.vdb ")));
    ASSERT_TRUE(PumpUntil([&] { return OpenedPath() == m_files.Path("shows/ herd.vdb "); }));
    EXPECT_EQ(Animals(), kSpacedHerd);
    End();

    // Started again from the home folder, the herd handed over is the one that opens.
    ASSERT_TRUE(StartIn("home"));
    EXPECT_EQ(OpenedPath(), m_files.Path("shows/ herd.vdb "));
    EXPECT_EQ(Animals(), kSpacedHerd);
}

// Started in a folder named with a letter the program cannot spell (Łódź), a relative name would be read
// as a file of another folder: the start ends with the refusal, naming the name as it would read. A full
// path from there is no concern of that folder's.
TEST_F(CommandLineNameTest, ARelativeNameInAFolderThatCannotBeSpelledEndsTheStart)
{
    std::filesystem::create_directories(m_files / "\xC5\x81\xC3\xB3"
                                                  "d\xC5\xBA");
    s_texts.clear();
    EXPECT_FALSE(StartIn("\xC5\x81\xC3\xB3"
                         "d\xC5\xBA",
                         "herd.vdb"));
    ASSERT_EQ(s_texts.size(), 1u);
    EXPECT_EQ(s_texts[0].Find("The name '" +
                              m_files.Path("?\xC3\xB3"
                                           "d?/herd.vdb") +
                              "' cannot be used"),
              0)
        << s_texts[0].GetString();
    EXPECT_EQ(m_app.ExitInstance(), CPellidorApp::kRefusedExitCode);

    ASSERT_TRUE(StartIn("\xC5\x81\xC3\xB3"
                        "d\xC5\xBA",
                        m_files.Path("shows/herd.vdb").ToUtf8()));
    EXPECT_EQ(OpenedPath(), m_files.Path("shows/herd.vdb"));
}

// What a running copy takes from a later one: the whole message up to its closing line end, the name's
// spaces and line feeds kept. A relative name, which no copy hands on, only brings it to the front; a
// message cut short is no name at all.
TEST(SingleInstanceNames, OnlyWholeMessagesOfFullPathsAreTaken)
{
    CString name;
    name.Format("pellidor-single-instance-names-%d", int(::getpid()));
    CSingleInstance running(name);
    ASSERT_TRUE(running.Claim(""));
    std::vector<CString> received;
    running.SetReceiver([&](const CString& file) { received.push_back(file); });
    for (const char* line : {"/home/b/ herd.vdb \n", "herd.vdb\n", "/home/b/herd.vdb"}) {
        QLocalSocket raw;
        raw.connectToServer(running.SocketPath());
        ASSERT_TRUE(raw.waitForConnected(3000));
        raw.write(line);
        raw.waitForBytesWritten(3000);
        raw.disconnectFromServer();
    }
    CSingleInstance later(name);
    EXPECT_FALSE(later.Claim("/home/b/two\nlines.vdb"));
    ASSERT_TRUE(PumpUntil([&] { return !received.empty() && received.back() == "/home/b/two\nlines.vdb"; }));
    EXPECT_EQ(received, (std::vector<CString>{"/home/b/ herd.vdb ", "", "/home/b/two\nlines.vdb"}));
}

} // namespace
