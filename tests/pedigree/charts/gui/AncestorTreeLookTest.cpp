// An animal of a generated herd with five whole generations of ancestors, charted in every style at
// 3, 5 and 8 generations on landscape A4: measured on the reference printer, drawn at 150 dpi into a
// picture and at 600 dpi into a PDF that pdftoppm turns back into a 150 dpi picture. The two pictures
// agree, each style's 5-generation picture agrees with its golden image, and with PELLIDOR_SHOTS set
// the pictures are saved for eyes.

#include "forms/designer/gui/DocFormWnd.h"
#include "forms/model/DocForm.h"
#include "forms/model/FrameStyle.h"
#include "forms/render/gui/DCLayoutDevice.h"
#include "forms/render/gui/FormBoxPainter.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "pedigree/charts/gui/AncestorTreePainter.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/ReferencePrinter.h"
#include "store/namedlists/NamedItemType.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/NeededTools.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFolders.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"
#include "platform/gui/QtText.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kPrinterDpi = 600;
constexpr int kPictureDpi = 150;
// The chart's box on landscape A4: 10.5 by 7 inches from the printable area's corner.
constexpr double kChartWidthInches = 10.5;
constexpr double kChartHeightInches = 7;
constexpr int kCompleteGenerations = 5;
// Pictures agree when few pixels differ much: anti-aliased edges and glyphs move by a pixel.
constexpr int kChannelTolerance = 96;
constexpr double kDifferingShare = 0.02;
// The printed chart scaled onto the drawn one: text is measured at 600 dpi in both but drawn with the
// fonts of each resolution.
constexpr double kSameChartShare = 0.15;

const char* const kStyleNames[] = {"boxes", "table", "variable_table", "bracketed"};

// Whether the animal has every ancestor for the generations.
bool HasCompleteAncestry(const CParentLinkTable& links, int animal, int generations)
{
    if (generations == 0) return true;
    const int father = links.GetFather(animal), mother = links.GetMother(animal);
    return father != CParentLinkTable::kNone && mother != CParentLinkTable::kNone &&
           HasCompleteAncestry(links, father, generations - 1) &&
           HasCompleteAncestry(links, mother, generations - 1);
}

struct CHerd
{
    CHerd()
    {
        GenerateHerd(database, {2000, 1});
        // Forms are shown on the printer/paper configuration they name.
        if (CNamedItemType* configurations = PrinterPaperListOf(&Animals()))
            configurations->m_items.SetAt(CDocForm::kDefaultPrinterPaper, CPrinterPaperConfig().ToText());
        CParentLinkTable links(&Animals());
        links.Rebuild();
        for (int r = Animals().m_allocated.GetHighestMember(); r >= 0 && animal < 0; --r) {
            if (Animals().m_allocated.Contains(r) && HasCompleteAncestry(links, r, kCompleteGenerations))
                animal = r;
        }
    }
    CRegister& Animals() { return database.GetRegister(kHerdAnimals); }

    CHerdDatabase database;
    int animal = -1;
};

CHerd& Herd()
{
    static CHerd herd;
    return herd;
}

// The chart of the herd's animal, filled and laid out on the reference printer.
std::unique_ptr<CPedigreeTreeElement> LaidOutChart(int grid, int generations)
{
    InstallAncestorTreePainter();
    auto chart = std::make_unique<CPedigreeTreeElement>();
    CChartSubject subject;
    subject.generations = generations;
    chart->SetSubject(subject);
    chart->m_style.m_gridStyle = grid;
    chart->m_layoutXRes = chart->m_layoutYRes = kPrinterDpi;
    chart->m_layoutWidth = int(kChartWidthInches * kPrinterDpi);
    chart->m_layoutHeight = int(kChartHeightInches * kPrinterDpi);
    CRegister& animals = Herd().Animals();
    chart->PrepareForRecord(&animals, Herd().animal);
    CReferencePrinterDC printer(EReferencePaper::A4);
    CDCLayoutDevice device(printer);
    CDocForm form;
    chart->LayoutContents(LPARAM(&animals), form, device, chart->m_layoutWidth, chart->m_layoutHeight, -1,
                          -1);
    return chart;
}

// The page's printable corner at the resolution, where the chart's box starts.
CRect ChartOnSheet(int dpi)
{
    const int offset = dpi / 6;
    return CRect(offset, offset, offset + int(kChartWidthInches * dpi),
                 offset + int(kChartHeightInches * dpi));
}

QImage DrawPicture(const CPedigreeTreeElement& chart)
{
    const CDeviceCaps caps = ReferencePrinterCaps(EReferencePaper::A4, true);
    const int width = caps.m_nPhysicalWidth * kPictureDpi / kPrinterDpi;
    const int height = caps.m_nPhysicalHeight * kPictureDpi / kPrinterDpi;
    CDC dc;
    CBitmap bitmap;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, width, height));
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    CFormBoxPainter painter;
    DrawFormBox(dc, chart, CPoint(), ChartOnSheet(kPictureDpi), CRect(0, 0, width, height), kBoxDrawPrinting,
                painter);
    dc.SelectObject(previous);
    return bitmap.GetQImage().convertToFormat(QImage::Format_RGB32);
}

