// The Print Form dialog of document forms: every chosen record from a new page, each page of the laid-out
// form in turn, and the form or configuration that cannot be set up.

#include "forms/text/gui/PrintFormDlg.h"
#include "forms/text/gui/SaveFormAsDlg.h"

#include "forms/designer/gui/DocFormPages.h"

#include "forms/model/StockFrameStyles.h"
#include "forms/model/TextBoxes.h"
#include "forms/designer/gui/PrintingWindow.h"
#include "print/gui/EnginePrinting.h"
#include "store/namedlists/PrinterPaperConfigKind.h"
#include "persist/RecentList.h"
#include "ui/pictures/gui/PdfPageBitmap.h"
#include "ui/pictures/gui/PdfPageSource.h"
#include "platform/gui/ComboBox.h"
#include "resources/text_forms.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DocSettings.h"
#include "store/document/NamedListCollection.h"
#include "store/registers/FormListType.h"
#include "store/schema/FormType.h"
#include "store/schema/TextField.h"
#include "ui/asks/PrintJobLink.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/print/gui/PdfPrinters.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordingPrintJob.h"
#include "tests/ui/files/FileDialogWatch.h"
#include "ui/dialogs/MessageBoxButtons.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

CBoxSizeSpec Inches(double inches)
{
    CBoxSizeSpec spec;
    spec.m_kind = kSizeFixed;
    spec.m_amount = MakeMeasurement(inches);
    return spec;
}

// A form of two boxes 6 inches high, one below the other: two pages of the reference printer's A4.
CString TwoPageForm(LPCTSTR printerPaper = CDocForm::kDefaultPrinterPaper)
{
    CDocForm form;
    form.m_settings.m_printerPaperName = printerPaper;
    int previous = -1;
    for (const LPCTSTR name : {"Top", "Bottom"}) {
        auto box = std::make_unique<CTextBox>();
        box->m_geometry.m_name = name;
        box->m_geometry.m_width = Inches(4);
        box->m_geometry.m_height = Inches(6);
        if (previous >= 0) box->m_geometry.m_y.Set(kAnchorAfterBox, Inches(0), previous);
        previous = form.AddBox(std::move(box));
    }
    return form.ToText();
}

// One box with a single line round it, 14 inches high: taller than a page, so it straddles two.
CString StraddlingForm()
{
    CDocForm form;
    auto box = std::make_unique<CTextBox>();
    box->m_geometry.m_width = Inches(4);
    box->m_geometry.m_height = Inches(14);
    box->m_geometry.m_frame = GetSingleLineFrameStyle();
    form.AddBox(std::move(box));
    return form.ToText();
}

// One box half an inch high: a form of one page that fits a label.
CString SmallForm(LPCTSTR printerPaper)
{
    CDocForm form;
    form.m_settings.m_printerPaperName = printerPaper;
    auto box = std::make_unique<CTextBox>();
    box->m_geometry.m_width = Inches(1);
    box->m_geometry.m_height = Inches(0.5);
    form.AddBox(std::move(box));
    return form.ToText();
}

// Dark pixels in a row of the image.
int DarkPixels(const QImage& image, int y)
{
    int dark = 0;
    for (int x = 0; x < image.width(); ++x)
        dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

class PrintFormDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_register.Attach(m_table, TestRegisterSchema());
        FillTestRegister(m_register, 3);
    }

    CMessageRecorder m_messages{IDOK};
    CRegisterTable m_table;
    CRegister m_register;
};

TEST_F(PrintFormDlg, EachRecordStartsANewPageAndEveryFormPagePrints)
{
    CPrintFormDlg dialog(IDD_PRINT_FORM, &m_register, nullptr, "Card", TwoPageForm(), 1);
    ASSERT_TRUE(dialog.LoadForm());
    for (const int count : {1, 3}) {
        if (count == 3) dialog.m_scope.m_nKind = CRecordIterator::kAllInRegister;
        CRecordingPrintJob job;
        ASSERT_TRUE(dialog.PrintPages(job));
        EXPECT_EQ(job.m_nPages, 2 * count);
        EXPECT_EQ(job.m_statusTexts.size(), size_t(count));
        if (count == 1) {
            EXPECT_EQ(job.m_statusTexts[0], "Printing " + std::string(m_register.GetRecordName(1)));
            EXPECT_TRUE(job.m_suffixes.empty());
        } else {
            EXPECT_EQ(job.m_suffixes, (std::vector<std::string>{"_1", "_2", "_3"}));
        }
    }
    EXPECT_TRUE(m_messages.Texts().empty());

    CRecordingPrintJob cancelled;
    cancelled.m_bCancelled = TRUE;
    EXPECT_FALSE(dialog.PrintPages(cancelled));
    EXPECT_EQ(cancelled.m_nPages, 0);
}

