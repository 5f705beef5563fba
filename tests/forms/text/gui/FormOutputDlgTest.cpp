// The form output dialog base: the number of copies and the printing date that the PrintDate field
// shows while a job runs.

#include "forms/text/gui/FormOutputDlg.h"

#include "forms/model/PrintingDate.h"
#include "resources/text_forms.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "values/Calendar.h"

#include <gtest/gtest.h>

namespace {

class FormOutputDlg : public ::testing::Test
{
protected:
    // A fixed today makes the offered date predictable. Day 15 cannot be taken for a month, so the
    // order of day and month shows as well.
    void SetUp() override { SetTodayForTests(2026, 12, 15); }
    void TearDown() override
    {
        // The test date and the current print date both live outside the fixture and would
        // otherwise carry over into the next test.
        SetTodayForTests(0, 0, 0);
        CurrentPrintDate().Empty();
    }
    CMessageRecorder m_messages;
};

TEST_F(FormOutputDlg, CopiesOutside1To99AreRefused)
{
    // The constructor already expands the term between the tildes, before the dialog is shown.
    CFormOutputDlg dialog(IDD_PRINT_TEXT_FORM, nullptr, nullptr, "~Animal~ Details", nullptr, nullptr, -1, 0);
    EXPECT_STREQ(dialog.m_strFormName, "Animal Details");
    const struct
    {
        const char* copies;
        bool taken;
    } cases[] = {{"0", false}, {"100", false}, {"1", true}, {"99", true}};
    std::vector<bool> taken;
    CString name;
    // The callback has to be set before DoModal, which does not return until the dialog closes.
    // Results are collected inside it and checked afterwards.
    WhenDialogShows([&](CDialog* open) {
        name = ControlText(open, IDC_FORM_OUTPUT_NAME);
        for (const auto& c : cases) {
            m_messages.Clear();
            open->SetDlgItemText(IDC_FORM_OUTPUT_COPIES, c.copies);
            taken.push_back(open->UpdateData(TRUE) != FALSE);
        }
        ClickButton(open, IDCANCEL);
    });
    dialog.DoModal();
    ASSERT_EQ(taken.size(), 4u);
    for (size_t i = 0; i < taken.size(); ++i)
        EXPECT_EQ(taken[i], cases[i].taken) << cases[i].copies;
    // The last accepted entry stays in the member although the dialog was cancelled.
    EXPECT_EQ(dialog.m_nCopies, 99);
    EXPECT_STREQ(name, "Animal Details");
}

TEST_F(FormOutputDlg, TheChosenDateIsCurrentDuringTheJobAndEveryNewDialogOffersToday)
{
    EXPECT_TRUE(CurrentPrintDate().IsEmpty());
    // The second round shows that the date chosen in the first is not offered again.
    for (int job = 0; job < 2; ++job) {
        CString offered;
        {
            // The constructor makes today the current print date, and leaving this block destroys
            // the dialog, which empties it again.
            CFormOutputDlg dialog(IDD_PRINT_TEXT_FORM, nullptr, nullptr, "Form", "text", nullptr, -1, 0);
            EXPECT_EQ(CurrentPrintDate().Compare(CPartialDate(2026, 12, 15)), 0);
            WhenDialogShows([&](CDialog* open) {
                offered = ControlText(open, IDC_FORM_OUTPUT_DATE);
                open->SetDlgItemText(IDC_FORM_OUTPUT_DATE, "01/02/2025");
                ClickButton(open, IDOK);
            });
            EXPECT_EQ(dialog.DoModal(), IDOK);
            // The typed text is read day first, so 01/02/2025 is 1 February, and it stays current
            // after DoModal returns.
            EXPECT_EQ(CurrentPrintDate().Compare(CPartialDate(2025, 2, 1)), 0) << job;
        }
        EXPECT_STREQ(offered, "15/12/2026") << job;
        EXPECT_TRUE(CurrentPrintDate().IsEmpty()) << job;
    }
}

} // namespace
