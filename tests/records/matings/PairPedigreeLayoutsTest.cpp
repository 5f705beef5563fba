// The litter and trial-mating pedigree layouts: their names, the flags the wizards read, how each
// shares the page, and what tells a litter layout from the trial-mating layout of the same name.

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "forms/model/DocFormType.h"
#include "forms/model/TextBoxes.h"
#include "forms/model/BoxFactory.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "records/matings/MatingCertificates.h"
#include "records/matings/MatingSchema.h"
#include "records/matings/PairPedigreeLayouts.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "tests/records/matings/LaidOutLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

// Fills both types anew for each test. In m_entryTexts the key is the layout's name and the value
// its stored form text.
struct PairPedigreeLayouts : ::testing::Test
{
    PairPedigreeLayouts()
    {
        AddLitterPedigreeLayouts(litter);
        AddTrialMatingPedigreeLayouts(trial);
    }

    // The names come in whatever order the map yields, so the tests check them one by one or
    // gather them in a set.
    static std::vector<CString> Names(CFormType& type)
    {
        std::vector<CString> names;
        POSITION pos = type.m_entryTexts.GetStartPosition();
        while (pos) {
            CString name, text;
            type.m_entryTexts.GetNextAssoc(pos, name, text);
            names.push_back(name);
        }
        return names;
    }

    CDocFormType litter;
    CDocFormType trial;
};

TEST_F(PairPedigreeLayouts, EachTypeHoldsEightyLayoutsNamedByHeaderSignatureAndDepth)
{
    // Both types must answer to the same names, so one list serves for the two.
    for (CFormType* type : {&litter, &trial}) {
        EXPECT_EQ(type->GetEntryCount(), kPairPedigreeLayoutCount);
        // The default choice is itself one with a signature, although none of the layouts
        // preferred in the next test has one.
        EXPECT_EQ(type->m_defaultChoice.m_strLayoutName, "Logo+Details+Signature");
        for (LPCTSTR name : {"Logo+Details", "Logo+Details+Name & Address+Signature",
                             "Logo+Details+Sire Picture+Dam Picture (deep header)",
                             "No header boxes+Signature", "Blank header style A+Signature (deep header)",
                             "Blank header style E (deep header)", "Details+Dam Picture+Name & Address"})
            EXPECT_TRUE(type->HasEntry(name)) << name;
    }
    // Without header boxes a deep header changes nothing but the name.
    CString plain, deep;
    ASSERT_TRUE(litter.m_entryTexts.Lookup("No header boxes", plain));
    ASSERT_TRUE(litter.m_entryTexts.Lookup("No header boxes (deep header)", deep));
    EXPECT_EQ(plain, deep);
}

TEST_F(PairPedigreeLayouts, TheWizardsAreOfferedNoAddressBlankOrBareSignatureLayoutAndPreferSix)
{
    CStringArray names;
    CDWordArray preferred;
    // The two arrays run in parallel: a nonzero entry in preferred marks the name at the same
    // index.
    litter.ListLayouts(names, preferred);
    std::set<std::string> listed, preferredNames;
    for (int i = 0; i < names.GetSize(); ++i) {
        listed.insert(std::string(names[i]));
        if (preferred[i]) preferredNames.insert(std::string(names[i]));
    }
    EXPECT_EQ(preferredNames,
              (std::set<std::string>{"Logo+Details", "Logo+Details+Sire Picture",
                                     "Logo+Details+Sire Picture+Dam Picture", "Details+Sire Picture",
                                     "Details+Sire Picture+Dam Picture", "Details"}));
    // Eight header styles with boxes, each four ways, and the two bare layouts without a signature.
    EXPECT_EQ(listed.size(), 8u * 4 + 2);
    for (const CString& name : Names(litter)) {
        // Find gives 0 only where the name begins with the text, so the third condition covers the
        // bare signature layout in both depths. The bare layouts without a signature stay listed,
        // and with four forms of each of the eight header styles they make 34.
        const bool hidden = name.Find("Name & Address") >= 0 || name.Find("Blank header") == 0 ||
                            name.Find("No header boxes+Signature") == 0;
        // Compares both ways: a hidden layout that is listed fails, and so does an offered one
        // that is not.
        EXPECT_EQ(listed.count(std::string(name)) == 0, hidden) << LPCTSTR(name);
    }
}

