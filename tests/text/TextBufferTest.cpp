#include "text/TextBuffer.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The text sits in the object's own inline area rather than in a heap block.
template <class Buffer> bool IsInline(const Buffer& buffer)
{
    const char* text = buffer.GetText();
    const char* begin = reinterpret_cast<const char*>(&buffer);
    return text >= begin && text < begin + sizeof(buffer);
}

// A text whose every position is recognisable, so that lost or shifted characters show.
std::string Pattern(size_t length)
{
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += char('a' + i % 26);
    return text;
}

template <class Buffer> void Fill(Buffer& buffer, size_t length)
{
    const std::string text = Pattern(length);
    std::memcpy(buffer.SetLength(UINT(length)), text.data(), length);
}

template <class Buffer> void ExpectText(const Buffer& buffer, size_t length)
{
    ASSERT_EQ(buffer.GetLength(), length);
    EXPECT_EQ(std::string(buffer.GetText()), Pattern(length));
}

} // namespace

TEST(TextBuffer, ShortBufferMovesToHeapAtTwiceTheLengthAndBackInline)
{
    CShortTextBuffer buffer;
    EXPECT_TRUE(IsInline(buffer));
    EXPECT_EQ(buffer.GetCapacity(), 100);

    Fill(buffer, 100);
    EXPECT_TRUE(IsInline(buffer));
    EXPECT_EQ(buffer.GetCapacity(), 100);

    buffer.SetLength(101);
    EXPECT_FALSE(IsInline(buffer));
    EXPECT_EQ(buffer.GetCapacity(), 202);
    EXPECT_EQ(std::string(buffer.GetText(), 100), Pattern(100));
    EXPECT_EQ(buffer.GetText()[101], '\0');

    Fill(buffer, 101);
    const char* block = buffer.GetText();
    Fill(buffer, 202);
    EXPECT_EQ(buffer.GetText(), block);
    EXPECT_EQ(buffer.GetCapacity(), 202);

    buffer.SetLength(203);
    EXPECT_EQ(buffer.GetCapacity(), 406);
    EXPECT_EQ(std::string(buffer.GetText(), 202), Pattern(202));

    buffer.SetLength(50);
    EXPECT_TRUE(IsInline(buffer));
    EXPECT_EQ(buffer.GetCapacity(), 100);
    ExpectText(buffer, 50);
}

TEST(TextBuffer, BuilderGrowsAnExistingBlockByAtLeastTenThousand)
{
    CTextBuilder builder;
    Fill(builder, 2000);
    EXPECT_TRUE(IsInline(builder));
    EXPECT_EQ(builder.GetCapacity(), 2000);

    builder.SetLength(2001);
    EXPECT_EQ(builder.GetCapacity(), 4002);
    EXPECT_EQ(std::string(builder.GetText(), 2000), Pattern(2000));

    Fill(builder, 4003);
    EXPECT_EQ(builder.GetCapacity(), 10000);
    ExpectText(builder, 4003);

    builder.SetLength(10001);
    EXPECT_EQ(builder.GetCapacity(), 20002);
    EXPECT_EQ(std::string(builder.GetText(), 4003), Pattern(4003));

    builder.SetLength(2000);
    EXPECT_TRUE(IsInline(builder));
    EXPECT_EQ(builder.GetCapacity(), 2000);
    ExpectText(builder, 2000);
}

TEST(TextBuffer, SetLengthZeroEmptiesInlineFromEitherPlace)
{
    CShortTextBuffer buffer;
    Fill(buffer, 40);
    buffer.SetLength(0);
    EXPECT_TRUE(IsInline(buffer));
    EXPECT_STREQ(buffer.GetText(), "");

    Fill(buffer, 300);
    buffer.SetLength(0);
    EXPECT_TRUE(IsInline(buffer));
    EXPECT_EQ(buffer.GetCapacity(), 100);
    EXPECT_STREQ(buffer.GetText(), "");
}

TEST(TextBuffer, AssignPlacesTextByLength)
{
    CShortTextBuffer buffer;
    Fill(buffer, 150);
    buffer.Assign(static_cast<LPCTSTR>(nullptr));
    EXPECT_EQ(buffer.GetLength(), 0u);
    EXPECT_STREQ(buffer.GetText(), "");
    EXPECT_EQ(buffer.GetCapacity(), 100);

    Fill(buffer, 150);
    buffer.Assign("");
    EXPECT_EQ(buffer.GetLength(), 0u);
    EXPECT_TRUE(IsInline(buffer));

    buffer.Assign(Pattern(100).c_str());
    EXPECT_TRUE(IsInline(buffer));
    ExpectText(buffer, 100);

    buffer.Assign(Pattern(101).c_str());
    EXPECT_EQ(buffer.GetCapacity(), 202);
    ExpectText(buffer, 101);

    CTextBuilder builder;
    builder.Assign(Pattern(2001).c_str());
    EXPECT_EQ(builder.GetCapacity(), 4002);
    ExpectText(builder, 2001);
}