// The printing window refuses: the run ends before anything is printed.
class CRefusingPrintFormDlg : public CPrintFormDlg
{
public:
    using CPrintFormDlg::CPrintFormDlg;

protected:
    BOOL RunPrintingWindow(const CPrintingContext&) override { return FALSE; }
};

TEST_F(PrintFormDlg, ARefusedPrintingWindowEndsTheRun)
{
    CRefusingPrintFormDlg dialog(IDD_PRINT_FORM, &m_register, nullptr, "Card", TwoPageForm(), 1);
    ASSERT_TRUE(dialog.LoadForm());
    CRecordingPrintJob job;
    EXPECT_FALSE(dialog.PrintPages(job));
    EXPECT_EQ(job.m_nPages, 0);
}

TEST_F(PrintFormDlg, AFormOnAConfigurationTheDatabaseLacksClosesTheDialog)
{
    // Outside a database no configuration is known.
    CPrintFormDlg dialog(IDD_PRINT_FORM, &m_register, nullptr, "~Animal~ Card", TwoPageForm(), 0);
    EXPECT_EQ(dialog.DoModal(), CPrintFormDlg::kSetupFailed);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0].rfind("Form 'Animal Card' uses invalid printer 'Default-Portrait'", 0),
              0u)
        << m_messages.Texts()[0];
}

