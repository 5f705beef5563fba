// Resolving the links of an import record (its father, its breeder) to existing records or records to
// create, and writing them into the record.

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "resources/imports.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <algorithm>

namespace {

// Carries the links of one import record through two stages that share m_values and a list of
// CImportResolvedLink. ResolveLinks settles what each link stands for: nothing, an existing
// record, a record to create, or a key too damaged to search by, asking the user where the index
// leaves doubt. WriteLinks then acts on that list: it sets or clears links, creates records, or
// queues work in m_pendingCreations, and notes in the list which record each link named.
// NotePendingAttributes and NoteLinksNotMade read those results, so they need the list as
// WriteLinks left it.
BOOL IsKeyField(const CRegister& reg, int fieldId)
{
    return reg.GetSchema()->m_uniqueKeyFields.Find(fieldId) >= 0;
}

CString TargetSingular(const CRegister& target)
{
    CString singular;
    SubstituteTerms(target.GetSchema()->m_strSingularName, singular);
    return singular;
}

CString ValueText(const CFieldType& value, const CRegister& reg)
{
    CString text;
    value.GetText(text, *reg.GetSchema());
    return text;
}

} // namespace

// Stops at the first link that cannot be settled; on FALSE `links` holds just the ones resolved
// before it.
BOOL CImportPass::ResolveLinks(int answer, std::vector<CImportResolvedLink>& links)
{
    for (const int linkId : m_values.GetLinkIds()) {
        CImportResolvedLink link;
        link.m_nLinkId = linkId;
        if (!ResolveLink(linkId, answer, link)) return FALSE;
        CheckLinkSpelling(link);
        links.push_back(link);
    }
    return TRUE;
}

// Builds an index search from the key values the file gives for the link and lets the number of
// hits decide: none leads to a creation, one to ResolveSingleLinkMatch, more to
// ResolveSeveralLinkMatches. No record is changed here; the outcome is left in `link`. FALSE means
// the link could not be settled, while a link without data is still a success.
BOOL CImportPass::ResolveLink(int linkId, int answer, CImportResolvedLink& link)
{
    CRegister* target = GetLinkTargetRegister(*m_pCurrentRegister, linkId);
    auto* index = target ? static_cast<CRecordIndex*>(
                               target->FindIndex(GetLinkIndexName(*m_pCurrentRegister->GetSchema(), linkId)))
                         : nullptr;
    // Set before the early returns, so a target without an index and a link without key values
    // both end as LinkNoData.
    link.m_nStatus = LinkNoData;
    if (!index) return TRUE;
    const CIdArray& keys = target->GetSchema()->m_uniqueKeyFields;
    // A key that lost letters might name another record that reads the same: no search is sound. It
    // names the record this import met by the very same text, now or later in the pass, and no other.
    link.m_nLostKey = m_values.FindLostLetters(keys, linkId);
    if (link.m_nLostKey >= 0) {
        const int met = m_session.m_keyTexts.FindMetBy(target->GetTypeIndex(), KeyTexts(linkId));
        link.m_nStatus = met >= 0 ? LinkToExisting : LinkKeyLostLetters;
        link.m_nRecord = met >= 0 ? met : kNoRecord;
        // Tells WriteLinks to queue the link until a record with the same text turns up, instead
        // of passing over it.
        link.m_bSameTextLater = met < 0;
        return TRUE;
    }
    CIndexConditionList criteria(FALSE);
    CIdArray conditioned;
    // The text under which an answer is remembered. It starts with the type name so that equal
    // values of two record types stay apart: type T with key values A and B gives "T:A:B".
    CString keyText = target->GetSchema()->m_strTypeName;
    for (INT_PTR i = 0; i < m_values.GetCount(); ++i) {
        const CFieldType* value = m_values.GetValue(i);
        if (m_values.GetLink(i) != linkId || IsEmptyImportValue(value) ||
            !IsKeyField(*target, value->m_nFieldId))
            continue;
        // Condition, field id and key text grow together: `conditioned` tells later which keys are
        // already in the search, and keyText must describe exactly what was searched for.
        value->AppendEqualCondition(criteria.m_conditions);
        conditioned.Add(DWORD(value->m_nFieldId));
        keyText += ":" + ValueText(*value, *target);
    }
    // The matched record's current link completes the key values the import leaves out. A link the
    // import names by no key value at all has no data to complete: it stays without key data, so that
    // an overwrite clears it as it clears any field the import gives empty.
    if (conditioned.GetSize() > 0 && m_nMatchedRecord != kNoRecord && answer != IgnoreImported &&
        answer != ExamineFirst) {
        CRecord* matched = m_pCurrentRegister->GetRecord(m_nMatchedRecord);
        const int current = matched ? GetLinkedRecord(*matched, linkId) : kNoRecord;
        CRecord* linked = current != kNoRecord ? target->GetRecord(current) : nullptr;
        for (INT_PTR k = 0; linked && k < keys.GetSize(); ++k) {
            const int fieldId = int(keys[k]);
            const CFieldType* value = linked->PeekFieldValue(fieldId, CFieldType::kCurrentValues);
            // A value from the file wins over the one in the linked record. With keys name and
            // date, a file giving name B, and a current link to a record A of 2001, the search is
            // for B and 2001.
            if (conditioned.Find(fieldId) >= 0 || IsEmptyImportValue(value)) continue;
            value->AppendEqualCondition(criteria.m_conditions);
            conditioned.Add(DWORD(fieldId));
            keyText += ":" + ValueText(*value, *target);
        }
    }
    // The file gave no key value, so the status stays LinkNoData. Searching with no conditions
    // would tell nothing about which record is meant.
    if (criteria.m_conditions.GetSize() == 0) return TRUE;
    int position = -1;
    const int first = SearchImportIndex(*index, criteria, 0, position);
    if (first == kNoRecord) return CreateLinkWhenNoMatch(linkId, link);
    // Without prompting the first match is taken however many there are.
    if (m_session.GetOptions().m_bPromptAmbiguities != 1) {
        link.m_nStatus = LinkToExisting;
        link.m_nRecord = first;
        return TRUE;
    }
    // The key fields that took no part in the search. A hit in which these are empty too agrees
    // with the file completely; a hit with a value in one of them may be some other record.
    CIdArray missing;
    for (INT_PTR k = 0; k < keys.GetSize(); ++k)
        if (conditioned.Find(int(keys[k])) < 0) missing.Add(keys[k]);
    int secondPosition = -1;
    // One further search from behind the first hit is enough to tell a single match from several.
    const int second = SearchImportIndex(*index, criteria, position + 1, secondPosition);
    if (second == kNoRecord) return ResolveSingleLinkMatch(linkId, *target, first, missing, keyText, link);
    return ResolveSeveralLinkMatches(linkId, *target, *index, criteria, position, missing, keyText, link);
}

