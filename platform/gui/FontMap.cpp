#include "platform/gui/FontMap.h"

#include "platform/base/String.h"
#include "platform/gui/QtText.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

struct FaceMapping
{
    const char* windows;
    const char* here;
    QFont::StyleHint hint;
};

// Liberation Sans, Serif and Mono share the metrics of Arial, Times New Roman and Courier New; the dialog
// faces are Arial-like in width. DejaVu Sans descends from Vera, whose metrics follow Verdana; it also
// holds the Greek letters that the Symbol face is used for.
constexpr FaceMapping kFaces[] = {
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"MS Shell Dlg", "Liberation Sans", QFont::SansSerif},
    {"MS Shell Dlg 2", "Liberation Sans", QFont::SansSerif},
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Helv", "Liberation Sans", QFont::SansSerif},
    {"Helvetica", "Liberation Sans", QFont::SansSerif},
    {"Tahoma", "Liberation Sans", QFont::SansSerif},
    {"System", "Liberation Sans", QFont::SansSerif},
    {"Small Fonts", "Liberation Sans", QFont::SansSerif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"Times", "Liberation Serif", QFont::Serif},
    {"MS Serif", "Liberation Serif", QFont::Serif},
    {"Tms Rmn", "Liberation Serif", QFont::Serif},
    {"Courier New", "Liberation Mono", QFont::TypeWriter},
    {"Courier", "Liberation Mono", QFont::TypeWriter},
    {"Verdana", "DejaVu Sans", QFont::SansSerif},
    {"Symbol", "DejaVu Sans", QFont::SansSerif},
};

constexpr const char* kDefaultFace = "Liberation Sans";

// The height of a font created without one: the dialog font's character height at 96 dpi.
constexpr int kDefaultPixelHeight = 11;

const FaceMapping* FindFace(LPCTSTR face)
{
    if (!face || !*face) return nullptr;
    for (const FaceMapping& m : kFaces) {
        if (CString(face).CompareNoCase(m.windows) == 0) return &m;
    }
    return nullptr;
}

// The largest character height whose cell (ascent plus descent) is no taller than `cellHeight`: text set
// in lines of the height asked for never overflows them.
int EmForCellHeight(const QFont& font, int cellHeight)
{
    QFont probe(font);
    probe.setPixelSize(1000);
    const QFontMetricsF reference(probe);
    const double cellPerEm = (reference.ascent() + reference.descent()) / 1000.0;
    int em = std::max(1, int(std::ceil(cellHeight / (cellPerEm > 0 ? cellPerEm : 1.0))) + 1);
    for (; em > 1; --em) {
        probe.setPixelSize(em);
        if (QFontMetrics(probe).height() <= cellHeight) break;
    }
    return em;
}

} // namespace

QString MapFaceName(LPCTSTR face)
{
    if (const FaceMapping* m = FindFace(face)) return QString::fromLatin1(m->here);
    if (!face || !*face) return QString::fromLatin1(kDefaultFace);
    return ToQString(face);
}

QFont MakeQFont(LPCTSTR face, int heightPixels, int weight, bool italic, bool underline)
{
    QFont font(MapFaceName(face));
    const FaceMapping* m = FindFace(face);
    font.setStyleHint(m ? m->hint : QFont::SansSerif);
    font.setWeight(QFont::Weight(weight <= 0 ? int(QFont::Normal) : std::min(weight, 1000)));
    font.setItalic(italic);
    font.setUnderline(underline);
    // GDI does not kern; texts measured without kerning keep the widths the layouts were made with.
    font.setKerning(false);

    if (heightPixels == 0) {
        font.setPixelSize(kDefaultPixelHeight);
    } else if (heightPixels < 0) {
        font.setPixelSize(-heightPixels);
    } else {
        font.setPixelSize(EmForCellHeight(font, heightPixels));
    }
    return font;
}
