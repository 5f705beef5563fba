/*
 * Turns a PDF page into a QImage through a PNG written by pdftoppm, and measures pictures pixel by
 * pixel against golden files. Both paths convert to RGB32, so comparisons see one format.
 */
#include "tests/support/PagePictures.h"

#include "tests/support/ModalDialogs.h"
#include "tests/support/TestFolders.h"
#include "platform/gui/QtText.h"

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A channel difference of 64 still counts as equal; 65 does not.
constexpr int kChannelTolerance = 64;
// The share must stay below this: of 20000 pixels, 199 may differ, 200 fail.
constexpr double kDifferingShare = 0.01;

} // namespace

// Both pictures must have the same size, since a's bounds index b too; ExpectLooksAsKept asserts
// that first.
double DifferingShare(const QImage& a, const QImage& b)
{
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > kChannelTolerance ||
                std::abs(qGreen(p) - qGreen(q)) > kChannelTolerance ||
                std::abs(qBlue(p) - qBlue(q)) > kChannelTolerance)
                ++differing;
        }
    return double(differing) / (double(a.width()) * a.height());
}

QImage PdfPageAsPicture(const CString& pdf, int page, int dpi, const CString& prefix)
{
    QProcess pdftoppm;
    const QString number = QString::number(page);
    // With -singlefile the output is named prefix.png without a page number, the name read back
    // below.
    pdftoppm.start("pdftoppm", {"-r", QString::number(dpi), "-f", number, "-l", number, "-png", "-singlefile",
                                ToQString(pdf), ToQString(prefix)});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) return QImage();
    return QImage(ToQString(prefix) + ".png").convertToFormat(QImage::Format_RGB32);
}

void ExpectLooksAsKept(const QImage& shown, const char* name)
{
    const QImage picture = shown.convertToFormat(QImage::Format_RGB32);
    // Saved before any comparison, so the copy exists even when the test fails.
    if (!ShotFolder().IsEmpty()) picture.save(ToQString(ShotFolder()) + "/" + name);
    const QString path =
        QString::fromStdString((std::filesystem::path(TestDataFolder()) / "golden" / name).string());
    // Any value counts, even 0 or empty.
    if (std::getenv("PELLIDOR_UPDATE_GOLDEN")) {
        EXPECT_TRUE(picture.save(path)) << name;
        return;
    }
    const QImage kept = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(kept.isNull()) << name << " is not kept";
    ASSERT_EQ(picture.size(), kept.size()) << name;
    EXPECT_LT(DifferingShare(picture, kept), kDifferingShare) << name;
}
