// The forms area of the main window: a forms view per record type, the one of the chosen record type
// in front, and its form views showing the record list's current record.

#include "tests/app/gui/ProgramTest.h"

#include "app/RecordTypes.h"
#include "app/gui/FormsArea.h"
#include "app/gui/MenuLookups.h"
#include "app/gui/RecordTypeBar.h"
#include "forms/designer/gui/DocFormView.h"
#include "forms/designer/gui/NewFormMessages.h"
#include "forms/designer/gui/NewFormSheet.h"
#include "forms/model/DocForm.h"
#include "forms/model/StockFrameStyles.h"
#include "forms/model/TextBoxes.h"
#include "forms/model/HtmlFormTemplate.h"
#include "forms/render/HtmlMarkupWriter.h"
#include "forms/text/TextForm.h"
#include "forms/text/gui/HtmlFormView.h"
#include "forms/text/gui/TextFormView.h"
#include "pedigree/forms/HtmlPedigree.h"
#include "pedigree/forms/HtmlPedigreeFormType.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/TextPedigree.h"
#include "persist/CmdUIRecorder.h"
#include "platform/gui/Menu.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/WindowPicture.h"
#include "resources/form_views.h"
#include "resources/form_wizards.h"
#include "resources/main_window.h"
#include "resources/records.h"
#include "store/document/DocSettings.h"
#include "store/document/DocumentCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tools/dbgen/HerdDatabase.h"
#include "text/TermTable.h"
#include "tools/dbgen/HerdGenerator.h"
#include "ui/controls/gui/MenuItemListView.h"
#include "ui/controls/gui/MyMenu.h"
#include "ui/entry/FormsMenuList.h"
#include "ui/recordview/RecordListView.h"
#include "platform/gui/QtText.h"
#include "resources/record_list.h"

#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// One framed text box across the top of the page naming the record.
CString CardFormText()
{
    // The form is built as an object and handed out as text, because the form lists store text; a
    // test that needs to change a setting reads it back with FromText.
    CDocForm form;
    auto box = std::make_unique<CTextBox>();
    box->m_geometry.m_name = "Title";
    box->m_geometry.m_width.m_kind = kSizeFixed;
    box->m_geometry.m_width.m_amount = MakeMeasurement(5);
    box->m_geometry.m_height.m_kind = kSizeFixed;
    box->m_geometry.m_height.m_amount = MakeMeasurement(1.5);
    box->m_geometry.m_frame = GetSingleLineFrameStyle();
    // The two areas tell a field from plain text: the first is filled from the record through
    // FullName, the second reads the same for every record.
    box->m_contents.m_areas.SetArea(0, "Default", "{h+100%}<FullName>");
    box->m_contents.m_areas.SetArea(1, "Default", "Record card");
    form.AddBox(std::move(box));
    return form.ToText();
}

// The Form menu's forms, each with the submenus it lies in ("Record Details > Admin"), in menu order.
void ListFormItems(CMenu& menu, const CString& path, std::vector<CString>& listed)
{
    // Walks the menu by position and goes down into each submenu with a longer path. At the top
    // the path is empty; the submenu "Record Details" is walked with "Record Details > ", so its
    // item "Admin" is listed as "Record Details > Admin".
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
        // Only ids in the block of 1000 from ID_FORM_MENU_FIRST count as forms, which keeps
        // separators and the menu's fixed commands out of the list.
        const UINT id = menu.GetMenuItemID(i);
        if (CMenu* inner = menu.GetSubMenu(i))
            ListFormItems(*inner, path + text + " > ", listed);
        else if (id >= UINT(ID_FORM_MENU_FIRST) && id < UINT(ID_FORM_MENU_FIRST + 1000))
            listed.push_back(path + text);
    }
}

// Reaches the two sides of the main window that these tests compare: the record list in front and
// the forms view in front. Each helper looks its window up anew, so its answer changes with the
// chosen record type; a reference kept from before a switch still means the earlier type's view.
class FormsAreaTest : public ProgramTest
{
protected:
    CRecordListView& ShownList()
    {
        return *DYNAMIC_DOWNCAST(CRecordListView, Frame().GetRecordTypeBar()->GetCurrentPageWnd());
    }
    // The forms area is the second pane of the splitter's first row. The helpers use their casts
    // unchecked, so the main window must already be open with the expected kinds of view in place.
    CFormsArea& Area() { return *DYNAMIC_DOWNCAST(CFormsArea, Frame().m_wndSplitter.GetPane(0, 1)); }
    CFormsView& ShownForms() { return *DYNAMIC_DOWNCAST(CFormsView, Area().GetCurrentPageWnd()); }
};

