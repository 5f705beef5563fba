#include "ui/files/FileDialogEx.h"

#include "persist/FileChooserFolder.h"
#include "persist/FileTypes.h"
#include "platform/gui/Messages.h"
#include "platform/gui/QtText.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/files/FileDialogWatch.h"

#include <gtest/gtest.h>

#include <QFileDialog>

#include <string>
#include <vector>

namespace {

struct CFilterEntries
{
    std::vector<std::string> descriptions, patterns;
};

CFilterEntries EntriesOf(const CFileDialogEx& dialog)
{
    CStringArray descriptions, patterns;
    dialog.GetFilterEntries(descriptions, patterns);
    CFilterEntries entries;
    for (INT_PTR i = 0; i < descriptions.GetSize(); ++i)
        entries.descriptions.push_back(descriptions[i].ToUtf8());
    for (INT_PTR i = 0; i < patterns.GetSize(); ++i)
        entries.patterns.push_back(patterns[i].ToUtf8());
    return entries;
}

TEST(FileDialogEx, AllFilesAloneGiveOneEntryAndNoDefaultExtension)
{
    CFileDialogEx dialog(TRUE);
    dialog.BuildFilter(0);
    const CFilterEntries entries = EntriesOf(dialog);
    EXPECT_EQ(entries.descriptions, std::vector<std::string>{"All files (*.*)"});
    EXPECT_EQ(entries.patterns, std::vector<std::string>{"*.*"});
    EXPECT_EQ(dialog.m_strDefExt, "");
}

TEST(FileDialogEx, TheFirstTypeWithExtensionsGivesTheDefaultExtension)
{
    CFileDialogEx dialog(FALSE);
    dialog.BuildFilter(kFileTypeText);
    dialog.BuildFilter(0);
    const CFilterEntries entries = EntriesOf(dialog);
    EXPECT_EQ(entries.descriptions,
              (std::vector<std::string>{"Text files (*.txt;*.csv)", "All files (*.*)"}));
    EXPECT_EQ(entries.patterns, (std::vector<std::string>{"*.txt;*.csv", "*.*"}));
    // Only the first extension of the pattern, never "txt;*.csv".
    EXPECT_EQ(dialog.m_strDefExt, "txt");
}

TEST(FileDialogEx, ACompoundTypeListsItsMembersLastFirstThenAnEntryEach)
{
    CFileDialogEx dialog(TRUE);
    CDWordArray types;
    types.Add(22);
    dialog.BuildFilters(types);
    const CFilterEntries entries = EntriesOf(dialog);
    EXPECT_EQ(entries.descriptions,
              (std::vector<std::string>{"Bitmap files (*.png;*.jpg;*.jpe;*.jpeg;*.bmp)",
                                        "Windows bitmap files (*.bmp)",
                                        "JPEG image files (*.jpg;*.jpe;*.jpeg)", "PNG image files (*.png)"}));
    EXPECT_EQ(dialog.m_strDefExt, "png");
}

TEST(FileDialogEx, OkTextShowsAndTheChosenPathComesBackWhole)
{
    CScratchFolder folder;
    // Deeper than the old 260-character buffers.
    std::string deep = folder.Path().ToUtf8();
    for (int i = 0; i < 12; ++i)
        deep += "/a-rather-long-folder-name-" + std::to_string(i);
    std::filesystem::create_directories(deep);
    const std::string file = deep + "/litters.txt";
    std::ofstream(file) << "x";
    ASSERT_GT(file.size(), 260u);

    CFileDialogEx dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    dialog.BuildFilter(kFileTypeText);
    dialog.m_strOkText = "Select";
    dialog.m_strTitle = "Import";
    dialog.m_strFileName = CString::FromUtf8(file);
    QString okText, title;
    QStringList filters;
    WhenFileDialogShows([&](QFileDialog* shown) {
        okText = shown->labelText(QFileDialog::Accept);
        title = shown->windowTitle();
        filters = shown->nameFilters();
        EXPECT_TRUE(shown->testOption(QFileDialog::DontUseNativeDialog));
        SaveWidgetShot(shown, "file_dialog");
        ChooseInFileDialog(shown, QString::fromStdString(file));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(okText, "Select");
    EXPECT_EQ(title, "Import");
    EXPECT_EQ(filters, QStringList{"Text files (*.txt *.csv)"});
    EXPECT_EQ(dialog.GetPathName().ToUtf8(), file);
    EXPECT_EQ(dialog.GetFileType(), kFileTypeText);
}

TEST(FileDialogEx, CancelKeepsTheOfferedNameAndAllFilesMatchEveryName)
{
    CFileDialogEx dialog(TRUE);
    dialog.BuildFilter(0);
    dialog.m_strFileName = "/tmp/offered.txt";
    QStringList filters;
    WhenFileDialogShows([&](QFileDialog* shown) {
        filters = shown->nameFilters();
        shown->reject();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_strFileName, "/tmp/offered.txt");
    EXPECT_EQ(filters, QStringList{"All files (*)"});
}

// A chooser whose caller names no folder opens where the breeder last was: the open database's folder,
// then the folder of the file last chosen; a folder the caller names comes first.
TEST(FileDialogEx, AChooserStartsInTheDatabasesFolderThenTheLastOneChosen)
{
    CScratchFolder folder;
    const std::string herd = folder.Path().ToUtf8() + "/herd";
    const std::string exports = folder.Path().ToUtf8() + "/exports";
    std::filesystem::create_directories(herd);
    std::filesystem::create_directories(exports);
    std::ofstream(exports + "/boars.csv") << "x";
    auto shownFolder = [](CFileDialogEx& dialog, const std::string& choose = "") {
        std::string shown;
        WhenFileDialogShows([&](QFileDialog* chooser) {
            shown = chooser->directory().absolutePath().toStdString();
            if (choose.empty()) return chooser->reject();
            ChooseInFileDialog(chooser, QString::fromStdString(choose));
        });
        dialog.DoModal();
        return shown;
    };

    RememberFileChooserFolder(CString::FromUtf8(herd + "/Meadowsweet.vdb"));
    CFileDialogEx first(TRUE);
    EXPECT_EQ(shownFolder(first, exports + "/boars.csv"), herd);
    CFileDialogEx second(FALSE);
    second.m_strFileName = "sows.csv";
    EXPECT_EQ(shownFolder(second), exports) << "a name without a folder opens in the last one chosen";
    CFileDialogEx named(TRUE);
    named.m_strInitialDir = CString::FromUtf8(herd);
    EXPECT_EQ(shownFolder(named), herd);
    CFileDialogEx cancelled(TRUE);
    EXPECT_EQ(shownFolder(cancelled), exports) << "a cancelled chooser remembers nothing";
}

} // namespace
