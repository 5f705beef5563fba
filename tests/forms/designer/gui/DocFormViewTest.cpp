// The document form view: the record drawn through the chosen document form on A4 sheets at the
// screen's size, and its kind in the status bar.

#include "forms/designer/gui/DocFormView.h"

#include "forms/designer/gui/DocFormDesignMode.h"
#include "forms/designer/gui/DocFormPages.h"
#include "forms/designer/gui/FormCommands.h"
#include "forms/designer/gui/FormLabelHost.h"
#include "forms/designer/gui/FormPrinterPage.h"
#include "forms/designer/gui/OrganiseFormsDlg.h"
#include "forms/model/DocForm.h"
#include "forms/render/DefaultTextStyles.h"
#include "forms/model/StockFrameStyles.h"
#include "forms/model/TextAreas.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "store/registers/FieldReferences.h"
#include "text/TermTable.h"
#include "values/FixedDecimal.h"
#include "persist/CmdUIRecorder.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/ReferencePrinter.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DocumentCollection.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/document/DocSettings.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "resources/form_views.h"
#include "resources/organise_forms.h"
#include "store/schema/FormType.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "platform/gui/QtText.h"

#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

CRecordIndex* const kDocViewList = reinterpret_cast<CRecordIndex*>(alignof(std::max_align_t));

// A form of one framed text box 4 inches wide showing the record's name in its centre area.
CString NameCardText(double heightInches)
{
    CDocForm form;
    auto box = std::make_unique<CTextBox>();
    box->m_geometry.m_name = "Name";
    for (CBoxSizeSpec* spec : {&box->m_geometry.m_width, &box->m_geometry.m_height}) {
        spec->m_kind = kSizeFixed;
        spec->m_amount = MakeMeasurement(spec == &box->m_geometry.m_width ? 4.0 : heightInches);
    }
    box->m_geometry.m_frame = GetSingleLineFrameStyle();
    box->m_contents.m_areas.SetArea(0, "Default", "<Name>");
    form.AddBox(std::move(box));
    return form.ToText();
}

// Opens the window's drawing to the test.
class CDrawnDocFormWnd : public CDocFormWnd
{
public:
    using CDocFormWnd::OnDraw;
};

// A database with the default printer/paper configuration, which forms name unless told otherwise.
class CShownFormsDatabase : public CDatabaseDocument
{
public:
    CShownFormsDatabase()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        PrinterPaperListOf(&m_register)
            ->m_items.SetAt(CDocForm::kDefaultPrinterPaper, CPrinterPaperConfig().ToText());
    }
    CRegister m_register;
};

class DocFormView : public ::testing::Test
{
protected:
    ~DocFormView() override { CDocumentCollection::SetMaker(m_previousMaker); }
    void SetUp() override
    {
        FillTestRegister(m_register, 3);
        m_register.GetFormListType(kFormKindDocument).SetItem("Card", NameCardText(1), 7);
        m_register.GetFormListType(kFormKindDocument).SetItem("Tall Card", NameCardText(20), 8);
    }

    CDocumentCollection::Maker m_previousMaker = InstallNamedListCollections();
    CShownFormsDatabase m_database;
    CRegister& m_register = m_database.m_register;
    CViewTestFrame m_frame;
};

TEST_F(DocFormView, DrawsTheRecordOnA4SheetsAtTheScreensSize)
{
    const struct
    {
        const char* form;
        int record;
        int pages; // 0: nothing laid out
    } cases[] = {
        {"Card", 1, 1},
        {"Tall Card", 1, 2}, // a box taller than a page spans pages
        {"Card", CFormSelectorWnd::kNoRecord, 0},
        {"Unknown", 1, 0},
    };
    for (const auto& c : cases) {
        auto* window = new CDrawnDocFormWnd;
        ASSERT_TRUE(window->CreateEx(0, RegisterFormWindowClass(), "docform", WS_CHILD | WS_VISIBLE,
                                     CRect(0, 0, 400, 300), m_frame.Get(), 5));
        window->SetFormName(c.form, FALSE);
        window->SetRecord(&m_register, c.record);
        if (c.pages == 0) {
            EXPECT_EQ(window->GetForm(), nullptr) << c.form;
            window->DestroyWindow();
            delete window;
            continue;
        }
        ASSERT_NE(window->GetForm(), nullptr) << c.form;
        EXPECT_EQ(window->GetForm()->m_layout.pageCount, c.pages) << c.form;
        // An A4 sheet less the default configuration's half-inch margins, in proportion.
        const CSize sheet = window->GetScreenPageSize();
        CReferencePrinterDC printer(EReferencePaper::A4);
        const int inch = printer.GetDeviceCaps(LOGPIXELSX);
        EXPECT_NEAR(double(sheet.cy) / sheet.cx,
                    double(printer.GetDeviceCaps(PHYSICALHEIGHT) - inch) /
                        (printer.GetDeviceCaps(PHYSICALWIDTH) - inch),
                    0.01)
            << c.form;

        const CRect first = window->GetPageRect(0);
        CDC memory;
        CBitmap bitmap;
        ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, first.right + 20, first.bottom + 20));
        CBitmap* previous = memory.SelectObject(&bitmap);
        window->OnDraw(&memory);
        memory.SelectObject(previous);
        const QImage image = bitmap.GetQImage().convertToFormat(QImage::Format_RGB32);
        // The sheet is white where no box is, and the framed box left ink near its top left corner.
        EXPECT_EQ(image.pixel(first.right - 5, first.bottom - 5) & 0xFFFFFF, 0xFFFFFFu) << c.form;
        int ink = 0;
        for (int y = first.top; y < first.top + first.Height() / 3; ++y)
            for (int x = first.left; x < first.right; ++x)
                ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_GT(ink, 100) << c.form;
        if (!ShotFolder().IsEmpty()) image.save(ToQString(ShotFolder()) + "/doc_form_" + c.form + ".png");
        window->DestroyWindow();
        delete window;
    }
}

