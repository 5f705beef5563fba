// The circular pedigree wizard: untouched it makes what the stock choice makes ("Details - 5 G"), another
// overall style re-applies the details and keeps the typed generation count, and the Details page's
// settings reach the new form's chart.

#include "pedigree/charts/gui/windows/CircularPedigreeWizard.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/CircularPedigreeElement.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "records/animals/AnimalSchema.h"
#include "store/schema/RecordSchema.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/PropertySheet.h"
#include "resources/circular_pedigree.h"
#include "resources/form_wizards.h"
#include "resources/pedigree_charts.h"
#include "resources/pedigree_forms.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/DialogControlsInstall.h"

#include <gtest/gtest.h>

#include <memory>

namespace circular_wizard {

// Builds the text of a form with two boxes, a cover sheet element first and the chart second. The
// fixture stores it as the "Details" entry of its type, so the forms in the first two tests grow
// from this text. No box is named here, yet Chart looks the chart up as "Ancestors", so that
// lookup rests on a name given outside this function.
CString DetailsLayoutText()
{
    CDocForm form;
    form.m_settings.m_printerPaperName = "Default-Portrait";
    form.AddBox(std::make_unique<CCoverSheetElement>());
    form.AddBox(std::make_unique<CCircularPedigreeElement>());
    return form.ToText();
}

class CircularPedigreeWizardTest : public ::testing::Test
{
protected:
    // The type is filled by hand with one entry, which lets the first two tests work without a
    // register: they pass null for it and 0 for the record.
    CircularPedigreeWizardTest()
    {
        InstallDialogControls();
        InstallAncestorTreeElement();
        m_type.m_strName = "Circular Pedigree";
        m_type.AddNamedEntry("Details", DetailsLayoutText(), -1, TRUE, 1);
    }

    // Takes one of two ways to a form: from the sheet's settings when there is a wizard, or from
    // the fixed choice of "Details" and kStyle when it is null. The data string travels as a
    // pointer inside an LPARAM, so it must stay alive during the call. The text is parsed back
    // into a form, so the tests judge what the text carries and not the objects it was written
    // from.
    std::unique_ptr<CDocForm> Made(const CFormTypeWizard* wizard, LPCTSTR data)
    {
        CString text;
        int image = 0;
        if (wizard)
            m_type.MakeForm(0, nullptr, wizard, text, image, reinterpret_cast<LPARAM>(data));
        else
            m_type.MakeFormFromChoice(0, nullptr, {"Details", kStyle}, text, image,
                                      reinterpret_cast<LPARAM>(data));
        auto form = std::make_unique<CDocForm>();
        EXPECT_TRUE(form->FromText(text));
        return form;
    }
    // Requires a chart box named "Ancestors", because the cast is dereferenced at once; the last
    // test therefore asserts the cast before it calls this. The reference points into the form and
    // is good only as long as the form lives.
    static const CCircularPedigreeElement& Chart(const CDocForm& form)
    {
        return *dynamic_cast<const CCircularPedigreeElement*>(form.FindBox("Ancestors"));
    }