// The chart printed into a PDF on the reference printer and turned into a picture by pdftoppm; a null
// picture when pdftoppm fails.
QImage PrintThroughPdf(const CPedigreeTreeElement& chart, const CString& folder)
{
    const CString pdf = folder + "/chart.pdf";
    {
        CReferencePrinterDC printer(EReferencePaper::A4, pdf, true);
        printer.StartDoc("Ancestors");
        printer.StartPage();
        const CDeviceCaps caps = ReferencePrinterCaps(EReferencePaper::A4, true);
        CRect onPage = ChartOnSheet(kPrinterDpi);
        onPage.OffsetRect(-caps.m_nPhysicalOffsetX, -caps.m_nPhysicalOffsetY);
        CFormBoxPainter painter;
        DrawFormBox(printer, chart, CPoint(), onPage, CRect(0, 0, caps.m_nHorzRes, caps.m_nVertRes),
                    kBoxDrawPrinting, painter);
        printer.EndPage();
        printer.EndDoc();
    }
    QProcess pdftoppm;
    const QString prefix = ToQString(folder) + "/chart";
    pdftoppm.start("pdftoppm",
                   {"-r", QString::number(kPictureDpi), "-png", "-singlefile", ToQString(pdf), prefix});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) return QImage();
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

// The rectangle holding every pixel that is not near white.
QRect InkBounds(const QImage& image)
{
    constexpr int kNearWhite = 200;
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(row[x]) < kNearWhite || qGreen(row[x]) < kNearWhite || qBlue(row[x]) < kNearWhite)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The share of pixels whose colours differ by more than the tolerance in any channel.
double DifferingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return 1;
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += std::abs(qRed(rowA[x]) - qRed(rowB[x])) > kChannelTolerance ||
                         std::abs(qGreen(rowA[x]) - qGreen(rowB[x])) > kChannelTolerance ||
                         std::abs(qBlue(rowA[x]) - qBlue(rowB[x])) > kChannelTolerance;
        }
    }
    return double(differing) / (double(a.width()) * a.height());
}

void SaveForEyes(const QImage& image, const char* name)
{
    if (!ShotFolder().IsEmpty()) image.save(ToQString(ShotFolder()) + "/" + name + ".png");
}

