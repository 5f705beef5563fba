/*
 * Builds the cover sheet layouts for codes 5, 9 and 13 and checks their geometry, names and
 * contents, then the form type that lists them and the stock forms registered from them. The
 * geometry check works out the expected rectangles from the layout's name alone and compares them
 * with what the form's own layout pass produces, so a name and its boxes cannot drift apart
 * unnoticed. The later tests use fixed names, counts and positions in the list, so a layout added,
 * dropped or moved in the builder has to be matched here.
 */
#include "pedigree/charts/CoverSheetLayouts.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "forms/model/FormLayout.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "pedigree/charts/CoverSheetFormType.h"
#include "pedigree/charts/CoverSheetForms.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "store/schema/RecordSchema.h"
#include "values/StyleValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// At 100 units per inch a landscape page of 11 by 8 inches becomes 1100 by 800 units, so the one
// unit of tolerance in ExpectNear is a hundredth of an inch.
constexpr int kResolution = 100; // device units per inch

struct CExpectedRect
{
    // Left and width are multiplied by the printable width, top and height by the printable
    // height. A box that fills the page is {0, 0, 1, 1}.
    double left, top, width, height; // shares of the printable page
};

// Where each box of a layout must land, read from the layout's name alone.
std::map<CString, CExpectedRect> ExpectedBoxes(const CString& name)
{
    // Find gives a position, so a result other than 0 means that the name does not begin with
    // "Unfolded". The search is case-sensitive, which keeps "Folded" from being found inside
    // "Unfolded".
    const bool folded = name.Find("Unfolded") != 0;
    const bool logo = name.Find("+Logo") >= 0;
    const bool bothParents = name.Find("Sire Picture+Dam Picture") >= 0;
    // True for each kind of picture box, since "Fixed Picture", "Sire Picture", "Dam Picture" and
    // plain "Picture" all contain the word. It decides whether the details box stops at the middle
    // of the page.
    const bool picture = name.Find("Picture") >= 0;
    // A folded sheet has its front on the right: 0.52 + 0.48 = 1, with 0.04 left free between it
    // and the reverse, which ends at 0.48. Two parents side by side take 0.24 each when folded,
    // filling the panel without a gap, and 0.49 each when unfolded, leaving 0.02 between them.
    const double panelLeft = folded ? 0.52 : 0, panelWidth = folded ? 0.48 : 1, half = folded ? 0.24 : 0.49;
    std::map<CString, CExpectedRect> boxes;
    if (logo) boxes["Logo"] = {panelLeft, 0, panelWidth, 0.20};
    // Under a logo the details start at 0.21, just below the logo's end at 0.20. They end at 0.49
    // when a picture follows at 0.5 (0.21 + 0.28, or 0 + 0.49) and otherwise at the foot of the
    // page (0.21 + 0.79 = 1).
    boxes["Details"] = {panelLeft, logo ? 0.21 : 0, panelWidth,
                        logo ? (picture ? 0.28 : 0.79) : (picture ? 0.49 : 1)};
    // This case has to come first: a name with both parents also contains "+Sire Picture" and
    // "+Dam Picture", and the loop in the other branch would give each of them the whole panel
    // width.
    if (bothParents) {
        boxes["Sire Picture"] = {panelLeft, 0.5, half, 0.5};
        // Placed from the right edge: 1 - 0.24 = 0.76 when folded, 1 - 0.49 = 0.51 when unfolded.
        boxes["Dam Picture"] = {1 - half, 0.5, half, 0.5};
    } else {
        for (LPCTSTR box : {"Fixed Picture", "Sire Picture", "Dam Picture"})
            if (name.Find(CString("+") + box) >= 0) boxes[box] = {panelLeft, 0.5, panelWidth, 0.5};
        // The plus sign keeps this to the plain picture. In "+Fixed Picture" the word follows a
        // space, so it does not match.
        if (name.Find("+Picture") >= 0) boxes["Picture"] = {panelLeft, 0.5, panelWidth, 0.5};
    }
    if (name.Find("+Reverse") >= 0) boxes["Reverse"] = {0, 0, 0.48, 1};
    return boxes;
}

