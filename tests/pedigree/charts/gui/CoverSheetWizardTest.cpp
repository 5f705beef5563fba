// The pedigree cover sheet wizard: untouched it makes what a ready-made sheet's choice makes; another
// overall style on the Layout page starts the Details page again from that style's details; the
// Layout page previews the chosen layout with its boxes, even those that show nothing without a record.

#include "pedigree/charts/gui/windows/CoverSheetWizard.h"

#include "forms/designer/gui/DocFormWnd.h"
#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/PropertySheet.h"
#include "resources/cover_sheets.h"
#include "resources/form_wizards.h"
#include "resources/hutch_cards.h"
#include "pedigree/charts/HutchCardFormType.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/MessageRecorder.h"
#include "tests/pedigree/charts/gui/StockFormHerd.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/DialogControlsInstall.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// Shared by the wizards and by the branch of Made that works without one, so the compared forms
// have the same layout. Its last part is why the untouched form is expected to hold a "Reverse"
// box.
constexpr LPCTSTR kFoldedLayout = "Folded+Logo+Picture+Reverse";

// The herd is built once and shared by the tests, while dialog controls and the message recorder
// are set up anew for each. Expected details come from StyleDetails or from the form type, and
// what a wizard produced is read back through Made and Details.
class CoverSheetWizardTest : public ::testing::Test
{
protected:
    // The raw static pointer takes over ownership from release(), and TearDownTestSuite deletes
    // it.
    static void SetUpTestSuite()
    {
        // The layouts' printer/paper configurations, as a new database holds them, for the preview.
        s_herd = MakeStockFormHerd(100).release();
    }
    static void TearDownTestSuite()
    {
        delete s_herd;
        s_herd = nullptr;
    }
    CoverSheetWizardTest() { InstallDialogControls(); }

    static CRegister* Animals() { return &s_herd->GetRegister(kHerdAnimals); }
    static CCoverSheetFormType& Type()
    {
        auto* type = dynamic_cast<CCoverSheetFormType*>(
            Animals()->GetSchema()->FindFormType(kFormKindDocument, "Pedigree Cover Sheet"));
        EXPECT_NE(type, nullptr);
        return *type;
    }
    // Works out a style's details through a choice object of its own, without a wizard sheet, so a
    // test can compare what a sheet kept with a value the sheet had no part in.
    static CStyleValue StyleDetails(int style)
    {
        CWizardDetailsChoice choice;
        choice.Apply(Type().GetLayoutCode(), style);
        return choice.m_options;
    }
    // The style counts only when the wizard is null. With a wizard the form follows the sheet's
    // own choice, so in Made(&sheet, chosen) the second argument has no effect.
    static std::unique_ptr<CDocForm> Made(const CFormTypeWizard* wizard, int style)
    {
        CString text;
        int image = 0;
        if (wizard)
            Type().MakeForm(0, Animals(), wizard, text, image, 0);
        else
            Type().MakeFormFromChoice(0, Animals(), {kFoldedLayout, style}, text, image, 0);
        auto form = std::make_unique<CDocForm>();
        EXPECT_TRUE(form->FromText(text));
        return form;
    }
    // Requires a cover sheet element named "Details", since the cast is dereferenced unchecked.
    // The reference is valid only while the form lives.
    static const CCoverSheetElement& Details(const CDocForm& form)
    {
        return *dynamic_cast<const CCoverSheetElement*>(form.FindBox("Details"));
    }

    static constexpr int kStyle = kColumnVariety | kColumnInbreeding;
    static CHerdDatabase* s_herd;
    CMessageRecorder m_messages;
};

CHerdDatabase* CoverSheetWizardTest::s_herd = nullptr;