TEST_F(DocFormView, ShowsTheChosenFormAndNamesItsKind)
{
    auto* view = new CDocFormView;
    ASSERT_TRUE(m_frame.MakeView(view, nullptr, CRect(0, 0, 500, 400)));
    view->SendMessage(WM_INITIALUPDATE);
    view->SetRecord(&m_register, kDocViewList, 2);
    EXPECT_FALSE(view->m_displayedFormName.IsEmpty());
    EXPECT_EQ(view->m_wndForm.m_formName, view->m_displayedFormName);
    ASSERT_NE(view->m_wndForm.GetForm(), nullptr);
    EXPECT_EQ(view->m_wndStatusBar.GetText(0), "Document");
    EXPECT_EQ(view->m_wndStatusBar.GetText(1), m_register.GetRecordName(2));
}

// The window holding a view that names its form: it records the forms it is asked to show.
class CChoosingHost : public CWnd, public CFormLabelHost
{
public:
    CRect GetFormLabelRect() const override { return CRect(); }
    void ChooseForm(int kind, LPCTSTR name) override { m_chosen.push_back({kind, name}); }

    std::vector<std::pair<int, CString>> m_chosen;
};

TEST_F(DocFormView, OrganiseFormsShowsTheChosenFormThroughItsHolderWithOrWithoutAChange)
{
    CChoosingHost host;
    ASSERT_TRUE(host.Create(nullptr, "host", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), m_frame.Get(), 6));
    auto* view = new CDocFormView;
    ASSERT_TRUE(m_frame.MakeView(view, nullptr, CRect(0, 0, 500, 400), &host));
    view->SendMessage(WM_INITIALUPDATE);
    view->SetRecord(&m_register, kDocViewList, 2);
    m_database.SetModifiedFlag(FALSE);
    WhenDialogShows([](CDialog* open) {
        auto* list = static_cast<CListBox*>(open->GetDlgItem(IDC_ORGANISE_FORMS_LIST));
        list->SetCurSel(list->FindStringExact(-1, "Tall Card"));
        ClickButton(open, IDOK);
    });
    OrganiseForms(*view);
    ASSERT_EQ(host.m_chosen.size(), 1u);
    EXPECT_EQ(host.m_chosen[0].first, kFormKindDocument);
    EXPECT_EQ(host.m_chosen[0].second, "Tall Card");
    EXPECT_FALSE(m_database.IsModified()) << "nothing changed";
    // Cancel shows nothing new.
    WhenDialogShows([](CDialog* open) { ClickButton(open, IDCANCEL); });
    OrganiseForms(*view);
    EXPECT_EQ(host.m_chosen.size(), 1u);
    host.DestroyWindow();
}

// What the Print or Save As command handed to its prompt.
struct COutputCall
{
    int calls = 0;
    CRecordIndex* list = nullptr;
    int record = -1;
    CString name;
    CString text;
};
COutputCall g_output;

void RecordOutput(CWnd*, CRegister&, CRecordIndex* list, int record, const CString& name, const CString& text)
{
    g_output = {g_output.calls + 1, list, record, name, text};
}

BOOL CommandEnabled(CDocFormView* view, UINT id)
{
    CCmdUIRecorder item;
    item.m_nID = id;
    item.DoUpdate(view, FALSE);
    return item.m_bEnabled;
}

TEST_F(DocFormView, PrintAndSaveAsHandTheShownFormAndRecordToTheirInstalledPrompts)
{
    auto* view = new CDocFormView;
    ASSERT_TRUE(m_frame.MakeView(view, nullptr, CRect(0, 0, 500, 400)));
    view->SendMessage(WM_INITIALUPDATE);
    for (const auto& [id, install] : {std::pair{UINT(ID_FORM_PRINT), &SetDocFormPrintPrompt},
                                      {UINT(ID_FORM_SAVE_AS), &SetDocFormSaveAsPrompt}}) {
        view->SetRecord(&m_register, kDocViewList, 2);
        view->ShowForm("Card");
        ASSERT_NE(view->m_wndForm.GetForm(), nullptr);
        const DocFormOutputPrompt previous = install(nullptr);
        EXPECT_FALSE(CommandEnabled(view, id)) << id;
        install(RecordOutput);
        g_output = {};
        EXPECT_TRUE(CommandEnabled(view, id)) << id;
        view->SendMessage(WM_COMMAND, id);
        EXPECT_EQ(g_output.calls, 1) << id;
        EXPECT_EQ(g_output.list, kDocViewList) << id;
        EXPECT_EQ(g_output.record, 2) << id;
        EXPECT_STREQ(g_output.name, "Card");
        EXPECT_EQ(g_output.text, view->m_wndForm.m_formText) << id;
        // Nothing laid out, nothing to print or save.
        view->SetRecord(&m_register, kDocViewList, CFormSelectorWnd::kNoRecord);
        EXPECT_FALSE(CommandEnabled(view, id)) << id;
        install(previous);
    }
}

// A database whose register of the test record type shows the card.
class CCardDatabase : public CShownFormsDatabase
{
public:
    CCardDatabase()
    {
        FillTestRegister(m_register, 2);
        m_register.GetFormListType(kFormKindDocument).SetItem("Card", NameCardText(1), 7);
    }
};

// A printer of 300 by 150 dots per inch with a printing area of 2000 by 1500 pixels, or one that fails.
class CStandInFormPrinter : public CFormPrinterSource
{
public:
    CStandInFormPrinter() { m_previous = SetFormPrinterSource(this); }
    ~CStandInFormPrinter() override { SetFormPrinterSource(m_previous); }
    BOOL Open(CRegistersDocument* document, const CPrinterPaperConfig& config, int options,
              SFormPrinterPage& page, CString& error) override
    {
        m_document = document;
        m_options = options;
        m_landscape = config.m_bLandscape;
        if (!m_error.IsEmpty()) {
            error = m_error;
            return FALSE;
        }
        page.pDC = &m_printer;
        page.resolution = CSize(300, 150);
        page.formArea = CSize(2000, 1500);
        page.flags = m_flags;
        page.printer = "Office on lp0";
        page.paperSize = "Letter, landscape";
        page.paperKind = "Plain paper";
        page.context = this;
        ++m_open;
        ++m_opened;
        return TRUE;
    }
    void Close(SFormPrinterPage& page) override
    {
        EXPECT_EQ(page.context, this);
        --m_open;
    }