TEST_F(PrintFormDlg, AFormThatDoesNotReadLeavesTheDialogOpenWithPrintDisabled)
{
    for (const LPCTSTR text : {"a4,1,6", ""}) {
        m_messages.Clear();
        CPrintFormDlg dialog(IDD_PRINT_FORM, &m_register, nullptr, "Broken", text, 0);
        BOOL printEnabled = TRUE;
        CString chosen;
        WhenDialogShows([&](CDialog* open) {
            printEnabled = open->GetDlgItem(IDOK)->IsWindowEnabled();
            chosen = ControlText(open, IDC_PRINT_FORM_CHOOSER);
            ClickButton(open, IDOK);
            ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << text;
        EXPECT_FALSE(printEnabled) << text;
        EXPECT_STREQ(chosen, "Broken");
        EXPECT_EQ(m_messages.Texts().size(), *text ? 1u : 0u) << text;
    }
}

// The database's lists are made through the maker the program installs at start-up.
struct CListsMaker
{
    ~CListsMaker() { CDocumentCollection::SetMaker(previous); }
    CDocumentCollection::Maker previous = InstallNamedListCollections();
};

// A database of three records with two stored forms: "Card" on its standard configuration "Default-Portrait",
// "Odd Card" on one the database does not have.
class CPrintDatabase : private CListsMaker, public CDatabaseDocument
{
    CPdfPrinters m_printers;

public:
    CPrintDatabase()
    {
        // The standard configurations every database holds, "Default-Portrait" among them.
        NotifyConfigChanged();
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        FillTestRegister(m_register, 3);
        auto& forms = static_cast<CFormListType&>(m_register.GetFormListType(kFormKindDocument));
        forms.SetItem("Card", TwoPageForm(), -1);
        forms.SetItem("Odd Card", TwoPageForm("Nowhere"), -1);
    }
    CRegister m_register;
};

// In a database: the form's configuration shown, Print ending the dialog and printing the chosen record
// after it, under the configuration, the form chosen remembered at the front of the recent list.
TEST(PrintFormDlgInADatabase, PrintPrintsTheRecordOnTheFormsConfigurationAndRemembersTheForm)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    CPrintRequest asked;
    int pages = 0;
    BOOL cancel = TRUE;
    const PrintJobRunner previous =
        SetPrintJobRunner([&](CWnd*, const CPrintRequest& request, const PrintBodyFunction& body) {
            asked = request;
            CRecordingPrintJob job;
            job.m_bCancelled = cancel;
            const BOOL printed = body(job);
            pages = job.m_nPages;
            return printed;
        });
    CString printer, bin, size, type;
    CString chosen;
    CRecentList* recent = database.GetSettings()->GetDocFormPrintList(database.m_register.GetTypeIndex());
    ASSERT_NE(recent, nullptr);
    // A run cancelled in the printing window remembers nothing.
    for (const BOOL cancelled : {TRUE, FALSE}) {
        cancel = cancelled;
        WhenDialogShows([&](CDialog* open) {
            printer = ControlText(open, IDC_PRINT_FORM_DOC_PRINTER);
            bin = ControlText(open, IDC_PRINT_FORM_DOC_BIN);
            size = ControlText(open, IDC_PRINT_FORM_DOC_SIZE);
            type = ControlText(open, IDC_PRINT_FORM_DOC_TYPE);
            ClickButton(open, IDOK);
        });
        // Only a run that printed answers OK, so that no caller takes the form for printed.
        EXPECT_EQ(PromptPrintForm(nullptr, database.m_register, 2, "Card", chosen), !cancelled);
        EXPECT_EQ(recent->m_items.GetSize(), cancelled ? 0 : 1);
    }
    SetPrintJobRunner(previous);
    EXPECT_STREQ(chosen, "Card");
    // The printer context's description of the configuration's printer and paper.
    EXPECT_STREQ(printer, "Print to PDF on PDF:");
    EXPECT_STREQ(bin, "");
    EXPECT_STREQ(size, "A4, portrait");
    EXPECT_STREQ(type, "Plain paper");
    EXPECT_STREQ(asked.m_strConfiguration, "Default-Portrait");
    EXPECT_EQ(asked.m_nPagesPerCopy, 1);
    // The job is named by the form and the record.
    const CString job = " - Card - " + database.m_register.GetRecordName(2);
    EXPECT_EQ(CString(asked.m_strDocumentName).Right(job.GetLength()), job);
    EXPECT_EQ(pages, 2);
    ASSERT_GT(recent->m_items.GetSize(), 0);
    EXPECT_STREQ(recent->m_items[0], "Card");
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
}

// Print Recent's print at once: no dialog, the record printed on the form's configuration and the form
// remembered; a form naming a missing configuration prints nothing and says so.
TEST(PrintFormDlgInADatabase, PrintingAtOncePrintsTheRecordWithoutTheDialog)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    int runs = 0, pages = 0;
    const PrintJobRunner previous =
        SetPrintJobRunner([&](CWnd*, const CPrintRequest& request, const PrintBodyFunction& body) {
            ++runs;
            EXPECT_EQ(request.m_nCopies, 1);
            CRecordingPrintJob job;
            const BOOL printed = body(job);
            pages = job.m_nPages;
            return printed;
        });
    bool dialogShown = false;
    const auto watch = WhenDialogShows(
        [&](CDialog* open) {
            dialogShown = true;
            open->EndDialog(IDCANCEL);
        },
        300);
    CRecentList* recent = database.GetSettings()->GetDocFormPrintList(database.m_register.GetTypeIndex());
    ASSERT_NE(recent, nullptr);
    PrintShownFormNow(nullptr, database.m_register, nullptr, 2, "Card", "");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(pages, 2);
    ASSERT_EQ(recent->m_items.GetSize(), 1);
    EXPECT_STREQ(recent->m_items[0], "Card");
    EXPECT_TRUE(messages.Texts().empty());

    PrintShownFormNow(nullptr, database.m_register, nullptr, 2, "Odd Card", "");
    SetPrintJobRunner(previous);
    *watch = true;
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(recent->m_items.GetSize(), 1);
    EXPECT_FALSE(dialogShown);
}

// The form view's Print (459): the shown form named, its configuration shown, and the record printed
// through the print job after Print, with the shown text rather than the stored one.
TEST(PrintFormDlgInADatabase, TheShownFormPrintsFromTheViewsDialog)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    int pages = 0;
    const PrintJobRunner previous =
        SetPrintJobRunner([&](CWnd*, const CPrintRequest&, const PrintBodyFunction& body) {
            CRecordingPrintJob job;
            const BOOL printed = body(job);
            pages = job.m_nPages;
            return printed;
        });
    CString name, printer, caption;
    WhenDialogShows([&](CDialog* open) {
        name = ControlText(open, IDC_FORM_OUTPUT_NAME);
        printer = ControlText(open, IDC_PRINT_FORM_DOC_PRINTER);
        open->GetWindowText(caption);
        ClickButton(open, IDOK);
        if (open->IsWindowVisible()) open->EndDialog(IDCANCEL);
    });
    // Shown: a one-page card, while the stored "Card" has two pages.
    CDocForm shown;
    shown.FromText(TwoPageForm());
    shown.RemoveBox(shown.GetBox(1));
    PromptPrintShownForm(nullptr, database.m_register, nullptr, 2, "Card", shown.ToText());
    SetPrintJobRunner(previous);
    EXPECT_STREQ(name, "Card");
    EXPECT_STREQ(printer, "Print to PDF on PDF:");
    EXPECT_EQ(CString(caption).Left(13), "Print Form - ");
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
}

