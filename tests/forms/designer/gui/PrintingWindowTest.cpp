// The printing window with stand-in boxes that ask their own and common questions: which window it
// shows, with which pages, and which box reads its answers from which page.

#include "forms/designer/gui/PrintingWindow.h"

#include "forms/model/DocForm.h"
#include "platform/gui/Wnd.h"
#include "ui/entry/GenericEntryDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CPrintingCall
{
    std::string box;
    bool read;
    CEntryLayout* page;
    int flags;
};

class CQuestionBox : public CFormBox
{
public:
    CQuestionBox(LPCTSTR name, bool own, bool common, std::vector<CPrintingCall>& calls)
        : m_own(own), m_common(common), m_calls(calls)
    {
        m_geometry.m_name = name;
    }
    CConfigObject* Clone() const override { return new CQuestionBox(*this); }
    char GetKindLetter() const override { return 'q'; }
    BOOL HasOwnPrintingItems() const override { return m_own; }
    BOOL HasCommonPrintingItems() const override { return m_common; }
    BOOL AddPrintingItems(const CPrintingContext&, CEntryLayout* page, int flags, LPCTSTR) override
    {
        m_calls.push_back({m_geometry.m_name.Str(), false, page, flags});
        return TRUE;
    }
    BOOL ReadPrintingItems(const CPrintingContext&, CEntryLayout* page, int flags, LPCTSTR) override
    {
        m_calls.push_back({m_geometry.m_name.Str(), true, page, flags});
        return TRUE;
    }

private:
    bool m_own;
    bool m_common;
    std::vector<CPrintingCall>& m_calls;
};

// Shows nothing: records what would be shown and answers as the test says.
class CRecordingPrintingWindow : public CPrintingWindow
{
public:
    INT_PTR m_answer = IDOK;
    int m_dialogs = 0;
    int m_sheets = 0;
    CString m_caption;
    std::vector<CString> m_pageTitles;
    UINT m_startPage = 0;

protected:
    INT_PTR ShowDialog(CGenericEntryDlg& dialog) override
    {
        ++m_dialogs;
        m_caption = dialog.m_strCaption;
        return m_answer;
    }
    INT_PTR ShowSheet(CGenericEntrySheet& sheet) override
    {
        ++m_sheets;
        for (int i = 0; i < sheet.GetEntryPageCount(); ++i)
            m_pageTitles.push_back(sheet.GetEntryPage(i)->m_strTitle);
        m_startPage = sheet.m_psh.nStartPage;
        return m_answer;
    }
};

struct CQuestionForm
{
    // Each box: name, own questions, common questions.
    CQuestionForm(std::initializer_list<std::tuple<LPCTSTR, bool, bool>> boxes)
    {
        for (const auto& [name, own, common] : boxes)
            form.AddBox(std::make_unique<CQuestionBox>(name, own, common, calls));
    }
    int Reads() const
    {
        int reads = 0;
        for (const CPrintingCall& call : calls)
            reads += call.read;
        return reads;
    }
    std::vector<CPrintingCall> calls;
    CDocForm form;
};

} // namespace

TEST(PrintingWindow, WithoutQuestionsNothingShowsAndAPrintingRunPreparesEveryBox)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "PrintingParent", "Parent", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    CQuestionForm form({{"Text", false, false}, {"Logo", false, false}});
    CRecordingPrintingWindow window;
    EXPECT_FALSE(window.Run(form.form, {}, nullptr, "Test", TRUE));
    EXPECT_TRUE(form.calls.empty());

    EXPECT_TRUE(window.Run(form.form, {}, &parent, "Print", FALSE));
    EXPECT_EQ(window.m_dialogs + window.m_sheets, 0);
    ASSERT_EQ(form.calls.size(), 4u); // each prepares, then each reads
    EXPECT_FALSE(form.calls[1].read);
    EXPECT_TRUE(form.calls[2].read);
    for (const CPrintingCall& call : form.calls) {
        EXPECT_EQ(call.page, nullptr);
        EXPECT_EQ(call.flags, kPrintingWithWindow + kPrintingOwnItems);
    }

    // The form view runs it without a window: the boxes prepare their values, whatever they ask.
    CQuestionForm asking({{"Merge", true, true}});
    EXPECT_TRUE(window.Run(asking.form, {}, nullptr, "", FALSE));
    EXPECT_EQ(window.m_dialogs + window.m_sheets, 0);
    EXPECT_EQ(asking.calls.back().flags, kPrintingWithoutWindow + kPrintingOwnItems);
    parent.DestroyWindow();
}

TEST(PrintingWindow, OneBoxWithItsOwnQuestionsGetsASingleDialog)
{
    CQuestionForm form({{"Text", false, false}, {"Merge", true, false}});
    CRecordingPrintingWindow window;
    EXPECT_TRUE(window.Run(form.form, {}, nullptr, "Print Litter Card", TRUE));
    EXPECT_EQ(window.m_dialogs, 1);
    EXPECT_EQ(window.m_sheets, 0);
    EXPECT_EQ(window.m_caption, "Print Litter Card");
    EXPECT_EQ(form.Reads(), 0); // a test run reads nothing back
    for (const CPrintingCall& call : form.calls)
        EXPECT_EQ(call.flags, kPrintingWithoutWindow + kPrintingOwnItems + kPrintingCommonItems);
}

TEST(PrintingWindow, OwnAndCommonQuestionsGetASheetAndEachBoxReadsItsOwnPage)
{
    CQuestionForm form({{"Text", false, false}, {"Sire Merge", true, false}, {"Dam Merge", true, true}});
    CRecordingPrintingWindow window;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "PrintingParent", "Parent", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    EXPECT_TRUE(window.Run(form.form, {}, &parent, "Print", FALSE));
    EXPECT_EQ(window.m_sheets, 1);
    EXPECT_EQ(window.m_pageTitles, (std::vector<CString>{"Other Records", "Sire Merge", "Dam Merge"}));
    EXPECT_EQ(window.m_startPage, 1u);

    // Every box read from the page it filled.
    for (const CPrintingCall& read : form.calls) {
        if (!read.read) continue;
        bool filled = false;
        for (const CPrintingCall& add : form.calls)
            filled = filled ||
                     (!add.read && add.box == read.box && add.page == read.page && add.flags == read.flags);
        EXPECT_TRUE(filled) << read.box;
    }
    EXPECT_EQ(form.Reads(), 3 + 2); // all from "Other Records", then the two own pages
    parent.DestroyWindow();
}

TEST(PrintingWindow, ACancelledRealRunReadsNothing)
{
    for (const bool sheet : {false, true}) {
        CQuestionForm form({{"Sire Merge", true, false}, {"Dam Merge", sheet, sheet}});
        CRecordingPrintingWindow window;
        window.m_answer = IDCANCEL;
        EXPECT_TRUE(window.Run(form.form, {}, nullptr, "Print", TRUE)) << "a cancelled test run";
        CWnd parent;
        ASSERT_TRUE(parent.CreateEx(0, "PrintingParent", "Parent", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
        EXPECT_FALSE(window.Run(form.form, {}, &parent, "Print", FALSE)) << sheet;
        EXPECT_EQ(form.Reads(), 0) << sheet;
        parent.DestroyWindow();
    }
}