    CReferencePrinterDC m_printer{EReferencePaper::A4};
    CString m_error;
    int m_flags = 0;
    int m_open = 0;
    int m_opened = 0; // preparations that reached the printer
    int m_options = -1;
    BOOL m_landscape = FALSE;
    CRegistersDocument* m_document = nullptr;
    CFormPrinterSource* m_previous = nullptr;
};

TEST_F(DocFormView, TheFormIsLaidOutOnItsConfigurationsPrinterAndNamesItInTheInformationLine)
{
    CStandInFormPrinter printer;
    CPrinterPaperConfig wide;
    wide.m_bLandscape = TRUE;
    wide.m_leftMargin.FromDouble(1);
    wide.m_topMargin.FromDouble(0.5);
    wide.m_rightMargin.FromDouble(0.25);
    wide.m_bottomMargin.FromDouble(0);
    PrinterPaperListOf(&m_register)->m_items.SetAt("Wide", wide.ToText());
    const auto cardOn = [](const char* configuration, UINT options) {
        CDocForm form;
        form.FromText(NameCardText(1));
        form.m_settings.m_printerPaperName = configuration;
        form.m_settings.m_printerOptions = options;
        return form.ToText();
    };
    auto* view = new CDocFormView;
    ASSERT_TRUE(m_frame.MakeView(view, nullptr, CRect(0, 0, 500, 400)));
    view->SendMessage(WM_INITIALUPDATE);
    view->SetRecord(&m_register, kDocViewList, 1);
    CDocFormWnd& window = view->m_wndForm;
    const auto infoLine = [view] {
        CString text;
        view->GetDlgItem(IDC_DOC_FORM_INFO)->GetWindowText(text);
        return text;
    };

    window.SetFormText(cardOn("Wide", 0), TRUE);
    ASSERT_NE(window.GetForm(), nullptr);
    EXPECT_EQ(printer.m_open, 0);
    EXPECT_TRUE(printer.m_landscape);
    EXPECT_EQ(printer.m_document, DatabaseOf(&m_register));
    // Paper = the configuration's margins (inches × that direction's resolution) + the printing area.
    const SPrinterPageGeometry& geometry = window.GetPrinterGeometry();
    EXPECT_EQ(geometry.resolution, CSize(300, 150));
    EXPECT_EQ(geometry.formArea, CSize(2000, 1500));
    EXPECT_EQ(geometry.margins, CRect(300, 75, 75, 0));
    EXPECT_EQ(geometry.paper, CSize(2375, 1575));
    EXPECT_EQ(infoLine(), "Printer: Office on lp0, Letter, landscape, Plain paper");
    EXPECT_EQ(window.GetInfoLine(), infoLine());

    // A form on the whole paper: no margins, and the option reaches the printer.
    window.SetFormText(cardOn("Wide", 1), TRUE);
    EXPECT_EQ(printer.m_options, 1);
    EXPECT_EQ(window.GetPrinterGeometry().margins, CRect(0, 0, 0, 0));
    EXPECT_EQ(window.GetPrinterGeometry().paper, CSize(2000, 1500));

    printer.m_flags = kFormPrinterNoColour;
    window.SetFormText(cardOn("Wide", 0), TRUE);
    EXPECT_EQ(window.GetPrinterFlags(), kFormPrinterNoColour);
    EXPECT_EQ(infoLine(), CString("Printer: Office on lp0, Letter, landscape, Plain paper") +
                              SubstitutedTerms(", ~colour~ output disabled"));

    // A printer that cannot be set up: its reason, and no form.
    printer.m_error = "There is no default printer.";
    window.SetFormText(cardOn("Wide", 0), TRUE);
    EXPECT_EQ(window.GetForm(), nullptr);
    EXPECT_EQ(infoLine(), "* There is no default printer.");
    printer.m_error.Empty();

    // A configuration the database lacks: nothing shown, the printer not asked.
    printer.m_options = -1;
    window.SetFormText(cardOn("Gone", 0), TRUE);
    EXPECT_EQ(window.GetForm(), nullptr);
    EXPECT_EQ(printer.m_options, -1);
    EXPECT_EQ(infoLine(), "");

    // No record in browsing: only the face colour, and the line empty.
    window.SetFormText(cardOn("Wide", 0), TRUE);
    EXPECT_NE(infoLine(), "");
    view->SetRecord(&m_register, kDocViewList, CFormSelectorWnd::kNoRecord);
    EXPECT_EQ(window.GetForm(), nullptr);
    EXPECT_EQ(infoLine(), "");
    EXPECT_EQ(printer.m_open, 0);
}

TEST_F(DocFormView, TheInformationLineCutShortByANarrowViewShowsWholeInItsTip)
{
    CStandInFormPrinter printer;
    CPrinterPaperConfig wide;
    wide.m_bLandscape = TRUE;
    PrinterPaperListOf(&m_register)->m_items.SetAt("Wide", wide.ToText());
    CDocForm form;
    form.FromText(NameCardText(1));
    form.m_settings.m_printerPaperName = "Wide";
    // Wide enough for the whole line first (no tip), then too narrow for it.
    for (const int width : {900, 260}) {
        // A holder of the view's width, as the forms area is.
        CWnd holder;
        ASSERT_TRUE(holder.CreateEx(0, RegisterFormWindowClass(), "holder", WS_CHILD | WS_VISIBLE,
                                    CRect(0, 0, width, 400), m_frame.Get(), 4));
        auto* view = new CDocFormView;
        ASSERT_TRUE(m_frame.MakeView(view, nullptr, CRect(0, 0, width, 400), &holder));
        view->SendMessage(WM_INITIALUPDATE);
        view->SetRecord(&m_register, kDocViewList, 1);
        view->m_wndForm.SetFormText(form.ToText(), TRUE);
        // The view lays its controls out once the messages it posted are handled.
        PumpPending();
        const CString line = view->m_wndForm.GetInfoLine();
        ASSERT_FALSE(line.IsEmpty());
        QWidget* label = view->GetDlgItem(IDC_DOC_FORM_INFO)->GetQWidget();
        const QPoint at(2, 2);
        QHelpEvent help(QEvent::ToolTip, at, label->mapToGlobal(at));
        QCoreApplication::sendEvent(label, &help);
        if (width > 500) {
            EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
        } else {
            EXPECT_TRUE(QToolTip::isVisible());
            // The tip wraps its text to the tips' width.
            EXPECT_NE(QToolTip::text().toStdString().find(LPCTSTR(line)), std::string::npos)
                << QToolTip::text().toStdString();
        }
        QToolTip::hideText();
        holder.DestroyWindow();
    }
}

