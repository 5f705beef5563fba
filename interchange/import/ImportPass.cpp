// One pass of an import: collecting the values of each import record, the commands that take it on,
// and the counts of what the pass added and updated.

#include "interchange/import/ImportPass.h"

#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportSession.h"
#include "resources/imports.h"
#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

#include <algorithm>
#include <numeric>

CImportPass::CImportPass(CImportSession& session) : m_session(session)
{
    // The session points at the pass now running; the destructor takes the pointer back only if no
    // later pass has replaced it.
    m_session.m_pProgress = this;
    m_session.m_valueNotes.BeginPass();
}

CImportPass::~CImportPass()
{
    if (m_session.m_pProgress == this) m_session.m_pProgress = nullptr;
}

void CImportPass::AddFieldValue(CRegister* reg, CFieldType* value, int linkId, const CImportFileText* file)
{
    // Any value, also one of a linked record, sets the register. ImportCurrentRecord takes a null
    // register as the sign that the record gave no value.
    m_pCurrentRegister = reg;
    // The option may also hold 2 (not given), which counts as off here.
    m_values.Add(value, linkId, m_session.GetOptions().m_bRemoveAccents == 1, file);
}

BOOL CImportPass::ReadNextImportRecord(BOOL& error)
{
    error = FALSE;
    // The record being read has its number already: what its reading notes names it.
    ++m_nRecordNumber;
    if (m_session.ReadNextRecord(error)) return TRUE;
    --m_nRecordNumber;
    return FALSE;
}

CString CImportPass::GetRecordNumberText() const
{
    CString text;
    text.Format(LoadedString(IDS_IMPORT_RECORD_NUMBER), m_nRecordNumber);
    return text;
}

void CImportPass::ClearCurrentRecord()
{
    m_values.Clear();
    m_pCurrentRegister = nullptr;
    m_nMatchedRecord = kNoRecord;
    m_bMatchedBySameText = FALSE;
}

BOOL CImportPass::Fail()
{
    // With automatic mode off, a retry of the same record asks its clash question instead of
    // merging unasked. The constant FALSE lets callers leave with "return Fail()".
    m_session.m_bAutomaticMode = FALSE;
    return FALSE;
}

// The steps run from completing and matching to the clash answer, the links and the write. A step
// that fails leaves the record current, so the user can try again from the top.
BOOL CImportPass::ImportCurrentRecord()
{
    // A record that gave no value has nothing to write.
    if (!m_pCurrentRegister) {
        ++m_tally.m_skipped[kSkippedWithoutValue];
        SetValuesFate(-1, CImportValueNotes::kRecordSkipped);
        return TRUE;
    }
    // Kept local until the record is written, so a failed attempt adds no title to the session.
    // Values are completed first because the match reads the same list.
    std::vector<CImportNewTitle> unknownTitles;
    CompleteValues(unknownTitles);
    if (!MatchCurrentRecord()) return Fail();
    // The answer that stands for a record without a match; the clash question replaces it only
    // when a stored record was found.
    int answer = OverwriteExisting;
    if (m_nMatchedRecord != kNoRecord) {
        // A key matched by the very text that named the record before is no key that may name another.
        const INT_PTR lostKey =
            m_bMatchedBySameText
                ? -1
                : m_values.FindLostLetters(m_pCurrentRegister->GetSchema()->m_uniqueKeyFields, 0);
        // Must come before DecideClash, which in automatic mode answers MergePreferExisting and
        // would merge the record into the match.
        if (lostKey >= 0 && m_session.m_bAutomaticMode) {
            SetAside(lostKey);
            return TRUE;
        }
        // Whatever the mode: two texts of one file are two records, whatever the question would offer.
        if (SetAsideIfSpelledAlike()) return TRUE;
        if (!DecideClash(answer, lostKey)) return Fail();
        // Nothing is written, but the stored record is still noted as met by these key texts, as
        // the matcher looks up a later record whose key lost letters by its text.
        if (answer == IgnoreImported) {
            LeftUnchanged(m_nRecordNumber);
            MeetRecord(*m_pCurrentRegister, m_nMatchedRecord, KeyTexts(0), TRUE);
            return TRUE;
        }
    }
    std::vector<CImportResolvedLink> links;
    if (!ResolveLinks(answer, links)) return Fail();
    // Only a record to be added needs its required fields. A link that finds or creates its record
    // counts as given; one left unmade, say for a key that lost letters, does not.
    if (m_nMatchedRecord == kNoRecord) {
        CIdArray provided;
        for (const CImportResolvedLink& link : links)
            if (link.m_nStatus == LinkToExisting || link.m_nStatus == LinkToCreate)
                provided.Add(DWORD(link.m_nLinkId));
        if (!CheckRequiredForImport(0, provided)) return Fail();
    }
    // Links not made are told of only after the write succeeded, so a record that stays for the
    // user is not reported early.
    if (!WriteCurrentRecord(answer, links)) return Fail();
    NoteLinksNotMade(links);
    for (const CImportResolvedLink& link : links)
        if (link.m_nStatus == LinkToExisting)
            if (CRegister* target = GetLinkTargetRegister(*m_pCurrentRegister, link.m_nLinkId))
                MeetRecord(*target, link.m_nRecord, KeyTexts(link.m_nLinkId), TRUE);
    // Added to the titles database only when the import commits.
    for (CImportNewTitle& title : unknownTitles)
        if (std::find(m_session.m_newTitles.begin(), m_session.m_newTitles.end(), title) ==
            m_session.m_newTitles.end())
            m_session.m_newTitles.push_back(std::move(title));
    return TRUE;
}

