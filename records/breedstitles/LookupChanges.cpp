/*
 * Carries the steps that adding a record to a lookup database needs: gathering the new record's
 * field values into one request array, and running the change on a copy with a warning on failure.
 */
#include "records/breedstitles/LookupChanges.h"

#include "persist/UiServices.h"

#include <algorithm>

BOOL ChangeLookupDatabase(CLoadedLookupDatabase& loaded, const CLoadedLookupDatabase::Change& change,
                          const CString& failureWarning)
{
    // Starts as FALSE so that the warning also appears if the change is never run.
    BOOL changed = FALSE;
    loaded.Edit([&](CLookupDatabase& copy) {
        changed = change(copy);
        return changed;
    });
    if (!changed) GetUiServices().ShowMessage(failureWarning, kMessageBoxWarning, 0);
    return changed;
}

std::unique_ptr<LookupFieldRequest[]> RequestsAfterKeys(int field1, const CString& text1, int field2,
                                                        const CString& text2, int count,
                                                        const LookupFieldRequest* requests, int& total)
{
    // A negative count becomes 0, which leaves requests unread. At the upper limit total is
    // kLookupRequestCount + 1, so the array takes its size from total.
    const int given = std::clamp(count, 0, kLookupRequestCount - 1);
    total = given + 2;
    auto all = std::make_unique<LookupFieldRequest[]>(size_t(total));
    CLookupDatabase::InitFieldRequest(all[0], field1, nullptr);
    all[0].m_strOwnText = text1;
    CLookupDatabase::InitFieldRequest(all[1], field2, nullptr);
    all[1].m_strOwnText = text2;
    for (int i = 0; i < given; ++i) {
        LookupFieldRequest& own = all[size_t(i + 2)];
        CLookupDatabase::InitFieldRequest(own, requests[i].m_nFieldId, nullptr);
        // Copies the values behind the caller's pointers, so the array does not depend on how long
        // they live.
        if (requests[i].m_pText) own.m_strOwnText = *requests[i].m_pText;
        if (requests[i].m_pNumber) own.m_nOwnNumber = *requests[i].m_pNumber;
    }
    return all;
}
