/*
 * Runs a dialog for choosing a picture, with a folder tree and a viewer pane side by side in a
 * splitter. CThumbnailDlg makes the panes during its first loading data exchange and lays them out
 * above the buttons. A selection in the tree reaches OnFolderSelected, where CSelectPictureDlg
 * fills the viewer and the status bar. OnOK turns the viewer's current path into m_strResultName,
 * which ChoosePicture hands to its caller once the dialog has closed.
 */
#include "ui/pictures/gui/windows/ThumbnailDlg.h"

#include "ui/pictures/gui/windows/ThumbnailWnd.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/Messages.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/SystemParameters.h"
#include "platform/gui/WindowStyles.h"
#include "resources/select_picture.h"
#include "text/TermTable.h"
#include "ui/files/BrowseButton.h"

#include <algorithm>

namespace {

constexpr LPCTSTR kSplitterSection = "Preferences";
constexpr LPCTSTR kSplitterKey = "ThumbnailViewerSplitterPosition";
constexpr LPCTSTR kPlacementKey = "\\Preferences\\ThumbnailViewerWindowPosition";
// The whole rectangle with the minimised and maximised state.
constexpr int kPlacementWithState = 2;
constexpr UINT kHelpButton = 57670;
const UINT kStatusPanes[] = {ID_SEPARATOR};

} // namespace

BOOL CPictureFolderTree::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The header is read only once the message is known to be WM_NOTIFY; for others lParam need
    // not be a pointer. The owner hears of the new folder before the base class handles the
    // message.
    if (message == WM_NOTIFY && header && header->code == TVN_SELCHANGED && m_pTreeOwner)
        m_pTreeOwner->OnFolderSelected(GetSelectedPath());
    return CFileTreeCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

CThumbnailDlg::CThumbnailDlg(UINT nIDTemplate, CWnd* pParentWnd, CRuntimeClass* pPaneClass)
    : CStatusBarDialog(nIDTemplate, pParentWnd, kStatusPanes, 1), m_pPaneClass(pPaneClass)
{
    SubstituteTerms("~InstDir~", m_strFolder);
}

CPictureFolderTree* CThumbnailDlg::GetTreePane() const
{
    return m_wndSplitter.m_hWnd ? dynamic_cast<CPictureFolderTree*>(m_wndSplitter.GetPane(0, 0)) : nullptr;
}

CWnd* CThumbnailDlg::GetRightPane() const
{
    return m_wndSplitter.m_hWnd ? m_wndSplitter.GetPane(0, 1) : nullptr;
}

void CThumbnailDlg::OnFolderSelected(const CString& folder)
{
    SetStatusText(folder);
}

void CThumbnailDlg::DoDataExchange(CDataExchange* pDX)
{
    CStatusBarDialog::DoDataExchange(pDX);
    // The panes and buttons are set up by the first loading exchange only; once the splitter has a
    // window, later exchanges end here.
    if (pDX->m_bSaveAndValidate || m_wndSplitter.m_hWnd) return;
    if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE)) return;
    const int treeWidth = PictureTreePaneWidth(0, GetWorkArea().Width());
    const int width = m_wndSplitter.SetProfileKey(kSplitterSection, kSplitterKey, treeWidth);

    auto* tree = new CPictureFolderTree;
    tree->m_bAutoDelete = TRUE;
    tree->m_pTreeOwner = this;
    const DWORD treeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS;
    // A created tree is left to free itself through m_bAutoDelete; one that got no window is
    // deleted here.
    if (!tree->Create(nullptr, nullptr, treeStyle, CRect(0, 0, width, 100), &m_wndSplitter,
                      UINT(CSplitterWnd::IdFromRowCol(0, 0))))
        delete tree;
    else
        tree->SetSelectedPath(m_strFolder, TRUE);

    if (CObject* object = m_pPaneClass ? m_pPaneClass->CreateObject() : nullptr) {
        // The cast is unchecked, so the class given to the constructor must derive from CWnd.
        auto* pane = static_cast<CWnd*>(object);
        if (!pane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                          CRect(0, 0, 100, 100), &m_wndSplitter, UINT(CSplitterWnd::IdFromRowCol(0, 1))))
            delete pane;
        else if (auto* own = dynamic_cast<CMyWnd*>(pane))
            own->m_bAutoDelete = TRUE;
    }
    m_wndSplitter.SetColumnInfo(0, width, 0);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, kHelpButton, m_btnHelp);
}

BOOL CThumbnailDlg::OnInitDialog()
{
    const BOOL result = CStatusBarDialog::OnInitDialog();
    CRect window;
    GetWindowRect(&window);
    const CRect area = GetWorkArea();
    const CSize first = PictureDialogFirstSize(area.Size(), window.Size());
    if (first != window.Size()) MoveWindow(window.left, window.top, first.cx, first.cy);
    // Run even when the size is unchanged, because the panes were only made during the base call.
    LayoutBars();
    Invalidate();
    return result;
}

