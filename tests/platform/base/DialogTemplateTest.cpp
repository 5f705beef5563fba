#include "platform/base/DialogTemplate.h"

#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

// A popup with one button that carries two bytes of creation data.
CDialogTemplate OneButtonDialog()
{
    CDialogTemplate dialog;
    dialog.m_dwStyle = 0x80000000;
    dialog.m_x = 1;
    dialog.m_y = 2;
    dialog.m_cx = 3;
    dialog.m_cy = 4;
    dialog.m_strCaption = "A";
    CDialogTemplateItem button;
    button.m_dwHelpId = 9;
    button.m_dwStyle = 0x50000000;
    button.m_x = 5;
    button.m_y = 6;
    button.m_cx = 7;
    button.m_cy = 8;
    button.m_nId = 0x12345;
    button.m_nClassOrdinal = 0x80;
    button.m_strText = "B";
    button.m_data = {0xAB, 0xCD};
    dialog.m_items.push_back(button);
    return dialog;
}

TEST(DialogTemplate, WritesBothLayoutsFieldByField)
{
    const CDialogTemplate dialog = OneButtonDialog();
    const char* classic =
        // style, extended style, 1 item, x, y, cx, cy, no menu, no class, "A", padding to 28
        "00 00 00 80  00 00 00 00  01 00  01 00 02 00 03 00 04 00  00 00  00 00  41 00 00 00  00 00\n"
        // style, extended style, x, y, cx, cy, the id's low word, button, "B"; the data's size counts
        // its own WORD
        "00 00 00 50  00 00 00 00  05 00 06 00 07 00 08 00  45 23  ff ff 80 00  42 00 00 00  04 00  ab cd";
    EXPECT_EQ(Hex(dialog.Write(FALSE)), Hex(FromHex(classic)));
    const char* extended =
        // version, signature, help id, extended style, style, 1 item, x, y, cx, cy, menu, class, "A", padding
        "01 00 ff ff  00 00 00 00  00 00 00 00  00 00 00 80  01 00  01 00 02 00 03 00 04 00  00 00  00 00\n"
        "41 00 00 00  00 00\n"
        // help id, extended style, style, x, y, cx, cy, id, button, "B"; the data's size counts the data
        "09 00 00 00  00 00 00 00  00 00 00 50  05 00 06 00 07 00 08 00  45 23 01 00  ff ff 80 00\n"
        "42 00 00 00  02 00  ab cd";
    EXPECT_EQ(Hex(dialog.Write(TRUE)), Hex(FromHex(extended)));
}

TEST(DialogTemplate, ReadsWhatItWritesInBothLayouts)
{
    CDialogTemplate dialog = OneButtonDialog();
    dialog.m_dwStyle |= 0x40; // DS_SETFONT
    dialog.m_nPointSize = 8;
    dialog.m_nWeight = 700;
    dialog.m_nItalic = 1;
    dialog.m_nCharset = 238;
    dialog.m_strFaceName = "Caf\xE9";
    dialog.m_dwHelpId = 12;
    dialog.m_nMenuOrdinal = 7;
    dialog.m_strClass = "PellidorDlg";
    // Every predefined class by ordinal, one by name, and a text by ordinal.
    for (int ordinal = 0x80; ordinal <= 0x86; ++ordinal) {
        CDialogTemplateItem item = dialog.m_items[0];
        item.m_nClassOrdinal = ordinal == 0x86 ? -1 : ordinal;
        item.m_strClass = ordinal == 0x86 ? "SysTabControl32" : "";
        item.m_nId = 1000 + ordinal;
        item.m_data.clear();
        dialog.m_items.push_back(item);
    }
    dialog.m_items.back().m_nTextOrdinal = 300;
    dialog.m_items.back().m_strText.Empty();

    for (BOOL extended : {FALSE, TRUE}) {
        const std::vector<BYTE> bytes = dialog.Write(extended);
        CDialogTemplate read;
        ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
        EXPECT_EQ(read.m_bExtended, extended);
        EXPECT_EQ(read.Write(extended), bytes);

        // What the classic layout has no room for reads back as 0.
        CDialogTemplate expected = dialog;
        expected.m_bExtended = extended;
        if (!extended) {
            expected.m_dwHelpId = 0;
            expected.m_nWeight = 0;
            expected.m_nItalic = 0;
            expected.m_nCharset = 0;
            for (CDialogTemplateItem& item : expected.m_items) {
                item.m_dwHelpId = 0;
                item.m_nId = LOWORD(item.m_nId);
            }
        }
        EXPECT_EQ(read.m_dwHelpId, expected.m_dwHelpId);
        EXPECT_EQ(read.m_dwStyle, expected.m_dwStyle);
        EXPECT_EQ(read.m_nMenuOrdinal, 7);
        EXPECT_EQ(read.m_strClass, "PellidorDlg");
        EXPECT_EQ(read.m_nPointSize, 8);
        EXPECT_EQ(read.m_nWeight, expected.m_nWeight);
        EXPECT_EQ(read.m_nItalic, expected.m_nItalic);
        EXPECT_EQ(read.m_nCharset, expected.m_nCharset);
        EXPECT_EQ(read.m_strFaceName, "Caf\xE9");
        EXPECT_EQ(read.m_items, expected.m_items);
    }
}

TEST(DialogTemplate, TemplateWithoutSetFontHasNoFont)
{
    const std::vector<BYTE> bytes = OneButtonDialog().Write(FALSE);
    CDialogTemplate read;
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(read.m_nPointSize, -1);
    EXPECT_EQ(read.m_strFaceName, "");
    ASSERT_EQ(read.m_items.size(), 1u);
    EXPECT_EQ(read.m_items[0].m_strText, "B");
}

TEST(DialogTemplate, TruncatedOrMalformedTemplateIsRefused)
{
    CDialogTemplate dialog = OneButtonDialog();
    dialog.m_dwStyle |= 0x40;
    dialog.m_nPointSize = 8;
    dialog.m_strFaceName = "F";
    dialog.m_strMenu = "MENU";
    dialog.m_items.push_back(dialog.m_items[0]);
    for (BOOL extended : {FALSE, TRUE}) {
        const std::vector<BYTE> bytes = dialog.Write(extended);
        // Each prefix in a buffer of its own size, so that a read past its end has nothing to find.
        for (size_t size = 0; size < bytes.size(); ++size) {
            const std::vector<BYTE> prefix(bytes.begin(), bytes.begin() + size);
            CDialogTemplate read;
            EXPECT_FALSE(read.Read(prefix.data(), prefix.size()))
                << "extended " << extended << ", " << size << " bytes";
        }
    }

    // A classic creation data size of 1 cannot count its own WORD.
    std::vector<BYTE> bytes = OneButtonDialog().Write(FALSE);
    ASSERT_EQ(bytes[bytes.size() - 4], 4);
    bytes[bytes.size() - 4] = 1;
    CDialogTemplate read;
    EXPECT_FALSE(read.Read(bytes.data(), bytes.size()));
    EXPECT_FALSE(read.Read(nullptr, 100));
}

} // namespace
