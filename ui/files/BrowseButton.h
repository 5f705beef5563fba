#pragma once
// The small image buttons that follow a file, picture or folder name edit in a dialog: a click runs
// the matching chooser and writes the chosen name into the edit. Each is attached by its data
// exchange function on the dialog's first exchange to the window after the edit, and gives the edit
// and itself their hints in the dialog's hint control.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/files/FileDialogEx.h"

class CDataExchange;
class CHintCtrl;

// The file type of pictures: a button for it alone opens the picture chooser.
inline constexpr int kFileTypePicture = 21;
// OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST.
inline constexpr DWORD kBrowseOpenExisting = 0x1804;

// The program's picture chooser, installed by the pictures subsystem: TRUE with the chosen file's
// name in `name`, which holds the current picture's name on entry. Until one is installed a picture
// button opens the file dialog with the picture types.
typedef BOOL (*PictureChooserFunction)(CWnd* pParent, const CString& caption, CString& name);
void SetPictureChooser(PictureChooserFunction chooser);

// The file dialog of a browse button: a CFileDialogEx set up from the button's settings.
class CBrowseFileDialog : public CFileDialogEx
{
public:
    using CFileDialogEx::CFileDialogEx;
};

class CBrowseButton : public CMyButton
{
public:
    HWND m_hPartner = nullptr;
    CString m_strTitle;
    CString m_strDefaultName;
    CString m_strInitialFolder;
    CDWordArray m_fileTypes;
    CString m_strOkText;
    DWORD m_dwFlags = kBrowseOpenExisting;
    BOOL m_bOpen = TRUE;

    // Attaches the button to the window after the edit and gives both their hints (none without a
    // hint control); FALSE when it cannot.
    BOOL AttachAfter(CWnd* pEdit, CHintCtrl* pHints, LPCTSTR lpszHint, BOOL bSingleType);
    // Runs the chooser; the edit takes the chosen name, and keeps its text on Cancel.
    virtual void OnClicked();
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // The file dialog's answer: IDOK with the chosen path in the dialog. Tests watch it run.
    virtual INT_PTR RunFileDialog(CBrowseFileDialog& dialog);
};

class CFolderButton : public CMyButton
{
public:
    HWND m_hPartner = nullptr;

    BOOL AttachAfter(CWnd* pEdit, CHintCtrl* pHints, LPCTSTR lpszHint);
    virtual void OnClicked();
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// On the first exchange (the button has no window yet): attaches the button to the window after the
// edit nEditId and sets it up with one file type; later exchanges do nothing.
void DDX_BrowseButton(CDataExchange* pDX, int nEditId, CBrowseButton& button, LPCTSTR lpszHint, BOOL bOpen,
                      LPCTSTR lpszTitle, LPCTSTR lpszDefaultName, LPCTSTR lpszInitialFolder, int nFileType,
                      LPCTSTR lpszOkText, DWORD dwFlags);
// The same with a list of file types.
void DDX_BrowseButtonTypes(CDataExchange* pDX, int nEditId, CBrowseButton& button, LPCTSTR lpszHint,
                           BOOL bOpen, LPCTSTR lpszTitle, LPCTSTR lpszDefaultName, LPCTSTR lpszInitialFolder,
                           const CDWordArray& fileTypes, LPCTSTR lpszOkText, DWORD dwFlags);
void DDX_FolderButton(CDataExchange* pDX, int nEditId, CFolderButton& button, LPCTSTR lpszHint);
