// The link pass at the end of a pass: the linked records of the import's own register that matched
// nothing are created (one record for every reference to the same key), and the values of linked
// records that are neither keys nor computed are written onto the records the file named, where the
// links name them, by the clash answer their import records were written by.

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/ImportStoredTitle.h"
#include "persist/UiServices.h"
#include "records/animals/AnimalFields.h"
#include "resources/imports.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

#include <map>
#include <utility>

namespace {

// The registers' loaded clusters are released after this many entries, keeping a large import's
// memory bounded.
constexpr int kLinkPassReleaseInterval = 100;

// The busy cursor for as long as it lives.
class CImportBusyCursor
{
public:
    CImportBusyCursor() { GetUiServices().BeginWaitCursor(); }
    ~CImportBusyCursor() { GetUiServices().EndWaitCursor(); }
    CImportBusyCursor(const CImportBusyCursor&) = delete;
    CImportBusyCursor& operator=(const CImportBusyCursor&) = delete;
};

// The entry's value of the field for the link, or null.
const CFieldType* FindPendingValue(const CImportPendingAttributes& entry, int linkId, int fieldId)
{
    for (size_t i = 0; i < entry.m_values.size(); ++i)
        if (entry.m_linkIds[i] == linkId && entry.m_values[i]->m_nFieldId == fieldId)
            return entry.m_values[i].get();
    return nullptr;
}

} // namespace

BOOL CImportPass::LinkRecords()
{
    CImportBusyCursor busy;
    CRegistersDocument& document = m_session.GetDocument();
    BOOL created = TRUE;
    int sinceRelease = 0;
    m_linkPassNamed.assign(m_pendingCreations.size(), kNoRecord);
    // The entries of one import record follow each other: its record is opened for update once for
    // all of them.
    for (size_t first = 0; first < m_pendingCreations.size();) {
        size_t last = first + 1;
        while (last < m_pendingCreations.size() &&
               m_pendingCreations[last]->m_nTypeIndex == m_pendingCreations[first]->m_nTypeIndex &&
               m_pendingCreations[last]->m_nRecord == m_pendingCreations[first]->m_nRecord)
            ++last;
        created = CreatePendingLinks(first, last);
        if (!created) break;
        sinceRelease += int(last - first);
        if (sinceRelease > kLinkPassReleaseInterval) {
            document.ReleaseLoadedClusters(FALSE);
            sinceRelease = 0;
        }
        first = last;
    }
    m_pendingCreations.clear();
    m_linkPassTargets.clear();
    // A record awaited by entries that named no record left to open stays as its import records left it.
    for (const auto& [record, importRecords] : m_awaitingLinkPass)
        for (const int importRecord : importRecords)
            LeftUnchanged(importRecord);
    m_awaitingLinkPass.clear();
    for (size_t i = 0; created && i < m_pendingAttributes.size(); ++i) {
        ApplyPendingAttributes(*m_pendingAttributes[i]);
        m_pendingAttributes[i].reset();
        if ((i + 1) % kLinkPassReleaseInterval == 0) document.ReleaseLoadedClusters(FALSE);
    }
    m_pendingAttributes.clear();
    m_linkPassNamed.clear();
    m_linkPassToldNotMade.clear();
    m_newRecordDefaults.clear();
    return created;
}