// Marks the link for creation without creating anything: WriteLinks does that later, once the
// links are settled. The check for required fields comes first, and its failure ends the
// resolution.
BOOL CImportPass::CreateLinkWhenNoMatch(int linkId, CImportResolvedLink& link)
{
    if (!CheckRequiredForImport(linkId, CIdArray())) return FALSE;
    link.m_nStatus = LinkToCreate;
    return TRUE;
}

// Takes the match without asking when its remaining key fields are empty, or when an answer for
// the same key text is remembered. Otherwise the user decides: yes keeps the match, no marks a new
// record for creation, and any other answer returns FALSE.
BOOL CImportPass::ResolveSingleLinkMatch(int linkId, CRegister& target, int match, const CIdArray& missing,
                                         const CString& keyText, CImportResolvedLink& link)
{
    link.m_nStatus = LinkToExisting;
    link.m_nRecord = match;
    // If the file gives only name A and the match is A of 2001, the date is in `missing` and not
    // empty, so the match is merely similar and the question follows.
    if (AreFieldsEmpty(target, match, missing)) return TRUE;
    const auto remembered = m_rememberedLinks.find(keyText);
    if (remembered != m_rememberedLinks.end()) {
        link.m_nRecord = remembered->second;
        return TRUE;
    }
    const CString singular = TargetSingular(target);
    const CString title = target.GetRecordName(match);
    const CString label = m_pCurrentRegister->GetFieldColumnLabel(linkId);
    CString text;
    text.Format(LoadedString(IDS_IMPORT_SIMILAR_LINK), LPCTSTR(singular), LPCTSTR(title), LPCTSTR(label),
                LPCTSTR(title), LPCTSTR(label));
    const int answer =
        GetImportQuestions().Ask(LoadedString(IDS_IMPORT_RESOLVE_AMBIGUOUS_LINK), text,
                                 kImportYesNoCancel | kImportQuestionIcon | kImportThirdDefault, 0);
    if (answer == kAnswerYes) {
        AskToRememberLink(keyText, match);
        return TRUE;
    }
    // The match entered above must be withdrawn, since CreateLinkWhenNoMatch sets the status and
    // leaves the record number alone.
    link.m_nRecord = kNoRecord;
    if (answer == kAnswerNo) return CreateLinkWhenNoMatch(linkId, link);
    return FALSE;
}

