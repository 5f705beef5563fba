/*
 * Checks the geometry, names and error texts that CreatePrinterContext derives from a
 * configuration, and then the cache that shares such contexts. Creation returns an empty string on
 * success and the error text otherwise. The cache hands out counted uses through
 * GetPrinterPaperDC; a release lowers the count, and a context stays cached until a flush finds it
 * unused. The cache is shared by the whole program, so the expected counts depend on the recording
 * driver emptying it after each test.
 */
#include "print/PrinterContext.h"

#include "print/PrinterContextCache.h"
#include "tests/persist/RecordingUi.h"
#include "tests/print/LabelDatabase.h"
#include "tests/print/RecordingPrinter.h"
#include "values/PrintLength.h"

#include <gtest/gtest.h>

namespace {

class PrinterContextTest : public ::testing::Test
{
protected:
    CRecordingDriverInstalled m_printers;
    CLabelDatabase m_database;
};

TEST_F(PrinterContextTest, PlainPaperHasOneAreaInsideTheMarginsOfTheDriversSheet)
{
    CPrinterContext context;
    ASSERT_EQ("", CreatePrinterContext(context, &m_database.m_document, m_database.Portrait(), 0));
    EXPECT_EQ("Office", context.m_strDevice);
    EXPECT_EQ("Plain paper", context.m_strPaperDescription);
    EXPECT_EQ("A4, portrait", context.m_strPaperName);
    EXPECT_EQ("Tray 1", context.m_strTrayName);
    // The device reports 32 bits, but the context holds 24.
    EXPECT_EQ(24, context.m_nColourDepth);
    // The printable area's corner is the origin, so the sheet begins 100 pixels before it and ends
    // at 4961 - 100 = 4861 and 7016 - 100 = 6916.
    EXPECT_EQ(CRect(-100, -100, 4861, 6916), context.m_rcDriverPaper);
    EXPECT_EQ(context.m_rcDriverPaper, context.m_rcPaper);
    // 0.25 inch at 600 dpi is 150 pixels.
    EXPECT_EQ(CRect(50, 50, 4711, 6766), context.m_rcPrinting);
    ASSERT_EQ(1u, context.m_printingAreas.size());
    EXPECT_EQ(context.m_rcPrinting, context.m_printingAreas[0]);
    EXPECT_EQ(context.m_rcPaper, context.m_sheetAreas[0]);
    EXPECT_EQ(1, context.m_nRows);
    EXPECT_EQ(1, context.m_nColumns);
    EXPECT_EQ(0, context.m_nFlags);
}

// Two ways to the same result: margins of 0.25 inch with the option set, and margins of zero
// without it. No document is needed for plain paper.
TEST_F(PrinterContextTest, MarginsAreIgnoredWithOptionBitZeroOrWhenZero)
{
    CPrinterContext ignored;
    ASSERT_EQ("", CreatePrinterContext(ignored, nullptr, m_database.Portrait(), kPrinterIgnoreMargins));
    EXPECT_EQ(ignored.m_rcPaper, ignored.m_rcPrinting);

    CPrinterPaperConfig none = m_database.Portrait();
    none.m_leftMargin = none.m_topMargin = none.m_rightMargin = none.m_bottomMargin = PrintLength(0);
    CPrinterContext zero;
    ASSERT_EQ("", CreatePrinterContext(zero, nullptr, none, 0));
    EXPECT_EQ(zero.m_rcPaper, zero.m_rcPrinting);
    EXPECT_EQ(zero.m_paperWidth.ToDouble(), zero.m_printingWidth.ToDouble());
}

TEST_F(PrinterContextTest, CalibratedGapsReplaceTheDriversAndRoundHalfUp)
{
    CPrinterPaperConfig config = m_database.Portrait();
    config.m_bCalibrated = TRUE;
    config.m_leftGap = config.m_topGap = config.m_rightGap = config.m_bottomGap = PrintLength(0);
    CPrinterContext context;
    ASSERT_EQ("", CreatePrinterContext(context, nullptr, config, kPrinterIgnoreMargins));
    // With gaps of zero the paper shrinks to the device's printable size, 4961 - 200 by 7016 -
    // 200. The driver's own sheet is kept unchanged beside it.
    EXPECT_EQ(CRect(0, 0, 4761, 6816), context.m_rcPaper);
    EXPECT_EQ(CRect(-100, -100, 4861, 6916), context.m_rcDriverPaper);

    // 0.10075 inch at 600 dpi is 60.45 pixels, 60; 0.10092 is 60.552, 61.
    config.m_leftGap = PrintLength(0.10075);
    config.m_topGap = PrintLength(0.10092);
    // The same context is filled a second time, and the new gaps replace the earlier results.
    ASSERT_EQ("", CreatePrinterContext(context, nullptr, config, kPrinterIgnoreMargins));
    EXPECT_EQ(-60, context.m_rcPaper.left);
    EXPECT_EQ(-61, context.m_rcPaper.top);
}

TEST_F(PrinterContextTest, ALabelSheetGivesOneAreaPerLabelInRowOrder)
{
    CPrinterPaperConfig config = m_database.Labels();
    // Only there for the last check: a configuration without colour sets kPrinterMonochrome in the
    // flags.
    config.m_bColour = FALSE;
    CPrinterContext context;
    ASSERT_EQ("", CreatePrinterContext(context, &m_database.m_document, config, 0));
    EXPECT_EQ("Labels: Avery L7160, Address", context.m_strPaperDescription);
    EXPECT_EQ(7, context.m_nRows);
    EXPECT_EQ(3, context.m_nColumns);
    ASSERT_EQ(21u, context.m_printingAreas.size());
    ASSERT_EQ(21u, context.m_sheetAreas.size());
    // 0.72 cm and 1.59 cm from the sheet's edge, which lies 100 pixels outside the printable area.
    const int left = int(0.72 / 2.54 * 600 + 0.5) - 100, top = int(1.59 / 2.54 * 600 + 0.5) - 100;
    EXPECT_EQ(left, context.m_sheetAreas[0].left);
    EXPECT_EQ(top, context.m_sheetAreas[0].top);
    // The second is the top row's second label, the fourth the second row's first.
    EXPECT_EQ(context.m_sheetAreas[0].top, context.m_sheetAreas[1].top);
    // The horizontal pitch is larger than the label's width, which leaves a gap between columns.
    // The vertical pitch equals the height, so below each row the next begins at once.
    EXPECT_GT(context.m_sheetAreas[1].left, context.m_sheetAreas[0].right);
    EXPECT_EQ(context.m_sheetAreas[0].left, context.m_sheetAreas[3].left);
    EXPECT_EQ(context.m_sheetAreas[0].bottom, context.m_sheetAreas[3].top);
    // Without margins a label's printing area is its outline.
    EXPECT_EQ(context.m_sheetAreas[20], context.m_printingAreas[20]);
    // A label is 1.5 inches or 900 pixels high; seven rows from 276 end at 6576, well above the
    // paper's bottom at 6916.
    EXPECT_LE(context.m_sheetAreas[20].bottom, context.m_rcPaper.bottom);
    EXPECT_EQ(kPrinterMonochrome, context.m_nFlags);
}

// On a label sheet the margins apply to each label and not to the sheet: 0.1 inch is 60 pixels off
// every side. Index 4 is the middle label of the second row.
TEST_F(PrinterContextTest, LabelMarginsMoveEachAreaInsideItsLabel)
{
    CPrinterPaperConfig config = m_database.Labels();
    config.m_leftMargin = config.m_topMargin = config.m_rightMargin = config.m_bottomMargin =
        PrintLength(0.1);
    CPrinterContext context;
    ASSERT_EQ("", CreatePrinterContext(context, &m_database.m_document, config, 0));
    CRect inside = context.m_sheetAreas[4];
    inside.DeflateRect(60, 60);
    EXPECT_EQ(inside, context.m_printingAreas[4]);
}

// The sheet type is looked up in the document. With none to ask, the label sheet's name is passed
// over without an error and there is one area instead of 21.
TEST_F(PrinterContextTest, WithoutADocumentALabelConfigurationIsPlainPaper)
{
    CPrinterContext context;
    ASSERT_EQ("", CreatePrinterContext(context, nullptr, m_database.Labels(), 0));
    EXPECT_EQ("Plain paper", context.m_strPaperDescription);
    EXPECT_EQ(1u, context.m_printingAreas.size());
}

// Goes through the failures one after another with the same context. Settings made for one step
// stay in force for the next, so the order of the steps matters.
TEST_F(PrinterContextTest, FailuresGiveTheirTextsAndNoDevice)
{
    CPrinterContext context;
    m_database.DeleteSheetType();
    EXPECT_EQ("invalid/unknown label sheet type 'Avery L7160'",
              CreatePrinterContext(context, &m_database.m_document, m_database.Labels(), 0));
    EXPECT_EQ(nullptr, context.m_pDevice);

    CPrinterPaperConfig missing = m_database.Portrait();
    missing.SetPrinter("CUPS", "Missing", "CUPS:", nullptr);
    // The driver's own text is passed on in quotes.
    EXPECT_EQ("'no such printer'", CreatePrinterContext(context, nullptr, missing, 0));

    m_printers.m_driver.m_bNoDefaults = TRUE;
    EXPECT_EQ("unable to create default printer data settings: 'no settings'",
              CreatePrinterContext(context, nullptr, m_database.Portrait(), 0));

    // m_bNoDefaults is still set, so this also shows that the default printer is looked for before
    // its settings are.
    m_printers.m_driver.m_strDefault.Empty();
    EXPECT_EQ("system default printer not set",
              CreatePrinterContext(context, nullptr, m_database.Portrait(), 0));
}

class PrinterContextCacheTest : public PrinterContextTest
{
};

// The second configuration is built anew, so a match depends on its contents and not on its
// address. Three requests make two devices, because the options are part of what is compared.
TEST_F(PrinterContextCacheTest, EqualConfigurationsShareAContextAndOptionsMakeAnother)
{
    const CPrinterPaperConfig config = m_database.Portrait();
    CPrinterContext* first = GetPrinterPaperDC(&m_database.m_document, config, 0, nullptr);
    CPrinterContext* again = GetPrinterPaperDC(&m_database.m_document, m_database.Portrait(), 0, nullptr);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, again);
    EXPECT_EQ(2, GetPrinterPaperDCUseCount(first));
    CPrinterContext* ignoring =
        GetPrinterPaperDC(&m_database.m_document, config, kPrinterIgnoreMargins, nullptr);
    EXPECT_NE(first, ignoring);
    EXPECT_EQ(2, m_printers.m_driver.m_log.devicesMade);
    // The paper names were asked once for the one printer and settings.
    EXPECT_EQ(1, m_printers.m_driver.m_nNameQueries);
}

