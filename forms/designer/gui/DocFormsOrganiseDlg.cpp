/*
 * Ties an organise dialog to the lists of class CDocFormListType: the install function registers a
 * maker, and each dialog it makes takes its caption from the kind of list.
 */
#include "forms/designer/gui/DocFormsOrganiseDlg.h"

#include "forms/model/DocFormListType.h"
#include "resources/named_lists.h"
#include "ui/registers/gui/RegisterListConfigure.h"

IMPLEMENT_DYNAMIC(CDocFormsOrganiseDlg, COrganiseItemsDlg)

CDocFormsOrganiseDlg::CDocFormsOrganiseDlg(CDocFormListType& list, LPARAM context, CWnd* pParent)
    : COrganiseItemsDlg(list, context, IDD_CONFIGURE_ITEMS_TALL, pParent)
{
    m_strCaptionFormat = list.IsFormsList() ? "~Organise~ %s" : "Document Form %s";
}

void InstallDocFormsOrganiseDialog()
{
    SetOrganiseDialogMaker(
        RUNTIME_CLASS(CDocFormListType),
        [](CConfigListType& list, LPARAM context, CWnd* parent) -> std::unique_ptr<COrganiseItemsDlg> {
            // The cast is unchecked and relies on the maker being called only for lists of the
            // runtime class it is registered under.
            return std::make_unique<CDocFormsOrganiseDlg>(static_cast<CDocFormListType&>(list), context,
                                                          parent);
        });
}
