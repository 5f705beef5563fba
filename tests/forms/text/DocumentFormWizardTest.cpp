// The document form wizard and its layout elements: the descriptors the writers make, the boxes a
// descriptor makes, which combinations the default element set allows, and how a layout shares the
// page among its boxes.

#include "forms/text/DocumentFormWizard.h"

#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/LayoutElements.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both box makers fall back on this text when a descriptor gives none. The tests compare it
// character for character, so the line breaks and the bold codes count as much as the words.
constexpr LPCTSTR kDesignModeText =
    "To change this text, use Design Mode:\r\n1. Select {b+}Design Mode{b-} from the "
    "{b+}Form{b-} menu.\r\n2. Double-click this text.";

// A size spec holds an absolute amount and a percentage side by side. The layouts of the wizard
// are checked through the percentage; boxes made straight from a descriptor are checked through
// m_amount instead.
double Percent(const CBoxSizeSpec& spec)
{
    return spec.m_percent.ToDouble();
}

TEST(LayoutElements, WritersSpellEveryFieldAndBoxesTakeTheDefaultsOfMissingOnes)
{
    // Fields are parted by semicolons: box name, display name, t or f for the frame, two sizes,
    // the type code, then what that type needs. An empty last argument still writes its separator,
    // so the text element ends in "6;" and the ancestors element in four semicolons.
    EXPECT_EQ(BuildTextElement("Text", "Text", TRUE, 1, 1, "Normal", 6, ""), "Text;Text;t;1;1;ST;Normal;6;");
    EXPECT_EQ(BuildAncestorsElement("Tree", "", FALSE, 2, 3, 4, "", "", "", ""), "Tree;;f;2;3;RA;4;;;;");
    EXPECT_EQ(BuildDetailsElement("D", "D", TRUE, 1, 1, 4, "Ravo"), "D;D;t;1;1;D;s;Ravo");

    CString shown;
    // The descriptor stops after its type code, so style, position and text are all missing and
    // come out as Normal, 6 and the design mode text. The 2 and 3 before the code become the width
    // and height amounts.
    auto text = CreateElementBox("Text;;t;2;3;ST", 0.005, shown);
    const auto* contents = dynamic_cast<const CContentsBox*>(text.get());
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(shown, "Text") << "the box name stands in for an empty display name";
    EXPECT_EQ(contents->m_format.m_text, kDesignModeText);
    EXPECT_EQ(contents->m_format.m_styleName, "Normal");
    EXPECT_EQ(contents->m_format.m_position, 6);
    EXPECT_DOUBLE_EQ(contents->m_geometry.m_width.m_amount.ToDouble(), 2);
    EXPECT_DOUBLE_EQ(contents->m_geometry.m_height.m_amount.ToDouble(), 3);
    EXPECT_TRUE(contents->m_geometry.m_frame.m_topEdge);

    // Type code t makes a multipart box, where the style and the text are held per area. The
    // default text lands in area 6, and the style given as Big is read back from area 0.
    auto parts = CreateElementBox("Parts;Many;f;1;1;t;Big", 0.005, shown);
    const auto* multipart = dynamic_cast<const CTextBox*>(parts.get());
    ASSERT_NE(multipart, nullptr);
    EXPECT_EQ(shown, "Many");
    EXPECT_EQ(multipart->m_contents.m_areas.m_texts[6], kDesignModeText);
    EXPECT_EQ(multipart->m_contents.m_areas.m_styleNames[0], "Big");
    EXPECT_FALSE(multipart->m_geometry.m_frame.m_topEdge);

    // Only the field prefix follows the type code P; the picture number is missing and becomes 1.
    auto picture = CreateElementBox("Dam;;f;1;1;P;Mother", 0.005, shown);
    const auto* pictureBox = dynamic_cast<const CPictureBox*>(picture.get());
    ASSERT_NE(pictureBox, nullptr);
    EXPECT_EQ(pictureBox->m_pictureSpec.m_pictureNumber, 1);
    EXPECT_EQ(pictureBox->m_fieldPrefix, "Mother");
    // An unknown type code gives no box, so a caller has to test the result before using it.
    EXPECT_EQ(CreateElementBox("X;;f;1;1;Q", 0.005, shown), nullptr);
}

