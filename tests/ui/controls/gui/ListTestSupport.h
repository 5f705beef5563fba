#pragma once
// What the tests of the program's list controls share: a parent window that notes the notifications
// its controls send it, and list boxes and combo boxes made in it.

#include "platform/gui/Wnd.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyListBox.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

// Notes each control notification as (control id, code).
class CNotedParent : public CWnd
{
public:
    std::vector<std::pair<int, int>> m_heard;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (lParam) m_heard.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

class ListControlsTest : public ::testing::Test
{
protected:
    static constexpr UINT IDC_LIST = 100;
    static constexpr UINT IDC_COMBO = 101;

    void SetUp() override
    {
        ASSERT_TRUE(
            m_parent.CreateEx(0, "PellidorListParent", "", WS_OVERLAPPED, CRect(0, 0, 400, 400), nullptr, 0));
    }

    // A list box with the own store (when asked) of the given texts, added in order.
    void MakeList(CMyListBox& list, DWORD style, BOOL ownStore, std::initializer_list<const char*> texts = {},
                  const CRect& rect = CRect(10, 10, 200, 200), UINT id = IDC_LIST)
    {
        list.m_bOwnStore = ownStore;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | style, rect, &m_parent, id));
        for (const char* text : texts)
            list.AddString(text);
    }

    void MakeCombo(CMyComboBox& combo, DWORD style, BOOL ownStore,
                   std::initializer_list<const char*> texts = {})
    {
        combo.m_bOwnStore = ownStore;
        ASSERT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 210, 200, 400), &m_parent, IDC_COMBO));
        for (const char* text : texts)
            combo.AddString(text);
    }

    CNotedParent m_parent;
};

// The texts of the rows, top to bottom.
template <class TControl> std::vector<CString> RowTexts(const TControl& control)
{
    std::vector<CString> texts;
    for (int row = 0; row < control.GetCount(); ++row) {
        CString text;
        control.GetItemText(row, text);
        texts.push_back(text);
    }
    return texts;
}
