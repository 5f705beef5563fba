/*
 * Exercises the base class of configuration items through a minimal concrete item. The item
 * supplies copying, comparison and a text form of a single letter, while the properties caption
 * and tip come from the base class. The picture kind is copied and compared but is not part of the
 * text.
 */
#include "persist/ConfigItem.h"

#include "persist/CommaText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A kind with no fields besides its name, as registering bodies and class placings are.
class CPlainItem : public CConfigItem
{
public:
    CConfigObject* Clone() const override
    {
        auto copy = std::make_unique<CPlainItem>();
        copy->m_nPictureKind = m_nPictureKind;
        return copy.release();
    }
    BOOL IsEqual(const CConfigObject* other) const override
    {
        // The cast is unchecked, so other must point to a CPlainItem.
        return m_nPictureKind == static_cast<const CPlainItem*>(other)->m_nPictureKind;
    }
    void Reset() override {}
    CString ToText() const override
    {
        CStringArray list;
        list.Add("a");
        return EncodeStringList(list);
    }
    BOOL FromText(LPCTSTR text) override
    {
        Reset();
        CStringArray list;
        // Decoding alone is not enough: "a1,1,b" is a well-formed list, but its entry is not the
        // expected letter.
        return DecodeStringList(text, list) && list.GetSize() == 1 && list[0] == "a";
    }
    CString GetDescription() const override { return CString(); }
    BOOL Edit(CWnd*, LPCTSTR, BOOL, LPARAM, LPARAM) override { return TRUE; }
};

TEST(ConfigItem, AFreshItemHasNoPictureAndTheTextOfTheVersionLetter)
{
    CPlainItem item;
    EXPECT_EQ(-1, item.m_nPictureKind);
    EXPECT_EQ("a1,1,a", item.ToText());
    EXPECT_TRUE(item.FromText("a1,1,a"));
    EXPECT_FALSE(item.FromText("a2,1:1,ab"));
    EXPECT_FALSE(item.FromText("a1,1,b"));
    EXPECT_FALSE(item.FromText("junk"));
    EXPECT_TRUE(item.IsKindOf(RUNTIME_CLASS(CConfigItem)));
    EXPECT_TRUE(item.IsKindOf(RUNTIME_CLASS(CConfigObject)));
}

TEST(ConfigItem, ThePictureKindTakesPartInEquality)
{
    CPlainItem a, b;
    EXPECT_TRUE(a.IsEqual(&b));
    b.m_nPictureKind = 5;
    EXPECT_FALSE(a.IsEqual(&b));
    // Clone releases its copy to the caller, who has to delete it.
    std::unique_ptr<CConfigObject> copy(b.Clone());
    EXPECT_TRUE(b.IsEqual(copy.get()));
}

TEST(ConfigItem, PropertiesCaptionAndTip)
{
    const CPlainItem item;
    // The caption keeps the case of the kind while the tip lower-cases it, 0xC9 to 0xE9 included.
    // A null kind counts as an empty name.
    EXPECT_EQ("Text Style Properties", item.GetPropertiesCaption("Text Style"));
    EXPECT_EQ(" Properties", item.GetPropertiesCaption(nullptr));
    EXPECT_EQ("Click here to view/update the properties of the selected text style.",
              item.GetPropertiesTip("Text Style"));
    EXPECT_EQ("Click here to view/update the properties of the selected .", item.GetPropertiesTip(nullptr));
    // A kind's name is never read as a format.
    EXPECT_EQ("Click here to view/update the properties of the selected blood%s \xE9t\xE9.",
              item.GetPropertiesTip("Blood%s \xC9T\xC9"));
}

} // namespace
