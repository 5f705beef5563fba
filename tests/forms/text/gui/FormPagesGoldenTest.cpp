// A form as the breeder sees it saved: a page border, a framed box of the record's name and a faded
// watermark tiled inside the border, saved for three records as PNG pages and kept against a picture
// looked at by eye. Text may differ by a pixel between font versions, so the pages are compared within
// a small tolerance.

#include "forms/text/gui/SaveFormAsDlg.h"

#include "forms/model/StockFrameStyles.h"
#include "forms/model/TextBoxes.h"
#include "pictures/ImageFile.h"
#include "platform/gui/ComboBox.h"
#include "resources/text_forms.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "tests/print/gui/PdfPrinters.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/NeededTools.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFolders.h"
#include "values/PrintLength.h"
#include "platform/gui/QtText.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// A pale tile of 12 x 12 pixels with a darker corner square, as a BMP.
CString WriteTile(const CScratchFolder& folder)
{
    CImageFile tile;
    tile.Create(12, 12, 24, kImageTypeBmp);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            BYTE* pixel = tile.GetBits() + y * tile.GetStride() + 3 * x;
            const bool corner = x < 4 && y < 4;
            pixel[0] = corner ? 40 : 200, pixel[1] = corner ? 120 : 220, pixel[2] = corner ? 40 : 200;
        }
    const CString path = folder.Path("tile.bmp");
    tile.SaveToFile(path, kImageTypeBmp);
    return path;
}

CString GoldenForm(const CString& tile, BOOL bleed)
{
    CDocForm form;
    form.m_settings.m_pageBorder = *FindStockFrameStyle("Frame - Double Line With Hollow Corners");
    form.m_settings.m_watermarkFromFile = 1;
    form.m_settings.m_watermarkFile = tile;
    form.m_settings.m_watermarkTiling = kWatermarkTiledCut;
    form.m_settings.m_watermarkStretch = 0;
    form.m_settings.m_bleed = bleed;
    form.m_settings.m_dpi = 75;
    auto box = std::make_unique<CTextBox>();
    box->m_geometry.m_name = "Name";
    box->m_geometry.m_width.m_kind = box->m_geometry.m_height.m_kind = kSizeFixed;
    box->m_geometry.m_width.m_amount = MakeMeasurement(4);
    box->m_geometry.m_height.m_amount = MakeMeasurement(1);
    box->m_geometry.m_frame = GetSingleLineFrameStyle();
    box->m_contents.m_areas.SetArea(0, "Default", "<Name>");
    form.AddBox(std::move(box));
    return form.ToText();
}

struct CGoldenLists
{
    ~CGoldenLists() { CDocumentCollection::SetMaker(previous); }
    CDocumentCollection::Maker previous = InstallNamedListCollections();
};

class CGoldenDatabase : private CGoldenLists, public CDatabaseDocument
{
    CPdfPrinters m_printers;

public:
    CGoldenDatabase()
    {
        NotifyConfigChanged();
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        FillTestRegister(m_register, 3);
    }
    CRegister m_register;
};

// Pixels of the two pages that differ by more than a quarter of the range in some channel.
int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64 ||
                std::abs(qBlue(p) - qBlue(q)) > 64)
                ++differing;
        }
    return differing;
}

// Page `page` of a PDF file as a picture of `dpi` by pdftoppm, written beside `prefix`; a null picture,
// with the test failed and what pdftoppm said, when it does not finish in a minute or fails.
QImage PdfPageAsPicture(const CString& pdf, int page, int dpi, const CString& prefix)
{
    QProcess pdftoppm;
    const QString number = QString::number(page);
    pdftoppm.start("pdftoppm", {"-r", QString::number(dpi), "-f", number, "-l", number, "-png", "-singlefile",
                                ToQString(pdf), ToQString(prefix)});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitStatus() != QProcess::NormalExit ||
        pdftoppm.exitCode() != 0) {
        pdftoppm.kill();
        ADD_FAILURE() << "pdftoppm failed on " << pdf.ToUtf8() << ": "
                      << pdftoppm.readAllStandardError().toStdString();
        return QImage();
    }
    return QImage(ToQString(prefix) + ".png").convertToFormat(QImage::Format_RGB32);
}