// Looks for a complete match first, then for a remembered answer, and only then has the user pick.
// `first` is an index position, not a record number; the caller's search has already shown that it
// meets the criteria.
BOOL CImportPass::ResolveSeveralLinkMatches(int linkId, CRegister& target, CRecordIndex& index,
                                            const CIndexConditionList& criteria, int first,
                                            const CIdArray& missing, const CString& keyText,
                                            CImportResolvedLink& link)
{
    link.m_nStatus = LinkToExisting;
    int position = first;
    const int firstMatch = index.GetAt(first);
    link.m_nRecord = firstMatch;
    // Each round starts one past the last hit. With hits at positions 3, 4 and 7 the searches
    // start at 4, 5 and 8, and the last finds nothing and ends the loop.
    for (int r = firstMatch; r != kNoRecord; r = SearchImportIndex(index, criteria, position + 1, position)) {
        if (AreFieldsEmpty(target, r, missing)) {
            link.m_nRecord = r;
            return TRUE;
        }
    }
    const auto remembered = m_rememberedLinks.find(keyText);
    if (remembered != m_rememberedLinks.end()) {
        link.m_nRecord = remembered->second;
        return TRUE;
    }
    const CString singular = TargetSingular(target);
    const CString label = m_pCurrentRegister->GetFieldColumnLabel(linkId);
    CString text;
    text.Format(LoadedString(IDS_IMPORT_SEVERAL_LINK_MATCHES), LPCTSTR(singular), LPCTSTR(label),
                LPCTSTR(singular), LPCTSTR(singular));
    // Where the link points to the record's own type, the matched record would be a link to
    // itself, which PointImportLink refuses, so it is named to the picker as excluded. In another
    // register the same number means a different record.
    const int excluded = &target == m_pCurrentRegister ? m_nMatchedRecord : kNoRecord;
    const int chosen = GetImportQuestions().PickRecord(target, GetLinkIndexName(*target.GetSchema(), linkId),
                                                       LoadedString(IDS_IMPORT_RESOLVE_AMBIGUOUS_LINK), text,
                                                       firstMatch, excluded);
    // Without a choice the resolution fails as a whole, and no answer is remembered.
    if (chosen == kNoRecord) return FALSE;
    link.m_nRecord = chosen;
    AskToRememberLink(keyText, chosen);
    return TRUE;
}

// The key text holds the type and the values but not the link field, so a remembered answer also
// serves another link field that points to the same type with the same values.
void CImportPass::AskToRememberLink(const CString& keyText, int record)
{
    if (GetImportQuestions().Ask(LoadedString(IDS_IMPORT_RESOLVE_AMBIGUOUS_LINK),
                                 LoadedString(IDS_IMPORT_REMEMBER_LINK), kImportYesNo | kImportQuestionIcon,
                                 0) == kAnswerYes)
        m_rememberedLinks[keyText] = record;
}

