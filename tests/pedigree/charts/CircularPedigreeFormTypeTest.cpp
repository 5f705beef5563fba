// The circular pedigree form type: its wizard captions, stock forms whose count brings its sizes and
// details, new forms whose chart and details boxes take the settings, and its stock forms filed in a
// schema.

#include "pedigree/charts/CircularPedigreeFormType.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/CircularPedigreeElement.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace circular_form_type {

TEST(CircularPedigreeFormType, AnimalKindsHaveTheirOwnWizardCaption)
{
    // Kinds 1 and 2 share the chart's caption and kind 3 gets the bare one; the %s is kept in the
    // stored caption.
    EXPECT_EQ(CCircularPedigreeFormType(1).m_strWizardCaption, "Circular Pedigree %sWizard");
    EXPECT_EQ(CCircularPedigreeFormType(2).m_strWizardCaption, "Circular Pedigree %sWizard");
    EXPECT_EQ(CCircularPedigreeFormType(3).m_strWizardCaption, "%sWizard");
    const CCircularPedigreeFormType type(2);
    EXPECT_EQ(type.m_wizardStyle.m_nGenerations, 3);
    EXPECT_DOUBLE_EQ(type.m_wizardStyle.m_totalWidth.ToDouble(), 47);
}

TEST(CircularPedigreeFormType, StockDataCountBringsItsSizesAndTheStylesDetails)
{
    // The whole string has to be a number from 3 to 8, so "5x" is refused for its tail. Refused
    // data leaves the settings entirely alone, including the details that the column style would
    // have brought.
    for (LPCTSTR ignored : {"2", "9", "five", "", "5x"}) {
        CGenerationTextTable4 settings;
        ApplyCircularStockData(settings, ignored, kColumnVariety);
        EXPECT_EQ(settings.m_nGenerations, 3) << ignored;
        EXPECT_TRUE(settings.IsEqual(CGenerationTextTable4())) << ignored;
    }
    CGenerationTextTable4 settings;
    ApplyCircularStockData(settings, "5", kColumnVariety | kColumnRegNos);
    EXPECT_EQ(settings.m_nGenerations, 5);
    // Default ring sizes for five generations, from the parents outwards; with the centre's 36
    // they make 100.
    const double sizes[] = {16, 15, 13, 11, 9};
    for (int ring = 0; ring < 5; ++ring)
        EXPECT_DOUBLE_EQ(settings.m_widths[ring].ToDouble(), sizes[ring]) << ring;
    EXPECT_DOUBLE_EQ(settings.m_totalWidth.ToDouble(), 36);
    // Builds the same result by hand: the count first, since the sizes depend on it, then the
    // sizes and the details of the style.
    CGenerationTextTable4 expected;
    expected.m_nGenerations = 5;
    expected.ApplyDefaultSizes();
    expected.ApplyDefaultDetails(kColumnVariety | kColumnRegNos);
    EXPECT_TRUE(settings.IsEqual(expected));
    EXPECT_EQ(CircularStockFormName("Details", 5), "Details - 5 G");
}

// A layout with a details box and, unless told otherwise, a circular chart.
CString LayoutText(bool withChart)
{
    CDocForm form;
    auto details = std::make_unique<CCoverSheetElement>();
    // Marked as custom so that the tests can see the form type turn it back to 0, generated
    // content.
    details->m_elementSet.m_custom = 1;
    form.AddBox(std::move(details));
    // The new element's default name is "Ancestors", which is how Chart() finds it later.
    if (withChart) form.AddBox(std::make_unique<CCircularPedigreeElement>());
    return form.ToText();
}

// A wizard whose answers are fixed in advance: the getters return what the constructor was given,
// so a form can be made without showing any pages.
class CAcceptedWizard : public CCircularPedigreeFormTypeWizard
{
public:
    CAcceptedWizard(const CFormChoice& choice, const CCircularPedigreeWizardStyle& settings)
        : m_choice(choice), m_settings(settings)
    {
    }
    CFormChoice GetFormChoice() const override { return m_choice; }
    CPrintSettings GetPageSettings() const override
    {
        CPrintSettings settings;
        settings.m_printerPaperName = "Default-Portrait";
        return settings;
    }
    CCircularPedigreeWizardStyle GetCircularSettings() const override { return m_settings; }

private:
    CFormChoice m_choice;
    CCircularPedigreeWizardStyle m_settings;
};