BOOL CImportPass::CreatePendingLinks(size_t first, size_t last)
{
    CRegistersDocument& document = m_session.GetDocument();
    const int typeIndex = m_pendingCreations[first]->m_nTypeIndex;
    const int r = m_pendingCreations[first]->m_nRecord;
    if (typeIndex < 0 || typeIndex >= document.GetRegisterCount()) return TRUE;
    CRegister& source = *document.GetRegister(typeIndex);
    CRecord* record = source.BeginUpdate(r);
    if (!record) return TRUE;
    BOOL changed = FALSE;
    for (size_t i = first; i < last; ++i) {
        int linked = kNoRecord;
        if (!FindOrCreatePendingTarget(source, *m_pendingCreations[i], linked)) {
            source.CancelUpdate(record);
            return FALSE;
        }
        if (linked == kNoRecord) {
            if (m_pendingCreations[i]->m_bSameTextOnly) m_linkPassToldNotMade.insert(int(i));
            continue;
        }
        m_linkPassNamed[i] = linked;
        PointPendingLink(source, *record, *m_pendingCreations[i], linked, changed);
    }
    // A record its import records matched and left as it was is counted now, by what the links did.
    std::vector<int> awaited;
    if (const auto found = m_awaitingLinkPass.find({source.GetTypeIndex(), r});
        found != m_awaitingLinkPass.end()) {
        awaited = std::move(found->second);
        m_awaitingLinkPass.erase(found);
    }
    if (changed) {
        source.CommitUpdate(record);
        CountUpdated(source.GetTypeIndex(), r);
        m_tally.m_nUpdated += int(awaited.size());
    } else {
        source.CancelUpdate(record);
        for (const int importRecord : awaited)
            LeftUnchanged(importRecord);
    }
    return TRUE;
}

// The record the entry's link is to name: the first one its key values find, else a new one made from
// them. FALSE when it could not be made (reported).
BOOL CImportPass::FindOrCreatePendingTarget(CRegister& source, const CImportPendingLink& entry, int& linked)
{
    CRegister* target = GetLinkTargetRegister(source, entry.m_nLinkId);
    if (!target) return TRUE;
    if (entry.m_bSameTextOnly) {
        linked = m_session.m_keyTexts.FindMetBy(target->GetTypeIndex(), entry.m_keyTexts);
        if (linked >= 0) return TRUE;
        linked = kNoRecord;
        m_session.m_valueNotes.Note(CImportValueNotes::kLinkNotMade, entry.m_lostKey.m_strFieldName,
                                    entry.m_lostKey.m_nImportRecord, entry.m_lostKey.m_strFileText);
        return TRUE;
    }
    auto* index =
        static_cast<CRecordIndex*>(target->FindIndex(GetLinkIndexName(*source.GetSchema(), entry.m_nLinkId)));
    CIndexConditionList criteria(FALSE);
    CString keyText;
    keyText.Format("%d", target->GetTypeIndex());
    for (const auto& value : entry.m_values) {
        if (IsEmptyImportValue(value.get()) ||
            target->GetSchema()->m_uniqueKeyFields.Find(value->m_nFieldId) < 0)
            continue;
        value->AppendEqualCondition(criteria.m_conditions);
        CString text;
        value->GetText(text, *target->GetSchema());
        keyText += ":" + text;
    }
    // Many import records name the same parent: what a key found stays found until the pass creates
    // a record, which might be found first.
    const auto known = m_linkPassTargets.find(keyText);
    if (known != m_linkPassTargets.end()) {
        linked = known->second;
        return MeetPendingTarget(*target, entry, linked);
    }
    int position = -1;
    linked = index && criteria.m_conditions.GetSize() > 0 ? SearchImportIndex(*index, criteria, 0, position)
                                                          : kNoRecord;
    if (linked != kNoRecord) {
        m_linkPassTargets[keyText] = linked;
        return MeetPendingTarget(*target, entry, linked);
    }
    m_linkPassTargets.clear();
    CString reason;
    CRecord* created = target->CreateRecord(nullptr, nullptr,
                                            GetLinkQualifier(*source.GetSchema(), entry.m_nLinkId), &reason);
    if (!created) {
        CString text;
        text.Format(LoadedString(IDS_IMPORT_UNABLE_TO_CREATE), LPCTSTR(reason));
        GetImportQuestions().Warn(text);
        return FALSE;
    }
    created->StampCreated();
    for (const auto& value : entry.m_values)
        WriteImportValue(*created, *value, FALSE);
    linked = created->m_nRecordNumber;
    target->CommitNewRecord(created);
    CountAdded(target->GetTypeIndex(), linked);
    for (const auto& value : entry.m_values)
        NoteGiven(*target, linked, *value);
    m_session.m_keyTexts.Remember(target->GetTypeIndex(), linked, entry.m_keyTexts);
    ++m_tally.m_nLinkAdded;
    return TRUE;
}

