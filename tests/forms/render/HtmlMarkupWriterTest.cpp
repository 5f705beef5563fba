/*
 * Checks the HTML that CHtmlMarkupWriter builds up: tags, table rows and labelled lines. The
 * writer puts a backslash before the "<" of its own tags and may wrap rows in bracket constructs,
 * so some tests compare the raw text and others first pass it through Expanded to see what a
 * condition chooses. Each case takes a fresh writer because the text accumulates.
 */
#include "forms/render/BracketMarkup.h"
#include "forms/render/HtmlMarkupWriter.h"

#include <gtest/gtest.h>

namespace {

// What the markup becomes once the angle fields are filled (which turns "\<" into "<") and the
// bracket markup is expanded.
CString Expanded(const CHtmlMarkupWriter& writer)
{
    CString text = writer.GetText();
    text.Replace("\\<", "<");
    return ExpandBracketMarkup(text);
}

TEST(HtmlMarkupWriter, TagsAreEscapedAndTheStackClosesInReverse)
{
    CHtmlMarkupWriter writer;
    // Null and empty names or attributes count as the same, and the third argument chooses between
    // an opening and a closing tag.
    writer.WriteTag("", nullptr, TRUE, FALSE);
    writer.WriteTag(nullptr, "", FALSE, FALSE);
    writer.OpenTag("table", "border=0", TRUE);
    writer.OpenTag("tr");
    // Closes "tr", the last tag opened; the next call closes "table" and, given TRUE, ends the
    // line. A further call on the empty stack writes nothing.
    writer.CloseTag();
    writer.CloseTag(TRUE);
    writer.CloseTag(); // nothing left open
    EXPECT_STREQ(writer.GetText(), "\\<>\\</>\\<table border=0>\r\n\\<tr>\\</tr>\\</table>\r\n");
}

TEST(HtmlMarkupWriter, ValueRowsOfOneCell)
{
    CHtmlMarkupWriter writer;
    // The text put around the value is written as given, without the backslash. An empty value
    // becomes "&nbsp;" so that the cell still has content.
    writer.WriteValueRow("<b>", "</b>", "Bramble");
    writer.WriteValueRow(nullptr, "", "");
    EXPECT_STREQ(writer.GetText(), "\\<tr>\\<td width=\"100%\"><b>Bramble</b>\\</td>\\</tr>"
                                   "\\<tr>\\<td width=\"100%\">&nbsp;\\</td>\\</tr>");
}

TEST(HtmlMarkupWriter, LabelledRowsUnconditionalAndConditional)
{
    CHtmlMarkupWriter plain;
    // The label's cell takes 30 percent and the value's the remaining 70; an empty label becomes
    // "&nbsp;".
    plain.WriteLabelledRow("[", "]", "(", ")", 30, "", "Agouti", TRUE);
    plain.WriteLabelledRow("", "", "", "", 30, "Sire", "", TRUE); // an empty value writes nothing
    EXPECT_STREQ(plain.GetText(),
                 "\\<tr>\\<td width=\"30%\">[&nbsp;]\\</td>\\<td width=\"70%\">(Agouti)\\</td>"
                 "\\</tr>\r\n");

    struct CCase
    {
        const char* value;
        const char* expected;
    };
    // "[e,x,]" is not empty as written but expands to nothing, so only a condition in the markup
    // can leave the row out. The line end stands outside that condition and remains.
    for (const CCase& c : {CCase{"Agouti", "<tr><td width=\"30%\">Colour:</td><td width=\"70%\"><i>Agouti</i>"
                                           "</td></tr>\r\n"},
                           CCase{"[e,x,]", "\r\n"}}) {
        CHtmlMarkupWriter writer;
        writer.WriteLabelledRow("", ":", "<i>", "</i>", 30, "Colour", c.value, FALSE);
        EXPECT_EQ(Expanded(writer), CString(c.expected)) << c.value;
    }
}

TEST(HtmlMarkupWriter, SwitchedRowsChooseByTheKey)
{
    CHtmlMarkupWriter single;
    // With no second text there is nothing to choose, so no comparison is written, though the keys
    // "k" and "m" differ.
    single.WriteSwitchedValueRow("", "", "A", "k", "", "m");
    EXPECT_EQ(CString(single.GetText()).Find("[s"), -1);

    struct CCase
    {
        const char* key;
        const char* expected;
    };
    for (const CCase& c : {CCase{"same", "<tr><td width=\"100%\">Breeder</td></tr>"},
                           CCase{"other", "<tr><td width=\"100%\">Breeder</td></tr>"
                                          "<tr><td width=\"100%\">Owner</td></tr>"}}) {
        CHtmlMarkupWriter writer;
        // The row for the owner is left out when the two keys are equal, so one person is not
        // listed twice.
        writer.WriteSwitchedValueRow("", "", "Breeder", c.key, "Owner", "same");
        EXPECT_EQ(Expanded(writer), CString(c.expected)) << c.key;
    }
    for (const CCase& c :
         {CCase{"same", "<tr><td width=\"40%\">Breeder and owner</td><td width=\"60%\">Ann"
                        "</td></tr>\r\n"},
          CCase{"other", "<tr><td width=\"40%\">Breeder</td><td width=\"60%\">Ann</td></tr>\r\n"
                         "<tr><td width=\"40%\">Owner</td><td width=\"60%\">Bob</td></tr>\r\n"}}) {
        CHtmlMarkupWriter writer;
        // Equal keys give one row with the joint label and the first value, "Ann"; "Bob" appears
        // only when they differ.
        writer.WriteSwitchedLabelledRow("", "", "", "", 40, "Breeder", "Ann", c.key, "Owner", "Bob", "same",
                                        "Breeder and owner", TRUE);
        EXPECT_EQ(Expanded(writer), CString(c.expected)) << c.key;
    }
}

TEST(HtmlMarkupWriter, LabelledLines)
{
    CHtmlMarkupWriter writer;
    writer.WriteLabelledLine("<b>", "</b>", "Sire", "Ajax", TRUE);
    // Without a label the "Sire:&nbsp;" part is left out too, and without a value the whole line
    // is.
    writer.WriteLabelledLine("", "", nullptr, "Ajax", TRUE);
    writer.WriteLabelledLine("", "", "Dam", "", TRUE);
    EXPECT_STREQ(writer.GetText(), "\\<br><b>Sire:&nbsp;Ajax</b>\\<br>Ajax");

    struct CCase
    {
        const char* value;
        const char* expected;
    };
    for (const CCase& c : {CCase{"Ajax", "<br>-Sire:&nbsp;Ajax."}, CCase{"[e,x,]", ""}}) {
        CHtmlMarkupWriter conditional;
        // Here the condition covers the whole line, break included, so an empty value leaves no
        // text at all.
        conditional.WriteLabelledLine("-", ".", "Sire", c.value, FALSE);
        EXPECT_EQ(Expanded(conditional), CString(c.expected)) << c.value;
    }
}

} // namespace
