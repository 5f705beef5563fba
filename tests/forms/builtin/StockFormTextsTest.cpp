#include "forms/builtin/StockForms.h"
#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "tests/forms/model/DecodedItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A form's boxes as "kind:name" joined by "|", in their stored order.
CString BoxList(const CDocForm& form)
{
    CString list;
    for (int i = 0; i < form.GetBoxCount(); ++i) {
        if (i > 0) list += "|";
        list += CString(form.GetBox(i)->GetKindLetter(), 1) + ":" + form.GetBox(i)->m_geometry.m_name;
    }
    return list;
}

struct CExpectedForm
{
    LPCTSTR m_boxes;
    LPCTSTR m_printerPaper;
    LPCTSTR m_background; // the fixed file, or the field code of a picture taken from the record
};

constexpr LPCTSTR kPortrait = "Default-Portrait";
constexpr LPCTSTR kLandscape = "Default-Landscape";
constexpr LPCTSTR kAnalysis = "s:Text";
constexpr LPCTSTR kStudFront = "t:Multipart Text";
constexpr LPCTSTR kLogoTree = "l:Logo|d:Details|r:Ancestors";
constexpr LPCTSTR kLogoPictureTree = "l:Logo|d:Details|p:Picture|r:Ancestors";
constexpr LPCTSTR kLogoTreeSignature = "l:Logo|d:Details|r:Ancestors|s:Signature";
constexpr LPCTSTR kLogoPictureTreeSignature = "l:Logo|d:Details|p:Picture|r:Ancestors|s:Signature";
constexpr LPCTSTR kCertificate = "l:Logo|s:Name & Address|d:Details|r:Ancestors|s:Dates|s:Dam Owner|t:Fees";
constexpr LPCTSTR kWatermark = "SamplePictures\\SampleWatermark.pvg";
constexpr LPCTSTR kWatermark2 = "SamplePictures\\SampleWatermark2.pvg";
constexpr LPCTSTR kTile = "SamplePictures\\SampleWatermarkTile.pvg";
constexpr LPCTSTR kPicture1 = "<PictureFileName1>";

const std::vector<CExpectedForm> kAnimalForms = {
    {"d:Details|r:Ancestors", kPortrait, ""},
    {"l:Logo|s:Text", kPortrait, ""},
    {"s:Text|r:Cat's Ancestors", kPortrait, ""},
    {kStudFront, kPortrait, kPicture1},
    {"d:Cat's Details|p:Cat's Picture|s:Text|r:Cat's Ancestors", kPortrait, ""},
    {kStudFront, kPortrait, kPicture1},
    {kStudFront, kPortrait, kPicture1},
    {kStudFront, kPortrait, kPicture1},
    {kStudFront, kPortrait, kPicture1},
    {kStudFront, kPortrait, kPicture1},
    {kStudFront, kPortrait, kPicture1},
    {kStudFront, kPortrait, kPicture1},
    {kLogoPictureTree, kLandscape, ""},
    {kLogoTree, kLandscape, kWatermark2},
    {kLogoTree, kLandscape, "SamplePictures\\Ravo.pvg"},
    {"s:Text|d:Dog's Details|r:Dam's Ancestors", kLandscape, kTile},
    {kLogoPictureTree, kLandscape, ""},
    {kLogoTree, kLandscape, kWatermark},
    {kLogoTree, kLandscape, kWatermark2},
    {kLogoTreeSignature, kLandscape, "DecorativeText\\PedigreeCertificate\\OneLine\\Italic-01.pvg"},
    {kLogoTree, kPortrait, kTile},
    {kLogoTree, kLandscape, ""},
    {kLogoPictureTree, kLandscape, ""},
    {kLogoTreeSignature, kLandscape, ""},
    {kLogoTreeSignature, kLandscape, kWatermark},
    {kLogoTree, kLandscape, kWatermark},
    {kLogoPictureTreeSignature, kLandscape, ""},
    {kLogoTree, kLandscape, ""},
    {kLogoPictureTree, kLandscape, ""},
    {kLogoPictureTreeSignature, kLandscape, ""},
    {kLogoTreeSignature, kLandscape, ""},
    {kLogoTreeSignature, kLandscape, kWatermark},
    {kLogoTree, kLandscape, kWatermark},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
};

