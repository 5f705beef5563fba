/*
 * Puts the import's three questions to the user, each through a plain function that runs one modal
 * dialog and turns its result into a return value. InstallConfigImportDialogs registers the three
 * together, in the order file, mode, items. The path and the picked names are written to the
 * caller's variables only after OK, so a cancelled dialog leaves them as they were.
 */
#include "ui/document/gui/ConfigImportDialogs.h"

#include "persist/FileTypes.h"
#include "resources/asks.h"
#include "resources/text_dialogs.h"
#include "store/document/ConfigImport.h"
#include "store/namedlists/NamedItemType.h"
#include "ui/asks/ChoiceDlg.h"
#include "ui/files/FileDialogEx.h"

namespace {

// OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, as the import's file dialog has always been set up.
constexpr DWORD kImportFileFlags = 0x0004 | 0x0002;

BOOL ChooseImportFile(const CString& title, const CString& okText, CString& path)
{
    CFileDialogEx dialog(TRUE);
    dialog.BuildFilter(kFileTypeDatabase);
    dialog.m_dwFlags |= kImportFileFlags;
    dialog.m_strTitle = title;
    dialog.m_strOkText = okText;
    if (dialog.DoModal() != IDOK) return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

EConfigImportChoice ChooseImportMode(const CString& message)
{
    CChoiceDlg dialog(IDD_CHOICE_IMPORT_CONFIG);
    dialog.m_strPrompt = message;
    if (dialog.DoModal() != IDOK) return EConfigImportChoice::cancel;
    // Choice 0 means replace all; every other choice counts as select.
    return dialog.m_nChoice == 0 ? EConfigImportChoice::replaceAll : EConfigImportChoice::select;
}

int PickImportItems(const CNamedItemType& source, CStringArray& picked)
{
    CSelectImportItemsDlg dialog(source);
    const INT_PTR answer = dialog.DoModal();
    if (answer == IDOK) picked.Copy(dialog.m_selectedTexts);
    // An answer other than OK or Cancel All becomes kImportItemsCancel, so the caller can tell the
    // two ways of cancelling apart.
    return answer == IDOK                    ? kImportItemsOk
           : answer == kImportItemsCancelAll ? kImportItemsCancelAll
                                             : kImportItemsCancel;
}

} // namespace

BEGIN_MESSAGE_MAP(CSelectImportItemsDlg, CMultiSelectListDlg)
ON_BN_CLICKED(IDC_CANCEL_ALL, &CSelectImportItemsDlg::OnCancelAll)
END_MESSAGE_MAP()

CSelectImportItemsDlg::CSelectImportItemsDlg(const CNamedItemType& source, CWnd* pParent)
    : CMultiSelectListDlg(IDD_SELECT_IMPORT_CONFIG, pParent)
{
    for (POSITION pos = source.m_items.GetStartPosition(); pos;) {
        CString name, text;
        source.m_items.GetNextAssoc(pos, name, text);
        m_items.Add(name);
        // Name and picture number are added in step, so index i means the same item in both
        // arrays.
        m_itemValues.Add(DWORD(source.GetPicture(name)));
    }
}

void CSelectImportItemsDlg::OnCancelAll()
{
    EndDialog(kImportItemsCancelAll);
}

void InstallConfigImportDialogs()
{
    SetConfigImportDialogs({ChooseImportFile, ChooseImportMode, PickImportItems});
}
