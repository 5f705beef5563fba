// The Merge Fields page in a merge-fields box's properties, and the dialog of the properties several
// items share: copies named after what they copy, new items placed before the current one, the list
// buttons' enabling, the box taking the page's items only when they changed; the common properties
// found, shown and written back.

#include "forms/designer/gui/BoxPropertySheet.h"
#include "forms/designer/gui/FormPrinterPage.h"
#include "merge/MergeFieldsBox.h"
#include "merge/gui/MergeFieldsCommonDlg.h"
#include "merge/gui/MergeFieldsPage.h"
#include "forms/model/DocForm.h"
#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Messages.h"
#include "resources/asks.h"
#include "resources/merge_fields.h"
#include "resources/text_dialogs.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "tests/merge/gui/RegistrationForm.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "store/registers/Register.h"
#include "merge/gui/MergeFieldPartDlg.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

// Named, so that its helpers meet no other test file's in a batch.
namespace merge_fields_page {

// A document with the test register and three text styles, shared by the tests of the page and
// those of the common-properties dialog.
class CPageDatabase : public CDatabaseDocument
{
public:
    CPageDatabase()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        if (CNamedItemType* styles = TextStyleListOf(&m_register)) {
            styles->m_items.SetAt(kMergeItemDefaultStyle, "DejaVu Sans,10");
            styles->m_items.SetAt("Heading", "DejaVu Sans,14,Bold");
            // Differs from the entry above in letter case alone. Style names are told apart by
            // exact spelling, so the two stand side by side and must not count as one common
            // style.
            styles->m_items.SetAt("heading", "DejaVu Sans,12");
        }
    }
    CRegister m_register;
};

// Holds a form with a single merge-fields box and opens that box's real property sheet on it.
// Tests fill the box with AddItems, work on the page inside EditBox, and look at the box again
// once the sheet has closed.
class MergeFieldsPageTest : public ::testing::Test
{
protected:
    MergeFieldsPageTest() : m_previousMaker(InstallNamedListCollections())
    {
        // Both installations must come before a sheet is opened: one supplies the pages inside the
        // Merge Field dialog, the other the Merge Fields page in the box's properties.
        InstallMergePartPages();
        InstallMergeFieldsPage();
        auto box = std::make_unique<CMergeFieldsBox>();
        // The pointer is taken before ownership moves to the form, as the unique_ptr is null
        // afterwards. The form owns the box from then on, so m_box is valid as long as m_form
        // keeps it.
        m_box = box.get();
        m_form.AddBox(std::move(box));
    }
    ~MergeFieldsPageTest() override
    {
        // Empties the list of pages for box kind 'z', so that the page installed by the
        // constructor does not stay behind for other tests.
        SetBoxKindPages('z', {});
        CDocumentCollection::SetMaker(m_previousMaker);
    }

    // Each item is a custom text at x 0.5 and y 0.5, 1 wide and 0.25 high, in inches. The results
    // expected by the scaling, moving and description tests are worked out from these numbers.
    void AddItems(std::initializer_list<const char*> ids)
    {
        for (const char* id : ids) {
            CMergeItem& item =
                registration_form::AddItem(*m_box, id, kMergeCustomText, kRenditionText, 0.5, 0.5, 1, 0.25);
            item.m_strStyleName = kMergeItemDefaultStyle;
        }
    }

    // The box's properties with `act` run on the Merge Fields page while it shows (and on any dialog
    // it opens); the sheet's answer: whether the box changed.
    BOOL EditBox(const std::function<void(CMergeFieldsPage&, CDialog* sheet)>& act)
    {
        CStringArray names;
        names.Add(m_box->m_geometry.m_name);
        // Set up before the sheet is opened, because EditBoxProperties returns only when the sheet
        // has closed. The callback must therefore end by pressing OK or Cancel on the sheet.
        WhenDialogShows([&](CDialog* sheet) {
            // The Merge Fields page has to be the active one when the sheet opens; for another
            // page the dynamic_cast gives null and the assertion ends the callback. The sheet is
            // cast by way of CWnd, the base it shares with CDialog.
            auto* page = dynamic_cast<CMergeFieldsPage*>(
                static_cast<CPropertySheet*>(static_cast<CWnd*>(sheet))->GetActivePage());
            ASSERT_NE(nullptr, page);
            act(*page, sheet);
        });
        return EditBoxProperties(*m_box, m_form, &m_database.m_register, -1, nullptr, "Card", m_form.ToText(),
                                 names, {m_box->m_geometry.m_id});
    }

