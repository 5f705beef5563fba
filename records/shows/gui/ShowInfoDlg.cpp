/*
 * Runs the modal form for one show's information, moving it between m_info and the controls.
 * OnInitDialog attaches the selectors and choosers and fills the two name lists; DoDataExchange
 * carries the fields in both directions and, when saving, ends with a check of the whole. The
 * customise buttons go through MakeCustomiseCommand, which pairs a button with its list and
 * chooser, so that running the command and updating its button rest on the same choice.
 */
#include "records/shows/gui/ShowInfoDlg.h"

#include "ui/exchange/TextExchange.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/DataExchange.h"
#include "resources/shows.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/NamedItemType.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/gui/DateExchange.h"

IMPLEMENT_DYNAMIC(CShowInfoDlg, CRecordDlg)

BEGIN_MESSAGE_MAP(CShowInfoDlg, CRecordDlg)
ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_INFO_KINDS, IDC_SHOW_INFO_KINDS, &CShowInfoDlg::OnCustomiseList)
ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_INFO_STATUSES, IDC_SHOW_INFO_STATUSES, &CShowInfoDlg::OnCustomiseList)
ON_UPDATE_COMMAND_UI(IDC_SHOW_INFO_KINDS, &CShowInfoDlg::OnUpdateCustomiseList)
ON_UPDATE_COMMAND_UI(IDC_SHOW_INFO_STATUSES, &CShowInfoDlg::OnUpdateCustomiseList)
END_MESSAGE_MAP()

namespace {

constexpr DWORD kShowInfoSelectorFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;
constexpr int kShowInfoJudgeRole = 2;
constexpr int kShowInfoManagerRole = 8;
constexpr int kShowInfoBodyRole = 16;
constexpr int kLongestShowText = 32767;

} // namespace

CShowInfoDlg::CShowInfoDlg(CWnd* pParent, CRegister* contacts, CNamedItemType* kinds,
                           CNamedItemType* statuses, LPARAM listContext)
    : CRecordDlg(IDD_SHOW_INFO, pParent), m_pContacts(contacts), m_pKinds(kinds), m_pStatuses(statuses),
      m_listContext(listContext)
{
}

// OnInitDialog runs this twice over one table: with `layout` FALSE each selector is set up and
// added to m_selectors, with TRUE it is only laid out. Another run with FALSE would add the
// selectors a second time.
void CShowInfoDlg::SetUpSelectors(BOOL layout)
{
    const struct
    {
        CRecordSelector* selector;
        UINT id;
        int role;
        LPCTSTR validIndex;
    } selectors[] = {
        {&m_manager, IDC_SHOW_INFO_MANAGER, kShowInfoManagerRole, "d-c-showmanagers"},
        {&m_organisingBody, IDC_SHOW_INFO_ORGANISING_BODY, kShowInfoBodyRole, "d-c-showorganisingbodies"},
        {&m_bisJudge, IDC_SHOW_INFO_BIS_JUDGE, kShowInfoJudgeRole, "d-c-judges"},
    };
    for (const auto& s : selectors) {
        if (layout) {
            s.selector->Layout(this, s.id, m_pContacts, kShowInfoSelectorFlags, s.role, 0, nullptr, "d-uniq",
                               s.validIndex);
            continue;
        }
        s.selector->Setup(this, s.id, m_pContacts, kShowInfoSelectorFlags, s.role, 0, nullptr, "d-uniq",
                          s.validIndex);
        m_selectors.push_back(s.selector);
    }
}

BOOL CShowInfoDlg::OnInitDialog()
{
    SetUpSelectors(FALSE);
    for (auto [combo, id] :
         {std::pair{&m_kind, IDC_SHOW_INFO_KIND}, std::pair{&m_status, IDC_SHOW_INFO_STATUS}})
        if (CWnd* control = GetDlgItem(id)) combo->SubclassWindow(control->m_hWnd);
    // The choosers are filled before m_info is loaded into the controls, so that DDX_CBString
    // finds the held name among their lines.
    FillChooser(m_kind, m_pKinds, m_info.kind);
    FillChooser(m_status, m_pStatuses, m_info.status);
    CRecordDlg::OnInitDialog();
    SetUpSelectors(TRUE);
    if (CWnd* name = GetDlgItem(IDC_SHOW_INFO_NAME)) name->SetFocus();
    // FALSE keeps the focus on the name box; TRUE would let the dialog manager move it to the
    // default control.
    return FALSE;
}

