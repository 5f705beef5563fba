/*
 * Runs the vaccination entry sheet, whose General page repeats one group of controls for each row.
 * Rows are numbered from 1 in fields and control ids, while the control arrays start at 0, hence
 * the n - 1 throughout. DoDataExchange moves values between the record and the controls; clearing
 * a row or refilling the type lists works on the controls alone. The buttons go through small
 * command objects, which call back into the page.
 */
#include "records/health/gui/VaccinationEntrySheet.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/DataExchange.h"
#include "resources/health.h"
#include "resources/named_lists.h"
#include "resources/record_entry.h"
#include "store/namedlists/NamedItemType.h"
#include "store/records/Record.h"
#include "text/TermTable.h"
#include "text/Trim.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/config/gui/NamedItemsDlg.h"

IMPLEMENT_DYNAMIC(CVaccinationGeneralPage, CHealthGeneralPage)
IMPLEMENT_DYNAMIC(CVaccinationEntrySheet, CRecordEntrySheet)

BEGIN_MESSAGE_MAP(CVaccinationGeneralPage, CHealthGeneralPage)
ON_COMMAND_RANGE(IDC_VACCINATION_CLEAR1, IDC_VACCINATION_CLEAR1 + CVaccinationGeneralPage::kRows - 1,
                 &CVaccinationGeneralPage::OnClearRow)
ON_UPDATE_COMMAND_UI_RANGE(IDC_VACCINATION_CLEAR1,
                           IDC_VACCINATION_CLEAR1 + CVaccinationGeneralPage::kRows - 1,
                           &CVaccinationGeneralPage::OnUpdateClearRow)
ON_COMMAND(IDC_VACCINATION_TYPES, &CVaccinationGeneralPage::OnVaccinationTypes)
END_MESSAGE_MAP()

namespace vf = vaccination_fields;

namespace {

// The animal is the only link the caller fixes here: the vet stays the user's choice.
constexpr int kNoVetFixedFlag = 0;

constexpr LPCTSTR kTypesButtonHint =
    "Click this button to ~customise~ the list of standard vaccination types.";

// The ids of a column must be consecutive in the resources: row 1 gives IDC_VACCINATION_TYPE1
// itself and row 3 gives that id plus 2. The same holds for the brand and batch columns.
UINT TypeId(int n)
{
    return UINT(IDC_VACCINATION_TYPE1 + n - 1);
}
UINT BrandId(int n)
{
    return UINT(IDC_VACCINATION_BRAND1 + n - 1);
}
UINT BatchId(int n)
{
    return UINT(IDC_VACCINATION_BATCH1 + n - 1);
}

} // namespace

CVaccinationGeneralPage::CVaccinationGeneralPage(CRecord* pRecord, CNamedItemType* types, LPARAM typesContext)
    : CHealthGeneralPage(pRecord, IDD_VACCINATION_GENERAL_PAGE, IDC_VACCINATION_ANIMAL, vf::kAnimal,
                         IDC_VACCINATION_VET, vf::kVet),
      m_pTypes(types), m_typesContext(typesContext)
{
    AddPageFields({vf::kAnimal, vf::kVet, vf::kDate});
    // With eight rows this adds 24 fields to the three above, 27 in all.
    for (int n = 1; n <= kRows; ++n)
        AddPageFields({vf::BrandField(n), vf::BatchNumbersField(n), vf::TypeField(n)});
}

CStringArray CVaccinationGeneralPage::TypeChoices(int n)
{
    CStringArray names;
    if (m_pTypes) {
        CString name, text;
        for (POSITION pos = m_pTypes->m_items.GetStartPosition(); pos;) {
            m_pTypes->m_items.GetNextAssoc(pos, name, text);
            names.Add(name);
        }
    }
    const CString held = GetRecord()->GetFieldTextOrDefault(vf::TypeField(n), "", CFieldType::kCurrentValues);
    // With a list of A and B, a row holding C is offered A, B and C, while a row holding B gets no
    // second B. Without a list, the held type is the sole choice.
    if (!held.IsEmpty() && (!m_pTypes || !m_pTypes->m_items.PLookup(held))) names.Add(held);
    return names;
}