TEST_F(DocFormView, AFormOutOfSightWaitsForItsFirstPaintingAndANewSizeLaysNothingOut)
{
    CStandInFormPrinter printer;
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, RegisterFormWindowClass(), "page", WS_CHILD, CRect(0, 0, 800, 600),
                              m_frame.Get(), 4));
    auto* window = new CDrawnDocFormWnd;
    ASSERT_TRUE(window->CreateEx(0, RegisterFormWindowClass(), "docform", WS_CHILD | WS_VISIBLE,
                                 CRect(0, 0, 400, 300), &page, 5));
    window->SetFormName("Card", FALSE);
    window->SetRecord(&m_register, 1);
    // On a hidden page, as the forms of the record types not in front are: updates lay nothing out.
    window->SetRecord(&m_register, 2);
    window->Refresh();
    EXPECT_EQ(printer.m_opened, 0);
    EXPECT_EQ(window->GetForm(), nullptr);
    EXPECT_EQ(window->GetInfoLine(), "");
    // Shown and painted, it is prepared once.
    page.ShowWindow(SW_SHOW);
    CDC memory;
    CBitmap bitmap;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 400, 300));
    CBitmap* previous = memory.SelectObject(&bitmap);
    window->OnDraw(&memory);
    window->OnDraw(&memory);
    memory.SelectObject(previous);
    EXPECT_EQ(printer.m_opened, 1);
    ASSERT_NE(window->GetForm(), nullptr);
    EXPECT_EQ(window->GetInfoLine(), "Printer: Office on lp0, Letter, landscape, Plain paper");
    // A new size works the screen out again and keeps the layout.
    const CDocForm* laidOut = window->GetForm();
    const CSize before = window->GetScreenPageSize();
    window->MoveWindow(CRect(0, 0, 800, 600));
    EXPECT_EQ(printer.m_opened, 1);
    EXPECT_EQ(window->GetForm(), laidOut);
    EXPECT_GT(window->GetScreenPageSize().cx, before.cx) << "Page Width follows the window";
    // Visible, a change of record lays out at once.
    window->SetRecord(&m_register, 1);
    EXPECT_EQ(printer.m_opened, 2);
    window->DestroyWindow();
    delete window;
    page.DestroyWindow();
}

TEST_F(DocFormView, NothingIsLaidOutWhileARecordUpdateHoldsTheDocument)
{
    CStandInFormPrinter printer;
    auto* window = new CDrawnDocFormWnd;
    ASSERT_TRUE(window->CreateEx(0, RegisterFormWindowClass(), "docform", WS_CHILD | WS_VISIBLE,
                                 CRect(0, 0, 400, 300), m_frame.Get(), 5));
    m_database.LockUpdates();
    window->SetFormName("Card", FALSE);
    window->SetRecord(&m_register, 1);
    EXPECT_EQ(window->GetForm(), nullptr);
    // Idle moments inside the write (a modal entry window) leave it waiting.
    window->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(window->GetForm(), nullptr);
    m_database.UnlockUpdates();
    // The first idle moment after the write lays it out: the command that added or edited the record
    // bound it while it held the lock, and no further update comes.
    window->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_NE(window->GetForm(), nullptr);
    // An update that follows lays it out again as well, though record and form are the same.
    m_database.LockUpdates();
    window->SetRecord(&m_register, 2);
    EXPECT_EQ(window->GetForm(), nullptr);
    m_database.UnlockUpdates();
    window->SetRecord(&m_register, 2);
    EXPECT_NE(window->GetForm(), nullptr);
    window->DestroyWindow();
    delete window;
}

TEST_F(DocFormView, ZoomsAsChosenAndTheDatabaseKeepsTheZoomOfTheRecordType)
{
    CCardDatabase database;
    CDocSettings& settings = *database.GetSettings();
    const int type = database.m_register.GetTypeIndex();
    auto* view = new CDocFormView;
    ASSERT_TRUE(m_frame.MakeView(view, nullptr, CRect(0, 0, 500, 400)));
    view->SendMessage(WM_INITIALUPDATE);
    view->SetRecord(&database.m_register, kDocViewList, 1);
    CZoomCombo& combo = view->m_wndForm.m_zoomCombo;
    ASSERT_NE(combo.GetSafeHwnd(), nullptr);
    ASSERT_EQ(combo.GetCount(), kZoomCount);
    CString text;
    combo.GetLBText(combo.GetCurSel(), text);
    EXPECT_EQ(text, "Page Width");
    EXPECT_TRUE(combo.IsWindowEnabled());
    EXPECT_EQ(view->m_hints.GetHint(&combo).Left(21), "Click here to zoom in");
    // The chooser sits above the form at the view's right edge.
    CRect comboRect, formRect, viewRect;
    combo.GetWindowRect(&comboRect);
    view->m_wndForm.GetWindowRect(&formRect);
    view->GetWindowRect(&viewRect);
    EXPECT_EQ(comboRect.right, viewRect.right);
    EXPECT_GE(formRect.top, comboRect.bottom);

    // 100%: the printing area (A4 at 600 dots per inch less two half-inch margins) at its real size in
    // the screen's inches.
    combo.SetCurSel(8);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DOC_FORM_ZOOM, CBN_SELCHANGE), LPARAM(combo.GetSafeHwnd()));
    const int dpi = CClientDC(&view->m_wndForm).GetDeviceCaps(LOGPIXELSX);
    EXPECT_EQ(view->m_wndForm.GetScreenPageSize().cx, int(4361.0 * dpi / 600 + 0.5));
    // The rulers measure the paper in the screen's own inches.
    EXPECT_NEAR(view->m_wndForm.GetPixelsPerInchX(), dpi, 0.5);
    EXPECT_NEAR(view->m_wndForm.GetPixelsPerInchY(), CClientDC(&view->m_wndForm).GetDeviceCaps(LOGPIXELSY),
                0.5);
    EXPECT_EQ(settings.GetZoom(type), 8);

    // An update shows the zoom the database keeps; none kept leaves the zoom as it is.
    settings.SetZoom(type, 12);
    view->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(view->m_wndForm.GetZoom(), 12);
    EXPECT_EQ(view->m_wndForm.GetScreenPageSize().cx, int(4361.0 * dpi / 600 * 0.5 + 0.5));
    SaveShot(view, "doc_form_view_50");
    settings.SetZoom(type, CDocSettings::kDefaultZoom);
    view->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(view->m_wndForm.GetZoom(), 12);

    // Without a record there is nothing to zoom.
    view->SetRecord(&database.m_register, kDocViewList, CFormSelectorWnd::kNoRecord);
    EXPECT_FALSE(combo.IsWindowEnabled());
    view->DestroyWindow();
}

