// The page set-up of a document form or template: the printer/paper configuration chosen among the
// database's, the captions of a form's and a template's windows, and the form changed only on OK.

#include "forms/designer/gui/PageSetupWindows.h"

#include "forms/designer/gui/DocFormWnd.h"
#include "forms/model/DocForm.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "platform/gui/ComboBox.h"
#include "resources/form_wizards.h"
#include "resources/page_setup.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/registers/Register.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

namespace {

class CPageSetupDatabase : public CDatabaseDocument
{
public:
    CPageSetupDatabase()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        PrinterPaperListOf(&m_register)->m_items.SetAt("Default-Portrait", CPrinterPaperConfig().ToText());
        CPrinterPaperConfig wide;
        wide.m_bLandscape = TRUE;
        PrinterPaperListOf(&m_register)->m_items.SetAt("Wide", wide.ToText());
    }
    CRegister m_register;
};

struct PageSetupWindows : ::testing::Test
{
    PageSetupWindows()
    {
        RefreshSystemColours();
        InstallPageSetupWindows();
    }
    ~PageSetupWindows() override
    {
        SetDocFormSettingsEditor(nullptr);
        CDocumentCollection::SetMaker(previousMaker);
    }
    CDocumentCollection::Maker previousMaker = InstallNamedListCollections();
    CPageSetupDatabase doc;
};

TEST_F(PageSetupWindows, ThePrinterPaperDialogChangesTheFormOnlyOnOk)
{
    for (const BOOL isForm : {TRUE, FALSE}) {
        for (const int button : {IDCANCEL, IDOK}) {
            CDocForm form;
            form.m_nPictureKind = 12;
            CString caption;
            bool noteShown = true;
            WhenDialogShows([&](CDialog* open) {
                open->GetWindowText(caption);
                noteShown = open->GetDlgItem(IDC_FORM_DESIGN_MODE_NOTE)->IsWindowVisible();
                auto* combo = static_cast<CComboBox*>(open->GetDlgItem(IDC_FORM_WIZARD_PRINTER_PAPER));
                combo->SetCurSel(combo->FindStringExact(-1, "Wide"));
                if (isForm && button == IDOK) SaveShot(open, "form_printer_paper");
                ClickButton(open, button);
            });
            const int flags = (isForm ? 1 : 0) | 0x1000;
            EXPECT_EQ(form.Edit(nullptr, "", FALSE, reinterpret_cast<LPARAM>(&doc.m_register), flags),
                      button == IDOK);
            EXPECT_EQ(caption, isForm ? "Printer/Paper" : "Template - Printer/Paper");
            EXPECT_EQ(noteShown, bool(isForm)) << "a template has no Design Mode to point to";
            EXPECT_EQ(form.m_settings.m_printerPaperName, button == IDOK ? "Wide" : "Default-Portrait");
            EXPECT_EQ(form.m_nPictureKind, 12);
        }
    }
}

TEST_F(PageSetupWindows, TheSheetHoldsThePrinterPaperWatermarkAndPageBorderPagesUnderTheFlagsCaption)
{
    for (const BOOL isForm : {TRUE, FALSE}) {
        CDocForm form;
        CString caption;
        int pages = 0;
        CString second;
        WhenDialogShows([&](CDialog* open) {
            auto* sheet = static_cast<CPropertySheet*>(static_cast<CWnd*>(open));
            open->GetWindowText(caption);
            pages = sheet->GetPageCount();
            second = sheet->GetPage(1)->GetTitle();
            if (isForm) SaveShot(open, "form_properties_printer_paper");
            ClickButton(open, IDOK);
        });
        EXPECT_TRUE(form.Edit(nullptr, "", FALSE, reinterpret_cast<LPARAM>(&doc.m_register), isForm ? 1 : 0));
        EXPECT_EQ(caption, isForm ? "Form Properties" : "Template Properties");
        EXPECT_EQ(pages, 3);
        EXPECT_EQ(second, "&Watermark");
        EXPECT_TRUE(form.m_settings.IsEqual(CDocForm().m_settings)) << "OK without a change changes nothing";
    }
}

// What the sample of a Printer/Paper page or dialog shows as it opens and after the choice of "Wide":
// the configuration its form names and whether its page lies across.
struct CSampleSeen
{
    CString before, after;
    bool landscapeBefore = true, landscapeAfter = false;
};

