// The Print Form dialog of document forms: every chosen record from a new page, each page of the laid-out
// form in turn, and the form or configuration that cannot be set up.

#include "forms/text/gui/PrintFormDlg.h"

#include "forms/model/TextBoxes.h"
#include "persist/RecentList.h"
#include "platform/gui/ComboBox.h"
#include "resources/text_forms.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DocSettings.h"
#include "store/document/NamedListCollection.h"
#include "store/registers/FormListType.h"
#include "store/schema/FormType.h"
#include "ui/asks/PrintJobLink.h"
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
CString TwoPageForm(LPCTSTR printerPaper = CDocForm::kDefaultPrinterPaper)
{
    CDocForm form;
    form.m_settings.m_printerPaperName = printerPaper;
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
    EXPECT_FALSE(dialog.PrintPages(cancelled));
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

// The database's lists are made through the maker the program installs at start-up.
struct CListsMaker
{
    ~CListsMaker() { CDocumentCollection::SetMaker(previous); }
    CDocumentCollection::Maker previous = InstallNamedListCollections();
};

// A database of three records with two stored forms: "Card" on its standard configuration "Default-Portrait",
// "Odd Card" on one the database does not have.
class CPrintDatabase : private CListsMaker, public CDatabaseDocument
{
public:
    CPrintDatabase()
    {
        // The standard configurations every database holds, "Default-Portrait" among them.
        NotifyConfigChanged();
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        FillTestRegister(m_register, 3);
        auto& forms = static_cast<CFormListType&>(m_register.GetFormListType(kFormKindDocument));
        forms.SetItem("Card", TwoPageForm(), -1);
        forms.SetItem("Odd Card", TwoPageForm("Nowhere"), -1);
    }
    CRegister m_register;
};

// In a database: the form's configuration shown, Print ending the dialog and printing the chosen record
// after it, under the configuration, the form chosen remembered at the front of the recent list.
TEST(PrintFormDlgInADatabase, PrintPrintsTheRecordOnTheFormsConfigurationAndRemembersTheForm)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    CPrintRequest asked;
    int pages = 0;
    BOOL cancel = TRUE;
    const PrintJobRunner previous =
        SetPrintJobRunner([&](CWnd*, const CPrintRequest& request, const PrintBodyFunction& body) {
            asked = request;
            CRecordingPrintJob job;
            job.m_bCancelled = cancel;
            const BOOL printed = body(job);
            pages = job.m_nPages;
            return printed;
        });
    CString printer;
    CString chosen;
    CRecentList* recent = database.GetSettings()->GetDocFormPrintList(database.m_register.GetTypeIndex());
    ASSERT_NE(recent, nullptr);
    // A run cancelled in the printing window remembers nothing.
    for (const BOOL cancelled : {TRUE, FALSE}) {
        cancel = cancelled;
        WhenDialogShows([&](CDialog* open) {
            printer = ControlText(open, IDC_PRINT_FORM_DOC_PRINTER);
            ClickButton(open, IDOK);
        });
        EXPECT_TRUE(PromptPrintForm(nullptr, database.m_register, 2, "Card", chosen));
        EXPECT_EQ(recent->m_items.GetSize(), cancelled ? 0 : 1);
    }
    SetPrintJobRunner(previous);
    EXPECT_STREQ(chosen, "Card");
    EXPECT_STREQ(printer, "Default-Portrait");
    EXPECT_STREQ(asked.m_strConfiguration, "Default-Portrait");
    EXPECT_EQ(asked.m_nRecordCount, 1);
    EXPECT_EQ(CString(asked.m_strDocumentName).Right(7), " - Card");
    EXPECT_EQ(pages, 2);
    ASSERT_GT(recent->m_items.GetSize(), 0);
    EXPECT_STREQ(recent->m_items[0], "Card");
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
}

TEST(PrintFormDlgInADatabase, ChoosingAFormOnAMissingConfigurationClosesTheDialog)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    WhenDialogShows([&](CDialog* open) {
        auto* chooser = static_cast<CComboBox*>(open->GetDlgItem(IDC_PRINT_FORM_CHOOSER));
        chooser->SetCurSel(chooser->FindStringExact(-1, "Odd Card"));
        open->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PRINT_FORM_CHOOSER, CBN_SELCHANGE),
                          LPARAM(chooser->m_hWnd));
        // Never left open should the change not close it.
        if (open->IsWindowVisible()) open->EndDialog(IDCANCEL);
    });
    CPrintFormDlg dialog(IDD_PRINT_FORM, &database.m_register, nullptr, "Card", nullptr, 0);
    EXPECT_EQ(dialog.DoModal(), CPrintFormDlg::kSetupFailed);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind("Form 'Odd Card' uses invalid printer 'Nowhere'", 0), 0u)
        << messages.Texts()[0];
}

} // namespace