// Compares a device coordinate with a share of the page, rounded to the nearest unit. One unit
// either way is accepted because edges and sizes may be rounded separately during layout.
void ExpectNear(int actual, double share, int whole, const char* what)
{
    EXPECT_LE(std::abs(actual - std::lround(share * whole)), 1) << what;
}

TEST(CoverSheetLayouts, EveryBoxStandsWhereItsLayoutSaysAndCoversNoOther)
{
    for (int code : {5, 9, 13}) {
        for (const CCoverSheetLayout& layout : BuildCoverSheetLayouts(code)) {
            SCOPED_TRACE(layout.name.GetString());
            CDocForm& form = *layout.form;
            const bool landscape = form.m_settings.m_printerPaperName == "Default-Landscape";
            // Landscape paper and a name beginning with "Folded" must go together, in both
            // directions. The paper name then also picks the page size below.
            EXPECT_EQ(landscape, layout.name.Find("Folded") == 0);
            const int width = (landscape ? 11 : 8) * kResolution, height = (landscape ? 8 : 11) * kResolution;
            CResolutionOnlyDevice device(kResolution, kResolution);
            // Layout fills in the printable size and the box rectangles read below, so the test
            // stops here if it fails.
            ASSERT_TRUE(form.Layout(0, device, width, height, kLayoutKeepSpecifiedHeights));
            const int pageWidth = form.m_layout.printableWidth, pageHeight = form.m_layout.printableHeight;
            const std::map<CString, CExpectedRect> expected = ExpectedBoxes(layout.name);
            // Together with the lookup of each box by name, equal counts show that no expected box
            // is absent from the form.
            ASSERT_EQ(form.GetBoxCount(), int(expected.size()));
            for (int a = 0; a < form.GetBoxCount(); ++a) {
                const CFormBox& box = *form.GetBox(a);
                const auto found = expected.find(box.m_geometry.m_name);
                ASSERT_NE(found, expected.end()) << box.m_geometry.m_name;
                const CRect& rect = box.m_layoutRect;
                ExpectNear(rect.left, found->second.left, pageWidth, "left");
                ExpectNear(rect.top, found->second.top, pageHeight, "top");
                ExpectNear(rect.Width(), found->second.width, pageWidth, "width");
                ExpectNear(rect.Height(), found->second.height, pageHeight, "height");
                // Starting at a + 1 takes each pair once. Rectangles that merely share an edge
                // have an empty intersection, which matters for folded parent pictures that meet
                // at 0.52 + 0.24 = 0.76.
                for (int b = a + 1; b < form.GetBoxCount(); ++b) {
                    CRect overlap;
                    EXPECT_FALSE(overlap.IntersectRect(rect, form.GetBox(b)->m_layoutRect))
                        << box.m_geometry.m_name << " and " << form.GetBox(b)->m_geometry.m_name;
                }
            }
        }
    }
}

