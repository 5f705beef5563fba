#include "store/namedlists/PrinterPaperConfig.h"
#include "store/namedlists/PrinterPaperConfigKind.h"

#include "persist/CommaText.h"
#include "persist/GlobalBlockText.h"
#include "persist/GlobalMemory.h"
#include "persist/PreferenceValues.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

namespace printer_paper_test {

CString ConfigEntries(std::initializer_list<const char*> entries)
{
    CStringArray list;
    for (const char* entry : entries)
        list.Add(entry);
    return EncodeStringList(list);
}

class UnitsScope
{
public:
    explicit UnitsScope(int units) : m_nSaved(MeasurementUnits) { MeasurementUnits = units; }
    ~UnitsScope() { MeasurementUnits = m_nSaved; }

private:
    int m_nSaved;
};

CPrinterPaperConfig NamedPrinter()
{
    CPrinterPaperConfig config;
    const BYTE bytes[] = {0x0a, 0x0b, 0xff, 0x00};
    config.SetPrinter("HP Driver", "HP", "lp0", CopyToGlobalBlock(bytes, sizeof bytes));
    return config;
}

} // namespace printer_paper_test

using namespace printer_paper_test;

TEST(PrinterPaperConfig, AFreshConfigurationWritesItsEighteenEntriesAndReadsBackEqual)
{
    UnitsScope inches(0);
    CPrinterPaperConfig config;
    // Runs of equal entries are written once: "b", four empty texts, four margins, "f", the empty
    // label sheet, "f", four gaps and "t" twice.
    EXPECT_STREQ(config.ToText(), "r18,8,1,4:0,4:6,1,0,1,4:4,2:1,b0.5 inff0 int");
    EXPECT_EQ(config.m_nPictureKind, 53);
    CPrinterPaperConfig read;
    read.m_bColour = FALSE;
    ASSERT_TRUE(read.FromText(config.ToText()));
    EXPECT_TRUE(read.IsEqual(&config));

    UnitsScope millimetres(1);
    EXPECT_STREQ(config.ToText(), "r18,8,1,4:0,4:7,1,0,1,4:4,2:1,b12.7 mmff0 mmt");
    ASSERT_TRUE(read.FromText(config.ToText()));
    EXPECT_TRUE(read.IsEqual(&config));
}

TEST(PrinterPaperConfig, APrinterWithItsSettingsBlockRoundTrips)
{
    UnitsScope inches(0);
    CPrinterPaperConfig config = NamedPrinter();
    config.m_bLandscape = TRUE;
    config.m_bCalibrated = TRUE;
    config.m_leftGap.FromDouble(0.25);
    config.m_bColour = FALSE;
    config.SetLabelSheetName("Avery L7160");
    EXPECT_STREQ(config.ToText(), ConfigEntries({"b", "HP Driver", "HP", "lp0", "4:0a0bff00", "0.5 in",
                                                 "0.5 in", "0.5 in", "0.5 in", "t", "Avery L7160", "t",
                                                 "0 in", "0.25 in", "0 in", "0 in", "f", "t"}));
    CPrinterPaperConfig read;
    ASSERT_TRUE(read.FromText(config.ToText()));
    EXPECT_TRUE(read.IsEqual(&config));
    EXPECT_STREQ(read.GetDescription(), "HP on lp0, landscape, label paper - Avery L7160");
    EXPECT_EQ(GlobalSize(read.m_hDevMode), 4u);

    // Capital hexadecimal digits read too; the third state of a flag counts as set.
    ASSERT_TRUE(read.FromText(ConfigEntries({"b", "HP Driver", "HP", "lp0", "4:0A0BFF00", "1", "2 CM", "3 xx",
                                             "", "u", "", "i", "0", "0", "0", "0", "2", "N"})));
    EXPECT_TRUE(GlobalBlocksEqual(read.m_hDevMode, config.m_hDevMode));
    EXPECT_TRUE(read.m_bLandscape);
    EXPECT_TRUE(read.m_bCalibrated);
    EXPECT_TRUE(read.m_bColour);
    EXPECT_FALSE(read.m_bOrientationChangeable);
    EXPECT_STREQ(read.m_leftMargin.ToText(), "0.78740157");
    EXPECT_STREQ(read.m_bottomMargin.ToText(), "3");
    EXPECT_STREQ(read.m_rightMargin.ToText(), "0");
}

TEST(PrinterPaperConfig, TextsThatAreNotValidAreRefused)
{
    const CString blank[] = {"",  "", "",  "",  "0.5", "0.5", "0.5", "0.5",
                             "f", "", "f", "0", "0",   "0",   "0",   "t"};
    auto entries = [&](LPCTSTR version, int count) {
        CStringArray list;
        list.Add(version);
        for (int i = 0; i < count - 1; ++i)
            list.Add(i < 16 ? blank[i] : CString("f"));
        return list;
    };
    CPrinterPaperConfig config;
    // Version "a" has seventeen entries and no orientation flag: the orientation may be changed.
    config.m_bOrientationChangeable = FALSE;
    ASSERT_TRUE(config.FromText(EncodeStringList(entries("a", 17))));
    EXPECT_TRUE(config.m_bOrientationChangeable);
    EXPECT_FALSE(config.FromText(EncodeStringList(entries("a", 18))));
    EXPECT_FALSE(config.FromText(EncodeStringList(entries("b", 17))));
    EXPECT_FALSE(config.FromText(EncodeStringList(entries("c", 18))));
    EXPECT_FALSE(config.FromText(""));
    EXPECT_FALSE(config.FromText("not a comma text"));

    struct
    {
        int entry;
        const char* text;
        bool valid;
    } const cases[] = {
        {5, "half", false},       // a margin that is no measurement
        {13, "x", false},         // nor a gap
        {9, "maybe", false},      // a flag
        {16, "", false},          // colour
        {17, "?", false},         // orientation changeable
        {4, "4:0a0b", true},      // a damaged block is no block, which suits a configuration without names
        {4, "4:0a0bff00", false}, // a block without the printer's names
        {2, "HP", false},         // a printer name without a block
    };
    for (const auto& c : cases) {
        CStringArray list;
        list.Copy(entries("b", 18));
        list[c.entry] = c.text;
        EXPECT_EQ(bool(config.FromText(EncodeStringList(list))), c.valid) << c.entry << " " << c.text;
    }
    CStringArray list;
    list.Copy(entries("b", 18));
    list[1] = "drv";
    list[2] = "HP";
    list[3] = "lp0";
    list[4] = "4:0a0b";
    EXPECT_FALSE(config.FromText(EncodeStringList(list)));
    list[4] = "2:0a0b";
    EXPECT_TRUE(config.FromText(EncodeStringList(list)));
}

