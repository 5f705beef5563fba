/*
 * Checks how a browse button ties itself to the edit before it, what a click offers to the file
 * dialog or the picture chooser, and how the folder browser answers. The host dialog's data
 * exchange attaches the button, and the button's subclass replaces the step that would run the
 * dialog, so a click records what was offered and returns a scripted answer with no window shown.
 * The tests then read the recorded fields and the text of the edit. The picture chooser is set
 * outside the dialog, so the fixture clears it around its tests.
 */
#include "ui/files/BrowseButton.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Messages.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/ui/files/FileDialogWatch.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/files/FolderBrowser.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Each button follows its edit both in id and in template order. The exchange is given the edit's
// id alone and finds the button from it, so keep the pairs together.
constexpr int kNameEdit = 1001;
constexpr int kNameButton = 1002;
constexpr int kPictureEdit = 1003;
constexpr int kPictureButton = 1004;

// A browse button that records the file dialog it would run and answers as the test says.
class CWatchedBrowseButton : public CBrowseButton
{
public:
    // Cancel unless a test says otherwise, so a run that a test did not plan for leaves the edit's
    // text alone.
    INT_PTR m_nAnswer = IDCANCEL;
    CString m_strAnswer;
    std::vector<std::string> m_descriptions;
    CString m_strOffered, m_strOfferedFolder, m_strTitleShown, m_strOkShown;
    // Stays 0 when the picture chooser takes the click, which is how a test tells the two ways
    // apart.
    int m_nRuns = 0;

protected:
    INT_PTR RunFileDialog(CBrowseFileDialog& dialog) override
    {
        ++m_nRuns;
        CStringArray descriptions, patterns;
        dialog.GetFilterEntries(descriptions, patterns);
        // The list describes the last run alone; without this, two clicks offering eight entries
        // would leave sixteen.
        m_descriptions.clear();
        for (INT_PTR i = 0; i < descriptions.GetSize(); ++i)
            m_descriptions.push_back(descriptions[i].ToUtf8());
        m_strOffered = dialog.m_strFileName;
        m_strOfferedFolder = dialog.m_strInitialDir;
        m_strTitleShown = dialog.m_strTitle;
        m_strOkShown = dialog.m_strOkText;
        // The answer goes where a chosen path would be, and the button copies it from there to the
        // edit. On Cancel the offered name stays as it was.
        if (m_nAnswer == IDOK) dialog.m_strFileName = m_strAnswer;
        return m_nAnswer;
    }
};

class CBrowseHostDlg : public CMyDialog
{
public:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // These two types together give eight filter entries: seven from the picture type, and
        // after them the one for text files.
        CDWordArray types;
        types.Add(kFileTypePicture);
        types.Add(16);
        // Runs at every exchange, in both directions, so it must be harmless when repeated: the
        // button is attached once and the types are not added again. The null hint text selects
        // the standard sentence about a file on the hard drive.
        DDX_BrowseButtonTypes(pDX, kNameEdit, m_button, nullptr, TRUE, "Import", "default.txt", "/tmp", types,
                              nullptr, kBrowseOpenExisting);
    }

    CWatchedBrowseButton m_button;
};

CDialogTemplate EditAndButtonTemplate()
{
    // In a dialog template 0x80 stands for the button class, 0x81 for the edit and 0x82 for static
    // text.
    return MakeTemplate(WS_POPUP | WS_CAPTION, 200, 40, "Browse",
                        {
                            TemplateItem(0x81, kNameEdit, ES_AUTOHSCROLL | WS_TABSTOP, 5, 5, 150, 12),
                            TemplateItem(0x80, kNameButton, WS_TABSTOP, 160, 5, 20, 12, "..."),
                            TemplateItem(0x81, kPictureEdit, ES_AUTOHSCROLL | WS_TABSTOP, 5, 20, 150, 12),
                            TemplateItem(0x80, kPictureButton, BS_OWNERDRAW | WS_TABSTOP, 160, 20, 20, 12),
                        });
}

class BrowseButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDialogControls();
        m_dialog = std::make_unique<CBrowseHostDlg>();
        // Creating the dialog also runs the first data exchange. The tests that click without
        // calling UpdateData depend on that, since the button has its edit, title and types by
        // then. If creation fails, the assertion keeps the test body from running.
        ASSERT_TRUE(m_dialog->CreateIndirect(EditAndButtonTemplate()));
        SetPictureChooser(nullptr);
    }
    void TearDown() override
    {
        SetPictureChooser(nullptr);
        m_dialog->DestroyWindow();
    }
    CString EditText()
    {
        CString text;
        m_dialog->GetDlgItem(kNameEdit)->GetWindowText(text);
        return text;
    }

    CString HintOf(int id)
    {
        // GetHintForItem belongs to CHintCtrl, and the dialog hands out its hints as another type,
        // hence the cast.
        return dynamic_cast<CHintCtrl*>(m_dialog->GetHints())->GetHintForItem(m_dialog.get(), id);
    }

    std::unique_ptr<CBrowseHostDlg> m_dialog;
};

