#include "forms/designer/gui/DocFormsOrganiseDlg.h"

#include "forms/model/DocFormListType.h"
#include "resources/named_lists.h"

IMPLEMENT_DYNAMIC(CDocFormsOrganiseDlg, COrganiseItemsDlg)

CDocFormsOrganiseDlg::CDocFormsOrganiseDlg(CDocFormListType& list, LPARAM context, CWnd* pParent)
    : COrganiseItemsDlg(list, context, IDD_CONFIGURE_ITEMS_TALL, pParent)
{
    m_strCaptionFormat = list.IsFormsList() ? "~Organise~ %s" : "Document Form %s";
}