    registration_form::CInstalledMergeBoxes m_installed;
    // Stands before m_database so that the maker is installed by the time the database's
    // constructor fills its style list.
    const CDocumentCollection::Maker m_previousMaker;
    CPageDatabase m_database;
    CDocForm m_form;
    CMergeFieldsBox* m_box = nullptr;
};

// Keeps the list order, so comparing the result checks where items were inserted or moved to as
// well as their names.
std::vector<std::string> ItemIds(const CMergeItemList& list)
{
    std::vector<std::string> ids;
    for (int i = 0; i < list.GetCount(); ++i)
        ids.emplace_back(list.GetAt(i)->m_strId.GetString());
    return ids;
}

void SelectRows(CMergeFieldsPage& page, std::initializer_list<int> rows)
{
    // Row -1 stands for the whole list, so every call starts from an empty selection, and a call
    // without rows leaves nothing selected.
    page.m_list.SetSel(-1, FALSE);
    for (const int row : rows)
        page.m_list.SetSel(row, TRUE);
    // Selecting from code sends no notification, so the button states are refreshed by hand;
    // otherwise a test would read, or click, buttons still set for the previous selection.
    page.m_list.m_enabler.Update();
}

// The text must be in the list: a failed search gives -1, and SetCurSel would then clear the
// selection.
void ChooseSourceRow(CDialog* dialog, const char* text)
{
    auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(IDC_MERGE_SOURCE));
    combo->SetCurSel(combo->FindStringExact(-1, text));
    // Tells the dialog of the change, which SetCurSel alone does not do.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MERGE_SOURCE, CBN_SELCHANGE),
                        LPARAM(combo->GetSafeHwnd()));
}

BOOL ButtonEnabled(CWnd& page, int id)
{
    return page.GetDlgItem(id)->IsWindowEnabled();
}

} // namespace merge_fields_page

using namespace merge_fields_page;

TEST_F(MergeFieldsPageTest, CopiesAreNamedAfterWhatTheyCopyAndFollowTheLastSelected)
{
    AddItems({"A", "Copy of A", "B"});
    EXPECT_TRUE(EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
        // "Copy of A" is taken, so the copy of A becomes "Copy(2) of A", and the copy of "Copy of
        // A" becomes "Copy of Copy of A". Both go in after row 1, the last one selected, in the
        // order of their originals.
        SelectRows(page, {0, 1});
        ClickButton(&page, IDC_MERGE_DUPLICATE);
        ClickButton(sheet, IDOK);
    }));
    EXPECT_EQ((std::vector<std::string>{"A", "Copy of A", "Copy(2) of A", "Copy of Copy of A", "B"}),
              ItemIds(m_box->m_items));
}

TEST_F(MergeFieldsPageTest, ACopyNameTakenInAnotherLetterCaseIsPassedOver)
{
    AddItems({"A", "COPY OF A"});
    EXPECT_TRUE(EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
        SelectRows(page, {0});
        ClickButton(&page, IDC_MERGE_DUPLICATE);
        ClickButton(sheet, IDOK);
    }));
    // "Copy of A" matches the existing "COPY OF A" when case is ignored, so the number 2 is used.
    // The copy follows row 0, which puts it between the two.
    EXPECT_EQ((std::vector<std::string>{"A", "Copy(2) of A", "COPY OF A"}), ItemIds(m_box->m_items));
}

TEST_F(MergeFieldsPageTest, AddInsertsBeforeTheCurrentEntryOrAppendsToAnEmptyList)
{
    for (const bool empty : {true, false}) {
        // The box outlives both rounds, so the item added in the first has to go before the second
        // sets up its own list.
        m_box->m_items.Clear();
        if (!empty) AddItems({"First", "Second", "Third"});
        // Collects a caption each time the dialog shows; comparing with a one-element list proves
        // that Add opened it just once.
        std::vector<std::string> titles;
        EXPECT_TRUE(EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
            // Only the caret is moved and nothing is selected: it is the current entry that
            // decides the place, so the new item lands before "Second".
            if (!empty) page.m_list.SetCaretIndex(1);
            // Add runs its dialog inside the click, so what to do in it has to be arranged before
            // the button is pressed.
            WhenDialogShows([&](CDialog* field) {
                CString caption;
                field->GetWindowText(caption);
                titles.emplace_back(caption.GetString());
                field->SetDlgItemText(IDC_MERGE_ID, "Added");
                ClickButton(field, IDOK);
            });
            ClickButton(&page, IDC_MERGE_ADD);
            ClickButton(sheet, IDOK);
        }));
        EXPECT_EQ(std::vector<std::string>{"Merge Field"}, titles);
        const std::vector<std::string> expected =
            empty ? std::vector<std::string>{"Added"}
                  : std::vector<std::string>{"First", "Added", "Second", "Third"};
        EXPECT_EQ(expected, ItemIds(m_box->m_items));
    }
}

