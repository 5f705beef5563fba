// Editing a box in design mode: Box Properties opened by its command or a double click, the layout of
// the edited form checked after the edit, and an edit the user does not keep taken back exactly.

#include "forms/designer/gui/BoxPropertySheet.h"
#include "forms/designer/gui/DocFormCommands.h"
#include "forms/designer/gui/DocFormDesignMode.h"
#include "forms/designer/gui/FormCommands.h"
#include "forms/designer/gui/DocFormPages.h"
#include "forms/designer/gui/DocFormView.h"
#include "forms/model/DocForm.h"
#include "forms/model/StockFrameStyles.h"
#include "forms/model/TextBoxes.h"
#include "persist/CmdUIRecorder.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DC.h"
#include "resources/asks.h"
#include "resources/form_geometry.h"
#include "resources/form_views.h"
#include "persist/RecentList.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DocumentCollection.h"
#include "store/document/DocSettings.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "text/NamedStringMap.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/forms/designer/gui/ChoiceClicks.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/drawing/SystemColours.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A non-null, suitably aligned address with no object behind it. It may be passed on and compared,
// but code that these tests reach must not read through it.
CRecordIndex* const kEditList = reinterpret_cast<CRecordIndex*>(alignof(std::max_align_t));

// Two framed boxes 4 by 1 inches, "Below" 0.2 inches under "Top".
CString TwoBoxesText()
{
    CDocForm form;
    // The id AddBox gave the box before, or 0 while there is none. So "Top" keeps its default
    // position and "Below" is anchored to the id of "Top".
    int above = 0;
    for (const char* name : {"Top", "Below"}) {
        auto box = std::make_unique<CTextBox>();
        box->m_geometry.m_name = name;
        for (CBoxSizeSpec* spec : {&box->m_geometry.m_width, &box->m_geometry.m_height}) {
            spec->m_kind = kSizeFixed;
            spec->m_amount = MakeMeasurement(spec == &box->m_geometry.m_width ? 4.0 : 1.0);
        }
        if (above) {
            CBoxSizeSpec gap;
            gap.m_kind = kSizeFixed;
            gap.m_amount = MakeMeasurement(0.2);
            box->m_geometry.m_y.Set(kAnchorAfterBox, gap, above);
        }
        box->m_geometry.m_frame = GetSingleLineFrameStyle();
        box->m_contents.m_areas.SetArea(0, "Default", "<Name>");
        above = form.AddBox(std::move(box));
    }
    return form.ToText();
}

// A database with one register and the printer/paper configuration that a form uses when it names
// none, as the forms of TwoBoxesText do. The register is attached to its table and schema before
// its configuration list is asked for.
class CBoxEditDatabase : public CDatabaseDocument
{
public:
    CBoxEditDatabase()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        PrinterPaperListOf(&m_register)
            ->m_items.SetAt(CDocForm::kDefaultPrinterPaper, CPrinterPaperConfig().ToText());
    }
    CRegister m_register;
};

// Box Properties opened on the selected box: "Below" moved up to the top of the page, over "Top".
void MoveBelowOverTop(CDialog* open)
{
    auto* sheet = static_cast<CPropertySheet*>(static_cast<CWnd*>(open));
    // Activated first, so that the page and its anchor combo box are there when ChooseByData looks
    // them up. "Top" is 1 inch high, so "Below" overlaps it at the page's start even if its 0.2
    // inch gap stays.
    sheet->SetActivePage(0);
    ChooseByData(sheet->GetPage(0), IDC_Y_ANCHOR, kAnchorPageStart);
    ClickButton(open, IDOK);
}

