/*
 * Runs the page on which an animal's genotype is typed in six parts and its phenotype is shown. An
 * edit that changes posts a refresh, which first copies all six edits into the record and then
 * computes the phenotype from the record. Code that changes the record itself must therefore
 * reload the edits, or the next refresh would put the old texts back. The m_bWriting flag keeps
 * the page's own filling of the edits from counting as typing. The buttons go through one small
 * command object, which decides whether each is enabled and calls the page's method for it. The
 * breed's defaults are read and written as a table of six rows by three columns.
 */
#include "records/animals/gui/AnimalGenotypePage.h"

#include "records/genetics/engine/AnimalGenotype.h"
#include "records/genetics/engine/AnimalRecordGenetics.h"
#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "records/genetics/gui/SelectGenotypeDlg.h"
#include "records/genetics/gui/GeneticsConfigDlg.h"
#include "platform/base/CmdUI.h"
#include "records/animals/AnimalFields.h"
#include "records/breedstitles/BreedDatabase.h"
#include "resources/animal_genotype.h"
#include "resources/text_dialogs.h"
#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "text/TermTable.h"
#include "ui/listdialogs/SingleSelectListDlg.h"
#include "ui/asks/ErrorListDlg.h"
#include "ui/dialogs/Command.h"
#include "ui/dialogs/MessageHelpers.h"
#include "records/animals/AnimalRecord.h"

#include <iterator>

using namespace animal_fields;

IMPLEMENT_DYNAMIC(CAnimalGenotypePage, CAnimalEntryPage)

BEGIN_MESSAGE_MAP(CAnimalGenotypePage, CAnimalEntryPage)
ON_EN_CHANGE(IDC_GENOTYPE_BREED, &CAnimalGenotypePage::OnGenotypeChanged)
ON_EN_CHANGE(IDC_GENOTYPE_COAT_COLOUR, &CAnimalGenotypePage::OnGenotypeChanged)
ON_EN_CHANGE(IDC_GENOTYPE_COAT_PATTERN, &CAnimalGenotypePage::OnGenotypeChanged)
ON_EN_CHANGE(IDC_GENOTYPE_EYE_COLOUR, &CAnimalGenotypePage::OnGenotypeChanged)
ON_EN_CHANGE(IDC_GENOTYPE_OTHER, &CAnimalGenotypePage::OnGenotypeChanged)
ON_EN_CHANGE(IDC_GENOTYPE_DISEASE, &CAnimalGenotypePage::OnGenotypeChanged)
ON_MESSAGE(CAnimalGenotypePage::kRefreshPhenotypeMessage, &CAnimalGenotypePage::OnRefreshPhenotype)
ON_COMMAND_RANGE(IDC_GENOTYPE_CONFIGURE, IDC_GENOTYPE_VERIFY_BREED, &CAnimalGenotypePage::OnGenotypeCommand)
ON_UPDATE_COMMAND_UI_RANGE(IDC_GENOTYPE_CONFIGURE, IDC_GENOTYPE_VERIFY_BREED,
                           &CAnimalGenotypePage::OnUpdateGenotypeCommand)
END_MESSAGE_MAP()

namespace {

// Each genotype row: its edit, the animal's field and the breed's common, male and female defaults
// (the common default under the animal's field id).
struct CGenotypeRow
{
    UINT control;
    int field;
    int maleDefault;
    int femaleDefault;
};
// A row's position ties three things together: its edit control, its member in m_edits and its
// three places in the breed's default texts. Reordering the rows is harmless only while every user
// goes by the same index; a seventh row also needs larger arrays and counts in CBreedDefaults.
constexpr CGenotypeRow kRows[6] = {
    {IDC_GENOTYPE_BREED, kBreedGenotypeField, 466, 467},
    {IDC_GENOTYPE_COAT_COLOUR, kCoatColourGenotypeField, 474, 475},
    {IDC_GENOTYPE_COAT_PATTERN, kCoatPatternGenotypeField, 472, 473},
    {IDC_GENOTYPE_EYE_COLOUR, kEyeColourGenotypeField, 476, 477},
    {IDC_GENOTYPE_OTHER, kGenotypeField, 468, 469},
    {IDC_GENOTYPE_DISEASE, kDiseaseGenotypeField, 470, 471},
};
// The breed's field that says, when not 0, that the male and female defaults apply instead of the
// common one.
constexpr int kSexSpecificField = 465;

// The breed's 18 default genotypes (common, male, female, row by row) and whether they are per sex.
struct CBreedDefaults
{
    // Row i, column c is at 3 * i + c. The coat colour's female default, row 1 and column 2, is
    // texts[5], read from field 475.
    CString texts[18];
    int sexSpecific = 0;
    // The first 18 requests point into texts in the same order, and the last points to
    // sexSpecific. The flag comes last so that a save can pass the first 18 alone.
    LookupFieldRequest requests[19];