// Follows one record from the list into all three kinds of form view, then chooses forms through
// the Form menu and directly. The later parts build on the forms added at the start and on the
// animals being the last type chosen.
TEST_F(FormsAreaTest, TheChosenRecordTypesFormsShowItsCurrentRecord)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Generated.vdb", 100, 3));
    ASSERT_NE(Frame().m_wndSplitter.GetPane(0, 1), nullptr);
    CDatabaseDocument& doc = *m_app.GetDocument();
    // The forms' text styles: the database holds the program's default ones.
    CDocumentCollection* styles = doc.GetOwnItemType(CDocumentCollection::kTextStyles);
    ASSERT_NE(styles, nullptr);
    CString description;
    EXPECT_TRUE(styles->GetItemTexts()->Lookup("Text Form", description));
    EXPECT_EQ(description, "Courier New,10,FixedWidth");
    ASSERT_EQ(Area().GetPageCount(), doc.GetRegisterCount()) << "a forms view per record type";
    // A document and a text form of the breeder's own for every record type.
    for (int n = 0; n < doc.GetRegisterCount(); ++n) {
        doc.GetRegister(n)->GetFormListType(kFormKindDocument).SetItem("Card", CardFormText(), 1);
        CTextForm text;
        text.m_options.m_strTitle = "Details";
        text.m_strText = "Name: <FullName>";
        doc.GetRegister(n)->GetFormListType(kFormKindText).SetItem("Details", text.ToText(), 1);
        // In the markup a backslash makes the next angle bracket literal, while a bare pair
        // encloses a field. The two line breaks give three lines, which the layout check further
        // down counts on.
        CHtmlFormTemplate html;
        // The animals' name or the contacts' full name, whichever the record type has.
        html.m_strMarkup = "\\<html>\\<body>\r\n\\<h1><Name><FullName>\\</h1>\r\n\\</body>\\</html>";
        doc.GetRegister(n)->GetFormListType(kFormKindHtml).SetItem("Web", html.ToText(), 1);
    }
    // A null sender leaves no view out of the update, so each forms view learns of the forms just
    // added.
    doc.UpdateAllViews(nullptr);

    // The animals come last on purpose: the menu and HTML checks after the loop work on whichever
    // record type is then in front.
    for (const UINT command : {ID_GOTO_CONTACTS, ID_GOTO_ANIMALS}) {
        Frame().SendMessage(WM_COMMAND, command);
        PumpPending();
        CRecordListView& list = ShownList();
        EXPECT_EQ(Area().m_nCurrent, list.GetFormsPage()) << command;
        CFormsView& forms = ShownForms();
        ASSERT_EQ(forms.GetPageCount(), 3);
        EXPECT_EQ(list.GetPartnerPane(), &forms) << "the record type's forms are the list's partner";
        // The Display button shows image 31 of the shared strip, given as an image word.
        EXPECT_EQ(forms.m_wndDisplay.m_layout.nImage, 31 << 8);
        EXPECT_EQ(forms.m_wndDisplay.m_layout.nDisabledImage, 31 << 8);
        auto* document = DYNAMIC_DOWNCAST(CDocFormView, forms.GetPageWnd(CFormsView::kDocumentPage));
        auto* text = DYNAMIC_DOWNCAST(CTextFormView, forms.GetPageWnd(CFormsView::kTextPage));
        auto* html = DYNAMIC_DOWNCAST(CHtmlFormView, forms.GetPageWnd(CFormsView::kHtmlPage));
        ASSERT_TRUE(document && text && html);
        const int current = list.GetCurrentRecordNumber();
        ASSERT_NE(current, CRecordListView::kNoRecord) << command;
        // The casts give the three views one common pointer type, without which the braced list
        // has no single element type for the loop.
        for (CFormViewBase* view : {static_cast<CFormViewBase*>(document), static_cast<CFormViewBase*>(text),
                                    static_cast<CFormViewBase*>(html)}) {
            EXPECT_EQ(view->m_context.GetRegister(), list.GetRegister()) << command;
            EXPECT_EQ(view->m_context.GetRecord(), current) << command;
        }
        // The document view lays its form out for that record.
        EXPECT_EQ(document->m_wndForm.m_record, current) << command;
        EXPECT_NE(document->m_wndForm.GetForm(), nullptr) << command;

        // Another record of the list reaches the form views too.
        list.m_list.SetCurrentRecord(list.GetActiveIndex()->GetAt(1));
        // The new record was set on the inner list control; this call passes it on to the forms,
        // whose contexts are checked next.
        list.SyncCurrentRecord();
        EXPECT_EQ(document->m_context.GetRecord(), list.GetCurrentRecordNumber()) << command;
        EXPECT_EQ(text->m_context.GetRecord(), list.GetCurrentRecordNumber()) << command;
        EXPECT_EQ(html->m_context.GetRecord(), list.GetCurrentRecordNumber()) << command;
        CString label;
        forms.m_wndFormLabel.GetWindowText(label);
        // The label names the form shown (the remembered one, else the record type's default).
        const CString shown = document->m_displayedFormName;
        // Checked by itself, as two empty strings would pass the comparison with the label.
        EXPECT_FALSE(shown.IsEmpty()) << command;
        EXPECT_EQ(label, shown) << command;
        // No record: the label says so.
        forms.BindRecord(list.GetRegister(), list.GetActiveIndex(), CRecordListView::kNoRecord);
        forms.m_wndFormLabel.GetWindowText(label);
        EXPECT_EQ(label, shown + " (no record to display)") << command;
        // Gives the forms the list's current record again after they were bound to none, so the
        // next steps start from a real record.
        list.SyncCurrentRecord();
    }

    // Opening the Form menu lists the record type's forms between its first separator and New Form.
    CMenu* formMenu = FindSubMenuByPath(Frame().GetMenu(), "Form", TRUE);
    ASSERT_NE(formMenu, nullptr);
    // Opened twice to show that the list is rebuilt rather than added to: the counts below must
    // still be one. The message carries the menu's position in its low word and FALSE in the high
    // word, as it isn't the window's system menu.
    for (int opened = 0; opened < 2; ++opened)
        Frame().SendMessage(WM_INITMENUPOPUP, WPARAM(formMenu->m_hMenu), MAKELPARAM(3, FALSE));
    CFormsView& forms = ShownForms();
    CFormsMenuList& menu = forms.GetCurrentFormView()->GetFormMenuList();
    std::vector<CString> listed;
    ListFormItems(*formMenu, "", listed);
    // The document, the text and the HTML form beside the ready-made ones, once each; the hutch card
    // "Details" and the text form of that name say their kinds. The two kinds of Record Details forms
    // keep apart under the types' titles.
    for (const char* item : {"Card", "Details (Document Form)", "Details (Text Form)", "Web",
                             "Record Details > Admin", "Record Details > Text Forms > Admin"})
        EXPECT_EQ(std::count(listed.begin(), listed.end(), CString(item)), 1) << item;
    // No form may be left with the bare name, since a breeder couldn't tell the document form from
    // the text form by it.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), CString("Details")), 0);

    // Choosing the text form from the Form menu's list brings the text page to the front.
    UINT details = 0;
    // Command ids are handed out when the menu is filled, so the id is looked up from the list.
    // Name and kind must both match, because two forms are called "Details"; zero is kept as the
    // sign that none was found.
    for (int id = menu.GetFirstCommandId(); id < menu.GetFirstCommandId() + menu.GetItemCount(); ++id)
        if (auto* item = dynamic_cast<CFormMenuItem*>(menu.GetItemByCommand(id));
            item && item->GetFormName() == "Details" && item->GetExtra() == kFormKindText)
            details = UINT(id);
    ASSERT_NE(details, 0u);
    // Goes through the frame as a real menu choice does, so the routing of the id to the forms
    // view is tested as well as the choice itself.
    Frame().SendMessage(WM_COMMAND, details);
    EXPECT_EQ(forms.m_nCurrent, CFormsView::kTextPage);
    auto* text = DYNAMIC_DOWNCAST(CTextFormView, forms.GetCurrentFormView());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_displayedFormName, "Details");
    CString label;
    forms.m_wndFormLabel.GetWindowText(label);
    EXPECT_EQ(label, "Details");

    // Choosing the HTML form brings the HTML page to the front, showing the record's HTML text.
    forms.ChooseForm(kFormKindHtml, "Web");
    EXPECT_EQ(forms.m_nCurrent, CFormsView::kHtmlPage);
    auto* html = DYNAMIC_DOWNCAST(CHtmlFormView, forms.GetCurrentFormView());
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->m_displayedFormName, "Web");
    {
        // The lines are made by laying the form out here, so the checks needn't wait for a paint.
        // The inner block gives the device context back as soon as that is done.
        CClientDC dc(&html->m_wndForm);
        ASSERT_TRUE(html->m_wndForm.LayOut(dc));
    }
    ASSERT_EQ(html->m_wndForm.GetLines().GetSize(), 3);
    // The backslashes are gone and the tags remain, which shows that escaped brackets were not
    // taken for fields.
    EXPECT_EQ(html->m_wndForm.GetLines()[0], "<html><body>");
    // The expected heading is made from the register's own name for the record and escaped, as a
    // name may hold characters that have a meaning in HTML.
    const CString name = html->m_context.GetRegister()->GetRecordName(html->m_context.GetRecord());
    EXPECT_EQ(html->m_wndForm.GetLines()[1], "<h1>" + EscapeHtmlFieldValue(name) + "</h1>");
    EXPECT_EQ(html->m_wndStatusBar.GetText(0), "HTML");
    for (const UINT id : {UINT(ID_FORM_COPY), UINT(ID_FORM_SAVE_AS), UINT(ID_FORM_HTML_PREVIEW)}) {
        // Asks for each command's state while the HTML form is in front, in the way a menu does
        // before it opens.
        CCmdUIRecorder item;
        item.m_nID = id;
        item.DoUpdate(&Frame(), FALSE);
        EXPECT_TRUE(item.m_bEnabled) << id;
    }
    // Back to the text form, which the first of the pictures below is named after.
    forms.ChooseForm(kFormKindText, "Details");

    // Runs only when the variable names a folder. This part makes pictures for a person to look at
    // and expects nothing, so the test's result doesn't hang on it.
    if (const char* folder = std::getenv("PELLIDOR_SHOT_DIR")) {
        Frame().ShowWindow(SW_SHOWNORMAL);
        Frame().MoveWindow(CRect(0, 0, 1280, 800));
        PumpPending();
        WindowPicture(Frame()).save(QString::fromUtf8(folder) + "/main-window-text-form.png");
        Frame().SendMessage(WM_COMMAND, ID_GOTO_CONTACTS);
        PumpPending();
        WindowPicture(Frame()).save(QString::fromUtf8(folder) + "/main-window-document-form.png");
        auto* window = qobject_cast<QMainWindow*>(Frame().GetQWidget());
        // The menu is found by its title without the ampersand that marks the shortcut letter.
        for (QAction* action : window->menuBar()->actions())
            if (QMenu* menu = action->menu(); menu && action->text().remove('&') == "Form") {
                menu->popup(QPoint(0, 0));
                PumpPending();
                menu->grab().save(QString::fromUtf8(folder) + "/menu-form.png");
                menu->hide();
            }
        // The HTML form view with its status bar, and the Form menu drawn open under its title.
        Frame().SendMessage(WM_COMMAND, ID_GOTO_ANIMALS);
        PumpPending();
        ShownForms().ChooseForm(kFormKindHtml, "Web");
        PumpPending();
        // Kept as an image because it is used twice: saved plain first, then painted on with the
        // open menu and saved under another name.
        QImage shot = WindowPicture(Frame());
        shot.save(QString::fromUtf8(folder) + "/main-window-html-form.png");
        for (QAction* action : window->menuBar()->actions())
            if (QMenu* menu = action->menu(); menu && action->text().remove('&') == "Form") {
                // A popup of its own shows the states of the menu's last update: update it as opening does.
                CMenu* formMenu = FindSubMenuByPath(Frame().GetMenu(), "Form", TRUE);
                Frame().SendMessage(WM_INITMENUPOPUP, WPARAM(formMenu->m_hMenu), MAKELPARAM(3, FALSE));
                menu->popup(QPoint(0, 0));
                PumpPending();
                // The picture holds the window's title bar above its client area.
                const QPoint at =
                    window->menuBar()->mapTo(window, window->menuBar()->actionGeometry(action).bottomLeft()) +
                    QPoint(0, shot.height() - window->height());
                // The painter lives inside this block, so it has finished with the image before
                // the image is saved. The point allows for the title bar: with a picture 830 high
                // and a window 800 high, the menu is drawn 30 lower than its place in the window.
                QPainter painter(&shot);
                painter.drawPixmap(at, menu->grab());
                menu->hide();
            }
        shot.save(QString::fromUtf8(folder) + "/main-window-html-form-menu.png");
    }
}

