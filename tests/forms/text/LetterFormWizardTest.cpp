// The letter form wizard: which layouts each picture kind gets, how their heads and text box
// stand on the page, and the text a new form gets for its style.

#include "forms/text/LetterFormWizard.h"

#include "forms/model/DocForm.h"
#include "forms/model/FormLayout.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Stands in for the lookup of a style's text: style 1 has a text with a term in it, and any other
// style has none.
CString StyleText(int styleId)
{
    return styleId == 1 ? CString("Dear ~Animal~ owner") : CString();
}

std::vector<std::string> LayoutNames(const CLetterFormWizard& type)
{
    CStringArray names;
    CDWordArray options;
    // ListLayouts is not a const method, so the cast lets the tests pass temporary and const
    // wizards. The names are sorted below because the tests compare which layouts exist, not their
    // order.
    const_cast<CLetterFormWizard&>(type).ListLayouts(names, options);
    std::vector<std::string> list;
    for (const CString& name : names)
        list.emplace_back(name);
    std::sort(list.begin(), list.end());
    return list;
}

// The layout laid out on a page of 4000 by 6000 device units.
void LayOut(const CLetterFormWizard& type, LPCTSTR layout, CDocForm& form)
{
    CString text;
    // The layout names contain terms such as ~Father~, and the entries are stored under the
    // substituted names.
    ASSERT_TRUE(type.m_entryTexts.Lookup(SubstitutedTerms(layout), text)) << layout;
    ASSERT_TRUE(form.FromText(text)) << layout;
    CResolutionOnlyDevice device(600, 600);
    // Box rectangles are filled in by Layout, so the tests can compare m_layoutRect only after
    // this step; reading the text alone gives just the anchors and sizes.
    ASSERT_TRUE(form.Layout(0, device, 4000, 6000, 0)) << layout;
}