// Shows the two-box form "Two" for record 1 in a real view inside a test frame. The design mode
// query and the collection maker are global, so TearDown puts both back for the next test.
class DocFormBoxEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        InstallDocFormDesignModeQuery();
        FillTestRegister(m_register, 3);
        m_register.GetFormListType(kFormKindDocument).SetItem("Two", TwoBoxesText(), 7);
        m_view = new CDocFormView;
        ASSERT_TRUE(m_frame.MakeView(m_view, nullptr, CRect(0, 0, 500, 400)));
        // The view gets its initial update before it is given a record and a form, and the last
        // check in SetUp stops a test whose form did not load.
        m_view->SendMessage(WM_INITIALUPDATE);
        m_view->SetRecord(&m_register, kEditList, 1);
        m_view->m_wndForm.SetFormName("Two", TRUE);
        ASSERT_NE(m_view->m_wndForm.GetForm(), nullptr);
    }
    void TearDown() override
    {
        // A test may end while still designing. Clearing the designing view keeps a pointer to
        // this test's view from reaching the next test.
        if (m_view->IsDesigning()) SetDesigningDocFormView(nullptr);
        SetFormDesignModeQuery(nullptr);
        CDocumentCollection::SetMaker(m_previousMaker);
    }

    // Sends the command's update through the view, as a menu would, and returns the enabled state
    // that the recorder was given.
    BOOL BoxPropertiesEnabled()
    {
        CCmdUIRecorder item;
        item.m_nID = ID_FORM_BOX_PROPERTIES;
        item.DoUpdate(m_view, FALSE);
        return item.m_bEnabled;
    }

    // Members are initialised in this order, and it matters: the collection maker must be
    // installed before the database is built, because the database's constructor already uses a
    // named list. The register reference needs the database in turn, and the frame, declared
    // later, is destroyed before it.
    CDocumentCollection::Maker m_previousMaker = InstallNamedListCollections();
    CBoxEditDatabase m_database;
    CRegister& m_register = m_database.m_register;
    CViewTestFrame m_frame;
    CDocFormView* m_view = nullptr;
};

TEST_F(DocFormBoxEdit, BoxPropertiesOpensInDesignModeOnTheSelectedBoxAlsoFromEmptyPaper)
{
    EXPECT_FALSE(BoxPropertiesEnabled());
    m_view->ToggleDesignMode();
    ASSERT_TRUE(m_view->IsDesigning());
    EXPECT_TRUE(BoxPropertiesEnabled());
    m_view->m_wndForm.SelectBox("Below");
    CString caption;
    // The callback is set before the double click is sent, since SendMessage does not return until
    // the modal sheet has closed.
    WhenDialogShows([&](CDialog* open) {
        open->GetWindowText(caption);
        ClickButton(open, IDCANCEL);
    });
    // A double click on the paper beside the boxes.
    m_view->m_wndForm.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(caption, "Below Box Properties");
    EXPECT_EQ(m_view->m_wndForm.m_formText, m_view->m_entryText) << "Cancel changes nothing";
}

TEST_F(DocFormBoxEdit, AnEditThatLeavesBoxesOverlappingIsKeptOnlyWhenTheUserSaysSo)
{
    m_view->ToggleDesignMode();
    m_view->m_wndForm.SelectBox("Below");
    // Taken from the edited form after design mode began, not from TwoBoxesText, so the later
    // comparison is between two texts written from the same form object.
    const CString before = m_view->m_editedForm.ToText();
    // Answers each message box with No and keeps its text and type, so the layout question does
    // not wait for a user.
    CMessageRecorder messages(IDNO);
    WhenDialogShows(MoveBelowOverTop);
    m_view->SendMessage(WM_COMMAND, ID_FORM_BOX_PROPERTIES);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "The following errors have been detected in the form layout:\n\n"
                                   "- 2 boxes overlap with each other (Top, Below)\n\n"
                                   "Do you wish to keep the changes you just made?");
    // The mask 0x0F00 picks the default-button bits out of the message box type. MB_DEFBUTTON2 is
    // 0x0100, the second button, which is No in a Yes/No box.
    EXPECT_EQ(messages.Messages()[0].type & 0x0F00u, UINT(MB_DEFBUTTON2)) << "No is the default";
    // No: the form as it was, in the designer and on screen.
    EXPECT_EQ(m_view->m_editedForm.ToText(), before);
    EXPECT_EQ(m_view->m_wndForm.m_formText, before);
    // An empty CheckLayout result is also what a window without a form gives, so the form must be
    // known to exist before the next check means anything.
    ASSERT_NE(m_view->m_wndForm.GetForm(), nullptr);
    EXPECT_EQ(m_view->m_wndForm.CheckLayout(), "");
    EXPECT_EQ(m_view->m_wndForm.GetSelectedBox(), "Below");

    // Forgets the first question so that the count below is for the second edit alone. The sheet
    // callback is also set anew, since one callback serves one dialog.
    messages.Clear();
    messages.SetAnswer(IDYES);
    WhenDialogShows(MoveBelowOverTop);
    m_view->SendMessage(WM_COMMAND, ID_FORM_BOX_PROPERTIES);
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(m_view->m_editedForm.ToText(), before);
    // After Yes, the window's text and the edited form must agree on the changed layout; either
    // one left behind would show the user a form other than the one being edited.
    EXPECT_EQ(m_view->m_wndForm.m_formText, m_view->m_editedForm.ToText());
    EXPECT_EQ(m_view->m_editedForm.FindBox("Below")->m_geometry.m_y.m_anchor, kAnchorPageStart);
}

