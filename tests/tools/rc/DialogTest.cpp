#include "tests/tools/rc/RcTestSupport.h"

#include "platform/base/DialogTemplate.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

const char kDialogControls[] = "BEGIN\n"
                               "    LTEXT \"&Name:\", IDC_STATIC, 7, 9, 40, 8\n"
                               "    EDITTEXT 1001, 50, 7, 120, 14, ES_AUTOHSCROLL%s\n"
                               "END\n";

std::string Controls(const char* editExtra)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, kDialogControls, editExtra);
    return buffer;
}

TEST(Dialog, ClassicTemplateIsLaidOutFieldByField)
{
    const CResourceSet resources =
        CompileWithWinres("1 DIALOG 10, 20, 180, 60\n"
                          "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
                          "CAPTION \"Boar \xE2\x82\xAC\"\n"
                          "FONT 8, \"MS Shell Dlg\"\n" +
                          Controls(""));
    const char* expected =
        // style (DS_SETFONT added by FONT), extended style, 2 items, x 10, y 20, cx 180, cy 60
        "c0 00 c8 80  00 00 00 00  02 00  0a 00 14 00 b4 00 3c 00\n"
        // no menu, the dialog class, the caption "Boar €" (the euro sign is U+20AC)
        "00 00  00 00  42 00 6f 00 61 00 72 00 20 00 ac 20 00 00\n"
        // point size 8, "MS Shell Dlg"; the first item falls at 64, a multiple of 4
        "08 00  4d 00 53 00 20 00 53 00 68 00 65 00 6c 00 6c 00 20 00 44 00 6c 00 67 00 00 00\n"
        // LTEXT: WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT, 7, 9, 40, 8, id -1, static, "&Name:", no data
        "00 00 02 50  00 00 00 00  07 00 09 00 28 00 08 00  ff ff  ff ff 82 00\n"
        "26 00 4e 00 61 00 6d 00 65 00 3a 00 00 00  00 00  00 00\n"
        // EDITTEXT: WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, id 1001, edit, no text
        "80 00 81 50  00 00 00 00  32 00 07 00 78 00 0e 00  e9 03  ff ff 81 00  00 00  00 00";
    EXPECT_EQ(Hex(ResourceData(resources, kTypeDialog, 1)), Hex(FromHex(expected)));
}

TEST(Dialog, ExtendedTemplateIsLaidOutFieldByField)
{
    const CResourceSet resources =
        CompileWithWinres("1 DIALOGEX 10, 20, 180, 60, 77\n"
                          "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
                          "EXSTYLE WS_EX_CONTEXTHELP\n"
                          "CAPTION \"Boar \xE2\x82\xAC\"\n"
                          "FONT 8, \"MS Shell Dlg\", 700, 1, 0\n" +
                          Controls(", WS_EX_CLIENTEDGE, 5"));
    const char* expected =
        // version 1, signature, help id 77, WS_EX_CONTEXTHELP, style, 2 items, x, y, cx, cy
        "01 00 ff ff  4d 00 00 00  00 04 00 00  c0 00 c8 80  02 00  0a 00 14 00 b4 00 3c 00\n"
        "00 00  00 00  42 00 6f 00 61 00 72 00 20 00 ac 20 00 00\n"
        // point size 8, weight 700, italic, ANSI character set, face; the first item falls at 76
        "08 00  bc 02  01  00  4d 00 53 00 20 00 53 00 68 00 65 00 6c 00 6c 00 20 00 44 00 6c 00 67 00 00 "
        "00\n"
        // LTEXT: no help id, no extended style, style, 7, 9, 40, 8, id -1 as a DWORD, static, text, no data
        "00 00 00 00  00 00 00 00  00 00 02 50  07 00 09 00 28 00 08 00  ff ff ff ff  ff ff 82 00\n"
        "26 00 4e 00 61 00 6d 00 65 00 3a 00 00 00  00 00\n"
        // EDITTEXT at 120: help id 5, WS_EX_CLIENTEDGE, style, 50, 7, 120, 14, id 1001, edit, no text
        "05 00 00 00  00 02 00 00  80 00 81 50  32 00 07 00 78 00 0e 00  e9 03 00 00  ff ff 81 00  00 00  00 "
        "00";
    EXPECT_EQ(Hex(ResourceData(resources, kTypeDialog, 1)), Hex(FromHex(expected)));
}

// The only control of "1 DIALOG" compiled from `control`, as the program reads it.
CDialogTemplateItem CompileControl(const std::string& control)
{
    const CResourceSet resources = CompileWithWinres("1 DIALOG 0, 0, 100, 50\nBEGIN\n" + control + "\nEND\n");
    const std::vector<unsigned char> bytes = ResourceData(resources, kTypeDialog, 1);
    CDialogTemplate dialog;
    EXPECT_TRUE(dialog.Read(bytes.data(), bytes.size())) << control;
    EXPECT_EQ(dialog.m_items.size(), 1u) << control;
    return dialog.m_items.empty() ? CDialogTemplateItem() : dialog.m_items[0];
}