// Looks at every record type's forms view without bringing it to the front, and fills a menu of
// its own from each, so the frame's menu and its fixed commands play no part.
TEST_F(FormsAreaTest, EveryRecordTypesFormMenuListsEachFormOnceAndOneGroupForAKindOfForm)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Menus.vdb", 100, 5));
    for (int n = 0; n < Area().GetPageCount(); ++n) {
        auto* forms = DYNAMIC_DOWNCAST(CFormsView, Area().GetPageWnd(n));
        ASSERT_NE(forms, nullptr);
        CFormViewBase* view = forms->GetCurrentFormView();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->m_context.GetRegister(), nullptr) << n;
        // Adds the record type's name to any failure in this round, as the checks below don't say
        // which type they were about.
        SCOPED_TRACE(view->m_context.GetRegister()->GetSchema()->m_strTypeName.GetString());
        CMyMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        AppendMenuItems(menu, view->GetFormMenuList());
        std::vector<CString> listed;
        ListFormItems(menu, "", listed);
        // An empty menu would pass the checks for duplicates without proving anything.
        EXPECT_FALSE(listed.empty());
        std::set<CString> seen;
        // Insert reports false for a text already in the set. The texts carry their submenu path,
        // so "Admin" in two different submenus is no duplicate, while the same name twice in one
        // submenu is.
        for (const CString& item : listed)
            EXPECT_TRUE(seen.insert(item).second) << "twice: " << item;
        // One group for the forms of one kind, not one under its singular and one under its plural.
        std::set<CString> groups;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
            if (menu.GetSubMenu(i)) {
                CString group;
                menu.GetMenuString(UINT(i), group, MF_BYPOSITION);
                groups.insert(group);
            }
        // For a group called "Pedigree" this looks for "Pedigrees" beside it; finding both would
        // mean that one kind of form was split over two submenus.
        for (const CString& group : groups)
            EXPECT_EQ(groups.count(group + "s"), 0u) << group;
    }
}

