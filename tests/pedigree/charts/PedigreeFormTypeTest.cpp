// The pedigree and certificate form types: the stock forms' data texts, the kinds' captions and
// heading alignment, new forms whose tree and details boxes take the wizard's settings, and the stock
// pedigree forms filed in a schema with the names older databases knew them by.

#include "pedigree/charts/PedigreeFormType.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/PedigreeStockForms.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

TEST(PedigreeStockData, TheLetterSetsTheGridAndAGenerationCountOfATreeTheColumns)
{
    // One stock text with the grid and generation count it must lead to, such as "t4" for a table
    // of 4 generations.
    struct Case
    {
        LPCTSTR data;
        int grid;
        int generations;
    };
    // Settings start as a table of 3 generations in Boxes style, so every change shows.
    const Case cases[] = {
        {"t4", kGridTable, 4}, {"k9", kGridBracketed, 3},     {"z5", kGridBoxes, 5},
        {"x3", kGridBoxes, 3}, {"v8", kGridVariableTable, 8}, {"t2", kGridTable, 3},
        {"t", kGridTable, 3},  {"", kGridBoxes, 3},           {"t-4", kGridTable, 3},
    };
    // Letter and count are judged separately. "k9" takes the bracketed grid but keeps 3
    // generations, because 9 is not accepted; "z5" keeps the boxes grid, because z is unknown, but
    // takes the 5. "t2" and "t-4" show that counts too small or negative are ignored as well.
    for (const Case& c : cases) {
        CGenerationTextTable3 settings;
        // Set to a grid that none of the accepted letters above stands for, so an unchanged grid
        // can be told from a changed one.
        settings.m_gridStyle = kGridBoxes;
        ApplyPedigreeStockData(settings, c.data, kColumnVariety | kColumnInbreeding);
        EXPECT_EQ(settings.m_gridStyle, c.grid) << c.data;
        EXPECT_EQ(settings.m_nGenerations, c.generations) << c.data;
    }
    // A count that is taken brings its widths and the column style's option sets.
    CGenerationTextTable3 settings;
    ApplyPedigreeStockData(settings, "t5", kColumnVariety | kColumnRegNos);
    CGenerationTextTable3 expected;
    // The order matters: ResetWidths picks its row by the generation count, so the count has to be
    // set first. The grid needs no step of its own, since "t" is the table that new settings start
    // with.
    expected.m_nGenerations = 5;
    expected.ResetWidths();
    expected.ApplyToColumns(kColumnVariety | kColumnRegNos);
    EXPECT_TRUE(settings.IsEqual(expected));
}

TEST(PedigreeFormType, KindsSetTheCaptionAndCertificatesCentreTheirHeading)
{
    // The %s remains in the caption as a place to be filled later. Kind 5 has no caption text of
    // its own here and is left with the bare "%sWizard".
    const std::map<int, CString> captions = {{1, "Pedigree %sWizard"},
                                             {2, "Pedigree %sWizard"},
                                             {10, "Litter Pedigree %sWizard"},
                                             {12, "Trial Mating Pedigree %sWizard"},
                                             {5, "%sWizard"}};
    for (const auto& [kind, caption] : captions) {
        const CPedigreeFormType type(kind);
        EXPECT_EQ(type.m_strWizardCaption, caption) << kind;
        EXPECT_EQ(type.m_treeSettings.m_headingStyle.m_nAlign, CPedigreeFormType::kPedigreeHeadingAlign);
        EXPECT_EQ(type.m_treeSettings.m_nGenerations, 3);
    }
    // The certificate types are constructed without a kind and bring their own names, image and
    // caption. Their heading alignment is 0, where the pedigree kinds above use
    // kPedigreeHeadingAlign.
    const CMatingCertificateFormType mating;
    EXPECT_EQ(mating.m_strWizardCaption, "Mating Certificate %sWizard");
    EXPECT_EQ(mating.m_strName, "Mating Certificate");
    EXPECT_EQ(mating.m_strPluralName, "Mating Certificates");
    EXPECT_EQ(mating.m_nDefaultImageIndex, 47);
    EXPECT_EQ(mating.m_treeSettings.m_headingStyle.m_nAlign, 0);
    const CLitterCertificateFormType litter;
    EXPECT_EQ(litter.m_strWizardCaption, "Litter Certificate %sWizard");
    EXPECT_EQ(litter.m_strSingularName, "Litter Certificate");
    EXPECT_EQ(litter.m_nDefaultImageIndex, 87);
    EXPECT_EQ(litter.m_treeSettings.m_headingStyle.m_nAlign, 0);
}

