/*
 * Checks the margin arithmetic and the text lines of a form's printer page. ConfigMarginPixels
 * turns inches into pixels unless its flags switch margins off. FormatPrinterInfoLine joins the
 * optional prefix, the optional name, printer, paper size and paper kind in that order, then adds
 * the colour note if the page's flags ask for it.
 */
#include "forms/designer/gui/FormPrinterPage.h"

#include "store/namedlists/PrinterPaperConfig.h"
#include "text/TermTable.h"
#include "values/FixedDecimal.h"

#include <gtest/gtest.h>

TEST(FormPrinterPage, MarginsAreInchesTimesTheResolutionRoundedHalfUp)
{
    // Left and right scale with the horizontal resolution 600, top and bottom with the vertical
    // 300. So 0.5 × 600 + 0.5 = 300.5 gives 300, and a zero margin stays 0 because 0.5 truncates.
    CPrinterPaperConfig config;
    config.m_leftMargin.FromDouble(0.5);
    config.m_topMargin.FromDouble(0.25);
    config.m_rightMargin.FromDouble(1.0 / 3);
    config.m_bottomMargin.FromDouble(0);
    // 0.25 × 300 + 0.5 = 75.5 and 1/3 × 600 + 0.5 = 200.5 truncate down.
    EXPECT_EQ(ConfigMarginPixels(config, CSize(600, 300), 0), CRect(300, 75, 200, 0));
    EXPECT_EQ(ConfigMarginPixels(config, CSize(600, 300), 2), CRect(300, 75, 200, 0));
    // A form on the whole paper has none.
    EXPECT_EQ(ConfigMarginPixels(config, CSize(600, 300), 1), CRect(0, 0, 0, 0));
    // The lowest bit decides: 3 gives the same as 1, and 2 the same as 0.
    EXPECT_EQ(ConfigMarginPixels(config, CSize(600, 300), 3), CRect(0, 0, 0, 0));
}

TEST(FormPrinterPage, TheInformationLineNamesPrinterPaperAndKindWithTheColourNote)
{
    SFormPrinterPage page;
    page.printer = "Laser on lp0 (default)";
    page.paperSize = "A4, landscape";
    page.paperKind = "Plain paper";
    const CString colourNote = SubstitutedTerms(", ~colour~ output disabled");
    const struct
    {
        int flags;
        BOOL withName, withPrefix;
        CString line;
    } cases[] = {
        {0, FALSE, TRUE, "Printer: Laser on lp0 (default), A4, landscape, Plain paper"},
        {kFormPrinterNoColour, FALSE, TRUE,
         CString("Printer: Laser on lp0 (default), A4, landscape, Plain paper") + colourNote},
        {0, TRUE, FALSE, "Wide: Laser on lp0 (default), A4, landscape, Plain paper"},
        {0, TRUE, TRUE, "Printer: Wide: Laser on lp0 (default), A4, landscape, Plain paper"},
        {0, FALSE, FALSE, "Laser on lp0 (default), A4, landscape, Plain paper"},
    };
    for (const auto& c : cases) {
        page.flags = c.flags;
        EXPECT_EQ(FormatPrinterInfoLine(page, "Wide", c.withName, c.withPrefix), c.line);
    }
    // The expected line above is built from this same note, so its wording needs a check of its
    // own.
    EXPECT_NE(colourNote.Find("output disabled"), -1);
    EXPECT_EQ(colourNote.Find('~'), -1);
}

TEST(FormPrinterPage, PercentSignsInNamesReachTheLineAsThemselves)
{
    SFormPrinterPage page;
    page.printer = "100%s Printer %d";
    page.paperSize = "50% %n";
    page.paperKind = "Labels: %s";
    page.flags = kFormPrinterNoColour;
    const CString line = FormatPrinterInfoLine(page, "%s%s", TRUE, TRUE);
    // The 49 characters end after "Labels: ": 9 for the prefix, 6 for the name, 16 + 2 for the
    // printer, 6 + 2 for the size and 8 here.
    EXPECT_EQ(line.Left(49), "Printer: %s%s: 100%s Printer %d, 50% %n, Labels: ");
    EXPECT_EQ(FormatPrinterErrorLine("No printer %s here"), "* No printer %s here");
}
