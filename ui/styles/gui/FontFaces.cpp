#include "ui/styles/gui/FontFaces.h"

#include "platform/gui/QtText.h"

#include <QFontDatabase>

namespace {

std::vector<CFontFace> FacesOfFontDatabase()
{
    std::vector<CFontFace> faces;
    for (const QString& family : QFontDatabase::families()) {
        CFontFace face;
        face.m_strName = FromQString(family);
        face.m_bScalable = QFontDatabase::isScalable(family);
        // Differs from Windows: there are no character sets; a face that writes Latin covers the code
        // page, a symbol face does not.
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        face.m_bAnsi = systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol);
        face.m_bFixedPitch = QFontDatabase::isFixedPitch(family);
        faces.push_back(face);
    }
    return faces;
}

FontFaceSource g_source = &FacesOfFontDatabase;

} // namespace

std::vector<CFontFace> GetInstalledFontFaces()
{
    return g_source();
}

FontFaceSource SetFontFaceSource(FontFaceSource source)
{
    const FontFaceSource previous = g_source;
    g_source = source ? source : &FacesOfFontDatabase;
    return previous;
}
