/*
 * Carries one tagging request from the choice of records to the report of the counts.
 * DoDataExchange moves the choices between the controls and the members; OnOK then collects the
 * chosen records, searches their relatives behind a progress window, tags the animals found and
 * shows the result. The chosen records may be matings or trial matings, but the relatives are
 * looked up and tagged in the animal register of the same table, so two registers are in play
 * throughout OnOK.
 */
#include "records/animals/gui/TagRelativesDlg.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/WaitCursor.h"
#include "records/animals/AnimalSchema.h"
#include "records/animals/RelativesTagging.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingSchema.h"
#include "resources/animal_relatives.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/dialogs/ProgressWnd.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTagRelativesDlg, CDatabaseDialog)

namespace {

// Above this many animals to tag the wait cursor shows.
constexpr int kWaitCursorTags = 1000;

constexpr UINT kPluralTextControls[] = {IDC_TAG_WHICH_RECORDS, IDC_TAG_WHICH_RELATIVES, IDC_TAG_SHARED_BY_TWO,
                                        IDC_TAG_SHARED_BY_ALL};

CString TypeNoun(const CRegister& reg, BOOL plural)
{
    const CRecordSchema* schema = reg.GetSchema();
    // Without a schema the noun is empty, and the "%s" in a text is simply removed.
    if (!schema) return CString();
    return SubstitutedTerms(plural ? schema->m_strPluralName : schema->m_strSingularName);
}

// The links through which a mating's or trial mating's pair is read; none for the animals themselves.
CRelativesSearch SearchFor(const CRegister& chosen)
{
    CRelativesSearch search;
    if (chosen.GetTypeIndex() == kMatingTypeIndex) {
        search.fatherField = mating_fields::kFather;
        search.motherField = mating_fields::kMother;
    } else if (chosen.GetTypeIndex() == kTrialMatingTypeIndex) {
        search.fatherField = trial_mating_fields::kFather;
        search.motherField = trial_mating_fields::kMother;
    }
    return search;
}

} // namespace

CTagRelativesDlg::CTagRelativesDlg(BOOL ancestors, UINT nIDTemplate, CWnd* pParent, CRecordIndex* pIndex,
                                   int nRecord, int nScopeKind)
    : CDatabaseDialog(nIDTemplate, pParent, pIndex, nRecord, nScopeKind), m_bAncestors(ancestors)
{
}

BOOL CTagRelativesDlg::OnInitDialog()
{
    const BOOL result = CDatabaseDialog::OnInitDialog();
    if (m_pRegister) {
        // The resource text is the program's own; the noun is the user's, put in after reading it.
        const CString plural = TypeNoun(*m_pRegister, TRUE);
        for (UINT id : kPluralTextControls) {
            // A control that the dialog's template does not have is passed over, so one list can
            // serve both templates.
            if (!GetDlgItem(int(id))) continue;
            CString text;
            GetDlgItemText(int(id), text);
            text.Replace("%s", plural);
            SetDlgItemText(int(id), text);
        }
    }
    return result;
}

void CTagRelativesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDatabaseDialog::DoDataExchange(pDX);
    // The spin range is set only on the way to the controls and uses the same limits as the check
    // below, so the arrows can't reach a number that OK would refuse.
    if (!pDX->m_bSaveAndValidate) {
        if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_TAG_GENERATIONS_SPIN)))
            spin->SetRange32(kLeastGenerations, kMostGenerations);
    }
    DDX_Text(pDX, IDC_TAG_GENERATIONS, m_nGenerations);
    // With the limits 1 and 100, an entry of 0 or 101 makes UpdateData fail in OnOK, and the
    // dialog stays open.
    DDV_MinMaxInt(pDX, m_nGenerations, kLeastGenerations, kMostGenerations);
    // The buttons stand in the group in the order of the choices: all, two or more, all of them.
    m_nWhichToTag = std::clamp(m_nWhichToTag, int(kTagAllLocated), int(kTagSharedByAll));
    // The clamp above gives this a valid button index: a member holding -1 would select the first
    // choice, all located animals.
    DDX_Radio(pDX, IDC_TAG_ALL_LOCATED, m_nWhichToTag);
    // The choice between all and common ancestors is exchanged only when the template has its
    // buttons; otherwise the member keeps its value.
    if (GetDlgItem(IDC_TAG_ALL_ANCESTORS)) {
        int common = m_bCommonAncestorsOnly ? 1 : 0;
        DDX_Radio(pDX, IDC_TAG_ALL_ANCESTORS, common);
        // Only the second button, index 1, means common ancestors; no button pressed reads as
        // FALSE.
        m_bCommonAncestorsOnly = common == 1;
    }
}

