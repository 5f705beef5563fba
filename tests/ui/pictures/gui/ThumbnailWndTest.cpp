/*
 * Tests the thumbnail viewer by itself, as a child of a plain popup, with keys and mouse sent as
 * window messages. The cell size goes into the profile in SetUp, before Open has the viewer told
 * where to find it, and each test writes its pictures before SetFolder lists them. The checks then
 * read the viewer's names, its captions and the grid that holds the current cell.
 */
#include "ui/pictures/gui/windows/ThumbnailWnd.h"

#include "platform/base/AppProfile.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Messages.h"
#include "tests/pictures/BmpFixtures.h"
#include "tests/pictures/JpegFixtures.h"
#include "tests/pictures/MetafileFixtures.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A small full-colour bitmap.
std::string SmallBmp()
{
    CBmpFixture bmp;
    bmp.m_nBits = 24;
    bmp.m_pixels.assign(16, 0x80);
    return bmp.Bytes();
}

// A viewer of 3 columns and 2 full rows of 100-pixel cells over a folder of pictures of every kind.
class ThumbnailWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
        AfxGetAppProfile().SetProfileName("Test");
        AfxGetAppProfile().WriteProfileInt("Preferences", "ThumbnailCellSize_x", 100);
        AfxGetAppProfile().WriteProfileInt("Preferences", "ThumbnailCellSize_y", 100);
    }
    void TearDown() override
    {
        // The child goes before its host. The handles are tested because a test may stop before
        // either window exists.
        if (m_viewer.m_hWnd) m_viewer.DestroyWindow();
        if (m_host.m_hWnd) m_host.DestroyWindow();
    }

    // The client area is width by height pixels, whatever room the scroll bar takes.
    void Open(int width = 300, int height = 200)
    {
        ASSERT_TRUE(m_host.CreateIndirect(MakeTemplate(WS_POPUP | WS_VISIBLE, 400, 300, "Host", {})));
        m_viewer.SetCellSizeProfile("Preferences", "ThumbnailCellSize");
        ASSERT_TRUE(m_viewer.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, width, height), &m_host, 1));
        CRect client;
        m_viewer.GetClientRect(&client);
        // The first size includes borders and scroll bar, so the client area may come out smaller;
        // the difference is added back. If 300 gave a client width of 284, the window would become
        // 316 wide and its client area 300.
        m_viewer.MoveWindow(0, 0, width + (width - client.Width()), height + (height - client.Height()));
    }

    // Sent and not posted, so the selection has moved by the time this returns.
    void Key(UINT key) { m_viewer.SendMessage(WM_KEYDOWN, key, 0); }

    CTempSettingsFolder m_settings;
    CScratchFolder m_folder;
    CDialog m_host;
    CThumbnailWnd m_viewer;
};

} // namespace

TEST_F(ThumbnailWndTest, ListsPicturesByKindWithTheirCaptions)
{
    m_folder.Write("b.bmp", SmallBmp());
    m_folder.Write("a.jpeg", EncodeJpeg(4, 4, 1, JCS_GRAYSCALE, SolidSamples(4, 4, {9})));
    m_folder.Write("c.jpg", EncodeJpeg(4, 4, 1, JCS_GRAYSCALE, SolidSamples(4, 4, {9})));
    m_folder.Write("broken.wmf", "no metafile");
    // This and the next two must be left out: a dot file, a text file and a directory whose name
    // ends like a picture's.
    m_folder.Write(".hidden.bmp", SmallBmp());
    m_folder.Write("notes.txt", "text");
    std::filesystem::create_directory(m_folder / "sub.bmp");
    Open();
    m_viewer.SetFolder(m_folder.Path());
    const CStringArray& names = m_viewer.GetFileNames();
    // Sorted by extension before name, so c.jpg comes before a.jpeg.
    ASSERT_EQ(names.GetSize(), 4);
    EXPECT_EQ(names[0], CString("b.bmp"));
    EXPECT_EQ(names[1], CString("c.jpg"));
    EXPECT_EQ(names[2], CString("a.jpeg"));
    EXPECT_EQ(names[3], CString("broken.wmf"));
    EXPECT_EQ(m_viewer.GetCaption(0), CString("b, full colour bitmap"));
    EXPECT_EQ(m_viewer.GetCaption(3), CString("broken, * unknown format *"));
    m_viewer.UpdateWindow();
}