void CShowInfoDlg::FillChooser(CMyComboBox& combo, const CNamedItemType* list, const CString& held)
{
    // A chooser whose control was not found has no window to fill.
    if (!combo.m_hWnd) return;
    combo.ResetContent();
    CString name, text;
    if (list)
        for (POSITION pos = list->m_items.GetStartPosition(); pos;) {
            list->m_items.GetNextAssoc(pos, name, text);
            combo.AddString(name);
        }
    // FindStringExact ignores case, so a held name that differs from a listed one only in case is
    // not added again.
    if (!held.IsEmpty() && combo.FindStringExact(-1, held) < 0) combo.AddString(held);
}

void CShowInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    CRecordDlg::DoDataExchange(pDX);
    DDX_DateButton(pDX, IDC_SHOW_INFO_DATE, m_dateButton,
                   "Enter the date of the show here. This is required.");
    // The date is demanded only while saving, since a new show has none yet when the dialog loads.
    DDX_PartialDate(pDX, IDC_SHOW_INFO_DATE, m_info.date,
                    pDX->m_bSaveAndValidate ? DDX_DATE_PARTIAL | DDX_DATE_REQUIRED : 0);
    DDX_DateButton(pDX, IDC_SHOW_INFO_CLOSING_DATE, m_closingDateButton,
                   "Enter the closing date for show entries here. This is optional.");
    DDX_PartialDate(pDX, IDC_SHOW_INFO_CLOSING_DATE, m_info.closingDate);
    for (auto [edit, id] :
         {std::pair{&m_name, IDC_SHOW_INFO_NAME}, std::pair{&m_location, IDC_SHOW_INFO_LOCATION}}) {
        // The exchange runs for loading and for saving, but a box may be attached only once, so
        // one that already has its window is passed over.
        if (edit->m_hWnd) continue;
        DDX_Control(pDX, id, *edit);
        // The box keeps a pointer to the words, not a copy, so they must outlive it.
        if (CRegistersDocument* doc = CRegistersDocument::FindHolding(m_pContacts))
            edit->m_pWordList = &doc->GetAutoCompleteWords();
    }
    // The minimum length of 1 makes the name required; the location, with 0, may stay empty.
    DdxText(pDX, IDC_SHOW_INFO_NAME, m_info.name, 1, kLongestShowText);
    DdxText(pDX, IDC_SHOW_INFO_LOCATION, m_info.location, 0, kLongestShowText);
    m_manager.Exchange(pDX, IDC_SHOW_INFO_MANAGER, m_info.showManager, SubstitutedTerms("~showmanager~"));
    m_organisingBody.Exchange(pDX, IDC_SHOW_INFO_ORGANISING_BODY, m_info.organisingBody,
                              SubstitutedTerms("~organising~ body"));
    m_bisJudge.Exchange(pDX, IDC_SHOW_INFO_BIS_JUDGE, m_info.bisJudge, "Best In Show judge");
    DDX_CBString(pDX, IDC_SHOW_INFO_STATUS, m_info.status);
    DDX_CBString(pDX, IDC_SHOW_INFO_KIND, m_info.kind);
    if (!pDX->m_bSaveAndValidate) return;
    CString message;
    if (!m_info.Validate(&message)) {
        // Names the name box as the control to get the focus when the exchange fails.
        pDX->PrepareEditCtrl(IDC_SHOW_INFO_NAME);
        // The message is passed as an argument so that a percent sign in it is not read as a
        // format.
        FailWithWarning(pDX, "%s", LPCTSTR(message));
    }
}

CCustomiseListCommand CShowInfoDlg::MakeCustomiseCommand(UINT buttonId)
{
    const bool kinds = buttonId == IDC_SHOW_INFO_KINDS;
    CMyComboBox& combo = kinds ? m_kind : m_status;
    CNamedItemType* list = kinds ? m_pKinds : m_pStatuses;
    // The refill passes no held name, so after customising the chooser offers just the names of
    // the list.
    return CCustomiseListCommand(this, buttonId, list, m_listContext, combo,
                                 [this, &combo, list] { FillChooser(combo, list, CString()); });
}

void CShowInfoDlg::CustomiseList(UINT buttonId)
{
    MakeCustomiseCommand(buttonId).Run();
}

void CShowInfoDlg::OnCustomiseList(UINT nId)
{
    CustomiseList(nId);
}

void CShowInfoDlg::OnUpdateCustomiseList(CCmdUI* pCmdUI)
{
    MakeCustomiseCommand(pCmdUI->m_nID).UpdateUI(pCmdUI);
}
