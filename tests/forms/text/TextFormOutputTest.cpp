/*
 * Checks how a text form becomes output lines: the footer, the wrapping, the tidying of blank
 * lines and the expansion of a record's fields. Apart from its rule, the footer's wording is not
 * repeated here. The line tests obtain it from BuildTextFormLines with an empty body and compare
 * it with what follows a real body, so the sentence can change without touching them.
 */
#include "forms/text/TextFormOutput.h"

#include "../../store/registers/RegisterFixtures.h"
#include "forms/text/TextForm.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CString> Lines(const CStringArray& array)
{
    return std::vector<CString>(array.begin(), array.end());
}

// The lines of the footer after the body's own.
std::vector<CString> FooterLines(LPCTSTR userName)
{
    // The empty body still yields one empty line of its own before the footer's lines. Callers
    // that put a body in front therefore start at begin() + 1.
    CStringArray lines;
    BuildTextFormLines(lines, "", 0, FALSE, userName);
    return Lines(lines);
}

TEST(TextFormFooter, TheRuleAndASentenceThatNamesTheUserLiterally)
{
    const CString plain = BuildTextFormFooter("");
    // The ten characters are two line breaks, four dashes and one more break, 2 + 2 + 4 + 2. The
    // sentence after them must stay on a single line.
    EXPECT_EQ(plain.Left(10), "\r\n\r\n----\r\n");
    EXPECT_EQ(plain.Mid(10).Find('\n'), -1);
    EXPECT_EQ(plain.Find('~'), -1);
    EXPECT_GT(plain.GetLength(), 20);

    // A name is neither a format nor a place for terms.
    const CString named = BuildTextFormFooter("Ann %s %d ~AppName~");
    EXPECT_NE(named.Find("Ann %s %d ~AppName~"), -1);
    // Both footers agree up to the last character of the plain one, so a name may only change the
    // end of the sentence.
    EXPECT_EQ(named.Left(plain.GetLength() - 1), plain.Left(plain.GetLength() - 1));
}

TEST(TextFormLines, WrappingBreaksBetweenWordsAndLeavesLongWordsWhole)
{
    // "aaaaa bbbb" is exactly 10 characters and still fits a limit of 10. The blank at a break is
    // dropped, and a length of 0 turns wrapping off.
    const struct
    {
        const char* body;
        int length;
        std::vector<CString> lines;
    } cases[] = {
        {"aaaaa bbbb ccccc", 10, {"aaaaa bbbb", "ccccc"}},
        {"aaaaaaaaaaaaaaaa", 10, {"aaaaaaaaaaaaaaaa"}},
        {"xx aaaaaaaaaaaaaaaa yy", 10, {"xx", "aaaaaaaaaaaaaaaa", "yy"}},
        {"aaaaa bbbb ccccc", 0, {"aaaaa bbbb ccccc"}},
        {"short\r\nlines", 10, {"short", "lines"}},
    };
    for (const auto& c : cases) {
        CStringArray lines;
        BuildTextFormLines(lines, c.body, c.length, FALSE, "");
        const std::vector<CString> footer = FooterLines("");
        std::vector<CString> got = Lines(lines);
        // Stops the test before the iterators below could run past the end of a result that is too
        // short.
        ASSERT_GE(got.size(), c.lines.size()) << c.body;
        EXPECT_EQ(std::vector<CString>(got.begin(), got.begin() + ptrdiff_t(c.lines.size())), c.lines)
            << c.body;
        // The reference footer was built without wrapping, so only the case of length 0 can be
        // compared with it line by line.
        if (c.length == 0) {
            EXPECT_EQ(std::vector<CString>(got.begin() + ptrdiff_t(c.lines.size()), got.end()),
                      std::vector<CString>(footer.begin() + 1, footer.end()))
                << c.body;
        }
    }
}

TEST(TextFormLines, TheViewTidiesBlankLinesAndPrintingDoesNot)
{
    CStringArray onlyBreaks;
    BuildTextFormLines(onlyBreaks, "\r\n\r\n\r\n", 0, TRUE, "");
    EXPECT_EQ(Lines(onlyBreaks), FooterLines(""));

    const char* body = "\r\nOne\r\n\r\n\r\n\r\nTwo\r\n";
    CStringArray shown;
    BuildTextFormLines(shown, body, 0, TRUE, "");
    const std::vector<CString> footer = FooterLines("");
    // The blank lines at both ends go, and the three between One and Two shrink to one.
    std::vector<CString> expected = {"One", "", "Two"};
    expected.insert(expected.end(), footer.begin() + 1, footer.end());
    EXPECT_EQ(Lines(shown), expected);

    CStringArray printed;
    BuildTextFormLines(printed, body, 0, FALSE, "");
    // Printing keeps each line: one before One, three between, and the empty one that the body's
    // last break opens.
    expected = {"", "One", "", "", "", "Two", ""};
    expected.insert(expected.end(), footer.begin() + 1, footer.end());
    EXPECT_EQ(Lines(printed), expected);
}

TEST(TrimBlankLines, EndsDroppedAndRunsKeptToOneBlankLine)
{
    // The text is changed in place and uses bare line feeds. Four in a row mean three blank lines,
    // of which one stays, leaving two line feeds.
    const struct
    {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"\n\nA\n\n\n\nB\n\n", "A\n\nB"}, {"A\nB", "A\nB"}, {"\n\n\n", ""}, {"", ""}, {"A\n\n", "A"},
    };
    for (const auto& c : cases) {
        CString text = c.text;
        TrimBlankLines(text);
        EXPECT_STREQ(text, c.trimmed) << c.text;
    }
}

TEST(TextFormOutput, TitleAndBodyExpandFieldsBracketsAndBraces)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, TestRegisterSchema());
    FillTestRegister(reg, 3);
    CTextForm form;
    // The bold switches leave no trace in the title. In the body the underscore becomes a blank
    // and the bracket leaves only its field's value, "R2" for record index 2.
    form.m_options.m_strTitle = "{b+}<Name>{b-}";
    form.m_options.m_nMaxLineLength = 0;
    form.m_strText = "Name_is [u<Name>]";
    CString title;
    CStringArray lines;
    ProduceTextForm(reg, 2, form, TRUE, title, lines);
    EXPECT_STREQ(title, "R2");
    ASSERT_GT(lines.GetSize(), 0);
    EXPECT_STREQ(lines[0], "Name is R2");
}

} // namespace
