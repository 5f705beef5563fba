// The program's template readers (platform/base) read what the compiler writes, and write it back.

#include "tests/tools/rc/RcTestSupport.h"

#include "platform/base/DialogTemplate.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

// One control of each predefined class, a class of its own, an icon by number, an id of -1 and texts
// beyond ASCII.
const char kDialogBody[] =
    "CAPTION \"Gew\xC3\xA4hr\"\n"
    "FONT 9, \"Tahoma\"\n"
    "MENU 40\n"
    "BEGIN\n"
    "    PUSHBUTTON \"OK\", IDOK, 5, 5, 50, 14\n"
    "    EDITTEXT 1002, 5, 25, 50, 12, ES_NUMBER, WS_EX_CLIENTEDGE\n"
    "    LTEXT \"\xE2\x80\x9Cquoted\xE2\x80\x9D\", IDC_STATIC, 5, 40, 50, 8\n"
    "    LISTBOX 1003, 60, 5, 50, 40, LBS_SORT | WS_VSCROLL\n"
    "    SCROLLBAR 1004, 60, 50, 50, 10, SBS_VERT\n"
    "    COMBOBOX 1005, 115, 5, 50, 60, CBS_DROPDOWNLIST\n"
    "    CONTROL \"\", 1006, \"SysTreeView32\", TVS_HASLINES | WS_BORDER, 115, 25, 50, 30\n"
    "    ICON 300, 1007, 170, 5\n"
    "END\n";

// The fixture compiles one dialog body under both headers, as resource 1 in the classic layout and
// resource 2 in the extended one. Whatever differs between the two templates then comes from the
// layout alone.
class ReadBack : public ::testing::Test
{
protected:
    ReadBack()
    {
        const CResourceSet resources =
            CompileWithWinres(std::string("1 DIALOG -3, 4, 220, 80\n") + kDialogBody +
                              "2 DIALOGEX -3, 4, 220, 80\n" + kDialogBody);
        m_classicBytes = ResourceData(resources, kTypeDialog, 1);
        m_extendedBytes = ResourceData(resources, kTypeDialog, 2);
    }

    std::vector<unsigned char> m_classicBytes;
    std::vector<unsigned char> m_extendedBytes;
};

TEST_F(ReadBack, ClassicAndExtendedTemplatesOfOneDialogReadAlike)
{
    CDialogTemplate classic, extended;
    ASSERT_TRUE(classic.Read(m_classicBytes.data(), m_classicBytes.size()));
    ASSERT_TRUE(extended.Read(m_extendedBytes.data(), m_extendedBytes.size()));
    EXPECT_FALSE(classic.m_bExtended);
    EXPECT_TRUE(extended.m_bExtended);

    for (const CDialogTemplate* dialog : {&classic, &extended}) {
        // The default WS_POPUPWINDOW is 0x80880000; the caption bar makes it 0x80C80000 and the
        // FONT line adds 0x40.
        EXPECT_EQ(dialog->m_dwStyle, 0x80C80040u); // the default, a caption bar and DS_SETFONT
        // Stored as the 16-bit value 0xFFFD, which has to be read with its sign.
        EXPECT_EQ(dialog->m_x, -3);
        EXPECT_EQ(dialog->m_y, 4);
        EXPECT_EQ(dialog->m_cx, 220);
        EXPECT_EQ(dialog->m_cy, 80);
        EXPECT_EQ(dialog->m_nMenuOrdinal, 40);
        EXPECT_EQ(dialog->m_nClassOrdinal, -1);
        EXPECT_EQ(dialog->m_strClass, "");
        // The script's UTF-8 pair C3 A4 is U+00E4, which comes back as the one Windows-1252 byte
        // E4.
        EXPECT_EQ(dialog->m_strCaption, "Gew\xE4hr");
        EXPECT_EQ(dialog->m_nPointSize, 9);
        EXPECT_EQ(dialog->m_strFaceName, "Tahoma");
    }

    // Asserted before the loops, which read the items of both templates by position.
    ASSERT_EQ(classic.m_items.size(), 8u);
    ASSERT_EQ(extended.m_items.size(), 8u);
    for (size_t i = 0; i < classic.m_items.size(); ++i) {
        // The classic layout holds the low word of the id.
        CDialogTemplateItem item = extended.m_items[i];
        // Cut on a copy, so that the full id is still there for the check below: 0xFFFFFFFF
        // becomes 0xFFFF here.
        item.m_nId = LOWORD(item.m_nId);
        EXPECT_EQ(classic.m_items[i], item) << "item " << i;
    }
    EXPECT_EQ(extended.m_items[2].m_nId, 0xFFFFFFFFu);
    EXPECT_EQ(classic.m_items[2].m_nId, 0xFFFFu);

    // Class numbers in the order of the script: button, edit, static, list box, scroll bar, combo
    // box. The tree view is named by a string and so gives -1, and the icon is a static control
    // again.
    const int classes[] = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, -1, 0x82};
    for (size_t i = 0; i < std::size(classes); ++i)
        EXPECT_EQ(classic.m_items[i].m_nClassOrdinal, classes[i]) << "item " << i;
    EXPECT_EQ(classic.m_items[6].m_strClass, "SysTreeView32");
    EXPECT_EQ(classic.m_items[1].m_dwExStyle, 0x200u);
    EXPECT_EQ(classic.m_items[2].m_strText, "\x93quoted\x94");
    EXPECT_EQ(classic.m_items[7].m_nTextOrdinal, 300);
    EXPECT_EQ(classic.m_items[0].m_nId, 1u);
}

TEST_F(ReadBack, WrittenBackInTheSameLayoutGivesTheCompiledBytes)
{
    for (const std::vector<unsigned char>* bytes : {&m_classicBytes, &m_extendedBytes}) {
        CDialogTemplate dialog;
        ASSERT_TRUE(dialog.Read(bytes->data(), bytes->size()));
        // Passing on the flag that was read keeps the layout. Every byte counts, the padding
        // between items too, and Hex makes a difference readable in the failure message.
        EXPECT_EQ(Hex(dialog.Write(dialog.m_bExtended)), Hex(*bytes));
    }
}

} // namespace
} // namespace rc
