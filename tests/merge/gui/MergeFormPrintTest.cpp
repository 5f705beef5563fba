// A registration form of merge fields printed for two records to PDF through the Print Form dialog: the
// record's name in a frame, its flag ticked, a printed word encircled, its number one digit to a cell and
// a date answered in the printing window, once for each record. The second page, turned into a picture
// by pdftoppm, is kept as a golden picture within a tolerance; no design tint reaches paper.

#include "tests/merge/gui/RegistrationForm.h"

#include "forms/designer/gui/PrintingWindow.h"
#include "forms/model/BoxFactory.h"
#include "forms/model/DocForm.h"
#include "forms/render/gui/FormBoxPainter.h"
#include "forms/text/gui/PrintFormDlg.h"
#include "print/gui/EnginePrinting.h"
#include "resources/text_forms.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/registers/Register.h"
#include "tests/print/gui/PdfPrinters.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/NeededTools.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFolders.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/GenericEntryDlg.h"
#include "values/PartialDate.h"
#include "platform/gui/QtText.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

// Named, so that its helpers meet no other test file's in a batch.
namespace merge_form_print {

constexpr int kPictureDpi = 50;
constexpr const char* kGoldenName = "merge-form-printed.png";

struct CListsMaker
{
    ~CListsMaker() { CDocumentCollection::SetMaker(previous); }
    CDocumentCollection::Maker previous = InstallNamedListCollections();
};

class CRegistrationDatabase : private CListsMaker, public CDatabaseDocument
{
    CPdfPrinters m_printers;

public:
    CRegistrationDatabase()
    {
        NotifyConfigChanged();
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        FillTestRegister(m_register, 2);
        m_register.GetRecord(1)->SetFieldFlag(kTestFlag, TRUE);
    }
    CRegister m_register;
};

// The printing window shown for real, its date answered and confirmed; a picture of it for the eye.
class CAnsweringWindow : public CPrintingWindow
{
public:
    int m_shown = 0;

protected:
    INT_PTR ShowDialog(CGenericEntryDlg& dialog) override
    {
        ++m_shown;
        auto* date = dynamic_cast<CEntryDateField*>(dialog.m_layout.GetField(0));
        EXPECT_NE(nullptr, date);
        if (date) date->m_date = CPartialDate(2026, 6, 1);
        WhenDialogShows([&](CDialog*) {
            SaveShot(&dialog, "merge-form-printing-window");
            ClickButton(&dialog, IDOK);
        });
        return dialog.DoModal();
    }
};

class CAnsweredPrintFormDlg : public CPrintFormDlg
{
public:
    using CPrintFormDlg::CPrintFormDlg;
    CAnsweringWindow m_window;
    CWnd m_owner;

protected:
    BOOL RunPrintingWindow(const CPrintingContext& printing) override
    {
        if (!m_owner.GetSafeHwnd())
            m_owner.CreateEx(0, "PrintingOwner", "Owner", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr);
        return m_window.Run(m_form, printing, &m_owner, "Registration", FALSE);
    }
};

QImage PdfPageAsPicture(const CString& pdf, int page, const CString& prefix)
{
    QProcess pdftoppm;
    const QString number = QString::number(page);
    pdftoppm.start("pdftoppm", {"-r", QString::number(kPictureDpi), "-f", number, "-l", number, "-png",
                                "-singlefile", ToQString(pdf), ToQString(prefix)});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) return QImage();
    return QImage(ToQString(prefix) + ".png").convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ by more than a quarter of the range in some channel.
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

int CountColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

} // namespace merge_form_print

TEST(MergeFormPrint, TwoRecordsPrintedToPdfWithTheDateAskedForEachMatchTheGoldenPage)
{
    using namespace merge_form_print;
    using namespace registration_form;
    InstallDialogControls();
    CMessageRecorder messages{IDOK};
    CInstalledMergeBoxes installed;
    CRegistrationDatabase database;
    CScratchFolder folder;
    CAnsweredPrintFormDlg dialog(IDD_PRINT_FORM, &database.m_register, nullptr, "Registration",
                                 RegistrationForm(), 0);
    ASSERT_TRUE(dialog.LoadForm());
    dialog.m_scope.m_nKind = CRecordIterator::kAllInRegister;
    CPrintRequest request = dialog.MakePrintRequest();
    request.m_pDocument = &database;
    const CString pdf = folder.Path("registration.pdf");
    ASSERT_TRUE(PrintToPdfFile(pdf, request, [&](CPrintBodyJob& job) { return dialog.PrintPages(job); }));
    EXPECT_EQ(2, dialog.m_window.m_shown) << "the printing window once for each record";
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];

    REQUIRE_TOOL("pdftoppm");
    const QImage printed = PdfPageAsPicture(pdf, 2, folder.Path("page-2"));
    ASSERT_FALSE(printed.isNull()) << "pdftoppm made no picture of the printed page";
    const CString shots = ShotFolder();
    if (!shots.IsEmpty()) printed.save(ToQString(shots + "/" + kGoldenName));
    EXPECT_EQ(0, CountColour(printed, qRgb(255, 255, 224)) + CountColour(printed, qRgb(255, 192, 203)))
        << "no design tint or placeholder on paper";

    const QImage golden(QString::fromStdString(TestDataFolder() + "/" + kGoldenName));
    ASSERT_FALSE(golden.isNull()) << "the golden page is missing";
    ASSERT_EQ(golden.size(), printed.size());
    EXPECT_LT(DifferingPixels(golden, printed), golden.width() * golden.height() / 200);
}
