/*
 * Turns the Prefixes text of contacts into cattery names and uses them in three ways: to collect
 * names for the link questions, to look a contact up by name, and to report names held twice.
 * CommitUpdate starts a fresh pending list; AfterRecordsChanged adds to it, runs both question
 * passes over it and then empties it. The look-up index is built on first use and built anew as a
 * whole once m_bIndexValid has gone false. The duplicate check walks the register with a map of
 * its own and leaves that index alone.
 */
#include "records/contacts/ContactHook.h"

#include "persist/UiServices.h"
#include "records/contacts/ContactFields.h"
#include "resources/contact_catteries.h"
#include "store/records/RecordSet.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "text/AnsiChars.h"
#include "text/Split.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CContactHook, CRegisterHook)

namespace {

// Above this many contacts the index build shows the wait cursor.
constexpr int kCatteryIndexWaitThreshold = 100;
// The duplicate check releases the loaded clusters after every this many contacts.
constexpr int kCatteryCheckReleaseInterval = 100;

// A contact's Prefixes text as the value set holds it; empty for a field without a value. The record
// is not unpacked when it is not loaded, and is pinned while it is read when it is.
CString StoredPrefixes(CRegister& reg, int r, int valueSet)
{
    CFieldValueRef value(reg, r, contact_fields::kPrefixes, valueSet);
    CString text;
    if (!value.IsEmpty() && value.Get()) value.Get()->GetEntryText(text, *reg.GetSchema());
    return text;
}

// Shared by the index and the duplicate check, so both take "Blue Moon" and "BLUE MOON" for one
// name. A look-up has to form its key here too, or it misses.
std::string CatteryKey(const CString& name)
{
    CString upper = name;
    MakeUpperAnsi(upper);
    return std::string(LPCTSTR(upper));
}

int CountBlanks(const CString& text)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == ' ') ++count;
    return count;
}

// Shows the wait cursor while it lives, when asked to.
class CCatteryWaitCursor
{
public:
    explicit CCatteryWaitCursor(bool shown) : m_bShown(shown)
    {
        if (m_bShown) GetUiServices().BeginWaitCursor();
    }
    ~CCatteryWaitCursor()
    {
        if (m_bShown) GetUiServices().EndWaitCursor();
    }
    // A copy would end the wait cursor a second time.
    CCatteryWaitCursor(const CCatteryWaitCursor&) = delete;
    CCatteryWaitCursor& operator=(const CCatteryWaitCursor&) = delete;

private:
    bool m_bShown;
};

} // namespace

void CContactHook::SplitCatteryNames(LPCTSTR prefixes, CStringArray& names)
{
    // Callers reuse one array from contact to contact, so the names of the previous one must go
    // first.
    names.RemoveAll();
    SplitStringAt(prefixes, names, ',');
    RemoveEmptyStrings(names);
}

void CContactHook::RollBackUpdate(const CRecordSet& added, const CRecordSet& changed)
{
    CRegisterHook::RollBackUpdate(added, changed);
    // The index may have been built from values that the rollback takes back.
    m_bIndexValid = FALSE;
}

void CContactHook::CommitUpdate(int mode, const CRecordSet& added, const CRecordSet& changed)
{
    if (mode == 1) return;
    // Drops names left by an earlier bracket, which would otherwise be asked about along with this
    // one's.
    ClearPending();
    CollectCatteryNames(added, changed);
}

void CContactHook::AfterRecordsChanged(int mode, const CRecordSet& added, const CRecordSet& changed)
{
    if (mode == 1) return;
    CollectCatteryNames(added, changed);
    // Both passes work on the same pending names, so the lists are emptied after the second.
    OfferLinks(FALSE);
    OfferLinks(TRUE);
    ClearPending();
}

void CContactHook::CollectCatteryNames(const CRecordSet& added, const CRecordSet& changed)
{
    CRegister& reg = *m_pRegister;
    CStringArray oldNames, newNames;
    for (int r = changed.NextMember(0); r != CRecordSet::kNoRecord; r = changed.NextMember(r + 1)) {
        // The committed record carries the values it had when the bracket began as its second set.
        const CString before = StoredPrefixes(reg, r, CFieldType::kSecondValueSet);
        const CString now = StoredPrefixes(reg, r, CFieldType::kCurrentValues);
        // A text that differs in letter case alone gets past this test, but the comparison below
        // then finds no new name in it.
        if (now == before || now.IsEmpty()) continue;
        SplitCatteryNames(before, oldNames);
        SplitCatteryNames(now, newNames);
        // From "Alpha,Beta" to "beta,Gamma" just Gamma is appended: beta matches an old name
        // without regard to case.
        for (INT_PTR i = 0; i < newNames.GetSize(); ++i) {
            bool known = false;
            for (INT_PTR j = 0; j < oldNames.GetSize() && !known; ++j)
                known = newNames[i].CompareNoCase(oldNames[j]) == 0;
            if (!known) AppendPending(newNames[i], r);
        }
    }
    for (int r = added.NextMember(0); r != CRecordSet::kNoRecord; r = added.NextMember(r + 1)) {
        SplitCatteryNames(StoredPrefixes(reg, r, CFieldType::kCurrentValues), newNames);
        for (INT_PTR i = 0; i < newNames.GetSize(); ++i)
            AppendPending(newNames[i], r);
    }
}