// A record found for the entry that the run met by another text of the file than its key's is not
// linked, and the link is told of. Always TRUE.
BOOL CImportPass::MeetPendingTarget(CRegister& target, const CImportPendingLink& entry, int& linked)
{
    std::string earlier;
    const CImportKeyText* differing =
        m_session.m_keyTexts.FindDiffering(target.GetTypeIndex(), linked, entry.m_keyTexts, earlier);
    if (!differing) {
        MeetRecord(target, linked, entry.m_keyTexts, TRUE);
        return TRUE;
    }
    m_session.m_valueNotes.NoteBeside(CImportValueNotes::kSpelledLinkNotMade, differing->m_strFieldName,
                                      differing->m_nImportRecord, differing->m_strFileText, earlier);
    m_session.m_valueNotes.SetFate(differing->m_nImportRecord, entry.m_nLinkId,
                                   CImportValueNotes::kNotLinked);
    linked = kNoRecord;
    return TRUE;
}

// Sets the link to the record found. A link the record refuses (a parent of the wrong sex, an ancestor of
// itself, itself) is not made, and the summary lists it with the import record that named it.
void CImportPass::PointPendingLink(CRegister& source, CRecord& record, const CImportPendingLink& entry,
                                   int linked, BOOL& changed)
{
    const int linkId = entry.m_nLinkId;
    const CString refusal =
        PointImportLink(record, linkId, linked, GetLinkTargetRegister(source, linkId) == &source, changed);
    if (refusal.IsEmpty()) return;
    // The key texts name the import record and the record it named as the file wrote them.
    std::string named;
    for (const CImportKeyText& key : entry.m_keyTexts)
        named += (named.empty() ? "" : " ") + key.m_strFileText;
    NoteLinkRefused(source, entry.m_keyTexts.empty() ? 0 : entry.m_keyTexts.front().m_nImportRecord, linkId,
                    named, refusal);
}

// The record the file's link named for the value: the one found or created as the import record was
// written, or by the link pass.
int CImportPass::GetMeantRecord(const CImportPendingAttributes& entry, size_t value) const
{
    const CImportAttributeTarget& meant = entry.m_targets[value];
    if (meant.m_nPendingCreation < 0) return meant.m_nRecord;
    return size_t(meant.m_nPendingCreation) < m_linkPassNamed.size()
               ? m_linkPassNamed[size_t(meant.m_nPendingCreation)]
               : kNoRecord;
}

BOOL CImportPass::ApplyPendingAttributes(CImportPendingAttributes& entry)
{
    CRegistersDocument& document = m_session.GetDocument();
    if (entry.m_nTypeIndex < 0 || entry.m_nTypeIndex >= document.GetRegisterCount()) return TRUE;
    CRegister& source = *document.GetRegister(entry.m_nTypeIndex);
    // Whether each linked record held a title before the entry's values were written, by register and
    // record: a title written into one that held none brings its style.
    std::map<std::pair<int, int>, BOOL> heldTitles;
    for (size_t i = 0; i < entry.m_values.size(); ++i) {
        const int linkId = entry.m_linkIds[i];
        CRecord* record = source.GetRecord(entry.m_nRecord);
        const int linked = record ? GetLinkedRecord(*record, linkId) : kNoRecord;
        CRegister* target = GetLinkTargetRegister(source, linkId);
        // A link that kept another record, was refused or left empty names a record the value is not
        // about: it is written nowhere, and the summary says so.
        const int meant = GetMeantRecord(entry, i);
        // The link not made has told that nothing was written through it.
        if (meant == kNoRecord && m_linkPassToldNotMade.count(entry.m_targets[i].m_nPendingCreation))
            continue;
        if (meant == kNoRecord || linked != meant) {
            const CString field = GetImportFieldName(source, linkId, entry.m_values[i]->m_nFieldId, FALSE);
            m_session.m_valueNotes.Note(CImportValueNotes::kNotWritten, field, entry.m_nImportRecord,
                                        entry.m_targets[i].m_text);
            m_session.m_valueNotes.SetFate(entry.m_nImportRecord, linkId, CImportValueNotes::kValueNotWritten,
                                           field);
            continue;
        }
        if (!target) continue;
        auto held = heldTitles.find({target->GetTypeIndex(), linked});
        if (held == heldTitles.end()) {
            const CRecord* linkedRecord = target->GetRecord(linked);
            held = heldTitles
                       .emplace(std::pair{target->GetTypeIndex(), linked},
                                linkedRecord && HoldsTitle(*linkedRecord))
                       .first;
        }
        ApplyPendingAttribute(entry, i, *target, linked, held->second);
    }
    return TRUE;
}