TEST(PrintFormDlgInADatabase, ChoosingAFormOnAMissingConfigurationClosesTheDialog)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    WhenDialogShows([&](CDialog* open) {
        auto* chooser = static_cast<CComboBox*>(open->GetDlgItem(IDC_PRINT_FORM_CHOOSER));
        chooser->SetCurSel(chooser->FindStringExact(-1, "Odd Card"));
        open->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PRINT_FORM_CHOOSER, CBN_SELCHANGE),
                          LPARAM(chooser->m_hWnd));
        // Never left open should the change not close it.
        if (open->IsWindowVisible()) open->EndDialog(IDCANCEL);
    });
    CPrintFormDlg dialog(IDD_PRINT_FORM, &database.m_register, nullptr, "Card", nullptr, 0);
    EXPECT_EQ(dialog.DoModal(), CPrintFormDlg::kSetupFailed);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind("Form 'Odd Card' uses invalid printer 'Nowhere'", 0), 0u)
        << messages.Texts()[0];
}

TEST(PrintFormDlgInADatabase, AConfigurationWithoutAPrinterContextClosesTheDialog)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    // Labels on a sheet type the database no longer has.
    database.GetOwnItemType(CDocumentCollection::kLabelSheetTypes)->GetItemTexts()->RemoveKey("Avery L7160");
    auto& forms = static_cast<CFormListType&>(database.m_register.GetFormListType(kFormKindDocument));
    forms.SetItem("Label", TwoPageForm("Default-Labels"), -1);
    CPrintFormDlg dialog(IDD_PRINT_FORM, &database.m_register, nullptr, "Label", nullptr, 0);
    EXPECT_EQ(dialog.DoModal(), CPrintFormDlg::kSetupFailed);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(
        messages.Texts()[0].rfind(
            "Error initialising printer 'Default-Labels' - invalid/unknown label sheet type 'Avery L7160'",
            0),
        0u)
        << messages.Texts()[0];
    EXPECT_EQ(nullptr, dialog.m_pContext);
}

quint32 Be32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Save Form As on record 2 of the database, its controls filled as the user would, Save pressed.
struct CSaveRun
{
    CString file;
    int size = 6; // 150 dpi
    CString margin = "10";
    BOOL edge = TRUE;
    COLORREF background = RGB(255, 0, 0);
    // Every record of the register in place of record 2.
    BOOL allRecords = FALSE;
};

// With `shown`, the file's field as Save left it when the dialog stayed open.
INT_PTR RunSaveFormAs(CPrintDatabase& database, const CSaveRun& run, CString* shown = nullptr)
{
    CSaveFormAsDlg dialog(&database.m_register, nullptr, "Card", nullptr, 2);
    dialog.m_background = run.background;
    if (run.allRecords) dialog.m_scope.m_nKind = CRecordIterator::kAllInRegister;
    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_SAVE_FORM_FILE, run.file);
        open->SetDlgItemText(IDC_SAVE_FORM_MARGIN, run.margin);
        static_cast<CComboBox*>(open->GetDlgItem(IDC_SAVE_FORM_SIZE))->SetCurSel(run.size);
        open->CheckDlgButton(IDC_SAVE_FORM_PAPER_EDGE, run.edge);
        ClickButton(open, IDOK);
        if (!open->IsWindowVisible()) return;
        if (shown) open->GetDlgItemText(IDC_SAVE_FORM_FILE, *shown);
        open->EndDialog(IDCANCEL);
    });
    return dialog.DoModal();
}