    CBreedDefaults()
    {
        for (int i = 0; i < 6; ++i) {
            const int ids[3] = {kRows[i].field, kRows[i].maleDefault, kRows[i].femaleDefault};
            for (int c = 0; c < 3; ++c) {
                LookupFieldRequest& request = requests[3 * i + c];
                request.m_nFieldId = ids[c];
                request.m_pText = &texts[3 * i + c];
            }
        }
        requests[18].m_nFieldId = kSexSpecificField;
        requests[18].m_pNumber = &sexSpecific;
    }
    // The requests hold addresses inside this very object, so a copy's requests would still read
    // and write the original's texts.
    CBreedDefaults(const CBreedDefaults&) = delete;
    CBreedDefaults& operator=(const CBreedDefaults&) = delete;

    // The breed of the full breed; FALSE when the breeds database has none.
    BOOL Fetch(const CString& type)
    {
        CBreedDatabase* breeds = GetBreedDatabase();
        return breeds && breeds->FetchByKey(kType, type, 19, requests);
    }
    // The column the animal's sex reads: 0 common, 1 male, 2 female.
    static int Column(BOOL perSex, int sex) { return !perSex ? 0 : sex == 1 ? 1 : 2; }
};

// Loads a message and puts in the terms the database uses for its words.
CString TermText(UINT id)
{
    return SubstitutedTerms(LoadedString(id));
}

// A message's text with an argument, the terms put in after the formatting: a term may hold "%".
CString TermTextWith(UINT id, const CString& argument)
{
    CString text;
    text.Format(LoadedString(id), LPCTSTR(argument));
    return SubstitutedTerms(text);
}

// The labels are run together with nothing between them, so any separator must already be part of
// each label.
CString JoinLabels(const CStringArray& labels)
{
    CString joined;
    for (INT_PTR i = 0; i < labels.GetSize(); ++i)
        joined += labels[i];
    return joined;
}

// One button's command, made afresh for each click and each update of the button's state, so it
// keeps nothing between calls.
class CGenotypeCommand : public CCommand
{
public:
    CGenotypeCommand(CAnimalGenotypePage* page, UINT nId) : CCommand(page, nId), m_page(*page) {}
    BOOL IsEnabled() override
    {
        if (!CCommand::IsEnabled()) return FALSE;
        // Setting up the configuration is how the other commands become possible.
        if (m_nId == IDC_GENOTYPE_CONFIGURE) return TRUE;
        // CheckGeneticsAvailable gives an empty text when genetics can be used and otherwise the
        // reason why not, so a text that is not empty disables the command.
        if (!CheckGeneticsAvailable().IsEmpty()) return FALSE;
        CRecord* record = m_page.GetRecord();
        // Selecting a genotype also needs the animal's sex, because SelectGenotype passes it to
        // the prediction and to the dialog; the other commands stay enabled without it.
        return m_nId != IDC_GENOTYPE_SELECT ||
               (record && !record->IsFieldEmpty(kSex, CFieldType::kCurrentValues));
    }
    void Execute() override
    {
        switch (m_nId) {
        case IDC_GENOTYPE_SET_DEFAULT:
            m_page.SetToBreedDefault();
            break;
        case IDC_GENOTYPE_SAVE_DEFAULT:
            m_page.SaveAsBreedDefault();
            break;
        case IDC_GENOTYPE_VERIFY_BREED:
            m_page.VerifyAgainstBreedFields();
            break;
        case IDC_GENOTYPE_VERIFY_PARENTS:
            m_page.VerifyAgainstParents();
            break;
        case IDC_GENOTYPE_SELECT:
            m_page.SelectGenotype();
            break;
        case IDC_GENOTYPE_CONFIGURE:
            m_page.ConfigureGenetics();
            break;
        default:
            break;
        }
    }

private:
    CAnimalGenotypePage& m_page;
};

} // namespace

