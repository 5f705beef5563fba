// The "Calibrate Printer" dialog: the driver's gaps in its sentence and, until a calibration, in its
// edits; the gaps' range; no printer; and the test page, counted on a printer of known border and
// looked at in a rendering of the PDF stand-in's file.

#include "app/gui/CalibratePrinterDlg.h"

#include "persist/GlobalBlockText.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/Dialog.h"
#include "print/PrinterContextCache.h"
#include "print/PrinterDevice.h"
#include "print/gui/EnginePrinting.h"
#include "resources/calibrate_printer.h"
#include "resources/dialogs_framework.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/PrinterPaperConfigKind.h"
#include "tests/print/gui/PdfPrinters.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "values/PrintLength.h"
#include "platform/gui/QtText.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 600 dpi letter-size printer whose unprintable border is 150 pixels at the sides and 120 at the top
// and bottom. It draws nowhere; it notes the documents started and counts their pages.
class CBorderedDevice : public CPrinterDevice
{
public:
    // Holds references to the driver's list and counter, not copies, so the notes outlast the
    // device. The driver must therefore outlive each device it makes.
    explicit CBorderedDevice(std::vector<std::string>& documents, int& pages)
        : m_documents(documents), m_nPages(pages)
    {
    }
    CPrinterDeviceCaps GetCaps() const override
    {
        CPrinterDeviceCaps caps;
        // At 600 dots an inch the paper is 5100 / 600 = 8.5 by 6600 / 600 = 11 inches. The left
        // gap is 150 / 600 = 0.25 in and the top gap 120 / 600 = 0.2 in.
        caps.m_nDpiX = caps.m_nDpiY = 600;
        caps.m_nPhysicalWidth = 5100;
        caps.m_nPhysicalHeight = 6600;
        caps.m_nOffsetX = 150;
        caps.m_nOffsetY = 120;
        // Taking off twice the offset leaves equal gaps on opposite sides: 5100 - 150 - 4800 = 150
        // pixels at the right, and likewise 120 at the bottom.
        caps.m_nPrintableWidth = caps.m_nPhysicalWidth - 300;
        caps.m_nPrintableHeight = caps.m_nPhysicalHeight - 240;
        caps.m_nColourDepth = 24;
        return caps;
    }
    BOOL StartDoc(LPCTSTR name) override
    {
        m_documents.push_back(name);
        return TRUE;
    }
    BOOL StartPage() override
    {
        ++m_nPages;
        return TRUE;
    }
    BOOL EndPage() override { return TRUE; }
    void EndDoc() override {}
    void AbortDoc() override {}
    int GetLineHeight(const CTextStyle&) override { return 100; }
    void DrawBandText(const CString&, const CRect&, int, const CTextStyle&) override {}

private:
    std::vector<std::string>& m_documents;
    int& m_nPages;
};

class CBorderedDriver : public CPrinterDriver
{
public:
    BOOL GetDefaultPrinter(CString& driver, CString& device, CString& port) override
    {
        driver = device = "Bordered";
        port = "CUPS:";
        return TRUE;
    }
    // One byte is enough for the settings block, since no other method of this driver reads the
    // block it is handed.
    HGLOBAL GetPrinterDefaults(LPCTSTR, LPCTSTR, CString&) override { return CopyToGlobalBlock("b", 1); }
    void GetPaperAndBinNames(LPCTSTR, LPCTSTR, HGLOBAL, CString&, CString&) override {}
    std::unique_ptr<CPrinterDevice> CreateDevice(LPCTSTR, LPCTSTR, LPCTSTR, HGLOBAL, BOOL, CString&) override
    {
        return std::make_unique<CBorderedDevice>(m_documents, m_nPages);
    }

    // Kept in the driver because devices come and go; the documents and pages of all its devices
    // add up here over one test.
    std::vector<std::string> m_documents;
    int m_nPages = 0;
};

