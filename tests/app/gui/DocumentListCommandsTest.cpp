// The Configure menu's commands of the database's own lists, run in the whole program: each opens its
// list's Configure dialog, whose Update opens the item's own properties window.

#include "tests/app/gui/ProgramTest.h"

#include "platform/gui/Dialog.h"
#include "resources/configure_commands.h"
#include "resources/label_sheets.h"
#include "resources/lookup_databases.h"
#include "resources/named_lists.h"
#include "resources/printer_paper.h"
#include "resources/text_style.h"
#include "store/document/DocumentCollection.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/NamedItemType.h"
#include "ui/config/gui/NamedItemsDlg.h"

#include <functional>

namespace {

class DocumentListCommandsTest : public ProgramTest
{
protected:
    // Answers the list object held by the database itself, so a test can read m_items before and
    // after a dialog has worked on it. The kind must name a CNamedListCollection, as the result of
    // the cast is used without a check.
    CNamedItemType& List(CDocumentCollection::EOwnCollection kind)
    {
        return dynamic_cast<CNamedListCollection*>(m_app.GetDocument()->GetOwnItemType(kind))->GetList();
    }
};

TEST_F(DocumentListCommandsTest, EachCommandOpensItsListAndAnEditMarksTheDatabaseOnlyAfterOk)
{
    ASSERT_TRUE(m_app.InitInstance());
    PumpPending();
    // Each case pairs a menu command with an item of its list and one small edit that changes the
    // item's stored text. The edit is given the item's own properties window, not the Configure
    // dialog.
    const struct
    {
        UINT command;
        CDocumentCollection::EOwnCollection kind;
        const char* item;
        const char* newText;
        const char* shot;
        std::function<void(CDialog*)> edit;
    } cases[] = {
        {ID_CONFIGURE_PRINTER_PAPER, CDocumentCollection::kPrinterPaperConfigs, "Default-Portrait",
         "&New Configuration...", "program_configure_printer_paper",
         [](CDialog* item) { item->SetDlgItemText(IDC_PRINTER_PAPER_TOP, "1 in"); }},
        {ID_CONFIGURE_LABEL_SHEET_TYPES, CDocumentCollection::kLabelSheetTypes, "Avery L7160", "&New Type...",
         "program_configure_label_sheets",
         [](CDialog* item) { item->SetDlgItemText(IDC_LABEL_SHEET_DOWN, "6"); }},
        {ID_CONFIGURE_TEXT_STYLES, CDocumentCollection::kTextStyles, "Letter", "&New Style...",
         "program_configure_text_styles",
         [](CDialog* item) { item->SetDlgItemText(IDC_TEXT_STYLE_SIZE, "20"); }},
        {ID_CONFIGURE_TITLE_HIGHLIGHT_STYLES, CDocumentCollection::kTitleHighlightStyles, "Default",
         "&New Style...", "program_configure_highlight_styles",
         [](CDialog* item) { ClickButton(item, IDC_STYLE_BOLD); }},
    };
    for (const auto& c : cases) {
        CNamedItemType& list = List(c.kind);
        CString before;
        ASSERT_TRUE(list.m_items.Lookup(c.item, before)) << c.item;
        // Cancel comes first because the item's text is read into before only once per list: OK
        // changes the item, and a Cancel round after it would be compared with an outdated text.
        for (const int button : {IDCANCEL, IDOK}) {
            // Cleared in each round, since an OK round leaves the flag set and the next list's
            // Cancel round expects it clear.
            m_app.GetDocument()->SetModifiedFlag(FALSE);
            CString caption, newText;
            bool edited = false;
            WhenDialogShows([&](CDialog* shown) {
                shown->GetWindowText(caption);
                newText = ControlText(shown, IDC_NAMED_NEW);
                auto* configure = dynamic_cast<CNamedItemsDlg*>(shown);
                ASSERT_NE(configure, nullptr);
                configure->m_list.SetCurSel(configure->m_list.FindString(-1, c.item));
                // SetCurSel sends no notification, so the selection change that a mouse click
                // would bring is sent by hand.
                configure->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NAMED_LIST, LBN_SELCHANGE),
                                       LPARAM(configure->m_list.m_hWnd));
                if (button == IDOK) SaveShot(shown, c.shot);
                // Set up before Update is clicked, because the item's window opens during that
                // click. It is closed with OK in both rounds, so only the Configure dialog's own
                // button decides whether the edit is kept.
                WhenDialogShows([&](CDialog* item) {
                    c.edit(item);
                    edited = true;
                    ClickButton(item, IDOK);
                });
                ClickButton(shown, IDC_NAMED_UPDATE);
                ClickButton(shown, button);
            });
            m_app.GetMainFrame()->SendMessage(WM_COMMAND, c.command);
            EXPECT_EQ(caption, "Configure " + list.GetPluralName());
            EXPECT_EQ(newText, c.newText);
            EXPECT_TRUE(edited) << c.item;
            EXPECT_EQ(m_app.GetDocument()->IsModified(), button == IDOK) << c.item;
            CString after;
            ASSERT_TRUE(list.m_items.Lookup(c.item, after));
            // One comparison for both rounds: after Cancel the text must be the same as before,
            // after OK it must differ.
            EXPECT_EQ(after == before, button == IDCANCEL) << c.item << " " << after.GetString();
        }
    }
}

} // namespace