// The prompts queued while a test watches, by name and text.
std::vector<std::pair<CString, CString>> g_queuedPrompts;

// Swaps the program's prompt queue for one that only notes what it is given, so the reminders can
// be counted without a window opening. The second half checks a position on the document page, and
// pictures follow if a folder is set.
TEST_F(FormsAreaTest, AnHtmlFormChosenQueuesItsReminderAndTheInformationLineStartsUnderTheFormName)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Reminder.vdb", 100, 7));
    Frame().SendMessage(WM_COMMAND, ID_GOTO_ANIMALS);
    PumpPending();
    CFormsView& forms = ShownForms();
    // The function captures nothing and so writes to the vector at file level. The queue that was
    // there before is kept and put back ahead of the first check, so a failure can't leave this
    // one in place for later tests.
    const NamedPromptQueue previous =
        SetNamedPromptQueue([](LPCTSTR name, LPCTSTR text) { g_queuedPrompts.emplace_back(name, text); });
    // The vector outlives a single test, so it is emptied just before the choices that are to be
    // counted.
    g_queuedPrompts.clear();
    forms.ChooseForm(kFormKindHtml, "Basic Layout - 5 G");
    // A text form between the two HTML ones shows that it queues no reminder, and that choosing
    // the same HTML form again does: three choices, two prompts.
    forms.ChooseForm(kFormKindText, "Litter Pedigree");
    forms.ChooseForm(kFormKindHtml, "Basic Layout - 5 G");
    SetNamedPromptQueue(previous);
    ASSERT_EQ(g_queuedPrompts.size(), 2u) << "once for each choice of an HTML form";
    for (const auto& [name, text] : g_queuedPrompts) {
        EXPECT_EQ(name, "HTMLFormPreviewReminder");
        // The fixed words with their closing space are 45 characters long, and three more from the
        // substituted program name make 48. The start of the name is enough to show that the term
        // was replaced.
        EXPECT_EQ(text.Left(48),
                  "Please note that HTML forms are shown within " + SubstitutedTerms("~AppName~").Left(3));
        EXPECT_EQ(text.Find('~'), -1) << "the terms substituted";
    }

    // The document view's information line starts under the form name's label.
    forms.ChooseForm(kFormKindDocument, ShownForms().GetCurrentFormView()->m_displayedFormName);
    auto* document = DYNAMIC_DOWNCAST(CDocFormView, forms.GetPageWnd(CFormsView::kDocumentPage));
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(forms.SelectPage(CFormsView::kDocumentPage));
    PumpPending();
    CRect info;
    document->GetDlgItem(IDC_DOC_FORM_INFO)->GetWindowRect(&info);
    // An empty rectangle would make the comparison of the left edges meaningless, so it is ruled
    // out first.
    EXPECT_FALSE(forms.GetFormLabelRect().IsRectEmpty());
    EXPECT_EQ(info.left, forms.GetFormLabelRect().left);
    // Without a picture folder the test is done; the rest makes pictures and holds only the checks
    // it needs to go on.
    if (ShotFolder().IsEmpty()) return;

    // Pictures: a card on landscape paper over a contact and a cavy, at Page Width and at All Pages.
    CDatabaseDocument& doc = *m_app.GetDocument();
    CPrinterPaperConfig wide;
    wide.m_bLandscape = TRUE;
    CDocForm card;
    card.FromText(CardFormText());
    // The card refers to its paper by name, so a configuration called "Landscape" must be in the
    // record type's paper list before the form is chosen. The loop below stores it there for both
    // types.
    card.m_settings.m_printerPaperName = "Landscape";
    Frame().ShowWindow(SW_SHOWNORMAL);
    Frame().MoveWindow(CRect(0, 0, 1280, 800));
    for (const auto& [command, name] :
         {std::pair{UINT(ID_GOTO_CONTACTS), "contact"}, std::pair{UINT(ID_GOTO_ANIMALS), "cavy"}}) {
        Frame().SendMessage(WM_COMMAND, command);
        PumpPending();
        CRegister* reg = ShownForms().GetCurrentFormView()->m_context.GetRegister();
        ASSERT_NE(reg, nullptr);
        PrinterPaperListOf(reg)->m_items.SetAt("Landscape", wide.ToText());
        reg->GetFormListType(kFormKindDocument).SetItem("Landscape Card", card.ToText(), 1);
        ShownForms().ChooseForm(kFormKindDocument, "Landscape Card");
        auto* shown = DYNAMIC_DOWNCAST(CDocFormView, ShownForms().GetCurrentFormView());
        ASSERT_NE(shown, nullptr);
        for (const auto& [zoom, zoomName] :
             {std::pair{kZoomPageWidth, "page-width"}, {kZoomAllPages, "all-pages"}}) {
            shown->m_wndForm.m_zoomCombo.SetZoom(zoom);
            // Setting the combo box from code is followed by the handler that a breeder's own
            // choice would reach, so the form takes up the new zoom before the picture.
            shown->m_wndForm.OnZoomChanged();
            PumpPending();
            WindowPicture(Frame()).save(ToQString(ShotFolder()) + "/forms-view-landscape-" + name + "-" +
                                        zoomName + ".png");
        }
    }
    // The added forms and papers were only for the pictures; with the flag cleared, closing the
    // database has no changes to ask about.
    doc.SetModifiedFlag(FALSE);
}