// The pages of the two-page form as numbered PNG files beside the chosen name, each the A4 sheet at
// 150 dpi in its margin of background, edge and shadow; a PDF file of two pages; nothing written, and the
// error told, for a kind that is neither, and nothing remembered as printed.
TEST(SaveFormAsDlg, WritesTheFormsPagesAsFramedPngPicturesOrPdfPages)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dir = folder.path() + "/";
    const auto path = [&](const char* name) { return CString::FromUtf8((dir + name).toStdString()); };

    ASSERT_EQ(RunSaveFormAs(database, {path("card.png")}), IDOK);
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), (QStringList{"card_1.png", "card_2.png"}));
    for (const char* name : {"card_1.png", "card_2.png"}) {
        const QByteArray png = ReadAll(dir + name);
        ASSERT_GT(png.size(), 33) << name;
        EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8)) << name;
        // 1240 by 1754 of sheet, 10 pixels of margin on each side, the edge on both and the shadow.
        EXPECT_EQ(Be32(png, 16), 1240u + 20 + 3) << name;
        EXPECT_EQ(Be32(png, 20), 1754u + 20 + 3) << name;
    }
    const QImage page(dir + "card_1.png");
    const int right = page.width() - 1, bottom = page.height() - 1;
    EXPECT_EQ(page.pixel(0, 0) & 0xFFFFFF, 0u);                  // the edge
    EXPECT_EQ(page.pixel(right - 1, bottom - 1) & 0xFFFFFF, 0u); // its far corner
    EXPECT_EQ(page.pixel(right, 5) & 0xFFFFFF, 0x7F7F7Fu);       // the shadow
    EXPECT_EQ(page.pixel(5, bottom) & 0xFFFFFF, 0x7F7F7Fu);
    EXPECT_EQ(page.pixel(right, 0) & 0xFFFFFF, 0xFFFFFFu); // the corners beyond the shadow
    EXPECT_EQ(page.pixel(0, bottom) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(page.pixel(5, 5) & 0xFFFFFF, 0xFF0000u); // the margin, and the sheet, in the background
    EXPECT_EQ(page.pixel(right - 20, bottom - 20) & 0xFFFFFF, 0xFF0000u);

    ASSERT_EQ(RunSaveFormAs(database, {path("card.pdf")}), IDOK);
    const QString pdf = QString::fromLatin1(ReadAll(dir + "card.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count(QRegularExpression("/Type\\s*/Page[^s]")), 2);

    // Neither a picture nor a PDF, and a margin that leaves no room within the fixed size.
    for (const auto& [run, error] :
         {std::pair{CSaveRun{path("card.gif")}, "unsupported bitmap file extension"},
          {CSaveRun{path("card"), 6}, "unsupported bitmap file extension"},
          {CSaveRun{path("small.png"), 0, "600"}, "margins too large"}}) {
        messages.Clear();
        EXPECT_EQ(RunSaveFormAs(database, run), IDCANCEL);
        ASSERT_EQ(messages.Texts().size(), 1u) << error;
        EXPECT_EQ(messages.Texts()[0].rfind(std::string("Error - ") + error, 0), 0u) << messages.Texts()[0];
    }
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), (QStringList{"card.pdf", "card_1.png", "card_2.png"}));
    // A file that cannot be written is told, not passed over.
    messages.Clear();
    EXPECT_EQ(RunSaveFormAs(database, {path("missing/card.png")}), IDCANCEL);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("could not be written"), std::string::npos);

    CRecentList* recent = database.GetSettings()->GetDocFormPrintList(database.m_register.GetTypeIndex());
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->m_items.GetSize(), 0);
}

