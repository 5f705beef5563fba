#include "store/namedlists/LabelSheetType.h"
#include "store/namedlists/LabelSheetTypeKind.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "values/PrintLength.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace label_sheet_test {

class UnitsScope
{
public:
    explicit UnitsScope(int units) : m_nSaved(MeasurementUnits) { MeasurementUnits = units; }
    ~UnitsScope() { MeasurementUnits = m_nSaved; }

private:
    int m_nSaved;
};

CString SheetEntries(std::initializer_list<const char*> entries)
{
    CStringArray list;
    for (const char* entry : entries)
        list.Add(entry);
    return EncodeStringList(list);
}

CLabelSheetType StockSheet(LPCTSTR name)
{
    CLabelSheetTypeKind kind;
    kind.AddDefaults(0);
    CLabelSheetType sheet;
    EXPECT_TRUE(sheet.Lookup(kind.m_items, name)) << name;
    return sheet;
}

TEST(LabelSheetType, StoredTextIsExactAndReadsBackWhateverTheUnitOfWritingAndReading)
{
    UnitsScope centimetres(2);
    const CLabelSheetType sheet = StockSheet("Avery L7159");
    const CString text = sheet.ToText();
    // Lengths are kept in inches to 8 decimals, so 0.63 cm comes back a hair larger.
    EXPECT_STREQ(
        text, "a10,1,17,7,13,3:7,6,2:1,aA4 Address Labels1.37 cm0.63000001 cm3.39 cm6.67 cm3.39 cm6.4 cm38");
    CLabelSheetType again;
    ASSERT_TRUE(again.FromText(text));
    EXPECT_EQ(again.ToText(), text) << "written again byte for byte";

    for (int written = 0; written <= 3; ++written) {
        CString stored;
        {
            UnitsScope unit(written);
            stored = sheet.ToText();
        }
        for (int read = 0; read <= 3; ++read) {
            UnitsScope unit(read);
            CLabelSheetType loaded;
            ASSERT_TRUE(loaded.FromText(stored)) << written << read;
            EXPECT_TRUE(loaded.IsEqual(&sheet)) << written << read << " " << stored.GetString();
            EXPECT_EQ(loaded.m_nPictureKind, CLabelSheetType::kSheetPicture);
        }
    }
    UnitsScope inches(0);
    EXPECT_STREQ(sheet.ToText(),
                 "a10,1,17,13,12,4:13,2:1,aA4 Address Labels0.53937008 in0.2480315 in1.33464567 in"
                 "2.62598425 in1.33464567 in2.51968504 in38");
}

TEST(LabelSheetType, DescriptionNamesCountsAndSizeInTheUsersUnit)
{
    UnitsScope centimetres(2);
    EXPECT_STREQ(StockSheet("Avery L7159").GetDescription(),
                 "A4 Address Labels, 3 column(s), 8 row(s), 6.4 cm x 3.39 cm");
}

TEST(LabelSheetType, EveryStockSheetsDescriptionShowsItsSizeAsEnteredWithAtMostSixDecimals)
{
    CLabelSheetTypeKind kind;
    kind.AddDefaults(0);
    ASSERT_GT(kind.m_items.GetCount(), 0);
    for (int units = 0; units <= 3; ++units) {
        UnitsScope unit(units);
        for (POSITION pos = kind.m_items.GetStartPosition(); pos;) {
            CString name, text;
            kind.m_items.GetNextAssoc(pos, name, text);
            CLabelSheetType sheet;
            ASSERT_TRUE(sheet.FromText(text)) << name.GetString();
            const std::string description = LPCTSTR(sheet.GetDescription());
            const std::string size = description.substr(description.rfind(", ") + 2);
            // Millimetres and centimetres show the stock sizes, entered in them or in inches to two
            // decimals, without the tail that keeping them in inches leaves.
            const bool exact = units == 1 || units == 2;
            for (size_t point = size.find('.'); point != std::string::npos;
                 point = size.find('.', point + 1)) {
                const size_t decimals = size.find_first_not_of("0123456789", point + 1) - point - 1;
                EXPECT_LE(decimals, 6u) << name.GetString() << ": " << description;
                const std::string digits = size.substr(point + 1, decimals);
                if (exact) {
                    EXPECT_TRUE(digits.find("000") == std::string::npos &&
                                digits.find("999") == std::string::npos)
                        << name.GetString() << ": " << description;
                }
            }
        }
    }
    UnitsScope centimetres(2);
    EXPECT_STREQ(StockSheet("Avery L7159").GetDescription(),
                 "A4 Address Labels, 3 column(s), 8 row(s), 6.4 cm x 3.39 cm");
}

TEST(LabelSheetType, TextsOfAnotherShapeOrWithBadValuesDoNotLoad)
{
    const char* lengths[] = {"1 cm", "1 cm", "2 cm", "3 cm", "2 cm", "3 cm"};
    auto entries = [&](const char* version, const char* length, const char* columns, const char* rows) {
        return SheetEntries({version, "Sheet", lengths[0], length, lengths[2], lengths[3], lengths[4],
                             lengths[5], columns, rows});
    };
    CLabelSheetType sheet;
    ASSERT_TRUE(sheet.FromText(entries("a", "1 cm", "1", "100")));
    EXPECT_EQ(sheet.m_nRows, 100);
    // The lengths are not limited when loading, only when editing.
    EXPECT_TRUE(sheet.FromText(entries("a", "40 cm", "2", "3")));

    const CString refused[] = {
        SheetEntries({"a", "Sheet", "1cm", "1cm", "2cm", "3cm", "2cm", "3cm", "2"}),
        SheetEntries({"a", "Sheet", "1cm", "1cm", "2cm", "3cm", "2cm", "3cm", "2", "3", "4"}),
        entries("b", "1 cm", "2", "3"),
        entries("a", "1 cm", "0", "3"),
        entries("a", "1 cm", "2", "101"),
        entries("a", "1 cm", "two", "3"),
        entries("a", "1 cm", "2", "2.5"),
        entries("a", "wide", "2", "3"),
        "",
        "not a comma text",
    };
    for (const CString& text : refused)
        EXPECT_FALSE(sheet.FromText(text)) << text.GetString();
}