TEST_F(PrinterContextCacheTest, AHitSwapsWithTheFirstEntry)
{
    // Each differs from the first in one setting, which is enough for a context of its own.
    CPrinterPaperConfig configs[3] = {m_database.Portrait(), m_database.Portrait(), m_database.Portrait()};
    configs[1].m_bLandscape = TRUE;
    configs[2].m_bColour = FALSE;
    CPrinterContext* made[3];
    for (int i = 0; i < 3; ++i)
        made[i] = GetPrinterPaperDC(nullptr, configs[i], 0, nullptr);
    // Each new one went in front: made[2], made[1], made[0].
    ASSERT_EQ(made[0], GetCachedPrinterPaperDC(2));
    EXPECT_EQ(made[0], GetPrinterPaperDC(nullptr, configs[0], 0, nullptr));
    // The hit at place 2 trades places with the entry at 0, turning 2, 1, 0 into 0, 1, 2. Moving
    // it to the front and shifting the others would have given 0, 2, 1.
    EXPECT_EQ(made[0], GetCachedPrinterPaperDC(0));
    EXPECT_EQ(made[1], GetCachedPrinterPaperDC(1));
    EXPECT_EQ(made[2], GetCachedPrinterPaperDC(2));
}

TEST_F(PrinterContextCacheTest, AFlushDestroysOnlyTheContextsNobodyHolds)
{
    CPrinterPaperConfig landscape = m_database.Portrait();
    landscape.m_bLandscape = TRUE;
    CPrinterContext* released = GetPrinterPaperDC(nullptr, m_database.Portrait(), 0, nullptr);
    CPrinterContext* held = GetPrinterPaperDC(nullptr, landscape, 0, nullptr);
    ReleasePrinterPaperDC(released);
    // Releasing null or a context the cache does not know changes nothing.
    ReleasePrinterPaperDC(nullptr);
    CPrinterContext unknown;
    ReleasePrinterPaperDC(&unknown);
    FlushPrinterPaperDCs();
    ASSERT_EQ(1, GetPrinterPaperDCCount());
    EXPECT_EQ(held, GetCachedPrinterPaperDC(0));
    // The pointer is no longer valid here and serves only as a key; -1 means that the cache has no
    // such context.
    EXPECT_EQ(-1, GetPrinterPaperDCUseCount(released));

    // The list of printers flushes only when it changes.
    ReleasePrinterPaperDC(held);
    FlushPrinterPaperDCsIfChanged("Office");
    EXPECT_EQ(0, GetPrinterPaperDCCount());
    GetPrinterPaperDC(nullptr, landscape, 0, nullptr);
    ReleasePrinterPaperDC(GetCachedPrinterPaperDC(0));
    // The text is the same as in the call before, so the context stays cached although nobody
    // holds it.
    FlushPrinterPaperDCsIfChanged("Office");
    EXPECT_EQ(1, GetPrinterPaperDCCount());
}

// The error text is written either way: a failure replaces the old text, and a success empties it,
// so callers need not clear it first.
TEST_F(PrinterContextCacheTest, AFailureCachesNothingAndGivesItsText)
{
    m_database.DeleteSheetType();
    CString error = "old";
    EXPECT_EQ(nullptr, GetPrinterPaperDC(&m_database.m_document, m_database.Labels(), 0, &error));
    EXPECT_EQ("invalid/unknown label sheet type 'Avery L7160'", error);
    EXPECT_EQ(0, GetPrinterPaperDCCount());
    EXPECT_NE(nullptr, GetPrinterPaperDC(&m_database.m_document, m_database.Portrait(), 0, &error));
    EXPECT_EQ("", error);
}

} // namespace
