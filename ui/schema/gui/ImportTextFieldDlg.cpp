#include "ui/schema/gui/ImportTextFieldDlg.h"

#include "persist/FileTypes.h"
#include "ui/exchange/PathExchange.h"
#include "platform/gui/DataExchange.h"
#include "resources/text_import.h"

IMPLEMENT_DYNAMIC(CImportTextFieldDlg, CFieldItemDlg)

namespace {
constexpr const char* kLookupTitle = "Lookup Table";
constexpr const char* kLookupHint =
    "This is the name of a text file that holds a lookup table, and is useful if you need to transform "
    "field values prior to adding them to your database. Click the Help button for more information.";
// The split is one character as typed; the options text itself takes any split text.
constexpr int kMaxSplitLength = 1;
} // namespace

CImportTextFieldDlg::CImportTextFieldDlg(CWnd* pParent, BOOL multiLine)
    : CFieldItemDlg(IDD_IMPORT_TEXT_FIELD, pParent), m_bMultiLine(multiLine)
{
}

BOOL CImportTextFieldDlg::OnInitDialog()
{
    m_options.Parse(m_strOptions);
    const BOOL result = CFieldItemDlg::OnInitDialog();
    // A multi-line field splits and never looks up; any other field looks up and never splits.
    for (int id : {IDC_IMPORT_TEXT_SPLIT_LABEL, IDC_IMPORT_TEXT_SPLIT})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_bMultiLine);
    for (int id : {IDC_IMPORT_TEXT_LOOKUP_LABEL, IDC_IMPORT_TEXT_LOOKUP, IDC_IMPORT_TEXT_LOOKUP_BROWSE})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(!m_bMultiLine);
    return result;
}

void CImportTextFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CFieldItemDlg::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_IMPORT_TEXT_CASE, m_options.m_nCase);
    if (m_bMultiLine) {
        DDX_Text(pDX, IDC_IMPORT_TEXT_SPLIT, m_options.m_strSplit);
        DDV_MaxChars(pDX, m_options.m_strSplit, kMaxSplitLength);
    }
    DDX_BrowseButton(pDX, IDC_IMPORT_TEXT_LOOKUP, m_lookupButton, kLookupHint, TRUE, kLookupTitle, nullptr,
                     nullptr, kFileTypeText, nullptr, kBrowseOpenExisting);
    // The lookup of a multi-line field stays in the options unchecked, since nothing reads it.
    if (m_bMultiLine)
        DDX_Text(pDX, IDC_IMPORT_TEXT_LOOKUP, m_options.m_strLookup);
    else
        DdxPath(pDX, IDC_IMPORT_TEXT_LOOKUP, m_options.m_strLookup, kFileTypeText, nullptr,
                DDX_PATH_PLAIN_FILE, nullptr);
    if (pDX->m_bSaveAndValidate) m_strOptions = m_options.Build();
}