void CThumbnailDlg::LayoutControls()
{
    CWnd* buttons[] = {GetDlgItem(kHelpButton), GetDlgItem(IDCANCEL), GetDlgItem(IDOK)};
    // Buttons go from right to left: Help, Cancel, OK. With a Help height of 24 the margin is 3;
    // in a free area 400 wide and 300 high, starting at 0, an 80 wide Help spans 317 to 397 and
    // Cancel ends at 314. Buttons 24 high start at 273, so the splitter ends at 270. Without a
    // Help button the margin is 0.
    int right = m_rcFree.right;
    int highest = m_rcFree.bottom;
    int margin = 0;
    if (buttons[0]) {
        CRect help;
        buttons[0]->GetWindowRect(&help);
        margin = help.Height() / 8;
    }
    right -= margin;
    for (CWnd* button : buttons) {
        if (!button) continue;
        CRect rect;
        button->GetWindowRect(&rect);
        const CRect placed(right - rect.Width(), m_rcFree.bottom - margin - rect.Height(), right,
                           m_rcFree.bottom - margin);
        button->MoveWindow(placed);
        right = placed.left - margin;
        highest = std::min(highest, int(placed.top));
    }
    if (m_wndSplitter.m_hWnd) {
        // Keeps the splitter's height from going below 0 when the free area is very low.
        const int bottom = std::max(m_rcFree.top, highest - margin);
        m_wndSplitter.MoveWindow(m_rcFree.left, m_rcFree.top, m_rcFree.right - m_rcFree.left,
                                 bottom - m_rcFree.top);
    }
}

BEGIN_MESSAGE_MAP(CSelectPictureDlg, CThumbnailDlg)
ON_UPDATE_COMMAND_UI(IDOK, &CSelectPictureDlg::OnUpdateSelect)
END_MESSAGE_MAP()

CSelectPictureDlg::CSelectPictureDlg(CWnd* pParentWnd)
    : CThumbnailDlg(IDD_SELECT_PICTURE, pParentWnd, RUNTIME_CLASS(CThumbnailWnd))
{
    m_strPositionKey = kPlacementKey;
    m_nPlacementMode = kPlacementWithState;
    m_bSavePlacement = TRUE;
    // A folder the choice already has replaces the default set by the base constructor.
    if (!m_choice.GetFolder().IsEmpty()) m_strFolder = m_choice.GetFolder();
}

// Must be called before DoModal: the tree takes m_strFolder once, when the panes are made.
void CSelectPictureDlg::SetInitialFile(const CString& name)
{
    m_choice.SetInitialFile(name);
    if (!m_choice.GetFolder().IsEmpty()) m_strFolder = m_choice.GetFolder();
}

CThumbnailWnd* CSelectPictureDlg::GetViewer() const
{
    return dynamic_cast<CThumbnailWnd*>(GetRightPane());
}

BOOL CSelectPictureDlg::OnInitDialog()
{
    const BOOL result = CThumbnailDlg::OnInitDialog();
    if (CThumbnailWnd* viewer = GetViewer()) viewer->m_pOwner = this;
    return result;
}

void CSelectPictureDlg::OnFolderSelected(const CString& folder)
{
    CThumbnailWnd* viewer = GetViewer();
    if (!viewer) {
        CThumbnailDlg::OnFolderSelected(folder);
        return;
    }
    // The folder goes to the viewer first, as both the count in the status text and the selection
    // by name refer to its new contents.
    viewer->SetFolder(folder);
    CString format;
    format.LoadString(IDS_SELECT_PICTURE_STATUS);
    CString status;
    status.Format(format, folder.GetString(), viewer->GetCount());
    SetStatusText(status);
    const CString name = m_choice.TakeInitialName(folder);
    if (!name.IsEmpty()) viewer->SelectByName(name);
}

void CSelectPictureDlg::OnUpdateSelect(CCmdUI* pCmdUI)
{
    const CThumbnailWnd* viewer = GetViewer();
    pCmdUI->Enable(viewer && !viewer->GetCurrentPath().IsEmpty());
}

void CSelectPictureDlg::OnOK()
{
    const CThumbnailWnd* viewer = GetViewer();
    const CString path = viewer ? viewer->GetCurrentPath() : CString();
    // The button is disabled while nothing is selected; a double click or Enter may still come.
    if (path.IsEmpty()) return;
    // Set before the base call closes the dialog, since ChoosePicture reads it afterwards.
    m_strResultName = m_choice.Choose(path);
    CThumbnailDlg::OnOK();
}

BOOL ChoosePicture(CWnd* pParent, const CString& caption, CString& name)
{
    CSelectPictureDlg dialog(pParent);
    // Passed through %s so that a percent sign in the caption is shown as it is.
    if (!caption.IsEmpty()) dialog.SetCaptionF("%s", caption.GetString());
    dialog.SetInitialFile(name);
    // Unless the dialog ends with OK, the caller's name stays as it was.
    if (dialog.DoModal() != IDOK) return FALSE;
    name = dialog.m_strResultName;
    return TRUE;
}

void InstallPictureChooser()
{
    SetPictureChooser(ChoosePicture);
}
