/*
 * Edits a breed's genotypes through one pair of columns that stand for different record fields by
 * mode: the common fields in the left column, or male fields left and female fields right. The
 * mode is read from the radio buttons, and the table of rows ties each category's fields to its
 * edits. Choosing a genotype saves the page to the record first, lets the request change the
 * record, then reloads the page from it. The buttons go through a short-lived command object that
 * decides both whether they are enabled and what they do.
 */
#include "records/breedstitles/gui/BreedGenotypePage.h"

#include "records/genetics/engine/GeneEntry.h"
#include "records/genetics/gui/GeneticsConfigDlg.h"
#include "records/genetics/gui/SelectGenotypeDlg.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/DataExchange.h"
#include "records/breedstitles/BreedRecord.h"
#include "resources/genetics_config.h"
#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/schema/FieldType.h"
#include "text/TermTable.h"
#include "ui/dialogs/Command.h"
#include "ui/dialogs/MessageHelpers.h"

#include <iterator>

// Configure uses a range of one id so that it can share the handlers that receive the button's id.
// The Select range relies on the left id not being above the right one.
BEGIN_MESSAGE_MAP(CGenotypePage, CRecordEntryPage)
ON_BN_CLICKED(IDC_BG_COMMON, &CGenotypePage::OnGenotypeModeChanged)
ON_BN_CLICKED(IDC_BG_SEX_SPECIFIC, &CGenotypePage::OnGenotypeModeChanged)
ON_COMMAND_RANGE(IDC_BG_CONFIGURE, IDC_BG_CONFIGURE, &CGenotypePage::OnCommandButton)
ON_COMMAND_RANGE(IDC_BG_SELECT_LEFT, IDC_BG_SELECT_RIGHT, &CGenotypePage::OnCommandButton)
ON_UPDATE_COMMAND_UI_RANGE(IDC_BG_CONFIGURE, IDC_BG_CONFIGURE, &CGenotypePage::OnUpdateCommandButton)
ON_UPDATE_COMMAND_UI_RANGE(IDC_BG_SELECT_LEFT, IDC_BG_SELECT_RIGHT, &CGenotypePage::OnUpdateCommandButton)
END_MESSAGE_MAP()

namespace {

// Each category: the common field, the male and female fields, and the left and right edits.
struct CGenotypeRow
{
    int common;
    int male;
    int female;
    UINT left;
    UINT right;
};
// A row's position also picks its edits: row 1, coat colour, has fields 73, 474 and 475 and uses
// m_edits[1] and m_edits[7]. A new row would need the offset of 6 and the array of 12 changed too.
constexpr CGenotypeRow kRows[6] = {
    {464, 466, 467, IDC_BG_MALE_BREED, IDC_BG_FEMALE_BREED},
    {73, 474, 475, IDC_BG_MALE_COAT_COLOUR, IDC_BG_FEMALE_COAT_COLOUR},
    {71, 472, 473, IDC_BG_MALE_COAT_PATTERN, IDC_BG_FEMALE_COAT_PATTERN},
    {75, 476, 477, IDC_BG_MALE_EYE_COLOUR, IDC_BG_FEMALE_EYE_COLOUR},
    {67, 468, 469, IDC_BG_MALE_OTHER, IDC_BG_FEMALE_OTHER},
    {435, 470, 471, IDC_BG_MALE_DISEASE, IDC_BG_FEMALE_DISEASE},
};

// The Select Genotype window's sex for a common genotype.
constexpr int kEitherSex = 2;

class CBreedGenotypeCommand : public CCommand
{
public:
    CBreedGenotypeCommand(CGenotypePage* page, UINT nId) : CCommand(page, nId), m_page(*page) {}
    BOOL IsEnabled() override
    {
        if (!CCommand::IsEnabled()) return FALSE;
        if (m_nId == IDC_BG_CONFIGURE) return TRUE;
        // The right column holds nothing in common mode, so its Select button works only per sex.
        if (m_nId == IDC_BG_SELECT_RIGHT && !m_page.IsSexSpecific()) return FALSE;
        return CSelectGenotypeRequest::IsAvailable();
    }
    void Execute() override
    {
        if (m_nId == IDC_BG_CONFIGURE)
            m_page.ConfigureGenetics();
        else
            m_page.SelectGenotype(m_nId == IDC_BG_SELECT_RIGHT);
    }

private:
    CGenotypePage& m_page;
};

} // namespace

CGenotypePage::CGenotypePage(CRecord* pRecord) : CRecordEntryPage(pRecord, IDD_BREED_GENOTYPE_PAGE)
{
    // Fields of both modes are registered, since the user can switch mode while the page is open.
    AddPageFields({kBreedSexSpecificField});
    for (const CGenotypeRow& row : kRows)
        AddPageFields({row.common, row.male, row.female});
}

BOOL CGenotypePage::OnInitDialog()
{
    for (size_t i = 0; i < std::size(kRows); ++i) {
        DeclareText(this, kRows[i].left, kRows[i].male, &m_edits[i], nullptr);
        DeclareText(this, kRows[i].right, kRows[i].female, &m_edits[i + 6], nullptr);
    }
    const BOOL result = CRecordEntryPage::OnInitDialog();
    UpdateLabels();
    return result;
}

BOOL CGenotypePage::IsSexSpecific() const
{
    return IsDlgButtonChecked(IDC_BG_SEX_SPECIFIC) == BST_CHECKED;
}