TEST(AncestorTreeLook, EveryStyleAtThreeFiveAndEightGenerations)
{
    REQUIRE_TOOL("pdftoppm");
    ASSERT_GE(Herd().animal, 0) << "no animal of the herd has five whole generations";
    CScratchFolder scratch;
    for (int grid : {kGridBoxes, kGridTable, kGridVariableTable, kGridBracketed}) {
        for (int generations : {3, 5, 8}) {
            SCOPED_TRACE(std::string(kStyleNames[grid]) + " " + std::to_string(generations));
            const auto chart = LaidOutChart(grid, generations);
            ASSERT_TRUE(chart->m_prepareLayout.m_valid);
            const QImage picture = DrawPicture(*chart);
            // Eight generations of boxes or brackets, with room kept around every cell, need more than
            // 150 dpi: their picture says "Too Small To Show".
            const bool framedCells = grid == kGridBoxes || grid == kGridBracketed;
            if (generations < 8 || !framedCells) ASSERT_TRUE(chart->m_drawLayout.m_valid);
            const std::string name =
                std::string("ancestors_") + kStyleNames[grid] + "_" + std::to_string(generations);
            SaveForEyes(picture, name.c_str());

            // Every slot has a cell; the recorded ancestors show their names, the rest the missing text.
            for (size_t slot = 0; slot < chart->m_ancestorTexts.size(); ++slot)
                EXPECT_FALSE(chart->m_ancestorTexts[slot].m_resolvedTexts[0].IsEmpty()) << slot;

            if (generations != kCompleteGenerations) continue;
            const QImage printed = PrintThroughPdf(*chart, scratch.Path());
            if (printed.isNull()) {
                ADD_FAILURE() << "pdftoppm failed";
                continue;
            }
            SaveForEyes(printed, (name + "_pdf").c_str());
            // The device layout keeps whole units per outermost band, so the picture's chart may be a
            // few pixels shorter than the printed one: the two are compared chart to chart.
            const QRect drawnInk = InkBounds(picture), printedInk = InkBounds(printed);
            EXPECT_NEAR(drawnInk.left(), printedInk.left(), 4);
            EXPECT_NEAR(drawnInk.width(), printedInk.width(), 6);
            EXPECT_NEAR(drawnInk.height(), printedInk.height(), 1 << generations);
            const QImage printedChart =
                printed.copy(printedInk)
                    .scaled(drawnInk.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LT(DifferingShare(picture.copy(drawnInk), printedChart), kSameChartShare);

            const QString golden = QString::fromStdString(TestDataFolder() + "/golden/" + name + ".png");
            if (std::getenv("PELLIDOR_UPDATE_GOLDEN")) picture.save(golden);
            const QImage expected = QImage(golden).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(expected.isNull()) << "no golden image " << golden.toStdString();
            EXPECT_LT(DifferingShare(picture, expected), kDifferingShare);
        }
    }
    InstallBoxKindPainter('r', nullptr);
}

// Opens the form window's drawing to the test.
class CChartFormWnd : public CDocFormWnd
{
public:
    using CDocFormWnd::OnDraw;
};

// A form of one 10 by 7 inch ancestor tree, 5 generations as a table, shown for the herd's animal in the
// form view; its picture with PELLIDOR_SHOTS set.
// A name with a word wider than its cell shrinks until it fits whole, rather than being cut at the
// cell's edge by its line or bracket.
TEST(AncestorTreeLook, ANameWiderThanItsCellShrinksToFitWhole)
{
    CRegister& animals = Herd().Animals();
    CParentLinkTable links(&animals);
    links.Rebuild();
    const int father = links.GetFather(Herd().animal);
    const auto rename = [&](const CString& name) {
        BeginTableTransaction(*animals.GetTable(), 1);
        CRecord* record = animals.BeginUpdate(father);
        ASSERT_NE(record, nullptr);
        record->SetFieldText(kHerdAnimalName, name);
        animals.CommitUpdate(record);
        EndTableTransaction(*animals.GetTable(), TRUE, 1, FALSE);
    };
    CString kept;
    {
        CRecordPtr held(&animals, father);
        kept = held->GetFieldText(kHerdAnimalName, CFieldType::kCurrentValues);
    }
    rename("Meadowsweetelderflowerhollybank");
    const auto chart = LaidOutChart(kGridBracketed, 5);
    rename(kept);
    const auto fits = [&](size_t slot) {
        const CRect& cell = chart->m_prepareLayout.m_cellRects[slot];
        for (int area = 0; area < kTextAreaCount; ++area)
            if (chart->m_ancestorTexts[slot].GetLayoutSize(area).cx > cell.Width() - 2 * chart->m_spacingX)
                return false;
        return true;
    };
    for (size_t slot = 0; slot < chart->m_ancestorTexts.size(); ++slot)
        EXPECT_TRUE(fits(slot)) << "slot " << slot;
    EXPECT_EQ(chart->m_ancestorTexts[0].m_resolvedTexts[0].Find("{h-"), -1) << "the texts stay as resolved";
}

TEST(AncestorTreeLook, FormViewShowsTheChartAndItsCellsAnswerWithTheirAncestors)
{
    ASSERT_GE(Herd().animal, 0);
    InstallAncestorTreeElement();
    InstallAncestorTreePainter();
    CDocForm form;
    auto chart = std::make_unique<CPedigreeTreeElement>();
    CChartSubject subject;
    subject.generations = kCompleteGenerations;
    chart->SetSubject(subject);
    for (CBoxSizeSpec* spec : {&chart->m_geometry.m_width, &chart->m_geometry.m_height}) {
        spec->m_kind = kSizeFixed;
        spec->m_amount = MakeMeasurement(spec == &chart->m_geometry.m_width ? 7.5 : 10.0);
    }
    form.AddBox(std::move(chart));

    CChartFormWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, RegisterFormWindowClass(), "chart", WS_POPUP, CRect(0, 0, 800, 1000), nullptr, 0));
    window.SetFormText(form.ToText(), FALSE);
    window.SetRecord(&Herd().Animals(), Herd().animal);
    ASSERT_NE(window.GetForm(), nullptr);
    const auto* shown = dynamic_cast<const CPedigreeTreeElement*>(window.GetForm()->GetBox(0));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_ancestorTexts.size(), size_t(AncestorSlotCount(kCompleteGenerations)));

    const CRect page = window.GetPageRect(0);
    CDC memory;
    CBitmap bitmap;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, page.right + 20, page.bottom + 20));
    CBitmap* previous = memory.SelectObject(&bitmap);
    window.OnDraw(&memory);
    memory.SelectObject(previous);
    SaveForEyes(bitmap.GetQImage(), "ancestors_form_view");

    // Drawing laid the chart out at the screen's size: the mother's cell answers with her key.
    const CAncestorLayout& drawn = shown->m_drawLayout;
    ASSERT_TRUE(drawn.m_valid);
    CString key;
    int code = 0;
    const CRect mother = drawn.m_cellRects[1];
    EXPECT_TRUE(shown->HitTest(
        CPoint(mother.left + 1, mother.top + (drawn.m_laidOutHeight - drawn.m_usedHeight) / 2 + 1), &key,
        &code));
    EXPECT_EQ(key, "Mother");
    EXPECT_EQ(code, kHitAncestorCell);
    window.DestroyWindow();
    InstallBoxKindPainter('r', nullptr);
    InstallFormBoxMaker('r', nullptr);
}

} // namespace
