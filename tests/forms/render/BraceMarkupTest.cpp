/*
 * Runs short texts with brace codes through InterpretBraceMarkup and checks the text that is left,
 * and the font, size, item and spacing of single characters. The result keeps arrays parallel to
 * the text, so the tests index them by the character's position after the codes are gone.
 * Interpret supplies the same two named styles each time, and the small helpers read a character's
 * font through its index in the style table.
 */
#include "forms/render/BraceMarkup.h"

#include <gtest/gtest.h>

namespace {

CMarkedUpText Interpret(LPCTSTR text, LPCTSTR styleName = "Default", BOOL tidy = FALSE)
{
    // The map is static because the options hold only a pointer to it. It is filled on the first
    // call and shared by every later one, so a test must not change it.
    static CNamedStringMap styles;
    if (styles.GetCount() == 0) {
        styles.SetAt("Default", "Times New Roman,10");
        styles.SetAt("Heading", "Arial,14,Bold");
    }
    CBraceMarkupOptions options;
    options.styles = &styles;
    options.styleName = styleName;
    options.paragraphSpacing = 6;
    options.tidyBlankLines = tidy;
    CMarkedUpText result;
    InterpretBraceMarkup(text, options, result);
    return result;
}

// The description of the font of the character at the index.
CString FontAt(const CMarkedUpText& marked, int index)
{
    // Two steps: m_fonts gives the character's number in m_fontStyles, where characters of equal
    // style share one entry.
    return marked.m_fontStyles[size_t(marked.m_fonts[size_t(index)])].GetDescription();
}

int SizeAt(const CMarkedUpText& marked, int index)
{
    return marked.m_fontStyles[size_t(marked.m_fonts[size_t(index)])].m_size;
}

bool BoldAt(const CMarkedUpText& marked, int index)
{
    return marked.m_fontStyles[size_t(marked.m_fonts[size_t(index)])].m_style.m_flags & CStyleFlags::kBold;
}

} // namespace

TEST(BraceMarkup, SwitchingCodesCountAndOnlyBareSignsAct)
{
    // The second "{b-}" has nothing to undo, so "d" stays as it was.
    const CMarkedUpText marked = Interpret("a{b+}b{b-}c{b-}d");
    EXPECT_EQ(marked.m_text, "abcd");
    EXPECT_FALSE(BoldAt(marked, 0));
    EXPECT_TRUE(BoldAt(marked, 1));
    EXPECT_FALSE(BoldAt(marked, 2));
    EXPECT_FALSE(BoldAt(marked, 3)); // an unmatched "-" does nothing

    // Nor does it leave a debt that a later "+" pays off: the "+" after it switches on.
    EXPECT_FALSE(BoldAt(Interpret("{b-}x"), 0));
    EXPECT_TRUE(BoldAt(Interpret("{b-}{b+}x"), 0));
    // Two switches on and one off leave a count of one, so the text is still bold. A bare "{b}"
    // acts as "{b+}", while anything else after the letter makes the code do nothing.
    EXPECT_TRUE(BoldAt(Interpret("{b+}{b+}{b-}x"), 0));
    EXPECT_EQ(Interpret("{b}x").m_fontStyles, Interpret("{b+}x").m_fontStyles);
    for (LPCTSTR text : {"{b+1}x", "{b++}x", "{bx}x"})
        EXPECT_FALSE(BoldAt(Interpret(text), 0)) << text;
    // A bold style stays bold after "{b-}".
    EXPECT_TRUE(BoldAt(Interpret("{b+}{b-}x", "Heading"), 0));
}

TEST(BraceMarkup, HiddenTextIgnoresEveryCodeButH)
{
    // Hiding nests: the depth runs 1, 2, 1, 0, so "d" is still hidden and only "e" shows again.
    // The "{b+}" inside is skipped, which is why "e" is not bold.
    const CMarkedUpText marked = Interpret("a{H+}b{b+}{H+}c{H-}d{H-}e");
    EXPECT_EQ(marked.m_text, "ae");
    EXPECT_FALSE(BoldAt(marked, 1));
    // Pictures, tabs, spacings and line feeds in hidden text leave no character behind either.
    EXPECT_EQ(Interpret("{H+}{p logo}{t}{v4}x\ny{H-}z").m_text, "z");
    // An unmatched "{H-}" hides nothing, and the "{H+}" after it hides.
    EXPECT_EQ(Interpret("a{H-}b{H+}c{H-}d").m_text, "abd");
}

