/*
 * Checks the file dialog from its filter list to the path it returns. The first tests build
 * filters from file type numbers and read back the entries and the default extension without
 * showing a window. The others run the real Qt dialog: DoModal blocks, so an action is registered
 * first, and it inspects, fills in and closes the dialog from inside its event loop. They cover
 * long paths, the starting folder, a parent window disabled meanwhile, and names that the
 * program's character set cannot hold. The remembered starting folder outlives a single dialog, so
 * the order of the choosers in that test matters.
 */
#include "ui/files/FileDialogEx.h"
#include "ui/files/FolderBrowser.h"

#include "persist/FileChooserFolder.h"
#include "persist/FileTypes.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Messages.h"
#include "platform/gui/QtText.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/files/FileDialogWatch.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct CFilterEntries
{
    // Parallel lists: entry i of one belongs to entry i of the other.
    std::vector<std::string> descriptions, patterns;
};

CFilterEntries EntriesOf(const CFileDialogEx& dialog)
{
    CStringArray descriptions, patterns;
    dialog.GetFilterEntries(descriptions, patterns);
    CFilterEntries entries;
    // Each array is copied by its own size, so lists of unequal length show up in the comparison
    // instead of being cut to match.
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
    // The pattern "*.*" names no extension, so there is nothing to add to a typed name.
    EXPECT_EQ(dialog.m_strDefExt, "");
}

TEST(FileDialogEx, TheFirstTypeWithExtensionsGivesTheDefaultExtension)
{
    CFileDialogEx dialog(FALSE);
    // Every call appends to the filter. The later "*.*" entry does not displace the extension that
    // the text type has set.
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
    // A type made of others: first one entry joining the patterns of its members, then one entry
    // for each. The two orders are opposite, the joined pattern running from png to bmp and the
    // single entries from bmp to png.
    types.Add(22);
    dialog.BuildFilters(types);
    const CFilterEntries entries = EntriesOf(dialog);
    EXPECT_EQ(entries.descriptions,
              (std::vector<std::string>{"Bitmap files (*.png;*.jpg;*.jpe;*.jpeg;*.bmp)",
                                        "Windows bitmap files (*.bmp)",
                                        "JPEG image files (*.jpg;*.jpe;*.jpeg)", "PNG image files (*.png)"}));
    // Taken from the start of the joined pattern, "*.png", not from the first single entry, which
    // is bmp.
    EXPECT_EQ(dialog.m_strDefExt, "png");
}

TEST(FileDialogEx, OkTextShowsAndTheChosenPathComesBackWhole)
{
    CScratchFolder folder;
    // Deeper than the old 260-character buffers.
    std::string deep = folder.Path().ToUtf8();
    // Twelve levels add 338 characters: 27 for the fixed part each time, and one digit for 0 to 9
    // or two for 10 and 11. That passes 260 however short the scratch folder's own path is.
    for (int i = 0; i < 12; ++i)
        deep += "/a-rather-long-folder-name-" + std::to_string(i);
    std::filesystem::create_directories(deep);
    const std::string file = deep + "/litters.txt";
    // The file has to be there, since the dialog is opened with OFN_FILEMUSTEXIST.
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
        // The tests reach into the dialog by the names of its widgets, which needs Qt's own dialog
        // and not the desktop's.
        EXPECT_TRUE(shown->testOption(QFileDialog::DontUseNativeDialog));
        SaveWidgetShot(shown, "file_dialog");
        ChooseInFileDialog(shown, QString::fromStdString(file));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(okText, "Select");
    EXPECT_EQ(title, "Import");
    // The semicolons of the Windows pattern become spaces, as Qt separates patterns in a name
    // filter.
    EXPECT_EQ(filters, QStringList{"Text files (*.txt *.csv)"});
    EXPECT_EQ(dialog.GetPathName().ToUtf8(), file);
    // The type comes back as the number given to BuildFilter, not as a position in the list.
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
    // As a pattern "*.*" asks for a dot in the name, so Qt is given "*", which also matches a name
    // such as README.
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
    // Runs the dialog and returns the folder it opened in. Without a path to choose it cancels.
    // The action may refer to the locals because DoModal runs it before this function returns.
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

    // A file's path is passed, and its folder is what counts; Meadowsweet.vdb itself is never
    // created.
    RememberFileChooserFolder(CString::FromUtf8(herd + "/Meadowsweet.vdb"));
    CFileDialogEx first(TRUE);
    // Opens in the database's folder, then choosing boars.csv makes the exports folder the
    // remembered one for the choosers that follow.
    EXPECT_EQ(shownFolder(first, exports + "/boars.csv"), herd);
    CFileDialogEx second(FALSE);
    second.m_strFileName = "sows.csv";
    EXPECT_EQ(shownFolder(second), exports) << "a name without a folder opens in the last one chosen";
    CFileDialogEx named(TRUE);
    named.m_strInitialDir = CString::FromUtf8(herd);
    EXPECT_EQ(shownFolder(named), herd);
    // The chooser before this one stood in the herd folder and was cancelled. Had Cancel been
    // remembered, this one would open there and not in exports.
    CFileDialogEx cancelled(TRUE);
    EXPECT_EQ(shownFolder(cancelled), exports) << "a cancelled chooser remembers nothing";
}