// The smallest rectangle holding every pixel that is not white, in `area`, scaled by `scale`.
QRect InkBounds(const QImage& image, const QRect& area, double scale)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ink |= QRect(x, y, 1, 1);
    return QRect(int(ink.left() * scale), int(ink.top() * scale), int(ink.width() * scale),
                 int(ink.height() * scale));
}

// A box `width` by `height` inches in a single-line frame, placed by the anchors (and the boxes they
// name) at a tenth of an inch from what it is placed against.
void Placed(CFormBox& box, double width, double height, int xAnchor, int xBox, int yAnchor, int yBox)
{
    box.m_geometry.m_width.m_kind = box.m_geometry.m_height.m_kind = kSizeFixed;
    box.m_geometry.m_width.m_amount = MakeMeasurement(width);
    box.m_geometry.m_height.m_amount = MakeMeasurement(height);
    box.m_geometry.m_frame = GetSingleLineFrameStyle();
    CBoxSizeSpec gap;
    gap.m_kind = kSizeFixed;
    gap.m_amount = MakeMeasurement(xAnchor == kAnchorPageStart && xBox == 0 ? 0 : 0.1);
    box.m_geometry.m_x.Set(xAnchor, gap, xBox);
    gap.m_amount = MakeMeasurement(yAnchor == kAnchorPageStart ? 0 : 0.1);
    box.m_geometry.m_y.Set(yAnchor, gap, yBox);
}

// The record's picture: the test record type has no picture field, so the picture boxes name a
// document-wide field that stands in for it.
CString g_recordPicture;
CString RecordPictureField(const CRegister*, LPCTSTR name, const CStringArray&, int)
{
    return CString(name) == "PictureFileName1" ? g_recordPicture : CString();
}

// A picture of a red disc on a pale blue ground, 3 by 2 units, so that a stretched copy shows.
CString WriteSamplePicture(const QString& folder)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(200, 220, 255));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if ((x - 150) * (x - 150) + (y - 100) * (y - 100) < 80 * 80)
                picture.setPixel(x, y, qRgb(200, 0, 0));
    const QString path = folder + "/disc.bmp";
    return picture.save(path, "BMP") ? CString::FromUtf8(path.toStdString()) : CString();
}