// Saves every record of the database with the form; the names of the files written.
std::vector<std::string> SaveEveryRecord(CGoldenDatabase& database, const CString& form, const CString& path)
{
    auto& forms = static_cast<CFormListType&>(database.m_register.GetFormListType(kFormKindDocument));
    forms.SetItem("Golden", form, -1);
    CSaveFormAsDlg dialog(&database.m_register, nullptr, "Golden", nullptr, 1);
    dialog.m_scope.m_nKind = CRecordIterator::kAllInRegister;
    dialog.m_background = RGB(255, 255, 255);
    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_SAVE_FORM_FILE, path);
        open->SetDlgItemText(IDC_SAVE_FORM_MARGIN, "0");
        static_cast<CComboBox*>(open->GetDlgItem(IDC_SAVE_FORM_SIZE))->SetCurSel(5);
        ClickButton(open, IDOK);
        if (open->IsWindowVisible()) open->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path.ToUtf8()).parent_path()))
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FormPagesGolden, ThreeRecordsSavedAsPagesMatchThePageLookedAtByEye)
{
    CMessageRecorder messages{IDOK};
    CGoldenDatabase database;
    CScratchFolder folder;
    const CString tile = WriteTile(folder);
    std::filesystem::create_directories(folder / "inside");
    std::filesystem::create_directories(folder / "bleed");
    EXPECT_EQ(SaveEveryRecord(database, GoldenForm(tile, FALSE), folder.Path("inside/card.png")),
              (std::vector<std::string>{"card_1.png", "card_2.png", "card_3.png"}));
    EXPECT_EQ(SaveEveryRecord(database, GoldenForm(tile, TRUE), folder.Path("bleed/card.png")).size(), 3u);
    // The PDF road: one record a page.
    SaveEveryRecord(database, GoldenForm(tile, FALSE), folder.Path("card.pdf"));
    const std::string pdf = ReadBytes(folder.Path("card.pdf"));
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_EQ(pages, 3);
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];

    const QImage inside(QString::fromStdString((folder / "inside/card_2.png").string()));
    const QImage bleed(QString::fromStdString((folder / "bleed/card_2.png").string()));
    const CString shots = ShotFolder();
    if (!shots.IsEmpty()) {
        std::filesystem::copy_file(folder / "card.pdf", (shots + "/form-pages.pdf").ToUtf8(),
                                   std::filesystem::copy_options::overwrite_existing);
        inside.save(QString::fromStdString(std::string(LPCTSTR(shots)) + "/form-pages-inside.png"));
        bleed.save(QString::fromStdString(std::string(LPCTSTR(shots)) + "/form-pages-bleed.png"));
    }
    // Without bleed the tiles stop inside the page border; with it they reach under the border's lines.
    ASSERT_EQ(inside.size(), bleed.size());
    const QRgb white = qRgb(255, 255, 255);
    int underBorder = 0;
    for (int x = 0; x < 12; ++x)
        for (int y = inside.height() / 2; y < inside.height() / 2 + 12; ++y)
            if (inside.pixel(x, y) == white && bleed.pixel(x, y) != white) ++underBorder;
    EXPECT_GT(underBorder, 0);

    const QImage golden(QString::fromStdString(TestDataFolder() + "/golden/form-pages-inside.png"));
    ASSERT_FALSE(golden.isNull()) << "the golden page is missing";
    ASSERT_EQ(golden.size(), inside.size());
    EXPECT_LT(DifferingPixels(golden, inside), golden.width() * golden.height() / 100);
}

// The pages printed to PDF and saved as pictures agree: on a configuration without margins both put the
// form on the whole sheet, the pictures inside their edge and shadow. The PDF's second page is turned into
// a picture at the pages' resolution by pdftoppm, and both are softened before they are compared, since
// text and tile edges fall on other pixels at the printer's resolution.
TEST(FormPagesGolden, ThePicturePagesShowWhatThePdfPagesShow)
{
    REQUIRE_TOOL("pdftoppm");
    CMessageRecorder messages{IDOK};
    CGoldenDatabase database;
    CScratchFolder folder;
    CPrinterPaperConfig edgeToEdge;
    edgeToEdge.m_topMargin = edgeToEdge.m_leftMargin = edgeToEdge.m_bottomMargin = edgeToEdge.m_rightMargin =
        PrintLength(0);
    PrinterPaperListOf(&database.m_register)->m_items.SetAt("Edge To Edge", edgeToEdge.ToText());
    CDocForm form;
    ASSERT_TRUE(form.FromText(GoldenForm(WriteTile(folder), FALSE)));
    form.m_settings.m_printerPaperName = "Edge To Edge";
    std::filesystem::create_directories(folder / "pictures");
    EXPECT_EQ(SaveEveryRecord(database, form.ToText(), folder.Path("pictures/card.png")).size(), 3u);
    SaveEveryRecord(database, form.ToText(), folder.Path("card.pdf"));
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];

    const QImage printed = PdfPageAsPicture(folder.Path("card.pdf"), 2, 75, folder.Path("card-printed"));
    ASSERT_FALSE(printed.isNull()) << "pdftoppm wrote no readable picture of the PDF's second page";
    const QImage saved(QString::fromStdString((folder / "pictures/card_2.png").string()));
    const QImage sheet = saved.copy(1, 1, saved.width() - 3, saved.height() - 3);
    // The PDF's page size in points may round to a pixel more.
    ASSERT_LE(std::abs(printed.width() - sheet.width()), 1);
    ASSERT_LE(std::abs(printed.height() - sheet.height()), 1);
    const QSize common(std::min(printed.width(), sheet.width()), std::min(printed.height(), sheet.height()));
    const auto soften = [&common](const QImage& page) {
        return page.copy(QRect(QPoint(), common))
            .scaled(common / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage a = soften(printed), b = soften(sheet);
    const CString shots = ShotFolder();
    if (!shots.IsEmpty()) {
        printed.save(ToQString(shots) + "/form-pages-edge-printed.png");
        saved.save(ToQString(shots) + "/form-pages-edge-saved.png");
    }
    EXPECT_LT(DifferingPixels(a, b), a.width() * a.height() / 100);
}

} // namespace
