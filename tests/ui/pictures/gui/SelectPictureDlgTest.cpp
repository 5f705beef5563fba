/*
 * Drives the modal picture chooser through ChoosePicture as a user would and checks the name that
 * comes back. Run starts a watcher first, because ChoosePicture does not return until the dialog
 * closes; the watcher hands the shown dialog to the test's action, which has to close it by a
 * button or a double click. The default folder, the last folder and the work area are shared by
 * the whole process, so SetUp sets them and TearDown clears them. Within one test the last folder
 * carries over from one Run to the next.
 */
#include "ui/pictures/gui/windows/ThumbnailDlg.h"

#include "persist/ByteBlock.h"
#include "persist/PreferenceValues.h"
#include "persist/SealedFile.h"
#include "pictures/PictureObject.h"
#include "ui/pictures/gui/PdfPageSource.h"
#include "ui/pictures/gui/PdfPageBitmap.h"
#include "ui/pictures/gui/windows/ThumbnailWnd.h"
#include "platform/base/AppProfile.h"
#include "platform/gui/ControlBar.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/SystemParameters.h"
#include "tests/pictures/BmpFixtures.h"
#include "tests/pictures/JpegFixtures.h"
#include "tests/pictures/MetafileFixtures.h"
#include "tests/pictures/PdfFixtures.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

std::string TinyBmp()
{
    CBmpFixture bmp;
    bmp.m_nBits = 24;
    bmp.m_pixels.assign(16, 0x40);
    return bmp.Bytes();
}

// Copies by range and not as a C string, so the zero bytes inside a metafile survive.
std::string AsText(const std::vector<BYTE>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Long enough for a PDF page to render on a busy machine.
constexpr int kWatchMs = 30000;

// A picture folder set as "DefaultPictureFolder" with a subfolder, another folder outside it, a work
// area of 1200 by 900 pixels and a run in which no picture was chosen yet.
class SelectPictureDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
        AfxGetAppProfile().SetProfileName("Test");
        m_pictures.Write("a.bmp", TinyBmp());
        m_pictures.Write("b.bmp", TinyBmp());
        std::filesystem::create_directory(m_pictures / "sub");
        m_pictures.Write("sub/c.bmp", TinyBmp());
        m_elsewhere.Write("d.bmp", TinyBmp());
        DefaultPictureFolder = m_pictures.Path();
        // The last folder outlives a dialog. Without this a test would open where an earlier one
        // chose its picture, and not in the default folder.
        ForgetLastPictureFolder();
        // Pins the work area, so that the sizes expected of the dialog do not depend on the screen
        // the test runs on.
        SetWorkAreaForTests(CRect(0, 0, 1200, 900));
    }
    void TearDown() override
    {
        DefaultPictureFolder.Empty();
        ForgetLastPictureFolder();
        SetWorkAreaForTests(CRect());
    }

    // Runs the chooser on `name`, with `action` given the dialog once its folder is shown and its
    // buttons have taken their state, as a user finds it; the name chosen, or "(cancelled)".
    CString Run(const CString& name, const std::function<void(CSelectPictureDlg&)>& action)
    {
        // Has to come before ChoosePicture: the action runs inside that call, while the dialog is
        // open.
        auto watch = WhenDialogShows(
            [&](CDialog* shown) {
                auto* dialog = dynamic_cast<CSelectPictureDlg*>(shown);
                ASSERT_NE(dialog, nullptr);
                // The status text is empty until a folder is listed, so the first text in it is
                // the sign that the viewer can be read.
                ASSERT_TRUE(PumpUntil([&] { return !StatusText(*dialog).IsEmpty(); }));
                // What the dialog's first idle time does, which may come before the action or not.
                dialog->UpdateControls();
                action(*dialog);
            },
            kWatchMs);
        // Goes in as the name to open at and comes out as the choice.
        CString chosen = name;
        const BOOL ok = ChoosePicture(nullptr, "Select Picture", chosen);
        *watch = true;
        // A cancelled dialog gets a text of its own, so a test can tell it from an empty name.
        return ok ? chosen : CString("(cancelled)");
    }

    // Gives an empty string while there is no status bar, so Run can poll it from the moment the
    // dialog shows.
    static CString StatusText(CSelectPictureDlg& dialog)
    {
        auto* bar = dynamic_cast<CStatusBar*>(dialog.GetDlgItem(AFX_IDW_STATUS_BAR));
        return bar ? bar->GetPaneText(0) : CString();
    }

    // Selecting in the tree is what changes the viewer's folder; the messages this posts are
    // handled before the caller looks at the viewer or the status bar.
    static void ShowFolder(CSelectPictureDlg& dialog, const CString& folder)
    {
        dialog.GetTreePane()->SelectPath(folder, TRUE);
        PumpPending();
    }

    // Selects by name, then lets the buttons take their state, as the idle time after a user's
    // click does: Select is clicked only once enabled.
    static void SelectPicture(CSelectPictureDlg& dialog, const CString& name)
    {
        dialog.GetViewer()->SelectByName(name);
        ASSERT_TRUE(SelectEnabled(dialog)) << name;
    }

    // Updates the controls first, so the answer fits the present selection and not the one at the
    // last idle time.
    static BOOL SelectEnabled(CSelectPictureDlg& dialog)
    {
        dialog.UpdateControls();
        return dialog.GetDlgItem(IDOK)->IsWindowEnabled();
    }

    // Declared first, so it exists before SetUp touches the profile and is destroyed after the
    // scratch folders.
    CTempSettingsFolder m_settings;
    // The default folder: a picture in it or below it is returned relative to it.
    CScratchFolder m_pictures;
    // Lies outside the default folder, so its picture is returned by its full path.
    CScratchFolder m_elsewhere;
};

} // namespace

