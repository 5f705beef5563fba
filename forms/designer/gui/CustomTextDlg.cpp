#include "forms/designer/gui/CustomTextDlg.h"

#include "resources/text_areas.h"
#include "store/document/RegistersDocument.h"

namespace {

// The database the user works in: the first one open that is not only a source of imported data.
CRegistersDocument* WorkingDatabase()
{
    for (CRegistersDocument* document : CRegistersDocument::GetDocumentList())
        if (!document->IsSecondary()) return document;
    return nullptr;
}

} // namespace

CCustomTextDlg::CCustomTextDlg(CRegistersDocument* database, CWnd* pParent)
    : CMyDialog(IDD_CUSTOM_TEXT, pParent), m_pDatabase(database)
{
}

void CCustomTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    m_controls.Exchange(m_areas, m_pDatabase, pDX);
}

BOOL EditCustomTextInDialog(CWnd* pParent, LPCTSTR caption, CTextAreas& areas)
{
    CCustomTextDlg dialog(WorkingDatabase(), pParent);
    dialog.m_areas = areas;
    // Taken as it stands: the caption is no format.
    if (caption) dialog.m_strCaption = caption;
    if (dialog.DoModal() != IDOK) return FALSE;
    areas = dialog.m_areas;
    return TRUE;
}