// A form to look at: nine areas of a custom text box in several styles and justifications, a sideways
// text, a logo box showing a named picture, a contents box, a picture box with the record's picture and
// one without, a text too long for its box, single-line frames and a page border. Written at 150 and at
// 600 dots per inch, every text keeps its place and its line breaks.
TEST_F(DocFormView, ALookingFormDrawsAlikeAtEveryResolution)
{
    QTemporaryDir folder;
    const QString dir = ShotFolder().IsEmpty() ? folder.path() : ToQString(ShotFolder());
    const CString picture = WriteSamplePicture(dir);
    ASSERT_FALSE(picture.IsEmpty());

    // A database gives the texts its text styles, the program's default ones.
    const CDocumentCollection::Maker previousMaker = InstallNamedListCollections();
    CCardDatabase database;
    CDocumentCollection::SetMaker(previousMaker);
    CDocumentCollection* textStyles = database.GetOwnItemType(CDocumentCollection::kTextStyles);
    ASSERT_TRUE(textStyles && textStyles->GetItemTexts());
    AddMissingDefaultTextStyles(*textStyles->GetItemTexts());
    CRegister& reg = database.m_register;
    CDocForm form;
    form.m_settings.m_pageBorder = *FindStockFrameStyle("Frame - Double Line With Hollow Corners");
    auto areas = std::make_unique<CTextBox>();
    areas->m_geometry.m_name = "Areas";
    Placed(*areas, 6.5, 3, kAnchorPageStart, 0, kAnchorPageStart, 0);
    const char* texts[kTextAreaCount] = {
        "The centre area of <Name>, centred and long enough to break over several lines",
        "North",
        "South",
        "East, right-justified",
        "West",
        "North-East",
        "North-West",
        "South-East",
        "South-West"};
    const char* styles[] = {"Pedigree - Name", "Print Header", "Normal", "Default"};
    for (int area = 0; area < kTextAreaCount; ++area)
        areas->m_contents.m_areas.SetArea(area, styles[area % 4], texts[area]);
    areas->m_contents.m_areas.m_justifications[3] = kJustifyRight;
    const int areasId = form.AddBox(std::move(areas));
    auto sideways = std::make_unique<CContentsBox>("Sideways");
    Placed(*sideways, 1, 3, kAnchorPageEnd, 0, kAnchorPageStart, 0);
    CBoxTextFormat format;
    format.Set("Pedigree - Name", "Reading upwards");
    format.m_sideways = 1;
    sideways->SetTextFormat(format);
    form.AddBox(std::move(sideways));

    auto logo = std::make_unique<CLogoBox>();
    logo->m_logoSpec.m_logoMode = CLogoSpec::kOtherPicture;
    logo->m_logoSpec.m_picturePath = picture;
    Placed(*logo, 2, 1.5, kAnchorPageStart, 0, kAnchorAfterBox, areasId);
    const int logoId = form.AddBox(std::move(logo));
    auto contents = std::make_unique<CContentsBox>("Contents");
    format.Set("Pedigree - Name", "Pedigree of <Name>");
    format.m_sideways = 0;
    contents->SetTextFormat(format);
    Placed(*contents, 5.5, 0.8, kAnchorAfterBox, logoId, kAnchorAfterBox, areasId);
    form.AddBox(std::move(contents));
    int previous = 0;
    for (const char* prefix : {"$", "$No"}) {
        auto box = std::make_unique<CPictureBox>();
        box->m_fieldPrefix = prefix;
        box->m_pictureSpec.m_label = previous ? "Without a picture" : "With the record's picture";
        Placed(*box, 2.5, 2, previous ? kAnchorAfterBox : kAnchorPageStart, previous, kAnchorAfterBox,
               logoId);
        previous = form.AddBox(std::move(box));
    }
    auto overflow = std::make_unique<CTextBox>();
    overflow->m_geometry.m_name = "Overflow";
    overflow->m_contents.m_areas.SetArea(
        0, "Normal",
        "A text far too long for its small box, which goes on and on over many "
        "more lines than the box can hold, so that the last line the box shows "
        "ends in three dots where the box cuts it off");
    Placed(*overflow, 2.5, 0.5, kAnchorAfterBox, previous, kAnchorAfterBox, logoId);
    form.AddBox(std::move(overflow));
    reg.GetFormListType(kFormKindDocument).SetItem("Looking", form.ToText(), 9);
    g_recordPicture = picture;
    SetDocumentFieldResolver(RecordPictureField);

    CReferencePrinterDC printer(EReferencePaper::A4);
    const auto laid = LayOutDocForm(reg, 1, FindDocFormText(reg, "Looking"), printer);
    SetDocumentFieldResolver(nullptr);
    ASSERT_TRUE(laid);
    const auto path = [&](const char* name) { return CString::FromUtf8((dir + "/" + name).toStdString()); };
    ASSERT_TRUE(SaveDocFormAsPng(*laid, path("looking_150.png"), 150));
    ASSERT_TRUE(SaveDocFormAsPng(*laid, path("looking_300.png"), 300));
    ASSERT_TRUE(SaveDocFormAsPdf(*laid, path("looking_600.pdf"), "Looking"));
    const QImage low(dir + "/looking_150.png"), high(dir + "/looking_300.png");
    ASSERT_EQ(high.size(), QSize(2481, 3508));
    for (int i = 0; i < laid->GetBoxCount(); ++i) {
        // Inside the box's frame (at 600 dpi, 100 pixels in from the sheet's corner), the text's ink lies
        // alike at both resolutions.
        const CRect box = laid->GetBox(i)->m_layoutRect;
        const QRect inside(box.left + 100 + 40, box.top + 100 + 40, box.Width() - 80, box.Height() - 80);
        const auto scaled = [&](int by) {
            return QRect(inside.left() / by, inside.top() / by, inside.width() / by, inside.height() / by);
        };
        const QRect lowInk = InkBounds(low, scaled(4), 4), highInk = InkBounds(high, scaled(2), 2);
        ASSERT_FALSE(lowInk.isEmpty()) << i;
        EXPECT_NEAR(lowInk.left(), highInk.left(), 12) << i;
        EXPECT_NEAR(lowInk.top(), highInk.top(), 12) << i;
        // Where "..." cuts a line follows the characters' widths on the device.
        if (laid->GetBox(i)->m_geometry.m_name != "Overflow") {
            EXPECT_NEAR(lowInk.right(), highInk.right(), 12) << i;
        }
        EXPECT_NEAR(lowInk.bottom(), highInk.bottom(), 12) << i;
    }
    // The page border's four corners, at the printable area's corners, 25 pixels in from the sheet's.
    const QRect printable(25, 25, 1190, 1704);
    for (const QPoint corner :
         {printable.topLeft(), printable.topRight(), printable.bottomLeft(), printable.bottomRight()})
        EXPECT_FALSE(InkBounds(low, QRect(corner - QPoint(8, 8), QSize(17, 17)), 1).isEmpty()) << corner.x();
}

// The message boxes asked, each answered with the next scripted answer.
std::vector<CString> g_asked;
int g_answer = IDCANCEL;

int ScriptedAnswer(LPCTSTR text, LPCTSTR, UINT, UINT, UINT, UINT, LPCTSTR)
{
    g_asked.push_back(text);
    return g_answer;
}

// The Design Mode menu item as the view updates it.
struct DesignModeItem
{
    explicit DesignModeItem(CDocFormView* view)
    {
        CCmdUIRecorder item;
        item.m_nID = ID_FORM_DESIGN_MODE;
        item.DoUpdate(view, FALSE);
        enabled = item.m_bEnabled;
        checked = item.m_nCheck;
    }
    BOOL enabled;
    int checked;
};

class DocFormDesignMode : public DocFormView
{
protected:
    void SetUp() override
    {
        DocFormView::SetUp();
        InstallDocFormDesignModeQuery();
        SetMessageBoxEntryPoint(ScriptedAnswer);
        g_asked.clear();
        m_view = new CDocFormView;
        ASSERT_TRUE(m_frame.MakeView(m_view, nullptr, CRect(0, 0, 500, 400)));
        m_view->SendMessage(WM_INITIALUPDATE);
        m_view->SetRecord(&m_register, kDocViewList, 2);
        m_view->m_wndForm.SetFormName("Card", TRUE);
    }
    void TearDown() override
    {
        SetMessageBoxEntryPoint(nullptr);
        SetFormDesignModeQuery(nullptr);
    }

    // What the designer's edits leave: another text shown for the form.
    void Edit() { m_view->m_wndForm.SetFormText(NameCardText(2), TRUE); }
    CString StoredCard()
    {
        CString text;
        m_register.GetFormListType(kFormKindDocument).m_items.Lookup("Card", text);
        return text;
    }

    CDocFormView* m_view = nullptr;
};

