/*
 * Builds a small resource script in memory, compiles it to a binary blob and loads windows and
 * icons from a module opened on that blob. FrameResources supplies the same bytes to both tests:
 * the first hands the module to LoadFrame and checks what the frame picked up under one id, the
 * second calls the icon loader directly. A module is opened from a pointer and a size, so each
 * test keeps its vector alive longer than the module.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/base/Resource.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/IconResource.h"
#include "platform/gui/Menu.h"
#include "tools/rc/Blob.h"
#include "tools/rc/Compiler.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A 16 by 16 icon file of one colour.
std::string FrameIconFile()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "ICO");
    return bytes.toStdString();
}

// Id 3100 is used for a string, a menu, an accelerator table and an icon, while 3101 names a menu
// alone, which gives the tests a complete id and a sparse one.
std::vector<unsigned char> FrameResources()
{
    const std::string script = "STRINGTABLE\nBEGIN\n    3100 \"Pellidor\\nRecords\"\nEND\n"
                               "3100 MENU\nBEGIN\n    POPUP \"&File\"\n    BEGIN\n"
                               "        MENUITEM \"E&xit\", 40020\n    END\nEND\n"
                               "3100 ACCELERATORS\nBEGIN\n    \"X\", 40020, VIRTKEY, CONTROL\nEND\n"
                               "3100 ICON \"frame.ico\"\n"
                               "3101 MENU\nBEGIN\n    MENUITEM \"&Only\", 40021\nEND\n";
    const std::string icon = FrameIconFile();
    // The callback stands in for the file system. It returns true only for the two names it can
    // fill, and it matches the icon by its ending, so a folder put in front of the name does no
    // harm.
    const rc::CResourceSet resources =
        rc::CompileResourceScript("main.rc", {}, [&](const std::string& path, std::string& contents) {
            if (path == "main.rc") contents = script;
            if (path.ends_with("frame.ico")) contents = icon;
            return path == "main.rc" || path.ends_with("frame.ico");
        });
    return rc::BuildResourceBlob(resources);
}

TEST(LoadFrame, TitleMenuAcceleratorsAndIconComeFromOneId)
{
    const std::vector<unsigned char> blob = FrameResources();
    const CResourceModule module(blob.data(), blob.size());
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(3100, WS_OVERLAPPEDWINDOW, nullptr, module.GetHandle()));
    CString title;
    frame->GetWindowText(title);
    // The string is "Pellidor", a line break and "Records"; the title is the part before the
    // break.
    EXPECT_EQ(title, "Pellidor");
    ASSERT_NE(frame->GetMenu(), nullptr);
    EXPECT_EQ(frame->GetMenu()->GetSubMenu(0)->GetMenuItemID(0), 40020u);
    EXPECT_NE(frame->m_hAccelTable, nullptr);
    EXPECT_FALSE(frame->GetQWidget()->windowIcon().isNull());
    frame->DestroyWindow();

    // Only a menu under this id: no title, accelerators or icon.
    auto* bare = new CFrameWnd;
    ASSERT_TRUE(bare->LoadFrame(3101, WS_OVERLAPPEDWINDOW, nullptr, module.GetHandle()));
    bare->GetWindowText(title);
    EXPECT_EQ(title, "");
    ASSERT_NE(bare->GetMenu(), nullptr);
    EXPECT_EQ(bare->m_hAccelTable, nullptr);
    bare->DestroyWindow();
}

TEST(LoadFrame, IconGroupClaimingMoreImagesThanItHoldsIsRefused)
{
    const std::vector<unsigned char> blob = FrameResources();
    const CResourceModule module(blob.data(), blob.size());
    // The undamaged icon loads, so the refusal at the end can only come from the changed count.
    EXPECT_FALSE(LoadIconResource(module.GetHandle(), MAKEINTRESOURCE(3100)).isNull());
    EXPECT_TRUE(LoadIconResource(module.GetHandle(), MAKEINTRESOURCE(3101)).isNull());

    // The same resources with the group's image count raised past its entries.
    const HRSRC group = FindResource(module.GetHandle(), MAKEINTRESOURCE(3100), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const auto* bytes =
        static_cast<const unsigned char*>(LockResource(LoadResource(module.GetHandle(), group)));
    const DWORD size = SizeofResource(module.GetHandle(), group);
    std::vector<unsigned char> damaged = blob;
    // The group's bytes are looked up by content, because the copy lies at another address than
    // the module's data.
    const auto at = std::search(damaged.begin(), damaged.end(), bytes, bytes + size);
    ASSERT_NE(at, damaged.end());
    // An icon group starts with three 16-bit words, reserved, type and count, so offset 4 is the
    // low byte of the count. One image was written, so the count goes from 1 to 2 with one entry
    // behind it.
    ++at[4];
    const CResourceModule damagedModule(damaged.data(), damaged.size());
    EXPECT_TRUE(LoadIconResource(damagedModule.GetHandle(), MAKEINTRESOURCE(3100)).isNull());
}

} // namespace