// Takes the New Form wizard through both ways of making a form, for text and for HTML, and checks
// that the result comes to the front under the name typed in.
TEST_F(FormsAreaTest, AFormMadeWithNewFormIsShownOnItsPageUnderItsName)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("NewForm.vdb", 100, 7));
    Frame().SendMessage(WM_COMMAND, ID_GOTO_ANIMALS);
    PumpPending();
    CFormsView& forms = ShownForms();
    CMessageRecorder messages;
    // A text or HTML form, made new by its first type (whose own window is finished as it opens) or
    // copied from the first template, each while a document form shows.
    const struct
    {
        int kindButton;
        int kind;
        bool fromTemplate;
        const char* name;
    } cases[] = {
        {IDC_NEW_FORM_TEXT, kFormKindText, false, "Mine"},
        {IDC_NEW_FORM_TEXT, kFormKindText, true, "Copied"},
        {IDC_NEW_FORM_HTML, kFormKindHtml, false, "Web Mine"},
        {IDC_NEW_FORM_HTML, kFormKindHtml, true, "Web Copied"},
    };
    for (const auto& c : cases) {
        // Each case starts from the document page, as otherwise the page left in front by the case
        // before could pass for the right answer.
        ASSERT_TRUE(forms.SelectPage(CFormsView::kDocumentPage));
        PumpPending();
        const CString before = forms.GetCurrentFormView()->m_displayedFormName;
        ASSERT_FALSE(before.IsEmpty());
        // One command can open several windows in turn: the wizard, then perhaps the new form's
        // own. This handler therefore stays in place for each of them until stop is set, unlike
        // WhenDialogShows, which the other tests set up anew for each window.
        const std::shared_ptr<bool> stop = WhileDialogsShow([&](CDialog* open) {
            if (auto* sheet = dynamic_cast<CNewFormSheet*>(open)) {
                ClickButton(sheet->GetActivePage(), c.kindButton);
                sheet->GetActivePage()->SetDlgItemText(IDC_NEW_FORM_NAME, c.name);
                ClickButton(open, ID_WIZNEXT);
                PumpPending();
                // The active page is asked for again because Next has replaced the first page; the
                // controls used from here on are on the second one.
                CPropertyPage* source = sheet->GetActivePage();
                if (c.fromTemplate) {
                    ClickButton(source, IDC_NEW_FORM_FROM_TEMPLATE);
                    auto* templates = dynamic_cast<CTreeCtrl*>(source->GetDlgItem(IDC_NEW_FORM_TEMPLATES));
                    if (templates) templates->SelectItem(templates->GetRootItem());
                    ClickButton(open, ID_WIZFINISH);
                } else {
                    // A double click on a type both picks it and finishes the page, so this path
                    // presses no Finish button, while the template path does.
                    source->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NEW_FORM_TYPES, LBN_DBLCLK), 0);
                }
                return true;
            }
            // Any window other than the wizard is closed as it stands, with Finish if it has such
            // a button and with OK if not.
            ClickButton(open, open->GetDlgItem(ID_WIZFINISH) ? int(ID_WIZFINISH) : IDOK);
            return true;
        });
        Frame().SendMessage(WM_COMMAND, ID_FORM_NEW);
        *stop = true;
        PumpPending();
        ASSERT_NE(forms.GetCurrentFormView(), nullptr) << c.name;
        EXPECT_EQ(forms.GetCurrentFormView()->GetKind(), c.kind) << c.name << ": its page in front";
        EXPECT_EQ(forms.GetCurrentFormView()->m_displayedFormName, c.name);
        CString label;
        forms.m_wndFormLabel.GetWindowText(label);
        EXPECT_EQ(label, c.name) << "not " << before;
    }
}