TEST_F(SelectPictureDlgTest, OpensAtARelativeNameWithItSelectedAndReturnsItRelative)
{
    const CString chosen = Run("b.bmp", [&](CSelectPictureDlg& dialog) {
        // Counts a.bmp and b.bmp; c.bmp in the subfolder is not listed with them.
        EXPECT_EQ(StatusText(dialog), m_pictures.Path() + ", 2 picture(s)");
        EXPECT_EQ(dialog.GetViewer()->GetCurrentName(), CString("b.bmp"));
        EXPECT_TRUE(SelectEnabled(dialog));
        ClickButton(&dialog, IDOK);
    });
    EXPECT_EQ(chosen, CString("b.bmp"));
}

TEST_F(SelectPictureDlgTest, SelectIsDisabledWithNothingSelected)
{
    const CString chosen = Run("", [&](CSelectPictureDlg& dialog) {
        EXPECT_EQ(dialog.GetViewer()->GetCurrentName(), CString());
        EXPECT_FALSE(SelectEnabled(dialog));
        // Sent straight to the dialog, this gets past the disabled button, so the command handler
        // itself has to refuse when nothing is selected.
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(dialog.IsWindowVisible()) << "nothing to return";
        ClickButton(&dialog, IDCANCEL);
    });
    EXPECT_EQ(chosen, CString("(cancelled)"));
}

TEST_F(SelectPictureDlgTest, TheNextDialogOpensWhereTheLastPictureWasChosen)
{
    EXPECT_EQ(Run("",
                  [&](CSelectPictureDlg& dialog) {
                      ShowFolder(dialog, m_pictures.Path("sub"));
                      EXPECT_EQ(StatusText(dialog), m_pictures.Path("sub") + ", 1 picture(s)");
                      // A double click on the one picture chooses it.
                      CThumbnailWnd& viewer = *dialog.GetViewer();
                      // Makes sure the clicks below land on the first cell, whatever the cell
                      // size.
                      ASSERT_EQ(viewer.GetGrid().HitTest(CPoint(10, 10)), 0);
                      // A real double click starts with a plain press, which selects the cell; the
                      // double click then returns that selection.
                      viewer.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
                      ASSERT_EQ(viewer.GetCurrentName(), CString("c.bmp"));
                      viewer.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 10));
                  }),
              CString("sub/c.bmp"));
    // Cancelled where it opened: the next one opens there again.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Run("",
                      [&](CSelectPictureDlg& dialog) {
                          EXPECT_EQ(StatusText(dialog), m_pictures.Path("sub") + ", 1 picture(s)");
                          // Browses away before cancelling. The second pass still finds the dialog
                          // opening in "sub", so only a chosen picture moves the remembered
                          // folder.
                          ShowFolder(dialog, m_elsewhere.Path());
                          ClickButton(&dialog, IDCANCEL);
                      }),
                  CString("(cancelled)"));
    }
    // A picture outside the picture folders comes back by its full path.
    EXPECT_EQ(Run("",
                  [&](CSelectPictureDlg& dialog) {
                      ShowFolder(dialog, m_elsewhere.Path());
                      SelectPicture(dialog, "d.bmp");
                      ClickButton(&dialog, IDOK);
                  }),
              m_elsewhere.Path("d.bmp"));
}

