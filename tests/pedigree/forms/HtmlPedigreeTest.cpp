/*
 * Checks the markup of HTML pedigree pages and the stock forms built on it. A style comes from
 * StyleOf or from an options text given to ApplyHtmlPedigreeOptions, and BuildHtmlPedigreeText
 * turns it into a page. The tests search that page for tags and field names, or cut it into cells
 * with AncestorRows. No record is read, so ancestors appear as paths such as FatherMother. The
 * last test registers form types in a schema and compares a form made from a choice with the
 * markup built directly.
 */
#include "pedigree/forms/HtmlPedigree.h"

#include "forms/model/HtmlFormTemplate.h"
#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/HtmlPedigreeFormType.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/TextPedigree.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"
#include "text/ColourText.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One cell of the ancestors' table: whose it is (the path of its first name field) and its span.
struct SCell
{
    CString path;
    int rowspan;
};

// The ancestors' table of a page, row by row, read from the markup.
std::vector<std::vector<SCell>> AncestorRows(const CString& page)
{
    // The ancestors' table is recognised by its exact opening tag, so a change of its border,
    // width or background in the builder must be repeated here. In the markup a tag's "<" follows
    // a backslash, while that of a field name stands alone.
    const CString table = "\\<table border=\"2\" width=\"100%\" bgcolor=\"#FFFFFF\">";
    const int start = page.Find(table);
    EXPECT_GE(start, 0);
    const CString body = page.Mid(start + table.GetLength());
    std::vector<std::vector<SCell>> rows;
    int at = 0;
    while ((at = body.Find("\\<tr>", at)) >= 0) {
        const int end = body.Find("\\</tr>", at);
        const CString row = body.Mid(at, end - at);
        at = end;
        // Both searches are needed: a row that begins only a last-generation cell has no rowspan,
        // but it still has a name field.
        if (row.Find("rowspan") < 0 && row.Find("TitledName>") < 0) continue; // the labels' row
        rows.emplace_back();
        int cell = 0;
        while ((cell = row.Find("\\<td ", cell)) >= 0) {
            const int close = row.Find(">", cell);
            const CString attributes = row.Mid(cell, close - cell);
            const int span = attributes.Find("rowspan=\"");
            const int name = row.Find("TitledName>", close);
            // Works back from "TitledName>" to the "<" before it. For
            // <FatherMotherShortTitledName> this gives FatherMotherShort, and dropping the 5
            // letters of Short, or the 4 of Full, leaves FatherMother.
            const int open = row.Left(name).ReverseFind('<');
            CString path = row.Mid(open + 1, name - open - 1);
            path = path.Left(path.GetLength() - (path.Right(4) == "Full" ? 4 : 5));
            // The text searched for, rowspan=" with its quote, is 9 characters long, so atoi
            // starts at the first digit and stops at the closing quote. A cell without the
            // attribute covers one row.
            rows.back().push_back({path, span < 0 ? 1 : atoi(LPCTSTR(attributes) + span + 9)});
            cell = close;
        }
    }
    return rows;
}

// Gives a style of the wanted depth with default widths and the default column style applied.
// Tests change single members afterwards, so that these calls cannot overwrite them.
CHtmlPedigreeStyle StyleOf(int generations)
{
    CHtmlPedigreeStyle style;
    style.m_nGenerations = generations;
    style.SetDefaultWidths();
    style.ApplyToColumns(GetDefaultPedigreeColumnStyle());
    return style;
}