// Every layout of the default elements, generated once for all the tests (it takes a while).
class DocumentFormWizard : public ::testing::Test
{
protected:
    // The elements must be set before EnsureLoaded, which generates the layouts from them. All
    // tests of the fixture read this one wizard, so a test that composes layouts of its own makes
    // a separate wizard instead of adding entries here.
    static void SetUpTestSuite()
    {
        s_wizard = new CDocumentFormWizard("Custom Form", CDocumentFormWizard::kKindNumber);
        s_wizard->SetDefaultElements();
        s_wizard->EnsureLoaded();
    }
    static void TearDownTestSuite()
    {
        delete s_wizard;
        s_wizard = nullptr;
    }
    // The named layout of the wizard, read back.
    void Read(LPCTSTR name, CDocForm& form)
    {
        CString text;
        // The entries are keyed by names whose terms are already replaced, so a name written with
        // ~Animal~ has to go through the same substitution before it can be found.
        ASSERT_TRUE(wizard.m_entryTexts.Lookup(SubstitutedTerms(name), text)) << name;
        ASSERT_TRUE(form.FromText(text)) << name;
    }
    static CDocumentFormWizard* s_wizard;
    // Bound when the fixture object of a test is built. That happens after SetUpTestSuite, so the
    // pointer is already set.
    CDocumentFormWizard& wizard = *s_wizard;
};
CDocumentFormWizard* DocumentFormWizard::s_wizard = nullptr;

TEST_F(DocumentFormWizard, TheDefaultElementsKeepTheirRulesInEveryLayout)
{
    // Without this check an empty map would let both loops below pass without testing a single
    // layout.
    ASSERT_GT(wizard.GetEntryCount(), 100);
    EXPECT_EQ(wizard.m_defaultChoice.m_strLayoutName, "No header - Body-1 Box - Text");
    const CString logo = "Logo", ancestors = SubstitutedTerms("~Animal~'s Ancestors");
    for (POSITION pos = wizard.m_entryTexts.GetStartPosition(); pos;) {
        CString name, text;
        wizard.m_entryTexts.GetNextAssoc(pos, name, text);
        // The name is cut where the body part starts, and the body keeps the separator. "No header
        // - Body-1 Box - Text" splits at 9 into "No header" and " - Body-1 Box - Text". Looking
        // for an element in one part then says where on the page it stands.
        const int split = name.Find(" - Body-");
        ASSERT_GE(split, 0) << LPCTSTR(name);
        const CString head = name.Left(split), body = name.Mid(split);
        // The logo belongs to the header only and the ancestors to the body only.
        EXPECT_EQ(body.Find(logo), -1) << LPCTSTR(name);
        EXPECT_EQ(head.Find(ancestors), -1) << LPCTSTR(name);
        // Fails only if all three searches hit: the ancestors name directly before a plus, the
        // same name before a space, and the circular mark. Such a layout would show the plain
        // ancestors and the circular ones together.
        EXPECT_FALSE(name.Find(ancestors + "+") >= 0 && name.Find("(Circular)") >= 0 &&
                     name.Find(ancestors + " ") >= 0)
            << LPCTSTR(name);
        // These elements may stand in the header or in the body, but not in both. The loop does
        // not look for repeats within one part.
        for (LPCTSTR once : {"Logo", "~Animal~'s Details", "~Animal~'s Picture"}) {
            const CString element = SubstitutedTerms(once);
            EXPECT_FALSE(head.Find(element) >= 0 && body.Find(element) >= 0) << LPCTSTR(name);
        }
    }
    // Text may repeat in a body.
    EXPECT_TRUE(wizard.HasEntry("No header - Body-2 Boxes Horizontally - Text+Text"));
    // A picture's partner is itself, which may not repeat: no four-box body starts with it.
    const CString picture = SubstitutedTerms("~Animal~'s Picture");
    for (POSITION pos = wizard.m_entryTexts.GetStartPosition(); pos;) {
        CString name, text;
        wizard.m_entryTexts.GetNextAssoc(pos, name, text);
        EXPECT_EQ(name.Find(" - Body-4 Boxes - " + picture), -1) << LPCTSTR(name);
    }
}

