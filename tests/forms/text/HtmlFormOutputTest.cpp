/*
 * Checks how a form's HTML markup is expanded with the values of a record. Each test puts a value
 * into the name of record 1 of a small register, expands a form text that refers to it and
 * compares the result. The tests hold apart two kinds of output: record values, which are escaped,
 * and tags from the form or from a title highlight style, which go out as they are. The last test
 * follows the expanded text on into separate lines.
 */
#include "forms/text/HtmlFormOutput.h"

#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/TitleHighlightOutput.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <gtest/gtest.h>

namespace {

class HtmlFormOutput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_register.Attach(m_table, TestRegisterSchema());
        FillTestRegister(m_register, 2);
    }

    // Writes the field that the Name reference in the form texts reads.
    void SetName(LPCTSTR name) { m_register.GetRecord(1)->SetFieldText(kTestText, name); }

    CRegisterTable m_table;
    CRegister m_register;
};

TEST_F(HtmlFormOutput, RecordValuesShowAsTextAndNeverAsMarkup)
{
    struct CCase
    {
        const char* name;
        const char* expected;
    };
    // The characters of the form language are escaped as well as those of HTML. A value with
    // brackets, braces or commas would otherwise be taken for form markup when the text around it
    // is expanded.
    for (const CCase& c : {
             CCase{"R1", "<p>R1</p>"},
             CCase{"<script>", "<p>&lt;script&gt;</p>"},
             CCase{"a\"b'c&d", "<p>a&quot;b&#39;c&amp;d</p>"},
             CCase{"[e,,X]{b+}_%", "<p>&#91;e&#44;&#44;X&#93;&#123;b+&#125;&#95;&#37;</p>"},
             CCase{"\\<i>", "<p>&#92;&lt;i&gt;</p>"},
         }) {
        SetName(c.name);
        // The form's own tags, brace codes and bracket markup still work around the value.
        EXPECT_EQ(ExpandHtmlFormMarkup(m_register, 1, "\\<p>{b+}[e,,<Name>]\\</p>"), CString(c.expected))
            << c.name;
    }
}

// What a title highlight style makes in HTML: tags, which the form writes as they are.
CString HighlightTags(const CString&, ETitleHighlightOutput output)
{
    return output == ETitleHighlightOutput::kHtmlEffectsOn ? "<b class=\"x\">" : "</b>";
}

TEST_F(HtmlFormOutput, TheTagsOfTitleHighlightStylesStayTagsAroundAnEscapedValue)
{
    // The renderer is shared by the whole program, so the previous one is kept and put back at the
    // end for later tests.
    const TitleHighlightRenderer previous = SetTitleHighlightRenderer(HighlightTags);
    SetName("<script>");
    // The two arguments differ in letter case on purpose: they are matched without regard to it.
    EXPECT_EQ(ExpandHtmlFormMarkup(m_register, 1, "<Name, htmleffectson><Name><Name,HTMLEffectsOff>"),
              "<b class=\"x\">&lt;script&gt;</b>");
    // Any other argument is the record's text.
    EXPECT_EQ(ExpandHtmlFormMarkup(m_register, 1, "<Name,htmleffects>"), "&lt;script&gt;");
    SetTitleHighlightRenderer(previous);
}

TEST_F(HtmlFormOutput, LinesBreakAtTheirBreaksAndBeyond80Characters)
{
    CString longLine;
    for (int i = 0; i < 20; ++i)
        longLine += "word ";
    CStringArray lines;
    // Twenty words of five characters and the value make 102 characters, too many for one line, so
    // they fill two. The empty line between the breaks is kept as a line of its own.
    ProduceHtmlFormLines(m_register, 1, "\\<html>\r\n\r\n" + longLine + "<Name>", lines);
    ASSERT_EQ(lines.GetSize(), 4);
    EXPECT_STREQ(lines[0], "<html>");
    EXPECT_STREQ(lines[1], "");
    for (int i = 2; i < 4; ++i)
        EXPECT_LE(lines[i].GetLength(), kHtmlFormLineWidth);
    // The line is broken at a space, which is dropped; joining the parts with one space gives the
    // whole text back.
    EXPECT_EQ(lines[2] + " " + lines[3], longLine + "R1");
}

} // namespace
