#include "app/gui/DeleteKey.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WindowStyles.h"
#include "resources/record_list.h"
#include "tests/support/DialogTemplates.h"
#include "tests/ui/views/ViewTestFrame.h"

#include <gtest/gtest.h>

namespace {

MSG KeyDown(UINT key)
{
    MSG msg{};
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    return msg;
}

} // namespace

TEST(DeleteKey, DeletesRecordsFromTheMainWindowButNotFromTheQuickSearchBox)
{
    CViewTestFrame frame;
    CEdit list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), frame.Get(), 100));
    CEdit quickSearch;
    ASSERT_TRUE(
        quickSearch.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 50, 50), frame.Get(), IDC_RV_QUICK_SEARCH));

    EXPECT_EQ(GetDeleteKeyCommand(KeyDown(VK_DELETE), &list, frame.Get(), FALSE), UINT(ID_RECORD_DELETE));
    EXPECT_EQ(GetDeleteKeyCommand(KeyDown(VK_DELETE), &list, frame.Get(), TRUE), UINT(ID_RECORD_DELETE_MANY));
    EXPECT_EQ(GetDeleteKeyCommand(KeyDown(VK_DELETE), &quickSearch, frame.Get(), FALSE), 0u);
    EXPECT_EQ(GetDeleteKeyCommand(KeyDown(VK_BACK), &list, frame.Get(), FALSE), 0u);
    MSG up = KeyDown(VK_DELETE);
    up.message = WM_KEYUP;
    EXPECT_EQ(GetDeleteKeyCommand(up, &list, frame.Get(), FALSE), 0u);
    EXPECT_EQ(GetDeleteKeyCommand(KeyDown(VK_DELETE), nullptr, frame.Get(), FALSE), 0u);
    EXPECT_EQ(GetDeleteKeyCommand(KeyDown(VK_DELETE), &list, nullptr, FALSE), 0u); // during start-up
}

// The form being designed answers that it wants every key while a box is selected, as a multi-line
// entry does: the Delete key deletes what is selected there, never the record.
TEST(DeleteKey, AWindowThatTakesEveryKeyKeepsIt)
{
    CViewTestFrame frame;
    CEdit notes;
    ASSERT_TRUE(notes.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 50, 40), frame.Get(), 100));
    EXPECT_EQ(GetDeleteKeyCommand(KeyDown(VK_DELETE), &notes, frame.Get(), FALSE), 0u);
    EXPECT_EQ(GetDeleteKeyCommand(KeyDown(VK_DELETE), &notes, frame.Get(), TRUE), 0u);
}

// A field of the main window deletes a character with the key, with or without Shift; a read-only one
// edits nothing, and the record goes.
TEST(DeleteKey, ATextBoxOfTheMainWindowKeepsIt)
{
    CViewTestFrame frame;
    CEdit field, shown;
    ASSERT_TRUE(field.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), frame.Get(), 100));
    ASSERT_TRUE(shown.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(0, 20, 50, 40), frame.Get(), 101));
    MSG press = KeyDown(VK_DELETE);
    press.hwnd = field.m_hWnd;
    EXPECT_EQ(GetDeleteKeyCommand(press, &field, frame.Get(), FALSE), 0u);
    EXPECT_EQ(GetDeleteKeyCommand(press, &field, frame.Get(), TRUE), 0u);
    press.hwnd = shown.m_hWnd;
    EXPECT_EQ(GetDeleteKeyCommand(press, &shown, frame.Get(), FALSE), UINT(ID_RECORD_DELETE));
}

TEST(DeleteKey, ADialogKeepsTheKey)
{
    CViewTestFrame frame;
    CDialog dialog;
    ASSERT_TRUE(
        dialog.CreateIndirect(MakeTemplate(WS_POPUP, 200, 100, "Entry",
                                           {TemplateItem(0x81, 101, WS_CHILD | WS_VISIBLE, 5, 5, 80, 12)}),
                              frame.Get()));
    EXPECT_EQ(GetDeleteKeyCommand(KeyDown(VK_DELETE), dialog.GetDlgItem(101), frame.Get(), FALSE), 0u);
    dialog.DestroyWindow();
}