int CImportPass::AddAll(int rangeStart, int rangeEnd)
{
    // Counts every record ImportCurrentRecord returned TRUE for, including those ignored, set
    // aside or without a value; records before the range are left out.
    int count = 0;
    m_bAddAllRunning = TRUE;
    while (m_bAddAllRunning && m_bHasCurrentRecord && !m_bEnded) {
        m_session.PumpMessages();
        // Pumping messages may have run Cancel or a stop command, so both flags are checked again
        // before the record is touched.
        if (m_bEnded || !m_bAddAllRunning) break;
        // The end shows only once a later record has been read: with rangeEnd 5 the loop stops at
        // record 6, and the rest is tallied as skipped from 6.
        if (rangeEnd > 0 && rangeEnd < m_nRecordNumber) {
            SkipAll();
            break;
        }
        if (rangeStart <= 0 || m_nRecordNumber >= rangeStart) {
            // Leaves without MoveToNext, so the record that failed stays the current one.
            if (!ImportCurrentRecord()) break;
            ++count;
        } else {
            ++m_tally.m_skipped[kSkippedBeforeRange];
            SetValuesFate(-1, CImportValueNotes::kRecordSkipped);
        }
        MoveToNext();
    }
    m_bAddAllRunning = FALSE;
    return count;
}

void CImportPass::Skip()
{
    ++m_tally.m_skipped[kSkippedByUser];
    SetValuesFate(-1, CImportValueNotes::kRecordSkipped);
    MoveToNext();
}

void CImportPass::SkipAll()
{
    // Only the number where the skipping began is kept, as the records after it are not read.
    m_tally.m_nRestSkippedFrom = m_nRecordNumber;
    // The record shown was read, and is skipped with the rest.
    if (m_bHasCurrentRecord) SetValuesFate(-1, CImportValueNotes::kRecordSkipped);
    EndImport(TRUE);
}

void CImportPass::SetValuesFate(int linkId, CImportValueNotes::EFate fate)
{
    m_session.m_valueNotes.SetFate(m_nRecordNumber, linkId, fate);
}

void CImportPass::LeftUnchanged(int importRecord)
{
    ++m_tally.m_nUnchanged;
    m_session.m_valueNotes.SetFateOfStored(importRecord, -1, CImportValueNotes::kRecordUnchanged);
}

void CImportPass::MoveToNext()
{
    // Cleared before the read, because the next record's values are collected into the same list.
    ClearCurrentRecord();
    BOOL error = FALSE;
    if (!ReadNextImportRecord(error)) {
        m_bHasCurrentRecord = FALSE;
        // The end of the data completes the pass; a read error or a cancellation ends it as not
        // completed.
        EndImport(!error);
    }
}

void CImportPass::EndImport(BOOL completed)
{
    m_bEnded = TRUE;
    m_bCompleted = completed;
    m_bHasCurrentRecord = FALSE;
}

namespace {

void CountInto(std::vector<int>& counts, int typeIndex)
{
    if (typeIndex < 0) return;
    // Grows only when something is counted: type index 3 on an empty list makes four entries, the
    // first three 0. HasChanges relies on the list staying empty until then.
    if (size_t(typeIndex) >= counts.size()) counts.resize(size_t(typeIndex) + 1, 0);
    ++counts[size_t(typeIndex)];
}

} // namespace

BOOL CImportPass::CountUpdated(int typeIndex, int record)
{
    // A record the session has already counted stops here, before the count and the notice to the
    // session.
    if (!m_session.m_counted.NoteUpdated(typeIndex, record)) return FALSE;
    CountInto(m_updatedCounts, typeIndex);
    m_session.OnCountsChanged();
    return TRUE;
}

void CImportPass::CountAdded(int typeIndex, int record)
{
    m_session.m_counted.NoteAdded(typeIndex, record);
    CountInto(m_addedCounts, typeIndex);
    m_session.OnCountsChanged();
}

CString CImportPass::GetCountsText() const
{
    const CRegistersDocument& document = m_session.GetDocument();
    CString text;
    auto append = [&](const std::vector<int>& counts, size_t typeIndex, LPCTSTR what) {
        const int count = typeIndex < counts.size() ? counts[typeIndex] : 0;
        if (count == 0) return;
        const CRecordSchema* schema = nullptr;
        // Registers are searched by type index, as their position in the document need not equal
        // it. If none has the type, the name is left empty.
        for (int n = 0; n < document.GetRegisterCount() && !schema; ++n)
            if (const CRegister* reg = document.GetRegister(n); reg && reg->GetTypeIndex() == int(typeIndex))
                schema = reg->GetSchema();
        CString part;
        part.Format("%d %s%s", count,
                    schema ? LPCTSTR(count == 1 ? schema->m_strSingularName : schema->m_strPluralName) : "",
                    what);
        if (!text.IsEmpty()) text += ", ";
        text += part;
    };
    // The two lists grow separately, so the loop runs to the longer one and the lambda reads a
    // missing entry as 0. Two updated and one added of a type give "2 Animals updated, 1 Animal
    // added".
    for (size_t typeIndex = 0; typeIndex < std::max(m_updatedCounts.size(), m_addedCounts.size());
         ++typeIndex) {
        append(m_updatedCounts, typeIndex, " updated");
        append(m_addedCounts, typeIndex, " added");
    }
    return text;
}

int CImportPass::GetUpdatedCount() const
{
    return std::accumulate(m_updatedCounts.begin(), m_updatedCounts.end(), 0);
}

int CImportPass::GetAddedCount() const
{
    return std::accumulate(m_addedCounts.begin(), m_addedCounts.end(), 0);
}