// A layout with a details box and, unless told otherwise, an ancestor tree.
CString LayoutText(bool withTree)
{
    CDocForm form;
    auto details = std::make_unique<CCoverSheetElement>();
    // Set to 1 so that the tests can tell whether the pedigree step has run: it resets the value
    // to 0, and a form it leaves alone still has 1.
    details->m_elementSet.m_custom = 1;
    form.AddBox(std::move(details));
    if (withTree) form.AddBox(std::make_unique<CPedigreeTreeElement>());
    // A third box that is neither tree nor details. It makes the count 3 with a tree and 2
    // without.
    form.AddBox(std::make_unique<CContentsBox>("Signature"));
    return form.ToText();
}

// A wizard accepted with the settings given.
class CAcceptedWizard : public CPedigreeFormTypeWizard
{
public:
    // Choice and settings are copied into members, so the wizard does not depend on the lifetime
    // of what the test passes in.
    CAcceptedWizard(const CFormChoice& choice, const CPedigreeTreeWizardStyle& settings)
        : m_choice(choice), m_settings(settings)
    {
    }
    CFormChoice GetFormChoice() const override { return m_choice; }
    CPrintSettings GetPageSettings() const override
    {
        CPrintSettings settings;
        // The layouts made by LayoutText set no paper, so finding this name in a finished form
        // shows that it came from the wizard.
        settings.m_printerPaperName = "Default-Landscape";
        return settings;
    }
    CPedigreeTreeWizardStyle GetTreeSettings() const override { return m_settings; }

private:
    CFormChoice m_choice;
    CPedigreeTreeWizardStyle m_settings;
};

// A document form wizard of no pedigree.
class CPlainWizard : public CDocFormTypeWizard
{
public:
    // Names the same layout as the pedigree wizard in the other tests, so a difference in the
    // resulting form comes from the kind of wizard and not from the layout.
    CFormChoice GetFormChoice() const override { return {"Logo+Details", 2}; }
    CPrintSettings GetPageSettings() const override { return CPrintSettings(); }
};

// Gives each test a fresh type of kind 2 with two layouts, one with an ancestor tree and one
// without. The tree element is registered for the whole process, so the constructor installs it
// and the destructor takes it out again.
class PedigreeFormTypeTest : public ::testing::Test
{
protected:
    PedigreeFormTypeTest() : m_type(2)
    {
        // Needed before a form is read back, since a form's text is turned into boxes by the
        // installed makers.
        InstallAncestorTreeElement();
        m_type.m_strName = "Pedigree";
        m_type.AddNamedEntry("Logo+Details", LayoutText(true), -1, TRUE, 1);
        m_type.AddNamedEntry("Treeless", LayoutText(false), -1, TRUE, 1);
    }
    // Removes the maker under 'r', so that tests outside this fixture do not find the tree element
    // installed.
    ~PedigreeFormTypeTest() override { InstallFormBoxMaker('r', nullptr); }

    // The form made and read back.
    std::unique_ptr<CDocForm> Made(const CFormTypeWizard* wizard, LPCTSTR data, int flags = 0)
    {
        // Makes a form through the wizard, or from a fixed choice when the wizard is null, and
        // parses the text that comes out. The stock data travels as a pointer inside an LPARAM, so
        // the string has to stay alive for the whole call; the tests pass literals or null.
        CString text;
        int image = 0;
        if (wizard)
            m_type.MakeForm(flags, nullptr, wizard, text, image, reinterpret_cast<LPARAM>(data));
        else
            m_type.MakeFormFromChoice(flags, nullptr, {"Logo+Details", kColumnVariety}, text, image,
                                      reinterpret_cast<LPARAM>(data));
        auto form = std::make_unique<CDocForm>();
        EXPECT_TRUE(form->FromText(text));
        return form;
    }
    // Returns null both when there is no box named "Ancestors" and when that box is of another
    // type, so callers check it before use.
    static const CPedigreeTreeElement* Tree(const CDocForm& form)
    {
        return dynamic_cast<const CPedigreeTreeElement*>(form.FindBox("Ancestors"));
    }
    static const CCoverSheetElement* Details(const CDocForm& form)
    {
        return dynamic_cast<const CCoverSheetElement*>(form.FindBox("Details"));
    }