TEST(HtmlPedigree, EachRowBeginsWithTheCellsWhoseSpansStartThere)
{
    auto one = AncestorRows(BuildHtmlPedigreeText(StyleOf(1), kAnimalPedigree));
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].size(), 1u);
    EXPECT_EQ(one[0][0].path, "Father");
    EXPECT_EQ(one[0][0].rowspan, 1);
    EXPECT_EQ(one[1][0].path, "Mother");

    auto three = AncestorRows(BuildHtmlPedigreeText(StyleOf(3), kAnimalPedigree));
    // Three generations need 2^3 = 8 rows, one for each ancestor of the last. In row 0 the spans
    // halve from column to column: 4, 2, 1.
    ASSERT_EQ(three.size(), 8u);
    ASSERT_EQ(three[0].size(), 3u);
    EXPECT_EQ(three[0][0].path, "Father");
    EXPECT_EQ(three[0][0].rowspan, 4);
    EXPECT_EQ(three[0][1].path, "FatherFather");
    EXPECT_EQ(three[0][1].rowspan, 2);
    EXPECT_EQ(three[0][2].path, "FatherFatherFather");
    EXPECT_EQ(three[0][2].rowspan, 1);
    // Father and FatherFather still cover row 1, so only the third generation begins a cell there.
    // In row 2 the span of FatherFather has ended and FatherMother starts.
    ASSERT_EQ(three[1].size(), 1u);
    EXPECT_EQ(three[1][0].path, "FatherFatherMother");
    ASSERT_EQ(three[2].size(), 2u);
    EXPECT_EQ(three[2][0].path, "FatherMother");
    EXPECT_EQ(three[2][1].path, "FatherMotherFather");
    // Father covers rows 0 to 3, so Mother can begin only in row 4.
    EXPECT_EQ(three[4][0].path, "Mother");
    EXPECT_EQ(three[7][0].path, "MotherMotherMother");
}

TEST(HtmlPedigree, FontsColoursAndTitle)
{
    CHtmlPedigreeStyle style = StyleOf(6);
    // Each generation is one size smaller than the one before, starting at 5 and stopping at 1, so
    // the fifth and the sixth both have 1.
    for (int generation = 0; generation < 6; ++generation)
        EXPECT_EQ(GetHtmlAncestorFontSize(style, generation),
                  std::vector<int>({5, 4, 3, 2, 1, 1})[generation]);
    // With the reduction off, even the sixth generation keeps the size of the first.
    style.m_bReduceFontSize = FALSE;
    EXPECT_EQ(GetHtmlAncestorFontSize(style, 5), 5);

    style = StyleOf(2);
    // DEFAULT_COLOUR is not written as such: it must come out as black, #000000, in the font tags
    // below.
    style.m_ancestorTextColour = DEFAULT_COLOUR;
    style.m_bTitleItalic = TRUE;
    CString page = BuildHtmlPedigreeText(style, kAnimalPedigree);
    EXPECT_NE(page.Find("\\<font color=\"#000000\" face=\"Verdana\" size=\"5\">"), -1);
    EXPECT_NE(page.Find("\\<font color=\"#000000\" face=\"Verdana\" size=\"4\">"), -1);
    EXPECT_NE(
        page.Find(
            "\\<td bgcolor=\"#C0C0C0\">\\<font color=\"#00008B\" face=\"Verdana\" size=\"5\">\\<b>\\<i>" +
            SubstitutedTerms("~Pedigree~ ~Of~ ")),
        -1);
    // The title's tags close in the reverse order of their opening: font, bold and italic open,
    // then italic, bold and font close.
    EXPECT_NE(page.Find("\\</i>\\</b>\\</font>\\</td>"), -1);
    EXPECT_NE(page.Find("\\<title>" + SubstitutedTerms("~AppName~ HTML ~Pedigree~") + "\\</title>"), -1);
    style.m_bTitleItalic = FALSE;
    page = BuildHtmlPedigreeText(style, kAnimalPedigree);
    EXPECT_NE(page.Find("\\</b>\\</font>\\</td>"), -1);
    // With italic off, the closing tag has to go together with the opening one, or the page would
    // hold an unmatched tag.
    EXPECT_EQ(page.Find("\\</i>\\</b>"), -1);
    // The generations' labels and the ancestors' cells take their widths.
    EXPECT_NE(page.Find("\\<td width=\"40%\" align=\"center\" bgcolor=\"#FFD700\">\\<strong>"), -1);
    EXPECT_NE(page.Find("\\<td align=\"center\" width=\"60%\" bgcolor=\"#FFFFE0\">"), -1);

    // A user's face cannot end its attribute.
    style.m_strAncestorFace = "Bad\" onmouseover=\"x";
    // The search includes the quote behind the equals sign. The words may remain inside the face
    // name, but no quote may follow that would begin a new attribute.
    EXPECT_EQ(BuildHtmlPedigreeText(style, kAnimalPedigree).Find("onmouseover=\""), -1);
}