// The order of the tests matters: lost keys and links to be kept are dealt with before anything
// may clear, set or create. FALSE comes back only when a record cannot be created, and links
// written before that stay in the record. `changed` is raised here but never reset, so the caller
// must initialise it.
BOOL CImportPass::WriteLinks(CRecord& record, int answer, std::vector<CImportResolvedLink>& links,
                             BOOL& changed)
{
    // The registers in which an earlier link of this record has just created a record: only there can
    // a second search find what the resolution did not.
    std::vector<const CRegister*> createdIn;
    for (CImportResolvedLink& link : links) {
        const int linkId = link.m_nLinkId;
        const BOOL set = GetLinkedRecord(record, linkId) != kNoRecord;
        const BOOL merge = answer == MergePreferImported || answer == MergePreferExisting;
        // The file names the record it found, whether or not the clash answer lets the link change.
        if (link.m_nStatus == LinkToExisting) link.m_nNamed = link.m_nRecord;
        // With no later record to wait for, the link stays as it is, even when the answer is to
        // overwrite.
        if (link.m_nStatus == LinkKeyLostLetters && !link.m_bSameTextLater) continue;
        if (set && answer == MergePreferExisting) {
            // The kept link must not wait for a later record either. Clearing the flag also makes
            // NotePendingAttributes skip the values of such a lost key and NoteLinksNotMade report
            // it.
            link.m_bSameTextLater = FALSE;
            // True when the file meant a record other than the one kept: with the link at 12, a
            // file naming 15 or a record to create sets it, a file naming 12 does not.
            link.m_bKeptOther =
                link.m_nStatus == LinkToCreate ||
                (link.m_nStatus == LinkToExisting && link.m_nRecord != GetLinkedRecord(record, linkId));
            continue;
        }
        if (link.m_nStatus == LinkKeyLostLetters) {
            AwaitSameText(record, link);
            continue;
        }
        // In a merge a link the file leaves empty says nothing about the existing one; under the
        // other answers it goes on to be cleared below.
        if (link.m_nStatus == LinkNoData && merge) continue;
        CRegister* target = GetLinkTargetRegister(*record.m_pRegister, linkId);
        if (!target) continue;
        const BOOL ownRegister = target == record.m_pRegister;
        if (link.m_nStatus == LinkNoData) {
            if (set) {
                record.ClearField(linkId);
                changed = TRUE;
            }
            continue;
        }
        if (link.m_nStatus == LinkToExisting) {
            link.m_strRefusal = PointImportLink(record, linkId, link.m_nRecord, ownRegister, changed);
            continue;
        }
        // To create: an earlier link of this record may just have created it.
        int found = kNoRecord;
        // Two links may name the same new record: the first creates it, and the second must find
        // it here instead of creating a twin. The conditions are rebuilt from the file's values
        // alone, without the help of the current link.
        if (std::find(createdIn.begin(), createdIn.end(), target) != createdIn.end()) {
            auto* index =
                static_cast<CRecordIndex*>(target->FindIndex(GetLinkIndexName(*target->GetSchema(), linkId)));
            CIndexConditionList criteria(FALSE);
            for (INT_PTR i = 0; i < m_values.GetCount(); ++i) {
                const CFieldType* value = m_values.GetValue(i);
                if (m_values.GetLink(i) == linkId && !IsEmptyImportValue(value) &&
                    IsKeyField(*target, value->m_nFieldId))
                    value->AppendEqualCondition(criteria.m_conditions);
            }
            int position = -1;
            if (index) found = SearchImportIndex(*index, criteria, 0, position);
        }
        if (found != kNoRecord) {
            if (!IsSpelledLikeAnother(*target, found, linkId)) {
                link.m_nNamed = found;
                link.m_strRefusal = PointImportLink(record, linkId, found, ownRegister, changed);
            }
        } else if (ownRegister) {
            // The place the entry will take: with two entries queued it is 2. Nothing may be
            // queued between this line and the push_back below, or the number would name another
            // entry.
            link.m_nNamedByPendingCreation = int(m_pendingCreations.size());
            auto pending = std::make_unique<CImportPendingLink>();
            pending->m_nTypeIndex = record.m_pRegister->GetTypeIndex();
            pending->m_nRecord = record.m_nRecordNumber;
            pending->m_nLinkId = linkId;
            const CRecordSchema& schema = *target->GetSchema();
            for (INT_PTR i = 0; i < m_values.GetCount(); ++i) {
                const CFieldType* value = m_values.GetValue(i);
                if (m_values.GetLink(i) != linkId || IsEmptyImportValue(value)) continue;
                // Key and computed values travel with the creation. The remaining ones are left to
                // NotePendingAttributes, which skips exactly these two kinds, so no value is
                // queued twice.
                if (schema.m_uniqueKeyFields.Find(value->m_nFieldId) < 0 &&
                    schema.m_computedFields.Find(value->m_nFieldId) < 0)
                    continue;
                // The entry gets its own copy and so does not depend on m_values.
                pending->m_values.emplace_back(static_cast<CFieldType*>(value->Clone()));
            }
            pending->m_keyTexts = KeyTexts(linkId);
            m_pendingCreations.push_back(std::move(pending));
        } else if (CreateLinkedRecordNow(record, linkId, *target, changed)) {
            // Read back from the record, because CreateLinkedRecordNow reports success but not the
            // new number.
            link.m_nNamed = GetLinkedRecord(record, linkId);
            createdIn.push_back(target);
        } else {
            return FALSE;
        }
    }
    return TRUE;
}