// Fields are declared before the base call and labelled after it. The declarations and labels walk
// the same rows with the same ids, so a new control needs an entry in both loops.
BOOL CVaccinationGeneralPage::OnInitDialog()
{
    DeclareSelectors();
    DeclareDate(this, IDC_VACCINATION_DATE, vf::kDate, &m_btnDate);
    for (int n = 1; n <= kRows; ++n) {
        DeclareText(this, BrandId(n), vf::BrandField(n), &m_brands[n - 1], nullptr);
        DeclareField(this, BatchId(n), vf::BatchNumbersField(n));
        DeclareChoice(this, TypeId(n), vf::TypeField(n), &m_types[n - 1], "");
    }
    const BOOL result = CHealthGeneralPage::OnInitDialog();
    LabelSelectors();
    LabelDate(this, IDC_VACCINATION_DATE, vf::kDate, &m_btnDate);
    for (int n = 1; n <= kRows; ++n) {
        LabelText(this, BrandId(n), vf::BrandField(n), &m_brands[n - 1], nullptr);
        LabelChoice(this, TypeId(n), vf::TypeField(n), &m_types[n - 1], "");
    }
    // Comes after the base call, since refreshing the selectors' state needs their windows to
    // exist.
    EnableSelectors(kNoVetFixedFlag);
    if (auto* hints = dynamic_cast<CHintCtrl*>(GetHints()))
        hints->AddHintForItem(this, IDC_VACCINATION_TYPES, SubstitutedTerms(kTypesButtonHint));
    return result;
}

void CVaccinationGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CHealthGeneralPage::DoDataExchange(pDX);
    ExchangeSelectors(pDX);
    ExchangeDate(pDX, IDC_VACCINATION_DATE, vf::kDate, &m_btnDate);
    for (int n = 1; n <= kRows; ++n) {
        ExchangeText(pDX, BrandId(n), vf::BrandField(n), &m_brands[n - 1], nullptr);
        // The batch numbers are a plain edit, bound by its id.
        CString batch =
            GetRecord()->GetFieldTextOrDefault(vf::BatchNumbersField(n), "", CFieldType::kCurrentValues);
        // When loading, this shows the text just read from the record; when saving, it overwrites
        // `batch` with what the user typed, which the next line stores.
        DDX_Text(pDX, int(BatchId(n)), batch);
        if (pDX->m_bSaveAndValidate) StoreFieldText(vf::BatchNumbersField(n), batch, "");
        // The choices are built afresh for each row, because a row may hold a type that the list
        // lacks and the other rows do not.
        ExchangeChoiceList(pDX, TypeId(n), vf::TypeField(n), m_types[n - 1], TypeChoices(n), nullptr, "");
        // A drop-down list would otherwise show its first type for a row without one.
        if (!pDX->m_bSaveAndValidate &&
            GetRecord()->IsFieldEmpty(vf::TypeField(n), CFieldType::kCurrentValues))
            m_types[n - 1].SetCurSel(-1);
    }
}

// Looks at the controls, not the record, so text typed but not yet saved counts. Spaces alone do
// not.
BOOL CVaccinationGeneralPage::RowHasContent(int n)
{
    // The window test covers calls made before the combo box exists. GetCurSel gives -1 for no
    // choice, so 0, the first type, is a real one.
    if (m_types[n - 1].m_hWnd && m_types[n - 1].GetCurSel() >= 0) return TRUE;
    for (UINT nId : {BrandId(n), BatchId(n)}) {
        CString text;
        GetDlgItemText(int(nId), text);
        TrimText(text);
        if (!text.IsEmpty()) return TRUE;
    }
    return FALSE;
}

// The record itself keeps the old values until the next saving exchange.
void CVaccinationGeneralPage::ClearRow(int n)
{
    m_types[n - 1].SetCurSel(-1);
    SetDlgItemText(int(BrandId(n)), "");
    SetDlgItemText(int(BatchId(n)), "");
    m_types[n - 1].SetFocus();
}

