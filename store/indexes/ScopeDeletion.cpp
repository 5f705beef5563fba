// Deleting the records of a chosen scope, behind one question and a progress window.

#include "store/indexes/ScopeDeletion.h"

#include "persist/UiServices.h"
#include "pictures/BusyProgress.h"
#include "resources/record_deletion.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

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

} // namespace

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
    int deleted = 0;
    for (const int r : numbers) {
        if (!reg.HasRecord(r)) continue;
        reg.RemoveRecordByNumber(r, CRegister::kNoRecord);
        if (++deleted % kDeletionTrimInterval == 0) reg.ReleaseLoadedClusters(FALSE);
        if (pProgress) pProgress->SetRange(deleted, LONGLONG(numbers.size()));
    }
    return deleted > 0 ? 1 : 0;
}
