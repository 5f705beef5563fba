/*
 * Checks the definition of a list column: its stored bytes, the refusal of damaged ones, the
 * handling of column lists, and the heading and cell text it yields. A column shows either a
 * field, named by its id, or a template when the id is 0. Stored and Loaded run a serializer
 * against an archive held as hex text, which lets the format be compared byte by byte.
 * CIndexedRegister supplies the records from which headings and cells take their values.
 */
#include "IndexFixtures.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "store/indexes/CustomColumn.h"
#include "store/registers/FieldReferences.h"
#include "store/schema/FieldEditors.h"
#include "tests/persist/ArchiveHex.h"
#include "tests/support/CellDrawingDialogs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace archive_hex;

namespace {

TEST(CustomColumn, StoredFormIsTagVersionFieldAndTwoTexts)
{
    CCustomColumn column(kIndexedName);
    column.m_strLabel = "Cavy";
    // Numbers are stored with the low byte first: tag 17fd, version 0000, field id 02000000 for 2.
    // Then come the two texts, each behind its length: 04 with the four bytes of "Cavy", and 00
    // for the empty template.
    EXPECT_EQ(Stored([&](CArchive& ar) { column.Serialize(ar); }),
              WithoutSpaces("17fd 0000 02000000 04 43617679 00"));
    CCustomColumn custom;
    custom.m_strLabel = "L";
    custom.m_strTemplate = "<Name>";
    // The target starts with another field id and a label, so anything that reading failed to
    // overwrite would break the equality below.
    CCustomColumn read(5);
    read.m_strLabel = "old";
    Loaded(Stored([&](CArchive& ar) { custom.Serialize(ar); }), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read.IsEqual(&custom));
}

TEST(CustomColumn, DamagedColumnsAreRefused)
{
    struct Case
    {
        const char* hex;
        int messageId;
        int subCode;
    };
    // Each row spoils one value: the tag, the version, then the field id twice. E1010000 is 481
    // and FFFFFFFF is -1 as a signed number, so an id is refused at both ends of the range.
    const Case cases[] = {
        {"18FD 0000 02000000 00 00", IDS_FILE_INDEX_COLUMN_DEFINITION_EXPECTED, 1},
        {"17FD 0100 02000000 00 00", IDS_FILE_UNSUPPORTED_INDEX_COLUMN_DEFINITION, 2},
        {"17FD 0000 E1010000 00 00", IDS_FILE_INDEX_COLUMN_DEFINITION_CORRUPTED, 2},
        {"17FD 0000 FFFFFFFF 00 00", IDS_FILE_INDEX_COLUMN_DEFINITION_CORRUPTED, 2},
    };
    for (const Case& c : cases) {
        CCustomColumn column;
        try {
            Loaded(WithoutSpaces(c.hex), [&](CArchive& ar) { column.Serialize(ar); });
            // Reached only if the damaged bytes were accepted. The failure is recorded without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.hex;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, c.messageId) << c.hex;
            EXPECT_EQ(e.m_nSubCode, c.subCode) << c.hex;
        }
    }
}

TEST(CustomColumn, ListsAreBuiltFoundAndCompared)
{
    CColumnList columns;
    // The 0 ends the list of ids and makes no column: {5, 7, 0} gives two.
    BuildColumnList(columns, {5, 7, 0});
    ASSERT_EQ(columns.GetSize(), 2);
    EXPECT_EQ(columns.GetColumn(1)->m_nFieldId, 7);
    EXPECT_TRUE(columns.GetColumn(0)->m_strLabel.IsEmpty());
    EXPECT_EQ(FindColumnByFieldId(columns, 7), 1);
    EXPECT_EQ(FindColumnByFieldId(columns, 0), -1) << "custom columns never match";

    CColumnList prefix;
    BuildColumnList(prefix, {5, 0});
    // Compared both ways round, as a loop over just the shorter list would take a prefix for an
    // equal.
    EXPECT_FALSE(ColumnListsEqual(prefix, columns));
    EXPECT_FALSE(ColumnListsEqual(columns, prefix));
    CColumnList same;
    same.CloneFrom(columns);
    EXPECT_TRUE(ColumnListsEqual(same, columns));
    same.GetColumn(0)->m_strLabel = "x";
    EXPECT_FALSE(ColumnListsEqual(same, columns));
    // A leading 0 ends the list at once, so the 5 is not reached. The two columns already there
    // are gone as well, which shows that building replaces the old content.
    BuildColumnList(same, {0, 5});
    EXPECT_EQ(same.GetSize(), 0);
}

TEST(CustomColumn, HeadingFallsBackToTheFieldsShortLabel)
{
    CIndexedRegister data;
    CCustomColumn field(kIndexedCount);
    EXPECT_STREQ(field.GetHeading(data.reg), "Cnt");
    field.m_strLabel = "Litter";
    EXPECT_STREQ(field.GetHeading(data.reg), "Litter");
    CCustomColumn custom;
    custom.m_strLabel = "Age";
    EXPECT_STREQ(custom.GetListLabel(data.reg, TRUE), "Custom Column");
    EXPECT_STREQ(custom.GetListLabel(data.reg, FALSE), "Custom Column: 'Age'");
}

} // namespace