std::vector<int> CTagRelativesDlg::CollectChosenRecords()
{
    std::vector<int> records;
    for (int r = m_scope.First(FALSE); r != CRecordIterator::kNoRecord; r = m_scope.Next())
        records.push_back(r);
    // std::unique drops only neighbouring duplicates, so the sort must come first: 7, 3, 7 becomes
    // 3, 7, 7 and then 3, 7.
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

void CTagRelativesDlg::OnOK()
{
    if (!UpdateData(TRUE) || !m_pRegister || !m_pRegister->GetTable()) return;
    CRegister* animals = m_pRegister->GetTable()->GetAt(kAnimalTypeIndex);
    if (!animals) return;
    const std::vector<int> records = CollectChosenRecords();
    // The chosen records have been copied out before this question, so a change it makes to the
    // tags can't alter which records are searched. A refusal leaves the dialog open.
    if (!animals->AskUntagPrevious()) return;

    CRelativesSearch search = SearchFor(*m_pRegister);
    search.ancestors = m_bAncestors;
    search.generations = m_nGenerations;
    // For descendants the common ancestors choice is dropped, whatever the member holds.
    search.commonAncestorsOnly = m_bAncestors && m_bCommonAncestorsOnly;

    CRecordSet result;
    int failed = CRecordSet::kNoRecord;
    int end;
    {
        CProgressWnd progress;
        progress.Show(this, 0, nullptr, LoadedString(IDS_RELATIVES_TAGGING), PW_BUTTON | PW_PROGRESS);
        // The upper end is at least 1, so an empty choice of records still gives the bar a proper
        // range.
        progress.SetRange(0, std::max(int(records.size()), 1));
        end = RunRelativesSearch(*animals, *m_pRegister, records, search, m_nWhichToTag, result, failed,
                                 [&progress](int position) {
                                     // Positions are shown one higher than reported, so 0 already
                                     // moves the bar to 1. The result turns false once the user
                                     // has cancelled.
                                     progress.SetPos(position + 1);
                                     return !progress.m_bCancelled;
                                 });
        progress.Close();
    }
    // Only this ending returns before tagging; after any other, whatever `result` holds is tagged.
    // `failed` is a record of the chosen register, not of the animals, so its name is read from
    // m_pRegister.
    if (end == kRelativesRunAncestorError) {
        ShowWarningMsgEx(nullptr, GetCaption(), LoadedString(IDS_RELATIVES_ANCESTOR_ERROR),
                         LPCTSTR(m_pRegister->GetRecordName(failed)));
        return;
    }

    CTagCounts counts;
    {
        std::unique_ptr<CWaitCursor> wait;
        // The cursor object exists only for large results, 1001 animals or more, and its scope
        // ends before the message appears.
        if (result.GetCount() > kWaitCursorTags) wait = std::make_unique<CWaitCursor>();
        counts = TagLocatedAnimals(*animals, result);
    }
    // The views are told before the message is shown, so they need not wait for the user to close
    // it.
    if (m_pDocument) m_pDocument->NotifyViews();
    // The nouns come from the animal register, since animals are what was tagged even when matings
    // were chosen.
    const CString message =
        FormatTaggedRelativesMessage(counts, TypeNoun(*animals, FALSE), TypeNoun(*animals, TRUE));
    ShowInfoMsgCaption(m_bAncestors ? "TaggedAncestorsMsg" : "TaggedDescendantsMsg", GetCaption(), "%s",
                       LPCTSTR(message));
    EndDialog(IDOK);
}

void OpenTagRelativesDlg(BOOL ancestors, CRecordIndex& activeIndex, int r, CWnd* pParent)
{
    // The template is picked from the same flag that OnOK takes the search direction from, so the
    // two must agree.
    CTagRelativesDlg dialog(ancestors, ancestors ? IDD_TAG_ANCESTORS : IDD_TAG_DESCENDANTS, pParent,
                            &activeIndex, r, CRecordIterator::kAsSelected);
    dialog.DoModal();
}
