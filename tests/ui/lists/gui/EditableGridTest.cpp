// The editable grid in a dialog: the cells drawn from the dialog's texts, the width keys under the
// grid's name, an editor over an editable cell only, Escape against every other end of an edit, and
// the rows compared by their first texts.

#include "ui/lists/gui/EditableGrid.h"

#include "platform/gui/DC.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Font.h"
#include "platform/gui/GdiObject.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Messages.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "ui/lists/gui/ColumnExtents.h"
#include "ui/lists/gui/GridRow.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr UINT kGridListId = 130;
constexpr UINT kOtherButtonId = 131;
// The column indexes, in the order in which OnInitDialog adds the columns; the two must stay in
// step.
enum
{
    kNameColumn,
    kBornColumn,
    kColourColumn,
};

// A dialog of three animals in a grid: the name and colour edit in place, the year born does not.
class CHerdGridDlg : public CDialog, public CEditableGrid
{
public:
    // The grid is tied to its control's id here, before the window is created from the template.
    CHerdGridDlg() { CEditableGrid::Attach(kGridListId); }

    static CDialogTemplate Template()
    {
        CDialogTemplateItem list = TemplateItem(-1, kGridListId, WS_BORDER | WS_TABSTOP, 5, 5, 210, 80);
        // The list's class is given by name, in place of the class number passed as -1. The button
        // beside it is there to take the focus away from an editor.
        list.m_strClass = "LISTWND";
        return MakeTemplate(WS_POPUP | WS_CAPTION | WS_VISIBLE, 220, 110, "Herd",
                            {list, TemplateItem(0x80, kOtherButtonId, WS_TABSTOP, 5, 90, 50, 14, "Other")});
    }

    CString GetCellText(int nRow, int nColumn) const override
    {
        // Each cell asked for is noted before its text is looked up. The row is not checked, so
        // the grid must ask for existing rows alone.
        asked.insert({nRow, nColumn});
        return rows[size_t(nRow)].GetCell(nColumn);
    }
    void SetCellText(int nRow, int nColumn, const CString& strText) override
    {
        stored.push_back({nRow, nColumn});
        rows[size_t(nRow)].m_cells[nColumn] = strText;
    }

    std::vector<CGridRow> rows;
    // Mutable because GetCellText is const, and a set because painting may ask for a cell more
    // than once.
    mutable std::set<std::pair<int, int>> asked;
    // A list and not a set, so that a text stored twice for one edit would show.
    std::vector<std::pair<int, int>> stored;

protected:
    // Builds the grid in a set order: its name, the columns, the rows, then EndRows, which returns
    // the number of rows.
    BOOL OnInitDialog() override
    {
        const BOOL result = CDialog::OnInitDialog();
        // The name comes before the columns because their width keys begin with it, as in
        // herd_name.
        SetName("herd");
        BeginColumns();
        AddColumn("Name", 1, 10, "name");
        // The 0 makes this column read-only, and its empty name leaves it without a width key.
        AddColumn("Born", 0, 6, "");
        AddColumn("Colour", 1, 10, "colour");
        rows.clear();
        // The row count belongs to the grid while the texts belong to the dialog, so both are
        // reset here and grow together below.
        m_nRowCount = 0;
        for (const auto& [name, born, colour] :
             {std::tuple("Bramble", "2001", "Agouti"), std::tuple("Clover", "2002", "Roan"),
              std::tuple("Dandelion", "2003", "Self Black")}) {
            CGridRow row;
            row.AddCell(name);
            row.AddCell(born);
            row.AddCell(colour);
            rows.push_back(row);
            ++m_nRowCount;
        }
        EXPECT_EQ(EndRows(), 3);
        return result;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // The grid sees each notification first; what it does not handle goes on to the dialog.
        return CEditableGrid::OnNotify(lParam, pResult) || CDialog::OnNotify(wParam, lParam, pResult);
    }
};

class EditableGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearColumnExtents();
        Open();
    }
    void TearDown() override
    {
        Close();
        ClearColumnExtents();
    }
    void Open()
    {
        // Opens a new dialog without a modal loop, so the test goes on while it is open. It is
        // activated and the list given the focus because the editor tests depend on real keyboard
        // focus.
        m_dialog = std::make_unique<CHerdGridDlg>();
        ASSERT_TRUE(m_dialog->CreateIndirect(CHerdGridDlg::Template()));
        m_dialog->GetQWidget()->activateWindow();
        m_dialog->m_list.SetFocus();
        PumpPending();
    }
    void Close()
    {
        // The window may already be gone, or the dialog object itself, so both are checked.
        // Pending events are run afterwards so that none is left for the next test.
        if (m_dialog && m_dialog->GetSafeHwnd()) m_dialog->DestroyWindow();
        m_dialog.reset();
        PumpPending();
    }
    CGridListWnd& List() { return m_dialog->m_list; }
    // Puts the cell cursor on the cell and asks the list to edit it, as F2 does.
    void RequestEdit(int row, int column)
    {
        List().SetFocus();
        List().SetCurSel(row);
        // Two steps to the left reach column 0 from any of the three columns; from there the steps
        // to the right can be counted.
        for (int c = 0; c < 2; ++c)
            List().SendMessage(WM_KEYDOWN, VK_LEFT, 0);
        for (int c = 0; c < column; ++c)
            List().SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        List().SendMessage(WM_KEYDOWN, VK_F2, 0);
        PumpPending();
    }
    // The open editor: typed into, then ended by the key.
    void TypeAndEnd(const char* typed, Qt::Key key)
    {
        CInPlaceCellEdit* edit = m_dialog->GetCellEdit();
        ASSERT_NE(edit, nullptr);
        // The handle is copied because the editor object must not be touched once the key has
        // ended the edit; the wait below asks about the handle alone.
        const HWND hWnd = edit->m_hWnd;
        QTest::keyClicks(edit->GetQWidget(), typed);
        QTest::keyClick(edit->GetQWidget(), key);
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(hWnd); }));
        EXPECT_EQ(m_dialog->GetCellEdit(), nullptr);
    }
    CString Cell(int row, int column) const { return m_dialog->rows[size_t(row)].GetCell(column); }

    std::unique_ptr<CHerdGridDlg> m_dialog;
};

TEST_F(EditableGrid, NamedColumnsAreKeyedUnderTheGridAndTheirDraggedWidthComesBack)
{
    // The key joins the grid's name and the column's name, so equally named columns in two grids
    // keep separate widths.
    EXPECT_EQ(List().GetColumn(kNameColumn).strKey, "herd_name");
    EXPECT_EQ(List().GetColumn(kBornColumn).strKey, "") << "an unnamed column keeps no width";
    EXPECT_EQ(List().GetColumn(kColourColumn).strKey, "herd_colour");
    EXPECT_STREQ(m_dialog->m_captions[1], "Born");
    EXPECT_STREQ(m_dialog->m_names[2], "colour");
    EXPECT_TRUE(List().m_bCellMode);
    EXPECT_TRUE(List().GetAlternateShading());

    const CListColumn& name = List().GetColumn(kNameColumn);
    // The divider lies after the column's right margin, not at the end of its text area.
    const int nameEnd = name.x + name.nWidth + name.nMarginRight;
    const int dragged = name.nWidth - 20;
    List().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(nameEnd, 5));
    List().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(nameEnd - 20, 5));
    List().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(nameEnd - 20, 5));
    ASSERT_EQ(List().GetColumn(kNameColumn).nWidth, dragged);

    // The second dialog is a new object, so the width can come back only from the stored widths,
    // which Close and Open leave alone.
    Close();
    Open();
    EXPECT_EQ(List().GetColumn(kNameColumn).nWidth, dragged);
}