class CalibratePrinter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nSavedUnits = MeasurementUnits;
        m_pPreviousDriver = SetPrinterDriver(&m_driver);
        m_database.NotifyConfigChanged();
    }
    void TearDown() override
    {
        // The dialog gives its context back first, so that no test finds another's in the cache.
        m_pDialog.reset();
        // Contexts in the cache may still hold devices that refer to m_driver, so they are flushed
        // before the previous driver returns and the fixture is destroyed.
        FlushPrinterPaperDCs();
        SetPrinterDriver(m_pPreviousDriver);
        MeasurementUnits = m_nSavedUnits;
        CDocumentCollection::SetMaker(m_previousMaker);
    }

    // Returns a copy, so a case can alter its configuration without touching the database's. A
    // name that is not found is reported as a failure, but the case goes on with a default
    // configuration.
    CPrinterPaperConfig Standard(LPCTSTR name)
    {
        CPrinterPaperConfig config;
        const auto* configs = m_database.GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs);
        EXPECT_TRUE(config.Lookup(*const_cast<CDocumentCollection*>(configs)->GetItemTexts(), name));
        return config;
    }
    // The dialog on a copy of the configuration; `action` runs once it shows. Its result.
    INT_PTR Run(const CPrinterPaperConfig& config, std::function<void(CDialog*)> action)
    {
        // The dialog stays in the fixture after it closes, so that a case can still read m_config.
        // The action is armed before DoModal, which does not return until the dialog has ended.
        m_pDialog = std::make_unique<CCalibratePrinterDlg>(&m_database, nullptr);
        m_pDialog->m_config.CopyFrom(config);
        WhenDialogShows(std::move(action));
        return m_pDialog->DoModal();
    }
    // The next message box is answered OK and its text noted.
    void NoteNextMessage()
    {
        WhenDialogShows([this](CDialog* shown) {
            m_messages.push_back(ControlText(shown, IDC_MB_TEXT));
            ClickButton(shown, IDOK);
        });
    }

    // Declared before m_database on purpose: members are initialised in order of declaration, so
    // the named list collections are installed by the time the database is constructed. TearDown
    // puts the earlier maker back.
    CDocumentCollection::Maker m_previousMaker = InstallNamedListCollections();
    int m_nSavedUnits = 0;
    CBorderedDriver m_driver;
    CPrinterDriver* m_pPreviousDriver = nullptr;
    CDatabaseDocument m_database;
    std::unique_ptr<CCalibratePrinterDlg> m_pDialog;
    std::vector<CString> m_messages;
};