// Switches between two databases to show that the page in front is remembered for each database
// and for each record type within it. The test itself never saves after choosing the page, so
// keeping it is left to the program.
TEST_F(FormsAreaTest, TheFormsPageLastShownComesBackWithTheDatabase)
{
    const CString path = m_files.Path("Pages.vdb");
    const CString other = m_files.Path("Other.vdb");
    // Both files get the same herd from the same options, so a difference in the page shown can't
    // come from their records.
    for (const CString& file : {path, other}) {
        CHerdDatabase herd;
        GenerateHerd(herd, CHerdOptions{100, 1});
        herd.Save(file);
    }
    ASSERT_TRUE(m_app.InitInstance());
    ASSERT_TRUE(m_app.OpenDatabase(path));
    PumpPending();
    Frame().SendMessage(WM_COMMAND, ID_GOTO_CONTACTS);
    PumpPending();
    ASSERT_TRUE(ShownForms().SelectPage(CFormsView::kTextPage));
    const CDocSettings* settings = m_app.GetDocument()->GetSettings();
    ASSERT_NE(settings, nullptr);
    // The choice is noted under the contacts only; the animals still answer the document page they
    // began with.
    EXPECT_EQ(settings->GetDataView(kContactRecords), CFormsView::kTextPage);
    EXPECT_EQ(settings->GetDataView(kAnimalRecords), CFormsView::kDocumentPage);

    // Another database in between, then the first again: its contacts come back on the text page.
    ASSERT_TRUE(m_app.OpenDatabase(other));
    PumpPending();
    // The second database must not take over the page chosen in the first.
    EXPECT_EQ(ShownForms().m_nCurrent, CFormsView::kDocumentPage);
    ASSERT_TRUE(m_app.OpenDatabase(path));
    PumpPending();
    Frame().SendMessage(WM_COMMAND, ID_GOTO_CONTACTS);
    PumpPending();
    EXPECT_EQ(ShownForms().m_nCurrent, CFormsView::kTextPage);
    Frame().SendMessage(WM_COMMAND, ID_GOTO_ANIMALS);
    PumpPending();
    // The text page came back for the contacts alone, so the page is not one setting shared by the
    // whole database.
    EXPECT_EQ(ShownForms().m_nCurrent, CFormsView::kDocumentPage);
}

