/*
 * Checks report layouts and their columns as comma-separated texts, and how layouts are built,
 * compared and listed in a register. A layout's text starts with a version letter and holds its
 * columns as nested lists, so the tests build or take apart such lists level by level. Several
 * start from the default layout's text, change one entry and read the result. The measurement unit
 * is a global setting that affects widths, so tests that depend on it set it through a guard
 * object.
 */
#include "CommaTextLists.h"
#include "RegisterFixtures.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/ReportColumn.h"
#include "store/registers/ReportLayout.h"
#include "store/registers/ReportLayoutListType.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets the measurement unit for one test and puts inches back after it.
struct CUnits
{
    // Used as a local object, so the unit is also reset when a failed ASSERT leaves the test
    // early.
    explicit CUnits(int units) { MeasurementUnits = units; }
    // Sets 0 and not the earlier value, so one guard inside another would leave the outer one
    // without its unit.
    ~CUnits() { MeasurementUnits = 0; }
};

// Reduces each column to its name and width, such as "Name=2", so a whole list can be compared at
// once. Labels and balance flags are not looked at.
std::vector<std::string> FieldTexts(const CStringArray& columns)
{
    std::vector<std::string> keys;
    for (INT_PTR n = 0; n < columns.GetSize(); ++n) {
        CReportColumn column;
        // A column that does not read is reported but still gets an entry, so later positions do
        // not shift.
        EXPECT_TRUE(column.FromText(columns[n])) << LPCTSTR(columns[n]);
        keys.emplace_back(column.m_strName + "=" + column.m_width.ToText());
    }
    return keys;
}

TEST(ReportLayout, TheDefaultLayoutIsElevenTextsOfVersionB)
{
    const CUnits inches(0);
    const CReportLayout layout;
    const std::string noColumns(EncodeStringList(CStringArray()));
    // After the version come the paper name, two empty lists, three flags, the column and row
    // gaps, and the balance flag with its width.
    const std::vector<std::string> expected{"b", "Default-Portrait", noColumns, noColumns, "t",   "f",
                                            "t", "0.1 in",           "0.1 in",  "t",       "1 in"};
    EXPECT_EQ(CommaTexts(layout.ToText()), expected);
    // The picture kind is not among the eleven texts, so it has to be checked on the object.
    EXPECT_EQ(layout.m_nPictureKind, 50);
}

TEST(ReportLayout, AFullLayoutReadsBackAsItWasWrittenUnderEveryUnit)
{
    CReportLayout layout;
    // A width such as 0.3333 shows whether digits are lost when it is written in another unit and
    // read back.
    const CReportLayout::CFieldEntry entries[] = {{"Name", 1.5}, {"Sex", 0.3333}};
    layout.InitFromFields(entries, 2, "Colour");
    layout.m_strPrinterPaper = "Wide";
    // The flags and gaps set from here on all differ from the defaults, so a value lost in writing
    // or reading would make the comparison fail.
    layout.m_bHeadings = FALSE;
    layout.m_bNewPagePerGroup = TRUE;
    layout.m_bGridLines = FALSE;
    layout.m_columnGap = LayoutInches(0.25);
    layout.m_rowGap = LayoutInches(0);
    layout.m_bBalanceColumn = FALSE;
    layout.m_balanceWidth = LayoutInches(1.2);
    for (const int units : {0, 1, 2, 3}) {
        const CUnits unit(units);
        CReportLayout read;
        ASSERT_TRUE(read.FromText(layout.ToText())) << units;
        EXPECT_TRUE(read.IsEqual(&layout)) << units << " " << LPCTSTR(layout.ToText());
    }
}

