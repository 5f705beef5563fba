// A lookup database's standard record sets: the first use, which fills a new database from a set the
// user picks parts of, and the records of the numbered default slots that other features rely on.

#include "lookupfiles/LookupDatabase.h"

#include "lookupfiles/LookupTexts.h"
#include "lookupfiles/StandardRecordSet.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "pictures/BusyProgress.h"
#include "resources/lookup.h"
#include "resources/lookup_editor.h"
#include "store/records/Record.h"

#include <algorithm>
#include <utility>

namespace {

constexpr UINT kInitAnimation = 103;
constexpr UINT kInitPlainStyle = ProgressIcon;
constexpr UINT kInitSmoothStyle = ProgressBar | ProgressIcon | ProgressSmoothBar | ProgressMessageLine;

// A function-local static is constructed at the first call, so a chooser can be installed while
// the program's other static objects are still starting. The same chooser serves every lookup
// database.
CLookupDatabase::SetChooser& InstalledSetChooser()
{
    static CLookupDatabase::SetChooser chooser;
    return chooser;
}

} // namespace

// Returns the chooser that was installed before, so a caller can put it back later. With an empty
// chooser installed, ChooseStandardSet takes the first set without asking.
CLookupDatabase::SetChooser CLookupDatabase::SetStandardSetChooser(SetChooser chooser)
{
    return std::exchange(InstalledSetChooser(), std::move(chooser));
}

// Only the address of the set is kept, so the set must outlive its use by this database. The order
// of the calls matters: the first set added is the one taken when nobody is asked.
void CLookupDatabase::AddStandardSet(const CString& name, CStandardRecordSet& set)
{
    set.SetName(name);
    m_standardSets.push_back(&set);
}

CStandardRecordSet* CLookupDatabase::FindStandardSet(const CString& name) const
{
    for (CStandardRecordSet* set : m_standardSets)
        if (set->GetName() == name) return set;
    return nullptr;
}

// Null means that there are no sets or that the answer was out of range, which callers treat as a
// cancel. The names are listed in the order of m_standardSets, so the answer is an index into it:
// with three sets, 2 gives the last one, while -1 or 3 gives null.
CStandardRecordSet* CLookupDatabase::ChooseStandardSet()
{
    if (m_standardSets.empty()) return nullptr;
    if (m_standardSets.size() == 1 || !InstalledSetChooser()) return m_standardSets.front();
    CStringArray names;
    for (const CStandardRecordSet* set : m_standardSets)
        names.Add(set->GetName());
    const int chosen = InstalledSetChooser()(*this, names);
    return chosen >= 0 && chosen < int(m_standardSets.size()) ? m_standardSets[size_t(chosen)] : nullptr;
}

// The result is the answer turned round: a yes to the question gives FALSE, which ends the set-up.
BOOL CLookupDatabase::AskToGoOnWithSetUp()
{
    // Formatted before the terms are substituted: the names are the record type's own.
    CString question;
    question.Format(LoadedString(IDS_LOOKUP_CANCEL_SETUP), LPCTSTR(m_strPluralName),
                    LPCTSTR(m_strPluralName));
    return !UserAskYesNo(SubstitutedTerms(question), EAnswer::no);
}

void CLookupDatabase::InitialiseFromStandardSet()
{
    // Without this test the loop below would never get a set and would ask its question again and
    // again.
    if (m_standardSets.empty()) return;
    CStandardRecordSet* set = nullptr;
    while (!(set = ChooseStandardSet()))
        if (!AskToGoOnWithSetUp()) return;
    // Recorded here because GetDefaultSlotValues looks in the set of this name first; it is
    // emptied again if the user gives up while picking options, so that an abandoned set is not
    // preferred.
    m_strChosenSetName = set->GetName();
    CStringArray selected;
    for (;;) {
        set->SelectOptions(selected, *this);
        if (!selected.IsEmpty()) break;
        if (!AskToGoOnWithSetUp()) {
            m_strChosenSetName.Empty();
            return;
        }
    }
    CString message;
    // Here the terms are substituted before the title is put in, so the title itself is left as it
    // is.
    message.Format(SubstitutedTerms(LoadedString(IDS_LOOKUP_INITIALISING)), LPCTSTR(m_strSingularTitle));
    if (AddStandardRecords(*set, selected, message)) OnSaveDocument(m_strFilePath);
}

// A cancel at either step ends the call without a further question. m_strChosenSetName is not
// changed, so the default slots go on following the set chosen at first use.
BOOL CLookupDatabase::AddMoreStandardRecords()
{
    CStandardRecordSet* set = ChooseStandardSet();
    if (!set) return FALSE;
    CStringArray selected;
    set->SelectOptions(selected, *this);
    if (selected.IsEmpty()) return FALSE;
    if (!AddStandardRecords(*set, selected, LoadedString(IDS_LOOKUP_ADDING_RECORDS))) return FALSE;
    // AddStandardRecords sets this count to 0 before it adds, so it covers this run alone.
    if (m_nOwnRecordsKept > 0) {
        CString message;
        if (m_nOwnRecordsKept == 1)
            message.Format(LoadedString(IDS_LOOKUP_OWN_RECORD_KEPT), LPCTSTR(m_strPluralName),
                           LPCTSTR(m_strSingularName));
        else
            message.Format(LoadedString(IDS_LOOKUP_OWN_RECORDS_KEPT), m_nOwnRecordsKept,
                           LPCTSTR(m_strPluralName), LPCTSTR(m_strPluralName));
        GetUiServices().ShowMessage(message, kMessageBoxInformation, 0);
    }
    return TRUE;
}

