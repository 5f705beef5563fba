/*
 * Checks the texts and style names that GenerateDetailsAreas puts into the nine areas of a
 * CTextAreas for a layout code and a set of options. The expected texts are put together from the
 * same name and details builders the document calls directly, so what is pinned down here is the
 * area, the markup around the pieces, the separators and the styles. Most tests call the generator
 * on fresh areas. The last one goes through a CCoverSheetElement and a generator installed for the
 * whole process, which it has to remove again.
 */
#include "pedigree/charts/DetailsAreas.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/TextAreas.h"
#include "pedigree/forms/FieldMarkup.h"
#include "pedigree/forms/SubjectDetails.h"
#include "text/TermTable.h"
#include "values/StyleValue.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// One detail of each subject catalogue selected (sex, the parents' status, the mating's start date),
// all placed in one area.
CStyleValue DetailsIn(int area)
{
    CStyleValue options;
    for (int bit : {5, 25, 32, 92})
        options.SetBit(bit, TRUE);
    // The alignment value doubles as the number of the area that receives the details, so
    // DetailsIn(6) sends them to the area that also holds the name in layouts 3 and 4.
    options.m_nAlign = area;
    return options;
}

// Without a prefix this is the subject's own name; "Father" or "Mother" gives the name of that
// parent. The options are left at their defaults, so expected names do not depend on the details
// chosen in a test.
CString NameOf(int layout, LPCTSTR prefix = nullptr)
{
    return BuildSubjectNameMarkup(CStyleValue(), layout, 2, prefix, "^");
}

// Starts from newly constructed areas, so an area the generator does not touch still compares
// equal to a reset one.
CTextAreas Generated(int layout, const CStyleValue& options)
{
    CTextAreas areas;
    GenerateDetailsAreas(areas, layout, options);
    return areas;
}

TEST(DetailsAreas, EachLayoutFillsItsOwnAreasAndLeavesTheRestReset)
{
    // Layouts that style all nine areas keep the style of an area left without text; the others
    // leave the areas they do not fill reset.
    const std::set<int> centreAndName{0, 1}, centre{0}, north{1}, certificate{0, 6}, heading{1, 8}, none{};
    // Codes 1 to 13 each have a layout. 0, 14, -1 and 1000 lie outside that range and must leave
    // all areas as they were.
    const struct
    {
        int layout;
        std::set<int> filled;
        bool allStyled;
    } cases[] = {{1, centreAndName, true}, {2, centreAndName, true}, {3, certificate, true},
                 {4, certificate, true},   {5, centre, true},        {6, north, false},
                 {7, certificate, false},  {8, certificate, false},  {9, centre, true},
                 {10, heading, false},     {11, north, false},       {12, heading, false},
                 {13, centre, true},       {0, none, false},         {14, none, false},
                 {-1, none, false},        {1000, none, false}};
    const CTextAreas reset;
    for (const auto& c : cases) {
        const CTextAreas areas = Generated(c.layout, DetailsIn(0));
        for (int area = 0; area < kTextAreaCount; ++area) {
            const bool filled = c.filled.count(area) != 0;
            EXPECT_EQ(!areas.m_texts[area].IsEmpty(), filled) << c.layout << " area " << area;
            // Layout 5, for example, puts text in area 0 alone but gives all nine areas a style,
            // while layout 6 changes the style of area 1 and no other.
            EXPECT_EQ(areas.m_styleNames[area] != reset.m_styleNames[area], filled || c.allStyled)
                << c.layout << " area " << area;
        }
        // For an unknown code the whole object is compared, not just the texts and style names.
        if (c.filled.empty()) {
            EXPECT_TRUE(areas.IsEqual(reset)) << c.layout;
        }
    }
}

TEST(DetailsAreas, NameInTheNorthWestCornerEndsAsTheLayoutSays)
{
    const CString name = "{s+}{h+20%}" + NameOf(3) + "{h-}{s-}";
    // The hutch card breaks the line only when details follow the name in that corner.
    EXPECT_EQ(Generated(3, CStyleValue()).m_texts[6], name);
    // Details sent to area 0 do not follow the name, so the corner ends without a line break, as
    // it does with no details at all.
    EXPECT_EQ(Generated(3, DetailsIn(0)).m_texts[6], name);
    const CString details = BuildSubjectDetailsMarkup(0, 3, DetailsIn(6), kDetailsCoverSheet, TRUE, 6);
    // With empty details the next check would show no more than a trailing line break.
    ASSERT_FALSE(details.IsEmpty());
    EXPECT_EQ(Generated(3, DetailsIn(6)).m_texts[6], name + "\r\n" + details);
    EXPECT_EQ(Generated(3, DetailsIn(6)).m_styleNames[6], "Label");
    // The short header always ends the name with a colon and a break.
    EXPECT_EQ(Generated(4, CStyleValue()).m_texts[6], name + ":\r\n");
    EXPECT_EQ(Generated(4, DetailsIn(6)).m_texts[6], name + ":\r\n" + details);
    EXPECT_EQ(Generated(4, DetailsIn(6)).m_styleNames[6], "Normal");
}