TEST_F(CalibratePrinter, NeverCalibratedTheDriversGapsShowAndOkStoresThem)
{
    // Millimetres affect only what is shown and typed; the stored lengths remain in inches. So
    // 0.25 in reads as 0.25 * 25.4 = 6.35 mm, and 0.2 in as 5.08 mm.
    MeasurementUnits = 1;
    CString sentence, left, top, right, bottom;
    const INT_PTR result = Run(Standard(CPrinterPaperConfigKind::kPortrait), [&](CDialog* shown) {
        sentence = ControlText(shown, IDC_CALIBRATE_DRIVER_GAPS);
        left = ControlText(shown, IDC_CALIBRATE_LEFT);
        top = ControlText(shown, IDC_CALIBRATE_TOP);
        right = ControlText(shown, IDC_CALIBRATE_RIGHT);
        bottom = ControlText(shown, IDC_CALIBRATE_BOTTOM);
        SaveShot(shown, "calibrate_printer");
        // The test page comes first, as OK ends the dialog.
        ClickButton(shown, IDC_CALIBRATE_TEST_PAGE);
        ClickButton(shown, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(sentence,
              "The printer driver software installed on your computer has reported that the unprintable "
              "gaps should be as follows: left 6.35 mm, top 5.08 mm, right 6.35 mm, bottom 5.08 mm.");
    EXPECT_EQ(left, "6.35 mm");
    EXPECT_EQ(top, "5.08 mm");
    EXPECT_EQ(right, "6.35 mm");
    EXPECT_EQ(bottom, "5.08 mm");
    const CPrinterPaperConfig& calibrated = m_pDialog->m_config;
    EXPECT_TRUE(calibrated.m_bCalibrated);
    // OK reads the edits back into inches: 6.35 / 25.4 = 0.25 and 5.08 / 25.4 = 0.2.
    EXPECT_STREQ(calibrated.m_leftGap.ToText(), "0.25");
    EXPECT_STREQ(calibrated.m_topGap.ToText(), "0.2");
    EXPECT_STREQ(calibrated.m_rightGap.ToText(), "0.25");
    EXPECT_STREQ(calibrated.m_bottomGap.ToText(), "0.2");
    // One copy of one page.
    EXPECT_EQ(m_driver.m_documents, std::vector<std::string>{"Printer Calibration Test Page"});
    EXPECT_EQ(m_driver.m_nPages, 1);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CalibratePrinter, CalibratedBeforeTheEditsShowTheStoredGapsAndTheSentenceTheDrivers)
{
    CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kPortrait);
    // This flag makes the edits take the stored gaps. The right gap is left unset, so its edit
    // must show 0 in and not fall back on the driver's 0.25 in.
    config.m_bCalibrated = TRUE;
    config.m_leftGap = PrintLength(0.3);
    config.m_topGap = PrintLength(0.1);
    CString sentence, left, top, right;
    const INT_PTR result = Run(config, [&](CDialog* shown) {
        sentence = ControlText(shown, IDC_CALIBRATE_DRIVER_GAPS);
        left = ControlText(shown, IDC_CALIBRATE_LEFT);
        top = ControlText(shown, IDC_CALIBRATE_TOP);
        right = ControlText(shown, IDC_CALIBRATE_RIGHT);
        shown->SetDlgItemText(IDC_CALIBRATE_BOTTOM, "5 mm");
        ClickButton(shown, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The sentence goes on telling the driver's own figures, though the stored left and top gaps
    // are 0.3 and 0.1.
    EXPECT_NE(sentence.Find("as follows: left 0.25 in, top 0.2 in, right 0.25 in, bottom 0.2 in."), -1)
        << sentence.GetString();
    EXPECT_EQ(left, "0.3 in");
    EXPECT_EQ(top, "0.1 in");
    EXPECT_EQ(right, "0 in");
}

TEST_F(CalibratePrinter, AGapMustBeAMeasurementFromNoneToTenInches)
{
    // Text that is no number gets a message of its own. The other two lie just beyond the ends of
    // the range, -0.1 below 0 and 10.01 above 10.
    const struct
    {
        int edit;
        LPCTSTR text;
        LPCTSTR message;
    } cases[] = {
        {IDC_CALIBRATE_LEFT, "x", "Invalid measurement"},
        {IDC_CALIBRATE_TOP, "-0.1", "measurement between 0 in and 10 in is expected"},
        {IDC_CALIBRATE_BOTTOM, "10.01", "measurement between 0 in and 10 in is expected"},
    };
    for (const auto& gap : cases) {
        SCOPED_TRACE(gap.text);
        m_messages.clear();
        BOOL stillOpen = FALSE;
        Run(Standard(CPrinterPaperConfigKind::kPortrait), [&](CDialog* shown) {
            // Exactly 10 in, the upper end of the range, which is itself allowed.
            shown->SetDlgItemText(IDC_CALIBRATE_RIGHT, "10");
            shown->SetDlgItemText(gap.edit, gap.text);
            // Armed before the click, because the message box opens inside the handling of OK and
            // holds it until answered.
            NoteNextMessage();
            ClickButton(shown, IDOK);
            // Looked at between the refused OK and the Cancel, the only moment that tells whether
            // the refusal kept the dialog open. Cancel is then needed for DoModal to return.
            stillOpen = shown->IsWindowVisible();
            ClickButton(shown, IDCANCEL);
        });
        EXPECT_TRUE(stillOpen);
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_NE(m_messages[0].Find(gap.message), -1) << m_messages[0].GetString();
    }
}

TEST_F(CalibratePrinter, WithoutAPrinterContextItSaysWhichConfigurationAndEnds)
{
    SetPrinterDriver(nullptr);
    const CPrinterPaperConfig config = Standard(CPrinterPaperConfigKind::kPortrait);
    // Run() is not used here, since its action would be given the message box: that is the first
    // dialog to show when there is no printer. TearDown restores the driver set aside in SetUp.
    m_pDialog = std::make_unique<CCalibratePrinterDlg>(&m_database, nullptr);
    m_pDialog->m_config.CopyFrom(config);
    NoteNextMessage();
    EXPECT_EQ(m_pDialog->DoModal(), CCalibratePrinterDlg::kNoPrinter);
    ASSERT_EQ(m_messages.size(), 1u);
    // Found at position 0, so the message has to begin with this text; whatever follows it is left
    // open.
    EXPECT_EQ(m_messages[0].Find("Error initialising printer '" + config.GetDescription() +
                                 "' - system default printer not set"),
              0)
        << m_messages[0].GetString();
}

// The page as pdftoppm renders it at 40 dots an inch.
QImage RenderTestPage(const CString& pdf, const CString& prefix)
{
    QProcess pdftoppm;
    // With -singlefile pdftoppm adds no page number to the name, so the picture is the prefix plus
    // ".png", as read below.
    pdftoppm.start("pdftoppm", {"-r", "40", "-png", "-singlefile", ToQString(pdf), ToQString(prefix)});
    // A tool that is not installed, or takes longer than 30 seconds, gives a null image, which the
    // caller has to check before it reads pixels.
    if (!pdftoppm.waitForFinished(30000)) return QImage();
    return QImage(ToQString(prefix) + ".png");
}

// Dark means a grey below 64 of 255, so the half-toned pixels of a smoothed edge do not count as
// ink. The point must lie within the page.
bool IsInked(const QImage& page, int x, int y)
{
    return qGray(page.pixel(x, y)) < 64;
}

TEST_F(CalibratePrinter, TheTestPageOnThePdfStandInHasItsSquaresInThePrintableCornersEvenForLabels)
{
    const CPdfPrinters printers;
    const CScratchFolder folder;
    const CString path = folder.Path("calibration.pdf");
    const PdfFileChooser previous = SetPdfFileChooser([&](CWnd*) { return path; });
    const INT_PTR result = Run(Standard(CPrinterPaperConfigKind::kLabels), [&](CDialog* shown) {
        ClickButton(shown, IDC_CALIBRATE_TEST_PAGE);
        ClickButton(shown, IDCANCEL);
    });
    // Put back before the first check that can leave the test, because the chooser refers to the
    // local path.
    SetPdfFileChooser(previous);
    EXPECT_EQ(result, IDCANCEL);
    // On plain paper with no margins, whatever the configuration prints on.
    EXPECT_TRUE(m_pDialog->m_config.m_strLabelSheet.IsEmpty());
    EXPECT_STREQ(m_pDialog->m_config.m_leftMargin.ToText(), "0");

    const QImage page = RenderTestPage(path, folder.Path("calibration"));
    ASSERT_FALSE(page.isNull()) << "pdftoppm rendered nothing";
    // A4 at 40 dots an inch; the stand-in's printable area starts a sixth of an inch (7 dots) in.
    ASSERT_EQ(page.width(), 331);
    // A4 is 8.27 by 11.69 inches: 330.7 and 467.7 dots, rounded up to 331 and 468.
    ASSERT_EQ(page.height(), 468);
    // The last pixel of each direction, 330 and 467, from which the points of the lower right
    // square are mirrored.
    const int right = page.width() - 1, bottom = page.height() - 1;
    // The squares reach 1.5 inches (60 dots) from the paper's corners, inked only where the printer
    // prints.
    for (const auto& [x, y] : {std::pair{9, 9}, std::pair{57, 57}, std::pair{right - 9, bottom - 9},
                               std::pair{right - 57, bottom - 57}})
        EXPECT_TRUE(IsInked(page, x, y)) << x << "," << y;
    // A point 3 dots in lies inside the 7 dots the printer cannot reach. The others have one
    // coordinate at 64, past the square's end at 60, and the other at 30, well within its span.
    for (const auto& [x, y] : {std::pair{3, 3}, std::pair{64, 30}, std::pair{30, 64},
                               std::pair{right - 3, bottom - 3}, std::pair{right - 64, bottom - 30}})
        EXPECT_FALSE(IsInked(page, x, y)) << x << "," << y;
    // The instructions lie between the squares, about the middle of the page.
    int inked = 0;
    // This field of 210 by 230 dots keeps clear of both squares, which end at 60 dots from their
    // corners. Small type turns grey at 40 dots an inch, hence the milder limit of 160. More than
    // 200 such dots show that there is text, not what it says.
    for (int y = 120; y < 350; ++y)
        for (int x = 60; x < 270; ++x)
            inked += qGray(page.pixel(x, y)) < 160;
    EXPECT_GT(inked, 200);
    // Kept for looking at only when a folder for shots is set.
    if (!ShotFolder().IsEmpty()) page.save(ToQString(ShotFolder()) + "/calibration-test-page.png");
}

} // namespace
