// The questions the contact register's hook asks after contacts brought in new cattery names: whether
// to make the contact the breeder of the animals whose names begin with the name, then the owner of
// those whose names end with it as an affix. Only animals without a breeder (owner) are offered.

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "records/contacts/ContactHook.h"
#include "resources/contact_catteries.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"
#include "store/schema/TextField.h"
#include "text/TermTable.h"

#include <memory>
#include <vector>

namespace {

// The animal register follows the contacts in every database; its fields named here are the animal
// type's own ids (the animal library builds on this one, so its headers cannot be included).
constexpr int kAnimalRegisterIndex = 1;
constexpr int kAnimalNameField = 15;
constexpr int kAnimalOwnerField = 24;
constexpr int kAnimalBreederField = 25;

// Message box styles: a plain Yes/No question, and the question icon for the four-answer one.
constexpr UINT kCatteryYesNoQuestion = 0x24;
constexpr UINT kCatteryQuestionIcon = 0x20;

// One pass: the breeders (patterns at the start of the name, in the name index) or the owners
// (patterns at the end, in the right-to-left name index).
struct CCatteryPass
{
    LPCTSTR indexName;
    DWORD match;
    int linkField;
    UINT questionId;
    // How a pattern is made from the cattery name: text before and after it.
    std::pair<LPCTSTR, LPCTSTR> patterns[2];
};

const CCatteryPass kBreederPass = {"s-a-all-byname",
                                   kTextMatchLeft,
                                   kAnimalBreederField,
                                   IDS_CATTERY_SET_BREEDERS,
                                   {{"", " "}, {"", "'s "}}};
const CCatteryPass kOwnerPass = {"s-a-all-byrighttoleftname",
                                 kTextMatchRight,
                                 kAnimalOwnerField,
                                 IDS_CATTERY_SET_OWNERS,
                                 {{" of ", ""}, {" von ", ""}}};

// The animals whose names match one of the pass's patterns of the name and whose link is empty, in
// index order.
std::vector<int> FindUnlinkedAnimals(CRegister& animals, const CCatteryPass& pass, const CString& name)
{
    std::vector<int> found;
    auto* index = dynamic_cast<CRecordIndex*>(animals.FindIndex(pass.indexName));
    if (!index) return found;
    const CRecordSchema& schema = *animals.GetSchema();
    for (const auto& [before, after] : pass.patterns) {
        CIndexConditionList criteria(FALSE);
        auto condition = std::make_unique<CTextFieldCondition>();
        condition->m_nFieldId = kAnimalNameField;
        condition->m_nMode = CFieldCondition::kSpecific;
        condition->m_nOptions = pass.match | kTextMatchIgnoreCase;
        condition->m_strPattern = CString(before) + name + after;
        criteria.m_conditions.Add(condition.release());
        // The names a pattern matches lie together in the index: its range is narrowed once and walked,
        // rather than searched again after each match (an import of many catteries bred by contacts of
        // thousands of animals each searched the whole index as many times).
        int lower = 0, upper = index->GetCount() - 1;
        if (!index->NarrowRange(criteria, lower, upper, CFieldType::kCurrentValues)) continue;
        int unmatched = 0;
        for (int position = lower; position <= upper; ++position) {
            const int r = index->GetAt(position);
            const CRecordFieldReader record(animals, r);
            if (!record.HasRecord() ||
                !CRecord::MatchesConditions(record, schema, criteria.m_conditions, criteria.m_bMatchAny,
                                            CFieldType::kCurrentValues)) {
                if (++unmatched % CRecordIndex::kReleaseInterval == 0) animals.ReleaseLoadedClusters(FALSE);
                continue;
            }
            if (CFieldValueRef(animals, r, pass.linkField, CFieldType::kCurrentValues).IsEmpty())
                found.push_back(r);
        }
        animals.ReleaseLoadedClusters(FALSE);
    }
    return found;
}

void SetAnimalLinks(CRegister& animals, const std::vector<int>& found, int linkField, int contact)
{
    GetUiServices().BeginWaitCursor();
    for (int r : found) {
        CRecord* copy = animals.BeginUpdate(r);
        if (!copy) continue;
        copy->SetFieldLink(linkField, contact);
        copy->StampUpdated();
        animals.CommitUpdate(copy);
    }
    GetUiServices().EndWaitCursor();
}

} // namespace

void CContactHook::OfferLinks(BOOL owners)
{
    CRegister* animals = m_pRegister->GetSiblingRegister(kAnimalRegisterIndex);
    if (!animals) return;
    const CCatteryPass& pass = owners ? kOwnerPass : kBreederPass;
    const INT_PTR count = m_pendingNames.GetSize();
    BOOL yesToAll = FALSE;
    for (INT_PTR i = 0; i < count; ++i) {
        const CString& name = m_pendingNames[i];
        const int contact = int(m_pendingContacts[i]);
        const std::vector<int> found = FindUnlinkedAnimals(*animals, pass, name);
        if (found.empty()) continue;
        if (!yesToAll) {
            // Formatted before the terms go in: a term may hold "%".
            CString question;
            question.Format(LoadedString(pass.questionId), int(found.size()), LPCTSTR(name),
                            LPCTSTR(m_pRegister->GetRecordName(contact)));
            const CString text = SubstitutedTerms(question);
            if (count > 1 && i < count - 1) {
                const int answer =
                    GetUiServices().ShowMessageWithAnswers(text, kCatteryQuestionIcon, kAnswerSetYesNoAll);
                if (answer == kAnswerNoToAll) return;
                if (answer == kAnswerNo) continue;
                if (answer == kAnswerYesToAll) yesToAll = TRUE;
            } else if (GetUiServices().ShowMessage(text, kCatteryYesNoQuestion, 0) != kAnswerYes) {
                continue;
            }
        }
        SetAnimalLinks(*animals, found, pass.linkField, contact);
    }
}
