// The questions asked before records are deleted, which explain what becomes of the links to them.

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "resources/record_deletion.h"
#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <map>

namespace {

// Message box styles: Yes and No with No preselected, and Yes, No and Cancel with Cancel preselected,
// both with the warning icon.
constexpr UINT kYesNoWarnDefaultNo = 0x134;
constexpr UINT kYesNoCancelWarnDefaultCancel = 0x233;

// Shared by all registers. While it is null, asking for a replacement ends DeleteRecord with
// nothing deleted.
CRegister::CReplacementChooser g_replacementChooser = nullptr;

// "a", "a and b", "a, b and c".
CString JoinDeletionNames(const CStringArray& names)
{
    CString joined;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        if (i > 0) joined += i == names.GetSize() - 1 ? " and " : ", ";
        joined += names[i];
    }
    return joined;
}

} // namespace

void CRegister::SetReplacementChooser(CReplacementChooser chooser)
{
    g_replacementChooser = chooser;
}

// Returns 1 once the removal has been called for, and 0 when the record is missing or the user
// backs out. Nothing is deleted or relinked before the removal at the end, so an early return
// needs no undoing. A record without links gets one question; a linked one gets a second that
// lists the links, and a third if the user declines a replacement.
int CRegister::DeleteRecord(int r)
{
    const CString singular = SubstitutedTerms(m_pSchema->m_strSingularName);
    const CString name = GetRecordName(r);
    if (!HasRecord(r)) return 0;
    CString question;
    question.Format(LoadedString(IDS_DELETE_RECORD_QUESTION), LPCTSTR(singular), LPCTSTR(name));
    if (GetUiServices().ShowMessage(question, kYesNoWarnDefaultNo, 0) != kAnswerYes) return 0;

    // Left at this value, the removal empties optional links and deletes the records that hold
    // required ones.
    int replacement = kNoRecord;
    CMap<DWORD, DWORD, int, int> counts;
    CountBackReferencesByLink(*GetRecord(r), counts);
    if (counts.GetCount() > 0) {
        // The map's own order is not defined; the description lists its entries by key.
        std::map<DWORD, int> ordered;
        DWORD key;
        int count;
        for (POSITION pos = counts.GetStartPosition(); pos;) {
            counts.GetNextAssoc(pos, key, count);
            ordered[key] = count;
        }
        CStringArray entries;
        CStringArray associated;
        int removedLinks = 0;
        for (const auto& [linkKey, linkCount] : ordered) {
            // A key packs type and link id together: link 2 of type 3 has the key 3 *
            // kLinkKeysPerType + 2, which the division and the remainder take apart. Ordering by
            // key therefore groups the entries by type.
            const CRegister* pLinking = GetSiblingRegister(int(linkKey / kLinkKeysPerType));
            if (!pLinking || !pLinking->m_pSchema) continue;
            const CRecordSchema& schema = *pLinking->m_pSchema;
            const int linkId = int(linkKey % kLinkKeysPerType);
            const CString typeName =
                SubstitutedTerms(linkCount == 1 ? schema.m_strSingularName : schema.m_strPluralName);
            CString entry;
            // A required link cannot be emptied, so the record holding it would be deleted too:
            // its type joins the cascade list and its count stays out of removedLinks.
            if (IsRequiredLink(schema, linkId)) {
                entry.Format(LoadedString(IDS_DELETE_LINK_REQUIRED), linkCount, LPCTSTR(typeName));
                associated.Add(typeName);
            } else {
                entry.Format(LoadedString(IDS_DELETE_LINK_NAMED), linkCount, LPCTSTR(typeName),
                             LPCTSTR(schema.GetLinkName(linkId)));
                removedLinks += linkCount;
            }
            entries.Add(entry);
        }
        CString message = name + LoadedString(IDS_DELETE_LINKED_TO) + JoinDeletionNames(entries) + ".\n";
        // Counts of 1 and 2 over two optional links make 3 and take the plural wording, as does 0
        // when the links are all required.
        const BOOL oneLink = removedLinks == 1;
        const CString theseLinks = LoadedString(oneLink ? IDS_DELETE_THIS_LINK : IDS_DELETE_THESE_LINKS);
        const CString someLinks = LoadedString(oneLink ? IDS_DELETE_A_LINK : IDS_DELETE_LINKS);
        const CString associatedTypes = JoinDeletionNames(associated);
        const BOOL cascades = associated.GetSize() > 0;

        // The only record has no other to take over its links, so no replacement is offered and
        // the question is a plain yes or no.
        if (m_allocated.GetCount() == 1) {
            CString text;
            text.Format(LoadedString(IDS_DELETE_ONLY_RECORD_START), LPCTSTR(singular));
            message += text;
            if (removedLinks > 0) {
                text.Format(LoadedString(IDS_DELETE_LINKS_REMOVED), LPCTSTR(theseLinks));
                message += text;
                if (cascades) message += LoadedString(IDS_DELETE_AND);
            }
            if (cascades) {
                text.Format(LoadedString(IDS_DELETE_TYPES_DELETED), LPCTSTR(associatedTypes));
                message += text;
            }
            message += LoadedString(IDS_DELETE_ONLY_RECORD_QUESTION);
            if (GetUiServices().ShowMessage(message, kYesNoWarnDefaultNo, 0) != kAnswerYes) return 0;
        } else {
            CString text;
            text.Format(LoadedString(IDS_DELETE_OFFER_REPLACEMENT), LPCTSTR(theseLinks), LPCTSTR(someLinks),
                        LPCTSTR(singular), LPCTSTR(singular));
            message += text;
            const int answer = GetUiServices().ShowMessage(message, kYesNoCancelWarnDefaultCancel, 0);
            // Yes means choose a replacement, No means delete without one after a further
            // confirmation, and anything else, Cancel included, gives up.
            if (answer == kAnswerYes) {
                CString prompt;
                prompt.Format(LoadedString(IDS_DELETE_REPLACEMENT_PROMPT), LPCTSTR(singular),
                              LPCTSTR(singular), LPCTSTR(name));
                if (!g_replacementChooser || !g_replacementChooser(*this, r, prompt, replacement)) return 0;
                // The links must end on another existing record: the record itself is about to
                // give up its number, and a number without a record would leave them pointing at
                // nothing.
                if (replacement == r || !HasRecord(replacement)) return 0;
            } else if (answer == kAnswerNo) {
                // Format replaces the text of the question just answered, so the last confirmation
                // starts afresh.
                message.Format(LoadedString(IDS_DELETE_ABOUT_TO), LPCTSTR(singular), LPCTSTR(name));
                if (cascades) {
                    text.Format(LoadedString(IDS_DELETE_ABOUT_TO_ASSOCIATED), LPCTSTR(associatedTypes));
                    message += text;
                }
                text.Format(LoadedString(IDS_DELETE_ABOUT_TO_LINKS),
                            LPCTSTR(cascades ? LoadedString(IDS_DELETE_OTHER) : CString()),
                            LPCTSTR(singular));
                message += text;
                if (GetUiServices().ShowMessage(message, kYesNoWarnDefaultNo, 0) != kAnswerYes) return 0;
            } else {
                return 0;
            }
        }
    }
    // With a replacement, RemoveRecord repoints required links as well, instead of deleting the
    // records that hold them.
    RemoveRecordByNumber(r, replacement);
    return 1;
}

