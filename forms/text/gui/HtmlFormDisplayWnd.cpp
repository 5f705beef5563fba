#include "forms/text/gui/HtmlFormDisplayWnd.h"

#include "forms/model/HtmlFormItemKind.h"
#include "forms/text/HtmlFormOutput.h"
#include "forms/text/HtmlPageFile.h"
#include "persist/FileTypes.h"
#include "persist/OpenDocument.h"
#include "persist/TempFileName.h"
#include "persist/TextFiles.h"
#include "store/document/DocSettings.h"
#include "store/document/RegisterDatabase.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "text/Path.h"
#include "ui/files/FileDialogEx.h"

namespace {

constexpr int kFileTypeHtml = 10;
constexpr LPCTSTR kHtmlSaveAsTitle = "Save HTML Form As";
constexpr LPCTSTR kPreviewFileName = "HtmlForm.html";

} // namespace

CString FindHtmlFormText(CRegister& reg, LPCTSTR name)
{
    if (!name || !*name) return CString();
    const CString text = FindStoredFormText(reg, kFormKindHtml, name);
    return text.IsEmpty() ? HtmlFormBuiltInText(name, reg) : text;
}

BOOL CHtmlFormDisplayWnd::ProduceLines(CRegister& reg, int record, LPCTSTR stored, CString& title,
                                       CStringArray& lines)
{
    if (!m_form.FromText(stored)) return FALSE;
    title.Empty();
    ProduceHtmlFormLines(reg, record, m_form.m_strMarkup, lines);
    return TRUE;
}

BOOL CHtmlFormDisplayWnd::SaveAs(CWnd* owner)
{
    CRegister* reg = GetRegister();
    CDocSettings* settings = DatabaseSettingsOf(reg);
    const int type = reg ? reg->GetTypeIndex() : 0;
    const CString last = settings ? settings->GetFormSavedAs(kFormKindHtml, type) : CString();
    CFileDialogEx dialog(FALSE, nullptr, last, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, owner);
    dialog.m_strTitle = kHtmlSaveAsTitle;
    CDWordArray types;
    types.Add(DWORD(kFileTypeHtml));
    types.Add(DWORD(kFileTypeText));
    dialog.BuildFilters(types);
    if (dialog.DoModal() != IDOK) return FALSE;
    const CString path = dialog.GetPathName();
    if (settings) settings->SetFormSavedAs(kFormKindHtml, type, path);
    // Saved as text (.txt, .csv), the lines are the text as the view shows it.
    const int fileType = FindFileTypeByExtension(path);
    return fileType == kFileTypeText ? SaveLines(path) : SavePage(path, fileType);
}

BOOL CHtmlFormDisplayWnd::SavePage(LPCTSTR path, int fileType) const
{
    CStringArray page;
    page.Copy(GetLines());
    MakeHtmlPageFileLines(page);
    return SaveTextFileLines(page, path, fileType);
}

CString CHtmlFormDisplayWnd::GetPreviewPath()
{
    return JoinPath(GetTempFolder(), kPreviewFileName);
}

BOOL CHtmlFormDisplayWnd::Preview() const
{
    const CString path = GetPreviewPath();
    return SavePage(path, kFileTypeHtml) && OpenDocument(path);
}
