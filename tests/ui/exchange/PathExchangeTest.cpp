// The path exchange: tidying, completing and checking a typed file or folder path, with the messages
// and questions of each check.

#include "ui/exchange/PathExchange.h"

#include "persist/PreferenceValues.h"
#include "platform/base/Exception.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "ui/dialogs/MessageBoxButtons.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kPathEdit = 101;
constexpr int kTextFile = 16; // "txt"

// A dialog with the path's edit box, run in a fresh folder that is the process's current folder.
class PathExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellidor-path-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        m_systemFolder = std::filesystem::canonical(pattern).string();
        m_folder = CString::FromUtf8(m_systemFolder).Str();
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_systemFolder);
        ASSERT_TRUE(m_dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION, 200, 40, "Export",
                         {TemplateItem(0x81, kPathEdit, WS_BORDER | ES_AUTOHSCROLL, 5, 5, 190, 14)})));
    }
    void TearDown() override
    {
        DefaultPictureFolder.Empty();
        m_dialog.DestroyWindow();
        std::filesystem::current_path(m_previousFolder);
        std::error_code error;
        std::filesystem::remove_all(m_systemFolder, error);
    }

    // A file (or, ending in "/", a folder) under the test folder, with the folders above it; its full path.
    std::string Make(std::string name) const
    {
        const bool folder = name.back() == '/';
        if (folder) name.pop_back();
        const std::filesystem::path path = CString(In(name)).ToUtf8();
        std::filesystem::create_directories(folder ? path : path.parent_path());
        if (!folder) std::ofstream(path) << "Abyssinian\n";
        return In(name);
    }
    // A path under the test folder as the program spells it.
    std::string In(const std::string& name) const { return m_folder + "/" + name; }

    // Saves `text` typed into the control; false when the exchange failed.
    bool Save(const char* text, DWORD flags, int fileType = 0, const char* folders = nullptr,
              const char* label = nullptr)
    {
        return Run(text, [&](CDataExchange* dx) {
            DdxPath(dx, kPathEdit, m_path, fileType, folders, flags, label);
        });
    }
    // `text` in the program's code page, or `typed` as the desktop gives it (UTF-8) when text is null.
    bool Run(const char* text, const std::function<void(CDataExchange*)>& exchange,
             const char* typed = nullptr)
    {
        m_messages.Clear();
        if (text)
            m_dialog.GetDlgItem(kPathEdit)->SetWindowText(text);
        else
            qobject_cast<QLineEdit*>(m_dialog.GetDlgItem(kPathEdit)->GetQWidget())
                ->setText(QString::fromUtf8(typed));
        CDataExchange dx(&m_dialog, TRUE);
        try {
            exchange(&dx);
        } catch (CUserException&) {
            return false;
        }
        return true;
    }
    std::string ControlText() const
    {
        CString text;
        m_dialog.GetDlgItem(kPathEdit)->GetWindowText(text);
        return text.GetString();
    }
    std::vector<std::string> Said(const std::string& text) const { return {text}; }

    std::string m_folder;       // as the program spells it
    std::string m_systemFolder; // as the system does
    std::filesystem::path m_previousFolder;
    CDialog m_dialog;
    CMessageRecorder m_messages{IDYES};
    CString m_path;
};