TEST(PrinterPaperConfig, GapsCountOnlyWhenCalibratedAndCopiesOwnTheirBlock)
{
    CPrinterPaperConfig a = NamedPrinter();
    CPrinterPaperConfig b = NamedPrinter();
    b.m_topGap.FromDouble(0.1);
    EXPECT_TRUE(a.IsEqual(&b));
    a.m_bCalibrated = b.m_bCalibrated = TRUE;
    EXPECT_FALSE(a.IsEqual(&b));
    b.m_topGap = a.m_topGap;
    EXPECT_TRUE(a.IsEqual(&b));

    CPrinterPaperConfig copy;
    copy.CopyFrom(a);
    ASSERT_NE(copy.m_hDevMode, a.m_hDevMode);
    EXPECT_TRUE(copy.IsEqual(&a));
    static_cast<BYTE*>(GlobalLock(copy.m_hDevMode))[0] = 0x55;
    GlobalUnlock(copy.m_hDevMode);
    EXPECT_FALSE(copy.IsEqual(&a));

    for (auto change : {+[](CPrinterPaperConfig& c) { c.m_strPrinter = "hp"; },
                        +[](CPrinterPaperConfig& c) { c.SetLabelSheetName("avery"); },
                        +[](CPrinterPaperConfig& c) { c.m_bOrientationChangeable = FALSE; },
                        +[](CPrinterPaperConfig& c) { c.m_rightMargin.FromDouble(0.4); }}) {
        CPrinterPaperConfig other(a);
        change(other);
        EXPECT_FALSE(other.IsEqual(&a));
    }
}

TEST(PrinterPaperConfigKind, TheFourStandardConfigurationsAreAlwaysThere)
{
    UnitsScope inches(0);
    CPrinterPaperConfigKind kind;
    kind.AddDefaults(0);
    ASSERT_EQ(kind.GetCount(), 4);
    struct
    {
        const char* name;
        const char* text;
    } const expected[] = {
        {"Default-Portrait", "a18,1,4:0,4:6,1,0,1,4:4,2:1,b0.5 in0.5 in0.5 in0.5 inff0 in0 in0 in0 intf"},
        {"Default-Landscape", "a18,1,4:0,4:6,1,0,1,4:4,2:1,b0.5 in0.5 in0.5 in0.5 intf0 in0 in0 in0 intf"},
        // A tenth of an inch inside each label: the half inch of the paper leaves too little of one.
        {"Default-Labels", "r18,8,1,4:0,4:6,1,11,1,4:4,2:1,b0.1 infAvery L7160f0 int"},
        {"Default-Envelope", "r18,8,1,4:0,4:6,1,0,1,4:4,2:1,b0.5 intf0 int"},
    };
    for (const auto& e : expected) {
        CString text;
        ASSERT_TRUE(kind.m_items.Lookup(e.name, text)) << e.name;
        EXPECT_STREQ(text, e.text) << e.name;
        EXPECT_EQ(kind.GetPicture(e.name), 53);
    }
    CStringArray internal;
    kind.GetInternalNames(internal);
    ASSERT_EQ(internal.GetSize(), 4);
    EXPECT_STREQ(internal[3], "Default-Envelope");
    CStringArray fixed;
    kind.GetFixedNames(fixed);
    EXPECT_EQ(fixed.GetSize(), 0);
    EXPECT_STREQ(kind.GetSingularName(), "Printer/Paper Configuration");

    // A damaged standard text is written afresh; the user's valid changes stay.
    CPrinterPaperConfig changed;
    changed.m_topMargin.FromDouble(1);
    kind.SetItem("Default-Portrait", changed.ToText(), 53);
    kind.SetItem("Default-Labels", "damaged", 53);
    kind.AddDefaults(0);
    CString text;
    kind.m_items.Lookup("Default-Portrait", text);
    EXPECT_EQ(text, changed.ToText());
    kind.m_items.Lookup("Default-Labels", text);
    EXPECT_STREQ(text, expected[2].text);
}

TEST(PrinterPaperConfig, LookupFindsTheExactName)
{
    CPrinterPaperConfigKind kind;
    kind.AddDefaults(0);
    CPrinterPaperConfig config;
    ASSERT_TRUE(config.Lookup(kind.m_items, "Default-Landscape"));
    EXPECT_TRUE(config.m_bLandscape);
    EXPECT_FALSE(config.m_bOrientationChangeable);
    EXPECT_FALSE(config.Lookup(kind.m_items, "default-landscape"));
    EXPECT_STREQ(config.GetPropertiesCaption("Printer/Paper Configuration", TRUE), "Print Margins");
    EXPECT_STREQ(config.GetPropertiesTip("Printer/Paper Configuration", TRUE),
                 "Click here to alter the print margins.");
}