// Save typed over files that exist, for a picture of one page, a PDF, the pages of a longer form and the
// pages of several records: the files of the output that exist are asked about in one question, No the
// default. No leaves the dialog open and every file as it was, byte for byte, with nothing written; Yes
// writes the output. A file the output does not write is not asked about.
TEST(SaveFormAsDlg, SavingOverFilesThatExistAsksAndNoKeepsEveryFile)
{
    CMessageRecorder messages{IDNO};
    CPrintDatabase database;
    auto& forms = static_cast<CFormListType&>(database.m_register.GetFormListType(kFormKindDocument));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string single = "already exists.\n\nAre you sure you want to overwrite it?";
    const struct
    {
        const char* name;
        bool onePage;
        bool allRecords;
        const char* typed;
        QStringList existing;
        std::string question; // "" for none; else the text after the folder (the file name itself for one)
        QStringList afterYes;
        QStringList untouched; // files there before that the output leaves as they are
    } cases[] = {
        {"photo", true, false, "photo.png", {"photo.png"}, "/photo.png' " + single, {"photo.png"}, {}},
        {"pdf", false, false, "card.pdf", {"card.pdf"}, "/card.pdf' " + single, {"card.pdf"}, {}},
        // The first page passes through the name a single page takes on its way to "_1".
        {"pages",
         false,
         false,
         "card.png",
         {"card.png", "card_2.png"},
         "':\n\ncard.png\ncard_2.png\n\nAre you sure you want to overwrite them?",
         {"card_1.png", "card_2.png"},
         {}},
        {"records",
         false,
         true,
         "card.jpeg",
         {"card_2_2.jpeg"},
         "/card_2_2.jpeg' " + single,
         {"card_1_1.jpeg", "card_1_2.jpeg", "card_2_1.jpeg", "card_2_2.jpeg", "card_3_1.jpeg",
          "card_3_2.jpeg"},
         {}},
        {"unwritten",
         true,
         false,
         "card.png",
         {"card_1.png"},
         "",
         {"card.png", "card_1.png"},
         {"card_1.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forms.SetItem("Card", c.onePage ? SmallForm(CDocForm::kDefaultPrinterPaper) : TwoPageForm(), -1);
        ASSERT_TRUE(QDir(folder.path()).mkdir(c.name));
        const QString dir = folder.path() + "/" + c.name;
        std::map<QString, QByteArray> before;
        for (const QString& name : c.existing) {
            QFile file(dir + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            before[name] = ("kept " + name).toUtf8();
            file.write(before[name]);
        }
        const CString typed = CString::FromUtf8((dir + "/" + c.typed).toStdString());
        CSaveRun run{typed, 5};
        run.allRecords = c.allRecords;
        std::vector<std::string> asked;
        if (!c.question.empty()) {
            const bool several = c.question.find("overwrite them") != std::string::npos;
            const std::string spelt = CString::FromUtf8(dir.toStdString()).Str();
            asked.push_back(several ? "These " + std::to_string(c.existing.size()) +
                                          " files already exist in '" + spelt + c.question
                                    : "File '" + spelt + c.question);
        }
        // Without a question a single Save writes the output.
        const std::vector<int> answers =
            asked.empty() ? std::vector<int>{IDYES} : std::vector<int>{IDNO, IDYES};
        for (const int answer : answers) {
            SCOPED_TRACE(answer == IDYES ? "yes" : "no");
            messages.Clear();
            messages.SetAnswer(answer);
            CString shown;
            const INT_PTR result = RunSaveFormAs(database, run, &shown);
            EXPECT_EQ(messages.Texts(), asked);
            if (!asked.empty() && !messages.Messages().empty())
                EXPECT_EQ(messages.Messages()[0].type & MB_DEFMASK, UINT(MB_DEFBUTTON2))
                    << "No is the default";
            if (answer == IDNO) {
                EXPECT_EQ(result, IDCANCEL);
                EXPECT_STREQ(shown, typed) << "the dialog stays open on the name";
                EXPECT_EQ(QDir(dir).entryList(QDir::Files), c.existing);
                for (const auto& [name, bytes] : before)
                    EXPECT_EQ(ReadAll(dir + "/" + name), bytes) << name.toStdString();
                continue;
            }
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(QDir(dir).entryList(QDir::Files), c.afterYes);
            for (const QString& name : c.afterYes) {
                const bool asBefore = before.count(name) && ReadAll(dir + "/" + name) == before[name];
                EXPECT_EQ(asBefore, c.untouched.contains(name)) << name.toStdString();
            }
        }
    }
}

// A name typed without a folder is taken in the current folder as the exports take theirs: the field
// shows the whole path, and the question names it.
TEST(SaveFormAsDlg, ANameWithoutAFolderIsCompletedAndAskedAboutByItsWholePath)
{
    CMessageRecorder messages{IDNO};
    CPrintDatabase database;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dir = QDir(folder.path()).canonicalPath();
    QFile existing(dir + "/card.pdf");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir));
    CString shown;
    const INT_PTR result = RunSaveFormAs(database, {"card.pdf"}, &shown);
    QDir::setCurrent(previous);
    EXPECT_EQ(result, IDCANCEL);
    const std::string whole = (dir + "/card.pdf").toStdString();
    EXPECT_EQ(shown.ToUtf8(), whole);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"File '" + CString::FromUtf8(whole).Str() +
                                       "' already exists.\n\nAre you sure you want to overwrite it?"});
    EXPECT_EQ(ReadAll(dir + "/card.pdf"), QByteArray("kept"));
}

