/*
 * Turns the fields of a file prompt into a Qt file dialog and takes the chosen path back. File
 * types become entries in m_strFilter, description and pattern in turn, and adding an entry can
 * also settle the default extension. DoModal passes the dialog to OnInitDialog, which splits that
 * string again and rewrites the pairs in Qt's form, so filters and fields must be set before
 * DoModal. m_strFileName is both the name offered and, after IDOK, the result, so a second run
 * starts from the last choice.
 */
#include "ui/files/FileDialogEx.h"

#include "persist/FileChooserFolder.h"
#include "persist/FileTypes.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Messages.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "text/AnsiChars.h"
#include "text/Path.h"
#include "text/Split.h"
#include "ui/files/PathFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include <vector>

namespace {

// The pattern of a type: its own extensions, then those of its members, the last listed member
// first and each member's members right after it.
CString TypePattern(int type)
{
    CString pattern;
    // Visited types are not recorded: the membership of types must hold no cycle, and a type
    // reached by two ways repeats its extensions.
    std::vector<int> stack{type};
    while (!stack.empty()) {
        const int top = stack.back();
        stack.pop_back();
        CStringArray parts;
        SplitStringAt(GetFileTypeExtensions(top, FALSE), parts, ',');
        for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
            if (!pattern.IsEmpty()) pattern += ';';
            pattern += "*." + parts[i];
        }
        CUIntArray members;
        GetFileTypeMembers(top, members);
        for (INT_PTR i = 0; i < members.GetSize(); ++i)
            stack.push_back(int(members[i]));
    }
    return pattern;
}

// A filter entry as Qt reads it: the patterns between the parentheses separated by spaces, "*.*"
// as "*".
QString QtFilter(const CString& description, const CString& pattern)
{
    const int open = description.ReverseFind('(');
    // The stored description still carries its own pattern, so it is cut at the last parenthesis:
    // "Text files (*.txt;*.csv)" leaves "Text files " and comes out as "Text files (*.txt *.csv)".
    const CString label = open >= 0 ? description.Left(open) : description + " ";
    QStringList patterns;
    CStringArray parts;
    SplitStringAt(pattern, parts, ';');
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        patterns << (parts[i] == "*.*" ? QStringLiteral("*") : ToQString(parts[i]));
    return ToQString(label) + "(" + patterns.join(' ') + ")";
}

} // namespace

