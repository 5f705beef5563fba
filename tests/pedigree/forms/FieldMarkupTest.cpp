/*
 * Checks the markup text that the pedigree builders return for an ancestor's fields, for pictures
 * and for name lines, by comparing whole strings. A test fills a CStyleValue with option bits and,
 * for fields, with the texts that Setting makes, then passes it to a builder with a target or
 * flags and a path such as "Father". No record is read and no markup is expanded, so field names
 * stay visible in the results. As most expected strings are complete, a changed blank, comma or
 * line break in a builder shows up here.
 */
#include "pedigree/forms/FieldMarkup.h"

#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/HtmlPictureMarkup.h"
#include "values/StyleValue.h"

#include <gtest/gtest.h>

namespace {

// Gives the text form of one field's setting, ready to be added to m_params of a style. The bit
// number inside the text ties the setting to its option, so its position in the list is free to
// express the user's order.
CString Setting(int bit, LPCTSTR label, int useLabel, int showEmpty, int align = 8)
{
    CStyleOptionParam param;
    param.m_nBit = bit;
    param.m_strLabel = label;
    param.m_nAlign = align;
    param.m_nUseLabel = useLabel;
    param.m_nShowEmpty = showEmpty;
    return param.ToText();
}

TEST(FieldMarkup, NothingSelectedGivesNothingButTheImportableSubjectShowsItsSex)
{
    const CStyleValue none;
    // The target is streamed into the message, since otherwise a failure inside the loop would not
    // tell which target gave text.
    for (int target = 0; target <= 8; ++target)
        EXPECT_EQ(BuildAncestorFieldsMarkup(none, target, FALSE, 0, "Father", "", 0), "") << target;
    // With an empty path and -1 as the last argument the importable text carries the sex. The
    // importable cases further down pass a parent's path and 0, and have none.
    EXPECT_EQ(BuildAncestorFieldsMarkup(none, kFieldsImportable, FALSE, 0, "", "", -1),
              "[;%!e;[m<Sex>];[m<Name>]]");
    CStyleValue labelled;
    labelled.SetBit(kAncestorIncludeLabels, TRUE);
    labelled.SetBit(kAncestorRegNo, TRUE);
    labelled.m_params.Add(Setting(kAncestorRegNo, "Reg", 1, 0));
    // The field the user placed comes before the sex, which has no setting.
    EXPECT_EQ(BuildAncestorFieldsMarkup(labelled, kFieldsImportable, FALSE, 0, "", "", -1),
              "[;%!e;[mReg: <RegNo>, Sex: <Sex>];[m<Name>]]");
}

TEST(FieldMarkup, TargetsWrapTheFieldsTheirOwnWay)
{
    CStyleValue options;
    options.SetBit(kAncestorIncludeLabels, TRUE);
    options.SetBit(kAncestorDateOfBirth, TRUE);
    options.m_params.Add(Setting(kAncestorDateOfBirth, "Born on", 1, 0));
    // One setting goes through five targets, so the differences come from the target alone. "Born
    // on" with its colon and blank becomes "Born_on:_" in the two tree boxes and keeps its blanks
    // elsewhere. The ">>" is passed to each target but appears in the text tree only.
    struct SCase
    {
        int target;
        const char* expected;
    } cases[] = {
        {kFieldsTreeBoxInner, "[\r\nj[e,[mBorn_on:_]%\r\n,[m<FatherDateOfBirth>]]]"},
        {kFieldsTreeBoxOuter, "[j[e,[mBorn_on:_]%\r\n,[m<FatherDateOfBirth>]]]"},
        {kFieldsTextPedigree, "[j[e,[mBorn on: ]%\r\n,[m<FatherDateOfBirth>]]]"},
        {kFieldsTextTree, "[e,[m>>Born on: ],[m<FatherDateOfBirth>]]"},
        {kFieldsImportable, "[;%!e;[mBorn on: <FatherDateOfBirth>];[m<FatherName>]]"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(BuildAncestorFieldsMarkup(options, c.target, FALSE, 0, "Father", ">>", 0), c.expected)
            << c.target;

    // Shown with its label even when empty: no wrapper; an empty custom label drops the label.
    options.m_params.SetAt(0, Setting(kAncestorDateOfBirth, "", 1, 1));
    EXPECT_EQ(BuildAncestorFieldsMarkup(options, kFieldsTextPedigree, FALSE, 0, "", "", 0),
              "[j<DateOfBirth>\r\n]");
    // The text tree still writes its line prefix, here two blanks, in front of a field that has
    // lost its label.
    EXPECT_EQ(BuildAncestorFieldsMarkup(options, kFieldsTextTree, FALSE, 0, "", "  ", 0), "  <DateOfBirth>");

    // Filtering by alignment holds for the tree boxes only.
    options.m_params.SetAt(0, Setting(kAncestorDateOfBirth, "", 0, 1, 7));
    // The setting is aligned 7. Asked for 8, the tree box gives nothing; asked for 7, it keeps the
    // field; the circular target keeps it although asked for 8.
    EXPECT_EQ(BuildAncestorFieldsMarkup(options, kFieldsTreeBoxOuter, TRUE, 8, "", "", 0), "");
    EXPECT_NE(BuildAncestorFieldsMarkup(options, kFieldsTreeBoxOuter, TRUE, 7, "", "", 0), "");
    EXPECT_NE(BuildAncestorFieldsMarkup(options, kFieldsCircularOuter, TRUE, 8, "", "", 0), "");
}

TEST(FieldMarkup, UserOrderedFieldsComeFirstAndMarkupsTakeThePrefix)
{
    CStyleValue options;
    options.SetBit(kAncestorDateOfBirth, TRUE);
    options.SetBit(kAncestorRegNo, TRUE);
    options.SetBit(10, TRUE);
    // A text that cannot be read as a setting is passed over, and the settings behind it still
    // count.
    options.m_params.Add("unreadable");
    options.m_params.Add(Setting(10, "", 0, 1));
    options.m_params.Add(Setting(kAncestorRegNo, "", 0, 1));
    options.m_params.Add(Setting(kAncestorRegNo, "later", 1, 0)); // the first setting of a bit counts
    // Bit 10 leads as the first readable setting and gives MotherRegNo together with
    // MotherRegBody. Then kAncestorRegNo gives MotherRegNo bare, because its first setting has
    // show-empty 1; the "later" one, with 0, would have wrapped it in [e,...]. The date of birth
    // has no setting, so it comes last.
    EXPECT_EQ(BuildAncestorFieldsMarkup(options, kFieldsTextTree, FALSE, 0, "Mother", "", 0),
              "[m<MotherRegNo>][,%!e,[,%!e[m<MotherRegBody>], ([m<MotherRegBody>]),[m<MotherRegNo>]],"
              "[m<MotherRegBody>]]<MotherRegNo>[e,[m],[m<MotherDateOfBirth>]]");
    // The importable text keeps the same order but joins the fields with commas, without a wrapper
    // around the date, and puts the name in a part of its own.
    EXPECT_EQ(BuildAncestorFieldsMarkup(options, kFieldsImportable, FALSE, 0, "Mother", "", 0),
              "[;%!e;[m<MotherRegNo>, <MotherRegBody>, <MotherRegNo>, <MotherDateOfBirth>];[m<MotherName>]]");
}

TEST(FieldMarkup, HtmlCellsWriteALineEachThatGoesWithItsEmptyValueUnlessShownEmpty)
{
    CStyleValue options;
    options.SetBit(kAncestorIncludeLabels, TRUE);
    options.SetBit(kAncestorDateOfBirth, TRUE);
    options.SetBit(kAncestorRegNo, TRUE);
    // The two settings differ in their last number. With 0 the whole line, break and font tags
    // included, goes inside the [e,...] wrapper; with 1 the same line is written without it.
    options.m_params.Add(Setting(kAncestorDateOfBirth, "Born on", 1, 0));
    options.m_params.Add(Setting(kAncestorRegNo, "Reg", 1, 1));
    // The label is italic and a size smaller, its tags kept from the field expansion; blanks stay.
    EXPECT_EQ(BuildAncestorFieldsMarkup(options, kFieldsHtmlCell, FALSE, 0, "Father", "", 0),
              "[e,\\<br>\\<font size=\"-1\">\\<i>[mBorn on:&nbsp;]%\\</i>\\</font>,[m<FatherDateOfBirth>]]"
              "\\<br>\\<font size=\"-1\">\\<i>Reg:&nbsp;<FatherRegNo>\\</i>\\</font>");
    // Without labels a line holds the value alone.
    options.SetBit(kAncestorIncludeLabels, FALSE);
    // The settings still ask for their labels here, so the style's label bit overrules the
    // use-label flag of a single setting.
    EXPECT_EQ(BuildAncestorFieldsMarkup(options, kFieldsHtmlCell, FALSE, 0, "", "", 0),
              "[e,\\<br>\\<font size=\"-1\">\\<i>[m]%\\</i>\\</font>,[m<DateOfBirth>]]"
              "\\<br>\\<font size=\"-1\">\\<i><RegNo>\\</i>\\</font>");
}

TEST(FieldMarkup, HtmlPicturesAreImgElementsOrABlankCell)
{
    // No size attribute for a width of 0 or a height below 0.
    EXPECT_EQ(BuildHtmlPictureMarkup(nullptr, "PictureFileName1", FALSE, nullptr, 0, -1, nullptr),
              "[e&nbsp;,[m\\<img src=\"]%[m\">],[u[m<PictureFileName1,htmlimagepath>]]]");
    // A linked picture takes its address from the base text followed by the htmlimagefilename form
    // of the field, an unlinked one from htmlimagepath. The break passed last sits inside the same
    // wrapper as the image.
    EXPECT_EQ(BuildHtmlPictureMarkup("Father", "PictureFileName2", TRUE, "pics/", 100, 80, "\\<br>"),
              "[e&nbsp;,[m\\<img src=\"pics/]%\" width=\"100\" height=\"80\">[m\\<br>],"
              "[u[m<FatherPictureFileName2,htmlimagefilename>]]]");

    // Above an ancestor's name in HTML: the first picture chosen, linked when asked.
    const CStyleValue options = SetFirstPictureAboveName(CStyleValue());
    EXPECT_TRUE(options.IsBitSet(kAncestorPicture1));
    CHtmlNamePicture picture;
    picture.width = 100;
    picture.linked = TRUE;
    picture.imageBase = "http://example.org/";
    // The expected text is put together with BuildHtmlPictureMarkup, so this checks that the name
    // builder hands its picture settings on. The height is never set by the test and must match a
    // height of 0.
    EXPECT_EQ(
        BuildAncestorNameMarkup(options, kNameHtml, "Mother", nullptr, picture),
        BuildHtmlPictureMarkup("Mother", "PictureFileName1", TRUE, "http://example.org/", 100, 0, "\\<br>") +
            "<MotherAncestorBkHTMLOn><MotherShortTitledName><MotherAncestorBkHTMLOff>");
    picture.linked = FALSE;
    EXPECT_NE(BuildAncestorNameMarkup(options, kNameHtml, "Mother", nullptr, picture).Find(",htmlimagepath>"),
              -1);
}

TEST(FieldMarkup, NameLines)
{
    // The "^" goes in front of ShowMissingAncestorsAs and not in front of the Father fields. The
    // two calls below leave out kNameMissingWrapper and pass nullptr for it.
    EXPECT_EQ(BuildNameMarkup(kNameMissingWrapper | kNameBackground | kNameAdditionalTitles, "Father", "^",
                              nullptr),
              "[s[m<FatherShortTitledName>],,[m<^ShowMissingAncestorsAs>],[m{k+}<FatherAncestorBkEscape>"
              "<FatherShortTitledName>[e, %,[m[j<FatherAdditionalTitles>]]]{k-}]]");
    EXPECT_EQ(
        BuildNameMarkup(kNameHighlightTitles | kNameFullTitles | kNameStripOwnPrefix, "", nullptr, nullptr),
        "{k+}<TitleHighlightStyle>[xs,[m<FullTitledName>],[m<$LicencedUserFullName>] ]{k-}");
    // In HTML the background and the highlight each have an on and an off field, closed in reverse
    // order around the name. The plain forms above use a single {k+} and {k-} pair instead.
    EXPECT_EQ(BuildNameMarkup(kNameHtml | kNameBackground | kNameHighlightTitles, "M", nullptr, nullptr),
              "<MAncestorBkHTMLOn><MTitleHighlightStyle,htmleffectson><MShortTitledName>"
              "<MTitleHighlightStyle,htmleffectsoff><MAncestorBkHTMLOff>");

    CStyleValue options;
    options.SetBit(kAncestorFullTitles, TRUE);
    // Pictures are chosen by their offset from kAncestorPicture1, and the lowest wins: offset 1
    // gives FatherPictureFileName2, while offset 3 leaves no trace in the text.
    options.SetBit(kAncestorPicture1 + 1, TRUE);
    options.SetBit(kAncestorPicture1 + 3, TRUE);
    EXPECT_EQ(BuildAncestorNameMarkup(options, 0, "Father", nullptr),
              "[e,{p%|||s}\r\n,[u[m<FatherPictureFileName2>]]]{k+}<FatherAncestorBkEscape><"
              "FatherFullTitledName>{k-}");

    // The subject's title options are numbered by the subject kind.
    CStyleValue subject;
    // Bit 224 gives the full title when the second argument is 2 and has no effect when it is 10,
    // so one subject's title option does not reach another's.
    subject.SetBit(224, TRUE);
    EXPECT_EQ(BuildSubjectNameMarkup(subject, 2, 0, nullptr, "^"), "<FullTitledName>");
    EXPECT_EQ(BuildSubjectNameMarkup(subject, 10, 0, "Father", "^"), "<FatherShortTitledName>");
    // The kinds do not rise with the number passed in: 13 gives 4, but 14 gives 1.
    EXPECT_EQ(GetPedigreeSubjectKind(6), 2);
    EXPECT_EQ(GetPedigreeSubjectKind(13), 4);
    EXPECT_EQ(GetPedigreeSubjectKind(14), 1);
}

} // namespace