TEST(TextBuffer, AssignOfStringTakesItsLengthFromTheString)
{
    CShortTextBuffer buffer;
    buffer.Assign(CString(std::string("ab\0cd", 5)));
    ASSERT_EQ(buffer.GetLength(), 5u);
    EXPECT_EQ(std::memcmp(buffer.GetText(), "ab\0cd", 6), 0);
}

TEST(TextBuffer, AssignFromOwnTextKeepsIt)
{
    CShortTextBuffer buffer;
    Fill(buffer, 300);
    buffer.Assign(buffer.GetText() + 250);
    EXPECT_TRUE(IsInline(buffer));
    EXPECT_EQ(std::string(buffer.GetText()), Pattern(300).substr(250));

    Fill(buffer, 300);
    buffer.Assign(buffer.GetText() + 100);
    EXPECT_EQ(std::string(buffer.GetText()), Pattern(300).substr(100));
    EXPECT_EQ(buffer.GetCapacity(), 400);
}

TEST(TextBuffer, AppendJoinsPiecesAcrossTheInlineLimit)
{
    CTextBuilder builder;
    builder.Append("");
    builder.Append(static_cast<LPCTSTR>(nullptr));
    EXPECT_EQ(builder.GetLength(), 0u);
    EXPECT_STREQ(builder.GetText(), "");

    const std::string text = Pattern(5000);
    for (size_t i = 0; i < text.size(); i += 7)
        builder.Append(text.substr(i, 7).c_str());
    ExpectText(builder, 5000);

    const UINT capacity = UINT(builder.GetCapacity());
    builder.Append("");
    EXPECT_EQ(builder.GetLength(), 5000u);
    EXPECT_EQ(UINT(builder.GetCapacity()), capacity);

    CShortTextBuffer buffer;
    for (char ch : Pattern(150))
        buffer.Append(ch);
    ExpectText(buffer, 150);
}

TEST(TextBuffer, LengthBeyondTheLimitRaisesMemoryAndKeepsTheText)
{
    CShortTextBuffer buffer;
    Fill(buffer, 120);
    EXPECT_THROW(buffer.SetLength(CShortTextBuffer::kMaxLength + 1), CMemoryException);
    EXPECT_THROW(buffer.Append("x", 0xFFFFFFF0u), CMemoryException);
    ExpectText(buffer, 120);
}

TEST(ShortTextBuffer, InitLengthGivesThePlaceToFill)
{
    CShortTextBuffer buffer;
    char* place = buffer.InitLength(100);
    EXPECT_TRUE(IsInline(buffer));
    EXPECT_EQ(place[100], '\0');
    std::memcpy(place, Pattern(100).data(), 100);
    ExpectText(buffer, 100);

    CShortTextBuffer longer;
    place = longer.InitLength(101);
    EXPECT_FALSE(IsInline(longer));
    EXPECT_EQ(longer.GetCapacity(), 202);
    EXPECT_EQ(place[101], '\0');
    std::memcpy(place, Pattern(101).data(), 101);
    ExpectText(longer, 101);
}

TEST(ShortTextBuffer, MidAndLeftStayWithinTheText)
{
    CShortTextBuffer buffer;
    buffer.Assign("Mating,3");
    EXPECT_EQ(buffer.Left(6), "Mating");
    EXPECT_EQ(buffer.Left(0), "");
    EXPECT_EQ(buffer.Left(50), "Mating,3");
    EXPECT_EQ(buffer.Mid(7), "3");
    EXPECT_EQ(buffer.Mid(8), "");
    EXPECT_EQ(buffer.Mid(20), "");
}

TEST(ShortTextBuffer, AssignFromBuilderPlacesByLength)
{
    CTextBuilder builder;
    builder.Assign(Pattern(100).c_str());
    CShortTextBuffer buffer;
    Fill(buffer, 500);
    buffer.AssignFromBuilder(builder);
    EXPECT_TRUE(IsInline(buffer));
    ExpectText(buffer, 100);

    builder.Assign(Pattern(2500).c_str());
    buffer.AssignFromBuilder(builder);
    EXPECT_EQ(buffer.GetCapacity(), 5000);
    ExpectText(buffer, 2500);
}