TEST_F(BrowseButton, ExchangesAttachOnceAndTheHintsDescribeTheEdit)
{
    // Two exchanges on top of the one at creation: if the types were added every time, the list
    // would hold six entries instead of two.
    m_dialog->UpdateData(TRUE);
    m_dialog->UpdateData(FALSE);
    CBrowseButton& button = m_dialog->m_button;
    EXPECT_EQ(button.GetSafeHwnd(), m_dialog->GetDlgItem(kNameButton)->GetSafeHwnd());
    EXPECT_EQ(button.m_hPartner, m_dialog->GetDlgItem(kNameEdit)->GetSafeHwnd());
    EXPECT_EQ(button.m_fileTypes.GetSize(), 2);
    EXPECT_EQ(HintOf(kNameEdit),
              "This is the name of a file on your hard drive. To change it, either type in the "
              "required file name or click the button on the right to browse for a file.");
    EXPECT_EQ(HintOf(kNameButton), "Click this button to browse for a file.");
}

TEST(BrowseButtonPlace, ALabelOrRadioButtonAfterTheEditIsNeverTakenOver)
{
    InstallDialogControls();
    // A radio button has the same window class as a push button, 0x80, so the class alone cannot
    // decide; the style has to be looked at too.
    for (const auto& [windowClass, style, text] : {std::tuple{WORD(0x82), DWORD(0), "Available fields:"},
                                                   std::tuple{WORD(0x80), BS_AUTORADIOBUTTON, "Automatic"}}) {
        CBrowseHostDlg dialog;
        ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate(
            WS_POPUP | WS_CAPTION, 200, 40, "Browse",
            {TemplateItem(0x81, kNameEdit, ES_AUTOHSCROLL | WS_TABSTOP, 5, 5, 150, 12),
             TemplateItem(windowClass, kNameButton, style | WS_TABSTOP, 5, 20, 150, 12, text)})));
        // Another exchange after the one at creation, so a control that was passed over the first
        // time is not taken at the second either.
        dialog.UpdateData(FALSE);
        EXPECT_EQ(dialog.m_button.GetSafeHwnd(), nullptr) << text;
        CString shown;
        dialog.GetDlgItem(kNameButton)->GetWindowText(shown);
        EXPECT_EQ(shown, text);
        dialog.DestroyWindow();
    }
}

TEST_F(BrowseButton, ASingleTypeIsAppendedOnceAndAPictureTypeShowsThePictureImage)
{
    // A second button object for the other pair of controls. It is local to the test, while the
    // window it attaches to lives until TearDown.
    CBrowseButton picture;
    for (const BOOL save : {FALSE, TRUE}) {
        CDataExchange dx(m_dialog.get(), save);
        // The control after kPictureEdit is owner drawn. Unlike a radio button, it still counts as
        // a button to attach.
        DDX_BrowseButton(&dx, kPictureEdit, picture, "The logo.", TRUE, "Logo", nullptr, nullptr,
                         kFileTypePicture, nullptr, kBrowseOpenExisting);
    }
    EXPECT_EQ(picture.GetSafeHwnd(), m_dialog->GetDlgItem(kPictureButton)->GetSafeHwnd());
    ASSERT_EQ(picture.m_fileTypes.GetSize(), 1);
    EXPECT_EQ(picture.m_fileTypes[0], DWORD(kFileTypePicture));
    EXPECT_EQ(picture.m_layout.nImage, 30720);
    // The caller's text replaces the first sentence of the standard hint; the rest is the same as
    // for the name edit.
    EXPECT_EQ(HintOf(kPictureEdit),
              "The logo. To change it, either type in the required file name or click the "
              "button on the right to browse for a file.");
    // Let go of the window before the local object ends, or the window would be left pointing at a
    // button that no longer exists.
    picture.UnsubclassWindow();
}