TEST_F(DocFormDesignMode, EntersWithTheDisplayedFormAndItsFirstBoxSelected)
{
    EXPECT_TRUE(DesignModeItem(m_view).enabled);
    EXPECT_EQ(DesignModeItem(m_view).checked, 0);
    m_view->ToggleDesignMode();
    EXPECT_TRUE(IsFormBeingDesigned());
    EXPECT_EQ(DesignModeItem(m_view).checked, 1);
    EXPECT_EQ(m_view->m_wndForm.m_byName, 0);
    EXPECT_EQ(m_view->m_wndForm.m_formText, StoredCard());
    EXPECT_EQ(m_view->m_wndForm.GetDisplayMode(), 1);
    EXPECT_EQ(m_view->m_wndForm.GetSelectedBox(), "Name");
    EXPECT_EQ(m_view->m_wndStatusBar.GetText(0), "Design");
    // For eyes: the rulers round the page in inches and in centimetres.
    for (const int units : {0, 2}) {
        const int kept = std::exchange(MeasurementUnits, units);
        m_view->m_wndForm.Invalidate(TRUE);
        SaveShot(m_view, units == 0 ? "doc_form_design_inches" : "doc_form_design_centimetres");
        MeasurementUnits = kept;
    }
    // Exporting the displayed form waits until design mode is left.
    EXPECT_FALSE(CExportDisplayedFormCommand(m_view).IsEnabled());
    // An update while designing keeps showing the designed form.
    m_view->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(m_view->m_wndForm.m_byName, 0);

    // Left without changes: nothing is asked.
    m_view->ToggleDesignMode();
    EXPECT_TRUE(g_asked.empty());
    EXPECT_FALSE(IsFormBeingDesigned());
    EXPECT_EQ(m_view->m_wndForm.m_byName, 1);
    EXPECT_EQ(m_view->m_wndForm.GetDisplayMode(), 0);
    EXPECT_TRUE(m_view->m_wndForm.GetSelectedBox().IsEmpty());
    EXPECT_EQ(m_view->m_wndStatusBar.GetText(0), "Document");
    EXPECT_TRUE(CExportDisplayedFormCommand(m_view).IsEnabled());
}

TEST_F(DocFormDesignMode, LeavingAChangedFormAsksWhetherToKeepIt)
{
    const CString before = StoredCard();
    m_view->ToggleDesignMode();
    Edit();
    g_answer = IDCANCEL;
    m_view->ToggleDesignMode();
    ASSERT_EQ(g_asked.size(), 1u);
    EXPECT_EQ(g_asked[0], "Do you want to keep the changes have been made to the active form?");
    EXPECT_TRUE(m_view->IsDesigning());
    EXPECT_EQ(m_view->m_wndForm.m_formText, NameCardText(2));

    g_answer = IDNO;
    m_view->ToggleDesignMode();
    EXPECT_FALSE(m_view->IsDesigning());
    EXPECT_EQ(StoredCard(), before);
    EXPECT_EQ(m_view->m_wndForm.m_byName, 1);
    ASSERT_NE(m_view->m_wndForm.GetForm(), nullptr);
    EXPECT_EQ(m_view->m_wndForm.GetForm()->ToText(), before); // the stored form on screen again
    EXPECT_FALSE(m_register.m_bModified);

    // Yes stores the text under the designed form's name, even when the view was told meanwhile to
    // show no form, and the next design mode starts from it.
    m_view->ToggleDesignMode();
    m_view->ShowForm("");
    Edit();
    g_answer = IDYES;
    m_view->ToggleDesignMode();
    EXPECT_FALSE(m_view->IsDesigning());
    EXPECT_EQ(StoredCard(), NameCardText(2));
    EXPECT_EQ(m_register.GetFormListType(kFormKindDocument).GetPicture("Card"), 7);
    EXPECT_EQ(m_view->m_wndForm.m_formName, "Card");
    EXPECT_TRUE(m_register.m_bModified);
    m_view->ToggleDesignMode();
    EXPECT_EQ(m_view->m_wndForm.m_formText, NameCardText(2));
    m_view->ToggleDesignMode();
}

