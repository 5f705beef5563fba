/*
 * Dresses the general named-items dialog for one configured list: the constructors copy the list's
 * names, help text and item class into the base's members before the dialog opens. Export layouts
 * get a class of their own, while report layouts get the plain class through a maker registered at
 * start-up, which picks another template and sets the button word.
 */
#include "ui/registers/gui/OrganiseItemsDlg.h"

#include "resources/named_lists.h"
#include "store/registers/ExportLayout.h"
#include "store/registers/ExportLayoutListType.h"
#include "store/registers/ReportLayoutListType.h"
#include "ui/registers/gui/RegisterListConfigure.h"

IMPLEMENT_DYNAMIC(COrganiseItemsDlg, CNamedItemsDlg)
IMPLEMENT_DYNAMIC(COrganiseExportLayoutsDlg, COrganiseItemsDlg)

namespace {

constexpr const char* kOrganiseCaption = "~Organise~ %s";

} // namespace

COrganiseItemsDlg::COrganiseItemsDlg(CConfigListType& list, LPARAM context, CWnd* pParent)
    : COrganiseItemsDlg(list, context, IDD_CONFIGURE_ITEMS, pParent)
{
}

// The other constructors end here. The list is kept by address and not owned, so it must outlive
// the use of m_pListType.
COrganiseItemsDlg::COrganiseItemsDlg(CConfigListType& list, LPARAM context, UINT nIDTemplate, CWnd* pParent)
    : CNamedItemsDlg(context, nIDTemplate, pParent), m_pListType(&list)
{
    m_strSingular = list.GetSingularName();
    m_strPlural = list.GetPluralName();
    m_strHelp = list.GetHelpText();
    m_pItemClass = list.GetItemClass();
    m_strCaptionFormat = kOrganiseCaption;
}

COrganiseExportLayoutsDlg::COrganiseExportLayoutsDlg(CExportLayoutListType& list, LPARAM context,
                                                     CWnd* pParent)
    : COrganiseItemsDlg(list, context, pParent)
{
    // Overrides the class that the base constructor took from GetItemClass.
    m_pItemClass = RUNTIME_CLASS(CExportLayout);
    m_strButtonWord = CExportLayoutListType::kShortName;
}

void InstallReportLayoutsOrganiseDialog()
{
    SetOrganiseDialogMaker(
        RUNTIME_CLASS(CReportLayoutListType),
        [](CConfigListType& list, LPARAM context, CWnd* parent) -> std::unique_ptr<COrganiseItemsDlg> {
            // The wide layout, whose buttons have room for the word.
            auto dialog =
                std::make_unique<COrganiseItemsDlg>(list, context, IDD_CONFIGURE_ITEMS_WIDE, parent);
            // Set after construction because the constructor takes no button word; the dialog has
            // not been opened yet.
            dialog->m_strButtonWord = CReportLayoutListType::kShortName;
            return dialog;
        });
}