TEST(LabelSheetType, LayoutOnLandscapePaperTurnsTheSheetAndMarginsMayBeNegative)
{
    const CLabelSheetType sheet = StockSheet("Avery L7159");
    const CFixedDecimal width = PrintLength(8.27), height = PrintLength(11.69);

    const CLabelLayout portrait = sheet.ComputeLayout(width, height, FALSE);
    EXPECT_EQ(portrait.m_nColumns, 3);
    EXPECT_EQ(portrait.m_nRows, 8);
    EXPECT_EQ(portrait.m_leftMargin.Compare(sheet.m_leftMargin), 0);
    // 8.27 - 0.2480315 - 2 x 2.62598425 - 2.51968504
    EXPECT_STREQ(portrait.m_rightMargin.ToText(), "0.25031496");
    EXPECT_EQ(portrait.m_rightMargin.m_nDecimals, 8);

    const CLabelLayout landscape = sheet.ComputeLayout(height, width, TRUE);
    EXPECT_EQ(landscape.m_nColumns, 8);
    EXPECT_EQ(landscape.m_nRows, 3);
    EXPECT_EQ(landscape.m_leftMargin.Compare(sheet.m_topMargin), 0);
    EXPECT_EQ(landscape.m_labelWidth.Compare(sheet.m_labelHeight), 0);
    EXPECT_EQ(landscape.m_horizontalPitch.Compare(sheet.m_verticalPitch), 0);

    const CLabelLayout small = sheet.ComputeLayout(PrintLength(4), PrintLength(5), FALSE);
    EXPECT_TRUE(small.m_rightMargin.m_bNegative);
    EXPECT_TRUE(small.m_bottomMargin.m_bNegative);

    const CLabelLayout empty;
    EXPECT_EQ(empty.m_nColumns, -1);
    EXPECT_EQ(empty.m_labelWidth.m_nDecimals, 8);
}

TEST(LabelSheetTypeKind, StockSheetsArePutBackUnlessTheUserChangedThem)
{
    CLabelSheetTypeKind kind;
    kind.AddDefaults(0);
    EXPECT_EQ(kind.GetCount(), 41);
    CStringArray stock;
    kind.GetInternalNames(stock);
    ASSERT_EQ(stock.GetSize(), 41);
    EXPECT_STREQ(stock[0], "Avery L7159");
    EXPECT_STREQ(stock[40], "Avery J8651");
    EXPECT_EQ(kind.GetPicture("Avery L7160"), CLabelSheetType::kSheetPicture);
    EXPECT_EQ(kind.GetItemClass(), RUNTIME_CLASS(CLabelSheetType));
    EXPECT_EQ(kind.GetButtonWord(), "Type");
    EXPECT_EQ(kind.GetPluralName(), "Label Sheet Types");
    EXPECT_EQ(kind.GetHelpText().Find('~'), -1);

    // The sheets beyond the dialog's limit of 10 inches are stored as the maker gives them.
    EXPECT_STREQ(StockSheet("Avery J8367").m_verticalPitch.ToText(), "11.37795276");

    CLabelSheetType changed = StockSheet("Avery L7160");
    changed.m_nRows = 6;
    kind.SetItem("Avery L7160", changed.ToText(), CLabelSheetType::kSheetPicture);
    kind.SetItem("Avery L7161", "a2,1,1,ab", CLabelSheetType::kSheetPicture);
    kind.m_items.RemoveKey("Avery J8651");
    kind.AddDefaults(0);
    EXPECT_EQ(kind.GetCount(), 41);
    CLabelSheetType sheet;
    ASSERT_TRUE(sheet.Lookup(kind.m_items, "Avery L7160"));
    EXPECT_EQ(sheet.m_nRows, 6);
    ASSERT_TRUE(sheet.Lookup(kind.m_items, "Avery L7161"));
    EXPECT_EQ(sheet.m_nRows, 6);
    EXPECT_EQ(sheet.m_strDescription, "A4 Address Labels");
    EXPECT_TRUE(sheet.Lookup(kind.m_items, "Avery J8651"));
    EXPECT_FALSE(sheet.Lookup(kind.m_items, "avery j8651")) << "names match exactly";
}

TEST(LabelSheetType, EditWithoutItsDialogChangesNothing)
{
    const LabelSheetTypeEditor previous = SetLabelSheetTypeEditor(nullptr);
    CLabelSheetType sheet = StockSheet("Avery L7162");
    const CLabelSheetType before = StockSheet("Avery L7162");
    EXPECT_FALSE(sheet.Edit(nullptr, "Label Sheet Type", FALSE, 0, 0));
    EXPECT_TRUE(sheet.IsEqual(&before));

    SetLabelSheetTypeEditor([](CLabelSheetType& working, CWnd*, LPCTSTR) {
        working.m_nColumns = 4;
        working.m_nPictureKind = 7;
        return TRUE;
    });
    EXPECT_TRUE(sheet.Edit(nullptr, "Label Sheet Type", FALSE, 0, 0));
    EXPECT_EQ(sheet.m_nColumns, 4);
    EXPECT_EQ(sheet.m_nPictureKind, CLabelSheetType::kSheetPicture) << "the picture stays";
    SetLabelSheetTypeEditor(previous);
}

} // namespace label_sheet_test