TEST_F(SelectPictureDlgTest, FirstSizeAndTreeWidthFollowTheWorkArea)
{
    for (int stored : {0, 250}) {
        // With 0 nothing is written and the default width of 400 applies; 250 is taken as it is.
        // The 0 case has to run first, as the stored value stays in the profile for the rest of
        // the test.
        if (stored)
            AfxGetAppProfile().WriteProfileInt("Preferences", "ThumbnailViewerSplitterPosition", stored);
        Run("", [&](CSelectPictureDlg& dialog) {
            CRect window;
            dialog.GetWindowRect(&window);
            EXPECT_GE(window.Width(), 800);
            EXPECT_GE(window.Height(), 600);
            CRect tree;
            dialog.GetTreePane()->GetWindowRect(&tree);
            EXPECT_EQ(tree.Width(), stored ? stored : 400);
            // The buttons sit at the bottom-right corner, the splitter above them.
            CRect help, select, client;
            dialog.GetDlgItem(57670)->GetWindowRect(&help);
            dialog.GetDlgItem(IDOK)->GetWindowRect(&select);
            EXPECT_GT(help.left, select.right);
            // Together with the next check this puts the tree's lower edge in the bottom half of
            // the window but above the buttons. The rectangles are all in screen coordinates, so
            // they compare directly.
            EXPECT_GT(tree.bottom, window.top + window.Height() / 2);
            EXPECT_LT(tree.bottom, help.top);
            ClickButton(&dialog, IDCANCEL);
        });
    }
}

TEST_F(SelectPictureDlgTest, ShowsEveryKindOfPictureWithItsCaption)
{
    // Shared by the whole process, so the old value is put back at the end, as is the absence of a
    // page renderer.
    const BOOL savedCaching = PdfCaching;
    PdfCaching = FALSE;
    InstallPdfPageRenderer();
    const CScratchFolder kinds;
    CBmpFixture bmp;
    bmp.m_nBits = 24;
    // Rows of 4 pixels at 3 bytes are 12 bytes, already a multiple of four, so the 48 bytes below
    // need no padding.
    bmp.m_nWidth = bmp.m_nHeight = 4;
    for (int i = 0; i < 16; ++i)
        bmp.m_pixels.insert(bmp.m_pixels.end(), {BYTE(i * 16), 80, BYTE(255 - i * 16)});
    kinds.Write("plain.bmp", bmp.Bytes());
    kinds.Write("photo.jpg", EncodeJpeg(30, 20, 3, JCS_RGB, SolidSamples(30, 20, {200, 120, 40})));
    kinds.Write("shape.wmf", AsText(CWmfBuilder()
                                        .Pen(0)
                                        .Brush(RGB(0, 128, 0))
                                        .Record(0x012D, {0})
                                        .Record(0x012D, {1})
                                        .Rectangle(10, 10, 90, 40)
                                        .Bytes(0, 0, 100, 50, 100)));
    kinds.Write("frame.emf", AsText(MakeEnhMetafile(2540, 2540)));
    CByteBlock sealed;
    const std::vector<BYTE> emf = MakeEnhMetafile(2540, 5080);
    // Sealed with the key for sealed pictures; the caption expected below names the metafile
    // inside, so the viewer has to open the seal to give it.
    SealData(emf.data(), DWORD(emf.size()), kSealedPictureKey, sealed);
    kinds.Write("sample.pvg", std::string(reinterpret_cast<const char*>(sealed.GetData()), sealed.GetSize()));
    kinds.Write("page.pdf", MakePdf({{144, 216}}));
    // Has a picture's extension but no picture in it: it is listed all the same, with a caption
    // saying so.
    kinds.Write("broken.jpe", "not a picture");

    Run("", [&](CSelectPictureDlg& dialog) {
        ShowFolder(dialog, kinds.Path());
        CThumbnailWnd& viewer = *dialog.GetViewer();
        std::vector<std::string> captions;
        for (int i = 0; i < viewer.GetCount(); ++i)
            captions.push_back(viewer.GetCaption(i).ToUtf8());
        // The order follows the extension and neither the name nor the order of writing: bmp, jpg,
        // jpe, emf, wmf, pvg, pdf. That is why the unreadable .jpe comes right after the .jpg.
        EXPECT_EQ(captions, (std::vector<std::string>{
                                "plain, full colour bitmap", "photo, full colour bitmap",
                                "broken, * unknown format *", "frame, enhanced metafile", "shape, metafile",
                                "sample, enhanced metafile", "page, PDF File"}));
        viewer.SelectByName("shape.wmf");
        // Paints at once, so the saved shot shows the new selection.
        viewer.UpdateWindow();
        SaveShot(&dialog, "select-picture");
        ClickButton(&dialog, IDCANCEL);
    });
    SetPdfPageRenderer(nullptr);
    PdfCaching = savedCaching;
}