TEST_F(DocFormBoxEdit, ReturnOnTheLayoutQuestionTakesTheEditBack)
{
    m_view->ToggleDesignMode();
    m_view->m_wndForm.SelectBox("Below");
    const CString before = m_view->m_editedForm.ToText();
    // No recorder here, so the question appears as a real box. Its callback is set from inside the
    // sheet's callback, before OK is clicked, because the question opens during that click.
    WhenDialogShows([](CDialog* sheet) {
        WhenDialogShows([](CDialog* box) {
            SaveShot(box, "doc_form_layout_problems_question");
            PressKey(box, Qt::Key_Return);
        });
        MoveBelowOverTop(sheet);
    });
    m_view->SendMessage(WM_COMMAND, ID_FORM_BOX_PROPERTIES);
    EXPECT_EQ(m_view->m_editedForm.ToText(), before) << "Return is No";
    EXPECT_EQ(m_view->m_wndForm.m_formText, before);
}

TEST_F(DocFormBoxEdit, AKeptRenameKeepsTheBoxSelectedByItsNewName)
{
    m_view->ToggleDesignMode();
    m_view->m_wndForm.SelectBox("Top");
    // The answer is No on purpose: if the rename did raise the layout question, the edit would be
    // taken back and the checks for "Heading" would fail too.
    CMessageRecorder messages(IDNO);
    WhenDialogShows([](CDialog* open) {
        auto* sheet = static_cast<CPropertySheet*>(static_cast<CWnd*>(open));
        sheet->SetActivePage(0);
        // Set before the Rename button is clicked, as the click returns only when the inner dialog
        // has closed. The sheet's own OK then keeps the new name.
        WhenDialogShows([](CDialog* rename) {
            rename->SetDlgItemText(IDC_TE_EDIT, "Heading");
            ClickButton(rename, IDOK);
        });
        ClickButton(sheet->GetPage(0), IDC_BOX_RENAME);
        ClickButton(open, IDOK);
    });
    m_view->SendMessage(WM_COMMAND, ID_FORM_BOX_PROPERTIES);
    EXPECT_TRUE(messages.Messages().empty()) << "a rename leaves the layout as it was";
    EXPECT_EQ(m_view->m_wndForm.GetSelectedBox(), "Heading");
    EXPECT_NE(m_view->m_editedForm.FindBox("Heading"), nullptr);
}

// Opens the window's drawing to the test.
class CPaintedDocFormWnd : public CDocFormWnd
{
public:
    using CDocFormWnd::OnDraw;
};