TEST(DetailsAreas, HeadingLeadsTheNameWhenItsOptionIsSet)
{
    // Each row names the area where the name stands and the option bit for its heading: 200 for
    // layouts 9 and 10, 206 for 2, 5, 12 and 13.
    const struct
    {
        int layout, area, bit;
        LPCTSTR heading;
    } cases[] = {
        {2, 1, 206, "~Pedigree~ ~Of~\r\n"},
        {5, 0, 206, "~Pedigree~ ~Of~\r\n"},
        {9, 0, 200, "~LitterPedigree~ ~Of~\r\n"},
        {10, 1, 200, "~LitterPedigree~ ~Of~\r\n"},
        {12, 1, 206, "~TrialMatingPedigree~ ~Of~\r\n"},
        {13, 0, 206, "~TrialMatingPedigree~ ~Of~\r\n"},
    };
    for (const auto& c : cases) {
        CStyleValue options;
        options.SetBit(c.bit, TRUE);
        EXPECT_TRUE(SubjectHeadingWanted(options, c.layout));
        // The generator's texts have their ~terms~ already replaced, so the expected heading goes
        // through the same substitution before it is searched for.
        const CString heading = SubstitutedTerms(c.heading);
        // Position 0 means that the heading comes before everything else in the area; -1 on the
        // next line means that it is absent without the option.
        EXPECT_EQ(Generated(c.layout, options).m_texts[c.area].Find(heading), 0) << c.layout;
        EXPECT_EQ(Generated(c.layout, CStyleValue()).m_texts[c.area].Find(heading), -1) << c.layout;
        // The other subject kind's bit is not the heading.
        CStyleValue other;
        // Sets the one of the two bits that this layout must ignore: 206 for a layout that uses
        // 200, and the other way round.
        other.SetBit(c.bit == 200 ? 206 : 200, TRUE);
        EXPECT_FALSE(SubjectHeadingWanted(other, c.layout)) << c.layout;
    }
    // Without the heading the name of the headed animal pedigree stands larger.
    EXPECT_EQ(Generated(2, CStyleValue()).m_texts[1], "{h+40%}" + NameOf(2) + "{h-}");
    EXPECT_EQ(Generated(1, CStyleValue()).m_texts[1], "{h+10%}" + NameOf(1) + "{h-}");
}

TEST(DetailsAreas, CoverSheetAndLitterPedigreeTexts)
{
    const CStyleValue options = DetailsIn(0);
    const CString centre = BuildSubjectDetailsMarkup(0, 5, options, kDetailsCoverSheet, TRUE, 0);
    const CTextAreas sheet = Generated(5, options);
    EXPECT_EQ(sheet.m_styleNames[0], "Pedigree Cover Sheet");
    // Name and details share area 0. Three line breaks after the name leave two blank lines, and
    // the {f...} mark then changes to the details style within the same text.
    EXPECT_EQ(sheet.m_texts[0], "{s+}{h+20%}" + NameOf(5) +
                                    "{h-}{s-}\r\n\r\n\r\n{fPedigree Cover Sheet - Details}\r\n" + centre);
    EXPECT_EQ(sheet.m_styleNames[3], "Pedigree Cover Sheet - Details");
    // Details outside the centre line up in a label column.
    CStyleValue east = DetailsIn(3);
    east.SetBit(31, TRUE);
    EXPECT_EQ(Generated(5, east).m_texts[3].Find("{T"), 0);
    // The breaks after the name stay even when the details go to another area, but the change of
    // style is left out.
    EXPECT_EQ(Generated(5, east).m_texts[0], "{s+}{h+20%}" + NameOf(5) + "{h-}{s-}\r\n\r\n\r\n");

    const CTextAreas litter = Generated(10, options);
    EXPECT_EQ(litter.m_styleNames[1], "Litter Pedigree - Heading");
    EXPECT_EQ(litter.m_texts[1],
              "{h+10%}" + NameOf(10, "Father") + "{h-}\r\nx\r\n{h+10%}" + NameOf(10, "Mother") + "{h-}");
    EXPECT_EQ(litter.m_styleNames[8], "Litter Pedigree - Details");
    const CString father =
        BuildSubjectDetailsMarkup(kDetailsFatherPlain, 10, options, kDetailsList, FALSE, 0);
    const CString mother =
        BuildSubjectDetailsMarkup(kDetailsMotherPlain, 10, options, kDetailsList, FALSE, 0);
    const CString mating =
        BuildSubjectDetailsMarkup(kDetailsMating, 10, options, kDetailsCoverSheet, FALSE, 0);
    // Makes sure that the chosen bits really produce parent and mating fields; otherwise the long
    // comparison below could match with nothing in the middle.
    ASSERT_NE(father.Find("<FatherStatus>"), -1);
    ASSERT_NE(mating.Find("<StartDate>"), -1);
    // Only the pieces that contain ~terms~ are substituted here. The details are joined on
    // afterwards, and one outer pair of brackets encloses father, mother and mating together.
    EXPECT_EQ(litter.m_texts[8], SubstitutedTerms("[\r\nj[e,[m~Father~: ],[m") + father + "]]\r\n" +
                                     SubstitutedTerms("[e,[m~Mother~: ],[m") + mother + "]]\r\n" + mating +
                                     "]");
    EXPECT_EQ(Generated(12, options).m_styleNames[1], "Trial Mating - Heading");
    EXPECT_EQ(Generated(12, options).m_styleNames[8], "Trial Mating - Details");
}