namespace {

TEST(CustomColumn, CellTextsShowEachFamilyAndTheTemplate)
{
    CIndexedRegister data;
    CRecord* record = data.Add(1, "Bramble", 7);
    record->SetFieldFlag(kIndexedFlag, TRUE);
    // An empty name counts as no value, and its cell text is empty.
    data.Add(2, "", -1);
    EXPECT_STREQ(CCustomColumn(kIndexedName).GetCellText(data.reg, 1), "Bramble");
    EXPECT_STREQ(CCustomColumn(kIndexedCount).GetCellText(data.reg, 1), "7");
    EXPECT_STREQ(CCustomColumn(kIndexedFlag).GetCellText(data.reg, 1), "Yes");
    EXPECT_STREQ(CCustomColumn(kIndexedName).GetCellText(data.reg, 2), "") << "no value";
    EXPECT_STREQ(CCustomColumn(kIndexedCount).GetCellText(data.reg, 9), "") << "no record";
    CCustomColumn custom;
    custom.m_strTemplate = "No. <RecordID>";
    EXPECT_STREQ(custom.GetCellText(data.reg, 1), "No. 1");
    custom.m_strTemplate = "[<Name>] <Count>";
    // The expander is process-wide. It receives the text with the fields already filled in,
    // "[Bramble] 7", and puts its word in front; had it run first, the word would still be there
    // but the placeholders would have been passed to it. It is taken out again below so that later
    // tests do not get it.
    SetNameMarkupExpander([](const CString& text) { return CString("expanded ") + text; });
    EXPECT_STREQ(custom.GetCellText(data.reg, 1), "expanded [Bramble] 7")
        << "the markup is expanded after the fields";
    SetNameMarkupExpander(nullptr);
    custom.m_strTemplate.Empty();
    EXPECT_STREQ(custom.GetCellText(data.reg, 1), "");
}

// Records the texts the columns draw into cells; the dialogs themselves are never asked for.
class CCellTexts : public CCellDrawingDialogs
{
public:
    void DrawCellText(CWnd*, CDC*, const RECT& cell, BOOL, COLORREF, COLORREF, LPCTSTR text) override
    {
        texts.push_back(text);
        // The right edge must arrive unchanged from the rectangle the test passes in.
        EXPECT_EQ(cell.right, 80);
    }

    std::vector<CString> texts;
};

TEST(CustomColumn, CellsDrawTheValueOrTheTemplateOfAllocatedRecordsOnly)
{
    CIndexedRegister data;
    data.Add(1, "Bramble", 7);
    CCellTexts drawn;
    CCustomColumn byName(kIndexedName), custom;
    custom.m_strTemplate = "No. <RecordID>";
    const RECT cell = {0, 0, 80, 16};
    // Only record 1 exists. Number 2 was not added, and -1 and 1048576 are not in the register
    // either, so eight calls must leave just two texts. The window and device context can be null
    // because the override above does not use them.
    for (int r : {1, 2, -1, 1048576})
        for (const CCustomColumn* column : {&byName, &custom})
            column->DrawCell(data.reg, r, nullptr, nullptr, cell, FALSE, 0, 0);
    EXPECT_EQ(drawn.texts, std::vector<CString>({"Bramble", "No. 1"}));
}

} // namespace