void CImportPass::ApplyPendingAttribute(CImportPendingAttributes& entry, size_t value, CRegister& target,
                                        int linked, BOOL heldTitle)
{
    CRecord* copy = target.BeginUpdate(linked);
    if (!copy) return;
    const CFieldType& written = *entry.m_values[value];
    const CFieldType* stored = copy->PeekFieldValue(written.m_nFieldId, CFieldType::kCurrentValues);
    const BOOL added = m_session.m_counted.WasAdded(target.GetTypeIndex(), linked);
    const BOOL storedEmpty = IsEmptyForMerge(*copy, written.m_nFieldId);
    CString storedText;
    if (!storedEmpty) stored->GetText(storedText, *target.GetSchema());
    CRegister& source = *m_session.GetDocument().GetRegister(entry.m_nTypeIndex);
    const int linkId = entry.m_linkIds[value];
    const CString field = GetImportFieldName(source, linkId, written.m_nFieldId, FALSE);
    auto tell = [&](CImportValueNotes::EKind kind) {
        // Kept out or written, a value is named as the file wrote it ("CH", not the titles database's
        // "Ch"): the letters it was stored in are listed apart.
        std::string text = entry.m_fileTexts[value];
        if (text.empty()) {
            CString own;
            written.GetText(own, *target.GetSchema());
            text = own.ToUtf8();
        }
        m_session.m_valueNotes.NoteChange(kind, field, entry.m_nImportRecord, entry.m_targets[value].m_text,
                                          storedText.ToUtf8(), text);
    };
    // The record is stored, by an earlier import or by an earlier line of this one: what it holds is
    // kept as the record's own values would keep it.
    if (entry.m_nAnswer == MergePreferExisting &&
        KeepsStoredValue(*copy, written.m_nFieldId, storedEmpty, heldTitle,
                         FindPendingValue(entry, linkId, animal_fields::kFullTitle),
                         FindPendingValue(entry, linkId, animal_fields::kShortTitle))) {
        // An empty field is kept out for the other title the record holds.
        const BOOL differs = storedEmpty || WouldChange(*stored, written);
        if (storedEmpty) storedText = StoredTitleText(*copy);
        target.CancelUpdate(copy);
        if (differs) {
            tell(CImportValueNotes::kKeptStored);
            // Nor were its letters stored: the record holds its own value.
            m_session.m_valueNotes.SetFate(entry.m_nImportRecord, linkId, CImportValueNotes::kValueNotWritten,
                                           field);
        }
        return;
    }
    // The line gave the value, whether or not the record held it already.
    NoteGiven(target, linked, written);
    if (!WriteImportValue(*copy, written, FALSE)) {
        target.CancelUpdate(copy);
        return;
    }
    target.CommitUpdate(copy);
    // Stored, though its import record changed nothing of its own.
    m_session.m_valueNotes.SetFate(entry.m_nImportRecord, linkId, CImportValueNotes::kStored, field);
    if (CountUpdated(target.GetTypeIndex(), linked)) ++m_tally.m_nLinkUpdated;
    // A record the run made takes the first values its lines give without a word; every other change
    // through a link is listed, so that the count of changed records can be traced.
    if (!storedEmpty || !added) tell(CImportValueNotes::kChangedThroughLink);
}