// Judges by the schemas alone, so a type is named when its records could be deleted along with
// this register's, even if none of them links here now.
void CRegister::AppendCascadeWarning(CString& message) const
{
    CStringArray associated;
    for (int t = 0; m_pTable && t < m_pTable->GetCount(); ++t) {
        const CRegister* pOther = m_pTable->GetAt(t);
        // A required link from this type to itself is left out of the warning, which names only
        // other types.
        if (!pOther || t == m_nTypeIndex || !pOther->m_pSchema) continue;
        const CRecordSchema& schema = *pOther->m_pSchema;
        for (INT_PTR i = 0; i < schema.m_linkOrder.GetSize(); ++i) {
            const int linkId = int(schema.m_linkOrder[i]);
            if (schema.m_targetByLinkId[linkId] == m_nTypeIndex && IsRequiredLink(schema, linkId)) {
                associated.Add(SubstitutedTerms(schema.m_strPluralName));
                // One required link is enough; going on would name the type again for each further
                // one.
                break;
            }
        }
    }
    CString text;
    if (associated.GetSize() > 0) {
        text.LoadString(IDS_DELETE_ASSOCIATED_WARNING);
        CString warning;
        warning.Format(text, LPCTSTR(JoinDeletionNames(associated)));
        message += warning;
    }
    // Added whether or not a warning came first, so a register outside a table gets this question
    // alone.
    text.LoadString(IDS_DELETE_MANY_FINAL_QUESTION);
    message += text;
}