TEST_F(MergeFieldsPageTest, ListButtonsFollowTheSelectionAndTheDeleteKeyActsOnlyOnASelection)
{
    AddItems({"A", "B", "C", "D", "E"});
    EXPECT_TRUE(EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
        SelectRows(page, {0});
        EXPECT_FALSE(ButtonEnabled(page, IDC_MERGE_UP)) << "on the first entry";
        EXPECT_TRUE(ButtonEnabled(page, IDC_MERGE_DOWN));
        EXPECT_TRUE(ButtonEnabled(page, IDC_MERGE_EDIT));
        // With two rows selected, the commands that need a single entry are off, while those that
        // work on a whole selection stay on.
        SelectRows(page, {1, 3});
        SaveShot(sheet, "merge-fields-page");
        EXPECT_FALSE(ButtonEnabled(page, IDC_MERGE_UP)) << "two selected";
        EXPECT_FALSE(ButtonEnabled(page, IDC_MERGE_EDIT));
        EXPECT_TRUE(ButtonEnabled(page, IDC_MERGE_DUPLICATE));
        EXPECT_TRUE(ButtonEnabled(page, IDC_MERGE_DELETE));

        SelectRows(page, {});
        page.m_list.SetFocus();
        PressKey(&page.m_list, Qt::Key_Delete);
        // Lets messages that the key press may have left waiting run first, so the count is read
        // after a deletion would have taken place.
        PumpPending();
        EXPECT_EQ(5, page.m_list.GetCount()) << "nothing selected, nothing deleted";
        // B moves down, giving A, C, B, D, E. Row 3 is then D, and deleting it brings E into row
        // 3, leaving A, C, B, E.
        SelectRows(page, {1});
        ClickButton(&page, IDC_MERGE_DOWN);
        SelectRows(page, {3});
        // The key is meant for the list, so the list needs the focus back after the click on the
        // Down button.
        page.m_list.SetFocus();
        PressKey(&page.m_list, Qt::Key_Delete);
        PumpPending();
        EXPECT_EQ(4, page.m_list.GetCount());
        EXPECT_EQ(3, page.m_list.GetCurSel() >= 0 ? 3 : -1);
        EXPECT_GT(page.m_list.GetSel(3), 0) << "the entry that moved into its place is selected";
        ClickButton(sheet, IDOK);
    }));
    EXPECT_EQ((std::vector<std::string>{"A", "C", "B", "E"}), ItemIds(m_box->m_items));
}

TEST_F(MergeFieldsPageTest, ConfirmingAnUnchangedListLeavesTheBoxUnchanged)
{
    AddItems({"A", "B"});
    const CMergeItemList before = m_box->m_items;
    EXPECT_FALSE(EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
        // Down gives B, A; the selection goes along with A, so Up has the right entry to act on
        // and gives A, B again. What counts as a change is a difference from the box's items, not
        // the fact that buttons were used.
        SelectRows(page, {0});
        ClickButton(&page, IDC_MERGE_DOWN);
        ClickButton(&page, IDC_MERGE_UP);
        ClickButton(sheet, IDOK);
    }));
    EXPECT_TRUE(m_box->m_items == before);
}

TEST_F(MergeFieldsPageTest, AnEditedItemIsDescribedAnewInItsPlace)
{
    AddItems({"A", "B"});
    CString described;
    EXPECT_TRUE(EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
        SelectRows(page, {1});
        // Arranged before Edit is clicked, as the field dialog opens and closes within that click.
        WhenDialogShows([&](CDialog* field) {
            field->SetDlgItemText(IDC_MERGE_ID, "Total");
            ClickButton(field, IDC_MERGE_HIDDEN);
            ClickButton(field, IDOK);
        });
        ClickButton(&page, IDC_MERGE_EDIT);
        // Read while the sheet is still open, since the list goes away with it; this shows that
        // the row is rewritten at once and not only on OK.
        page.m_list.GetItemText(1, described);
        EXPECT_GT(page.m_list.GetSel(1), 0);
        ClickButton(sheet, IDOK);
    }));
    // The text is made up of the Id, the source, the hidden mark, the rendition and the rectangle
    // given by AddItems.
    EXPECT_EQ("Total, Custom-Text, (hidden) Text, x=0.5 in, y=0.5 in, w=1 in. h=0.25 in",
              std::string(described.GetString()));
    EXPECT_EQ((std::vector<std::string>{"A", "Total"}), ItemIds(m_box->m_items));
}