    static constexpr int kStyle = kColumnVariety | kColumnInbreeding;
    CMessageRecorder m_messages;
    // The second test passes the same 2 to ApplyOverallStyle when it works out the settings it
    // expects.
    CCircularPedigreeFormType m_type{2};
};

TEST_F(CircularPedigreeWizardTest, UntouchedItMakesWhatTheStockChoiceMakes)
{
    // The sheet is built but never shown, so this reads the settings it has from construction
    // alone.
    const CCircularPedigreeWizard sheet(m_type, nullptr, "Details", kStyle, nullptr, TRUE);
    const auto fromSheet = Made(&sheet, "5");
    EXPECT_EQ(fromSheet->ToText(), Made(nullptr, "5")->ToText());
    // Two equal texts could still be wrong in the same way, so the count from the data string "5"
    // and the width are checked as plain numbers too.
    EXPECT_EQ(Chart(*fromSheet).m_table.m_nGenerations, 5);
    EXPECT_DOUBLE_EQ(Chart(*fromSheet).m_table.m_totalWidth.ToDouble(), 36);
}

TEST_F(CircularPedigreeWizardTest, AnotherOverallStyleReappliesTheDetailsAndKeepsTheTypedCount)
{
    // Declared ahead of the handler, which captures it by reference and reaches the Details page
    // through it. It is filled before DoModal, so the pointer is set by the time the handler runs.
    std::unique_ptr<CCircularPedigreeWizard> sheet;
    WhenDialogShows([&](CDialog* dialog) {
        auto* shown = static_cast<CPropertySheet*>(dialog);
        ClickButton(dialog, ID_WIZNEXT);
        PumpPending();
        CPropertyPage* details = shown->GetActivePage();
        EXPECT_EQ(static_cast<CMyPropertyPage*>(details)->GetTemplateId(),
                  UINT(IDD_CIRCULAR_PEDIGREE_DETAILS));
        // The count is typed before both the size reset and the style change, so the 6 expected at
        // the end has to survive the two of them.
        details->SetDlgItemText(IDC_PEDIGREE_GENERATIONS, "6");
        ClickButton(details, IDC_CIRCULAR_DETAILS_RESET_SIZES);
        SaveShot(dialog, "circular_pedigree_wizard_details");
        sheet->m_detailsPage.SetOverallStyle(kColumnVariety | kColumnRegNos);
        ClickButton(dialog, ID_WIZFINISH);
        // If Finish did not close the sheet, this ends it with another result. DoModal then
        // returns instead of waiting for ever, and the assertion below fails with the first
        // recorded message.
        if (dialog->IsWindowVisible()) dialog->EndDialog(kAbandoned);
    });
    sheet = std::make_unique<CCircularPedigreeWizard>(m_type, nullptr, "Details", kStyle, nullptr, TRUE);
    ASSERT_EQ(sheet->DoModal(), IDOK) << (m_messages.Texts().empty() ? "" : m_messages.Texts()[0]);
    const CCircularPedigreeWizardStyle settings = sheet->GetCircularSettings();
    EXPECT_EQ(settings.m_nGenerations, 6);
    // The width is 35 here with six generations, against 36 for the untouched five-generation
    // sheet of the first test.
    EXPECT_DOUBLE_EQ(settings.m_totalWidth.ToDouble(), 35);
    // The expected settings start as a copy and get the new style applied once more. If the sheet
    // had already taken that style in full, the second application changes nothing and the two
    // stay equal; a detail left over from the old style would differ.
    CCircularPedigreeWizardStyle expected = settings;
    expected.ApplyOverallStyle(2, kColumnVariety | kColumnRegNos);
    EXPECT_TRUE(settings.IsEqual(expected));
    EXPECT_EQ(settings.m_headingStyle, expected.m_headingStyle);
    // No count is passed as data this time, so the 6 can only come from the sheet.
    EXPECT_EQ(Chart(*Made(sheet.get(), nullptr)).m_table.m_nGenerations, 6);
}

// New Form on an animal: the animal's "Circular Pedigree" type opens this wizard on its own layouts, and the
// form made has the chart under the layout's header.
TEST_F(CircularPedigreeWizardTest, TheAnimalsCircularPedigreeTypeOpensItAndMakesAChart)
{
    InstallCircularPedigreeWizard();
    auto* type = dynamic_cast<CCircularPedigreeFormType*>(
        AnimalSchema().FindFormType(kFormKindDocument, "Circular Pedigree"));
    ASSERT_NE(type, nullptr);
    std::unique_ptr<CFormTypeWizard> wizard(
        type->CreateWizard(nullptr, "Logo+Details", kStyle, nullptr, TRUE));
    // The unique_ptr keeps ownership; this pointer only gives a view of the wizard's own pages,
    // and the sheet is not shown.
    const auto* sheet = dynamic_cast<const CCircularPedigreeWizard*>(wizard.get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_layoutPage.GetTemplateId(), UINT(IDD_PEDIGREE_TREE_LAYOUT));
    CString text;
    int image = 0;
    type->MakeForm(0, nullptr, sheet, text, image, 0);
    CDocForm form;
    ASSERT_TRUE(form.FromText(text));
    EXPECT_NE(form.FindBox("Logo"), nullptr);
    EXPECT_NE(form.FindBox("Details"), nullptr);
    ASSERT_NE(dynamic_cast<const CCircularPedigreeElement*>(form.FindBox("Ancestors")), nullptr);
    // With 0 as data and nothing typed, the chart gets three generations.
    EXPECT_EQ(Chart(form).m_table.m_nGenerations, 3);
    EXPECT_EQ(form.m_settings.m_printerPaperName, "Default-Portrait");
}

} // namespace circular_wizard