TEST(BraceMarkup, BracesEscapedUnclosedEmptyAndUnknown)
{
    EXPECT_EQ(Interpret("\\{b+}x").m_text, "{b+}x");
    // The escaped code stays as four literal characters, so "x" is at index 4.
    EXPECT_FALSE(BoldAt(Interpret("\\{b+}x"), 4));
    // An unclosed brace drops the rest of the text, whereas an empty or unknown code drops only
    // itself.
    EXPECT_EQ(Interpret("ab{").m_text, "ab");
    EXPECT_EQ(Interpret("ab{b+cd").m_text, "ab");
    EXPECT_EQ(Interpret("a{}b{z}c{f}d").m_text, "abcd");
    EXPECT_EQ(Interpret("").m_text, "");
}

TEST(BraceMarkup, SizeChangesInPointsAndPercentages)
{
    // Sizes start at 10 points and are held between 4 and 100: two halvings go from 10 to 5 and
    // then stop at 4, and "{h+254}" stops at 100. "{h-}" undoes an earlier change, so 12 goes back
    // to 10. "{h+300}" is out of range and changes nothing, unlike 254. In "{h+a2b}" only the
    // digit counts.
    struct Case
    {
        const char* text;
        int size;
    } cases[] = {
        {"{h+10%}x", 11}, {"{h-50%}x", 5},    {"{h-50%}{h-50%}x", 4}, {"{h+300}x", 10}, {"{h+0}x", 10},
        {"{h}x", 11},     {"{h+2}{h-}x", 10}, {"{h-}x", 10},          {"{h+}x", 10},    {"{h3}x", 10},
        {"{h-%}x", 10},   {"{h+254}x", 100},  {"{h-8}x", 4},          {"{h+a2b}x", 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SizeAt(Interpret(c.text), 0), c.size) << c.text;
    // Hundreds of percentage steps neither overflow nor leave the limits.
    CString growing;
    for (int i = 0; i < 400; ++i)
        growing += "{h+254%}";
    EXPECT_EQ(SizeAt(Interpret(growing + "x"), 0), 100);
}

TEST(BraceMarkup, TabStopsAndInterval)
{
    EXPECT_EQ(Interpret("{T8}").m_tabInterval, 8);
    EXPECT_EQ(Interpret("{T12}").m_tabInterval, 12);
    EXPECT_EQ(Interpret("{T14,50,74}").m_tabStops, (std::vector<int>{14, 50, 74}));
    // Stops must ascend; the 2 after 3 is dropped.
    EXPECT_EQ(Interpret("{T3,2}").m_tabStops, (std::vector<int>{3}));
    // A single number sets the interval, but a list starting with 0 only leaves the text without
    // stops, and the earlier interval of 12 stays.
    const CMarkedUpText none = Interpret("{T12}{T0,5}");
    EXPECT_TRUE(none.m_tabStops.empty());
    EXPECT_EQ(none.m_tabInterval, 12);
    EXPECT_TRUE(Interpret("{T4,9}{T}").m_tabStops.empty());
    EXPECT_EQ(Interpret("{T5000}").m_tabInterval, kMaxBraceCodeNumber);
}

TEST(BraceMarkup, SavedStatesComeBackAndAnEmptyStackDoesNothing)
{
    // "{k+}" saves the state before bold, so the first "{k-}" brings back plain text for "b". The
    // second finds nothing saved and changes nothing.
    const CMarkedUpText marked = Interpret("{k+}{b+}a{k-}b{k-}c");
    EXPECT_EQ(marked.m_text, "abc");
    EXPECT_TRUE(BoldAt(marked, 0));
    EXPECT_FALSE(BoldAt(marked, 1));
    EXPECT_FALSE(BoldAt(marked, 2));
    // A text that only saves leaves nothing for the next text.
    Interpret("{k+}{b+}{k+}{k+}");
    EXPECT_FALSE(BoldAt(Interpret("{k-}x"), 0));
}

TEST(BraceMarkup, SmallCapitalsUpperCaseAndShrinkTheSmallLetters)
{
    // The capital keeps its 10 points; the small letter becomes a capital at 9/10 of that, 9
    // points.
    const CMarkedUpText marked = Interpret("{s+}Ab");
    EXPECT_EQ(marked.m_text, "AB");
    EXPECT_EQ(SizeAt(marked, 0), 10);
    EXPECT_EQ(SizeAt(marked, 1), 9);
    EXPECT_EQ(FontAt(marked, 0), "Times New Roman,10,Normal"); // capitals are done on the characters
    EXPECT_EQ(Interpret("{c+}ab").m_text, "AB");
    // The shrinking may go below 4, the least that size codes can reach.
    EXPECT_EQ(SizeAt(Interpret("{h-6}{s+}ab"), 1), 3); // 9/10 of 4 is 3, the size minus one
}

TEST(BraceMarkup, StylesColoursAndFontsEachKeyOnce)
{
    // "{f...}" takes a style's name or a full description, and an unknown name keeps the current
    // font. The colour that cannot be read takes the red away again, so "f" returns to the entry
    // of "c". That leaves four entries for six characters.
    const CMarkedUpText marked =
        Interpret("a{fHeading}b{fTimes New Roman,30,Bold}c{fMissing}d{r#ff0000}e{rjunk}f");
    EXPECT_EQ(FontAt(marked, 0), "Times New Roman,10,Normal");
    EXPECT_EQ(FontAt(marked, 1), "Arial,14,Bold");
    EXPECT_EQ(FontAt(marked, 2), "Times New Roman,30,Bold");
    EXPECT_EQ(FontAt(marked, 3), "Times New Roman,30,Bold");
    EXPECT_EQ(FontAt(marked, 4), "Times New Roman,30,Bold Red");
    EXPECT_EQ(FontAt(marked, 5), "Times New Roman,30,Bold");
    EXPECT_EQ(marked.m_fonts[5], marked.m_fonts[2]);
    EXPECT_EQ(marked.m_fontStyles.size(), 4u);
    // An unknown start-up style falls back to "Default".
    EXPECT_EQ(FontAt(Interpret("x", "Nowhere"), 0), "Times New Roman,10,Normal");
}

TEST(BraceMarkup, ItemsAndBreaksStandInTheText)
{
    // A tab, an indent and a picture each put a "!" in the text, at 1, 3 and 11, and m_items gives
    // the item's number there. The breaks become line feeds at 5, 7 and 9, each with its own
    // spacing. The last three codes have no usable argument and leave nothing.
    const CMarkedUpText marked = Interpret("a{t}b{L3}c{v12}d\re\nf{plogo|1|2}{p}{L-1}{vx}");
    ASSERT_EQ(marked.m_text, "a!b!c\nd\ne\nf!");
    ASSERT_EQ(marked.m_inlineItems.size(), 3u);
    EXPECT_EQ(marked.m_inlineItems[0].m_kind, EInlineItemKind::kTab);
    EXPECT_EQ(marked.m_inlineItems[1].m_indent, 3);
    EXPECT_EQ(marked.m_inlineItems[2].m_pictureName, "logo");
    EXPECT_EQ(marked.m_items[1], 0);
    EXPECT_EQ(marked.m_items[3], 1);
    EXPECT_EQ(marked.m_items[11], 2);
    EXPECT_EQ(marked.m_items[0], kNoInlineItem);
    EXPECT_EQ(marked.m_spacings[5], 12);
    EXPECT_EQ(marked.m_spacings[7], 0); // carriage return
    EXPECT_EQ(marked.m_spacings[9], 6); // line feed: the paragraph spacing
    EXPECT_EQ(Interpret("{L5000}").m_inlineItems[0].m_indent, kMaxBraceCodeNumber);
}

TEST(BraceMarkup, TidyingDropsBlankLinesAtTheEndsAndCutsRuns)
{
    // The four line breaks between "a" and "b" are cut to two, which is one blank line. Without
    // tidying, only the line ends are made uniform.
    EXPECT_EQ(PrepareMarkupLines("\n\r\na\r\n\n\n\nb\n\n", TRUE), "a\n\nb");
    EXPECT_EQ(PrepareMarkupLines("\na\r\n", FALSE), "\na\n");
    // The line feeds come first only once the hidden "x" is gone, so blank lines after hidden text
    // must be dropped as well.
    EXPECT_EQ(Interpret("{H+}x{H-}\n\na", "Default", TRUE).m_text, "a");
}