    CPedigreeFormType m_type;
};

TEST_F(PedigreeFormTypeTest, TheWizardsSettingsWithTheStockDataGoToTheTreeAndTheHeadingToTheDetails)
{
    CPedigreeTreeWizardStyle settings;
    // A colour that is neither the default nor part of the overall style applied next. It must
    // still be there in the finished tree.
    settings.m_lineColour = 0x123456;
    settings.ApplyOverallStyle(5, kColumnVariety | kColumnInbreeding);
    const CAcceptedWizard wizard({"Logo+Details", kColumnVariety | kColumnInbreeding}, settings);

    const auto form = Made(&wizard, "k5");
    ASSERT_NE(Tree(*form), nullptr);
    // The expected order is the wizard's settings first and the stock data over them. "k5"
    // therefore replaces grid and count, while the line colour survives.
    CGenerationTextTable3 expected = settings;
    ApplyPedigreeStockData(expected, "k5", kColumnVariety | kColumnInbreeding);
    EXPECT_TRUE(Tree(*form)->m_style.IsEqual(expected));
    EXPECT_EQ(Tree(*form)->m_style.m_lineColour, 0x123456u);
    ASSERT_NE(Details(*form), nullptr);
    // The layout was written with 1, so the 0 shows that the wizard's heading options have taken
    // over the details box.
    EXPECT_EQ(Details(*form)->m_elementSet.m_custom, 0);
    EXPECT_EQ(Details(*form)->m_elementSet.m_style, settings.m_headingStyle);
    EXPECT_EQ(form->m_settings.m_printerPaperName, "Default-Landscape");

    // Without stock data the wizard's own count stands.
    EXPECT_EQ(Tree(*Made(&wizard, nullptr))->m_style.m_nGenerations, 3);
}

TEST_F(PedigreeFormTypeTest, WithoutAWizardTheTypesOwnSettingsAreTaken)
{
    // Set on the type itself, which is where the settings come from when no wizard is passed.
    m_type.m_treeSettings.m_lineColour = 0xABCDEF;
    const auto form = Made(nullptr, "v4");
    ASSERT_NE(Tree(*form), nullptr);
    EXPECT_EQ(Tree(*form)->m_style.m_lineColour, 0xABCDEFu);
    // "v4" still applies on top of the type's own settings, for the grid as well as for the count.
    EXPECT_EQ(Tree(*form)->m_style.m_gridStyle, kGridVariableTable);
    EXPECT_EQ(Tree(*form)->m_style.m_nGenerations, 4);
}

TEST_F(PedigreeFormTypeTest, ALayoutWithoutATreeAndAnotherWizardLeaveTheDocumentFormsWork)
{
    CPedigreeTreeWizardStyle settings;
    settings.ApplyOverallStyle(5, kColumnVariety);
    const CAcceptedWizard treeless({"Treeless", kColumnVariety}, settings);
    // The data "t5" has no tree to act on here and must do no harm. The two boxes left are the
    // details and the signature.
    const auto form = Made(&treeless, "t5");
    EXPECT_EQ(form->GetBoxCount(), 2);
    EXPECT_EQ(Tree(*form), nullptr);
    // The heading options reach the details box even though the layout has no tree.
    EXPECT_EQ(Details(*form)->m_elementSet.m_style, settings.m_headingStyle);

    const CPlainWizard plain;
    // This wizard offers no tree settings, so neither the data nor a heading is applied: the tree
    // keeps 3 generations despite "t5", and the details box keeps the 1 written by LayoutText.
    const auto untouched = Made(&plain, "t5");
    ASSERT_NE(Tree(*untouched), nullptr);
    EXPECT_EQ(Tree(*untouched)->m_style.m_nGenerations, 3);
    EXPECT_EQ(Details(*untouched)->m_elementSet.m_custom, 1);
}