TEST(DetailsAreas, CertificatesJoinTheParentsByTheirSeparator)
{
    const CStyleValue options = DetailsIn(0);
    const CString father = BuildSubjectDetailsMarkup(kDetailsFatherPlain, 7, options, kDetailsList, FALSE, 0);
    const CString mother = BuildSubjectDetailsMarkup(kDetailsMotherPlain, 7, options, kDetailsList, FALSE, 0);
    const CString mating =
        BuildSubjectDetailsMarkup(kDetailsMating, 7, options, kDetailsCoverSheet, FALSE, 0);
    // Gives the whole expected certificate text for a separator: father's name and details,
    // separator, mother's name and details, then the mating. It is built with layout 7 and also
    // compared with layouts 6 and 8, so the three must produce the same markup apart from the
    // separator.
    const auto block = [&](LPCTSTR separator) {
        return "{k+}{h+1}{b+}{s+}" + NameOf(7, "Father") + "{k-}[e,\r\n,[m" + father + "]]" +
               SubstitutedTerms(separator) + "{k+}{h+1}{b+}{s+}" + NameOf(7, "Mother") + "{k-}[e,\r\n,[m" +
               mother + "]][e,\r\n\r\n,[m" + mating + "]]";
    };
    const CTextAreas mated = Generated(7, options);
    EXPECT_EQ(mated.m_texts[0], block("{v2}~WasMatedTo~{v2}"));
    EXPECT_EQ(mated.m_texts[6], "<Tag>");
    EXPECT_EQ(mated.m_styleNames[0], "Mating Cert. - Details");
    const CTextAreas born = Generated(8, options);
    EXPECT_EQ(born.m_texts[0], block("{v2}x{v2}"));
    EXPECT_EQ(born.m_styleNames[6], "Litter Cert. - Details");
    // Layout 6 has the same block as layout 8 but puts it in area 1 instead of the centre.
    EXPECT_EQ(Generated(6, options).m_texts[1], block("{v2}x{v2}"));
    EXPECT_EQ(Generated(6, options).m_styleNames[1], "Normal");
}

TEST(DetailsAreas, AFieldPrefixShowsTheRelatedRecordInEveryArea)
{
    // The generator is shared by all cover sheet elements in the process, so the element's
    // BuildAreas call below depends on this.
    InstallDetailsAreaGenerator();
    CCoverSheetElement box;
    box.m_elementSet.m_kind = 5;
    // Details in every area but the centre, where the name is.
    CStyleValue& options = box.m_elementSet.m_style;
    for (int bit : {5, 27})
        options.SetBit(bit, TRUE);
    // All the details go to area 4, apart from the name in area 0, so prefixed fields must turn up
    // in two different areas.
    options.m_nAlign = 4;
    box.m_fieldPrefix = "Father";
    CTextAreas areas;
    box.BuildAreas(areas);
    int fields = 0;
    // Visits each "<" in each area and compares the six characters after it, the length of
    // "Father". The count kept in the loop is checked afterwards, so texts without any field
    // cannot pass.
    for (const CString& text : areas.m_texts)
        for (int at = text.Find('<'); at >= 0; at = text.Find('<', at + 1), ++fields)
            EXPECT_EQ(text.Mid(at + 1, 6), "Father") << text;
    EXPECT_GE(fields, 3);
    EXPECT_NE(areas.m_texts[4].Find("<FatherSex>"), -1);
    // A code no layout has shows nothing rather than another layout's texts.
    box.m_elementSet.m_kind = 99;
    box.BuildAreas(areas);
    EXPECT_TRUE(areas.IsEqual(CTextAreas()));
    // Takes the generator out again so that later tests do not inherit it. The checks above are
    // EXPECTs, which do not return early, so this line is reached even when one fails.
    SetCoverSheetAreaGenerator(nullptr);
}

} // namespace
