// The Print Form dialog of document forms: every chosen record from a new page, each page of the laid-out
// form in turn, and the form or configuration that cannot be set up.

#include "forms/text/gui/PrintFormDlg.h"

#include "forms/model/TextBoxes.h"
#include "resources/text_forms.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordingPrintJob.h"

#include <gtest/gtest.h>

namespace {

CBoxSizeSpec Inches(double inches)
{
    CBoxSizeSpec spec;
    spec.m_kind = kSizeFixed;
    spec.m_amount = MakeMeasurement(inches);
    return spec;
}

// A form of two boxes 6 inches high, one below the other: two pages of the reference printer's A4.
CString TwoPageForm()
{
    CDocForm form;
    int previous = -1;
    for (const LPCTSTR name : {"Top", "Bottom"}) {
        auto box = std::make_unique<CTextBox>();
        box->m_geometry.m_name = name;
        box->m_geometry.m_width = Inches(4);
        box->m_geometry.m_height = Inches(6);
        if (previous >= 0) box->m_geometry.m_y.Set(kAnchorAfterBox, Inches(0), previous);
        previous = form.AddBox(std::move(box));
    }
    return form.ToText();
}

class PrintFormDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_register.Attach(m_table, TestRegisterSchema());
        FillTestRegister(m_register, 3);
    }

    CMessageRecorder m_messages{IDOK};
    CRegisterTable m_table;
    CRegister m_register;
};

TEST_F(PrintFormDlg, EachRecordStartsANewPageAndEveryFormPagePrints)
{
    CPrintFormDlg dialog(IDD_PRINT_FORM, &m_register, nullptr, "Card", TwoPageForm(), 1);
    ASSERT_TRUE(dialog.LoadForm());
    for (const int count : {1, 3}) {
        if (count == 3) dialog.m_scope.m_nKind = CRecordIterator::kAllInRegister;
        CRecordingPrintJob job;
        ASSERT_TRUE(dialog.PrintPages(job));
        EXPECT_EQ(job.m_nPages, 2 * count);
        EXPECT_EQ(job.m_statusTexts.size(), size_t(count));
        if (count == 1) {
            EXPECT_EQ(job.m_statusTexts[0], "Printing " + std::string(m_register.GetRecordName(1)));
            EXPECT_TRUE(job.m_suffixes.empty());
        } else {
            EXPECT_EQ(job.m_suffixes, (std::vector<std::string>{"_1", "_2", "_3"}));
        }
    }
    EXPECT_TRUE(m_messages.Texts().empty());

    CRecordingPrintJob cancelled;
    cancelled.m_bCancelled = TRUE;
    EXPECT_TRUE(dialog.PrintPages(cancelled));
    EXPECT_EQ(cancelled.m_nPages, 0);
}

TEST_F(PrintFormDlg, AFormOnAConfigurationTheDatabaseLacksClosesTheDialog)
{
    // Outside a database no configuration is known.
    CPrintFormDlg dialog(IDD_PRINT_FORM, &m_register, nullptr, "~Animal~ Card", TwoPageForm(), 0);
    EXPECT_EQ(dialog.DoModal(), CPrintFormDlg::kSetupFailed);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0].rfind("Form 'Animal Card' uses invalid printer 'Default-Portrait'", 0),
              0u)
        << m_messages.Texts()[0];
}

TEST_F(PrintFormDlg, AFormThatDoesNotReadLeavesTheDialogOpenWithPrintDisabled)
{
    for (const LPCTSTR text : {"a4,1,6", ""}) {
        m_messages.Clear();
        CPrintFormDlg dialog(IDD_PRINT_FORM, &m_register, nullptr, "Broken", text, 0);
        BOOL printEnabled = TRUE;
        CString chosen;
        WhenDialogShows([&](CDialog* open) {
            printEnabled = open->GetDlgItem(IDOK)->IsWindowEnabled();
            chosen = ControlText(open, IDC_PRINT_FORM_CHOOSER);
            ClickButton(open, IDOK);
            ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << text;
        EXPECT_FALSE(printEnabled) << text;
        EXPECT_STREQ(chosen, "Broken");
        EXPECT_EQ(m_messages.Texts().size(), *text ? 1u : 0u) << text;
    }
}

} // namespace