TEST_F(PathExchange, LoadingPutsThePathIntoTheControlAsItIs)
{
    m_path = "cavies\\2024.txt";
    CDataExchange dx(&m_dialog, FALSE);
    DdxPath(&dx, kPathEdit, m_path, kTextFile, nullptr, 0x1FF, nullptr);
    EXPECT_EQ(ControlText(), "cavies\\2024.txt");
    EXPECT_STREQ(m_path, "cavies\\2024.txt");
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(PathExchange, RelativeNameGetsTheExtensionAndTheCurrentFolderThenTheOverwriteQuestion)
{
    EXPECT_TRUE(Save("  report ", 0x161, kTextFile));
    EXPECT_STREQ(m_path, In("report.txt").c_str());
    EXPECT_EQ(ControlText(), In("report.txt"));
    EXPECT_TRUE(m_messages.Texts().empty());

    Make("report.txt");
    m_messages.SetAnswer(IDNO);
    EXPECT_FALSE(Save("report", 0x161, kTextFile));
    const std::string question =
        "File '" + In("report.txt") + "' already exists.\n\nAre you sure you want to overwrite it?";
    EXPECT_EQ(m_messages.Texts(), Said(question));
    EXPECT_EQ(m_messages.Messages()[0].type, UINT(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    m_messages.SetAnswer(IDYES);
    EXPECT_TRUE(Save("report", 0x161, kTextFile));
}

TEST_F(PathExchange, ExtensionGoesOnlyOnANameWithoutOne)
{
    const struct
    {
        const char* text;
        int fileType;
        std::string saved;
    } cases[] = {
        {"list.csv", kTextFile, In("list.csv")},
        {"sub\\list", kTextFile, In("sub/list.txt")},
        {".stud/list", kTextFile, In(".stud/list.txt")}, // a full stop in a folder is no extension
        {"list", 0, In("list")},
        {"pictures", 21, In("pictures")}, // a group of types has no default extension
        {"/", kTextFile, "/"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Save(c.text, 0x100, c.fileType)) << c.text;
        EXPECT_STREQ(m_path, c.saved.c_str()) << c.text;
    }
}

TEST_F(PathExchange, RequiredPathMustBeGivenEvenWithAnExtensionToAdd)
{
    const struct
    {
        DWORD flags;
        const char* label;
        const char* message;
    } cases[] = {
        {0x040, nullptr, "File must be given. "},
        {0x050, nullptr, "Folder must be given. "},
        {0x050, "", "Folder must be given. "},
        {0x140, nullptr, "File must be given. "},
        {0x040, "backup 100% copy", "Backup 100% copy must be given. "},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Save("   ", c.flags, kTextFile, nullptr, c.label)) << c.flags;
        EXPECT_EQ(m_messages.Texts(), Said(c.message)) << c.flags;
        EXPECT_EQ(m_messages.Messages()[0].type, UINT(MB_ICONEXCLAMATION)) << c.flags;
        EXPECT_STREQ(m_path, "");
    }
    EXPECT_TRUE(Save("", 0x1BF, kTextFile)); // everything but required: nothing is checked or asked
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(PathExchange, ExistenceChecksRefuseWithTheQuotedName)
{
    const std::string present = Make("herd.txt");
    const std::string missing = In("gone.txt");
    const struct
    {
        std::string text;
        DWORD flags;
        std::string message; // empty: accepted without a message
    } cases[] = {
        {missing, 0x002, "File '" + missing + "' does not exist. "},
        {missing, 0x004, "File '" + missing + "' does not exist. "},
        {present, 0x006, ""},
        {present, 0x008, "File '" + present + "' already exists. "},
        {missing, 0x008, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Save(c.text.c_str(), c.flags), c.message.empty()) << c.text << c.flags;
        EXPECT_EQ(m_messages.Texts(), c.message.empty() ? std::vector<std::string>{} : Said(c.message))
            << c.text << c.flags;
    }
}

TEST_F(PathExchange, MissingPathAsksWhetherToContinue)
{
    const std::string missing = In("stud");
    m_messages.SetAnswer(IDNO);
    EXPECT_FALSE(Save("stud", 0x090));
    EXPECT_EQ(m_messages.Texts(),
              Said("Folder '" + missing + "' does not exist.\n\nDo you wish to continue?"));
    m_messages.SetAnswer(IDYES);
    EXPECT_TRUE(Save("stud", 0x080));
    EXPECT_EQ(m_messages.Texts(), Said("File '" + missing + "' does not exist.\n\nDo you wish to continue?"));
}

TEST_F(PathExchange, ChecksRunInOrderAndTheFirstRefusalEndsThem)
{
    const std::string present = Make("herd.txt");
    // The overwrite question comes first; Yes lets the must-not-exist warning follow, which ends the
    // checks before the folder test.
    EXPECT_FALSE(Save(present.c_str(), 0x009 | 0x010));
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<std::string>{"Folder '" + present +
                                            "' already exists.\n\nAre you sure you want to overwrite it?",
                                        "Folder '" + present + "' already exists. "}));
    // The variable already holds the tidied path when a check refuses it.
    EXPECT_FALSE(Save(" gone\\x.txt ", 0x002));
    EXPECT_STREQ(m_path, In("gone/x.txt").c_str());
}

TEST_F(PathExchange, FolderMustNameAPlainFolder)
{
    const std::string folder = Make("litters/");
    const std::string hidden = Make(".cache/");
    const std::string file = Make("herd.txt");
    const struct
    {
        std::string text;
        std::string shown; // the path in the message; empty: accepted
    } cases[] = {
        {folder, ""},
        {"litters", ""},
        {"Q:\\", "Q:"}, // no drives here
        {"q:/", "q:"},
        {file, file},
        {hidden, ""}, // a folder whose name begins with a full stop is a folder all the same
        {In("none"), In("none")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Save(c.text.c_str(), 0x010), c.shown.empty()) << c.text;
        EXPECT_EQ(m_messages.Texts(), c.shown.empty() ? std::vector<std::string>{}
                                                      : Said("Folder '" + c.shown + "' is not a folder. "))
            << c.text;
    }
}

TEST_F(PathExchange, PlainFileRefusesWhatExistsAsSomethingElse)
{
    const std::string hidden = Make(".breeders");
    const std::string folder = Make("litters/");
    const std::string file = Make("herd.txt");
    const struct
    {
        std::string text;
        bool accepted;
    } cases[] = {{hidden, false}, {folder, false}, {"/dev/null", false}, {file, true}, {In("new.txt"), true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Save(c.text.c_str(), 0x020), c.accepted) << c.text;
        EXPECT_EQ(m_messages.Texts(),
                  c.accepted ? std::vector<std::string>{} : Said("File '" + c.text + "' is not a file."))
            << c.text;
    }
}

TEST_F(PathExchange, SearchFoldersFindARelativeNameWhichStaysRelative)
{
    Make("pictures/cavy.png");
    const std::string folders = In("none") + ";" + In("pictures");
    EXPECT_TRUE(Save("cavy.png", 0x023, 0, folders.c_str()));
    EXPECT_STREQ(m_path, "cavy.png");
    EXPECT_EQ(ControlText(), "cavy.png");
    EXPECT_EQ(m_messages.Texts(),
              Said("File 'cavy.png' already exists.\n\nAre you sure you want to overwrite it?"));

    EXPECT_FALSE(Save("dog.png", 0x002, 0, folders.c_str()));
    EXPECT_EQ(m_messages.Texts(), Said("File 'dog.png' does not exist. "));
}

TEST_F(PathExchange, FormattedLabelsAndPicturePaths)
{
    EXPECT_FALSE(Run("", [&](CDataExchange* dx) {
        DdxPathFormat(dx, kPathEdit, m_path, 0, nullptr, 0x040, "%s picture", "Show");
    }));
    EXPECT_EQ(m_messages.Texts(), Said("Show picture must be given. "));
    EXPECT_FALSE(Run(
        "", [&](CDataExchange* dx) { DdxPathFormat(dx, kPathEdit, m_path, 0, nullptr, 0x040, nullptr); }));
    EXPECT_EQ(m_messages.Texts(), Said("File must be given. "));

    Make("pictures/rosette.png");
    DefaultPictureFolder = In("pictures").c_str();
    EXPECT_TRUE(Run("rosette.png", [&](CDataExchange* dx) {
        DdxPicturePath(dx, kPathEdit, m_path, 0x002, "picture %d", 2);
    }));
    EXPECT_STREQ(m_path, "rosette.png");
    EXPECT_FALSE(Run("medal.png", [&](CDataExchange* dx) {
        DdxPicturePath(dx, kPathEdit, m_path, 0x002, "picture %d", 2);
    }));
    EXPECT_EQ(m_messages.Texts(), Said("Picture 2 'medal.png' does not exist. "));
}

// A path typed with a letter the program cannot spell is refused before any check, and never taken for
// the file of its '?' name that stands beside it (whose overwrite question would have come instead);
// the edit keeps the text as typed. A plain text read from the same edit still has '?' for the letter.
TEST_F(PathExchange, APathThatCannotBeSpelledIsRefusedAndNeverTakenForAnother)
{
    Make("?\xF3"
         "d?.txt");
    const struct
    {
        const char* typed; // UTF-8
        const char* shown; // null: taken
    } cases[] = {
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA.txt",
         "?\xF3"
         "d?.txt"},
        {"\xD0\x92\xD1\x8B\xD1\x81\xD1\x82.txt", "????.txt"},
        {"\xF0\x9F\x90\xB9 Herd.txt", "?? Herd.txt"},
        {"Z\xC3\xBCrich.txt", nullptr},
    };
    auto* edit = qobject_cast<QLineEdit*>(m_dialog.GetDlgItem(kPathEdit)->GetQWidget());
    ASSERT_NE(edit, nullptr);
    for (const auto& c : cases) {
        m_messages.Clear();
        m_path = "untouched";
        edit->setText(QString::fromUtf8(c.typed));
        CDataExchange dx(&m_dialog, TRUE);
        bool taken = true;
        try {
            DdxPath(&dx, kPathEdit, m_path, kTextFile, nullptr, DDX_PATH_ASK_OVERWRITE, nullptr);
        } catch (CUserException&) {
            taken = false;
        }
        EXPECT_EQ(taken, c.shown == nullptr) << c.typed;
        if (c.shown) {
            ASSERT_EQ(m_messages.Texts().size(), 1u) << c.typed;
            EXPECT_EQ(
                m_messages.Texts()[0].find(std::string("The name '") + c.shown +
                                           "' cannot be used: it holds a "
                                           "letter that this program cannot keep in the name of a file"),
                0u)
                << m_messages.Texts()[0];
            EXPECT_EQ(m_messages.Messages()[0].type, UINT(MB_ICONEXCLAMATION));
            EXPECT_STREQ(m_path, "untouched");
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed)) << "the edit keeps what was typed";
            CString text;
            m_dialog.GetDlgItem(kPathEdit)->GetWindowText(text);
            EXPECT_EQ(text, CString(c.shown)) << "a text, not a path, keeps the stand-in";
        } else {
            EXPECT_TRUE(m_messages.Texts().empty());
            EXPECT_EQ(m_path, CString((m_folder + "/Z\xFCrich.txt").c_str()));
        }
        // A path kept as typed, unchecked, is refused the same way.
        m_messages.Clear();
        m_path = "untouched";
        EXPECT_EQ(Run(
                      nullptr, [&](CDataExchange* dx) { DdxPathText(dx, kPathEdit, m_path); }, c.typed),
                  c.shown == nullptr)
            << c.typed;
        EXPECT_EQ(m_messages.Texts().size(), c.shown ? 1u : 0u) << c.typed;
        EXPECT_EQ(m_path, c.shown ? CString("untouched") : CString("Z\xFCrich.txt")) << c.typed;
    }
}

} // namespace