// Derives the expected heights from the layout's name alone and compares them with those of the
// form once laid out, for each litter layout.
TEST_F(PairPedigreeLayouts, EveryLayoutFillsThePrintablePage)
{
    for (const CString& name : Names(litter)) {
        const auto form = LaidOutEntry(litter, name);
        EXPECT_EQ(form->m_settings.m_printerPaperName, "Default-Landscape");
        // The shares of the page height from top to bottom, in percent, gaps included, so they
        // must add up to 100.
        const std::vector<int> budget = VerticalBudget(*form);
        EXPECT_EQ(std::accumulate(budget.begin(), budget.end(), 0), 100) << LPCTSTR(name);
        const bool hasHeader = name.Find("No header boxes") != 0;
        const bool signature = name.Find("+Signature") > 0;
        const int header = !hasHeader ? 0 : name.Find("(deep header)") > 0 ? 32 : 25;
        std::vector<int> expected;
        if (hasHeader) expected = {header, 1};
        // The middle part takes what is left. "Logo+Details+Signature (deep header)" gives 32, 1,
        // 60, 3 and 4, since 100 - 32 - 1 - 7 is 60; "No header boxes" gives a single 100.
        expected.push_back(100 - header - (hasHeader ? 1 : 0) - (signature ? 7 : 0));
        if (signature) expected.insert(expected.end(), {3, 4});
        EXPECT_EQ(budget, expected) << LPCTSTR(name);

        // The header row ends at the right margin, its boxes as high as the first.
        if (!hasHeader) continue;
        // The header boxes come first in the form and share one top edge. The walk stops at the
        // first box with another top, so right is left with the edge of the last header box.
        const CFormBox* first = form->GetBox(0);
        int right = 0;
        for (int i = 0;
             i < form->GetBoxCount() && form->GetBox(i)->m_layoutRect.top == first->m_layoutRect.top; ++i) {
            EXPECT_EQ(form->GetBox(i)->m_layoutRect.Height(), first->m_layoutRect.Height()) << LPCTSTR(name);
            right = form->GetBox(i)->m_layoutRect.right;
        }
        EXPECT_EQ(right, kLaidOutPage) << LPCTSTR(name);
    }
    // Style 0 leaves 1 % between the logo and the details, style 7 leaves 2 %.
    const auto logoDetails = LaidOutEntry(litter, "Logo+Details");
    // Layout units run 100 to the percent, so the gap of 100 is 1 % and the 200 below is 2 %.
    EXPECT_EQ(logoDetails->GetBox(1)->m_layoutRect.left - logoDetails->GetBox(0)->m_layoutRect.right, 100);
    const auto sire = LaidOutEntry(litter, "Details+Sire Picture");
    EXPECT_EQ(sire->GetBox(1)->m_layoutRect.left - sire->GetBox(0)->m_layoutRect.right, 200);
}

// A trial-mating layout read back, its details code and address style made the litter's.
CString AsLitterLayout(const CString& text)
{
    // Parses the text into a form, changes the two values that set the types apart and writes it
    // out again. On the way it checks that the trial-mating values were there, so a litter layout
    // passed in by mistake is noticed.
    CDocForm form;
    EXPECT_TRUE(form.FromText(text));
    for (int i = 0; i < form.GetBoxCount(); ++i) {
        if (auto* details = dynamic_cast<CCoverSheetElement*>(form.GetBox(i))) {
            EXPECT_EQ(details->m_elementSet.m_kind, 12);
            details->m_elementSet.m_kind = 10;
        }
        // Other boxes may be of this class too, so the address box is known by its name.
        if (auto* address = dynamic_cast<CContentsBox*>(form.GetBox(i));
            address && address->m_geometry.m_name == "Name & Address") {
            EXPECT_EQ(address->m_format.m_styleName, "Trial Mating - Name & Address");
            address->m_format.m_styleName = "Litter Pedigree - Name & Address";
        }
    }
    return form.ToText();
}