TEST(Dialog, ControlStatementsGiveTheirDefaultStylesAndClasses)
{
    struct Case
    {
        const char* control;
        DWORD style;
        int classOrdinal; // -1: the class is named
        const char* className;
    };
    const Case cases[] = {
        {"LTEXT \"t\", 1, 0, 0, 9, 9", 0x50020000, 0x82, ""},
        {"CTEXT \"t\", 1, 0, 0, 9, 9", 0x50020001, 0x82, ""},
        {"RTEXT \"t\", 1, 0, 0, 9, 9", 0x50020002, 0x82, ""},
        {"PUSHBUTTON \"t\", 1, 0, 0, 9, 9", 0x50010000, 0x80, ""},
        {"DEFPUSHBUTTON \"t\", 1, 0, 0, 9, 9", 0x50010001, 0x80, ""},
        {"CHECKBOX \"t\", 1, 0, 0, 9, 9", 0x50010002, 0x80, ""},
        {"AUTOCHECKBOX \"t\", 1, 0, 0, 9, 9", 0x50010003, 0x80, ""},
        {"RADIOBUTTON \"t\", 1, 0, 0, 9, 9", 0x50000004, 0x80, ""},
        {"STATE3 \"t\", 1, 0, 0, 9, 9", 0x50010005, 0x80, ""},
        {"AUTO3STATE \"t\", 1, 0, 0, 9, 9", 0x50010006, 0x80, ""},
        {"GROUPBOX \"t\", 1, 0, 0, 9, 9", 0x50000007, 0x80, ""},
        {"AUTORADIOBUTTON \"t\", 1, 0, 0, 9, 9", 0x50000009, 0x80, ""},
        {"EDITTEXT 1, 0, 0, 9, 9", 0x50810000, 0x81, ""},
        {"LISTBOX 1, 0, 0, 9, 9", 0x50800001, 0x83, ""},
        {"COMBOBOX 1, 0, 0, 9, 9", 0x50010001, 0x85, ""},
        {"SCROLLBAR 1, 0, 0, 9, 9", 0x50000000, 0x84, ""},
        {"ICON 7, 1, 0, 0", 0x50000003, 0x82, ""},
        // A style of the script's own is added to the defaults, except that a combo box's type replaces
        // CBS_SIMPLE; NOT takes a default away.
        {"COMBOBOX 1, 0, 0, 9, 9, CBS_DROPDOWN | WS_VSCROLL", 0x50210002, 0x85, ""},
        {"EDITTEXT 1, 0, 0, 9, 9, ES_MULTILINE | NOT WS_BORDER | NOT WS_VISIBLE", 0x40010004, 0x81, ""},
        {"PUSHBUTTON \"t\", 1, 0, 0, 9, 9, NOT WS_TABSTOP | BS_NOTIFY", 0x50004000, 0x80, ""},
        {"LTEXT \"t\", 1, 0, 0, 9, 9, SS_NOPREFIX | (SS_RIGHT & ~0)", 0x50020082, 0x82, ""},
        // CONTROL gives only WS_CHILD | WS_VISIBLE; the predefined classes become ordinals.
        {"CONTROL \"t\", 1, \"Button\", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 9, 9", 0x50010003, 0x80, ""},
        {"CONTROL \"t\", 1, button, BS_GROUPBOX, 0, 0, 9, 9", 0x50000007, 0x80, ""},
        {"CONTROL \"t\", 1, \"EDIT\", 0, 0, 0, 9, 9", 0x50000000, 0x81, ""},
        {"CONTROL \"t\", 1, \"static\", 0, 0, 0, 9, 9", 0x50000000, 0x82, ""},
        {"CONTROL \"t\", 1, \"ListBox\", 0, 0, 0, 9, 9", 0x50000000, 0x83, ""},
        {"CONTROL \"t\", 1, \"ScrollBar\", 0, 0, 0, 9, 9", 0x50000000, 0x84, ""},
        {"CONTROL \"t\", 1, \"ComboBox\", 0, 0, 0, 9, 9", 0x50000000, 0x85, ""},
        {"CONTROL \"\", 1, UPDOWN_CLASS, UDS_ARROWKEYS | NOT WS_VISIBLE, 0, 0, 9, 9", 0x40000020, -1,
         "msctls_updown32"},
        {"CONTROL \"\", 1, \"SysListView32\", LVS_REPORT, 0, 0, 9, 9", 0x50000001, -1, "SysListView32"},
    };
    for (const Case& c : cases) {
        const CDialogTemplateItem item = CompileControl(c.control);
        EXPECT_EQ(item.m_dwStyle, c.style) << c.control;
        EXPECT_EQ(item.m_nClassOrdinal, c.classOrdinal) << c.control;
        EXPECT_EQ(item.m_strClass, c.className) << c.control;
    }
}