void LookAtSample(CWnd* window, CSampleSeen& seen, const char* shot)
{
    auto* sample = static_cast<CDocFormWnd*>(window->GetDlgItem(IDC_FORM_PAPER_SAMPLE));
    ASSERT_NE(sample, nullptr);
    const auto look = [sample](CString& name, bool& landscape) {
        CDocForm shown;
        shown.FromText(sample->m_formText);
        name = shown.m_settings.m_printerPaperName;
        landscape = sample->GetForm() &&
                    sample->GetForm()->m_layout.pageWidth > sample->GetForm()->m_layout.pageHeight;
    };
    look(seen.before, seen.landscapeBefore);
    auto* combo = static_cast<CComboBox*>(window->GetDlgItem(IDC_FORM_WIZARD_PRINTER_PAPER));
    combo->SetCurSel(combo->FindStringExact(-1, "Wide"));
    window->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FORM_WIZARD_PRINTER_PAPER, CBN_SELCHANGE),
                        LPARAM(combo->GetSafeHwnd()));
    look(seen.after, seen.landscapeAfter);
    if (shot) SaveShot(window->GetParent() ? window->GetParent() : window, shot);
}

TEST_F(PageSetupWindows, AnotherConfigurationRedrawsTheSampleAtOnceAndTheFormChangesOnlyOnOk)
{
    for (const BOOL sheet : {FALSE, TRUE}) {
        for (const int button : {IDCANCEL, IDOK}) {
            CDocForm form;
            CSampleSeen seen;
            WhenDialogShows([&](CDialog* open) {
                CWnd* window = open;
                if (sheet) window = static_cast<CPropertySheet*>(static_cast<CWnd*>(open))->GetPage(0);
                LookAtSample(window, seen,
                             sheet && button == IDOK ? "form_properties_sample_landscape" : nullptr);
                ClickButton(open, button);
            });
            form.Edit(nullptr, "", FALSE, reinterpret_cast<LPARAM>(&doc.m_register), sheet ? 1 : 0x1001);
            EXPECT_EQ(seen.before, "Default-Portrait");
            EXPECT_FALSE(seen.landscapeBefore);
            EXPECT_EQ(seen.after, "Wide");
            EXPECT_TRUE(seen.landscapeAfter);
            EXPECT_EQ(form.m_settings.m_printerPaperName, button == IDOK ? "Wide" : "Default-Portrait");
        }
    }
}

// "Adjust Margins..." opens the chosen configuration's margins alone, and the sample is drawn again.
int g_editsAsked = 0;
BOOL g_marginsOnlyAsked = FALSE;

BOOL RecordPrinterPaperEdit(CPrinterPaperConfig& working, CWnd*, LPCTSTR, CDocument*, BOOL marginsOnly)
{
    ++g_editsAsked;
    g_marginsOnlyAsked = marginsOnly;
    working.m_bLandscape = TRUE;
    return TRUE;
}

TEST_F(PageSetupWindows, AdjustMarginsEditsTheMarginsAloneAndRedrawsTheSample)
{
    const PrinterPaperEditor previous = SetPrinterPaperEditor(RecordPrinterPaperEdit);
    g_editsAsked = 0;
    bool landscapeAfter = false;
    CDocForm form;
    WhenDialogShows([&](CDialog* open) {
        ClickButton(open, IDC_FORM_WIZARD_PRINTER_PAPER_EDIT);
        // The change reaches the dialog as a posted message.
        PumpPending();
        auto* sample = static_cast<CDocFormWnd*>(open->GetDlgItem(IDC_FORM_PAPER_SAMPLE));
        landscapeAfter = sample && sample->GetForm() &&
                         sample->GetForm()->m_layout.pageWidth > sample->GetForm()->m_layout.pageHeight;
        ClickButton(open, IDCANCEL);
    });
    form.Edit(nullptr, "", FALSE, reinterpret_cast<LPARAM>(&doc.m_register), 0x1001);
    SetPrinterPaperEditor(previous);
    EXPECT_EQ(g_editsAsked, 1);
    EXPECT_TRUE(g_marginsOnlyAsked);
    EXPECT_TRUE(landscapeAfter) << "the sample shows the edited configuration";
}

} // namespace