CAnimalGenotypePage::CAnimalGenotypePage(CRecord* pRecord)
    : CAnimalEntryPage(pRecord, IDD_ANIMAL_GENOTYPE_PAGE)
{
    for (const CGenotypeRow& row : kRows)
        AddPageFields({row.field});
}

// The edits are declared before the base sets the dialog up. The flag is on meanwhile, so the
// change notices sent while the edits are filled post no refresh.
BOOL CAnimalGenotypePage::OnInitDialog()
{
    for (size_t i = 0; i < std::size(kRows); ++i)
        DeclareText(this, kRows[i].control, kRows[i].field, &m_edits[i], nullptr);
    m_bWriting = TRUE;
    const BOOL result = CAnimalEntryPage::OnInitDialog();
    m_bWriting = FALSE;
    return result;
}

CString CAnimalGenotypePage::GetToolTipText(UINT nId, HWND hWnd)
{
    static constexpr struct
    {
        UINT control;
        UINT text;
    } kTips[] = {{IDC_GENOTYPE_VERIFY_BREED, IDS_GENOTYPE_TIP_VERIFY_BREED},
                 {IDC_GENOTYPE_VERIFY_PARENTS, IDS_GENOTYPE_TIP_VERIFY_PARENTS},
                 {IDC_GENOTYPE_CONFIGURE, IDS_GENOTYPE_TIP_CONFIGURE},
                 {IDC_GENOTYPE_SELECT, IDS_GENOTYPE_TIP_SELECT},
                 {IDC_GENOTYPE_SET_DEFAULT, IDS_GENOTYPE_TIP_SET_DEFAULT},
                 {IDC_GENOTYPE_SAVE_DEFAULT, IDS_GENOTYPE_TIP_SAVE_DEFAULT}};
    for (const auto& tip : kTips)
        if (tip.control == nId) return TermText(tip.text);
    return CAnimalEntryPage::GetToolTipText(nId, hWnd);
}

// Filling the edits from the record each time the page is shown picks up genotype changes made
// while another page was in front. If the genetics cannot be used, the user is told to configure
// them, but the page still opens.
BOOL CAnimalGenotypePage::OnSetActive()
{
    if (!CAnimalEntryPage::OnSetActive()) return FALSE;
    if (!CheckGeneticsAvailable().IsEmpty())
        ShowInfoMsg(nullptr, 0, "%s", LPCTSTR(TermText(IDS_GENOTYPE_CONFIGURE_FIRST)));
    ReloadEdits();
    PostRefresh();
    return TRUE;
}

void CAnimalGenotypePage::DoDataExchange(CDataExchange* pDX)
{
    // The former value is put back at the end rather than FALSE, because this can run inside
    // OnInitDialog, where the flag must stay on after the exchange.
    const BOOL writing = m_bWriting;
    m_bWriting = TRUE;
    CAnimalEntryPage::DoDataExchange(pDX);
    for (size_t i = 0; i < std::size(kRows); ++i)
        ExchangeText(pDX, kRows[i].control, kRows[i].field, &m_edits[i], nullptr);
    // Only loading posts a refresh from here; saving leaves the edits' texts as they are.
    if (!pDX->m_bSaveAndValidate) PostRefresh();
    m_bWriting = writing;
}

// Shows the record's six genotypes in the edits, dropping any text not yet in the record. It posts
// no refresh, since the flag silences the change notices; callers post one themselves.
void CAnimalGenotypePage::ReloadEdits()
{
    CRecord* record = GetRecord();
    if (!record) return;
    const BOOL writing = m_bWriting;
    m_bWriting = TRUE;
    for (size_t i = 0; i < std::size(kRows); ++i)
        SetDlgItemText(kRows[i].control, AnimalText(*record, kRows[i].field));
    m_bWriting = writing;
}

// Posting lets the current handler finish before the phenotype is computed, so a caller may still
// change the record or edits after this call. Without a window it does nothing.
void CAnimalGenotypePage::PostRefresh()
{
    if (GetSafeHwnd()) PostMessage(kRefreshPhenotypeMessage);
}

void CAnimalGenotypePage::OnGenotypeChanged()
{
    if (!m_bWriting) PostRefresh();
}

