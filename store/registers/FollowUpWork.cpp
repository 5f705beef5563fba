#include "store/registers/FollowUpWork.h"

#include "store/records/RecordSet.h"
#include "store/registers/FieldValueRef.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/FieldType.h"

void CFollowUpWork::Collect(CRegister& reg, const CRecordSet& added, const CRecordSet& changed,
                            CChangeReader reader)
{
    for (int r = added.NextMember(0); r != CRecordSet::kNoRecord; r = added.NextMember(r + 1))
        m_added.push_back({r, TRUE, 0});
    for (int r = changed.NextMember(0); r != CRecordSet::kNoRecord; r = changed.NextMember(r + 1))
        m_changed.push_back({r, FALSE, reader ? reader(reg, r) : 0});
}

std::vector<CFollowUpItem> CFollowUpWork::Take()
{
    std::vector<CFollowUpItem> items = std::move(m_added);
    items.insert(items.end(), m_changed.begin(), m_changed.end());
    m_added.clear();
    m_changed.clear();
    return items;
}

CCurrencyAmount ReadFollowUpAmount(CRegister& reg, int r, int fieldId, int valueSet)
{
    CFieldValueRef value(reg, r, fieldId, valueSet);
    const auto* amount = dynamic_cast<const CCurrencyFieldType*>(value.Get());
    return amount && !amount->m_bEmpty ? amount->m_amount : CCurrencyAmount();
}

BOOL FollowUpAmountsDiffer(const CCurrencyAmount& before, const CCurrencyAmount& after)
{
    if (!before.m_bHasValue || !after.m_bHasValue) return before.m_bHasValue != after.m_bHasValue;
    return before.Compare(after) != 0;
}

BOOL FollowUpAmountChanged(CRegister& reg, int r, int fieldId)
{
    return FollowUpAmountsDiffer(ReadFollowUpAmount(reg, r, fieldId, CFieldType::kSecondValueSet),
                                 ReadFollowUpAmount(reg, r, fieldId, CFieldType::kCurrentValues));
}