TEST_F(MergeFieldsPageTest, ScaleAllAndMoveAllChangeEveryItemOnThePageStartingFromNoChange)
{
    AddItems({"A", "B"});
    // Gives B an x that the two steps cancel out: 2 halved is 1, and 1 to the right is 2 again.
    m_box->m_items.GetAt(1)->m_x = MergeItemInches(2);
    CString initialScale;
    EXPECT_TRUE(EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
        WhenDialogShows([&](CDialog* scale) {
            // Read before anything is typed, to show that the dialog opens on a scale that changes
            // nothing.
            scale->GetDlgItemText(IDC_TE_EDIT, initialScale);
            scale->SetDlgItemText(IDC_TE_EDIT, "50%");
            ClickButton(scale, IDOK);
        });
        // The command goes straight to the page. SendMessage returns only after the scale dialog
        // has closed, so the callback for the move dialog cannot be taken by the wrong one.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MERGE_SCALE_ALL, 0), 0);
        WhenDialogShows([&](CDialog* move) {
            move->SetDlgItemText(IDC_X_EDIT, "1");
            move->SetDlgItemText(IDC_Y_EDIT, "-0.25");
            ClickButton(move, IDOK);
        });
        // Moves after scaling, and the order matters to the results: moving first would give A an
        // x of (0.5 + 1) / 2 = 0.75 instead of 1.25.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MERGE_MOVE_ALL, 0), 0);
        ClickButton(sheet, IDOK);
    }));
    EXPECT_EQ("100%", std::string(initialScale.GetString()));
    const CMergeItem& a = *m_box->m_items.GetAt(0);
    const CMergeItem& b = *m_box->m_items.GetAt(1);
    EXPECT_EQ(0, a.m_x.Compare(MergeItemInches(1.25))) << "0.5 halved, then 1 to the right";
    EXPECT_EQ(0, a.m_y.Compare(MergeItemInches(0))) << "0.5 halved, then 0.25 up";
    // The width is halved from 1 by the scaling and left alone by the move.
    EXPECT_EQ(0, a.m_w.Compare(MergeItemInches(0.5)));
    EXPECT_EQ(0, b.m_x.Compare(MergeItemInches(2)));
}

TEST_F(MergeFieldsPageTest, TestPrintingWindowAsksWithThePagesItemsAndKeepsNothing)
{
    // Stores a printer configuration under the default name, so the first two cases find one,
    // while the name "Missing" in the third is not in the list.
    PrinterPaperListOf(&m_database.m_register)
        ->m_items.SetAt(CDocForm::kDefaultPrinterPaper, CPrinterPaperConfig().ToText());
    AddItems({"Note"});
    const struct
    {
        const char* configuration;
        bool asking;
        const char* message; // null: the window shows
    } cases[] = {
        {CDocForm::kDefaultPrinterPaper, true, nullptr},
        {CDocForm::kDefaultPrinterPaper, false, "There are no merge items that require a printing window"},
        {"Missing", true, "Unable to determine printer for form"},
    };
    for (const auto& c : cases) {
        m_form.m_settings.m_printerPaperName = c.configuration;
        // Compared after the sheet is cancelled: neither the edit on the page nor the test window
        // may leave a trace in the box.
        const CMergeItemList before = m_box->m_items;
        bool windowShown = false;
        CMessageRecorder recorder;
        EXPECT_FALSE(EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
            if (c.asking) {
                // The question is the page's own, not yet the box's.
                WhenDialogShows([&](CDialog* field) {
                    // The item starts as a custom text, which asks nothing; turning it into
                    // Ask-Date is what gives the window a question to show.
                    ChooseSourceRow(field, "Ask-Date");
                    ClickButton(field, IDOK);
                });
                SelectRows(page, {0});
                ClickButton(&page, IDC_MERGE_EDIT);
            }
            // Not every case opens a window, so the returned flag is kept and set to true after
            // the command. That ends the watch, which could otherwise take hold of a dialog that
            // was not meant for it.
            const auto watch = WhenDialogShows([&](CDialog* window) {
                windowShown = true;
                ClickButton(window, IDCANCEL);
            });
            page.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MERGE_TEST_PRINTING_WINDOW, 0), 0);
            *watch = true;
            ClickButton(sheet, IDCANCEL);
        })) << c.configuration;
        EXPECT_EQ(c.message == nullptr, windowShown) << c.configuration;
        ASSERT_EQ(c.message ? 1u : 0u, recorder.Texts().size());
        // Position 0 means that the message begins with the expected text; whatever follows is not
        // checked.
        if (c.message) EXPECT_EQ(0u, recorder.Texts()[0].find(c.message));
        EXPECT_TRUE(m_box->m_items == before);
        // Back at 0 in all three cases, so test mode is left again after the window closes as well
        // as when the command stops with a message.
        EXPECT_EQ(0, m_box->m_nTestModeCounter);
    }
}