// The browse button offers every kind the pages can be written as, and puts the chosen name in the field.
TEST(SaveFormAsDlg, BrowseOffersThePictureKindsAndPdf)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.path() + "/tree.jpg";
    CSaveFormAsDlg dialog(&database.m_register, nullptr, "Card", nullptr, 2);
    QStringList filters;
    CString field;
    WhenDialogShows([&](CDialog* open) {
        WhenFileDialogShows([&](QFileDialog* shown) {
            filters = shown->nameFilters();
            ChooseInFileDialog(shown, chosen);
        });
        ClickButton(open, IDC_SAVE_FORM_BROWSE);
        open->GetDlgItemText(IDC_SAVE_FORM_FILE, field);
        open->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(filters, (QStringList{"PNG Pictures (*.png)", "JPEG Pictures (*.jpg *.jpe *.jpeg)",
                                    "BMP Pictures (*.bmp)", "PDF Files (*.pdf)"}));
    EXPECT_EQ(field.ToUtf8(), chosen.toStdString());
}

// A box taller than a page is drawn on both, cut at each page's edge: the first page shows its head and
// its sides down to the bottom, the second its sides from the top and its foot.
TEST(SaveFormAsDlg, ABoxStraddlingTwoPagesIsDrawnCutOnEach)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    auto& forms = static_cast<CFormListType&>(database.m_register.GetFormListType(kFormKindDocument));
    forms.SetItem("Card", StraddlingForm(), -1);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CSaveRun run{CString::FromUtf8((folder.path() + "/card.png").toStdString()), 5, "0", FALSE};
    run.background = RGB(255, 255, 255);
    ASSERT_EQ(RunSaveFormAs(database, run), IDOK);
    const QImage first(folder.path() + "/card_1.png"), second(folder.path() + "/card_2.png");
    ASSERT_EQ(first.size(), QSize(620, 877));
    ASSERT_EQ(second.size(), QSize(620, 877));
    // A4 at 75 dpi: the box's foot lies 2.31 inches (173 pixels) into the second page.
    EXPECT_GT(DarkPixels(first, 0), 200); // its head
    EXPECT_EQ(DarkPixels(first, 876), 2); // only the sides at the bottom
    EXPECT_EQ(DarkPixels(second, 0), 2);  // only the sides at the top
    int foot = 0;
    for (int y = 150; y < 200; ++y)
        foot = std::max(foot, DarkPixels(second, y));
    EXPECT_GT(foot, 200);
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
}

// On a label sheet each record's form takes the next label, not a new sheet.
TEST(PrintFormDlgInADatabase, OnALabelSheetEachFormPageTakesTheNextLabel)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    CPrintFormDlg dialog(IDD_PRINT_FORM, &database.m_register, nullptr, "Label",
                         SmallForm(CPrinterPaperConfigKind::kLabels), 1);
    ASSERT_TRUE(dialog.LoadForm());
    dialog.m_scope.m_nKind = CRecordIterator::kAllInRegister;
    CPrintRequest request = dialog.MakePrintRequest();
    request.m_pDocument = &database;
    request.m_strConfiguration = CPrinterPaperConfigKind::kLabels;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = CString::FromUtf8((folder.path() + "/labels.pdf").toStdString());
    ASSERT_TRUE(PrintToPdfFile(path, request, [&](CPrintBodyJob& job) { return dialog.PrintPages(job); }));
    const QString pdf = QString::fromLatin1(ReadAll(QString::fromStdString(path.ToUtf8())));
    EXPECT_EQ(pdf.count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
}

// A PDF of two A4 pages, the first black in its top left quarter, the second in its bottom right.
bool WriteTwoPagePdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const QRect page = painter.viewport();
    const QSize quarter(page.width() / 2, page.height() / 2);
    painter.fillRect(QRect(QPoint(0, 0), quarter), Qt::black);
    writer.newPage();
    painter.fillRect(QRect(QPoint(quarter.width(), quarter.height()), quarter), Qt::black);
    return painter.end();
}

// The share of dark pixels in a quarter of a page picture: 0 top left, 1 top right, 2 bottom left, 3
// bottom right.
double DarkShare(const QImage& page, int quarter)
{
    const int w = page.width() / 2, h = page.height() / 2;
    const int left = quarter % 2 ? w : 0, top = quarter / 2 ? h : 0;
    long dark = 0;
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x)
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    return double(dark) / (double(w) * h);
}