// Copies the edits into the record first, because the phenotype is computed from the record and
// not from the controls. Typing thus reaches the record without UpdateData.
LRESULT CAnimalGenotypePage::OnRefreshPhenotype(WPARAM, LPARAM)
{
    CRecord* record = GetRecord();
    if (!record) return 0;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        CString text;
        GetDlgItemText(kRows[i].control, text);
        record->SetFieldText(kRows[i].field, text);
    }
    // When the genetics cannot be used, the reason takes the phenotype's place in the display. The
    // assumed part then stays empty and its text is left out.
    CString phenotype = CheckGeneticsAvailable(), assumed;
    if (phenotype.IsEmpty()) phenotype = GetPhenotypeText(*record, PhenotypeVisible, false, &assumed);
    CString display;
    display.Format(LoadedString(IDS_GENOTYPE_DISPLAY), LPCTSTR(phenotype));
    if (!assumed.IsEmpty()) {
        CString more;
        more.Format(LoadedString(IDS_GENOTYPE_DISPLAY_ASSUMED), LPCTSTR(assumed));
        display += more;
    }
    SetDlgItemText(IDC_GENOTYPE_PHENOTYPE, display);
    return 0;
}

// Reads back what the last finished refresh displayed; a refresh still waiting in the message
// queue is not in it yet.
CString CAnimalGenotypePage::GetPhenotypeDisplay() const
{
    CString text;
    GetDlgItemText(IDC_GENOTYPE_PHENOTYPE, text);
    return text;
}

// Replaces all six genotypes with the breed's defaults, empty ones included, so a row without a
// default is cleared. Nothing changes when the animal has no breed, the breed is not found, or its
// defaults are per sex and the sex is empty.
BOOL CAnimalGenotypePage::SetToBreedDefault()
{
    CRecord* record = GetRecord();
    if (!record) return FALSE;
    const CString type = AnimalText(*record, kType);
    if (type.IsEmpty()) {
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(TermText(IDS_GENOTYPE_NO_TYPE_TO_LOAD)));
        return FALSE;
    }
    CBreedDefaults defaults;
    if (!defaults.Fetch(type)) {
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(TermTextWith(IDS_GENOTYPE_NO_BREED_TO_LOAD, type)));
        return FALSE;
    }
    const BOOL sexKnown = !record->IsFieldEmpty(kSex, CFieldType::kCurrentValues);
    if (defaults.sexSpecific && !sexKnown) {
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(TermTextWith(IDS_GENOTYPE_SEX_FOR_LOAD, type)));
        return FALSE;
    }
    // The 2 given for an empty sex never picks the female column here: per-sex defaults with an
    // unknown sex were refused above, and otherwise the column is 0.
    const int column = CBreedDefaults::Column(defaults.sexSpecific,
                                              record->GetFieldInt(kSex, 2, CFieldType::kCurrentValues));
    BOOL anyValue = FALSE;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const CString& value = defaults.texts[3 * i + size_t(column)];
        record->SetFieldText(kRows[i].field, value);
        anyValue = anyValue || !value.IsEmpty();
    }
    // The refresh copies the edits into the record, so they must show the new defaults before it
    // runs, or the old texts would replace them.
    ReloadEdits();
    PostRefresh();
    if (!anyValue)
        ShowInfoMsg("NoBreedDefaultGenotypes", 0, "%s",
                    LPCTSTR(TermTextWith(IDS_GENOTYPE_NO_DEFAULTS, type)));
    return TRUE;
}