TEST_F(MergeFieldsPageTest, ScaleAllRefusesNoSizeAtAllAndScalesCellsAndAMultilineHeightToo)
{
    const struct
    {
        const char* text;
        // The values expected after scaling, from a start of x 1, width 2, line height 0.5 and
        // cell size 0.4: half of each for the first case and no change for the second. A bare "50"
        // counts as per cent just as "100%" does.
        double x, w, lineHeight, cellSize;
    } cases[] = {
        {"50", 0.5, 1, 0.25, 0.2},
        {"100%", 1, 2, 0.5, 0.4},
    };
    for (const auto& c : cases) {
        // Starts each case from new items, as the first case leaves its halved values in the box.
        m_box->m_items.Clear();
        AddItems({"A", "Cells"});
        m_box->m_items.GetAt(1)->m_textRendition.m_cellSize = MergeItemInches(0.4);
        CMergeItem& item = *m_box->m_items.GetAt(0);
        item.m_x = MergeItemInches(1);
        item.m_w = MergeItemInches(2);
        // The line height belongs to the multiline rendition, so the item is switched to it before
        // the height is set; the cell size is tried on the other item.
        item.m_nRendition = kRenditionMultiText;
        item.m_multiTextRendition.m_lineHeight = MergeItemInches(0.5);
        std::vector<BOOL> okEnabled;
        // The answer is not checked, because it differs by case: scaling to 100% leaves the items
        // equal to the box's, so nothing counts as changed.
        EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
            WhenDialogShows([&](CDialog* scale) {
                // The good text comes last, so OK has to come back on after three refusals and can
                // then be clicked.
                for (const char* refused : {"0%", "-50", "abc", c.text}) {
                    scale->SetDlgItemText(IDC_TE_EDIT, refused);
                    okEnabled.push_back(scale->GetDlgItem(IDOK)->IsWindowEnabled());
                }
                ClickButton(scale, IDOK);
            });
            page.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MERGE_SCALE_ALL, 0), 0);
            ClickButton(sheet, IDOK);
        });
        EXPECT_EQ(okEnabled, (std::vector<BOOL>{FALSE, FALSE, FALSE, TRUE})) << c.text;
        const CMergeItem& scaled = *m_box->m_items.GetAt(0);
        EXPECT_EQ(0, scaled.m_x.Compare(MergeItemInches(c.x))) << c.text;
        EXPECT_EQ(0, scaled.m_w.Compare(MergeItemInches(c.w))) << c.text;
        EXPECT_EQ(0, scaled.m_multiTextRendition.m_lineHeight.Compare(MergeItemInches(c.lineHeight)))
            << c.text;
        EXPECT_EQ(0, m_box->m_items.GetAt(1)->m_textRendition.m_cellSize.Compare(MergeItemInches(c.cellSize)))
            << c.text;
    }
}

TEST_F(MergeFieldsPageTest, MoveAllTakesTenInchesEitherWayAndNoMore)
{
    AddItems({"A"});
    const struct
    {
        const char* x;
        // The first row sits exactly on the limit and the second just beyond it, so both sides of
        // the boundary are covered.
        bool accepted;
    } cases[] = {{"-10", true}, {"10.01", false}};
    for (const auto& c : cases) {
        CMessageRecorder recorder;
        const CMergeItemList before = m_box->m_items;
        // The answer is left unchecked, since only the accepted move changes the box.
        EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
            WhenDialogShows([&](CDialog* move) {
                move->SetDlgItemText(IDC_X_EDIT, c.x);
                move->SetDlgItemText(IDC_Y_EDIT, "0");
                ClickButton(move, IDOK);
                // Refused, the dialog stays until cancelled.
                if (!c.accepted) ClickButton(move, IDCANCEL);
            });
            page.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MERGE_MOVE_ALL, 0), 0);
            ClickButton(sheet, IDOK);
        });
        if (c.accepted) {
            EXPECT_TRUE(recorder.Texts().empty());
            // 0.5 moved by -10 gives -9.5: the offset is added to the position and does not
            // replace it.
            EXPECT_EQ(0, m_box->m_items.GetAt(0)->m_x.Compare(MergeItemInches(-9.5)));
            EXPECT_EQ(0, m_box->m_items.GetAt(0)->m_w.Compare(before.GetAt(0)->m_w));
        } else {
            ASSERT_EQ(1u, recorder.Texts().size());
            EXPECT_EQ(0u, recorder.Texts()[0].find("A measurement between -10 in and 10 in is expected"))
                << recorder.Texts()[0];
            EXPECT_TRUE(m_box->m_items == before);
        }
        // Puts the item back at 0.5, so the next case does not begin from the moved position.
        m_box->m_items = before;
    }
}