TEST(ReportLayout, TheOlderVersionHasNoGroupsAndTurnsHeadingsOffOnlyForN)
{
    // The list is nested: five texts make the field item, the item with a width and a flag makes a
    // column, and the column sits in a list of one. Each level is encoded before it goes into the
    // next.
    const std::string field(CommaList({"b", "Name", std::string(LPCTSTR(CommaList({}))), "", ""}));
    const std::string column(CommaList({"a", field, "2 in", "f"}));
    const std::string columns(CommaList({column}));
    // The older version writes headings as its own letter, so "f", which is false in the newer
    // one, leaves them on here.
    for (const auto& [heading, expected] : {std::pair{"n", FALSE}, {"y", TRUE}, {"f", TRUE}, {"", TRUE}}) {
        CReportLayout layout;
        ASSERT_TRUE(
            layout.FromText(CommaList({"a", "Old", columns, heading, "f", "0.2 in", "0.3 in", "f", "2 in"})))
            << heading;
        EXPECT_EQ(layout.m_bHeadings, expected) << heading;
        EXPECT_EQ(layout.m_groupFields.GetSize(), 0);
        // The older version has nine texts and none for this flag, so it stays off.
        EXPECT_FALSE(layout.m_bNewPagePerGroup);
        EXPECT_FALSE(layout.m_bGridLines);
        EXPECT_EQ(FieldTexts(layout.m_outputFields), std::vector<std::string>{"Name=2"});
        EXPECT_EQ(layout.m_rowGap.ToText(), "0.3");
        // Reading the older version leaves the default picture kind in place.
        EXPECT_EQ(layout.m_nPictureKind, 50);
    }
}

TEST(ReportLayout, TextsOfAnotherCountOrThatDoNotReadAreRefused)
{
    std::vector<std::string> b = CommaTexts(CReportLayout().ToText());
    std::vector<std::string> twelve = b;
    twelve.push_back("t");
    std::vector<std::string> ten(b.begin(), b.end() - 1);
    // Eleven texts are right for version b but not for version a: the count is checked against the
    // version.
    std::vector<std::string> aOfEleven = b;
    aOfEleven[0] = "a";
    std::vector<std::string> badFlag = b;
    badFlag[6] = "x";
    // Entry 7 is the column gap, and "wide" is no measurement.
    std::vector<std::string> badGap = b;
    badGap[7] = "wide";
    for (const auto& texts : {twelve, ten, aOfEleven, badFlag, badGap, std::vector<std::string>{}}) {
        CReportLayout layout;
        EXPECT_FALSE(layout.FromText(CommaList(texts))) << LPCTSTR(CommaList(texts));
    }
    CReportLayout layout;
    EXPECT_FALSE(layout.FromText("not a list"));
    // What was read before the fault stays.
    badGap[1] = "Kept";
    // Texts are read in order straight into the object. The paper name at entry 1 is stored before
    // entry 7 fails, so a refused text can leave a layout partly changed.
    EXPECT_FALSE(layout.FromText(CommaList(badGap)));
    EXPECT_EQ(layout.m_strPrinterPaper, "Kept");
    EXPECT_FALSE(layout.m_bNewPagePerGroup);
}

TEST(ReportLayout, MillimetresReadAsInchesUnderAnyUnit)
{
    std::vector<std::string> texts = CommaTexts(CReportLayout().ToText());
    // 2.54 mm is 0.1 in. A unit written in the text takes precedence over the preferred one.
    texts[7] = "2.54 mm";
    for (const int units : {0, 1, 2, 3}) {
        const CUnits unit(units);
        CReportLayout layout;
        ASSERT_TRUE(layout.FromText(CommaList(texts)));
        EXPECT_EQ(layout.m_columnGap.Compare(LayoutInches(0.1)), 0) << units;
    }
}