// Queues a link whose key lost letters. Unlike the entries WriteLinks queues for a creation, this
// one carries no field values, just the key texts to recognise the record by, and m_bSameTextOnly
// marks the difference. The field name, file text and import record number are stored along with
// it, so the lost key can still be named when the entry is handled.
void CImportPass::AwaitSameText(const CRecord& record, CImportResolvedLink& link)
{
    link.m_nNamedByPendingCreation = int(m_pendingCreations.size());
    auto pending = std::make_unique<CImportPendingLink>();
    pending->m_nTypeIndex = record.m_pRegister->GetTypeIndex();
    pending->m_nRecord = record.m_nRecordNumber;
    pending->m_nLinkId = link.m_nLinkId;
    pending->m_keyTexts = KeyTexts(link.m_nLinkId);
    pending->m_bSameTextOnly = TRUE;
    pending->m_lostKey.m_strFieldName = KeyFieldName(link.m_nLinkId, link.m_nLostKey);
    pending->m_lostKey.m_strFileText = KeyFileText(link.m_nLinkId, link.m_nLostKey);
    pending->m_lostKey.m_nImportRecord = m_nRecordNumber;
    m_pendingCreations.push_back(std::move(pending));
}

// Creates the target, fills it, commits it and sets the link last, so a failed creation leaves the
// record's link and `changed` untouched. Here the values of the link that are not keys are written
// at once as well.
BOOL CImportPass::CreateLinkedRecordNow(CRecord& record, int linkId, CRegister& target, BOOL& changed)
{
    CString reason;
    CRecord* created =
        target.CreateRecord(nullptr, nullptr, GetLinkQualifier(*record.m_pSchema, linkId), &reason);
    // The user is warned with the register's own reason, and the FALSE travels up through
    // WriteLinks.
    if (!created) {
        CString text;
        text.Format(LoadedString(IDS_IMPORT_UNABLE_TO_IMPORT), LPCTSTR(reason));
        GetImportQuestions().Warn(text);
        return FALSE;
    }
    created->StampCreated();
    const int r = created->m_nRecordNumber;
    m_linkCreatedRecords[target.GetTypeIndex()].Add(r);
    for (INT_PTR i = 0; i < m_values.GetCount(); ++i) {
        const CFieldType* value = m_values.GetValue(i);
        // The values go in before the commit, so that the record is committed with its keys; the
        // second search in WriteLinks counts on finding it by them.
        if (m_values.GetLink(i) == linkId && !IsEmptyImportValue(value))
            WriteImportValue(*created, *value, FALSE);
    }
    target.CommitNewRecord(created);
    CountAdded(target.GetTypeIndex(), r);
    for (INT_PTR i = 0; i < m_values.GetCount(); ++i)
        if (m_values.GetLink(i) == linkId) NoteGiven(target, r, *m_values.GetValue(i));
    MeetRecord(target, r, KeyTexts(linkId), FALSE);
    ++m_tally.m_nLinkAdded;
    record.SetFieldLink(linkId, r);
    changed = TRUE;
    return TRUE;
}

// Chooses the answer by which values for linked records are applied. A matched record passes its
// own clash answer on. A new record had no clash, so existing values win, unless the user, outside
// automatic mode, chose for all clashes to prefer the import or to overwrite. A choice for all of
// IgnoreImported, for instance, still gives MergePreferExisting.
int CImportPass::LinkedValuesAnswer(int answer, BOOL isNew) const
{
    if (!isNew) return answer;
    if (!m_session.m_bAutomaticMode && m_bClashSameForAll &&
        (m_nClashChoice == MergePreferImported || m_nClashChoice == OverwriteExisting))
        return m_nClashChoice;
    return MergePreferExisting;
}