// Gives a herd a form that a new database doesn't have, then checks that its name disappears from
// both the view and the label when the new one replaces it.
TEST_F(FormsAreaTest, ANewDatabaseShowsItsOwnFormsNotThePreviousOnesName)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Carded.vdb", 100, 5));
    CDatabaseDocument& doc = *m_app.GetDocument();
    // The herd's only document form, in place of the stock forms a new database lists.
    auto& forms = doc.GetRegister(kAnimalRecords)->GetFormListType(kFormKindDocument);
    // The list is emptied first so that "Card" is the only document form the view can show.
    forms.RemoveAll();
    forms.SetItem("Card", CardFormText(), 1);
    doc.UpdateAllViews(nullptr);
    Frame().SendMessage(WM_COMMAND, ID_GOTO_ANIMALS);
    PumpPending();
    CString label;
    ShownForms().m_wndFormLabel.GetWindowText(label);
    // Stops here if the name wasn't shown to begin with, since its absence later would then prove
    // nothing.
    ASSERT_EQ(label, "Card");

    Frame().SendMessage(WM_COMMAND, ID_FILE_NEW);
    PumpPending();
    auto* document = DYNAMIC_DOWNCAST(CDocFormView, ShownForms().GetPageWnd(CFormsView::kDocumentPage));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->m_displayedFormName.Find("Card"), -1);
    ShownForms().m_wndFormLabel.GetWindowText(label);
    EXPECT_EQ(label.Find("Card"), -1) << "the label names no form of the database closed";
}

