/*
 * Translates between a QPrinter and the settings block that is stored. SettingsOfPrinter and
 * ApplyPrinterSettings share one number code for orientation, duplex and colour, so a change to
 * the code in one must be made in the other. When applying, a negative number, or a zero page size
 * or resolution, counts as not set and leaves the printer as it was.
 */
#include "ui/desktop/PrinterSettingsQt.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <iterator>

CPrinterSettingsBlock SettingsOfPrinter(const QPrinter& printer)
{
    CPrinterSettingsBlock settings;
    const QPageLayout layout = printer.pageLayout();
    // The page size is kept apart from the orientation, so its sides are not swapped for
    // landscape: A4 gives about 595 by 842 points either way.
    const QSizeF points = layout.pageSize().size(QPageSize::Point);
    settings.m_dPageWidthPoints = points.width();
    settings.m_dPageHeightPoints = points.height();
    settings.m_strPageName = CString::FromUtf8(layout.pageSize().name().left(64).toStdString());
    settings.m_nOrientation = layout.orientation() == QPageLayout::Landscape ? 1 : 0;
    settings.m_nResolution = printer.resolution();
    // Any other mode, the automatic one included, is stored as 0.
    settings.m_nDuplex = printer.duplex() == QPrinter::DuplexLongSide    ? 1
                         : printer.duplex() == QPrinter::DuplexShortSide ? 2
                                                                         : 0;
    settings.m_nColourMode = printer.colorMode() == QPrinter::Color ? 1 : 0;
    settings.m_nPaperSource = int(printer.paperSource());
    // Whatever the block cannot hold is left to the queue.
    CPrinterSettingsBlock bounded;
    // Writing and reading back yields just what a later reader of the stored block would get.
    bounded.Read(settings.Write());
    return bounded;
}

void ApplyPrinterSettings(QPrinter& printer, const CPrinterSettingsBlock& settings)
{
    // Both sides are needed, since a page with one side missing has no usable size.
    if (settings.m_dPageWidthPoints > 0 && settings.m_dPageHeightPoints > 0) {
        const QSizeF points(settings.m_dPageWidthPoints, settings.m_dPageHeightPoints);
        // The fuzzy match lets a size that is a point or so off a standard one still be taken as
        // that standard size.
        printer.setPageSize(QPageSize(points, QPageSize::Point,
                                      QString::fromUtf8(settings.m_strPageName.ToUtf8()),
                                      QPageSize::FuzzyMatch));
    }
    if (settings.m_nOrientation >= 0)
        printer.setPageOrientation(settings.m_nOrientation == 1 ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    if (settings.m_nResolution > 0) printer.setResolution(settings.m_nResolution);
    if (settings.m_nDuplex >= 0)
        printer.setDuplex(settings.m_nDuplex == 1   ? QPrinter::DuplexLongSide
                          : settings.m_nDuplex == 2 ? QPrinter::DuplexShortSide
                                                    : QPrinter::DuplexNone);
    if (settings.m_nColourMode >= 0)
        printer.setColorMode(settings.m_nColourMode == 1 ? QPrinter::Color : QPrinter::GrayScale);
    // The range is checked before the cast, because a stored number may name no value of the
    // enumeration.
    if (settings.m_nPaperSource >= 0 && settings.m_nPaperSource <= int(QPrinter::LastPaperSource))
        printer.setPaperSource(QPrinter::PaperSource(settings.m_nPaperSource));
}

// The number is the index into the table: 0 gives "Only one", 12 gives "Form source", and 13 or -1
// gives an empty string.
CString PaperSourceName(int source)
{
    // In the order of QPrinter::PaperSource.
    static const char* const names[] = {
        "Only one", "Lower",        "Middle",       "Manual",         "Envelope", "Manual envelope", "Auto",
        "Tractor",  "Small format", "Large format", "Large capacity", "Cassette", "Form source"};
    return source >= 0 && source < int(std::size(names)) ? CString(names[source]) : CString();
}