TEST_F(MergeFieldsPageTest, TestPrintingWindowOfThreeQuestionsIsPictured)
{
    // Without this configuration the command would stop with a message about the printer before
    // any window could be shown.
    PrinterPaperListOf(&m_database.m_register)
        ->m_items.SetAt(CDocForm::kDefaultPrinterPaper, CPrinterPaperConfig().ToText());
    m_form.m_settings.m_printerPaperName = CDocForm::kDefaultPrinterPaper;
    AddItems({"Judge", "ShowDate", "Entries"});
    const struct
    {
        int type;
        const char* prompt;
    } asks[] = {{kMergeAskText, "Judge"}, {kMergeAskDate, "Date of the show"}, {kMergeAskCount, "Entries"}};
    for (int i = 0; i < 3; ++i) {
        CMergeItem& item = *m_box->m_items.GetAt(i);
        item.m_nMergeType = asks[i].type;
        item.GetSelectedSource().m_strPrompt = asks[i].prompt;
    }
    // The command needs at least one item that asks; checking it here tells a mistake in the
    // set-up from a window that fails to open.
    ASSERT_TRUE(m_box->HasAskItems());
    bool shown = false;
    // Only the picture and the fact that the window appeared matter here. The sheet is cancelled,
    // so its answer is not looked at.
    EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
        WhenDialogShows([&](CDialog* window) {
            shown = true;
            SaveShot(window, "merge-test-printing-window");
            ClickButton(window, IDCANCEL);
        });
        page.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MERGE_TEST_PRINTING_WINDOW, 0), 0);
        ClickButton(sheet, IDCANCEL);
    });
    EXPECT_TRUE(shown);
}

// A printer that cannot be reached.
class CUnreachablePrinters : public CFormPrinterSource
{
public:
    // Fails each time with a fixed reason, which the test then looks for within the page's own
    // message.
    BOOL Open(CRegistersDocument*, const CPrinterPaperConfig&, int, SFormPrinterPage&,
              CString& error) override
    {
        error = "the printer is switched off";
        return FALSE;
    }
    // Open has acquired nothing, so there is nothing to release.
    void Close(SFormPrinterPage&) override {}
};

TEST_F(MergeFieldsPageTest, TestPrintingWindowSaysWhenThePrinterCannotBeReached)
{
    PrinterPaperListOf(&m_database.m_register)
        ->m_items.SetAt(CDocForm::kDefaultPrinterPaper, CPrinterPaperConfig().ToText());
    m_form.m_settings.m_printerPaperName = CDocForm::kDefaultPrinterPaper;
    AddItems({"Note"});
    // Installed by address, so it has to stay alive until the previous source is back in place.
    CUnreachablePrinters unreachable;
    CFormPrinterSource* previous = SetFormPrinterSource(&unreachable);
    CMessageRecorder recorder;
    EditBox([&](CMergeFieldsPage& page, CDialog* sheet) {
        // No callback is arranged, since a message and no window is expected. The item asks
        // nothing, yet the message is about the printer, so the printer is tried before the
        // questions are looked for.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MERGE_TEST_PRINTING_WINDOW, 0), 0);
        ClickButton(sheet, IDCANCEL);
    });
    // Restored ahead of the checks, because a failed ASSERT leaves the test at once and would
    // otherwise leave a pointer to a destroyed object installed.
    SetFormPrinterSource(previous);
    ASSERT_EQ(recorder.Texts().size(), 1u);
    EXPECT_EQ(0u,
              recorder.Texts()[0].find("Unable to access printer information: the printer is switched off"));
    EXPECT_EQ(0, m_box->m_nTestModeCounter);
}