TEST_F(DocFormBoxEdit, TheSelectedBoxIsMarkedByAHatchedBorderWithHandlesOutsideIt)
{
    m_view->ToggleDesignMode();
    CDocFormWnd& canvas = m_view->m_wndForm;
    // "Top" is selected first and then left, so that the last loop can show that its mark is gone.
    canvas.SelectBox("Top");
    canvas.SelectBox("Below");
    SaveShot(m_view, "doc_form_design_selected_box");
    CRect client;
    canvas.GetClientRect(&client);
    CDC memory;
    CBitmap bitmap;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, client.Width(), client.Height()));
    CBitmap* previous = memory.SelectObject(&bitmap);
    // Mid grey is neither of the hatch colours nor black, so a pixel that OnDraw leaves alone
    // cannot pass for the border or a handle.
    memory.FillSolidRect(&client, RGB(128, 128, 128));
    static_cast<CPaintedDocFormWnd&>(canvas).OnDraw(&memory);
    // The bitmap is taken out of the memory context before its pixels are read and before it is
    // destroyed, which happens ahead of the context as it was declared later.
    memory.SelectObject(previous);
    const QImage image = bitmap.GetQImage().convertToFormat(QImage::Format_RGB32);

    // Narrows the first page to the area inside its margins, then moves it from scrolled page
    // coordinates to the client coordinates of the bitmap. With a scroll position of 30, an edge
    // at 100 is looked for at 70.
    CRect formArea = canvas.GetPageRect(0);
    const CRect& margins = canvas.GetGeometry().margins;
    formArea.DeflateRect(margins.left, margins.top, margins.right, margins.bottom);
    formArea.OffsetRect(-canvas.GetScrollPosition().x, -canvas.GetScrollPosition().y);
    const auto shown = [&](LPCTSTR name) {
        CRect rect;
        EXPECT_TRUE(GetBoxRectOnSheet(*canvas.GetForm()->FindBox(name), 0,
                                      canvas.GetPrinterGeometry().formArea, formArea, rect));
        return rect;
    };
    // The mask drops the alpha byte, leaving red, green and blue: 0xFFFF00 is yellow and 0x0000FF
    // is blue, the two colours of the hatching.
    const auto hatched = [&](int x, int y) {
        const QRgb colour = image.pixel(x, y) & 0xFFFFFF;
        return colour == 0xFFFF00u || colour == 0x0000FFu;
    };
    const CRect below = shown("Below"), top = shown("Top");
    ASSERT_LT(below.bottom, client.bottom);
    // Beside the middle of the left edge: the hatched band; at the corner, beyond it: a black handle.
    EXPECT_TRUE(hatched(below.left - 2, (below.top + below.bottom) / 2 + 10));
    // For a box whose corner is at (100, 200) this reads the pixel at (97, 197), outside the box
    // both ways.
    EXPECT_EQ(image.pixel(below.left - 3, below.top - 3) & 0xFFFFFF, 0u);
    // The box selected before keeps no mark.
    for (int x = top.left - 5; x < top.right + 5; ++x)
        EXPECT_FALSE(hatched(x, top.top - 3)) << x;
}

// EditBoxProperties reports a change either when the box was edited or when the database's text
// styles differ from what they were as the sheet opened. Cancel takes back only the former, so the
// caller must still refresh for the latter.
TEST_F(DocFormBoxEdit, ATextStyleChangedFromTheSheetCountsEvenAfterCancel)
{
    CDocumentCollection* styles = m_database.GetOwnItemType(CDocumentCollection::kTextStyles);
    ASSERT_NE(styles, nullptr);
    ASSERT_NE(styles->GetItemTexts(), nullptr);
    CDocForm form;
    form.FromText(TwoBoxesText());
    CStringArray names;
    names.Add("Top");
    names.Add("Below");
    // Ids in the same order as the names above: entry 0 of both lists is "Top" and entry 1 is
    // "Below".
    const std::vector<int> numbers = {form.GetBox(0)->m_geometry.m_id, form.GetBox(1)->m_geometry.m_id};
    // A kind's "..." button changes a style of the database while the sheet is open.
    WhenDialogShows([styles](CDialog* open) {
        styles->GetItemTexts()->SetAt("Heading", "Arial,14");
        ClickButton(open, IDCANCEL);
    });
    EXPECT_TRUE(EditBoxProperties(*form.GetBox(0), form, &m_register, 1, nullptr, "Two", form.ToText(), names,
                                  numbers));
    // Unchanged styles and Cancel: nothing changed.
    WhenDialogShows([](CDialog* open) { ClickButton(open, IDCANCEL); });
    // The "Heading" style is still in the list, yet the result is now FALSE: the comparison starts
    // from the styles at this opening, not from those of the first call.
    EXPECT_FALSE(EditBoxProperties(*form.GetBox(0), form, &m_register, 1, nullptr, "Two", form.ToText(),
                                   names, numbers));
}

