#include "store/namedlists/TitleHighlightStyleKind.h"

#include "store/namedlists/TitleHighlightStyle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CString StoredText(const CTitleHighlightStyleKind& kind, LPCTSTR name)
{
    CString text;
    EXPECT_TRUE(kind.m_items.Lookup(name, text)) << name;
    return text;
}

TEST(TitleHighlightStyleKind, AnEmptyListGainsExactlyTheFiveProgramStyles)
{
    CTitleHighlightStyleKind kind;
    kind.AddDefaults(0);
    ASSERT_EQ(kind.GetCount(), 5);
    const struct
    {
        LPCTSTR name;
        LPCTSTR text;
    } expected[] = {
        {"Default", "Red"}, {"", "Normal"}, {"Bold", "Bold"}, {"Blue", "Blue"}, {"Indigo", "Indigo"}};
    for (const auto& e : expected) {
        EXPECT_EQ(StoredText(kind, e.name), e.text);
        EXPECT_EQ(kind.GetPicture(e.name), 55);
    }
}

TEST(TitleHighlightStyleKind, ADefaultTheUserChangedKeepsItsColour)
{
    CTitleHighlightStyleKind kind;
    kind.SetItem("Default", "Blue", 55);
    kind.SetItem("Champion", "Bold Green", 55);
    kind.AddDefaults(0);
    EXPECT_EQ(kind.GetCount(), 6);
    EXPECT_EQ(StoredText(kind, "Default"), "Blue");
    EXPECT_EQ(StoredText(kind, "Champion"), "Bold Green");
}

TEST(TitleHighlightStyleKind, TheNoHighlightStyleIsFixedAndDefaultOnlyInternal)
{
    CTitleHighlightStyleKind kind;
    CStringArray fixed, internal;
    kind.GetFixedNames(fixed);
    kind.GetInternalNames(internal);
    ASSERT_EQ(fixed.GetSize(), 4);
    EXPECT_EQ(fixed[0], "");
    EXPECT_EQ(fixed[3], "Indigo");
    ASSERT_EQ(internal.GetSize(), 5);
    EXPECT_EQ(internal[4], "Default");
    EXPECT_EQ(kind.GetItemClass(), RUNTIME_CLASS(CTitleHighlightStyle));
}

TEST(TitleHighlightStyleKind, StylesRenderByNameAndUnknownNamesRenderNothing)
{
    CTitleHighlightStyleKind kind;
    kind.AddDefaults(0);
    kind.SetItem("Bigger", "Bigger", 55);
    const CNamedStringMap& styles = kind.m_items;

    EXPECT_EQ(GetTitleHighlightHtmlEffects(styles, "Bold", TRUE), "<b>");
    EXPECT_EQ(GetTitleHighlightHtmlEffects(styles, "Default", TRUE), "<font color=\"#FF0000\">");
    EXPECT_EQ(GetTitleHighlightHtmlEffects(styles, "Bigger", TRUE), "<font size=\"+1\">");
    EXPECT_EQ(GetTitleHighlightHtmlEffects(styles, "Default", FALSE), "</font>");
    EXPECT_EQ(GetTitleHighlightHtmlColour(styles, "Default"), "FF0000");
    EXPECT_EQ(GetTitleHighlightHtmlColour(styles, "Bold"), "000000");
    EXPECT_EQ(GetTitleHighlightMarkup(styles, "Bold"), "{b+}");
    EXPECT_EQ(GetTitleHighlightMarkup(styles, "Blue"), "{r#0000ff}");
    EXPECT_EQ(GetTitleHighlightColour(styles, "Indigo"), COLORREF(0x82004B));

    for (LPCTSTR name : {"", "Unknown"}) {
        EXPECT_EQ(GetTitleHighlightMarkup(styles, name), "") << name;
        EXPECT_EQ(GetTitleHighlightHtmlColour(styles, name), "") << name;
        EXPECT_EQ(GetTitleHighlightHtmlEffects(styles, name, TRUE), "") << name;
        EXPECT_EQ(GetTitleHighlightColour(styles, name), DEFAULT_COLOUR) << name;
    }
}

TEST(TitleHighlightStyle, ReadsAnyTextAndKeepsItsPictureThroughCloneAndReset)
{
    CTitleHighlightStyle style;
    EXPECT_TRUE(style.FromText("b i Sparkly"));
    EXPECT_EQ(style.ToText(), "Bold Italic");
    EXPECT_EQ(style.GetDescription(), "Bold, Italic");
    std::unique_ptr<CConfigObject> copy(style.Clone());
    EXPECT_TRUE(style.IsEqual(copy.get()));
    style.Reset();
    EXPECT_EQ(style.ToText(), "Normal");
    EXPECT_EQ(style.m_nPictureKind, 55);
    EXPECT_FALSE(style.IsEqual(copy.get()));
}

} // namespace