// Gathers the values the file gives for fields of linked records and queues them as one entry; no
// linked record is written here. The four lists of the entry run in parallel, so each value must
// add to all of them or to none, which is why the tests that skip a value come before the first
// push_back.
void CImportPass::NotePendingAttributes(const CRecord& record, const std::vector<CImportResolvedLink>& links,
                                        int answer, BOOL isNew)
{
    auto entry = std::make_unique<CImportPendingAttributes>();
    for (INT_PTR i = 0; i < m_values.GetCount(); ++i) {
        const int linkId = m_values.GetLink(i);
        const CFieldType* value = m_values.GetValue(i);
        // Link id 0 marks a value of the import record itself, which belongs to no link.
        if (linkId == 0 || IsEmptyImportValue(value)) continue;
        // Whatever a link not made names, it is no record of this import record's.
        if (std::any_of(links.begin(), links.end(), [linkId](const CImportResolvedLink& link) {
                return link.m_nLinkId == linkId && link.m_nStatus == LinkKeyLostLetters &&
                       !link.m_bSameTextLater;
            }))
            continue;
        CRegister* target = GetLinkTargetRegister(*record.m_pRegister, linkId);
        if (!target) continue;
        const CRecordSchema& schema = *target->GetSchema();
        if (schema.m_uniqueKeyFields.Find(value->m_nFieldId) >= 0 ||
            schema.m_computedFields.Find(value->m_nFieldId) >= 0)
            continue;
        const auto link = std::find_if(links.begin(), links.end(), [linkId](const CImportResolvedLink& one) {
            return one.m_nLinkId == linkId;
        });
        CImportAttributeTarget meant;
        if (link != links.end()) {
            meant.m_nRecord = link->m_nNamed;
            // This is an index into m_pendingCreations, for a record that has no number yet, so
            // the entries of that queue must keep their places while it is in use.
            meant.m_nPendingCreation = link->m_nNamedByPendingCreation;
        }
        meant.m_text = NamedRecordText(linkId);
        entry->m_linkIds.push_back(linkId);
        entry->m_values.emplace_back(static_cast<CFieldType*>(value->Clone()));
        entry->m_targets.push_back(std::move(meant));
        entry->m_fileTexts.push_back(m_values.GetWrittenText(i));
    }
    // An entry without values is dropped before it is queued.
    if (entry->m_values.empty()) return;
    entry->m_nTypeIndex = record.m_pRegister->GetTypeIndex();
    entry->m_nRecord = record.m_nRecordNumber;
    entry->m_nImportRecord = m_nRecordNumber;
    entry->m_nAnswer = LinkedValuesAnswer(answer, isNew);
    m_pendingAttributes.push_back(std::move(entry));
}

// Takes the register, import record number and name text as arguments and does not read the
// current ones, so the link need not belong to the record being imported. It notes the reason
// beside the name and also marks the link's value as not linked.
void CImportPass::NoteLinkRefused(const CRegister& reg, int importRecord, int linkId,
                                  const std::string& named, const CString& refusal)
{
    m_session.m_valueNotes.NoteBeside(CImportValueNotes::kLinkRefused,
                                      GetImportFieldName(reg, linkId, 0, FALSE), importRecord, named,
                                      refusal.ToUtf8());
    m_session.m_valueNotes.SetFate(importRecord, linkId, CImportValueNotes::kNotLinked);
}

// Joins the file's own text of the key values with spaces, in the order of m_values and not of the
// schema's keys: "A" and "2001" give "A 2001". A field that is no link, or a link without key
// values, gives an empty text.
std::string CImportPass::NamedRecordText(int linkId) const
{
    const CRegister* target = GetLinkTargetRegister(*m_pCurrentRegister, linkId);
    std::string text;
    for (INT_PTR i = 0; target && i < m_values.GetCount(); ++i) {
        if (m_values.GetLink(i) != linkId || IsEmptyImportValue(m_values.GetValue(i)) ||
            !IsKeyField(*target, m_values.GetValue(i)->m_nFieldId))
            continue;
        if (!text.empty()) text += ' ';
        text += KeyFileText(linkId, i);
    }
    return text;
}

void CImportPass::NoteLinksNotMade(const std::vector<CImportResolvedLink>& links)
{
    for (const CImportResolvedLink& link : links) {
        // A lost key counts as not linked even while it waits for the same text; the note further
        // down is held back in that case.
        if (link.m_bSpelledAlike || link.m_nStatus == LinkKeyLostLetters || link.m_bKeptOther)
            SetValuesFate(link.m_nLinkId, CImportValueNotes::kNotLinked);
        if (!link.m_strRefusal.IsEmpty())
            NoteLinkRefused(*m_pCurrentRegister, m_nRecordNumber, link.m_nLinkId,
                            NamedRecordText(link.m_nLinkId), link.m_strRefusal);
        // At most one of these two notes is written for a link, and the spelling note goes first.
        // A refusal is noted above independently of both.
        if (link.m_bSpelledAlike)
            m_session.m_valueNotes.NoteBeside(CImportValueNotes::kSpelledLinkNotMade,
                                              link.m_spelledKey.m_strFieldName, m_nRecordNumber,
                                              link.m_spelledKey.m_strFileText, link.m_strEarlierText);
        else if (link.m_nStatus == LinkKeyLostLetters && !link.m_bSameTextLater)
            m_session.m_valueNotes.Note(CImportValueNotes::kLinkNotMade,
                                        KeyFieldName(link.m_nLinkId, link.m_nLostKey), m_nRecordNumber,
                                        KeyFileText(link.m_nLinkId, link.m_nLostKey));
    }
}
