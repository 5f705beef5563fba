#pragma once
// CFileDialogEx: the program's file open and save dialog. Every prompt for a file name goes through
// it; its filter list is built from the program's numbered file types.
//
// Differs from Windows: the dialog is Qt's own file dialog, never the desktop's native one, so that
// filters, OK texts and tests behave alike everywhere; a pattern "*.*" means every file (Qt would
// otherwise want a full stop in the name) and extensions match in any case. Qt's modality blocks the
// main window while the dialog runs, and there is no palette to realise. A name holding a letter the
// program cannot spell is refused in the dialog, which stays open (PathFileDialog.h).

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CWnd;
class QFileDialog;

// The flags of the open-file record that the dialog honours.
inline constexpr DWORD OFN_READONLY = 0x0001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x0002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x0004;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x0800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

class CFileDialogEx
{
public:
    // No parent: the application's main window. A filter given here is taken as AddFilter's text.
    CFileDialogEx(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                  DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                  CWnd* pParentWnd = nullptr);
    virtual ~CFileDialogEx() = default;

    // One entry from a text "description (pattern)"; the first entry naming extensions gives the
    // default extension, its first extension.
    void AddFilter(LPCTSTR text);
    // The entry of a file type (type 0: all files) and after it the entries of its members.
    void BuildFilter(int type);
    void BuildFilters(const CDWordArray& types);

    // IDOK with m_strFileName the chosen full path, whose folder the next chooser starts in, or IDCANCEL
    // with it unchanged.
    virtual INT_PTR DoModal();
    // The file type of the chosen file's extension; 0 when none has it.
    int GetFileType() const;
    CString GetPathName() const { return m_strFileName; }

    BOOL m_bOpenFileDialog;
    DWORD m_dwFlags;
    CWnd* m_pParentWnd;
    CString m_strTitle;
    // Pairs of description and pattern, each followed by a zero character.
    CString m_strFilter;
    // In: the name offered; out: the chosen full path.
    CString m_strFileName;
    // Where the chooser starts when m_strFileName names no folder; empty: the folder last chosen in a
    // chooser or of the database last opened (FileChooserFolder.h), else the home folder.
    CString m_strInitialDir;
    // The OK button's caption when not empty.
    CString m_strOkText;
    CString m_strDefExt;

    // The descriptions and patterns of m_strFilter, in order.
    void GetFilterEntries(CStringArray& descriptions, CStringArray& patterns) const;
    // The folder shown first when m_strFileName names none; empty for the home folder when the program
    // cannot spell its path (the dialog then starts there all the same, from Qt's own spelling).
    CString GetStartFolder() const;

protected:
    // Sets the Qt dialog up from the fields; the dialog is not shown yet.
    virtual void OnInitDialog(QFileDialog& dialog);
};
