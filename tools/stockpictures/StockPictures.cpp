/*
 * Draws the stock pictures in black or watermark ink on white and writes each as a sealed BMP
 * under a given folder. StockPictures is the table that drives it: an entry with lines of text is
 * drawn by DrawWords, one without by DrawCavy. Drawing is done on a two-colour image whose ink is
 * chosen only at the end, by Inked. WriteStockPictures then seals the bytes and stores them at the
 * path the entry's name gives.
 */
#include "tools/stockpictures/StockPictures.h"

#include "persist/ByteBlock.h"
#include "persist/SealedFile.h"
#include "pictures/PictureObject.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Drawn large, so that a heading printed at 600 dpi across a page keeps smooth edges.
constexpr int kTextHeightPixels = 220;
// DrawCavy derives the height and all proportions from the width, so the tile is the same drawing
// at a quarter of the size.
constexpr int kCavyWidthPixels = 1200;
constexpr int kTileWidthPixels = 300;
constexpr int kMarginPixels = 24;

QImage TwoColourCanvas(int width, int height)
{
    // One bit per pixel: index 0 is the paper and index 1 the ink. A new QImage has undefined
    // contents, so it has to be filled before anything is drawn.
    QImage image(width, height, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    return image;
}

// The ink is set after drawing: the painter draws on a two-colour image in its colour indexes.
QImage Inked(QImage image, bool watermark)
{
    // Changing the colour table recolours all ink pixels at once without touching the pixels
    // themselves. The added top byte makes the colour opaque.
    if (watermark) image.setColor(1, kWatermarkInk | 0xFF000000u);
    return image;
}

QFont HeadingFont(bool script)
{
    QFont font(script ? "Liberation Serif" : "DejaVu Serif");
    font.setItalic(true);
    font.setBold(script);
    font.setPixelSize(kTextHeightPixels);
    return font;
}

QImage DrawWords(const CStockPicture& picture)
{
    const QFont font = HeadingFont(picture.m_bScript);
    const QFontMetrics metrics(font);
    int width = 0;
    // The widest line sets the width of the picture, and shorter lines are centred within it
    // below.
    for (const std::string& line : picture.m_lines)
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(line)));
    const int lineHeight = metrics.height();
    // The margin is added on both sides: two lines give twice the line height plus 48 pixels.
    QImage image = TwoColourCanvas(width + 2 * kMarginPixels,
                                   lineHeight * int(picture.m_lines.size()) + 2 * kMarginPixels);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::color1);
    int top = kMarginPixels;
    for (const std::string& line : picture.m_lines) {
        painter.drawText(QRect(kMarginPixels, top, width, lineHeight), Qt::AlignCenter,
                         QString::fromStdString(line));
        top += lineHeight;
    }
    return image;
}

// A cavy seen from the side, facing right: a long rounded body, the head low in front, a petal ear, an
// eye left clear and small feet under the body.
QImage DrawCavy(int width)
{
    // The cavy is laid out on a grid 100 wide and 60 high. A width of 1200 gives a unit of 12 and
    // a height of 720; 300 gives 3 and 180.
    const double unit = width / 100.0;
    QImage image = TwoColourCanvas(width, int(60 * unit));
    QPainter painter(&image);
    painter.scale(unit, unit);
    QPainterPath body;
    // Body, head, ear and feet overlap. The default odd-even rule would leave holes where two
    // ellipses cross.
    body.setFillRule(Qt::WindingFill);
    body.addEllipse(QRectF(4, 14, 70, 38));
    body.addEllipse(QRectF(50, 12, 42, 34));
    body.addEllipse(QRectF(20, 44, 10, 10));
    body.addEllipse(QRectF(58, 42, 10, 10));
    body.addEllipse(QRectF(60, 5, 13, 11));
    painter.fillPath(body, Qt::color1);
    // The ear's edge and the eye in the paper's colour.
    painter.setPen(QPen(Qt::color0, 1.5));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so this runs from 190 degrees over 170 to
    // 360, the lower edge of the ear.
    painter.drawArc(QRectF(60, 5, 13, 11), 190 * 16, 170 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color0);
    painter.drawEllipse(QRectF(77, 20, 5, 5));
    return image;
}

bool WriteFile(const std::filesystem::path& path, const CByteBlock& bytes)
{
    std::error_code error;
    // The error code is there to keep this call from throwing. If the folder is missing, opening
    // the file fails and the flush below reports it.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.GetData()), std::streamsize(bytes.GetSize()));
    return bool(file.flush());
}

} // namespace

const std::vector<CStockPicture>& StockPictures()
{
    // Built on the first call and kept, so the returned reference stays valid. The layouts of the
    // stock forms refer to these names, so a renamed entry needs the same change there.
    static const std::vector<CStockPicture> pictures = {
        {"DecorativeText\\PedigreeCertificate\\TwoLine\\Fancy-01.pvg",
         {"Pedigree", "Certificate"},
         true,
         false,
         false},
        {"DecorativeText\\PedigreeCertificate\\OneLine\\Italic-01.pvg",
         {"Pedigree Certificate"},
         false,
         false,
         true},
        {"DecorativeText\\MatingCertificate\\TwoLine\\Fancy-01.pvg",
         {"Mating", "Certificate"},
         true,
         false,
         false},
        {"DecorativeText\\MatingCertificate\\OneLine\\Italic-01.pvg",
         {"Mating Certificate"},
         false,
         false,
         true},
        {"DecorativeText\\MatingAgreement\\Fancy-01.pvg", {"Mating Agreement"}, true, false, false},
        {"DecorativeText\\SaleAgreement\\Fancy-01.pvg", {"Sale Agreement"}, true, false, false},
        {"DecorativeText\\Pedigree\\Italic-01.pvg", {"Pedigree"}, false, false, true},
        {"DecorativeText\\TrialPedigree\\TwoLine\\Italic-01.pvg", {"Trial", "Pedigree"}, false, false, true},
        {"SamplePictures\\SampleWatermark.pvg", {}, false, false, true},
        {"SamplePictures\\SampleWatermark2.pvg", {"Pedigree"}, true, false, true},
        {"SamplePictures\\SampleWatermarkTile.pvg", {}, false, true, true},
        {"SamplePictures\\Ravo.pvg", {}, false, false, true},
    };
    return pictures;
}

std::vector<unsigned char> DrawStockPicture(const CStockPicture& picture)
{
    const QImage image =
        Inked(picture.m_lines.empty() ? DrawCavy(picture.m_bTile ? kTileWidthPixels : kCavyWidthPixels)
                                      : DrawWords(picture),
              picture.m_bWatermark);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

bool WriteStockPictures(const std::string& folder, std::string& error)
{
    for (const CStockPicture& picture : StockPictures()) {
        const std::vector<unsigned char> bmp = DrawStockPicture(picture);
        std::string relative = picture.m_name;
        // The names use backslashes, which would be part of the file name on systems where the
        // separator is a slash.
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const std::filesystem::path path = std::filesystem::path(folder) / relative;
        CByteBlock sealed;
        SealData(bmp.data(), DWORD(bmp.size()), kSealedPictureKey, sealed);
        // An empty drawing counts as a failure and is tested first, so no file is written for it.
        // The loop ends at the first failure, and pictures written before it remain.
        if (bmp.empty() || !WriteFile(path, sealed)) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}
