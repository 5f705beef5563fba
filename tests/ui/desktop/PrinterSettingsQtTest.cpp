/*
 * Carries a settings block onto a QPrinter and reads it back into a new block, then checks that a
 * default block changes nothing on a printer that already has its own settings. PDF output keeps
 * the tests independent of installed printers.
 */
#include "ui/desktop/PrinterSettingsQt.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

TEST(PrinterSettingsQt, ABlocksSettingsGoOntoAPrinterAndComeBack)
{
    CPrinterSettingsBlock settings;
    const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Point);
    settings.m_dPageWidthPoints = a5.width();
    settings.m_dPageHeightPoints = a5.height();
    settings.m_strPageName = "A5";
    // Orientation 1 stands for landscape and colour mode 0 for grey, as the checks on the printer
    // show.
    settings.m_nOrientation = 1;
    settings.m_nResolution = 300;
    settings.m_nColourMode = 0;
    settings.m_nPaperSource = int(QPrinter::Manual);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ApplyPrinterSettings(printer, settings);
    EXPECT_EQ(QPageSize::A5, printer.pageLayout().pageSize().id());
    EXPECT_EQ(QPageLayout::Landscape, printer.pageLayout().orientation());
    EXPECT_EQ(300, printer.resolution());
    EXPECT_EQ(QPrinter::GrayScale, printer.colorMode());

    const CPrinterSettingsBlock read = SettingsOfPrinter(printer);
    // The width stays that of the upright page although the printer is in landscape; the tolerance
    // allows for rounding in points.
    EXPECT_NEAR(a5.width(), read.m_dPageWidthPoints, 0.01);
    EXPECT_EQ(1, read.m_nOrientation);
    EXPECT_EQ(300, read.m_nResolution);
    EXPECT_EQ(0, read.m_nColourMode);
    EXPECT_STREQ("Manual", PaperSourceName(int(QPrinter::Manual)));
    // An unknown source gives an empty name, not a null pointer.
    EXPECT_STREQ("", PaperSourceName(99));
}

TEST(PrinterSettingsQt, UnsetFieldsLeaveThePrintersOwn)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // The default block holds unset fields, so 600 dots per inch and Letter must remain.
    ApplyPrinterSettings(printer, CPrinterSettingsBlock());
    EXPECT_EQ(600, printer.resolution());
    EXPECT_EQ(QPageSize::Letter, printer.pageLayout().pageSize().id());
}

} // namespace
