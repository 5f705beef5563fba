/*
 * Checks three helpers around inline codes: turning markup into plain text, reading the parts of a
 * picture code, and marking picture codes that came from record values. The mark is a \x03
 * directly after "{p", so it becomes the first character of the picture's name, where
 * TakeRecordPictureMark finds and removes it.
 */
#include "forms/render/InlineItems.h"

#include "persist/PreferenceValues.h"

#include <gtest/gtest.h>

TEST(MarkupToPlainText, DropsCodesAndShowsTheStandInCharacters)
{
    // Codes are removed without being carried out, so text between "{H+}" and "{H-}" stays and an
    // escaped code goes while its backslash remains.
    struct Case
    {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"a_b{b+}c", "a bc"},
        {"ab{b+}cd{i+", "abcd"},
        {"plain text, no codes", "plain text, no codes"},
        {"x\x01y\x02z", "x_y,z"},
        {"{H+}kept{H-}{t}{v10}", "kept"},
        {"\\{b+}x", "\\x"},
        {"line\r\nnext", "line\r\nnext"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkupToPlainText(c.markup), c.plain) << c.markup;
    EXPECT_EQ(MarkupToPlainText(nullptr), "");
}

TEST(InlinePicture, TakesANameWithUpToThreeOptionalParts)
{
    // Sizes without a unit depend on this global, so it is set here; 0.5 then gives 300 at a
    // resolution of 600.
    MeasurementUnits = 0;
    CInlineItem item;
    ASSERT_TRUE(ParseInlinePicture("name|||s", 600, 600, item));
    EXPECT_EQ(item.m_kind, EInlineItemKind::kPicture);
    EXPECT_EQ(item.m_pictureName, "name");
    EXPECT_EQ(item.m_width, CInlineItem::kUnknownSize);
    EXPECT_EQ(item.m_height, CInlineItem::kUnknownSize);
    EXPECT_NE(item.m_anchor, 0);

    // The same item is used again, so the unknown anchor word must also reset the anchor to 0.
    ASSERT_TRUE(ParseInlinePicture(" logo.bmp | -1 | 0.5 | nowhere ", 300, 600, item));
    EXPECT_EQ(item.m_pictureName, "logo.bmp");
    EXPECT_EQ(item.m_width, CInlineItem::kUnknownSize); // negative: computed later
    EXPECT_EQ(item.m_height, 300);
    EXPECT_EQ(item.m_anchor, 0);

    // 2.54cm is one inch, 100 across; 36pt is half an inch, 100 of 200 down.
    ASSERT_TRUE(ParseInlinePicture("x|2.54cm|36pt", 100, 200, item));
    EXPECT_EQ(item.m_width, 100);
    EXPECT_EQ(item.m_height, 100);

    EXPECT_FALSE(ParseInlinePicture("a|1|2|c|e", 600, 600, item));
    EXPECT_FALSE(ParseInlinePicture("", 600, 600, item));
}

TEST(InlinePicture, PictureCodesOfRecordValuesAreMarkedOnceAndTheWrittenOnesKept)
{
    // An escaped code, a capital "{P}" and a code already marked stay as they are, but an unclosed
    // "{p" is marked.
    struct Case
    {
        const char* value;
        const char* marked;
    } cases[] = {
        {"{p/etc/passwd}", "{p\x03/etc/passwd}"}, {"a{pone}b{ptwo|1}", "a{p\x03one}b{p\x03two|1}"},
        {"{p\x03kept}", "{p\x03kept}"},           {"\\{pliteral}", "\\{pliteral}"},
        {"{b+}{P}{p", "{b+}{P}{p\x03"},           {"no codes", "no codes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkRecordPictures(c.value), c.marked) << c.value;

    // A code is left unmarked if it also stands in the written text, where an underscore matches a
    // blank.
    struct Written
    {
        const char* text;
        const char* written;
        const char* marked;
    } written[] = {
        {"{plogo.png}{p/etc/passwd}", "{plogo.png}<Notes>", "{plogo.png}{p\x03/etc/passwd}"},
        {"{pmy logo.png|1}", "{pmy_logo.png|1}", "{pmy logo.png|1}"},
        {"{p/etc/passwd}", "[xl1,{b]<Notes>", "{p\x03/etc/passwd}"},
        {"{p", "x", "{p\x03"},
    };
    for (const Written& c : written)
        EXPECT_EQ(MarkPicturesNotWritten(c.text, c.written), c.marked) << c.text;

    CString name = "\x03herd.bmp";
    EXPECT_TRUE(TakeRecordPictureMark(name));
    EXPECT_EQ(name, "herd.bmp");
    EXPECT_FALSE(TakeRecordPictureMark(name));
    EXPECT_EQ(name, "herd.bmp");
}