CFileDialogEx::CFileDialogEx(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                             LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_dwFlags(dwFlags),
      m_pParentWnd(pParentWnd ? pParentWnd : AfxGetMainWnd()), m_strFileName(lpszFileName),
      m_strDefExt(lpszDefExt)
{
    if (lpszFilter && *lpszFilter) AddFilter(lpszFilter);
}

void CFileDialogEx::AddFilter(LPCTSTR text)
{
    const CString entry(text);
    // The last opening parenthesis starts the pattern, so "Text (old) files (*.txt)" gives
    // "*.txt". A text without a closed pair after it adds nothing.
    const int open = entry.ReverseFind('(');
    const int close = open >= 0 ? entry.Find(')', open) : -1;
    if (close < 0) return;
    const CString pattern = entry.Mid(open + 1, close - open - 1);
    m_strFilter += entry;
    m_strFilter += '\0';
    m_strFilter += pattern;
    m_strFilter += '\0';
    // Differs from Windows: the default extension is the first extension of the pattern ("txt" of
    // "*.txt;*.csv"), not everything after its first "*.".
    if (m_strDefExt.IsEmpty() && pattern.Left(2) == "*.") {
        CString extension = pattern.Mid(2);
        const int end = extension.Find(';');
        if (end >= 0) extension = extension.Left(end);
        // "*.*" leaves "*" here, which is no extension; m_strDefExt then stays empty for a later
        // entry to fill.
        if (extension != "*") m_strDefExt = extension;
    }
}

void CFileDialogEx::BuildFilter(int type)
{
    if (type == 0) {
        AddFilter("All files (*.*)");
        return;
    }
    CString name = GetFileTypeName(type);
    if (!name.IsEmpty()) name.SetAt(0, char(AnsiToUpper(BYTE(name[0]))));
    AddFilter(name + " files (" + TypePattern(type) + ")");
    // The entry above already covers the members' extensions through TypePattern; the recursion
    // adds narrower entries after it, each member directly followed by its own members.
    CUIntArray members;
    GetFileTypeMembers(type, members);
    for (INT_PTR i = 0; i < members.GetSize(); ++i)
        BuildFilter(int(members[i]));
}

void CFileDialogEx::BuildFilters(const CDWordArray& types)
{
    for (INT_PTR i = 0; i < types.GetSize(); ++i)
        BuildFilter(int(types[i]));
}

void CFileDialogEx::GetFilterEntries(CStringArray& descriptions, CStringArray& patterns) const
{
    descriptions.RemoveAll();
    patterns.RemoveAll();
    int start = 0;
    // The flag flips at each zero character, so the pieces go to the two lists in turn. An empty
    // piece is added too, which keeps descriptions and patterns at matching indexes.
    for (bool description = true; start < m_strFilter.GetLength(); description = !description) {
        int end = m_strFilter.Find('\0', start);
        if (end < 0) end = m_strFilter.GetLength();
        (description ? descriptions : patterns).Add(m_strFilter.Mid(start, end - start));
        start = end + 1;
    }
}

void CFileDialogEx::OnInitDialog(QFileDialog& dialog)
{
    // Comes first because Qt wants this option set before the other properties of the dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // A save dialog takes a new name whatever the flags say; OFN_FILEMUSTEXIST counts for opening
    // alone.
    dialog.setFileMode(m_bOpenFileDialog && (m_dwFlags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                            : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_dwFlags & OFN_OVERWRITEPROMPT));
    if (!m_strTitle.IsEmpty()) dialog.setWindowTitle(ToQString(m_strTitle));
    if (!m_strOkText.IsEmpty()) dialog.setLabelText(QFileDialog::Accept, ToQString(m_strOkText));
    if (!m_strDefExt.IsEmpty()) dialog.setDefaultSuffix(ToQString(m_strDefExt));

    CStringArray descriptions, patterns;
    GetFilterEntries(descriptions, patterns);
    QStringList filters;
    for (INT_PTR i = 0; i < descriptions.GetSize() && i < patterns.GetSize(); ++i)
        filters << QtFilter(descriptions[i], patterns[i]);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);

    const CString name = NormalisePath(m_strFileName);
    // A folder in the offered name wins over the start folder: "/home/me/a.txt" opens "/home/me"
    // with "a.txt" selected. For "/a.txt" the slash is at 0 and Left(0) would be empty, hence the
    // explicit "/".
    const int slash = name.ReverseFind('/');
    if (slash >= 0)
        dialog.setDirectory(ToQString(slash == 0 ? CString("/") : name.Left(slash)));
    else if (const CString start = GetStartFolder(); !start.IsEmpty())
        dialog.setDirectory(ToQString(start));
    else
        dialog.setDirectory(QDir::homePath());
    if (!name.IsEmpty()) dialog.selectFile(ToQString(slash >= 0 ? name.Mid(slash + 1) : name));
}

CString CFileDialogEx::GetStartFolder() const
{
    if (!m_strInitialDir.IsEmpty()) return m_strInitialDir;
    const CString remembered = GetFileChooserFolder();
    if (!remembered.IsEmpty()) return remembered;
    CString home;
    return PathFromQString(QDir::homePath(), &home) ? home : CString();
}

INT_PTR CFileDialogEx::DoModal()
{
    CPathFileDialog dialog(OwnerWindowWidget(m_pParentWnd));
    OnInitDialog(dialog);
    CString chosen;
    // Both tests come before any field is written, so a cancelled dialog or a path that cannot be
    // spelled leaves m_strFileName and the remembered folder as they were.
    if (dialog.exec() != QDialog::Accepted || !dialog.GetChosenPath(chosen)) return IDCANCEL;
    m_strFileName = chosen;
    RememberFileChooserFolder(m_strFileName);
    return IDOK;
}

int CFileDialogEx::GetFileType() const
{
    return FindFileTypeByExtension(m_strFileName);
}
