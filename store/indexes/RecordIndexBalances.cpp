// Running balances along an index, for the record types that keep them: computed lazily, only up to the
// position asked for, from the first one that an insertion or removal made stale.

#include "store/indexes/RecordIndex.h"

#include "store/records/Record.h"
#include "store/registers/Register.h"

#include <algorithm>

void CRecordIndex::SizeBalances(UINT count)
{
    if (m_balances.GetCount() != count)
        m_balances.SetGeometry(UINT(m_nBalanceSize), count, CRecordStream::kDefaultBlockSize, TRUE);
}

void CRecordIndex::UpdateBalances(int position)
{
    const int count = GetCount();
    position = std::min(position, count - 1);
    m_nFirstStaleBalance = std::clamp(m_nFirstStaleBalance, 0, count);
    // An index without balances has nothing to compute: its values would have no bytes.
    if (position < m_nFirstStaleBalance || m_nBalanceColumn < 0 || m_nBalanceSize == 0) return;
    if (m_nFirstStaleBalance == 0) {
        SizeBalances(UINT(count));
        if (const CRecord* record = RecordAt(0))
            record->GetBalanceValue(m_nBalanceColumn, m_balances.ItemAt(0));
        m_nFirstStaleBalance = 1;
    }
    for (int q = m_nFirstStaleBalance; q <= position; ++q) {
        SizeBalances(UINT(count));
        if (const CRecord* record = RecordAt(q))
            record->AccumulateBalance(m_nBalanceColumn, m_balances.ItemAt(UINT(q - 1)),
                                      m_balances.ItemAt(UINT(q)));
        m_nFirstStaleBalance = q + 1;
    }
}