const std::vector<CExpectedForm> kMatingForms = {
    {"l:Logo|s:Text", kPortrait, ""},
    {kCertificate, kPortrait, ""},
    {kCertificate, kPortrait, "DecorativeText\\MatingCertificate\\OneLine\\Italic-01.pvg"},
    {kCertificate, kPortrait, "SamplePictures\\Ravo.pvg"},
    {kLogoTreeSignature, kLandscape, ""},
    {kLogoTree, kLandscape, "DecorativeText\\Pedigree\\Italic-01.pvg"},
    {"d:Details|r:Ancestors|s:Signature", kLandscape, kWatermark2},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
};

const std::vector<CExpectedForm> kTrialMatingForms = {
    {kLogoTree, kLandscape, "DecorativeText\\TrialPedigree\\TwoLine\\Italic-01.pvg"},
    {kLogoTree, kLandscape, ""},
    {kLogoTree, kLandscape, kWatermark2},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
    {kAnalysis, kPortrait, ""},
};

struct CTableCase
{
    const char* m_name;
    const CStockFormTable& m_table;
    const std::vector<CExpectedForm>& m_expected;
    std::vector<int> m_versionA; // entries (from 1) stored as form version "a"
};

std::vector<CTableCase> Tables()
{
    return {{"animals", AnimalStockForms(), kAnimalForms, {1, 2}},
            {"matings", MatingStockForms(), kMatingForms, {1}},
            {"trial matings", TrialMatingStockForms(), kTrialMatingForms, {}}};
}

TEST(StockFormTexts, EveryTextReadsIntoTheBoxesAndPageSetUpOfItsRow)
{
    for (const CTableCase& table : Tables()) {
        ASSERT_EQ(table.m_table.GetCount(), int(table.m_expected.size())) << table.m_name;
        for (int i = 0; i < table.m_table.GetCount(); ++i) {
            const CTemplateTableEntry& entry = table.m_table.GetEntries()[i];
            const CExpectedForm& expected = table.m_expected[size_t(i)];
            SCOPED_TRACE(testing::Message() << table.m_name << " " << i + 1 << " " << entry.m_pszDisplayName);
            CDocForm form;
            ASSERT_TRUE(form.FromText(entry.m_pszTemplateText));
            EXPECT_EQ(BoxList(form), expected.m_boxes);
            const CPrintSettings& settings = form.m_settings;
            EXPECT_EQ(settings.m_printerPaperName, expected.m_printerPaper);
            EXPECT_EQ(settings.m_watermarkFromFile ? settings.m_watermarkFile : settings.m_watermarkFieldCode,
                      expected.m_background);
        }
    }
}

TEST(StockFormTexts, TextsOfTheNewestVersionWriteBackByteForByteAndOlderOnesAsTheNewest)
{
    for (const CTableCase& table : Tables()) {
        for (int i = 0; i < table.m_table.GetCount(); ++i) {
            const CString text = table.m_table.GetEntries()[i].m_pszTemplateText;
            SCOPED_TRACE(testing::Message() << table.m_name << " " << i + 1);
            const CStringArray items = DecodedItems(text);
            CDocForm form;
            ASSERT_TRUE(form.FromText(text));
            const CString written = form.ToText();
            const bool versionA =
                std::find(table.m_versionA.begin(), table.m_versionA.end(), i + 1) != table.m_versionA.end();
            if (!versionA) {
                EXPECT_EQ(items[0], "b");
                EXPECT_EQ(DecodedItems(items[2])[0], "h");
                EXPECT_EQ(written, text);
                continue;
            }
            EXPECT_EQ(items[0], "a");
            EXPECT_EQ(DecodedItems(written)[0], "b");
            CDocForm reread;
            ASSERT_TRUE(reread.FromText(written));
            EXPECT_TRUE(reread.IsEqual(&form));
        }
    }
}

TEST(StockFormTexts, OnlyTheStudCardReverseHasThePageSetUpOfVersionD)
{
    const CStringArray items = DecodedItems(AnimalStockForms().GetEntries()[0].m_pszTemplateText);
    const CStringArray settings = DecodedItems(items[2]);
    EXPECT_EQ(settings[0], "d");
    EXPECT_EQ(settings.GetSize(), 23);
    EXPECT_EQ(DecodedItems(DecodedItems(AnimalStockForms().GetEntries()[1].m_pszTemplateText)[2])[0], "h");
}

TEST(StockFormTexts, StockPicturePathsAreKeptWithBackslashes)
{
    CDocForm form;
    ASSERT_TRUE(form.FromText(AnimalStockForms().GetEntries()[17].m_pszTemplateText));
    EXPECT_EQ(form.m_settings.m_watermarkFile, "SamplePictures\\SampleWatermark.pvg");
    EXPECT_EQ(form.ToText(), AnimalStockForms().GetEntries()[17].m_pszTemplateText);
}

} // namespace
