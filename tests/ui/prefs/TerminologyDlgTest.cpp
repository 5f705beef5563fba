/*
 * Drives the terminology dialog as a modeless window and checks how its list, edit and labels
 * follow the arrays it works on. The fixture fills those arrays before creating the window, and
 * the tests then change controls and send the matching notifications. Results are read both from
 * the arrays and from the controls, since the two may differ on purpose.
 */
#include "ui/prefs/TerminologyDlg.h"

#include "resources/preferences.h"
#include "tests/support/GuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Opens the dialog modeless on three terms: "Animal" (with a default and a comment), "Litter" (a
// title-case term without a comment) and "Pen" (no default).
class TerminologyDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const struct
        {
            LPCTSTR key, label, comment, value;
            int caseForm;
        } terms[] = {{"Animal", "Animal", "The word for one animal.", "Cavy", 0},
                     {"Litter", "Litter", "", "Litter", 1},
                     {"Pen", "Pen", "Where they live.", "Hutch", 0}};
        // The five arrays run in parallel: one index means the same term in each and is also its
        // list row, so every term must add to all of them.
        for (const auto& term : terms) {
            m_dialog.m_keys.Add(term.key);
            m_dialog.m_labels.Add(term.label);
            m_dialog.m_comments.Add(term.comment);
            m_dialog.m_values.Add(term.value);
            m_dialog.m_caseForms.Add(term.caseForm);
        }
        // "Pen" gets no entry here, which makes it the term that has to fall back on its key.
        m_dialog.m_defaults.SetAt("Animal", "Animal");
        m_dialog.m_defaults.SetAt("Litter", "Litter");
        // A fatal failure in SetUp keeps the test body from running, so no test touches controls
        // that were not created.
        ASSERT_TRUE(m_dialog.Create(IDD_TERMINOLOGY));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    CString Text(CWnd& control)
    {
        CString text;
        control.GetWindowText(text);
        return text;
    }
    void SelectRow(int row)
    {
        // SetCurSel sends no LBN_SELCHANGE to the parent, so the notification follows by hand;
        // without it the dialog would not learn of the new row.
        m_dialog.m_list.SetCurSel(row);
        m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TERM_LIST, LBN_SELCHANGE),
                             LPARAM(m_dialog.m_list.m_hWnd));
    }
    void Click(int id)
    {
        m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(m_dialog.GetDlgItem(id)->m_hWnd));
    }
    CString Row(int row)
    {
        CString text;
        m_dialog.m_list.GetItemText(row, text);
        return text;
    }

    CTerminologyDlg m_dialog;
};

TEST_F(TerminologyDlg, OpensOnTheFirstRowWithItsDefaultAndComment)
{
    EXPECT_EQ(m_dialog.m_list.GetCount(), 3);
    EXPECT_EQ(Row(0), "Animal:\tCavy");
    EXPECT_EQ(Text(m_dialog.m_name), "Animal");
    EXPECT_EQ(Text(m_dialog.m_value), "Cavy");
    EXPECT_EQ(Text(m_dialog.m_default), "''Animal''");
    EXPECT_EQ(Text(m_dialog.m_comment), "The word for one animal.");
}

TEST_F(TerminologyDlg, ATitleCaseTermWithoutCommentShowsOnlyTheAdvice)
{
    SelectRow(1);
    EXPECT_EQ(Text(m_dialog.m_comment),
              "Enter the value in Title Case, i.e. with the first letter of each word in "
              "capitals.");
}

TEST_F(TerminologyDlg, TypedValuesAreStoredTrimmedWhileTheEditKeepsThem)
{
    // Writing the trimmed text back into the edit would swallow a space as it is typed, so "Guinea
    // pig" could not be entered past "Guinea". Only the stored value and the list row lose the
    // trailing spaces.
    m_dialog.m_value.SetWindowText("Guinea pig  ");
    m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TERM_VALUE, EN_CHANGE), LPARAM(m_dialog.m_value.m_hWnd));
    EXPECT_EQ(m_dialog.m_values[0], "Guinea pig");
    EXPECT_EQ(Text(m_dialog.m_value), "Guinea pig  ");
    EXPECT_EQ(Row(0), "Animal:\tGuinea pig");
}

TEST_F(TerminologyDlg, ResetTermTakesTheDefaultOrTheKey)
{
    // Row 2 holds "Hutch" and has no default, so its key "Pen" is both shown as the default and
    // taken by the reset.
    SelectRow(2);
    EXPECT_EQ(Text(m_dialog.m_default), "''Pen''");
    Click(IDC_TERM_RESET);
    EXPECT_EQ(m_dialog.m_values[2], "Pen");
    EXPECT_EQ(Text(m_dialog.m_value), "Pen");
    EXPECT_EQ(m_dialog.m_list.GetCurSel(), 2);
}

TEST_F(TerminologyDlg, ResetAllKeepsTheSelectedRow)
{
    // The last row is selected because a reset that rebuilt the list and fell back to row 0 would
    // then be noticed.
    SelectRow(2);
    Click(IDC_TERM_RESET_ALL);
    EXPECT_EQ(m_dialog.m_values[0], "Animal");
    EXPECT_EQ(m_dialog.m_values[2], "Pen");
    EXPECT_EQ(m_dialog.m_list.GetCurSel(), 2);
    EXPECT_EQ(Text(m_dialog.m_name), "Pen");
}

} // namespace