// The type with layouts as the animal's header layouts are registered: offered, some combinable.
CPedigreeFormType* AnimalPedigreeType()
{
    // Allocated with new because the registering function is given the pointer and the schema goes
    // on referring to the type.
    auto* type = new CPedigreeFormType(2);
    type->m_strName = "Pedigree";
    type->m_strTitle = type->m_strTitlePrefix = "Pedigree";
    // The rows try the two flags separately: the "Name & Address" layout is combinable but not
    // offered, while "No header boxes" is offered but not combinable. Neither should lead to a
    // stock form.
    const struct
    {
        LPCTSTR name;
        BOOL offered;
        int combined;
    } layouts[] = {{"Logo+Details+Signature", TRUE, 1},
                   {"Logo+Details", TRUE, 1},
                   {"Logo+Details+Name & Address", FALSE, 1},
                   {"Details", TRUE, 1},
                   {"No header boxes", TRUE, 0},
                   {"Logo+Details+ByLine", TRUE, 1}};
    for (const auto& layout : layouts)
        type->AddNamedEntry(layout.name, "", -1, layout.offered, layout.combined);
    return type;
}

// Both further styles contain the bit of kPlain, so extras must be matched on the whole value. A
// test for a shared bit would file the inbreeding forms under the plain style too.
const int kPlain = kColumnVariety;
const int kInbreeding = kColumnVariety | kColumnInbreeding;
const int kRegNos = kColumnVariety | kColumnRegNos;

// The animal's six further stock forms.
const std::vector<CPedigreeExtraForm> kAnimalExtras = {
    {kInbreeding, "Bracketed, Logo+Details - 5 G", "5 G Bracketed, Logo, Inbreeding", 0},
    {kInbreeding, "Table, Logo+Details - 3 G", "3 G Grid, Logo, Inbreeding", 1},
    {kPlain, "Boxed, Logo+Details+Picture - 4 G", "4 G Boxed, Logo, Picture", 0},
    {kPlain, "Table, Logo+Details+ByLine - 3 G", "3 G Grid, Logo, Printed By Line", 0},
    {kRegNos, "Table, Logo+Details+Signature - 3 G", "3 G Grid, Logo, Signature, Reg. No.s", 0},
    {kRegNos, "Table, Logo+Details+Signature - 5 G", "5 G Grid, Logo, Signature, Reg. No.s", 0},
};

