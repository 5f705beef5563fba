#include "records/shows/ShowRecordsEditing.h"

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "resources/shows.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "text/QuickSort.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

namespace {

// The update kind that tells the show hook to raise no follow-ups for the records changed.
constexpr int kNoFollowUpsUpdate = 1;

template <class Visit> void ForEachShowRecord(CRegister& shows, Visit visit)
{
    for (int r = shows.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
         r = shows.m_allocated.NextMember(r + 1))
        visit(r);
}

bool IsOfShow(CRegister& shows, int r, const CShowInfo& show)
{
    CShowInfo read;
    return read.LoadIdentityFromRecord(shows, r) && read.IsSameShow(show);
}

constexpr UINT kQuestionIcon = 0x20;

// After a record the register would not give for changing or deleting: the user goes on with the
// others (Yes), goes on without being asked again (Yes to all) or stops (No).
class CRefusalQuestions
{
public:
    explicit CRefusalQuestions(UINT questionId) : m_nQuestionId(questionId) {}

    // FALSE when the user stops.
    bool GoOnAfter(CRegister& shows, int r)
    {
        if (m_bYesToAll) return true;
        const CString name =
            shows.HasRecord(r) ? shows.GetRecordName(r) : CRecordSchema::FormatRecordNumber(r);
        // The name goes in after the terms and without a format: either may hold "%" or "~".
        CString question = SubstitutedTerms(LoadedString(m_nQuestionId));
        question.Replace("%s", name);
        const int answer =
            GetUiServices().ShowMessageWithAnswers(question, kQuestionIcon, kAnswerSetYesYesAllNo);
        m_bYesToAll = answer == kAnswerYesToAll;
        return answer == kAnswerYes || m_bYesToAll;
    }

private:
    UINT m_nQuestionId;
    bool m_bYesToAll = false;
};

} // namespace

int RewriteShowRecords(CRegister& shows, const std::vector<int>& records,
                       const std::function<void(CRecord&)>& write)
{
    // The document's change of records when there is one: its update lock holds the views back until the
    // end, and its hooks hear the kind that raises no follow-ups.
    CRegisterTable* table = shows.GetTable();
    std::optional<CDocumentTransaction> transaction;
    if (table) transaction.emplace(*table, kNoFollowUpsUpdate);
    int rewritten = 0;
    CRefusalQuestions refusals(IDS_SHOW_RECORD_NOT_CHANGED);
    for (int r : records) {
        CRecord* pRecord = shows.BeginUpdate(r);
        if (!pRecord) {
            if (!refusals.GoOnAfter(shows, r)) break;
            continue;
        }
        write(*pRecord);
        pRecord->StampUpdated();
        shows.CommitUpdate(pRecord);
        ++rewritten;
    }
    if (transaction) transaction->End(TRUE);
    return rewritten;
}

int DeleteShowRecords(CRegister& shows, const std::vector<int>& records)
{
    int deleted = 0;
    CRefusalQuestions refusals(IDS_SHOW_RECORD_NOT_DELETED);
    for (int r : records) {
        if (!shows.m_allocated.Contains(r)) {
            if (!refusals.GoOnAfter(shows, r)) break;
            continue;
        }
        shows.RemoveRecordByNumber(r, CRecordSet::kNoRecord);
        ++deleted;
    }
    return deleted;
}

namespace {

// The key's list order against element `index` of a list of shows or classes.
template <class Info> int CompareKeyWithElement(void* list, const void* key, int index, DWORD_PTR)
{
    return static_cast<const Info*>(key)->CompareForList(
        (*static_cast<const std::vector<Info>*>(list))[index]);
}

template <class Info> int FindInList(const std::vector<Info>& list, const Info& key)
{
    // A missing key gives -(position)-1, which is the bitwise complement of the position.
    return BinarySearch(&key, const_cast<std::vector<Info>*>(&list), int(list.size()),
                        CompareKeyWithElement<Info>, 0);
}

} // namespace

int FindShowInList(const std::vector<CShowInfo>& list, const CShowInfo& key)
{
    return FindInList(list, key);
}

int FindClassInList(const std::vector<CClassInfo>& list, const CClassInfo& key)
{
    return FindInList(list, key);
}

std::vector<CShowInfo> CollectShows(CRegister& shows)
{
    // Told apart by name and date alone; the whole information is read once per show.
    std::unordered_set<std::string> seen;
    std::vector<CShowInfo> found;
    ForEachShowRecord(shows, [&](int r) {
        CShowInfo show;
        if (!show.LoadIdentityFromRecord(shows, r)) return;
        std::string key(LPCTSTR(show.name));
        for (int part : {show.date.m_nYear, show.date.m_nMonth, show.date.m_nDay})
            key += '\0' + std::to_string(part);
        if (!seen.insert(std::move(key)).second) return;
        show.LoadFromRecord(shows, r);
        found.push_back(show);
    });
    std::stable_sort(found.begin(), found.end(),
                     [](const CShowInfo& a, const CShowInfo& b) { return a.CompareForList(b) < 0; });
    return found;
}

std::vector<CClassInfo> CollectClasses(CRegister& shows, const CShowInfo& show)
{
    std::vector<CClassInfo> found;
    for (int r : RecordsOfShow(shows, show)) {
        CClassInfo classInfo;
        if (!classInfo.LoadFromRecord(shows, r)) continue;
        const auto at = std::lower_bound(
            found.begin(), found.end(), classInfo,
            [](const CClassInfo& a, const CClassInfo& b) { return a.CompareForList(b) < 0; });
        bool known = false;
        for (auto it = at; it != found.end() && it->CompareForList(classInfo) == 0 && !known; ++it)
            known = it->IsSameClass(classInfo);
        if (!known) found.insert(at, classInfo);
    }
    return found;
}

std::vector<int> RecordsOfShow(CRegister& shows, const CShowInfo& show)
{
    std::vector<int> records;
    ForEachShowRecord(shows, [&](int r) {
        if (IsOfShow(shows, r, show)) records.push_back(r);
    });
    return records;
}

std::vector<int> RecordsOfClass(CRegister& shows, const CShowInfo& show, const CClassInfo& classInfo)
{
    std::vector<int> records;
    for (int r : RecordsOfShow(shows, show)) {
        CClassInfo read;
        read.LoadFromRecord(shows, r);
        if (read.IsSameClass(classInfo)) records.push_back(r);
    }
    return records;
}

int RewriteShow(CRegister& shows, const CShowInfo& oldShow, const CShowInfo& newShow)
{
    return RewriteShowRecords(shows, RecordsOfShow(shows, oldShow),
                              [&](CRecord& record) { newShow.StoreToRecord(record); });
}

int RewriteClass(CRegister& shows, const CShowInfo& show, const CClassInfo& oldClass,
                 const CClassInfo& newClass)
{
    return RewriteShowRecords(shows, RecordsOfClass(shows, show, oldClass),
                              [&](CRecord& record) { newClass.StoreToRecord(record); });
}

int DeleteShow(CRegister& shows, const CShowInfo& show)
{
    return DeleteShowRecords(shows, RecordsOfShow(shows, show));
}

int DeleteClass(CRegister& shows, const CShowInfo& show, const CClassInfo& classInfo)
{
    return DeleteShowRecords(shows, RecordsOfClass(shows, show, classInfo));
}