// Builds one large form of each kind from the program's own pedigree makers and checks the
// finished lines. Both go through the register's form list and are chosen by name, as a breeder's
// forms are.
TEST_F(FormsAreaTest, AnAnimalsHtmlPedigreeAndAMatingsLitterPedigreeShowInTheirViews)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Pedigrees.vdb", 300, 1));
    CDatabaseDocument& doc = *m_app.GetDocument();
    CRegister& animals = *doc.GetRegister(kAnimalRecords);
    CHtmlFormTemplate page;
    page.m_strMarkup = BuildHtmlPedigreeText(
        ApplyHtmlPedigreeOptions(CHtmlPedigreeStyle(), kAnimalPedigree, "5", GetDefaultPedigreeColumnStyle()),
        kAnimalPedigree);
    animals.GetFormListType(kFormKindHtml)
        .SetItem("Basic Layout - 5 G", page.ToText(), CHtmlPedigreeFormType::kAnimalFormNumber);
    // A mating's form made from its first text litter pedigree template.
    CRegister& matings = *doc.GetRegister(kMatingRecords);
    const CRecordSchema& matingSchema = *matings.GetSchema();
    const CBuiltInForm* litter = nullptr;
    // The loop ends at the first match, as its condition also asks that none has been found yet.
    // If the schema has no such form the pointer stays null and the check after the loop stops the
    // test.
    for (int i = 0; i < matingSchema.GetBuiltInFormCount(kFormKindText) && !litter; ++i)
        if (matingSchema.GetBuiltInForm(kFormKindText, i).m_strFormTypeName == "Text Litter Pedigree")
            litter = &matingSchema.GetBuiltInForm(kFormKindText, i);
    ASSERT_NE(litter, nullptr);
    int imageIndex = -1;
    CString text;
    auto& templates = static_cast<CFormListType&>(matings.GetTemplateListType(kFormKindText));
    // Fills in both the image index and the text, which are then stored together under the form's
    // name; it has to succeed before either is used.
    ASSERT_TRUE(templates.MakeStockForm(0, *litter, imageIndex, text));
    matings.GetFormListType(kFormKindText).SetItem("Litter Pedigree", text, imageIndex);
    doc.UpdateAllViews(nullptr);
    // Null when the variable isn't set, and then both pictures are left out while the checks still
    // run.
    const char* folder = std::getenv("PELLIDOR_SHOTS");

    // The youngest animal's five generations, a row for each ancestor of the fifth.
    Frame().SendMessage(WM_COMMAND, ID_GOTO_ANIMALS);
    PumpPending();
    CFormsView& forms = ShownForms();
    // The herd's last record is bound directly, without moving the list, because a late animal has
    // the ancestors needed to fill five generations.
    forms.BindRecord(&animals, ShownList().GetActiveIndex(), animals.GetRecordCount() - 1);
    forms.ChooseForm(kFormKindHtml, "Basic Layout - 5 G");
    auto* html = DYNAMIC_DOWNCAST(CHtmlFormView, forms.GetCurrentFormView());
    ASSERT_NE(html, nullptr);
    {
        CClientDC dc(&html->m_wndForm);
        ASSERT_TRUE(html->m_wndForm.LayOut(dc));
    }
    CString shown;
    // The lines are joined into one text, so the checks needn't know on which line a cell or a
    // field ends up.
    for (INT_PTR i = 0; i < html->m_wndForm.GetLines().GetSize(); ++i)
        shown += html->m_wndForm.GetLines()[i] + " ";
    // Each generation back doubles the ancestors, so a cell of the first generation spans two to
    // the fourth power, or 16, rows of the fifth. Finding that number shows that the table has its
    // full depth.
    EXPECT_NE(shown.Find("rowspan=\"16\""), -1);
    EXPECT_EQ(shown.Find("<ShortTitledName>"), -1) << "every field filled";
    if (folder) WindowPicture(*html).save(QString::fromUtf8(folder) + "/html-pedigree-5g.png");

    // A mating's litter between its parents' trees, in the text form's fixed font.
    Frame().SendMessage(WM_COMMAND, ID_GOTO_MATINGS);
    PumpPending();
    ShownForms().ChooseForm(kFormKindText, "Litter Pedigree");
    auto* litterView = DYNAMIC_DOWNCAST(CTextFormView, ShownForms().GetCurrentFormView());
    ASSERT_NE(litterView, nullptr);
    {
        CClientDC dc(&litterView->m_wndForm);
        ASSERT_TRUE(litterView->m_wndForm.LayOut(dc));
    }
    // Set by any one line that begins with the branch mark and the program's word for a mating.
    // The match must be at position 0, as this line stands at the left edge between the two
    // parents' trees.
    BOOL centre = FALSE;
    for (INT_PTR i = 0; i < litterView->m_wndForm.GetLines().GetSize(); ++i)
        centre |= litterView->m_wndForm.GetLines()[i].Find(" +-- " + SubstitutedTerms("~Mating~")) == 0;
    EXPECT_TRUE(centre);
    if (folder) WindowPicture(*litterView).save(QString::fromUtf8(folder) + "/text-litter-pedigree.png");
}

} // namespace