TEST_F(PairPedigreeLayouts, ALitterAndATrialMatingLayoutDifferOnlyInDetailsAndAddressStyle)
{
    for (const CString& name : Names(litter)) {
        CString litterText, trialText;
        ASSERT_TRUE(litter.m_entryTexts.Lookup(name, litterText));
        ASSERT_TRUE(trial.m_entryTexts.Lookup(name, trialText)) << LPCTSTR(name);
        // The two texts may differ only where the name has "Details". An address box without
        // details would also make them differ, through its style, and would fail the next check.
        const bool hasDetails = litterText != trialText;
        EXPECT_EQ(hasDetails, name.Find("Details") >= 0) << LPCTSTR(name);
        // Once the two values are set to the litter's, the whole text must match, so any other
        // difference between the types fails, down to a position or a font.
        EXPECT_EQ(AsLitterLayout(trialText), litterText) << LPCTSTR(name);
    }
}

} // namespace

namespace {

// The mating's and trial mating's pedigree and certificate types hold the ready-made layouts, and a
// ready-made certificate is made from its style with the sire's tree in the generations it names.
TEST(PairPedigreeForms, TheTypesOfBothPairingsHoldTheirLayouts)
{
    // The tree boxes read back as the chart's element, as in the program, for this test alone.
    struct CTreeInstalled
    {
        CTreeInstalled() { InstallAncestorTreeElement(); }
        // Runs at the end of the test even when an ASSERT leaves it early, so the maker for 'r'
        // does not stay installed for later tests.
        ~CTreeInstalled() { InstallFormBoxMaker('r', nullptr); }
    } installed;
    const struct
    {
        const CRecordSchema& schema;
        LPCTSTR type;
        int layouts;
    } cases[] = {
        {MatingSchema(), "Litter Pedigree", kPairPedigreeLayoutCount},
        {TrialMatingSchema(), "Trial Mating Pedigree", kPairPedigreeLayoutCount},
        {MatingSchema(), "Mating Certificate", kMatingCertificateStyleCount},
        {MatingSchema(), "Litter Certificate", 1},
    };
    // Looks each type up by kind and name in its schema, which shows that the layouts reach the
    // registered types and not only the separate ones filled by the fixture above.
    for (const auto& c : cases) {
        const CFormType* type = c.schema.FindFormType(kFormKindDocument, c.type);
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_EQ(type->GetEntryCount(), c.layouts) << c.type;
    }
    const CFormType* litter = TrialMatingSchema().FindFormType(kFormKindDocument, "Trial Mating Pedigree");
    CString text;
    ASSERT_TRUE(litter->m_entryTexts.Lookup("Details", text));
    CDocForm form;
    ASSERT_TRUE(form.FromText(text));
    const auto* details = dynamic_cast<const CCoverSheetElement*>(form.FindBox("Details"));
    ASSERT_NE(details, nullptr);
    // Both pedigree types hold the same number of layouts under the same names, so the code 12,
    // against the litter's 10, shows that this type got the trial-mating set.
    EXPECT_EQ(details->m_elementSet.m_kind, 12);

    CRegisterTable table;
    CRegister matings;
    matings.Attach(table, MatingSchema());
    const CRecordSchema& schema = MatingSchema();
    const CBuiltInForm* certificate = nullptr;
    // Both the template name and the form type name must match. The loop ends at the first such
    // form, and the ASSERT below stops the test if there is none.
    for (int i = 0; i < schema.GetBuiltInFormCount(kFormKindDocument) && !certificate; ++i)
        if (schema.GetBuiltInForm(kFormKindDocument, i).m_strTemplateName == "Logo+Name & Address" &&
            schema.GetBuiltInForm(kFormKindDocument, i).m_strFormTypeName == "Mating Certificate")
            certificate = &schema.GetBuiltInForm(kFormKindDocument, i);
    ASSERT_NE(certificate, nullptr);
    int image = -1;
    // The form is made through the register's list type, which is why a register is attached
    // first. The call replaces the text left in the variable by the layout lookup above.
    ASSERT_TRUE(static_cast<CFormListType&>(matings.GetFormListType(kFormKindDocument))
                    .MakeStockForm(0, *certificate, image, text));
    ASSERT_TRUE(form.FromText(text));
    EXPECT_NE(form.FindBox("Dates"), nullptr);
    // The cast succeeds only because the tree element was installed at the start of the test.
    const auto* tree = dynamic_cast<const CPedigreeTreeElement*>(form.FindBox("Ancestors"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->m_sides.fatherPrefix, "Father");
}

} // namespace