class CircularPedigreeFormTypeTest : public ::testing::Test
{
protected:
    CircularPedigreeFormTypeTest() : m_type(2)
    {
        // The layouts are stored as text, so 'c' needs its maker before a form is read back from
        // them.
        InstallAncestorTreeElement();
        m_type.m_strName = "Circular Pedigree";
        // Two layouts that differ in the chart alone, so the chartless one shows what happens when
        // there is nothing to take the settings.
        m_type.AddNamedEntry("Details", LayoutText(true), -1, TRUE, 1);
        m_type.AddNamedEntry("Chartless", LayoutText(false), -1, TRUE, 1);
    }

    // Makes a form by one of two routes and reads the resulting text back into boxes. With a
    // wizard, the layout comes from the wizard's own choice and the layout argument is ignored;
    // without one, the argument is used with the variety style. The data string is passed as a
    // pointer inside an LPARAM, so it must stay alive during the call.
    std::unique_ptr<CDocForm> Made(const CFormTypeWizard* wizard, LPCTSTR data, LPCTSTR layout = "Details")
    {
        CString text;
        int image = 0;
        if (wizard)
            m_type.MakeForm(0, nullptr, wizard, text, image, reinterpret_cast<LPARAM>(data));
        else
            m_type.MakeFormFromChoice(0, nullptr, {layout, kColumnVariety}, text, image,
                                      reinterpret_cast<LPARAM>(data));
        auto form = std::make_unique<CDocForm>();
        // A function that returns a value cannot use ASSERT, so a failed read is reported here and
        // the form is still returned.
        EXPECT_TRUE(form->FromText(text));
        return form;
    }
    // The pointer belongs to the form and lasts no longer than it does. It is null when no box has
    // the name or the box is of another class, so callers check it before use.
    static const CCircularPedigreeElement* Chart(const CDocForm& form)
    {
        return dynamic_cast<const CCircularPedigreeElement*>(form.FindBox("Ancestors"));
    }
    static const CCoverSheetElement* Details(const CDocForm& form)
    {
        return dynamic_cast<const CCoverSheetElement*>(form.FindBox("Details"));
    }

    CCircularPedigreeFormType m_type;
};

TEST_F(CircularPedigreeFormTypeTest, StockFormOfFiveGenerationsWhateverTheWizardShowed)
{
    CCircularPedigreeWizardStyle settings;
    settings.m_lineColour = 0x123456;
    // Seven generations with their sizes, so that anything left over from the wizard would differ
    // from the five asked for by the stock data.
    settings.m_nGenerations = 7;
    settings.ApplyDefaultSizes();
    settings.ApplyOverallStyle(2, kColumnVariety | kColumnInbreeding);
    const CAcceptedWizard wizard({"Details", kColumnVariety | kColumnInbreeding}, settings);

    const auto form = Made(&wizard, "5");
    ASSERT_NE(Chart(*form), nullptr);
    const CGenerationTextTable4& chart = Chart(*form)->m_table;
    EXPECT_EQ(chart.m_nGenerations, 5);
    EXPECT_DOUBLE_EQ(chart.m_totalWidth.ToDouble(), 36);
    EXPECT_DOUBLE_EQ(chart.m_widths[0].ToDouble(), 16);
    EXPECT_DOUBLE_EQ(chart.m_widths[4].ToDouble(), 9);
    // The stock data replaces the count and sizes but not the line colour, which still comes from
    // the wizard.
    EXPECT_EQ(chart.m_lineColour, 0x123456u);
    ASSERT_NE(Details(*form), nullptr);
    // The layout stored 1 here; 0 shows that the box was switched to generated details, in the
    // style of the wizard's heading.
    EXPECT_EQ(Details(*form)->m_elementSet.m_custom, 0);
    EXPECT_EQ(Details(*form)->m_elementSet.m_style, settings.m_headingStyle);

    // Without stock data the wizard's count stands.
    EXPECT_EQ(Chart(*Made(&wizard, nullptr))->m_table.m_nGenerations, 7);
}