TEST(CoverSheetLayouts, NamedInOrderWithTheirBoxesContents)
{
    const std::vector<CCoverSheetLayout> animal = BuildCoverSheetLayouts(5);
    // The nine names without a logo come first and the tenth begins the same series with one,
    // giving 2 * 9 = 18. The size is asserted because entries are read by index below.
    ASSERT_EQ(animal.size(), 18u);
    const char* firstNames[] = {"Unfolded",
                                "Unfolded+Fixed Picture",
                                "Unfolded+Picture",
                                "Folded",
                                "Folded+Reverse",
                                "Folded+Fixed Picture",
                                "Folded+Fixed Picture+Reverse",
                                "Folded+Picture",
                                "Folded+Picture+Reverse",
                                "Unfolded+Logo"};
    for (size_t i = 0; i < std::size(firstNames); ++i)
        EXPECT_EQ(animal[i].name, firstNames[i]) << i;
    // The last name shows the order of the parts: fold, logo, picture, then reverse.
    EXPECT_EQ(animal.back().name, "Folded+Logo+Picture+Reverse");

    const std::vector<CCoverSheetLayout> mating = BuildCoverSheetLayouts(9);
    ASSERT_EQ(mating.size(), 30u);
    EXPECT_EQ(BuildCoverSheetLayouts(13).size(), 30u);
    EXPECT_EQ(mating.back().name, "Folded+Logo+Sire Picture+Dam Picture+Reverse");
    int allStyles = 0;
    for (const CCoverSheetLayout& layout : mating) {
        // The expected mark needs a folded sheet with a logo and either the fixed picture or both
        // parents. Searching for "Sire Picture+Dam" leaves out layouts with a single parent.
        const bool offered =
            layout.name.Find("Folded+Logo+") == 0 &&
            (layout.name.Find("Fixed Picture") >= 0 || layout.name.Find("Sire Picture+Dam") >= 0);
        EXPECT_EQ(layout.allStyles != FALSE, offered) << layout.name;
        allStyles += layout.allStyles ? 1 : 0;
    }
    EXPECT_EQ(allStyles, 4); // fixed picture and both parents, each with and without reverse

    // Index 29 is the last of the 30, the folded sheet with logo, both parents and reverse, so the
    // details, both picture boxes and the reverse are all found in one form.
    const CDocForm& form = *mating[29].form;
    const auto* details = dynamic_cast<const CCoverSheetElement*>(form.FindBox("Details"));
    ASSERT_NE(details, nullptr);
    // The details box carries the code given to the builder, while its options stay those of a
    // default CStyleValue.
    EXPECT_EQ(details->m_elementSet.m_kind, 9);
    EXPECT_TRUE(details->m_elementSet.m_style == CStyleValue());
    const auto* sire = dynamic_cast<const CPictureBox*>(form.FindBox("Sire Picture"));
    const auto* dam = dynamic_cast<const CPictureBox*>(form.FindBox("Dam Picture"));
    ASSERT_TRUE(sire && dam);
    // The boxes are named after sire and dam, but the fields they read are prefixed "Father" and
    // "Mother".
    EXPECT_EQ(sire->m_fieldPrefix, "Father");
    EXPECT_EQ(dam->m_fieldPrefix, "Mother");
    const auto* reverse = dynamic_cast<const CTextBox*>(form.FindBox("Reverse"));
    ASSERT_NE(reverse, nullptr);
    CFrameStyle frame;
    frame.SetSimple(0.005, 0.02, 0);
    EXPECT_TRUE(reverse->m_geometry.m_frame.IsEqual(frame));
    EXPECT_TRUE(reverse->m_contents.m_areas.AllTextsEmpty());

    // Index 1 is "Unfolded+Fixed Picture" in the list of names above.
    const auto* fixed = dynamic_cast<const CLogoBox*>(animal[1].form->FindBox("Fixed Picture"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->m_logoSpec.m_logoMode, CLogoSpec::kOtherPicture);
    EXPECT_EQ(fixed->m_logoSpec.m_picturePath, "SamplePictures\\SampleWatermark.pvg");
}

TEST(CoverSheetLayouts, FormTypeOffersEveryLayoutAndReadsItBack)
{
    CCoverSheetFormType type("Pedigree Cover Sheet", 13);
    EXPECT_EQ(type.GetLayoutCode(), 13);
    EXPECT_EQ(type.m_strTitle, "Pedigree Cover Sheet");
    EXPECT_EQ(type.m_nNewFormFlag, 1);
    CStringArray names;
    CDWordArray allStyles;
    // The two arrays run in parallel: allStyles[i] belongs to names[i].
    type.ListLayouts(names, allStyles);
    ASSERT_EQ(names.GetSize(), 30);
    // Maps compare names and marks without regard to the order in which ListLayouts gives them.
    std::map<CString, bool> listed;
    for (int i = 0; i < names.GetSize(); ++i)
        listed[names[i]] = allStyles[i] != 0;
    std::map<CString, bool> stock;
    for (const CCoverSheetLayout& layout : BuildCoverSheetLayouts(13))
        stock[layout.name] = layout.allStyles != FALSE;
    EXPECT_EQ(listed, stock);
    // The stored template reads back with its details box of the type's layout code.
    const std::vector<CCoverSheetLayout> layouts = BuildCoverSheetLayouts(13);
    CDocForm read;
    // The last layout has five boxes to write and read back: logo, details, both parents and
    // reverse.
    ASSERT_TRUE(read.FromText(layouts.back().form->ToText()));
    EXPECT_EQ(read.GetBoxCount(), 5);
    const auto* details = dynamic_cast<const CCoverSheetElement*>(read.FindBox("Details"));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->m_elementSet.m_kind, 13);
}