TEST_F(EditableGrid, EveryVisibleCellIsDrawnFromTheDialogsText)
{
    // Opening the dialog may have painted it already; those requests are dropped so that the set
    // shows this grab alone.
    m_dialog->asked.clear();
    const QImage picture = List().GetQWidget()->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    std::set<std::pair<int, int>> every;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            every.insert({row, column});
    // Equality works both ways: no visible cell is left out and no cell outside the rows and
    // columns is asked for.
    EXPECT_EQ(m_dialog->asked, every);
}

TEST_F(EditableGrid, AReadOnlyColumnOpensNoEditor)
{
    RequestEdit(1, kBornColumn);
    EXPECT_EQ(m_dialog->GetCellEdit(), nullptr);
    EXPECT_TRUE(m_dialog->stored.empty());

    // A request from outside the rows is refused as well.
    NMLISTEDITCELL outside{{List().m_hWnd, kGridListId, LWN_EDITCELL}, {0, 0, 50, 15}, 3, kNameColumn, 0};
    // Starts at -1 so that the 0 below shows the handler wrote a result.
    LRESULT result = -1;
    // Calls the grid's handler directly, past the dialog's own. TRUE means that a refused request
    // still counts as handled.
    EXPECT_TRUE(m_dialog->CEditableGrid::OnNotify(LPARAM(&outside), &result));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_dialog->GetCellEdit(), nullptr);
}

TEST_F(EditableGrid, TheEditorLiesOverItsCellOneLineHighInTheGuiFont)
{
    RequestEdit(1, kColourColumn);
    CInPlaceCellEdit* edit = m_dialog->GetCellEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(CWnd::GetFocus(), edit);
    EXPECT_EQ(edit->GetRow(), 1);
    EXPECT_EQ(edit->GetColumn(), kColourColumn);
    CString text;
    edit->GetWindowText(text);
    EXPECT_STREQ(text, "Roan");

    CRect cell;
    // The row gives top and bottom, the column then left and right. The margins are added back
    // because the editor covers the whole cell and not just its text area.
    List().GetRowRect(cell, 1);
    List().GetColumnRect(kColourColumn, cell);
    const CListColumn& column = List().GetColumn(kColourColumn);
    cell.left -= column.nMarginLeft;
    cell.right += column.nMarginRight;
    CRect placed;
    edit->GetWindowRect(&placed);
    List().ScreenToClient(&placed);
    EXPECT_EQ(placed.left, cell.left);
    EXPECT_EQ(placed.right, cell.right);
    // One pixel of play, since centring an odd height in an even one cannot be exact.
    EXPECT_LE(std::abs(placed.CenterPoint().y - cell.CenterPoint().y), 1);

    CFont* guiFont = CFont::FromHandle(HFONT(GetStockObject(DEFAULT_GUI_FONT)));
    ASSERT_NE(edit->GetFont(), nullptr);
    // The font handles are compared, not the CFont objects, since two objects may stand for one
    // font.
    EXPECT_EQ(edit->GetFont()->m_hObject, guiFont->m_hObject);
    CClientDC dc(edit);
    // The line height is measured with the same font on the editor's own device context, so the
    // limits follow the font of the machine.
    dc.SelectObject(guiFont);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    EXPECT_GE(placed.Height(), metrics.tmHeight);
    EXPECT_LT(placed.Height(), 2 * metrics.tmHeight) << "one text line";
    SaveShot(m_dialog.get(), "editable_grid_in_edit");
}