// A chooser asked for by a window deep in the main window (a form's view on a page of the forms area)
// stands on the main window itself, as a dialog does: a key of the main window may hide and disable the
// page it was asked from while it runs (another list chosen), and the chooser must still take the name
// typed in it.
TEST(FileDialogEx, AChooserOutlivesThePageItWasAskedFromBeingDisabled)
{
    CScratchFolder folder;
    // The frame is made with new and ended by DestroyWindow at the close of the test, with no
    // delete. The page and the view are locals, so that call must come while they still exist.
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Frame"));
    CWnd page, view;
    ASSERT_TRUE(page.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), frame, 1));
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &page, 2));

    // The view, two levels below the frame, is given as the parent; the dialog itself has to climb
    // to the main window.
    CFileDialogEx dialog(FALSE, "pdf", nullptr, OFN_HIDEREADONLY, nullptr, &view);
    dialog.m_strInitialDir = folder.Path();
    bool enabled = false;
    WhenFileDialogShows([&](QFileDialog* shown) {
        // Disabling a Qt widget disables its children as well, so a chooser hung on the page would
        // stop taking keys at this moment.
        page.EnableWindow(FALSE);
        page.ShowWindow(SW_HIDE);
        enabled = shown->isEnabled() && shown->isVisible();
        auto* name = shown->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // Real key events, unlike setText, do not reach a disabled field, so the typed name proves
        // that the chooser still works.
        QTest::keyClicks(name, "Label");
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(enabled);
    // "Label" was typed without an extension; the "pdf" given to the constructor is added to it.
    EXPECT_EQ(dialog.GetPathName(), folder.Path("Label.pdf"));
    frame->DestroyWindow();
}

// A name the program cannot spell is refused in the chooser, which stays open at the same folder, and
// the next name chosen is taken; "Łódź.vdb" never becomes the "?ód?.vdb" that stands beside it.
TEST(FileDialogEx, ANameThatCannotBeSpelledIsRefusedAndTheChooserStaysOpen)
{
    CScratchFolder folder;
    // The literal is split because a hex escape takes in all the hex digits after it, and the "d"
    // that follows is one.
    const std::string other = folder.Path().ToUtf8() + "/?\xC3\xB3"
                                                       "d?.vdb";
    std::ofstream(other) << "another herd";
    const CString refusal =
        "The name '%s' cannot be used: it holds a letter that this program cannot keep in "
        "the name of a file or folder (shown here as ?).\n\nFile and folder names may use "
        "the letters of English and the other Western European languages, digits, spaces "
        "and the usual punctuation.";
    // What is typed is Unicode, while the expected text is in the program's single-byte letters,
    // where \xF3 is the o with an acute accent. One ? stands for each UTF-16 unit that cannot be
    // kept: eight Cyrillic letters give eight, and the one animal sign, which takes two units,
    // gives two. The last name fits and is taken at once.
    const struct
    {
        QString typed;
        const char* shown; // null: taken
    } cases[] = {
        {QString::fromUtf8("\xC5\x81\xC3\xB3"
                           "d\xC5\xBA.vdb"),
         "?\xF3"
         "d?.vdb"},
        {QString::fromUtf8("\xD0\x92\xD1\x8B\xD1\x81\xD1\x82\xD0\xB0\xD0\xB2\xD0\xBA\xD0\xB0.vdb"),
         "????????.vdb"},
        {QString::fromUtf8("\xF0\x9F\x90\xB9 Herd.vdb"), "?? Herd.vdb"},
        {QString::fromUtf8("Z\xC3\xBCrich.vdb"), nullptr},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the texts compared below come from that case alone.
        CMessageRecorder messages;
        CFileDialogEx dialog(FALSE, "vdb", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        dialog.m_strInitialDir = folder.Path();
        bool stayedOpen = false;
        QString folderShown;
        WhenFileDialogShows([&](QFileDialog* shown) {
            auto* name = shown->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(c.typed);
            // QFileDialog makes accept protected; through QDialog the same virtual function can be
            // called.
            static_cast<QDialog*>(shown)->accept();
            // Still visible with a result of 0 means that accept was turned down and the dialog
            // has not ended.
            stayedOpen = shown->isVisible() && shown->result() == 0;
            folderShown = shown->directory().absolutePath();
            // A name that was taken has closed the dialog, so no second one is entered.
            if (!stayedOpen) return;
            name->setText("Kept.vdb");
            static_cast<QDialog*>(shown)->accept();
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.typed.toStdString();
        if (c.shown) {
            EXPECT_TRUE(stayedOpen) << c.typed.toStdString();
            EXPECT_EQ(folderShown.toStdString(), folder.Path().ToUtf8()) << "the chooser stays where it was";
            CString expected;
            expected.Format(refusal, c.shown);
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{expected.GetString()})
                << c.typed.toStdString();
            EXPECT_EQ(dialog.GetPathName(), folder.Path("Kept.vdb"));
        } else {
            EXPECT_FALSE(stayedOpen);
            EXPECT_TRUE(messages.Texts().empty());
            // The path comes back in the single-byte form: \xFC is the u with two dots, which the
            // typed name held as two UTF-8 bytes.
            EXPECT_EQ(dialog.GetPathName(), folder.Path() + "/Z\xFCrich.vdb");
        }
    }
    // Read after all the cases: none of the refused names may have ended up writing to the file
    // whose name looks like the first one's refused form.
    std::ifstream kept(other);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "another herd");
}

// The folder browser refuses a folder it cannot spell the same way.
TEST(FileDialogEx, TheFolderBrowserRefusesAFolderItCannotSpell)
{
    CScratchFolder folder;
    const std::string polish = folder.Path().ToUtf8() + "/\xC5\x81\xC3\xB3"
                                                        "d\xC5\xBA";
    std::filesystem::create_directories(polish);
    CMessageRecorder messages;
    CFolderBrowser browser(folder.Path(), nullptr, BIF_RETURNONLYFSDIRS);
    bool stayedOpen = false;
    WhenFileDialogShows([&](QFileDialog* shown) {
        ChooseInFileDialog(shown, QString::fromStdString(polish));
        stayedOpen = shown->isVisible() && shown->result() == 0;
        // The second choice is the scratch folder itself, which can be spelled, so Browse can end
        // with IDOK.
        if (stayedOpen) ChooseInFileDialog(shown, QString::fromStdString(folder.Path().ToUtf8()));
    });
    ASSERT_EQ(browser.Browse(), IDOK);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Found at position 0, so the message begins with this text. It quotes the last part of the
    // path alone, not the whole path.
    EXPECT_EQ(messages.Texts()[0].find("The name '?\xF3"
                                       "d?' cannot be used"),
              0u)
        << messages.Texts()[0];
    EXPECT_EQ(browser.m_strResult, folder.Path());
}

} // namespace