TEST(MergeFieldsCommon, PropertiesAreCommonByValueAndStylesByExactName)
{
    CMergeItem a, b;
    // Two spellings of one number: positions are compared as values, so X counts as common,
    // whereas the style names below differ by a single capital and do not.
    ASSERT_TRUE(a.m_x.Parse("1.0"));
    ASSERT_TRUE(b.m_x.Parse("1.00"));
    a.m_strStyleName = "Heading";
    b.m_strStyleName = "heading";
    a.m_nFlags = kMergeItemHidden | kMergeItemFramed;
    b.m_nFlags = kMergeItemFramed;
    // The result has a bit set for each property on which all the items agree. Hidden is set on a
    // alone and so drops out; Framed is set on both and stays.
    const DWORD mask = CommonMergeProperties({&a, &b});
    EXPECT_TRUE(mask & kMergeCommonX);
    EXPECT_FALSE(mask & kMergeCommonStyle);
    EXPECT_FALSE(mask & kMergeCommonHidden);
    EXPECT_TRUE(mask & kMergeCommonFramed);
    // A single item agrees with itself on everything, so every bit is set.
    EXPECT_EQ(DWORD(kMergeCommonAll), CommonMergeProperties({&a}));
}

namespace merge_fields_page {

// Runs the common-properties dialog directly on items of its own, without a form, box or page.
// Tests create the items with Target, call Run, and then read the same items back from m_items.
class MergeFieldsCommonDlgTest : public ::testing::Test
{
protected:
    MergeFieldsCommonDlgTest() : m_previousMaker(InstallNamedListCollections()) {}
    ~MergeFieldsCommonDlgTest() override { CDocumentCollection::SetMaker(m_previousMaker); }

    CMergeItem& Target(const char* x, const char* style, DWORD flags)
    {
        // The reference handed back stays good when more targets are added, because a deque does
        // not move its elements when it grows at the end.
        CMergeItem& item = m_items.emplace_back();
        item.m_strId = "Item";
        EXPECT_TRUE(item.m_x.Parse(x));
        item.m_strStyleName = style;
        item.m_nFlags = flags;
        return item;
    }

    BOOL Run(const std::function<void(CDialog*)>& act)
    {
        CMergeFieldsCommonDlg dialog(nullptr);
        dialog.m_pRegister = &m_database->m_register;
        // The dialog gets pointers to the items themselves, so what it writes on OK is seen
        // directly in m_items.
        for (CMergeItem& item : m_items)
            dialog.m_targets.push_back(&item);
        WhenDialogShows(act);
        // Anything other than OK counts as FALSE, which is how tests tell a cancelled run.
        return dialog.DoModal() == IDOK;
    }

    // Comes before m_database for the same reason as in the page's fixture: the maker must be
    // there when the style list is made.
    const CDocumentCollection::Maker m_previousMaker;
    std::unique_ptr<CPageDatabase> m_database = std::make_unique<CPageDatabase>();
    std::deque<CMergeItem> m_items;
};

// Gives the full button state and not a yes or no, because a flag on which the targets disagree is
// shown as BST_INDETERMINATE.
UINT Check(CWnd* dialog, int id)
{
    return dialog->IsDlgButtonChecked(id);
}

// Gives an empty string when no style is selected.
CString SelectedStyle(CWnd* dialog)
{
    auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(IDC_MERGE_STYLE));
    CString text;
    if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), text);
    return text;
}

} // namespace merge_fields_page

TEST_F(MergeFieldsCommonDlgTest, AllHiddenDisablesWhatAHiddenItemDoesNotUse)
{
    // Both targets are hidden, so Hidden is a common, ticked flag; only then are the controls
    // below switched off. With one hidden target out of two, as in the next test, they stay on.
    Target("1.0", "Heading", kMergeItemHidden);
    Target("1.00", "heading", kMergeItemHidden);
    EXPECT_FALSE(Run([&](CDialog* dialog) {
        EXPECT_EQ(UINT(BST_CHECKED), Check(dialog, IDC_MERGE_COMMON_X)) << "1.0 and 1.00 are one position";
        EXPECT_EQ(UINT(BST_UNCHECKED), Check(dialog, IDC_MERGE_COMMON_STYLE)) << "names differ in case";
        EXPECT_EQ("Heading", std::string(SelectedStyle(dialog).GetString())) << "the first target's";
        EXPECT_EQ(UINT(BST_CHECKED), Check(dialog, IDC_MERGE_HIDDEN));
        // The tick boxes for position and style go off along with the controls they belong to,
        // while X stays usable because a hidden item keeps its place.
        for (const int id : {IDC_MERGE_POSN, IDC_MERGE_STYLE, IDC_MERGE_OPAQUE, IDC_MERGE_FRAMED,
                             IDC_MERGE_COMMON_POSN, IDC_MERGE_COMMON_STYLE})
            EXPECT_FALSE(ButtonEnabled(*dialog, id)) << id;
        EXPECT_TRUE(ButtonEnabled(*dialog, IDC_MERGE_X));
        ClickButton(dialog, IDCANCEL);
    }));
}