TEST_F(DocFormDesignMode, TabAndClicksMoveTheSelectionRoundTheBoxes)
{
    // Three cards one below the other.
    CDocForm form;
    const CFormBox* above = nullptr;
    for (const char* name : {"First", "Second", "Third"}) {
        CDocForm one;
        one.FromText(NameCardText(1));
        auto box = std::unique_ptr<CFormBox>(static_cast<CFormBox*>(one.GetBox(0)->Clone()));
        box->m_geometry.m_name = name;
        if (above) {
            CBoxSizeSpec gap;
            gap.m_kind = kSizeFixed;
            gap.m_amount = MakeMeasurement(0.2);
            box->m_geometry.m_y.Set(kAnchorAfterBox, gap, above->m_geometry.m_id);
        }
        above = box.get();
        form.AddBox(std::move(box));
    }
    m_register.GetFormListType(kFormKindDocument).SetItem("Three", form.ToText(), 9);
    m_view->m_wndForm.SetFormName("Three", TRUE);
    CDocFormWnd& canvas = m_view->m_wndForm;
    // Browsing: nothing is selected, and a click selects nothing.
    const auto centreOf = [&](LPCTSTR name) {
        const CSize layoutPage(4761, 6816);
        CRect formArea = canvas.GetPageRect(0);
        const CRect& margins = canvas.GetGeometry().margins;
        formArea.DeflateRect(margins.left, margins.top, margins.right, margins.bottom);
        CRect rect;
        EXPECT_TRUE(GetBoxRectOnSheet(*canvas.GetForm()->FindBox(name), 0, layoutPage, formArea, rect))
            << name;
        EXPECT_EQ(canvas.HitTest(rect.CenterPoint()), canvas.GetForm()->FindBox(name)) << name;
        const CPoint scroll = canvas.GetScrollPosition();
        return CPoint(rect.CenterPoint().x - scroll.x, rect.CenterPoint().y - scroll.y);
    };
    const auto click = [&](CPoint at) {
        canvas.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        canvas.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    };
    click(centreOf("Second"));
    EXPECT_TRUE(canvas.GetSelectedBox().IsEmpty());
    EXPECT_EQ(canvas.HitTest(CPoint(1, 1)), nullptr); // the gap round the sheet

    m_view->ToggleDesignMode();
    ASSERT_EQ(canvas.GetSelectedBox(), "First");
    click(centreOf("Third"));
    EXPECT_EQ(canvas.GetSelectedBox(), "Third");
    click(CPoint(1, 1)); // empty paper keeps the selection
    EXPECT_EQ(canvas.GetSelectedBox(), "Third");
    canvas.SetFocus();
    PressKey(&canvas, Qt::Key_Tab);
    EXPECT_EQ(canvas.GetSelectedBox(), "First");
    PressKey(&canvas, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(canvas.GetSelectedBox(), "Third");
    PressKey(&canvas, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(canvas.GetSelectedBox(), "Second");
    m_view->ToggleDesignMode();
}

TEST_F(DocFormDesignMode, NeedsAReadableFormAndSelectsNothingInAnEmptyOne)
{
    auto& forms = m_register.GetFormListType(kFormKindDocument);
    forms.SetItem("Empty", CDocForm().ToText(), 9);
    forms.SetItem("Broken", "not a form", 10);
    m_view->m_wndForm.SetFormName("Empty", TRUE);
    m_view->ToggleDesignMode();
    EXPECT_TRUE(m_view->IsDesigning());
    EXPECT_TRUE(m_view->m_wndForm.GetSelectedBox().IsEmpty());
    m_view->ToggleDesignMode();

    // A text the form cannot read: design mode stays off (the window shows nothing to design).
    m_view->m_wndForm.SetFormName("Broken", TRUE);
    EXPECT_FALSE(DesignModeItem(m_view).enabled);
    m_view->ToggleDesignMode();
    EXPECT_FALSE(m_view->IsDesigning());

    // Only one form is designed at a time, and a view that goes ends its design mode.
    m_view->m_wndForm.SetFormName("Card", TRUE);
    auto* other = new CDocFormView;
    ASSERT_TRUE(m_frame.MakeView(other, nullptr, CRect(0, 0, 500, 400)));
    other->SendMessage(WM_INITIALUPDATE);
    other->SetRecord(&m_register, kDocViewList, 1);
    other->ToggleDesignMode();
    ASSERT_TRUE(other->IsDesigning());
    m_view->ToggleDesignMode();
    EXPECT_FALSE(m_view->IsDesigning());
    other->DestroyWindow();
    EXPECT_FALSE(IsFormBeingDesigned());
}

// A big-endian 32-bit number of a PNG chunk.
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

TEST_F(DocFormView, WritesItsPagesAsPngPicturesAndPdfPages)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CReferencePrinterDC printer(EReferencePaper::A4);
    const auto card = LayOutDocForm(m_register, 1, FindDocFormText(m_register, "Card"), printer);
    const auto tall = LayOutDocForm(m_register, 1, FindDocFormText(m_register, "Tall Card"), printer);
    ASSERT_TRUE(card && tall);
    ASSERT_EQ(tall->m_layout.pageCount, 2);
    const QString dir = folder.path() + "/";
    const auto path = [&](const char* name) { return CString::FromUtf8((dir + name).toStdString()); };

    // The whole A4 sheet at 150 dpi, the resolution recorded as dots per metre.
    ASSERT_TRUE(SaveDocFormAsPng(*card, path("card.png"), 150));
    const QByteArray png = ReadAll(dir + "card.png");
    ASSERT_GT(png.size(), 33);
    EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.mid(12, 4), "IHDR");
    EXPECT_EQ(Be32(png, 16), 1240u);
    EXPECT_EQ(Be32(png, 20), 1754u);
    const int phys = png.indexOf("pHYs");
    ASSERT_GT(phys, 0);
    EXPECT_EQ(Be32(png, phys + 4), 5906u);
    EXPECT_EQ(Be32(png, phys + 8), 5906u);
    EXPECT_EQ(png[phys + 12], 1); // per metre
    // The framed box, 4 inches wide, starts 1/6 inch in from the sheet's corner and the rest stays white.
    const QImage image(dir + "card.png");
    int ink = 0;
    for (int x = 30; x < 600; ++x) {
        bool inked = false;
        for (int y = 20; y < 32; ++y)
            inked = inked || (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        ink += inked;
    }
    EXPECT_EQ(ink, 570);
    EXPECT_EQ(image.pixel(1000, 1700) & 0xFFFFFF, 0xFFFFFFu);

    // A form of two pages: numbered files beside the name, none under the name itself.
    ASSERT_TRUE(SaveDocFormAsPng(*tall, path("tall.png"), 150));
    EXPECT_FALSE(QFile::exists(dir + "tall.png"));
    EXPECT_EQ(QImage(dir + "tall_1.png").size(), QSize(1240, 1754));
    EXPECT_EQ(QImage(dir + "tall_2.png").size(), QSize(1240, 1754));
    EXPECT_FALSE(QFile::exists(dir + "tall_3.png"));

    // PDF: one A4 page (595 by 842 points) per page of the form.
    const QRegularExpression page("/Type\\s*/Page[^s]");
    for (const auto& [form, name, pages] :
         {std::tuple{card.get(), "card.pdf", 1}, {tall.get(), "tall.pdf", 2}}) {
        ASSERT_TRUE(SaveDocFormAsPdf(*form, path(name), "Record Card")) << name;
        const QByteArray bytes = ReadAll(dir + name);
        const QString pdf = QString::fromLatin1(bytes);
        EXPECT_TRUE(pdf.startsWith("%PDF-")) << name;
        // The title is the form's name, never the file's path with the breeder's folders.
        const auto utf16 = [](const QString& text) {
            QByteArray encoded;
            for (const QChar c : text)
                encoded.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
            return encoded;
        };
        EXPECT_TRUE(bytes.contains(utf16("Record Card")) || bytes.contains("(Record Card)")) << name;
        EXPECT_FALSE(bytes.contains(utf16(dir)) || bytes.contains(dir.toUtf8())) << name;
        EXPECT_EQ(pdf.count(page), pages) << name;
        EXPECT_TRUE(pdf.contains(QRegularExpression("/MediaBox \\[0 0 595\\.\\d* 842\\.\\d*\\]"))) << name;
    }

    // Nothing can be written in a folder that does not exist.
    EXPECT_FALSE(SaveDocFormAsPng(*card, path("missing/card.png"), 150));
    EXPECT_FALSE(SaveDocFormAsPdf(*card, path("missing/card.pdf"), "Card"));
}

} // namespace
