// What is left to do when an error stops a transaction: records left open go back, and a register whose
// end could not run whole leaves its transaction all the same.

#include "store/records/Record.h"
#include "store/registers/Register.h"

#include <exception>
#include <utility>
#include <vector>

namespace {

std::vector<int> OpenNumbersOf(CSortedRecordStream& list)
{
    list.Consolidate(TRUE);
    std::vector<int> numbers;
    for (UINT i = 0; i < list.GetCount(); ++i)
        numbers.push_back(int(list.GetAt(i)));
    return numbers;
}

} // namespace

void CRegister::DropOpenRecords()
{
    // An open update's working copy holds the slot; the object it replaced goes back. The immediate
    // indexes learn of a change only at its commit, so they still hold the record as it was.
    for (const int r : OpenNumbersOf(m_openUpdate))
        if (std::unique_ptr<CRecord> pOld = TakeEditObject(r))
            std::unique_ptr<CRecord> pCopy(PlaceRecord(kReplaceRecord, r, pOld.release()));
    for (const int r : OpenNumbersOf(m_openNew)) {
        std::unique_ptr<CRecord> pTaken(PlaceRecord(kTakeOutRecord, r, nullptr));
        ClearAllocated(r);
    }
    m_openUpdate = CSortedRecordStream(kOpenListBlockBytes);
    m_openNew = CSortedRecordStream(kOpenListBlockBytes);
    m_editObjects.clear();
}

void CRegister::LeaveTransaction(BOOL restore, BOOL release)
{
    // The register leaves the transaction even when taking out its added records fails; that error
    // goes on to the caller afterwards.
    std::exception_ptr failure;
    if (restore) {
        try {
            RemoveAdded(release);
        } catch (...) {
            failure = std::current_exception();
        }
        m_allocated.CopyFrom(m_allocatedSnapshot);
        RestoreTags();
    }
    // Records still open stay as their roads hold them, with the objects their updates replaced, so
    // that a road around a transaction begun inside its own can still finish or cancel its copy;
    // CDocumentTransaction puts back those an error left.
    CSortedRecordStream openNew(kOpenListBlockBytes);
    CSortedRecordStream openUpdate(kOpenListBlockBytes);
    std::swap(openNew, m_openNew);
    std::swap(openUpdate, m_openUpdate);
    std::vector<std::unique_ptr<CRecord>> editObjects;
    editObjects.swap(m_editObjects);
    ClearTransactionLists();
    std::swap(openNew, m_openNew);
    std::swap(openUpdate, m_openUpdate);
    editObjects.swap(m_editObjects);
    ClearPendingRecords();
    m_bInTransaction = FALSE;
    if (failure) std::rethrow_exception(failure);
}
