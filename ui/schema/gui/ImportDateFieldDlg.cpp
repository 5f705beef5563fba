/*
 * Edits the date format of an import column: the format is unpacked from the options text before
 * the controls are filled and packed back into it on a saving exchange, while the base dialog
 * exchanges the rest.
 */
#include "ui/schema/gui/ImportDateFieldDlg.h"

#include "persist/PreferenceValues.h"
#include "resources/field_dialogs.h"
#include "store/schema/DateField.h"
#include "values/DateFormatLists.h"
#include "ui/values/gui/DateExchange.h"

IMPLEMENT_DYNAMIC(CImportDateFieldDlg, CFieldItemDlg)

CImportDateFieldDlg::CImportDateFieldDlg(CWnd* pParent)
    : CFieldItemDlg(IDD_IMPORT_DATE_FIELD, pParent), m_strDateFormat(ImportTextDateFormat)
{
}

BOOL CImportDateFieldDlg::OnInitDialog()
{
    // Must precede the base call, whose initial exchange fills the combo from this member.
    m_strDateFormat = GetImportDateFormat(m_strOptions);
    return CFieldItemDlg::OnInitDialog();
}

void CImportDateFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CFieldItemDlg::DoDataExchange(pDX);
    const CDateFormatLists& lists = GetDateFormatLists();
    DDX_DateFormatCombo(pDX, IDC_IMPORT_DATE_FORMAT, m_strDateFormat, lists.m_importFormats,
                        lists.m_importLabels);
    if (pDX->m_bSaveAndValidate) m_strOptions = MakeImportDateOptions(m_strDateFormat);
}