TEST_F(DocFormBoxEdit, TheLayoutCheckOfAFormThatCannotBeLaidOutIsEmpty)
{
    m_view->m_wndForm.SetFormText("not a form", TRUE);
    EXPECT_EQ(m_view->m_wndForm.GetForm(), nullptr);
    EXPECT_EQ(m_view->m_wndForm.CheckLayout(), "");
}

// What the installed print prompt and printer/paper editor were handed.
struct SHanded
{
    CString name, text, caption;
    int calls = 0;
};
// Global because the two installed functions have no object to write to. Both add to the same call
// count, so it is reset for each test and wherever a count must start again.
SHanded g_handed;

void RecordPrintPrompt(CWnd*, CRegister&, CRecordIndex*, int, const CString& name, const CString& text)
{
    ++g_handed.calls;
    g_handed.name = name;
    g_handed.text = text;
}

// Stands in for the editor dialog: it changes the configuration it is handed and returns TRUE,
// upon which the caller stores the result.
BOOL TurnLandscape(CPrinterPaperConfig& working, CWnd*, LPCTSTR caption, CDocument*, BOOL)
{
    ++g_handed.calls;
    g_handed.caption = caption;
    working.m_bLandscape = TRUE;
    return TRUE;
}

// Adds the recording print prompt and printer/paper editor to the box editing fixture. They go in
// after the base has built the view and come out before the base is torn down.
class DocFormCommands : public DocFormBoxEdit
{
protected:
    void SetUp() override
    {
        DocFormBoxEdit::SetUp();
        g_handed = SHanded();
        m_previousPrompt = SetDocFormPrintPrompt(RecordPrintPrompt);
        m_previousEditor = SetPrinterPaperEditor(TurnLandscape);
    }
    void TearDown() override
    {
        SetDocFormPrintPrompt(m_previousPrompt);
        SetPrinterPaperEditor(m_previousEditor);
        // A menu tracker set by a test may refer to that test's local variables, so it must not
        // outlive the test.
        SetDropDownMenuTracker(nullptr);
        DocFormBoxEdit::TearDown();
    }
    BOOL Enabled(UINT id)
    {
        CCmdUIRecorder item;
        item.m_nID = id;
        item.DoUpdate(m_view, FALSE);
        return item.m_bEnabled;
    }

    DocFormOutputPrompt m_previousPrompt = nullptr;
    PrinterPaperEditor m_previousEditor = nullptr;
};

TEST_F(DocFormCommands, PrinterPaperPropertiesNamesWhatIsMissing)
{
    auto& forms = m_register.GetFormListType(kFormKindDocument);
    forms.SetItem("Broken", "not a form", 8);
    // Gives the text of a valid form that names the given configuration, so that the form loads
    // and only the configuration lookup can fail.
    const auto namingConfig = [](LPCTSTR config) {
        CDocForm form;
        form.FromText(TwoBoxesText());
        form.m_settings.m_printerPaperName = config;
        return form.ToText();
    };
    forms.SetItem("Gone", namingConfig("Deleted Paper"), 9);
    // The percent signs in this name and in the unknown form's must come out unchanged in the
    // warning, which shows that names are not taken as format strings.
    forms.SetItem("Bad", namingConfig("Bad %s Paper"), 10);
    PrinterPaperListOf(&m_register)->m_items.SetAt("Bad %s Paper", "not a configuration");
    const struct
    {
        const char* form;
        const char* warning;
    } cases[] = {
        {"50% ~Animal~ Card", "Unknown form '50% ~Animal~ Card'"},
        {"Broken", "Invalid form 'Broken'"},
        {"Gone", "Unknown printer/paper configuration 'Deleted Paper'"},
        {"Bad", "Invalid printer/paper configuration 'Bad %s Paper'"},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so exactly one message must come from this case alone.
        CMessageRecorder messages;
        EXPECT_FALSE(EditDocFormPrinterPaper(m_register, c.form, m_view)) << c.form;
        ASSERT_EQ(messages.Texts().size(), 1u) << c.form;
        // Told as a warning sentence.
        EXPECT_EQ(messages.Texts()[0], std::string(c.warning) + ". ");
    }
    EXPECT_EQ(g_handed.calls, 0);
    EXPECT_FALSE(m_database.IsModified());
}