// The pixels of the preview, as shown, that are drawn (not white) where the box named `name` lies.
int InkOfBox(CDocFormWnd& preview, LPCTSTR name)
{
    // Grabs the widget as it would be painted now, so only the part of the form in view is
    // counted.
    const QImage shown = preview.GetQWidget()->grab().toImage();
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // Image pixels are relative to the window and HitTest is given form positions, so the
            // scroll offset is added: scrolled down by 40, the pixel (10, 5) is looked up at (10,
            // 45). Where boxes overlap, a pixel counts for the one HitTest returns.
            const CFormBox* box = preview.HitTest(CPoint(x, y) + preview.GetScrollPosition());
            // Whatever is not exactly white counts as ink, so a thin frame or a pale shade is
            // enough to show that the box was drawn.
            if (box && box->m_geometry.m_name == name && shown.pixel(x, y) != qRgb(255, 255, 255)) ++ink;
        }
    return ink;
}

// Each layout of the list previews its details box, which shows nothing until a record fills it, and
// its other boxes beside it.
TEST_F(CoverSheetWizardTest, EachLayoutsPreviewDrawsItsDetailsBox)
{
    // Filled while the dialog runs and judged after it has closed, so one run reports all the
    // blank layouts together.
    std::vector<CString> previewed, blank;
    WhenDialogShows([&](CDialog* dialog) {
        auto* page =
            static_cast<CCoverSheetLayoutPage*>(static_cast<CPropertySheet*>(dialog)->GetActivePage());
        auto* combo = static_cast<CComboBox*>(page->GetDlgItem(IDC_FORM_WIZARD_LAYOUT));
        CDocFormWnd* preview = page->m_printerPaper.GetSample();
        EXPECT_NE(preview, nullptr);
        // Without a preview the loop does not run at all; the list of previewed layouts then stays
        // empty and the count check after the dialog fails.
        for (int i = 0; preview && i < combo->GetCount(); ++i) {
            combo->SetCurSel(i);
            // SetCurSel does not notify the parent, so the selection message is sent by hand as a
            // user's choice would cause it. Pending messages are then worked off before the
            // preview is looked at.
            page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FORM_WIZARD_LAYOUT, CBN_SELCHANGE),
                              LPARAM(combo->m_hWnd));
            PumpPending();
            CString layout;
            combo->GetLBText(i, layout);
            previewed.push_back(layout);
            if (InkOfBox(*preview, "Details") == 0) blank.push_back(layout);
            if (layout == "Unfolded") SaveShot(dialog, "cover_sheet_wizard_unfolded");
        }
        dialog->EndDialog(IDCANCEL);
    });
    CCoverSheetWizard sheet(Type(), Animals(), "Unfolded", kStyle, nullptr, TRUE);
    sheet.DoModal();
    // Without this, a combo box with no entries would leave the blank list empty and the test
    // would pass having looked at nothing.
    EXPECT_GT(previewed.size(), 1u);
    CString blanks;
    for (const CString& layout : blank)
        blanks += " \"" + layout + "\"";
    EXPECT_TRUE(blank.empty()) << "previewed without their details box:" << LPCTSTR(blanks);
}

TEST_F(CoverSheetWizardTest, UntouchedItMakesWhatTheReadyMadeChoiceMakes)
{
    const CCoverSheetWizard sheet(Type(), Animals(), kFoldedLayout, kStyle, nullptr, TRUE);
    const auto fromSheet = Made(&sheet, kStyle);
    EXPECT_EQ(fromSheet->ToText(), Made(nullptr, kStyle)->ToText());
    // Equal texts show only that both ways agree; this ties them to the details that belong to the
    // style.
    EXPECT_EQ(Details(*fromSheet).m_elementSet.m_style, StyleDetails(kStyle));
    EXPECT_NE(fromSheet->FindBox("Reverse"), nullptr);
}