// Stores the animal's genotypes in one column of the breed's defaults: the common one, or that of
// its sex when the defaults are per sex. UpdateData comes first so that the record holds what the
// edits show.
BOOL CAnimalGenotypePage::SaveAsBreedDefault()
{
    if (!UpdateData(TRUE)) return FALSE;
    CRecord* record = GetRecord();
    if (!record) return FALSE;
    const CString type = AnimalText(*record, kType);
    if (type.IsEmpty()) {
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(TermText(IDS_GENOTYPE_NO_TYPE_TO_SAVE)));
        return FALSE;
    }
    CBreedDefaults defaults;
    // The defaults are fetched even though they are about to change: all 18 texts are written back
    // below, and the 12 of the other two columns must keep their values.
    if (!defaults.Fetch(type)) {
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(TermTextWith(IDS_GENOTYPE_NO_BREED_TO_SAVE, type)));
        return FALSE;
    }
    // Saving an empty genotype would clear the column's defaults, so the user must agree, and the
    // answer offered is No.
    if (GetCombinedGenotype(CAnimalRecordSource(*record)).IsEmpty() &&
        !AskYesNoDefaultNo(nullptr, 0, "%s", LPCTSTR(TermText(IDS_GENOTYPE_REMOVE_DEFAULTS))))
        return FALSE;
    const BOOL sexKnown = !record->IsFieldEmpty(kSex, CFieldType::kCurrentValues);
    if (defaults.sexSpecific && !sexKnown) {
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(TermText(IDS_GENOTYPE_SEX_FOR_SAVE)));
        return FALSE;
    }
    const int column = CBreedDefaults::Column(defaults.sexSpecific,
                                              record->GetFieldInt(kSex, 2, CFieldType::kCurrentValues));
    for (size_t i = 0; i < std::size(kRows); ++i)
        defaults.texts[3 * i + size_t(column)] = AnimalText(*record, kRows[i].field);
    // The per-sex flag is the breed's own and stays as it is.
    return UpdateBreed(type, 18, defaults.requests);
}

// Ends in one of three ways: fields were compared and all agree, nothing could be compared, or
// there are problems. Having no problems is not enough for the good news, so the consistent fields
// are counted too.
void CAnimalGenotypePage::VerifyAgainstBreedFields()
{
    if (!UpdateData(TRUE)) return;
    CRecord* record = GetRecord();
    if (!record) return;
    const CString caption = TermText(IDS_GENOTYPE_VERIFY_CAPTION);
    CStringArray problems, consistent;
    CheckGenotypeRules(*record, problems, &consistent);
    const int count = int(consistent.GetSize());
    if (problems.IsEmpty() && count > 0) {
        CString text;
        text.Format(LoadedString(IDS_GENOTYPE_CONSISTENT), count, LPCTSTR(SubstitutedTerms("~genotype~")),
                    LPCTSTR(JoinLabels(consistent)));
        ShowInfoMsgCaption(nullptr, caption, "%s", LPCTSTR(text));
    } else if (problems.IsEmpty()) {
        ShowWarningMsgEx(nullptr, caption, "%s", LPCTSTR(TermText(IDS_GENOTYPE_NO_BREED_FIELDS)));
    } else {
        ShowErrorList(nullptr, caption, problems, ERRORLIST_REPORT, DescribeConsistentFields(consistent),
                      this);
    }
}

// The text that goes with a problem list, so that the user also sees which fields did agree, or
// that none did.
CString DescribeConsistentFields(const CStringArray& consistent)
{
    return consistent.IsEmpty() ? TermText(IDS_GENOTYPE_NONE_CONSISTENT)
                                : TermText(IDS_GENOTYPE_ALSO_CONSISTENT) + JoinLabels(consistent);
}

// Returns TRUE at once when nothing is wrong; otherwise the user decides whether to go on.
// VerifyAnimalGenotype runs only when CountErrors counts no errors among the rules' problems,
// though other entries may be there already.
BOOL ConfirmAnimalGenotype(CRecord& animal, CWnd* parent)
{
    CStringArray problems, consistent;
    CheckGenotypeRules(animal, problems, &consistent);
    if (CountErrors(problems) == 0) VerifyAnimalGenotype(animal, false, problems);
    if (problems.IsEmpty()) return TRUE;
    return AskContinueAfterErrors(nullptr, TermText(IDS_GENOTYPE_VERIFY_CAPTION), problems,
                                  ERRORLIST_YES_DEFAULT, DescribeConsistentFields(consistent), parent);
}

// Works without a record too, the dialog then getting no document. The refresh is posted however
// the dialog was closed.
void CAnimalGenotypePage::ConfigureGenetics()
{
    CRecord* record = GetRecord();
    CGeneticsConfigDlg dialog(record ? CRegistersDocument::FindHolding(record->m_pRegister) : nullptr,
                              GetParent());
    dialog.DoModal();
    // Another configuration may compute another phenotype.
    PostRefresh();
}

