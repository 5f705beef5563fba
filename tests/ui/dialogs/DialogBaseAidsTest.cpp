// What the dialog and page bases do with their aids: anchored controls follow the size, listed edits
// are answered their colours, the icon reaches its static at initialisation and pictures are painted
// on the face.

#include "tests/support/DialogTemplates.h"
#include "tests/support/ModalDialogs.h"

#include "platform/gui/DC.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/SysColors.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/MyPropertySheet.h"
#include "ui/dialogs/RectPlacement.h"

#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kListedEditId = 1000;
constexpr UINT kPlainEditId = 1001;
constexpr UINT kIconStaticId = 1002;
constexpr UINT kEveryEdgeMoves = ANCHOR_MOVE_LEFT | ANCHOR_MOVE_RIGHT | ANCHOR_MOVE_TOP | ANCHOR_MOVE_BOTTOM;

// A face-coloured edit, a plain edit, an icon static and OK.
std::initializer_list<CDialogTemplateItem> AidedControls()
{
    static const std::initializer_list<CDialogTemplateItem> items = {
        TemplateItem(0x81, kListedEditId, WS_TABSTOP | WS_BORDER, 40, 7, 113, 14),
        TemplateItem(0x81, kPlainEditId, WS_TABSTOP | WS_BORDER, 40, 25, 113, 14),
        TemplateItem(0x82, kIconStaticId, SS_ICON, 7, 7, 20, 20),
        TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 103, 49, 50, 14, "OK")};
    return items;
}

// The dialog lists its first edit for colours, shows the question icon and anchors the first edit's
// right and bottom edges and the whole OK button.
class CAidedDialog : public CMyDialog
{
public:
    CAidedDialog()
    {
        m_ctlColors.m_ids.Add(kListedEditId);
        m_icon.SetFrom(kIconStaticId, nullptr, IDI_QUESTION);
    }
    BOOL CreateModeless()
    {
        return CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 160, 70, "Aids", AidedControls()));
    }

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CMyDialog::OnInitDialog();
        m_resizer.Add(kListedEditId, ANCHOR_MOVE_RIGHT | ANCHOR_MOVE_BOTTOM);
        m_resizer.Add(IDOK, kEveryEdgeMoves);
        return result;
    }
};

// The same on a page.
class CAidedPage : public CMyPropertyPage
{
public:
    CAidedPage() : CMyPropertyPage(3951)
    {
        InitModalIndirect(PageTemplate(160, 70, "Aids", AidedControls()));
        m_ctlColors.m_ids.Add(kListedEditId);
        m_icon.SetFrom(kIconStaticId, nullptr, IDI_EXCLAMATION);
    }

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CMyPropertyPage::OnInitDialog();
        m_resizer.Add(IDOK, kEveryEdgeMoves);
        return result;
    }
};

// A stand-in for a picture on the face: notes the boxes it is drawn in.
class CPaintedPicture : public IBackgroundPicture
{
public:
    CSize GetNaturalSize(int, int) override { return CSize(32, 32); }
    void Draw(CDC*, const CRect& box, const CRect&, CSize, int, void*, int) override
    {
        m_boxes.push_back(box);
    }
    std::vector<CRect> m_boxes;
};

CRect RectInParent(CWnd* pParent, UINT nId)
{
    CRect rect;
    pParent->GetDlgItem(int(nId))->GetWindowRect(&rect);
    pParent->ScreenToClient(&rect);
    return rect;
}

void GrowBy(CWnd* pWnd, int dx, int dy)
{
    CRect window;
    pWnd->GetWindowRect(&window);
    pWnd->SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The brush a window answers for the colour question about one of its controls, and the DC's colours.
struct CColourAnswer
{
    LRESULT brush;
    COLORREF text;
    COLORREF back;
};
CColourAnswer AskColours(CWnd* pParent, UINT message, UINT nId)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkColor(RGB(4, 5, 6));
    const LRESULT brush =
        pParent->SendMessage(message, WPARAM(dc.GetSafeHdc()), LPARAM(pParent->GetDlgItem(int(nId))->m_hWnd));
    return {brush, dc.GetTextColor(), dc.GetBkColor()};
}

QColor QColorOf(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

} // namespace