TEST(LetterFormWizard, EachPictureKindGetsItsLayoutsAndTheLogoAloneIsTheDefault)
{
    // These three layouts need no picture of an animal, so every picture kind offers them.
    std::vector<std::string> all = {"Logo box only", "Logo & Address boxes", "Address box only"};
    std::sort(all.begin(), all.end());
    // Adds the layouts of one picture kind to the common three and sorts again, since the
    // substituted names can fall anywhere in the order.
    auto with = [&](std::initializer_list<LPCTSTR> more) {
        std::vector<std::string> names = all;
        for (LPCTSTR name : more)
            names.emplace_back(SubstitutedTerms(name));
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(LayoutNames(CLetterFormWizard("Letter", "", CLetterFormWizard::kNoPictures, StyleText)), all);
    EXPECT_EQ(LayoutNames(CLetterFormWizard("Letter", "", CLetterFormWizard::kOwnPicture, StyleText)),
              with({"Logo & Picture boxes", "Picture & Logo boxes"}));
    // Each choice of father, mother or both comes twice, with the logo before the pictures and
    // after them, which makes six layouts beyond the common three.
    EXPECT_EQ(LayoutNames(CLetterFormWizard("Letter", "", CLetterFormWizard::kParentPictures, StyleText)),
              with({"Logo & ~Father~ Picture boxes", "Logo & ~Mother~ Picture boxes",
                    "Logo & ~Father~ & ~Mother~ Picture boxes", "~Father~ Picture & Logo boxes",
                    "~Mother~ Picture & Logo boxes", "~Father~ & ~Mother~ Picture & Logo boxes"}));

    const CLetterFormWizard agreement("Agreement", "", CLetterFormWizard::kParentPictures, StyleText);
    // The kind of pictures does not change the default: even with parent pictures on offer, the
    // logo alone is chosen.
    EXPECT_EQ(agreement.m_defaultChoice.m_strLayoutName, "Logo box only");
    EXPECT_EQ(agreement.m_strTitle, "Agreement");
    EXPECT_EQ(agreement.GetWizardTitle(TRUE), "Agreement Wizard");
    EXPECT_EQ(agreement.GetWizardTitle(FALSE), "Agreement Template Wizard");
    EXPECT_EQ(agreement.m_nWizardDialogId, 555u);
    EXPECT_EQ(agreement.m_nDefaultImageIndex, 38);
}

TEST(LetterFormWizard, TheTextHangsBelowTheLogoAndTheAddressKeepsItsTermsSubstituted)
{
    const CLetterFormWizard letter("Letter", "[j~Phone~: <$LicencedUserPhone>]",
                                   CLetterFormWizard::kNoPictures, StyleText);
    CDocForm form;
    LayOut(letter, "Logo & Address boxes", form);
    const CFormBox* logo = form.FindBox("Logo");
    const auto* address = dynamic_cast<const CContentsBox*>(form.FindBox("Name & Address"));
    // The cast gives null if the box is missing or of another kind; the assertion below stops the
    // test before any of the three pointers is used.
    const CFormBox* text = form.FindTextBox();
    ASSERT_TRUE(logo && address && text);
    // The terms of the address are replaced when the wizard builds the layout, while the field
    // reference in it stays to be filled in later.
    EXPECT_EQ(std::string(address->m_format.m_text),
              std::string(SubstitutedTerms("[j~Phone~: <$LicencedUserPhone>]")));
    EXPECT_EQ(address->m_format.m_styleName, "Letter");
    // The text starts exactly where the logo ends, with no gap between them.
    EXPECT_EQ(text->m_layoutRect.top, logo->m_layoutRect.bottom);
    // The text box spans the width between the margins, so its right edge serves as the measure
    // for the margin.
    EXPECT_EQ(address->m_layoutRect.right, text->m_layoutRect.right) << "at the right margin";
    EXPECT_EQ(address->m_layoutRect.Height(), logo->m_layoutRect.Height());
    // A letter may outgrow its page, so the text box is allowed both to stretch and to run on to
    // further pages.
    EXPECT_TRUE(text->m_geometry.m_allowPageSpanning && text->m_geometry.m_stretchHeight);

    // The same form is read again from another layout, so its boxes are looked up anew and the
    // pointers taken above are no longer used. Without a logo the text hangs below the address
    // instead.
    LayOut(letter, "Address box only", form);
    EXPECT_EQ(form.FindTextBox()->m_layoutRect.top, form.FindBox("Name & Address")->m_layoutRect.bottom);
}

TEST(LetterFormWizard, ParentPicturesStandSideBySideAcrossThePage)
{
    const CLetterFormWizard letter("Letter", "", CLetterFormWizard::kParentPictures, StyleText);
    CDocForm form;
    LayOut(letter, "Logo & ~Father~ & ~Mother~ Picture boxes", form);
    const CFormBox* logo = form.FindBox("Logo");
    // The boxes are found by plain names, without substitution, while the layout name is written
    // with terms. The field prefix, Father or Mother, is what ties each picture to a parent.
    const auto* father = dynamic_cast<const CPictureBox*>(form.FindBox("Sire Picture"));
    const auto* mother = dynamic_cast<const CPictureBox*>(form.FindBox("Dam Picture"));
    ASSERT_TRUE(logo && father && mother);
    EXPECT_EQ(father->m_fieldPrefix, "Father");
    EXPECT_EQ(mother->m_fieldPrefix, "Mother");
    EXPECT_EQ(father->m_pictureSpec.m_label, "<ShortTitledName>");
    const CRect& text = form.FindTextBox()->m_layoutRect;
    EXPECT_EQ(mother->m_layoutRect.right, text.right);
    // 32 + 1 + 33 + 1 + 33 percent: the two gaps and three boxes fill the width.
    EXPECT_NEAR(mother->m_layoutRect.left - father->m_layoutRect.right, text.Width() / 100.0, 2);
    EXPECT_NEAR(father->m_layoutRect.left - logo->m_layoutRect.right, text.Width() / 100.0, 2);

    LayOut(letter, "~Father~ & ~Mother~ Picture & Logo boxes", form);
    // The boxes stand from left to right in the order the layout name gives them: father, mother,
    // logo.
    EXPECT_LT(form.FindBox("Sire Picture")->m_layoutRect.right,
              form.FindBox("Dam Picture")->m_layoutRect.left);
    EXPECT_LT(form.FindBox("Dam Picture")->m_layoutRect.right, form.FindBox("Logo")->m_layoutRect.left);
}

TEST(LetterFormWizard, ANewFormsTextIsTheStylesTextWithItsTermsSubstituted)
{
    CLetterFormWizard letter("Letter", "", CLetterFormWizard::kNoPictures, StyleText);
    for (int style : {1, 0}) {
        CDocForm form;
        CString text;
        ASSERT_TRUE(letter.m_entryTexts.Lookup("Logo box only", text));
        ASSERT_TRUE(form.FromText(text));
        // The template has to be read first, because AdjustForm puts the style's text into the
        // text box that is already there.
        letter.AdjustForm(nullptr, form, style, 0);
        const auto* body = dynamic_cast<const CContentsBox*>(form.FindTextBox());
        ASSERT_NE(body, nullptr);
        // Style 0 has no text, and the box must then be empty and not keep whatever the template
        // held. For style 1 the wizard substitutes the term, since StyleText returns it raw.
        EXPECT_EQ(body->m_format.m_text, style == 1 ? SubstitutedTerms("Dear ~Animal~ owner") : CString())
            << style;
    }
}

} // namespace
