/*
 * Edits one CClassInfo, m_info, in a modal dialog. OnInitDialog prepares the two judge selectors
 * and the type names before the base initialisation, and DoDataExchange then carries m_info to the
 * controls and, on saving, back again with a final check. The click, the enabling of the customise
 * button and ConfigureClassTypes share one short-lived command from MakeClassTypesCommand, which
 * calls FillTypes again when the list has been changed.
 */
#include "records/shows/gui/ClassInfoDlg.h"

#include "ui/exchange/TextExchange.h"
#include "platform/gui/DataExchange.h"
#include "platform/base/CmdUI.h"
#include "resources/show_entry.h"
#include "store/namedlists/NamedItemType.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"

IMPLEMENT_DYNAMIC(CClassInfoDlg, CRecordDlg)

BEGIN_MESSAGE_MAP(CClassInfoDlg, CRecordDlg)
ON_BN_CLICKED(IDC_CLASS_INFO_TYPES, &CClassInfoDlg::OnClassTypes)
ON_UPDATE_COMMAND_UI(IDC_CLASS_INFO_TYPES, &CClassInfoDlg::OnUpdateClassTypes)
END_MESSAGE_MAP()

namespace {

constexpr DWORD kJudgeSelectorFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;
constexpr int kJudgeContactRole = 2;
constexpr int kLongestClassText = 32767;

} // namespace

CClassInfoDlg::CClassInfoDlg(CWnd* pParent, CRegister* contacts, CNamedItemType* classTypes,
                             LPARAM listContext)
    : CRecordDlg(IDD_CLASS_INFO, pParent), m_pContacts(contacts), m_pClassTypes(classTypes),
      m_listContext(listContext)
{
}

BOOL CClassInfoDlg::OnInitDialog()
{
    for (auto [selector, id] :
         {std::pair{&m_judge, IDC_CLASS_INFO_JUDGE}, std::pair{&m_bobJudge, IDC_CLASS_INFO_BOB_JUDGE}}) {
        // Setup comes before the base initialisation and Layout after it. Both take the same
        // arguments, so a change to the role, flags or index names here must be made in the second
        // loop too.
        selector->Setup(this, id, m_pContacts, kJudgeSelectorFlags, kJudgeContactRole, 0, nullptr, "d-uniq",
                        "d-c-judges");
        m_selectors.push_back(selector);
    }
    // The names must be in the box before the data exchange selects m_info.type, because
    // ResetContent would clear a choice made earlier.
    FillTypes();
    CRecordDlg::OnInitDialog();
    for (auto [selector, id] :
         {std::pair{&m_judge, IDC_CLASS_INFO_JUDGE}, std::pair{&m_bobJudge, IDC_CLASS_INFO_BOB_JUDGE}})
        selector->Layout(this, id, m_pContacts, kJudgeSelectorFlags, kJudgeContactRole, 0, nullptr, "d-uniq",
                         "d-c-judges");
    if (CWnd* name = GetDlgItem(IDC_CLASS_INFO_NAME)) name->SetFocus();
    // FALSE keeps the focus set on the name; TRUE would let the dialog manager give it to its
    // default control.
    return FALSE;
}

void CClassInfoDlg::FillTypes()
{
    // Attaches the combo on the first call only, since FillTypes runs again after each change of
    // the list and a window can't be subclassed twice by one object.
    if (!m_type.m_hWnd) {
        if (CWnd* combo = GetDlgItem(IDC_CLASS_INFO_TYPE)) m_type.SubclassWindow(combo->m_hWnd);
    }
    if (!m_type.m_hWnd) return;
    m_type.ResetContent();
    if (!m_pClassTypes) return;
    CString name, text;
    for (POSITION pos = m_pClassTypes->m_items.GetStartPosition(); pos;) {
        m_pClassTypes->m_items.GetNextAssoc(pos, name, text);
        m_type.AddString(name);
    }
}

void CClassInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    CRecordDlg::DoDataExchange(pDX);
    DdxText(pDX, IDC_CLASS_INFO_NAME, m_info.name, 1, kLongestClassText);
    DDX_CBString(pDX, IDC_CLASS_INFO_TYPE, m_info.type);
    m_info.type.Trim();
    DdxText(pDX, IDC_CLASS_INFO_NUMBER, m_info.number, 0, kLongestClassText);
    DdxText(pDX, IDC_CLASS_INFO_NUMBER_ENTERED, m_info.numberEntered, 0, kLongestClassText);
    DdxText(pDX, IDC_CLASS_INFO_NUMBER_SHOWN, m_info.numberShown, 0, kLongestClassText);
    DDX_Radio(pDX, IDC_CLASS_INFO_SEX_FEMALE, m_info.sex);
    DdxText(pDX, IDC_CLASS_INFO_SPONSOR, m_info.sponsor, 0, kLongestClassText);
    m_judge.Exchange(pDX, IDC_CLASS_INFO_JUDGE, m_info.judge, "judge");
    m_bobJudge.Exchange(pDX, IDC_CLASS_INFO_BOB_JUDGE, m_info.bobJudge,
                        SubstitutedTerms("Best of ~Breed~ judge"));
    if (!pDX->m_bSaveAndValidate) return;
    // DDX_Radio yields -1 when no button of the group is checked, which is stored as both sexes.
    if (m_info.sex < 0) m_info.sex = CClassInfo::kBothSexes;
    CString message;
    if (!m_info.Validate(&message)) {
        // The name box is recorded before the failure so that the focus returns there, whichever
        // part of m_info Validate refused.
        pDX->PrepareEditCtrl(IDC_CLASS_INFO_NAME);
        FailWithWarning(pDX, "%s", LPCTSTR(message));
    }
}

CCustomiseListCommand CClassInfoDlg::MakeClassTypesCommand()
{
    // The command refers to m_type and its refill captures this dialog, so it must not be kept
    // beyond the dialog's life; both callers use it as a temporary.
    return CCustomiseListCommand(this, IDC_CLASS_INFO_TYPES, m_pClassTypes, m_listContext, m_type,
                                 [this] { FillTypes(); });
}

void CClassInfoDlg::ConfigureClassTypes()
{
    MakeClassTypesCommand().Run();
}

void CClassInfoDlg::OnUpdateClassTypes(CCmdUI* pCmdUI)
{
    MakeClassTypesCommand().UpdateUI(pCmdUI);
}

void CClassInfoDlg::OnClassTypes()
{
    ConfigureClassTypes();
}