TEST(DialogBaseAids, AnchoredControlsFollowTheDialogsSize)
{
    CAidedDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    dialog.ShowWindow(SW_SHOW);
    PumpPending();
    const CRect edit = RectInParent(&dialog, kListedEditId);
    const CRect ok = RectInParent(&dialog, IDOK);
    const CRect plain = RectInParent(&dialog, kPlainEditId);
    CRect before;
    dialog.GetClientRect(&before);
    GrowBy(&dialog, 60, 40);
    PumpPending();
    // The desktop may add its frame to the window's size, so the change is the client area's.
    CRect after;
    dialog.GetClientRect(&after);
    const int dx = after.Width() - before.Width();
    const int dy = after.Height() - before.Height();
    ASSERT_GT(dx, 0);
    ASSERT_GT(dy, 0);
    EXPECT_EQ(RectInParent(&dialog, kListedEditId),
              CRect(edit.left, edit.top, edit.right + dx, edit.bottom + dy));
    EXPECT_EQ(RectInParent(&dialog, IDOK), CRect(ok.left + dx, ok.top + dy, ok.right + dx, ok.bottom + dy));
    EXPECT_EQ(RectInParent(&dialog, kPlainEditId), plain);
    dialog.DestroyWindow();
}

TEST(DialogBaseAids, ListedEditIsAnsweredTheFaceColours)
{
    CAidedDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    const CColourAnswer listed = AskColours(&dialog, WM_CTLCOLOREDIT, kListedEditId);
    EXPECT_NE(0, listed.brush);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), listed.back);
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), listed.text);
    // An edit not listed, and a listed control asked as a static, take the default answer.
    const CColourAnswer plain = AskColours(&dialog, WM_CTLCOLOREDIT, kPlainEditId);
    EXPECT_EQ(0, plain.brush);
    EXPECT_EQ(RGB(4, 5, 6), plain.back);
    EXPECT_EQ(0, AskColours(&dialog, WM_CTLCOLORSTATIC, kListedEditId).brush);
    // The layer asks nobody, so the listed edit shows the colours from the start.
    EXPECT_EQ(QColorOf(GetSysColor(COLOR_BTNFACE)),
              dialog.GetDlgItem(kListedEditId)->GetQWidget()->palette().color(QPalette::Base));
    dialog.DestroyWindow();
}

TEST(DialogBaseAids, IconIsInItsStaticOnceTheDialogIsInitialised)
{
    CAidedDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    ASSERT_NE(nullptr, dialog.m_icon.m_hIcon);
    EXPECT_EQ(LRESULT(dialog.m_icon.m_hIcon), dialog.GetDlgItem(kIconStaticId)->SendMessage(STM_GETICON));
    dialog.DestroyWindow();
}

TEST(DialogBaseAids, PicturesAreDrawnWhenTheFaceIsPainted)
{
    CAidedDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    dialog.ShowWindow(SW_SHOW);
    PumpPending();
    CPaintedPicture picture;
    dialog.m_background.AddPicture(&picture, PlaceBottomRight, nullptr, 1, 0, 0, 0.5);
    picture.m_boxes.clear();
    dialog.GetQWidget()->repaint();
    ASSERT_FALSE(picture.m_boxes.empty());
    CRect client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(picture.m_boxes.back().BottomRight(), client.BottomRight());
    EXPECT_EQ(picture.m_boxes.back().Width(), (client.Width() + 1) / 2);
    dialog.DestroyWindow();
}

TEST(DialogBaseAids, PageHasTheSameAids)
{
    CAidedPage page;
    CMyPropertySheet sheet("Sheet");
    sheet.AddPage(&page);
    CColourAnswer colours{};
    LRESULT icon = 0;
    CRect ok, movedOk;
    CPaintedPicture picture;
    WhenDialogShows([&](CDialog* dialog) {
        colours = AskColours(&page, WM_CTLCOLOREDIT, kListedEditId);
        icon = page.GetDlgItem(kIconStaticId)->SendMessage(STM_GETICON);
        ok = RectInParent(&page, IDOK);
        GrowBy(&page, 20, 10);
        movedOk = RectInParent(&page, IDOK);
        page.m_background.AddPicture(&picture, PlaceCentre, nullptr, 1, 0, 0, 1.0);
        page.GetQWidget()->grab(); // paints even while the sheet has not yet shown the page on screen
        dialog->EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_NE(0, colours.brush);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), colours.back);
    EXPECT_NE(0, icon);
    EXPECT_EQ(LRESULT(page.m_icon.m_hIcon), icon);
    EXPECT_EQ(movedOk, CRect(ok.left + 20, ok.top + 10, ok.right + 20, ok.bottom + 10));
    EXPECT_FALSE(picture.m_boxes.empty());
}