// The two arrays run in parallel: entry i of one belongs to entry i of the other, so they must
// grow and be emptied together.
void CContactHook::AppendPending(const CString& name, int contact)
{
    m_pendingNames.Add(name);
    m_pendingContacts.Add(DWORD(contact));
}

void CContactHook::ClearPending()
{
    m_pendingNames.RemoveAll();
    m_pendingContacts.RemoveAll();
}

void CContactHook::BuildCatteryIndex()
{
    m_bIndexValid = FALSE;
    m_nWidestName = 0;
    m_catteryIndex.clear();
    CRegister& reg = *m_pRegister;
    CCatteryWaitCursor wait(reg.GetRecordCount() > kCatteryIndexWaitThreshold);
    CStringArray names;
    int visited = 0;
    for (int r = reg.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
         r = reg.m_allocated.NextMember(r + 1)) {
        SplitCatteryNames(StoredPrefixes(reg, r, CFieldType::kCurrentValues), names);
        for (INT_PTR i = 0; i < names.GetSize(); ++i) {
            // A later contact of the same name replaces an earlier one.
            m_catteryIndex[CatteryKey(names[i])] = r;
            // "Blue Moon Cats" has two blanks and so raises the maximum to at least 2.
            m_nWidestName = std::max(m_nWidestName, CountBlanks(names[i]));
        }
        if (++visited % kCatteryCheckReleaseInterval == 0) reg.ReleaseLoadedClusters(FALSE);
    }
    m_bIndexValid = TRUE;
}

int CContactHook::FindContactByCatteryName(LPCTSTR name)
{
    // An empty name is answered without building the index.
    if (!name || !*name) return CRegister::kNoRecord;
    if (!m_bIndexValid) BuildCatteryIndex();
    const auto found = m_catteryIndex.find(CatteryKey(name));
    return found == m_catteryIndex.end() ? CRegister::kNoRecord : found->second;
}

int CContactHook::GetMaxCatteryNameSpaces()
{
    if (!m_bIndexValid) BuildCatteryIndex();
    return m_nWidestName;
}

void CContactHook::GetCheckTitle(CDWordArray& checkBits, CStringArray& titles)
{
    checkBits.Add(kDuplicateCatteryCheck);
    titles.Add(SubstitutedTerms(LoadedString(IDS_CATTERY_CHECK_TITLE)));
}

int CContactHook::RunCheck(CCheckProgress& progress, DWORD chosenChecks, CStringArray& log)
{
    CRegister& reg = *m_pRegister;
    // A check that was not chosen still moves the progress on by the whole record count, though no
    // record is read.
    if (!(chosenChecks & kDuplicateCatteryCheck)) {
        progress.Advance(reg.GetRecordCount());
        return 1;
    }
    const CString finding = LoadedString(IDS_CATTERY_DUPLICATE);
    std::unordered_map<std::string, int> holders;
    CStringArray names;
    int visited = 0;
    for (int r = reg.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
         r = reg.m_allocated.NextMember(r + 1)) {
        progress.Advance(1);
        if (progress.IsCancelled()) return 0;
        SplitCatteryNames(StoredPrefixes(reg, r, CFieldType::kCurrentValues), names);
        for (INT_PTR i = 0; i < names.GetSize(); ++i) {
            // emplace keeps the first holder: when contacts 3, 7 and 9 share a name, the log gets
            // two lines, 7 against 3 and 9 against 3. The look-up index keeps the last holder
            // instead.
            const auto [place, inserted] = holders.emplace(CatteryKey(names[i]), r);
            if (inserted) continue;
            // Formatted before the terms go in: a term may hold "%".
            CString line;
            line.Format(finding, LPCTSTR(reg.GetRecordName(r)), LPCTSTR(reg.GetRecordName(place->second)),
                        LPCTSTR(names[i]));
            log.Add(SubstitutedTerms(line));
        }
        if (++visited % kCatteryCheckReleaseInterval == 0) reg.ReleaseLoadedClusters(FALSE);
    }
    return 1;
}