TEST_F(BrowseButton, AnEmptyEditOffersTheDefaultNameAndPictureEntriesComeBeforeText)
{
    CWatchedBrowseButton& button = m_dialog->m_button;
    button.m_nAnswer = IDOK;
    button.m_strAnswer = "/home/breeder/litter.csv";
    // The edit is still empty here, so the default name is offered. After IDOK the scripted path
    // ends up in the edit.
    button.OnClicked();
    EXPECT_EQ(button.m_strOffered, "default.txt");
    EXPECT_EQ(button.m_strTitleShown, "Import");
    EXPECT_EQ(button.m_strOkShown, "Select");
    ASSERT_EQ(button.m_descriptions.size(), 8u);
    EXPECT_EQ(button.m_descriptions[0], "Picture files (*.pdf;*.pvg;*.wmf;*.emf;*.jpg;*.jpe;*.jpeg;*.bmp)");
    EXPECT_EQ(button.m_descriptions[1], "Windows bitmap files (*.bmp)");
    EXPECT_EQ(button.m_descriptions[7], "Text files (*.txt;*.csv)");
    EXPECT_EQ(EditText(), "/home/breeder/litter.csv");

    // Without a name or a default, the dialog opens in the initial folder; Cancel changes nothing.
    button.m_strDefaultName.Empty();
    // Spaces alone count as no name: the dialog is offered an empty name, yet after Cancel the two
    // spaces are still in the edit, not trimmed.
    m_dialog->GetDlgItem(kNameEdit)->SetWindowText("  ");
    button.m_nAnswer = IDCANCEL;
    button.OnClicked();
    EXPECT_EQ(button.m_strOffered, "");
    EXPECT_EQ(button.m_strOfferedFolder, "/tmp");
    EXPECT_EQ(EditText(), "  ");
}

// The chooser is a free function with no object to keep things in, so the caption it was given is
// left here for the test.
CString g_pictureCaption;

BOOL ChoosePicture(CWnd*, const CString& caption, CString& name)
{
    g_pictureCaption = caption;
    // Putting a folder before the incoming name proves both directions: "logo.png" has to come
    // from the edit for "/pictures/logo.png" to go back to it.
    name = "/pictures/" + name;
    return TRUE;
}

TEST_F(BrowseButton, APictureButtonOpensTheInstalledPictureChooser)
{
    CWatchedBrowseButton& button = m_dialog->m_button;
    button.m_fileTypes.RemoveAll();
    button.m_fileTypes.Add(kFileTypePicture);
    m_dialog->GetDlgItem(kNameEdit)->SetWindowText("logo.png");
    SetPictureChooser(ChoosePicture);
    button.OnClicked();
    EXPECT_EQ(button.m_nRuns, 0);
    // The caption is built from the button's title: "Select " and "Import".
    EXPECT_EQ(g_pictureCaption, "Select Import");
    EXPECT_EQ(EditText(), "/pictures/logo.png");

    // Until a chooser is installed, the file dialog with the picture types stands in.
    SetPictureChooser(nullptr);
    button.OnClicked();
    EXPECT_EQ(button.m_nRuns, 1);
    // Seven, one fewer than with both types, because the text entry is gone.
    EXPECT_EQ(button.m_descriptions.size(), 7u);
}

TEST(FolderBrowser, TheStatusLineShortensLongFolders)
{
    // Exactly at the limit. 35 characters stay as they are; with a 36th the first 35 are kept and
    // three dots follow, 38 characters in all.
    const CString folder35(std::string(35, 'f').c_str());
    EXPECT_EQ(ShortenFolderStatus(folder35), folder35);
    EXPECT_EQ(ShortenFolderStatus(folder35 + "x"), folder35 + "...");
}

TEST(FolderBrowser, ShowsTheInitialFolderAndAnswersTheChosenOne)
{
    CFolderBrowser browser("/tmp", nullptr, BIF_RETURNONLYFSDIRS);
    // The status line is asked for by the browser itself, whatever flags the caller passes.
    EXPECT_EQ(browser.m_nFlags, BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT);
    QString status, title;
    // The action has to be set up before Browse, which does not return until the dialog is closed.
    WhenFileDialogShows([&](QFileDialog* shown) {
        if (auto* label = shown->findChild<QLabel*>("folderStatus")) status = label->text();
        title = shown->windowTitle();
        SaveWidgetShot(shown, "folder_browser");
        ChooseInFileDialog(shown, "/");
    });
    EXPECT_EQ(browser.Browse(), IDOK);
    EXPECT_EQ(status, "/tmp");
    // The caller passed no title, so this is the browser's own.
    EXPECT_EQ(title, "Please select a folder");
    EXPECT_EQ(browser.m_strResult, "/");

    WhenFileDialogShows([](QFileDialog* shown) { shown->reject(); });
    EXPECT_EQ(browser.Browse(), IDCANCEL);
}

} // namespace