TEST(PedigreeStockForms, EnabledFieldSetsGetATableOfEachCombinableLayoutAndEverySetItsExtras)
{
    CRecordSchema schema;
    // Three, four and five generations are allowed, but the combined tables are made for the
    // single count given after the list, 3. The extras bring their own counts, such as 5 in the
    // bracketed form.
    RegisterPedigreeStockForms(schema, AnimalPedigreeType(), {3, 4, 5}, 3, "Default-Landscape",
                               {{kPlain, GetColumnStyleName(kPlain), TRUE},
                                {kInbreeding, GetColumnStyleName(kInbreeding), FALSE},
                                {kRegNos, GetColumnStyleName(kRegNos), FALSE},
                                {kColumnFullBreed, GetColumnStyleName(kColumnFullBreed), FALSE}},
                               kAnimalExtras);
    ASSERT_NE(schema.FindFormType(kFormKindDocument, "Pedigree"), nullptr);
    std::map<CString, const CBuiltInForm*> forms;
    // The forms are collected by name and kept as addresses within the schema, which the last
    // check of this test compares directly.
    for (int i = 0; i < schema.GetBuiltInFormCount(kFormKindDocument); ++i) {
        const CBuiltInForm& form = schema.GetBuiltInForm(kFormKindDocument, i);
        forms[form.m_strName] = &form;
    }
    // Spells a form's full name: type, column style, then grid, layout and generation count.
    const auto name = [](int style, LPCTSTR form) {
        return "Pedigree - " + GetColumnStyleName(style) + " - " + form;
    };
    // The enabled set: the four offered combinable layouts as 3 G tables, its ByLine extra among them;
    // "No header boxes" is not combined, and the Picture extra names a layout the type does not have.
    // The other sets: only their extras; the full breed set none.
    const std::map<CString, CString> expected = {
        {name(kPlain, "Table, Logo+Details+Signature - 3 G"), "t3"},
        {name(kPlain, "Table, Logo+Details - 3 G"), "t3"},
        {name(kPlain, "Table, Details - 3 G"), "t3"},
        {name(kPlain, "Table, Logo+Details+ByLine - 3 G"), "t3"},
        {name(kInbreeding, "Table, Logo+Details - 3 G"), "t3"},
        {name(kInbreeding, "Bracketed, Logo+Details - 5 G"), "k5"},
        {name(kRegNos, "Table, Logo+Details+Signature - 3 G"), "t3"},
        {name(kRegNos, "Table, Logo+Details+Signature - 5 G"), "t5"},
    };
    // Eight in all: four combined tables for the plain style and four extras for the others. Of
    // the plain style's two extras, one falls together with a combined table and one has no
    // layout. Equal sizes and a match for each expected name rule out any further form.
    EXPECT_EQ(forms.size(), expected.size());
    for (const auto& [formName, data] : expected) {
        ASSERT_EQ(forms.count(formName), 1u) << formName;
        const CBuiltInForm& form = *forms[formName];
        // The stored data follows from the name: t for Table or k for Bracketed, then the count,
        // so "Bracketed ... - 5 G" gives "k5".
        EXPECT_EQ(form.m_strExtra, data) << formName;
        EXPECT_EQ(form.m_strOption, "Default-Landscape") << formName;
        EXPECT_EQ(form.m_strFormTypeName, "Pedigree");
    }
    // The extras keep their old names as titles; the one numbered is the kind's default form.
    const CBuiltInForm& signature5 = *forms[name(kRegNos, "Table, Logo+Details+Signature - 5 G")];
    EXPECT_EQ(signature5.m_strTitle, "Pedigree - 5 G Grid, Logo, Signature, Reg. No.s");
    // The template number holds the column style, and the template name is the layout alone,
    // without grid or generation count.
    EXPECT_EQ(signature5.m_nTemplateNumber, kRegNos);
    EXPECT_EQ(signature5.m_strTemplateName, "Logo+Details+Signature");
    // A form that comes from the combination and not from the extras has no title.
    EXPECT_EQ(forms[name(kPlain, "Table, Details - 3 G")]->m_strTitle, "");
    // The default form is recorded under its title, not under its longer name. It is the extra
    // whose last member is 1.
    EXPECT_EQ(schema.GetDefaultFormName(kFormKindDocument), "Pedigree - 3 G Grid, Logo, Inbreeding");
    // Compares addresses: looking the form up by name must lead to the very object that the index
    // gave.
    EXPECT_EQ(schema.FindBuiltInForm(kFormKindDocument, name(kRegNos, "Table, Logo+Details+Signature - 5 G")),
              &signature5);
}

// The type is registered even though nothing can be made from it. Without layouts there is nothing
// to combine, and each extra names a layout that cannot be found, including the one that would
// have become the default form.
TEST(PedigreeStockForms, ATypeWithoutLayoutsFilesNoStockForm)
{
    CRecordSchema schema;
    auto* type = new CPedigreeFormType(2);
    type->m_strName = "Pedigree";
    RegisterPedigreeStockForms(schema, type, {3, 4, 5}, 3, "Default-Landscape",
                               {{kPlain, GetColumnStyleName(kPlain), TRUE}}, kAnimalExtras);
    // The schema returns the same pointer it was given, so it refers to this object and not to a
    // copy.
    EXPECT_EQ(schema.FindFormType(kFormKindDocument, "Pedigree"), type);
    EXPECT_EQ(schema.GetBuiltInFormCount(kFormKindDocument), 0);
    EXPECT_EQ(schema.GetDefaultFormName(kFormKindDocument), "");
}

} // namespace