TEST(HtmlPedigree, ALitterIsTitledByItsParentsWhoseSidesShowTheirMissingAncestors)
{
    CHtmlPedigreeStyle style = StyleOf(2);
    // For a litter this one switch brings two pictures, one for each parent.
    style.m_bShowPicture = TRUE;
    const CString page = BuildHtmlPedigreeText(style, kLitterPedigree);
    EXPECT_NE(page.Find(SubstitutedTerms("~LitterPedigree~ ~Of~ ")), -1);
    EXPECT_NE(page.Find("&nbsp;x&nbsp;"), -1);
    // Each side asks for the missing-ancestors text through its own parent, whose name stands
    // between the "^" and the field.
    EXPECT_NE(page.Find("<^FatherShowMissingAncestorsAs>"), -1);
    EXPECT_NE(page.Find("<^MotherShowMissingAncestorsAs>"), -1);
    // Each parent's picture with its caption.
    EXPECT_NE(page.Find("<FatherPictureFileName1,htmlimagepath>"), -1);
    EXPECT_NE(page.Find("<MotherPictureFileName1,htmlimagepath>"), -1);
    EXPECT_NE(page.Find("<MotherShortTitledName>\\</i>"), -1);
}

TEST(HtmlPedigree, OptionsTextsOfTheStockForms)
{
    const CHtmlPedigreeStyle base;
    // Letters in the options text switch features on and the digit sets the generations. Here
    // "ap3" gives the subject's picture, a first picture for each of three generations and white
    // backgrounds, while "g5" below gives gender colours over five generations and no picture.
    const CHtmlPedigreeStyle ap3 = ApplyHtmlPedigreeOptions(base, kAnimalPedigree, "ap3", kColumnVariety);
    EXPECT_EQ(ap3.m_nGenerations, 3);
    EXPECT_TRUE(ap3.m_bShowPicture);
    EXPECT_EQ(ap3.m_mainBackground, 0xFFFFFFu);
    EXPECT_EQ(ap3.m_ancestorBackground, 0xFFFFFFu);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ap3.m_styles[i].IsBitSet(kAncestorPicture1)) << i;
    // The function returns a changed copy. If it altered the base, the pictures of one options
    // text would carry over into the next one applied.
    EXPECT_FALSE(base.m_styles[0].IsBitSet(kAncestorPicture1));
    EXPECT_FALSE(ap3.m_nGenderCoded);

    const CHtmlPedigreeStyle g5 = ApplyHtmlPedigreeOptions(base, kAnimalPedigree, "g5", kColumnVariety);
    EXPECT_EQ(g5.m_nGenerations, 5);
    EXPECT_TRUE(g5.m_nGenderCoded);
    EXPECT_FALSE(g5.m_bShowPicture);
    EXPECT_EQ(g5.m_widths[4].ToText(), "25");
    const CString page = BuildHtmlPedigreeText(g5, kAnimalPedigree);
    EXPECT_NE(page.Find("bgcolor=\"#" + ColourToHex(g5.m_maleBackground) + "\""), -1);
    EXPECT_NE(page.Find("bgcolor=\"#" + ColourToHex(g5.m_femaleBackground) + "\""), -1);

    // Neither 7 nor an empty text sets a depth of its own; both end with three generations.
    EXPECT_EQ(ApplyHtmlPedigreeOptions(base, kAnimalPedigree, "7", kColumnVariety).m_nGenerations, 3);
    EXPECT_EQ(ApplyHtmlPedigreeOptions(base, kAnimalPedigree, "", kColumnVariety).m_nGenerations, 3);
}