TEST_F(MergeFieldsCommonDlgTest, OnlyTickedPropertiesAreWrittenAndAnIndeterminateFlagKeepsEachItemsOwn)
{
    // The targets differ in x and in both flags but share their width, which gives one property
    // that is not common, two undecided flags and one property that is.
    Target("1", "Heading", kMergeItemHidden);
    Target("2", "Heading", kMergeItemFramed);
    EXPECT_TRUE(Run([&](CDialog* dialog) {
        EXPECT_EQ(UINT(BST_INDETERMINATE), Check(dialog, IDC_MERGE_HIDDEN));
        EXPECT_EQ(UINT(BST_UNCHECKED), Check(dialog, IDC_MERGE_COMMON_X));
        EXPECT_TRUE(ButtonEnabled(*dialog, IDC_MERGE_POSN));
        SaveShot(dialog, "merge-fields-common");
        // Typing a value does not tick its property: X stays unticked, so the 5 is dropped and the
        // items keep 1 and 2, while the 3 for W reaches both.
        dialog->SetDlgItemText(IDC_MERGE_X, "5");
        dialog->SetDlgItemText(IDC_MERGE_W, "3");
        ClickButton(dialog, IDOK);
    }));
    EXPECT_EQ(0, m_items[0].m_x.Compare(MergeItemInches(1)));
    EXPECT_EQ(0, m_items[1].m_x.Compare(MergeItemInches(2)));
    EXPECT_EQ(0, m_items[1].m_w.Compare(MergeItemInches(3))) << "W was common and ticked";
    // Each item keeps its own flags; an indeterminate box is neither set nor cleared on the
    // targets.
    EXPECT_EQ(DWORD(kMergeItemHidden), m_items[0].m_nFlags);
    EXPECT_EQ(DWORD(kMergeItemFramed), m_items[1].m_nFlags);
}

TEST_F(MergeFieldsCommonDlgTest, AnUnreadableMeasurementRefusesOkEvenWhenItsPropertyIsNotTicked)
{
    Target("1", "Heading", 0);
    Target("1", "Heading", 0);
    // Copies the items and not their addresses, so the comparison is against the values from
    // before the dialog.
    const std::deque<CMergeItem> before = m_items;
    CMessageRecorder recorder;
    EXPECT_FALSE(Run([&](CDialog* dialog) {
        // Both targets have the same width, so W starts ticked and this click unticks it. The text
        // is still read on OK, and "wide" is refused although it would not have been written.
        ClickButton(dialog, IDC_MERGE_COMMON_W);
        dialog->SetDlgItemText(IDC_MERGE_W, "wide");
        ClickButton(dialog, IDOK);
        // The refused OK leaves the dialog showing, so it has to be cancelled for Run to return.
        ClickButton(dialog, IDCANCEL);
    }));
    ASSERT_EQ(1u, recorder.Texts().size());
    EXPECT_EQ(0u, recorder.Texts()[0].find("Invalid measurement"));
    EXPECT_TRUE(m_items[0] == before[0] && m_items[1] == before[1]);
}

TEST_F(MergeFieldsCommonDlgTest, ASingleTargetStartsAllTickedAndIsWrittenBackUnchanged)
{
    CMergeItem& only = Target("1.25", "Heading", kMergeItemOpaque);
    // The anchor and the opaque flag are set so that the final comparison would show if the dialog
    // lost either on the way.
    only.m_nAnchor = 5;
    const CMergeItem before = only;
    EXPECT_TRUE(Run([&](CDialog* dialog) {
        for (const int id : {IDC_MERGE_COMMON_X, IDC_MERGE_COMMON_W, IDC_MERGE_COMMON_Y, IDC_MERGE_COMMON_H,
                             IDC_MERGE_COMMON_POSN, IDC_MERGE_COMMON_STYLE})
            EXPECT_EQ(UINT(BST_CHECKED), Check(dialog, id)) << id;
        // With everything ticked, OK writes each property back from its control, so equality
        // afterwards shows that values such as 1.25 survive being shown as text and read again.
        ClickButton(dialog, IDOK);
    }));
    EXPECT_TRUE(only == before);
}