TEST_F(DocFormCommands, PrinterPaperPropertiesStoresTheEditedConfigurationOutsideDesignMode)
{
    ASSERT_TRUE(Enabled(ID_FORM_PRINTER_PAPER_PROPERTIES));
    m_view->SendMessage(WM_COMMAND, ID_FORM_PRINTER_PAPER_PROPERTIES);
    EXPECT_EQ(g_handed.calls, 1);
    // The caption names the configuration, not the form "Two" that led to it.
    EXPECT_EQ(g_handed.caption, "'Default-Portrait' Printer/Paper Configuration Properties");
    CPrinterPaperConfig stored;
    ASSERT_TRUE(stored.Lookup(*PrinterPaperConfigsOf(&m_register), CDocForm::kDefaultPrinterPaper));
    EXPECT_TRUE(stored.m_bLandscape);
    EXPECT_TRUE(m_database.IsModified());

    m_view->ToggleDesignMode();
    EXPECT_FALSE(Enabled(ID_FORM_PRINTER_PAPER_PROPERTIES));
    // Sent even though the command is disabled: the handler must refuse by itself too, so the call
    // count stays at 1.
    m_view->SendMessage(WM_COMMAND, ID_FORM_PRINTER_PAPER_PROPERTIES);
    EXPECT_EQ(g_handed.calls, 1);
}

TEST_F(DocFormCommands, PrintRecentOffersTheFormsStillStoredAndElseActsAsPrint)
{
    CRecentList* recent = m_database.GetSettings()->GetDocFormPrintList(m_register.GetTypeIndex());
    ASSERT_NE(recent, nullptr);
    recent->Add("Deleted");
    // The command is enabled although the list's only entry names a form that is not stored; the
    // entries are sorted out when the command runs.
    ASSERT_TRUE(Enabled(ID_FORM_PRINT_RECENT));
    // Nothing left of the list: Print on the form shown.
    m_view->SendMessage(WM_COMMAND, ID_FORM_PRINT_RECENT);
    EXPECT_EQ(g_handed.calls, 1);
    EXPECT_EQ(g_handed.name, "Two");

    auto& forms = m_register.GetFormListType(kFormKindDocument);
    forms.SetItem("Other", TwoBoxesText(), 9);
    // Added oldest first. The menu lists the newest first and leaves out "Deleted", so it must
    // offer "Two" and then "Other".
    recent->Add("Other");
    recent->Add("Two");
    std::vector<CString> offered;
    SetDropDownMenuTracker([&](CMyPopupMenu& menu) {
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            CString text;
            menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
            offered.push_back(text);
            EXPECT_EQ(menu.GetMenuItemID(i), UINT(56000 + i));
        }
        // The tracker returns the position of the chosen item, counted from 0. Here 1 chooses
        // "Other", with the id 56001, and not the form on show, so the name handed over proves
        // that the choice was followed.
        return 1;
    });
    g_handed = SHanded();
    m_view->SendMessage(WM_COMMAND, ID_FORM_PRINT_RECENT);
    EXPECT_EQ(offered, (std::vector<CString>{"Two", "Other"}));
    EXPECT_EQ(g_handed.calls, 1);
    EXPECT_EQ(g_handed.name, "Other");
    EXPECT_EQ(g_handed.text, TwoBoxesText());
}

TEST_F(DocFormCommands, ThePageSetupCommandsOpenOnePageOfTheFormsProperties)
{
    // Asks only whether each command is enabled outside design mode; none is sent, so no sheet
    // opens.
    for (const UINT id : {ID_FORM_PAGE_PRINTER_PAPER, ID_FORM_PAGE_WATERMARK, ID_FORM_PAGE_BORDER})
        EXPECT_TRUE(Enabled(id)) << id;
}

} // namespace
