// The hutch card form type: its two layouts on labels, its captions, new cards whose details box takes
// the wizard's details or the overall style's, and its stock cards filed in a schema.

#include "pedigree/charts/HutchCardFormType.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace hutch_card {

// Both boxes of a card start at the top of the label, so just the horizontal anchor varies. Sizes
// are percentages of the page, which lets the same layout fit labels of different sizes.
void ExpectPlaced(const CFormBox& box, int anchor, double width, double height)
{
    const CBoxGeometry& geometry = box.m_geometry;
    EXPECT_EQ(geometry.m_x.m_anchor, anchor);
    EXPECT_EQ(geometry.m_y.m_anchor, kAnchorPageStart);
    EXPECT_EQ(geometry.m_width.m_kind, kSizePercentOfPage);
    EXPECT_DOUBLE_EQ(geometry.m_width.m_percent.ToDouble(), width);
    EXPECT_DOUBLE_EQ(geometry.m_height.m_percent.ToDouble(), height);
}

TEST(HutchCardFormType, DetailsFillTheLabelOrShareItWithThePicture)
{
    const auto details = BuildHutchCardLayout(3, false);
    EXPECT_EQ(details->m_settings.m_printerPaperName, "Default-Labels");
    ASSERT_EQ(details->GetBoxCount(), 1);
    const auto* box = dynamic_cast<const CCoverSheetElement*>(details->FindBox("Details"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_elementSet.m_kind, 3);
    ExpectPlaced(*box, kAnchorPageStart, 100, 100);
    CFrameStyle frame;
    frame.SetSimple(0, 0.02, 0);
    EXPECT_TRUE(box->m_geometry.m_frame.IsEqual(frame));

    // With a picture the details take 50% from the left and the picture 48% anchored to the right
    // edge, which leaves 2% free between them.
    const auto withPicture = BuildHutchCardLayout(3, true);
    ASSERT_EQ(withPicture->GetBoxCount(), 2);
    ExpectPlaced(*withPicture->FindBox("Details"), kAnchorPageStart, 50, 100);
    const auto* picture = dynamic_cast<const CPictureBox*>(withPicture->GetBox(1));
    ASSERT_NE(picture, nullptr);
    ExpectPlaced(*picture, kAnchorPageEnd, 48, 100);
    // The animal's own picture, as a new picture box shows it.
    EXPECT_EQ(picture->m_geometry.m_name, CPictureBox().m_geometry.m_name);
    EXPECT_EQ(picture->m_fieldPrefix, "");
}

TEST(HutchCardFormType, LabelsLayoutsEntryNumberAndCaptionWhateverTheKind)
{
    // Kinds other than 3 are tried as well, because caption, image and layouts must not depend on
    // the kind.
    for (int kind : {3, 2, 5}) {
        CHutchCardFormType type("Hutch Card", kind);
        // The %s is still unfilled here; the type stores the caption as a format string.
        EXPECT_EQ(type.m_strWizardCaption, "Hutch Card %sWizard") << kind;
        EXPECT_EQ(type.m_nDefaultImageIndex, 98);
        EXPECT_EQ(type.m_strTitle, "Hutch Card");
        CStringArray layouts;
        CDWordArray flags;
        type.ListLayouts(layouts, flags);
        ASSERT_EQ(layouts.GetSize(), 2);
        EXPECT_EQ(flags[0], 1u);
        EXPECT_EQ(flags[1], 1u);
    }
}

// Stands in for a wizard the user has completed: it returns the choice and details it was given,
// without any window. Both are kept as copies, so temporaries may be passed to the constructor.
class CAcceptedWizard : public CCoverSheetFormTypeWizard
{
public:
    CAcceptedWizard(const CFormChoice& choice, const CStyleValue& details)
        : m_choice(choice), m_details(details)
    {
    }
    CFormChoice GetFormChoice() const override { return m_choice; }
    CPrintSettings GetPageSettings() const override
    {
        CPrintSettings settings;
        settings.m_printerPaperName = "Default-Labels";
        return settings;
    }
    CStyleValue GetDetailsOptions() const override { return m_details; }

private:
    CFormChoice m_choice;
    CStyleValue m_details;
};

TEST(HutchCardFormType, NewCardsShowTheChosenDetailsOrTheStylesDefaults)
{
    CHutchCardFormType type("Hutch Card", 3);
    // Makes a card in one of two ways: from a wizard's answers, or, given null, from a fixed
    // choice of "Details+Picture" and a column style. The resulting text is read into a new form,
    // so the checks see what would be stored.
    auto made = [&](const CFormTypeWizard* wizard) {
        CString text;
        int image = 0;
        if (wizard)
            type.MakeForm(0, nullptr, wizard, text, image, 0);
        else
            type.MakeFormFromChoice(0, nullptr, {"Details+Picture", kColumnVariety | kColumnRegNos}, text,
                                    image, 0);
        auto form = std::make_unique<CDocForm>();
        EXPECT_TRUE(form->FromText(text));
        return form;
    };
    // A single chosen bit is enough to tell the wizard's details from the defaults of the column
    // style.
    CStyleValue chosen;
    chosen.SetBit(3, TRUE);
    const CAcceptedWizard wizard({"Details", kColumnVariety}, chosen);
    const auto card = made(&wizard);
    const auto* details = dynamic_cast<const CCoverSheetElement*>(card->FindBox("Details"));
    ASSERT_NE(details, nullptr);
    // Zero marks the details box as taking the options set on it here, not a custom choice left by
    // the layout.
    EXPECT_EQ(details->m_elementSet.m_custom, 0);
    EXPECT_EQ(details->m_elementSet.m_style, chosen);
    EXPECT_EQ(card->GetBoxCount(), 1);

    const auto plain = made(nullptr);
    EXPECT_EQ(plain->GetBoxCount(), 2);
    // The defaults are worked out for kind 3, the kind of the type above, and for the same column
    // style as in the fixed choice.
    CStyleValue defaults;
    SetDefaultSubjectOptions(3, kColumnVariety | kColumnRegNos, defaults);
    EXPECT_EQ(dynamic_cast<const CCoverSheetElement&>(*plain->FindBox("Details")).m_elementSet.m_style,
              defaults);
    // The type must report the same defaults that it writes into a card made without a wizard.
    EXPECT_EQ(type.GetStyleDetails(kColumnVariety | kColumnRegNos), defaults);
}

TEST(HutchCardStockForms, BothLayoutsInEveryOfferingFieldSetWithTheExtrasTitled)
{
    CRecordSchema schema;
    const int style = GetDefaultPedigreeColumnStyle();
    auto* type = new CHutchCardFormType("Hutch Card", 3);
    // The prefix becomes the start of the titles: "Hutch Card" and "Details, Picture" give "Hutch
    // Card - Details, Picture" below.
    type->m_strTitlePrefix = "Hutch Card";
    RegisterHutchCardForms(schema, type,
                           {{style, "Details", "Details"}, {style, "Details+Picture", "Details, Picture"}});
    // Holds addresses of the forms inside the schema, not copies, so the entries are usable only
    // while the schema lives.
    std::map<CString, const CBuiltInForm*> forms;
    for (int i = 0; i < schema.GetBuiltInFormCount(kFormKindDocument); ++i) {
        const CBuiltInForm& form = schema.GetBuiltInForm(kFormKindDocument, i);
        forms[form.m_strName] = &form;
    }
    const CString prefix = "Hutch Card - " + GetColumnStyleName(style) + " - ";
    // Both names are asserted before the map is indexed, since operator[] would insert a null
    // pointer for a missing one and the next checks would follow it.
    ASSERT_EQ(forms.count(prefix + "Details"), 1u);
    ASSERT_EQ(forms.count(prefix + "Details+Picture"), 1u);
    EXPECT_EQ(forms[prefix + "Details+Picture"]->m_strTemplateName, "Details+Picture");
    EXPECT_EQ(forms[prefix + "Details+Picture"]->m_strTitle, "Hutch Card - Details, Picture");
    // The full-breed field sets do not offer every layout.
    EXPECT_EQ(forms.count("Hutch Card - " + GetColumnStyleName(kColumnFullBreed) + " - Details"), 0u);
}

} // namespace hutch_card