TEST(Dialog, ControlTextsIdsAndSizes)
{
    // An icon is named by number (an ordinal) or by name, and takes its image's size unless given one.
    CDialogTemplateItem item = CompileControl("ICON 7, IDC_STATIC, 3, 4");
    EXPECT_EQ(item.m_nTextOrdinal, 7);
    EXPECT_EQ(item.m_nId, 0xFFFFu);
    EXPECT_EQ(item.m_cx, 0);
    EXPECT_EQ(item.m_cy, 0);
    item = CompileControl("ICON AppIcon, 2, 3, 4, 20, 21, SS_CENTERIMAGE, WS_EX_STATICEDGE");
    EXPECT_EQ(item.m_nTextOrdinal, -1);
    EXPECT_EQ(item.m_strText, "APPICON");
    EXPECT_EQ(item.m_cx, 20);
    EXPECT_EQ(item.m_cy, 21);
    EXPECT_EQ(item.m_dwStyle, 0x50000203u);
    EXPECT_EQ(item.m_dwExStyle, 0x00020000u);
    // Coordinates are signed; texts are Windows-1252 in the program.
    item = CompileControl("LTEXT \"F\xC3\xA9\" L\"e\", 65535, -5, -32768, 32767, 1 + 2 * 3");
    EXPECT_EQ(item.m_strText, "F\xE9"
                              "e");
    EXPECT_EQ(item.m_nId, 65535u);
    EXPECT_EQ(item.m_x, -5);
    EXPECT_EQ(item.m_y, -32768);
    EXPECT_EQ(item.m_cx, 32767);
    EXPECT_EQ(item.m_cy, 7);
}

TEST(Dialog, DialogStatementsSetStyleMenuClassAndLanguage)
{
    struct Case
    {
        const char* statements;
        DWORD style;
    };
    // Without STYLE a dialog is WS_POPUP | WS_BORDER | WS_SYSMENU; CAPTION adds the caption bar.
    const Case cases[] = {
        {"", 0x80880000},
        {"CAPTION \"c\"", 0x80C80000},
        {"STYLE WS_CHILD", 0x40000000},
        {"STYLE WS_CHILD\nCAPTION \"c\"", 0x40C00000},
        {"STYLE DS_SHELLFONT | WS_POPUP\nFONT 8, \"f\"", 0x80000048},
    };
    for (const Case& c : cases) {
        const CResourceSet resources =
            CompileWithWinres(std::string("1 DIALOGEX 0, 0, 9, 9\n") + c.statements + "\nBEGIN\nEND\n");
        const std::vector<unsigned char> bytes = ResourceData(resources, kTypeDialog, 1);
        CDialogTemplate dialog;
        ASSERT_TRUE(dialog.Read(bytes.data(), bytes.size())) << c.statements;
        EXPECT_EQ(dialog.m_dwStyle, c.style) << c.statements;
    }

    const CResourceSet resources = CompileWithWinres("1 DIALOG DISCARDABLE 0, 0, 9, 9\n"
                                                     "LANGUAGE 7, 1\n"
                                                     "MENU MainMenu\n"
                                                     "CLASS \"PellidorDlg\"\n"
                                                     "BEGIN END\n"
                                                     "2 DIALOG 0, 0, 9, 9 MENU 300 CLASS 5 { }\n");
    const Resource* first =
        resources.Find(ResourceName::Number(kTypeDialog), ResourceName::Number(1), 0x0407);
    ASSERT_TRUE(first);
    CDialogTemplate dialog;
    ASSERT_TRUE(dialog.Read(first->data.data(), first->data.size()));
    EXPECT_EQ(dialog.m_nMenuOrdinal, -1);
    EXPECT_EQ(dialog.m_strMenu, "MAINMENU");
    EXPECT_EQ(dialog.m_nClassOrdinal, -1);
    EXPECT_EQ(dialog.m_strClass, "PellidorDlg");
    EXPECT_TRUE(dialog.m_items.empty());
    const std::vector<unsigned char> second = ResourceData(resources, kTypeDialog, 2);
    ASSERT_TRUE(dialog.Read(second.data(), second.size()));
    EXPECT_EQ(dialog.m_nMenuOrdinal, 300);
    EXPECT_EQ(dialog.m_nClassOrdinal, 5);
}

} // namespace
} // namespace rc
