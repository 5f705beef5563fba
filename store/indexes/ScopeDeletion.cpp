// Deleting the records of a chosen scope, behind one question and a progress window.

#include "store/indexes/ScopeDeletion.h"

#include "persist/UiServices.h"
#include "platform/base/Exception.h"
#include "pictures/BusyProgress.h"
#include "resources/record_deletion.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Yes and No with No preselected and the warning icon; the Yes answer.
constexpr UINT kScopeYesNoWarnDefaultNo = 0x134;
constexpr int kScopeAnswerYes = 6;
// The busy animation and the window options of the progress window, which holds the busy picture.
constexpr UINT kBusyAnimation = 1505;
constexpr UINT kDeletingWindowOptions = 92;
// The register's record cache is trimmed after this many deletions.
constexpr int kDeletionTrimInterval = 100;

// The records of other registers with a required link to one of the chosen ones, which the deletion
// takes with them, by register. Only the chosen records are read (they are loaded by their withdrawal
// already); records taken in turn by those go the single road.
std::vector<std::pair<CRegister*, CRecordSet>> CascadedRecords(CRegister& reg, const CRecordSet& chosen)
{
    std::vector<std::pair<CRegister*, CRecordSet>> cascaded;
    for (int r = chosen.NextMember(0); r != CRecordSet::kNoRecord; r = chosen.NextMember(r + 1)) {
        const CRecord* pRecord = reg.GetRecord(r);
        if (!pRecord) continue;
        const CDWordArray& list = pRecord->m_backReferences;
        for (INT_PTR i = 0; i < list.GetSize(); ++i) {
            const DWORD entry = list[i];
            if (entry == 0) continue;
            // Entries come from the file: one naming no register or no record is passed over.
            CRegister* pLinking = reg.GetSiblingRegister(BackReferenceType(entry));
            const int linking = BackReferenceRecord(entry);
            if (!pLinking || pLinking == &reg || !pLinking->GetSchema() || !pLinking->HasRecord(linking) ||
                !IsRequiredLink(*pLinking->GetSchema(), BackReferenceLink(entry)))
                continue;
            auto taken = std::find_if(cascaded.begin(), cascaded.end(), [&](const auto& registerRecords) {
                return registerRecords.first == pLinking;
            });
            if (taken == cascaded.end()) taken = cascaded.insert(cascaded.end(), {pLinking, CRecordSet()});
            taken->second.Add(linking);
        }
    }
    return cascaded;
}

} // namespace

int RemoveRecords(CRegister& reg, const std::vector<int>& numbers, const std::function<void(int)>& progress)
{
    CRecordSet chosen;
    for (const int r : numbers)
        chosen.Add(r);
    // Put back on every way out, so that a record that was not deleted stays in its indexes. When a
    // damaged record ended the deletion and cannot be read to be put back, it stays out until the
    // check and repair that its damage calls for.
    struct CWithdrawal
    {
        explicit CWithdrawal(CRegister& reg, const CRecordSet& records) : m_reg(reg)
        {
            reg.WithdrawFromIndexes(records);
        }
        // Once constructed, so that a failure here still puts everything back.
        void WithdrawCascaded(const CRecordSet& records)
        {
            m_cascaded = CascadedRecords(m_reg, records);
            for (auto& [pRegister, cascaded] : m_cascaded) {
                pRegister->WithdrawFromImmediateIndexes(cascaded);
                ++m_nCascadedWithdrawn;
            }
        }
        ~CWithdrawal()
        {
            if (m_bRestored) return;
            try {
                Restore();
            } catch (CException&) {
                // The error that ended the deletion is on its way to the user already.
            }
        }
        void Restore()
        {
            m_bRestored = TRUE;
            for (; m_nCascadedWithdrawn > 0; --m_nCascadedWithdrawn)
                m_cascaded[m_nCascadedWithdrawn - 1].first->RestoreWithdrawnToImmediateIndexes();
            m_reg.RestoreWithdrawnToIndexes();
        }
        CRegister& m_reg;
        std::vector<std::pair<CRegister*, CRecordSet>> m_cascaded;
        size_t m_nCascadedWithdrawn = 0;
        BOOL m_bRestored = FALSE;
    } withdrawal(reg, chosen);
    withdrawal.WithdrawCascaded(chosen);
    int deleted = 0;
    for (const int r : numbers) {
        if (!reg.HasRecord(r)) continue;
        reg.RemoveRecordByNumber(r, CRegister::kNoRecord);
        if (++deleted % kDeletionTrimInterval == 0) reg.ReleaseLoadedClusters(FALSE);
        if (progress) progress(deleted);
    }
    withdrawal.Restore();
    return deleted;
}

int DeleteRecordsInScope(CRegister& reg, CRecordIterator& scope)
{
    const int count = scope.Count();
    if (count <= 0) return 0;
    if (count == 1) {
        const int r = scope.First(FALSE);
        return r == CRecordIterator::kNoRecord ? 0 : reg.DeleteRecord(r);
    }
    CString plural;
    SubstituteTerms(reg.GetSchema()->m_strPluralName, plural);
    CString message;
    message.Format(LoadedString(IDS_DELETE_MANY_QUESTION), count, LPCTSTR(plural));
    reg.AppendCascadeWarning(message);
    if (GetUiServices().ShowMessage(message, kScopeYesNoWarnDefaultNo, 0) != kScopeAnswerYes) return 0;

    // Taken first: deleting moves the entries of an index scope, and a cascade may take records of
    // the scope with it.
    std::vector<int> numbers;
    for (int r = scope.First(FALSE); r != CRecordIterator::kNoRecord; r = scope.Next())
        numbers.push_back(r);

    std::unique_ptr<CProgressDisplay> pProgress = CreateBusyProgressDisplay();
    if (pProgress) {
        pProgress->Show(nullptr, kBusyAnimation, "", LoadedString(IDS_DELETE_MANY_PROGRESS),
                        kDeletingWindowOptions);
        pProgress->SetRange(0, LONGLONG(numbers.size()));
    }
    const int deleted = RemoveRecords(reg, numbers, [&](int done) {
        if (pProgress) pProgress->SetRange(done, LONGLONG(numbers.size()));
    });
    return deleted > 0 ? 1 : 0;
}