TEST(ReportLayout, InitFromFieldsMakesTheGroupKeyTheOnlyGroupAndLeavesItOutOfTheColumns)
{
    const CReportLayout::CFieldEntry entries[] = {{"Name", 2}, {"Colour", 0.5}, {"Sex", 0.75}};
    CReportLayout layout;
    layout.InitFromFields(entries, 3, "Colour");
    // The group column gets a width of 1, not the 0.5 that the entry for "Colour" gives.
    EXPECT_EQ(FieldTexts(layout.m_groupFields), std::vector<std::string>{"Colour=1"});
    EXPECT_EQ(FieldTexts(layout.m_outputFields), (std::vector<std::string>{"Name=2", "Sex=0.75"}));
    // The match is exact: a key of another case is a column of its own.
    layout.InitFromFields(entries, 3, "colour");
    // Three columns and not five: each call replaces the columns of the call before.
    EXPECT_EQ(layout.m_outputFields.GetSize(), 3);
    layout.InitFromFields(entries, 3, "");
    EXPECT_EQ(FieldTexts(layout.m_outputFields),
              (std::vector<std::string>{"Name=2", "Colour=0.5", "Sex=0.75"}));
    EXPECT_EQ(layout.m_groupFields.GetSize(), 0);
    // No fields and a null key are accepted and undo the earlier calls, giving a layout equal to a
    // new one.
    layout.InitFromFields(nullptr, 0, nullptr);
    EXPECT_TRUE(layout.IsEqual(std::unique_ptr<CConfigObject>(CReportLayout().Clone()).get()));
}

TEST(ReportLayout, EqualityTellsPrinterNamesApartByCase)
{
    CReportLayout a, b;
    b.m_strPrinterPaper = "default-portrait";
    EXPECT_FALSE(a.IsEqual(&b));
    b.m_strPrinterPaper = a.m_strPrinterPaper;
    // Measurements are compared with a tolerance, so a difference of 0.0000000001 in still counts
    // as equal.
    b.m_rowGap = LayoutInches(0.1000000001);
    EXPECT_TRUE(a.IsEqual(&b));
    // The picture kind counts in the comparison although the layout's text does not carry it.
    b.m_nPictureKind = 3;
    EXPECT_FALSE(a.IsEqual(&b));
    const std::unique_ptr<CConfigObject> clone(b.Clone());
    // The clone has the default 50 and not the 3 set on its source, so cloning does not carry the
    // picture kind over.
    EXPECT_EQ(static_cast<CReportLayout*>(clone.get())->m_nPictureKind, 50);
}

TEST(ReportLayout, LoadNamedTakesTheExactNameOnly)
{
    CNamedStringMap items;
    items["Main"] = CReportLayout().ToText();
    // This entry is found by name but does not read as a layout, which gives the same FALSE as a
    // missing name.
    items["Broken"] = "b1,1,b";
    CReportLayout layout;
    EXPECT_TRUE(layout.LoadNamed(items, "Main"));
    EXPECT_FALSE(layout.LoadNamed(items, "main"));
    EXPECT_FALSE(layout.LoadNamed(items, "Broken"));
    EXPECT_FALSE(layout.LoadNamed(items, nullptr));
}

TEST(ReportColumn, IsVersionAOfFourTexts)
{
    const CUnits inches(0);
    CReportColumn column("Name", 1.25);
    column.m_strLabel = "Cavy";
    column.m_bBalance = TRUE;
    // The qualified call reaches the base class's text, which the column stores whole as its
    // second entry.
    const std::vector<std::string> expected{"a", std::string(LPCTSTR(column.CCustomFieldItem::ToText())),
                                            "1.25 in", "t"};
    EXPECT_EQ(CommaTexts(column.ToText()), expected);
    CReportColumn read;
    ASSERT_TRUE(read.FromText(column.ToText()));
    EXPECT_TRUE(read.IsEqual(&column));
    // In turn: a text too few, a text too many, an unknown version, a flag that is neither "t" nor
    // "f", and a field item that does not read.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"a", expected[1], "1 in"},
                                                {"a", expected[1], "1 in", "t", ""},
                                                {"b", expected[1], "1 in", "t"},
                                                {"a", expected[1], "1 in", "x"},
                                                {"a", "junk", "1 in", "t"}}) {
        EXPECT_FALSE(read.FromText(CommaList(bad))) << LPCTSTR(CommaList(bad));
    }
    // The first texts read before a fault are kept.
    EXPECT_FALSE(read.FromText(CommaList({"a", expected[1], "2 in", "x"})));
    EXPECT_EQ(read.m_strName, "Name");
    // The 2 comes from the refused text, so the width was stored before the flag failed.
    EXPECT_EQ(read.m_width.ToText(), "2");
    // The flag was TRUE after the good read, so a refused text does not keep the old value either.
    EXPECT_FALSE(read.m_bBalance);
}