void CAnimalGenotypePage::VerifyAgainstParents()
{
    if (!UpdateData(TRUE)) return;
    CRecord* record = GetRecord();
    if (!record) return;
    const CString caption = TermText(IDS_GENOTYPE_PARENTS_CAPTION);
    CStringArray problems;
    CMatingOutcomeTable possible;
    VerifyAnimalGenotype(*record, true, problems, &possible);
    if (problems.IsEmpty()) {
        ShowInfoMsgCaption(nullptr, caption, "%s", LPCTSTR(TermText(IDS_GENOTYPE_PARENTS_CONSISTENT)));
        return;
    }
    // Without possible outcomes there is nothing to offer, so the problems are only reported;
    // otherwise the user is asked whether to view the outcomes.
    if (possible.GetOutcomeCount() == 0) {
        ShowErrorList(nullptr, caption, problems, ERRORLIST_REPORT, nullptr, this);
        return;
    }
    if (!AskAfterErrors(nullptr, caption, problems, 0, TermText(IDS_GENOTYPE_VIEW_POSSIBLE), this)) return;
    CSingleSelectListDlg list(IDD_CHOOSE_FROM_LIST, this);
    for (int i = 0; i < possible.GetOutcomeCount(); ++i)
        list.m_items.Add(possible.GetOutcome(i).GenotypeText({}));
    list.m_bTextsOnly = TRUE;
    list.SetCaptionF("%s", LPCTSTR(TermText(IDS_GENOTYPE_POSSIBLE_CAPTION)));
    // The list is for viewing only: the choice is not read and the record stays as it is.
    list.DoModal();
}

// Predicts the animal's genotype, lets the user change it in the selection dialog and stores the
// result in the record. The record is written only after the dialog is accepted; each earlier
// return leaves the genotypes as UpdateData put them.
void CAnimalGenotypePage::SelectGenotype()
{
    if (!UpdateData(TRUE)) return;
    CRecord* record = GetRecord();
    const CUserGenetics* config = GetGeneticsConfiguration();
    if (!record || !config) return;
    // The request is made before the prediction because its caption also heads the messages shown
    // before the dialog opens.
    CSelectGenotypeRequest request(GetParent());
    const CString caption = request.m_strCaption;
    request.m_nSex = record->GetFieldInt(kSex, 2, CFieldType::kCurrentValues);
    const CAnimalRecordSource source(*record);
    CAnimalGenotype genotype;
    // A prediction that succeeds but has no genes section is refused as well, since that section
    // is needed for the dialog and for storing.
    CString error;
    if (!PredictGenotype(*config, source, request.m_nSex, GenotypeWithoutText | GenotypeLenientReading,
                         genotype, error) ||
        !genotype.m_pGenesSection) {
        ShowWarningMsgEx(nullptr, caption, "%s", LPCTSTR(error));
        return;
    }
    // The problems a lenient reading let through are the breeder's to accept before choosing.
    CStringArray problems;
    if (!genotype.m_strText.IsEmpty())
        CheckAllelePairs(*genotype.m_pSection, genotype.m_strText, genotype.m_alleles, request.m_nSex,
                         AllelePairsLenient, &problems);
    if (!problems.IsEmpty()) {
        CString joined;
        // The separator goes only between problems, so two of them read "A", then a new line with
        // " - B"; the first gets no dash here.
        for (INT_PTR i = 0; i < problems.GetSize(); ++i)
            joined += (i > 0 ? "\n - " : "") + problems[i];
        CString question;
        question.Format(LoadedString(IDS_GENOTYPE_SELECT_PROBLEMS), LPCTSTR(joined));
        if (!AskYesNoCaption(nullptr, caption, "%s", LPCTSTR(SubstitutedTerms(question)))) return;
    }
    request.m_pRulesSection = genotype.m_pSection;
    request.m_pGenesSection = genotype.m_pGenesSection;
    request.m_genotype = genotype.m_alleles;
    if (!request.Run()) return;
    StoreGenotypeInRecord(*request.m_pGenesSection, request.m_genotype, *record, 0);
    // The stored genotype must reach the edits before the posted refresh copies them back into the
    // record.
    ReloadEdits();
    PostRefresh();
}

void CAnimalGenotypePage::OnGenotypeCommand(UINT nId)
{
    CGenotypeCommand(this, nId).Run();
    UpdateControlsOnIdle();
}

void CAnimalGenotypePage::OnUpdateGenotypeCommand(CCmdUI* pCmdUI)
{
    CGenotypeCommand(this, pCmdUI->m_nID).UpdateUI(pCmdUI);
}
