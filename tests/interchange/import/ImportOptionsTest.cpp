// The importers' common options: the stored text of each version, and every fault resetting to the
// defaults.

#include "interchange/import/ImportOptions.h"

#include "persist/CommaText.h"

#include <gtest/gtest.h>

namespace {

CImportOptions Filled()
{
    CImportOptions options;
    options.m_strFileName = "old.ged";
    options.m_bFromClipboard = 1;
    options.m_bAddNewTitles = 0;
    options.m_strLookupTableFile = "colours.csv";
    options.m_strDefaultRegistry = "BCC";
    options.m_bAutoDetectRegistry = 1;
    options.m_bTagUpdated = 1;
    options.m_bTagInserted = 1;
    options.m_bPromptAmbiguities = 1;
    options.m_bRemoveAccents = 1;
    return options;
}

CString Packed(std::initializer_list<const char*> entries)
{
    CStringArray list;
    for (const char* entry : entries)
        list.Add(entry);
    return EncodeStringList(list);
}

TEST(ImportOptions, WritesElevenEntriesWithVersionE)
{
    CImportOptions options = Filled();
    options.m_bTagUpdated = 2;
    CStringArray list;
    ASSERT_TRUE(DecodeStringList(options.WriteText(), list));
    const char* expected[] = {"e", "old.ged", "t", "f", "colours.csv", "BCC", "t", "i", "t", "t", "t"};
    ASSERT_EQ(list.GetSize(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(list[i], expected[i]) << i;

    CImportOptions read;
    read.ReadText(options.WriteText());
    EXPECT_EQ(read.WriteText(), options.WriteText());
    EXPECT_EQ(read.m_bTagUpdated, 2);
}

TEST(ImportOptions, VersionASetsTheFileNameClearsTheClipboardAndKeepsTheRest)
{
    CImportOptions options = Filled();
    options.ReadText(Packed({"a", "new.ged"}));
    EXPECT_EQ(options.m_strFileName, "new.ged");
    EXPECT_EQ(options.m_bFromClipboard, 0);
    CImportOptions expected = Filled();
    expected.m_strFileName = "new.ged";
    expected.m_bFromClipboard = 0;
    EXPECT_EQ(options.WriteText(), expected.WriteText());
}

TEST(ImportOptions, VersionCReadsTheTagsAndKeepsPromptAndAccents)
{
    CImportOptions options = Filled();
    options.ReadText(Packed({"c", "c.ged", "f", "t", "", "", "n", "0", "N"}));
    EXPECT_EQ(options.m_bAddNewTitles, 1);
    EXPECT_EQ(options.m_bAutoDetectRegistry, 0);
    EXPECT_EQ(options.m_bTagUpdated, 0);
    EXPECT_EQ(options.m_bTagInserted, 0);
    EXPECT_EQ(options.m_strLookupTableFile, "");
    EXPECT_EQ(options.m_bPromptAmbiguities, 1);
    EXPECT_EQ(options.m_bRemoveAccents, 1);
}

TEST(ImportOptions, AnUnknownShapeOrABadFlagResetsEveryMember)
{
    const CString faults[] = {
        Packed({"e", "f.ged", "f", "t", "", "", "f", "f", "f", "f"}),      // "e" with ten entries
        Packed({"e", "f.ged", "x", "t", "", "", "f", "f", "f", "f", "f"}), // a flag that is no flag code
        Packed({"b", "f.ged"}),                                            // "b" with two entries
        Packed({"z", "f.ged"}),                                            // no such version
        "not a comma text",
    };
    for (const CString& text : faults) {
        CImportOptions options = Filled();
        options.ReadText(text);
        EXPECT_EQ(options.WriteText(), CImportOptions().WriteText()) << text;
        EXPECT_EQ(options.m_bAddNewTitles, 1);
    }
}

} // namespace