TEST(ReportColumn, TypeAndRegistrationFollowTheColumnsThereAre)
{
    CStringArray columns;
    for (LPCTSTR key : {"A", "B", "C"})
        columns.Add(CReportColumn(key, 1).ToText());
    AddDefaultTypeAndRegNoColumns(columns, "");
    // An empty prefix gives the plain keys, added after the columns already there.
    EXPECT_EQ(FieldTexts(columns), (std::vector<std::string>{"A=1", "B=1", "C=1", "Type=1.5", "RegNo=0.75"}));
    AddDefaultTypeAndRegNoColumns(columns, "Father");
    // The second call adds to the five columns present, so its registration column is at index 6,
    // with the prefix in front of its key.
    EXPECT_EQ(FieldTexts(columns)[6], "FatherRegNo=0.75");
}

struct CReportLayoutType
{
    CReportLayoutType()
    {
        schema.AddTextField(kTestText, 0, "Name\nName\nName\nName\n20", "");
        const CReportLayout::CFieldEntry name{"Name", 2};
        schema.AddGroupedByText("Fixed", nullptr, MakeReportLayoutText(&name, 1, nullptr, "Wide"), FALSE,
                                TRUE);
        schema.AddGroupedByText("Standard", nullptr, MakeReportLayoutText(&name, 1, nullptr, nullptr), TRUE,
                                FALSE);
        // Shares its name with the layout above and differs by its grouping. The register's list
        // keeps them apart by adding the grouping to the name: "Standard, grouped by name".
        schema.AddGroupedByText("Standard", "Name", MakeReportLayoutText(&name, 1, "Name", nullptr), TRUE,
                                FALSE);
        schema.Finish();
        schema.m_nRecordTag = 0x9E;
        schema.m_nRecordVersion = 1;
        schema.m_pRecordClass = RUNTIME_CLASS(CTestRegisterRecord);
    }
    CRecordSchema schema;
};

TEST(ReportLayoutList, ANewDatabaseListsEveryStandardLayoutAndKeepsTheUsersOwn)
{
    // Static, so the schema outlives the table and register that are destroyed when the test ends.
    static CReportLayoutType type;
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, type.schema);
    CConfigListType& list = reg.GetConfigList(CRegister::kReportLayouts);
    ASSERT_NE(nullptr, dynamic_cast<CReportLayoutListType*>(&list));
    EXPECT_EQ(RUNTIME_CLASS(CReportLayout), list.GetItemClass());
    EXPECT_EQ("Report Layout", list.GetSingularName());
    EXPECT_EQ("Report Layouts", list.GetPluralName());

    // Takes the name of a standard layout before the defaults are set up. They then add only the
    // other two, which makes three, and picture 3 stays.
    list.SetItem("Standard", "my own", 3);
    reg.SetUpDefaults();
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(3, list.GetPicture("Standard"));
    EXPECT_EQ(50, list.GetPicture("Fixed"));
    EXPECT_EQ(50, list.GetPicture("Standard, grouped by name"));
    CReportLayout layout;
    // Reading the stored text back proves that the stock layout itself was added, not just its
    // name.
    ASSERT_TRUE(layout.LoadNamed(list.m_items, "Fixed"));
    EXPECT_EQ(layout.m_strPrinterPaper, "Wide");

    CStringArray fixed, standard;
    list.GetFixedNames(fixed);
    list.GetInternalNames(standard);
    ASSERT_EQ(1, fixed.GetSize());
    EXPECT_EQ("Fixed", fixed[0]);
    // All three names come from the schema, so "Standard" is among them although the list now
    // holds the user's text under it.
    ASSERT_EQ(3, standard.GetSize());
    EXPECT_EQ("Fixed", standard[0]);
    EXPECT_EQ("Standard", standard[1]);
}

} // namespace