BOOL CLookupDatabase::AddStandardRecords(CStandardRecordSet& set, const CStringArray& selected,
                                         const CString& message)
{
    const int count = set.CountSelectedRecords(selected);
    // A display is made when many records are selected or when the set itself has many rows. If it
    // cannot be shown the pointer is reset, and NoteStandardRecordAdded then only counts.
    if (count > kInitProgressRows || set.GetRowCount() > kInitProgressSetRows) {
        m_nTotalToAdd = count;
        m_nAddedSoFar = 0;
        m_pProgress = CreateBusyProgressDisplay();
        const UINT style = count > kInitSmoothBarRows ? kInitSmoothStyle : kInitPlainStyle;
        if (m_pProgress && !m_pProgress->Show(nullptr, kInitAnimation, nullptr, message, style))
            m_pProgress.reset();
    }
    m_nOwnRecordsKept = 0;
    // The flag has to cover the whole update: CLookupRecord::MarkUserDefined leaves records
    // unmarked while the database is initialising, and a standard record committed outside that
    // time would count as the user's own.
    m_bInitialising = TRUE;
    BeginUpdate(0);
    const BOOL added = set.AddSelectedRecords(*this, selected);
    EndUpdate(added);
    m_bInitialising = FALSE;
    m_pProgress.reset();
    if (added) AfterLoad();
    return added;
}

void CLookupDatabase::NoteStandardRecordAdded()
{
    ++m_nAddedSoFar;
    if (!m_pProgress) return;
    m_pProgress->SetRange(m_nAddedSoFar, m_nTotalToAdd);
    CString count;
    count.Format(LoadedString(IDS_LOOKUP_PROGRESS_COUNT), m_nAddedSoFar, m_nTotalToAdd);
    m_pProgress->SetMessage(count);
    m_pProgress->PumpMessages();
}

// Slots are numbered from 1 and texts from 0, so slot 1 is texts[0]. Texts already filled are
// passed over, so repeated calls only fill gaps and an earlier set wins over a later one. Within a
// slot the first row whose record exists and has a text in the report field is taken.
void CLookupDatabase::FillSlotsFromDatabase(CStandardRecordSet& set, CStringArray& texts, int reportField)
{
    for (int k = 1; k <= texts.GetSize(); ++k) {
        if (!texts[k - 1].IsEmpty()) continue;
        std::vector<int> rows;
        set.GetSlotRows(k, rows);
        for (int row : rows) {
            const int r = set.FindRowRecord(row, *this);
            CRecord* record = r == kNoRecord ? nullptr : m_register.GetRecord(r);
            const CString text = record ? GetLookupFieldText(*record, reportField) : CString();
            if (text.IsEmpty()) continue;
            texts[k - 1] = text;
            break;
        }
    }
}

// Looks for existing records first, in the chosen set and then in the others, and adds standard
// records only for slots still empty. A text can still be empty on return, when the source set has
// no row for the slot or its row gives no text.
void CLookupDatabase::GetDefaultSlotValues(CStringArray& texts, int slots, int reportField, CString& added)
{
    texts.RemoveAll();
    added.Empty();
    slots = std::min(slots, CStandardRecordSet::kSlotCount);
    for (int k = 0; k < slots; ++k)
        texts.Add(CString());
    if (m_standardSets.empty()) return;
    CStandardRecordSet* chosen = FindStandardSet(m_strChosenSetName);
    if (chosen) FillSlotsFromDatabase(*chosen, texts, reportField);
    for (CStandardRecordSet* set : m_standardSets)
        if (set != chosen) FillSlotsFromDatabase(*set, texts, reportField);
    CStandardRecordSet& source = chosen ? *chosen : *m_standardSets.front();

    BOOL changed = FALSE;
    BeginUpdate(0);
    for (int k = 1; k <= slots; ++k) {
        if (!texts[k - 1].IsEmpty()) continue;
        std::vector<int> rows;
        source.GetSlotRows(k, rows);
        if (rows.empty()) continue;
        int r = kNoRecord;
        if (!source.AddOrUpdateRow(rows.front(), *this, r)) continue;
        // Noted even if the report field turns out to be empty, because the register has changed
        // and must be saved.
        changed = TRUE;
        CRecord* record = m_register.GetRecord(r);
        const CString text = record ? GetLookupFieldText(*record, reportField) : CString();
        if (!text.IsEmpty()) texts[k - 1] = text;
        CString line;
        line.Format("%s: '%s'", LPCTSTR(m_strSingularTitle), LPCTSTR(text));
        added += (added.IsEmpty() ? "" : "\n") + line;
        // The new record may serve other slots too.
        FillSlotsFromDatabase(source, texts, reportField);
    }
    EndUpdate(changed);
    if (!changed) return;
    OnSaveDocument(m_strFilePath);
    AfterLoad();
}