TEST_F(ThumbnailWndTest, TheSameFolderKeepsTheSelectionAndANewOneDropsIt)
{
    for (const char* name : {"1.bmp", "2.bmp", "3.bmp"})
        m_folder.Write(name, SmallBmp());
    Open();
    m_viewer.SetFolder(m_folder.Path());
    m_viewer.SelectByName("2.bmp");
    EXPECT_EQ(m_viewer.GetCurrentPath(), m_folder.Path("2.bmp"));
    // A trailing slash still means the same folder, so the selection stays.
    m_viewer.SetFolder(m_folder.Path() + "/");
    EXPECT_EQ(m_viewer.GetCurrentName(), CString("2.bmp"));
    // Names are matched by case, and a name that is not found clears the selection instead of
    // leaving the old one.
    m_viewer.SelectByName("2.BMP");
    EXPECT_EQ(m_viewer.GetCurrentName(), CString());
    // Selects something again, so that the empty folder has a selection to drop.
    m_viewer.SelectByName("3.bmp");
    m_viewer.SetFolder("");
    EXPECT_EQ(m_viewer.GetCount(), 0);
    EXPECT_EQ(m_viewer.GetCurrentPath(), CString());
}

TEST_F(ThumbnailWndTest, KeysAndClicksMoveTheSelection)
{
    for (int i = 0; i < 8; ++i)
        m_folder.Write(std::to_string(i) + ".bmp", SmallBmp());
    Open();
    m_viewer.SetFolder(m_folder.Path());
    ASSERT_EQ(m_viewer.GetGrid().GetColumns(), 3);
    ASSERT_EQ(m_viewer.GetGrid().GetFullRows(), 2);
    const struct
    {
        // Eight pictures in three columns make the rows 0-2, 3-5 and 6-7. A page is two rows, so
        // Page Down goes from 1 to 7; from 4 it would reach 10 and stops at 7. Down from 6 would
        // need a picture 9 and stays put, and Home goes to the start of the row, from 4 to 3.
        int from;
        UINT key;
        int to;
    } cases[] = {{1, VK_NEXT, 7}, {4, VK_NEXT, 7}, {7, VK_PRIOR, 1}, {1, VK_UP, 1},
                 {0, VK_LEFT, 0}, {4, VK_DOWN, 7}, {6, VK_DOWN, 6},  {4, VK_HOME, 3}};
    for (const auto& c : cases) {
        // Each case sets its own start, so none depends on where the one before ended.
        m_viewer.Select(c.from);
        Key(c.key);
        EXPECT_EQ(m_viewer.GetGrid().GetCurrent(), c.to) << c.from << " " << c.key;
    }
    // A click on a cell selects it, one on empty space selects none, and a double click with no
    // owner closes nothing.
    m_viewer.Select(0);
    m_viewer.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(150, 50));
    EXPECT_EQ(m_viewer.GetGrid().GetCurrent(), 1);
    m_viewer.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(150, 50));
    // Third column of the third row: cell 8 would be here, but the pictures end at 7.
    m_viewer.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(250, 250));
    EXPECT_EQ(m_viewer.GetGrid().GetCurrent(), -1);
}

TEST_F(ThumbnailWndTest, DraggingACornerResizesEveryCellAndKeepsTheSize)
{
    m_folder.Write("1.bmp", SmallBmp());
    Open();
    m_viewer.SetFolder(m_folder.Path());
    // From the first cell's resize corner, 95 pixels left: the outline keeps 10 pixels, the cell 30.
    m_viewer.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(97, 97));
    // Down from 97 to 147 adds 50 to the height of 100, hence 150. The width would be 100 - 95 =
    // 5, below both minimums.
    m_viewer.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2, 147));
    m_viewer.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 147));
    EXPECT_EQ(m_viewer.GetGrid().GetCellSize(), CSize(30, 150));
    // The new size is stored in the entries the viewer was given in Open. The default of -1 cannot
    // pass for a stored size.
    EXPECT_EQ(AfxGetAppProfile().GetProfileInt("Preferences", "ThumbnailCellSize_x", -1), 30);
    EXPECT_EQ(AfxGetAppProfile().GetProfileInt("Preferences", "ThumbnailCellSize_y", -1), 150);
}
