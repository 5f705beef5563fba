/*
 * Gives the organise dialog its caption and naming word for HTML form lists, and registers a maker
 * that builds this dialog for lists of the CHtmlFormItemKind runtime class.
 */
#include "forms/text/gui/HtmlFormListDlg.h"

#include "forms/model/HtmlFormItemKind.h"
#include "resources/named_lists.h"
#include "ui/registers/gui/RegisterListConfigure.h"

IMPLEMENT_DYNAMIC(CHtmlFormListDlg, COrganiseItemsDlg)

CHtmlFormListDlg::CHtmlFormListDlg(CHtmlFormItemKind& list, LPARAM context, CWnd* pParent)
    : COrganiseItemsDlg(list, context, IDD_CONFIGURE_ITEMS_TALL, pParent)
{
    m_strCaptionFormat = list.IsFormsList() ? "~Organise~ %s" : "HTML Form %s";
    m_strNamingWord = "Template";
}

void InstallHtmlFormListDialog()
{
    SetOrganiseDialogMaker(
        RUNTIME_CLASS(CHtmlFormItemKind),
        [](CConfigListType& list, LPARAM context, CWnd* parent) -> std::unique_ptr<COrganiseItemsDlg> {
            // The unchecked cast relies on the maker being called with lists of the class
            // registered above.
            return std::make_unique<CHtmlFormListDlg>(static_cast<CHtmlFormItemKind&>(list), context, parent);
        });
}