TEST_F(EditableGrid, EscapeChangesNothingAndEveryOtherEndStoresTheText)
{
    RequestEdit(0, kNameColumn);
    TypeAndEnd("Burdock", Qt::Key_Escape);
    // Escape must not store at all; storing the old text again would leave the cell the same but
    // still show up here.
    EXPECT_TRUE(m_dialog->stored.empty());
    EXPECT_STREQ(Cell(0, kNameColumn), "Bramble");

    struct
    {
        Qt::Key key; // Qt::Key_unknown: the focus moves to another control
        const char* typed;
    } ends[] = {{Qt::Key_Return, "Burdock"}, {Qt::Key_Tab, "Sorrel"}, {Qt::Key_unknown, "Teasel"}};
    // Each round edits the same cell, which holds the text of the round before. Getting exactly
    // the typed text back shows that typing replaces the old text and does not add to it.
    for (const auto& end : ends) {
        m_dialog->stored.clear();
        RequestEdit(2, kColourColumn);
        if (end.key != Qt::Key_unknown) {
            TypeAndEnd(end.typed, end.key);
        } else {
            CInPlaceCellEdit* edit = m_dialog->GetCellEdit();
            ASSERT_NE(edit, nullptr);
            const HWND hWnd = edit->m_hWnd;
            QTest::keyClicks(edit->GetQWidget(), end.typed);
            // Moving the focus to the button is the third way to end an edit, without any key.
            m_dialog->GetDlgItem(kOtherButtonId)->SetFocus();
            ASSERT_TRUE(PumpUntil([&] { return !IsWindow(hWnd); }));
        }
        // Exactly one store is expected: closing the editor after a key may also take its focus
        // away, and that must not store the text again.
        EXPECT_EQ(m_dialog->stored, (std::vector<std::pair<int, int>>{{2, kColourColumn}})) << end.typed;
        EXPECT_STREQ(Cell(2, kColourColumn), end.typed);
        EXPECT_TRUE(m_dialog->IsWindowVisible()) << "the key ended the edit, not the dialog";
        EXPECT_EQ(List().GetCurSel(), 2) << "nor did it move the list's cursor";
    }
}

TEST_F(EditableGrid, AnEditorOpenWhenItsDialogGoesStoresIntoNoGoneGrid)
{
    RequestEdit(0, kNameColumn);
    ASSERT_NE(m_dialog->GetCellEdit(), nullptr);
    QTest::keyClicks(m_dialog->GetCellEdit()->GetQWidget(), "Yarrow");
    // The dialog is destroyed with the editor still open and a typed text in it. The events run
    // afterwards would reach any late store into the grid that is gone.
    m_dialog.reset();
    PumpPending();
}

TEST(GridRow, RowsAreTheSameAndSortByTheirFirstTextAlone)
{
    auto row = [](std::initializer_list<const char*> texts) {
        CGridRow made;
        for (const char* text : texts)
            made.AddCell(text);
        return made;
    };
    const CGridRow clover = row({"Clover", "2002", "Roan"});
    // The other texts differ, yet the rows are equal, because the first text alone is compared;
    // the next check shows that its letter case counts.
    EXPECT_TRUE(clover == row({"Clover", "2009", "Self Black"}));
    EXPECT_FALSE(clover == row({"clover", "2002", "Roan"}));
    EXPECT_LT(row({"Bramble"}).Compare(clover), 0);
    EXPECT_GT(clover.Compare(row({"Bramble", "2002"})), 0);
    EXPECT_LT(row({"Clover"}).Compare(row({"clover"})), 0) << "capitals sort before small letters";
    EXPECT_EQ(row({}).Compare(row({""})), 0) << "a row without texts has an empty first text";
    // The escape ends at C9, since g is not a hex digit. As an unsigned code that is 201, after Z
    // at 90; read as a signed char it would be negative and sort first.
    EXPECT_LT(row({"Zinnia"}).Compare(row({"\xC9glantine"})), 0) << "character codes above 127 sort last";

    CGridRow copy(clover);
    EXPECT_EQ(copy.GetCellCount(), 3);
    const CGridRow& same = copy;
    // Assigning a row to itself must keep its texts, which an assignment that cleared the target
    // first would lose.
    copy = same;
    EXPECT_STREQ(copy.GetCell(2), "Roan");
    // A shorter row replaces a longer one completely: the count falls from 3 to 1, and column 1
    // reads as empty, not as the old 2002.
    copy = row({"Dandelion"});
    EXPECT_EQ(copy.GetCellCount(), 1);
    EXPECT_STREQ(copy.GetCell(1), "") << "a column the row does not have";
}

} // namespace
