#pragma once
// The picture chooser's windows: CThumbnailDlg, a resizable dialog with a status bar whose client area
// holds a splitter with a folder tree on the left and a pane of a class the derived dialog gives on the
// right; CPictureFolderTree, the tree, which tells the dialog of the folder selected; and
// CSelectPictureDlg, the Select Picture dialog, which shows the thumbnails of the folder and returns the
// chosen file relative to the picture folders.

#include "ui/exchange/DialogSplitterWnd.h"
#include "ui/exchange/StatusBarDialog.h"
#include "pictures/PictureChoice.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/filetree/FileTreeCtrl.h"

class CThumbnailDlg;
class CThumbnailWnd;

class CPictureFolderTree : public CFileTreeCtrl
{
public:
    CPictureFolderTree() { SetShowFiles(FALSE); }

    // Receives the folder selected; none by default.
    CThumbnailDlg* m_pTreeOwner = nullptr;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CThumbnailDlg : public CStatusBarDialog
{
public:
    // The right-hand pane is made from pPaneClass.
    CThumbnailDlg(UINT nIDTemplate, CWnd* pParentWnd, CRuntimeClass* pPaneClass);

    CPictureFolderTree* GetTreePane() const;
    CWnd* GetRightPane() const;
    // The tree's folder: shown as the status text.
    virtual void OnFolderSelected(const CString& folder);
    // Places the buttons at the bottom-right corner and the splitter above them.
    void LayoutControls() override;
    BOOL OnInitDialog() override;

    // The folder the tree opens at.
    CString m_strFolder;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    CRuntimeClass* m_pPaneClass;
    CDialogSplitterWnd m_wndSplitter;
    CMyButton m_btnOK;
    CMyButton m_btnCancel;
    CMyButton m_btnHelp;
};

class CSelectPictureDlg : public CThumbnailDlg
{
public:
    explicit CSelectPictureDlg(CWnd* pParentWnd);

    // The file the dialog opens at: its folder, with it selected.
    void SetInitialFile(const CString& name);
    CThumbnailWnd* GetViewer() const;
    void OnFolderSelected(const CString& folder) override;
    BOOL OnInitDialog() override;

    // After OK: the file chosen, relative to the picture folders when it lies in one.
    CString m_strResultName;

protected:
    void OnOK() override;
    void OnUpdateSelect(CCmdUI* pCmdUI);

    CPictureChoice m_choice;

    DECLARE_MESSAGE_MAP()
};

// The picture chooser of picture browse buttons: TRUE with the chosen name in `name`.
BOOL ChoosePicture(CWnd* pParent, const CString& caption, CString& name);
// Installs it in the browse buttons.
void InstallPictureChooser();