TEST_F(CircularPedigreeFormTypeTest, WithoutAWizardTheTypesSettingsInTheChoicesStyle)
{
    // Changed on the type itself, because without a wizard the type's own settings are the
    // starting point.
    m_type.m_wizardStyle.m_lineColour = 0xABCDEF;
    const auto form = Made(nullptr, "4");
    ASSERT_NE(Chart(*form), nullptr);
    EXPECT_EQ(Chart(*form)->m_table.m_lineColour, 0xABCDEFu);
    EXPECT_EQ(Chart(*form)->m_table.m_nGenerations, 4);
    EXPECT_EQ(Details(*form)->m_elementSet.m_style, m_type.GetStyleSettings(kColumnVariety).m_headingStyle);
    // A layout without a chart keeps the rest of its work.
    const auto chartless = Made(nullptr, "4", "Chartless");
    // A missing chart is no error: the details box of the same layout is still switched to
    // generated content.
    EXPECT_EQ(Chart(*chartless), nullptr);
    EXPECT_EQ(Details(*chartless)->m_elementSet.m_custom, 0);
}

TEST(CircularPedigreeStockForms, DefaultCountOfEachOfferedLayoutAndTheNamedExtras)
{
    CRecordSchema schema;
    auto* type = new CCircularPedigreeFormType(2);
    type->m_strName = type->m_strTitle = type->m_strTitlePrefix = "Circular Pedigree";
    // The entries differ in their last two arguments. "Details" is expected to yield a stock form
    // and "No header boxes", whose last argument is 0, is expected to yield none.
    type->AddNamedEntry("Details", "", -1, TRUE, 1);
    type->AddNamedEntry("Logo+Details", "", -1, FALSE, 1);
    type->AddNamedEntry("No header boxes", "", -1, TRUE, 0);
    const int plain = GetDefaultPedigreeColumnStyle();
    // The counts offered are 3, 4 and 5 with 3 as the default. Each offered layout gets a form for
    // the default count, and other counts need an entry in the list of extras, so 5 appears and 4
    // does not.
    RegisterCircularPedigreeForms(schema, type, {3, 4, 5}, 3, "Default-Portrait",
                                  {{plain, "Details - 5 G", "5 Generations", FALSE}});
    // Maps names to pointers into the schema, which must not change while they are used.
    std::map<CString, const CBuiltInForm*> forms;
    for (int i = 0; i < schema.GetBuiltInFormCount(kFormKindDocument); ++i) {
        const CBuiltInForm& form = schema.GetBuiltInForm(kFormKindDocument, i);
        forms[form.m_strName] = &form;
    }
    const CString prefix = "Circular Pedigree - " + GetColumnStyleName(plain) + " - ";
    ASSERT_EQ(forms.count(prefix + "Details - 3 G"), 1u);
    // Has to stop the test on failure: operator[] below would insert a null pointer for a missing
    // name, and it would then be dereferenced.
    ASSERT_EQ(forms.count(prefix + "Details - 5 G"), 1u);
    EXPECT_EQ(forms.count(prefix + "Details - 4 G"), 0u);
    EXPECT_EQ(forms.count(prefix + "No header boxes - 3 G"), 0u);
    const CBuiltInForm& five = *forms[prefix + "Details - 5 G"];
    // The count is stored as text, the form in which ApplyCircularStockData takes it, while the
    // template name is the plain layout without the count.
    EXPECT_EQ(five.m_strExtra, "5");
    EXPECT_EQ(five.m_strOption, "Default-Portrait");
    EXPECT_EQ(five.m_strTemplateName, "Details");
    EXPECT_EQ(five.m_strTitle, "Circular Pedigree - 5 Generations");
}

} // namespace circular_form_type