// The gaps come off the width first and the boxes share the rest equally. Two boxes get (100 - 2)
// / 2 = 49, three get (100 - 4) / 3 = 32 and four get (100 - 6) / 4 = 23.5 percent.
TEST_F(DocumentFormWizard, HeadBoxesShareTheWidthWithTwoPercentGaps)
{
    struct
    {
        LPCTSTR name;
        double width;
        LPCTSTR paper;
    } cases[] = {
        {"Header-Logo+Text - Body-1 Box - Multipart Text", 49, "Default-Portrait"},
        {"Header-Logo+Text+Multipart Text - Body-1 Box - Text", 32, "Default-Portrait"},
        {"Header-Logo+Text+Multipart Text+~Animal~'s Picture - Body-1 Box - Text", 23.5, "Default-Landscape"},
    };
    for (const auto& c : cases) {
        CDocForm form;
        Read(c.name, form);
        // In these cases the paper turns to landscape when the header holds four boxes.
        EXPECT_EQ(form.m_settings.m_printerPaperName, c.paper) << c.name;
        const CFormBox& first = *form.GetBox(0);
        EXPECT_DOUBLE_EQ(Percent(first.m_geometry.m_width), c.width) << c.name;
        EXPECT_DOUBLE_EQ(Percent(first.m_geometry.m_height), 15) << c.name;
        const CFormBox& second = *form.GetBox(1);
        // Each gap is stored as a distance from the box before, not as a place on the page, so the
        // second box follows the first if that one changes its width.
        EXPECT_EQ(second.m_geometry.m_x.m_anchor, kAnchorAfterBox);
        EXPECT_DOUBLE_EQ(Percent(second.m_geometry.m_x.m_distance), 2);
    }
    CDocForm form;
    Read("Header-Logo+Text - Body-1 Box - Multipart Text", form);
    // Boxes are numbered header first, so index 2 is the body after two header boxes. Its height
    // is what the header and one gap leave: 100 - 15 - 2 = 83.
    const CFormBox& body = *form.GetBox(2);
    EXPECT_DOUBLE_EQ(Percent(body.m_geometry.m_height), 83);
    EXPECT_EQ(body.m_geometry.m_y.m_anchor, kAnchorAfterBox);
}

TEST_F(DocumentFormWizard, BodyBoxesShareTheirRoomByWeight)
{
    CDocForm across;
    Read("No header - Body-2 Boxes Horizontally - Text+Text", across);
    ASSERT_EQ(across.GetBoxCount(), 2);
    EXPECT_DOUBLE_EQ(Percent(across.GetBox(0)->m_geometry.m_width), 49);
    EXPECT_DOUBLE_EQ(Percent(across.GetBox(1)->m_geometry.m_width), 49);
    // The last box is tied to the end of the page, not to its neighbour. With two widths of 49 the
    // gap of 2 percent is what remains between them.
    EXPECT_EQ(across.GetBox(1)->m_geometry.m_x.m_anchor, kAnchorPageEnd);
    // The second use of an element gets a number, which keeps the box names of a form distinct.
    EXPECT_EQ(std::string(across.GetBox(1)->m_geometry.m_name), "Text(2)");
    EXPECT_EQ(across.m_settings.m_printerPaperName, "Default-Landscape");

    // Height weights 1, 1, 1 and 2: box 4 on the bottom margin, box 3 (2 - 1) x t above it.
    CDocumentFormWizard custom("Custom Form", CDocumentFormWizard::kKindNumber);
    CStringArray head, body;
    for (int weight : {1, 1, 1, 2})
        body.Add(BuildTextElement("Text", "Text", FALSE, 1, weight, "Normal", 6, ""));
    // ComposeLayout files the layout at once, with no loading step. The empty header list makes
    // the name start with "No header", whatever header height is passed. The name lists the
    // elements without their weights, so layouts that differ only in weight share one name.
    custom.ComposeLayout("", 15, head, CDocumentFormWizard::kFourBoxes, body);
    CString text;
    ASSERT_TRUE(custom.m_entryTexts.Lookup("No header - Body-4 Boxes - Text+Text+Text+Text", text));
    CDocForm four;
    ASSERT_TRUE(four.FromText(text));
    // One gap leaves 98 percent for the rows, whose larger weights are 1 and 2, so a unit is 98 /
    // 3 = 32.67. Box 4 is two units high, 65.33. Box 3 has weight 1 and is raised by one unit,
    // which puts its top level with that of box 4.
    const double t = 98.0 / 3;
    const CBoxGeometry& third = four.GetBox(2)->m_geometry;
    const CBoxGeometry& fourth = four.GetBox(3)->m_geometry;
    EXPECT_EQ(fourth.m_y.m_anchor, kAnchorPageEnd);
    EXPECT_DOUBLE_EQ(Percent(fourth.m_y.m_distance), 0);
    EXPECT_EQ(third.m_y.m_anchor, kAnchorPageEnd);
    // 98 / 3 has no finite decimal form, so values read back from the layout text are compared
    // within a small tolerance.
    EXPECT_NEAR(Percent(third.m_y.m_distance), t, 0.00001);
    EXPECT_NEAR(Percent(fourth.m_height), 2 * t, 0.00001);
}

} // namespace