void CVaccinationGeneralPage::RefillTypeLists()
{
    for (int n = 1; n <= kRows; ++n) {
        CMyComboBox& combo = m_types[n - 1];
        // Read before the refill, which may disturb the selection. A row that had no type is set
        // back to none afterwards, so refilling cannot give it one.
        const BOOL chosen = combo.GetCurSel() >= 0;
        RefillChoiceList(vf::TypeField(n), combo, TypeChoices(n), nullptr);
        if (!chosen) combo.SetCurSel(-1);
    }
}

// Does nothing when the page was given no list.
void CVaccinationGeneralPage::ConfigureTypes()
{
    if (!m_pTypes) return;
    CString first;
    // The name stays empty when row 1 has no type, and the dialog then gets no name to start on.
    if (m_types[0].GetCurSel() >= 0) m_types[0].GetLBText(m_types[0].GetCurSel(), first);
    CNamedItemsDlg dialog(m_typesContext, IDD_CONFIGURE_NAME_LIST, this);
    dialog.m_strSingular = m_pTypes->GetSingularName();
    dialog.m_strPlural = m_pTypes->GetPluralName();
    dialog.m_strHelp = m_pTypes->GetHelpText();
    dialog.m_bNoProperties = TRUE;
    dialog.m_bPlainList = TRUE;
    CString selected;
    // The type lists are left alone unless ConfigureNamedList reports success, so the rows keep
    // their choices otherwise.
    if (ConfigureNamedList(*m_pTypes, dialog, m_typesContext, selected, first)) RefillTypeLists();
}

void CVaccinationGeneralPage::OnClearRow(UINT nId)
{
    CClearVaccinationRowCommand(*this, nId).Run();
}

void CVaccinationGeneralPage::OnUpdateClearRow(CCmdUI* pCmdUI)
{
    // Uses the same command class as the click, so the button's state and its action follow one
    // rule.
    CClearVaccinationRowCommand(*this, pCmdUI->m_nID).UpdateUI(pCmdUI);
}

void CVaccinationGeneralPage::OnVaccinationTypes()
{
    CVaccinationTypesCommand(*this, IDC_VACCINATION_TYPES).Run();
}

BOOL CClearVaccinationRowCommand::IsEnabled()
{
    auto& page = *static_cast<CVaccinationGeneralPage*>(m_pOwner);
    // Turns the button's id back into a row: IDC_VACCINATION_CLEAR1 plus 2 is row 3. The cast is
    // sound because the command's constructor accepts no other owner than this page.
    return CCommand::IsEnabled() && page.RowHasContent(int(m_nId - IDC_VACCINATION_CLEAR1) + 1);
}

void CClearVaccinationRowCommand::Execute()
{
    static_cast<CVaccinationGeneralPage*>(m_pOwner)->ClearRow(int(m_nId - IDC_VACCINATION_CLEAR1) + 1);
}

void CVaccinationTypesCommand::Execute()
{
    static_cast<CVaccinationGeneralPage*>(m_pOwner)->ConfigureTypes();
}

// The pages are members of the sheet and all edit the same record; AddPage receives their
// addresses, so they live exactly as long as the sheet. The order of the calls is the order of the
// tabs.
CVaccinationEntrySheet::CVaccinationEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags,
                                               LPCTSTR pszCaption, CWnd* pParentWnd, CNamedItemType* types,
                                               LPARAM typesContext)
    : CRecordEntrySheet(pRecord, bNewRecord, nEntryFlags, pszCaption, pParentWnd),
      m_general(pRecord, types, typesContext), m_notes(pRecord, IDD_RECORD_NOTES_PAGE),
      m_userFields(pRecord, IDD_RECORD_USER_FIELDS_PAGE), m_admin(pRecord, IDD_RECORD_ADMIN_PAGE)
{
    AddPage(&m_general);
    AddPage(&m_notes);
    AddPage(&m_userFields);
    AddPage(&m_admin);
}

BOOL CVaccinationEntrySheet::OnInitDialog()
{
    // Must come before the base call, so that the date is already in the record when the General
    // page first loads its controls.
    SetNewRecordDateToToday(*this, vf::kDate);
    return CRecordEntrySheet::OnInitDialog();
}