TEST(CoverSheetLayouts, EachStyleOffersItsLayoutsAndTheReadyFormsAreTitled)
{
    CRecordSchema schema;
    auto* type = new CCoverSheetFormType("Pedigree Cover Sheet", 9);
    const int plain = kColumnVariety, inbreeding = kColumnVariety | kColumnInbreeding;
    // The third member of each style decides how much it offers: TRUE brings the marked layouts,
    // FALSE leaves the style with its ready-made form. That gives 4 + 1 = 5 forms.
    RegisterCoverSheetForms(
        schema, type,
        {{plain, GetColumnStyleName(plain), TRUE}, {inbreeding, GetColumnStyleName(inbreeding), FALSE}},
        {{inbreeding, "Unfolded+Logo+Sire Picture", "Unfolded, Logo, Sire Picture", FALSE}});
    std::map<CString, CString> forms; // name to title
    for (int i = 0; i < schema.GetBuiltInFormCount(kFormKindDocument); ++i) {
        const CBuiltInForm& form = schema.GetBuiltInForm(kFormKindDocument, i);
        EXPECT_EQ(form.m_strFormTypeName, "Pedigree Cover Sheet");
        forms[form.m_strName] = form.m_strTitle;
    }
    // The style for all layouts offers the four marked ones; the other only its ready-made form.
    const CString plainPrefix = "Pedigree Cover Sheet - " + GetColumnStyleName(plain) + " - ";
    EXPECT_EQ(forms.size(), 5u);
    for (LPCTSTR layout :
         {"Folded+Logo+Fixed Picture", "Folded+Logo+Fixed Picture+Reverse",
          "Folded+Logo+Sire Picture+Dam Picture", "Folded+Logo+Sire Picture+Dam Picture+Reverse"})
        EXPECT_EQ(forms.count(plainPrefix + layout), 1u) << layout;
    const CString ready =
        "Pedigree Cover Sheet - " + GetColumnStyleName(inbreeding) + " - Unfolded+Logo+Sire Picture";
    // Asserted before the map is indexed, because operator[] would add an empty title for a
    // missing name.
    ASSERT_EQ(forms.count(ready), 1u);
    EXPECT_NE(forms[ready].Find("Unfolded, Logo, Sire Picture"), -1) << forms[ready];
    // Both styles are the wizard's overall styles.
    CDWordArray styleIds;
    CStringArray styleNames;
    // Styles are looked up by the form type's runtime class, and the ids come back in the order in
    // which they were registered.
    schema.GetFormStyles(type->GetRuntimeClass(), styleIds, styleNames);
    ASSERT_EQ(styleIds.GetSize(), 2);
    EXPECT_EQ(int(styleIds[0]), plain);
    EXPECT_EQ(int(styleIds[1]), inbreeding);
    EXPECT_EQ(styleNames[1], GetColumnStyleName(inbreeding));
}

} // namespace