void CGenotypePage::DoDataExchange(CDataExchange* pDX)
{
    ++m_nSuppress;
    CRecordEntryPage::DoDataExchange(pDX);
    CRecord* record = GetRecord();
    if (record) {
        int mode = 0;
        if (pDX->m_bSaveAndValidate) {
            DDX_Radio(pDX, IDC_BG_COMMON, mode);
            record->SetFieldFlag(kBreedSexSpecificField, mode != 0);
        } else {
            // Only a stored 1 means per sex; an empty field or another number shows the common
            // mode.
            mode = record->GetFieldInt(kBreedSexSpecificField, 0, CFieldType::kCurrentValues) == 1 ? 1 : 0;
            DDX_Radio(pDX, IDC_BG_COMMON, mode);
        }
        // Only the shown mode's fields are exchanged. For the first row that is 466 and 467 per
        // sex, or 464 alone in common mode, so a save in one mode leaves the other mode's fields
        // as they were.
        for (size_t i = 0; i < std::size(kRows); ++i) {
            if (mode == 1) {
                ExchangeText(pDX, kRows[i].left, kRows[i].male, &m_edits[i], nullptr);
                ExchangeText(pDX, kRows[i].right, kRows[i].female, &m_edits[i + 6], nullptr);
            } else {
                ExchangeText(pDX, kRows[i].left, kRows[i].common, &m_edits[i], nullptr);
            }
        }
        // The labels follow the radio buttons, so they are updated only after a load has set
        // those.
        if (!pDX->m_bSaveAndValidate && m_hWnd) UpdateLabels();
    }
    --m_nSuppress;
}

void CGenotypePage::UpdateLabels()
{
    const BOOL perSex = IsSexSpecific();
    SetDlgItemText(IDC_BG_LEFT_GROUP,
                   SubstitutedTerms(LoadedString(perSex ? IDS_BG_MALE_GROUP : IDS_BG_COMMON_GROUP)));
    SetDlgItemText(IDC_BG_RIGHT_GROUP,
                   perSex ? SubstitutedTerms(LoadedString(IDS_BG_FEMALE_GROUP)) : CString());
    if (CWnd* group = GetDlgItem(IDC_BG_RIGHT_GROUP)) group->EnableWindow(perSex);
    for (const CGenotypeRow& row : kRows) {
        if (!perSex) SetDlgItemText(row.right, "");
        if (CWnd* edit = GetDlgItem(row.right)) edit->EnableWindow(perSex);
    }
}

void CGenotypePage::OnGenotypeModeChanged()
{
    if (m_nSuppress > 0) return;
    if (IsSexSpecific()) {
        // Only the edits change here; the record gets the copied text at the next saving exchange.
        for (const CGenotypeRow& row : kRows) {
            CString text;
            GetDlgItemText(row.left, text);
            text.Trim();
            SetDlgItemText(row.right, text);
        }
    }
    UpdateLabels();
}

void CGenotypePage::ConfigureGenetics()
{
    CRecord* record = GetRecord();
    // Without a record the dialog is opened with a null document.
    CGeneticsConfigDlg dialog(record ? CRegistersDocument::FindHolding(record->m_pRegister) : nullptr,
                              GetParent());
    dialog.DoModal();
}

void CGenotypePage::SelectGenotype(BOOL female)
{
    // Saving first puts typed but unsaved text into the record; otherwise the reload at the end
    // would overwrite it. A failed validation stops here, before the window opens.
    if (m_nSuppress > 0 || !UpdateData(TRUE)) return;
    CRecord* record = GetRecord();
    if (!record || !CSelectGenotypeRequest::IsAvailable()) return;
    const BOOL perSex = IsSexSpecific();
    CSelectGenotypeRequest request(GetParent());
    if (female)
        request.m_strCaption = SubstitutedTerms(LoadedString(IDS_BG_SELECT_FEMALE));
    else if (perSex)
        request.m_strCaption = SubstitutedTerms(LoadedString(IDS_BG_SELECT_MALE));
    // The right button gives female; the left one gives male per sex and either sex in common
    // mode.
    request.m_nSex = female ? kSexFemale : perSex ? kSexMale : kEitherSex;

    CString start;
    // The chosen column becomes one starting text, with blank categories skipped: "A", "" and "B"
    // give "A B".
    for (const CGenotypeRow& row : kRows) {
        CString text;
        GetDlgItemText(female ? row.right : row.left, text);
        text.Trim();
        if (text.IsEmpty()) continue;
        if (!start.IsEmpty()) start += ' ';
        start += text;
    }
    // A non-empty result is the reason the request cannot run, and nothing has been chosen or
    // stored yet at that point.
    const CString problem = request.PrepareForRecord(*record, start);
    if (!problem.IsEmpty()) {
        ShowWarningMsgEx(nullptr, request.m_strCaption, "%s", LPCTSTR(problem));
        return;
    }
    if (!request.Run()) return;
    request.StoreInRecord(*record);
    // Per sex the choice also stays in the common fields, which that mode does not show.
    if (perSex) {
        // The choice is read back from the common fields: for a female coat colour, field 73 is
        // copied into 475. The other sex's fields stay untouched.
        for (const CGenotypeRow& row : kRows)
            record->SetFieldText(female ? row.female : row.male,
                                 record->GetFieldText(row.common, CFieldType::kCurrentValues));
    }
    UpdateData(FALSE);
}

void CGenotypePage::OnCommandButton(UINT nId)
{
    CBreedGenotypeCommand(this, nId).Run();
}

void CGenotypePage::OnUpdateCommandButton(CCmdUI* pCmdUI)
{
    CBreedGenotypeCommand(this, pCmdUI->m_nID).UpdateUI(pCmdUI);
}