TEST_F(CoverSheetWizardTest, AnotherOverallStyleStartsTheDetailsAgainFromItsOwn)
{
    // Both variables are set inside the handler and checked after DoModal, where an ASSERT can end
    // the test itself.
    int styles = 0;
    CString layoutShown;
    WhenDialogShows([&](CDialog* dialog) {
        auto* sheet = static_cast<CPropertySheet*>(dialog);
        CWnd* layoutPage = sheet->GetActivePage();
        EXPECT_NE(layoutPage->GetDlgItem(IDC_FORM_WIZARD_SAMPLE), nullptr);
        // Fetched while the Layout page is active and used again after going to Details and back,
        // so it relies on the page keeping its controls in between.
        auto* combo = static_cast<CComboBox*>(layoutPage->GetDlgItem(IDC_FORM_WIZARD_STYLE));
        styles = combo->GetCount();
        layoutShown = ControlText(layoutPage, IDC_FORM_WIZARD_LAYOUT);
        SaveShot(dialog, "cover_sheet_wizard_layout");
        // The details changed first, then another style chosen: the change is gone.
        ClickButton(dialog, ID_WIZNEXT);
        PumpPending();
        auto* details = static_cast<CCoverSheetDetailsPage*>(sheet->GetActivePage());
        CStyleValue changed = details->m_change.m_value;
        // Removing the parameters gives the page a value of its own, which would show up in the
        // finished form if the later style change did not replace it.
        changed.m_params.RemoveAll();
        details->m_change.SetStyle(changed);
        SaveShot(dialog, "cover_sheet_wizard_details");
        ClickButton(dialog, ID_WIZBACK);
        PumpPending();
        for (int i = 0; i < combo->GetCount(); ++i)
            if (int(combo->GetItemData(i)) != kStyle) {
                combo->SetCurSel(i);
                layoutPage->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FORM_WIZARD_STYLE, CBN_SELCHANGE),
                                        LPARAM(combo->m_hWnd));
                break;
            }
        ClickButton(dialog, ID_WIZNEXT);
        PumpPending();
        ClickButton(dialog, ID_WIZFINISH);
        if (dialog->IsWindowVisible()) dialog->EndDialog(kAbandoned);
    });
    CCoverSheetWizard sheet(Type(), Animals(), kFoldedLayout, kStyle, nullptr, TRUE);
    ASSERT_EQ(sheet.DoModal(), IDOK) << (m_messages.Texts().empty() ? "" : m_messages.Texts()[0]);
    EXPECT_EQ(layoutShown, kFoldedLayout);
    // With a single style the loop would find nothing to change to, and the checks below would say
    // nothing about a change.
    ASSERT_GT(styles, 1);
    const int chosen = sheet.GetFormChoice().m_nStyleId;
    EXPECT_NE(chosen, kStyle);
    const auto form = Made(&sheet, chosen);
    EXPECT_EQ(Details(*form).m_elementSet.m_style, StyleDetails(chosen));
    // If both styles had the same details, the check before this one would pass even when the page
    // had kept the old ones.
    EXPECT_NE(StyleDetails(chosen), StyleDetails(kStyle));
}

TEST_F(CoverSheetWizardTest, DetailsChangedAndResetOnTheDetailsPage)
{
    WhenDialogShows([&](CDialog* dialog) {
        auto* sheet = static_cast<CPropertySheet*>(dialog);
        ClickButton(dialog, ID_WIZNEXT);
        PumpPending();
        auto* details = static_cast<CCoverSheetDetailsPage*>(sheet->GetActivePage());
        EXPECT_EQ(details->GetTemplateId(), UINT(IDD_COVER_SHEET_DETAILS));
        CStyleValue none = details->m_change.m_value;
        none.Clear();
        // Emptied first, so that Reset has something to bring back; otherwise the comparison after
        // it would hold even if the button did nothing.
        details->m_change.SetStyle(none);
        ClickButton(details, IDC_COVER_SHEET_DETAILS_RESET);
        EXPECT_EQ(details->m_change.m_value, StyleDetails(kStyle));
        // Emptied a second time after Reset, so that the value at Finish differs from the one the
        // sheet began with and the final check can tell which of the two was kept.
        details->m_change.SetStyle(none);
        ClickButton(dialog, ID_WIZFINISH);
        if (dialog->IsWindowVisible()) dialog->EndDialog(kAbandoned);
    });
    CCoverSheetWizard sheet(Type(), Animals(), kFoldedLayout, kStyle, nullptr, TRUE);
    ASSERT_EQ(sheet.DoModal(), IDOK);
    // What the page showed last is what the sheet keeps.
    CStyleValue none = StyleDetails(kStyle);
    none.Clear();
    EXPECT_EQ(Details(*Made(&sheet, kStyle)).m_elementSet.m_style, none);
}