// A form of two pages printed to PDF with a watermark of a two-page PDF whose page list "2,1" gives
// the first form page the PDF's second page and the second its first, each rendered by pdftoppm; the
// printed file, turned back into pictures by pdftoppm, shows them in that order. (Were a lone number
// read as open, the second form page would get the PDF's third page, which it does not have.)
TEST(PrintFormDlgInADatabase, APdfWatermarkPrintsThePdfPageItsPageListGivesEachFormPage)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dir = folder.path() + "/";
    ASSERT_TRUE(WriteTwoPagePdf(dir + "crest.pdf"));
    InstallPdfPageRenderer();
    CDocForm form;
    ASSERT_TRUE(form.FromText(TwoPageForm()));
    form.m_settings.m_watermarkFromFile = TRUE;
    form.m_settings.m_watermarkFile = CString::FromUtf8((dir + "crest.pdf").toStdString());
    form.m_settings.m_watermarkPages = "2,1";
    form.m_settings.m_dpi = 30;
    CPrintFormDlg dialog(IDD_PRINT_FORM, &database.m_register, nullptr, "Card", form.ToText(), 1);
    ASSERT_TRUE(dialog.LoadForm());
    CPrintRequest request = dialog.MakePrintRequest();
    request.m_pDocument = &database;
    request.m_strConfiguration = CDocForm::kDefaultPrinterPaper;
    const CString printed = CString::FromUtf8((dir + "printed.pdf").toStdString());
    const BOOL done =
        PrintToPdfFile(printed, request, [&](CPrintBodyJob& job) { return dialog.PrintPages(job); });
    SetPdfPageRenderer(nullptr);
    ASSERT_TRUE(done);
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];

    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "20", "-gray", dir + "printed.pdf", dir + "page"});
    ASSERT_TRUE(pdftoppm.waitForFinished(60000));
    ASSERT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    EXPECT_EQ(QDir(dir).entryList({"page-*.pgm"}, QDir::Files), (QStringList{"page-1.pgm", "page-2.pgm"}));
    const QImage first(dir + "page-1.pgm"), second(dir + "page-2.pgm");
    ASSERT_FALSE(first.isNull() || second.isNull());
    // The watermark fills the printable area, a little inside the sheet: most of the black quarter.
    EXPECT_LT(DarkShare(first, 0), 0.05);
    EXPECT_GT(DarkShare(first, 3), 0.6);
    EXPECT_GT(DarkShare(second, 0), 0.6);
    EXPECT_LT(DarkShare(second, 3), 0.05);
}

// From the form view's list: the selected record alone, or the records tagged in the list, each under
// its number; the list's other records are never saved unasked, since the dialog offers no choice.
TEST(SaveFormAsDlg, TheViewsSelectedRecordIsSavedOrElseItsTaggedRecords)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    CIndexItemList keys;
    keys.m_items.Add(CTextFieldType().CreateItem(kTestText));
    auto* list = new CRecordIndex("All", "All", &database.m_register, keys, CIndexConditionList(TRUE),
                                  CRecordIndex::kOrdinary, nullptr, TRUE, CRecordIndex::kUserIndexImage);
    database.m_register.AddIndex(list);
    list->Build();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto save = [&](const char* subfolder) {
        QDir(folder.path()).mkdir(subfolder);
        const QString dir = folder.path() + "/" + subfolder;
        WhenDialogShows([&](CDialog* open) {
            open->SetDlgItemText(IDC_SAVE_FORM_FILE, CString::FromUtf8((dir + "/card.png").toStdString()));
            static_cast<CComboBox*>(open->GetDlgItem(IDC_SAVE_FORM_SIZE))->SetCurSel(0);
            ClickButton(open, IDOK);
            if (open->IsWindowVisible()) open->EndDialog(IDCANCEL);
        });
        PromptSaveFormAs(nullptr, database.m_register, list, 2, "Card", CString());
        return QDir(dir).entryList(QDir::Files);
    };
    EXPECT_EQ(save("selected"), (QStringList{"card_1.png", "card_2.png"}));
    database.m_register.SetTag(0, TRUE);
    database.m_register.SetTag(1, TRUE);
    EXPECT_EQ(save("tagged"), (QStringList{"card_1_1.png", "card_1_2.png", "card_2_1.png", "card_2_2.png"}));
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
}

// Several records: each record's pages carry its number before the page's, in the file kind named, on
// the form's paper (shown in the dialog, not a fixed sheet).
TEST(SaveFormAsDlg, EveryChosenRecordIsSavedWithItsNumberBeforeThePageNumber)
{
    CMessageRecorder messages{IDOK};
    CPrintDatabase database;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = CString::FromUtf8((folder.path() + "/card.jpeg").toStdString());
    CSaveRun run{path, 5};
    run.allRecords = TRUE;
    ASSERT_EQ(RunSaveFormAs(database, run), IDOK);
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"card_1_1.jpeg", "card_1_2.jpeg", "card_2_1.jpeg", "card_2_2.jpeg",
                           "card_3_1.jpeg", "card_3_2.jpeg"}));
    // A4 at 75 dpi, with the margin of 10 and the edge.
    EXPECT_EQ(QImage(folder.path() + "/card_3_2.jpeg").size(), QSize(620 + 23, 877 + 23));

    CSaveFormAsDlg dialog(&database.m_register, nullptr, "Card", nullptr, 2);
    CString size;
    WhenDialogShows([&](CDialog* open) {
        size = ControlText(open, IDC_PRINT_FORM_DOC_SIZE);
        open->EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_STREQ(size, "A4, portrait");
}

} // namespace