TEST(HtmlPedigree, StockFormsOfAnAnimalAndOfALitter)
{
    CRecordSchema schema;
    RegisterAnimalHtmlPedigreeForms(schema);
    // The cast gives null both when no such type is registered and when it is of another class, so
    // the ASSERT below covers both.
    auto* type = dynamic_cast<CHtmlPedigreeFormType*>(schema.FindFormType(kFormKindHtml, "HTML Pedigree"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetWizardTitle(TRUE), "HTML Pedigree Wizard");
    ASSERT_EQ(schema.GetBuiltInFormCount(kFormKindHtml), 6);
    const CBuiltInForm& first = schema.GetBuiltInForm(kFormKindHtml, 0);
    EXPECT_EQ(first.m_strName,
              "Pedigree - HTML Pedigree - " + GetColumnStyleName(kColumnVariety) + " - Basic Layout - 3 G");
    EXPECT_EQ(first.m_strTemplateName, "3 G Basic Layout");
    // Options texts are stored under the template name after its terms are replaced, so a name
    // holding ~Animal~ has to go through SubstitutedTerms before it is used as a key.
    EXPECT_EQ(type->m_entryOptionsTexts["3 G Basic Layout"], "3");
    EXPECT_EQ(
        type->m_entryOptionsTexts[SubstitutedTerms("3 G Inbreeding, ~Animal~'s and Ancestors Pictures")],
        "ap3");
    EXPECT_EQ(type->m_entryOptionsTexts[SubstitutedTerms("4 G Gender ~Coloured~")], "g4");

    // A stock form is the page of its template's layout in its column style.
    CString text;
    // Starts at a value that differs from the expected one, so that the check below shows that the
    // call has set it.
    int imageIndex = -1;
    type->MakeFormFromChoice(0, nullptr, {first.m_strTemplateName, first.m_nTemplateNumber}, text, imageIndex,
                             0);
    CHtmlFormTemplate form;
    ASSERT_TRUE(form.FromText(text));
    EXPECT_EQ(imageIndex, CHtmlPedigreeFormType::kAnimalFormNumber);
    // The expected markup uses the type's own m_style and "3", the options text stored for this
    // entry, so a stock form must not differ from a page built directly.
    EXPECT_EQ(form.m_strMarkup, BuildHtmlPedigreeText(ApplyHtmlPedigreeOptions(type->m_style, kAnimalPedigree,
                                                                               "3", kColumnVariety),
                                                      kAnimalPedigree));
    // The same choice with 1 as the first argument gives no form. The text still holds the
    // previous one, so this also checks that the call empties it.
    type->MakeFormFromChoice(1, nullptr, {first.m_strTemplateName, first.m_nTemplateNumber}, text, imageIndex,
                             0);
    EXPECT_TRUE(text.IsEmpty());

    // Two parents have no picture of their own subject.
    CRecordSchema mating;
    // Of the three entries the two that include the subject's own picture are left out, so a
    // single form is registered below.
    RegisterPairHtmlPedigreeForms(
        mating, kLitterPedigree, "HTML Litter Pedigree",
        {{"~Animal~'s Picture - 3 G", "3 G Picture", kColumnVariety, 0},
         {"~Animal~'s and Ancestors Pictures - 3 G", "3 G Pictures", kColumnVariety, 0},
         {"Ancestors Pictures - 3 G", "3 G Ancestors", kColumnVariety, 0}});
    auto* litter =
        dynamic_cast<CHtmlPedigreeFormType*>(mating.FindFormType(kFormKindHtml, "HTML Litter Pedigree"));
    ASSERT_NE(litter, nullptr);
    // With FALSE the title has the word "Template" in it, which the title asked for with TRUE does
    // not.
    EXPECT_EQ(litter->GetWizardTitle(FALSE), "HTML Litter Pedigree Template Wizard");
    ASSERT_EQ(mating.GetBuiltInFormCount(kFormKindHtml), 1);
    EXPECT_EQ(mating.GetBuiltInForm(kFormKindHtml, 0).m_strTemplateName, "3 G Ancestors");
    EXPECT_EQ(litter->GetKind(), kFormKindHtml);
}

} // namespace