// The hutch card wizard is the same wizard on the hutch card's pages: the animal's "Hutch Card" type
// opens it through its own seam, its Details page starts from the style's details and "Reset" brings them
// back, and the card made shows what the page showed last.
TEST_F(CoverSheetWizardTest, HutchCardsHaveTheSameWizardOnTheirOwnPages)
{
    InstallCoverSheetWizard();
    auto* type = dynamic_cast<CHutchCardFormType*>(
        Animals()->GetSchema()->FindFormType(kFormKindDocument, "Hutch Card"));
    ASSERT_NE(type, nullptr);
    std::unique_ptr<CFormTypeWizard> wizard(
        type->CreateWizard(Animals(), "Details+Picture", kStyle, nullptr, TRUE));
    auto* sheet = dynamic_cast<CCoverSheetWizard*>(wizard.get());
    // The unique_ptr owns the wizard and this pointer only borrows it, so it must not be deleted
    // or used after the wizard is gone.
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_layoutPage.GetTemplateId(), UINT(IDD_HUTCH_CARD_LAYOUT));
    EXPECT_EQ(sheet->m_detailsPage.GetTemplateId(), UINT(IDD_HUTCH_CARD_DETAILS));
    // Checked before the dialog opens: the options have to match the style from construction on,
    // not only once the page has been visited.
    EXPECT_EQ(sheet->GetDetailsOptions(), type->GetStyleDetails(kStyle));
    WhenDialogShows([&](CDialog* dialog) {
        auto* shown = static_cast<CPropertySheet*>(dialog);
        // The cards print on the label sheet every database holds.
        CString printerPaper;
        shown->GetActivePage()->GetDlgItemText(IDC_FORM_WIZARD_PRINTER_PAPER, printerPaper);
        EXPECT_EQ(printerPaper, "Default-Labels");
        SaveShot(dialog, "hutch_card_wizard_layout");
        ClickButton(dialog, ID_WIZNEXT);
        PumpPending();
        auto* details = static_cast<CCoverSheetDetailsPage*>(shown->GetActivePage());
        SaveShot(dialog, "hutch_card_wizard_details");
        CStyleValue none = details->m_change.m_value;
        none.Clear();
        // Emptied and then reset, but not emptied again as in the test before. The finished card
        // is therefore expected to carry the style's full details.
        details->m_change.SetStyle(none);
        ClickButton(details, IDC_HUTCH_CARD_DETAILS_RESET);
        EXPECT_EQ(details->m_change.m_value, type->GetStyleDetails(kStyle));
        // The description display is the card page's own.
        EXPECT_STRNE(ControlText(details, IDC_HUTCH_CARD_DETAILS), "");
        ClickButton(dialog, ID_WIZFINISH);
        if (dialog->IsWindowVisible()) dialog->EndDialog(kAbandoned);
    });
    ASSERT_EQ(sheet->DoModal(), IDOK);
    CString text;
    int image = 0;
    type->MakeForm(0, Animals(), sheet, text, image, 0);
    CDocForm card;
    ASSERT_TRUE(card.FromText(text));
    // One box for each part of "Details+Picture".
    EXPECT_EQ(card.GetBoxCount(), 2);
    EXPECT_EQ(Details(card).m_elementSet.m_style, type->GetStyleDetails(kStyle));
    EXPECT_EQ(Details(card).m_elementSet.m_custom, 0);
}

} // namespace
