/*
 * Builds the small record types and register that the index tests sort and search. Each schema is
 * made once, on first use, and the record constructors point to it before sizing their value
 * arrays. A test makes a register, adds records by number, builds lists of keys and conditions
 * with the helpers and passes them to MakeIndex. Balanced records also carry a running sum of
 * their counts through raw byte buffers.
 */
#include "IndexFixtures.h"

#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CIndexedRecord, CRecord)

IMPLEMENT_DYNCREATE(CBalancedRecord, CIndexedRecord)

namespace {

CRecordSchema* MakeIndexedSchema(CRuntimeClass* recordClass)
{
    // Both schemas point to this one array, so it must outlive them; the emptiness test keeps the
    // second schema from adding the two choices again.
    static CStringArray choices;
    if (choices.IsEmpty()) {
        choices.Add("No");
        choices.Add("Yes");
    }
    auto* made = new CRecordSchema;
    made->AddTextField(kIndexedName, 0, "Name\nName\nName\nName\n20", "");
    made->AddCountField(kIndexedCount, 0, "Count\nCount\nCnt\nCount\n4");
    made->AddChoiceField(kIndexedFlag, 0, "Flag\nFlag\nFlg\nFlag\n4", &choices, nullptr, -1, -1, -1);
    made->AddDateField(kIndexedDate, 0, "Born\nBorn\nBorn\nBorn\n10");
    made->AddCurrencyField(kIndexedAmount, 0, "Price\nPrice\nPrice\nPrice\n8");
    made->SetNameFormat("<Name>");
    made->Finish();
    made->m_nRecordTag = 0x9E;
    made->m_nRecordVersion = 1;
    made->m_strTypeName = "Cavy";
    made->m_strSingularName = "cavy";
    made->m_strPluralName = "cavies";
    made->m_pRecordClass = recordClass;
    return made;
}

} // namespace

const CRecordSchema& IndexedSchema()
{
    static CRecordSchema* schema = MakeIndexedSchema(RUNTIME_CLASS(CIndexedRecord));
    return *schema;
}

const CRecordSchema& BalancedSchema()
{
    static CRecordSchema* schema = MakeIndexedSchema(RUNTIME_CLASS(CBalancedRecord));
    return *schema;
}

CBalancedRecord::CBalancedRecord()
{
    // The base constructor has already set the plain schema, so this replaces it and sizes the
    // arrays again.
    m_pSchema = &BalancedSchema();
    SizeValueArrays();
}

void CBalancedRecord::GetBalanceValue(int column, BYTE* balance) const
{
    // Widened first so that the copy fills all eight bytes of the balance.
    const LONGLONG value = Count();
    std::memcpy(balance, &value, sizeof value);
}

void CBalancedRecord::AccumulateBalance(int column, const BYTE* previous, BYTE* balance) const
{
    // The previous sum is read out before anything is written: 5 before a record with count 3
    // gives 8.
    LONGLONG value;
    std::memcpy(&value, previous, sizeof value);
    value += Count();
    std::memcpy(balance, &value, sizeof value);
    ++t_nAccumulated;
}

CString CBalancedRecord::GetBalanceEmptyText(int, const BYTE* balance) const
{
    LONGLONG value;
    std::memcpy(&value, balance, sizeof value);
    CString text;
    text.Format("%lld", static_cast<long long>(value));
    return text;
}

int CBalancedRecord::Count() const
{
    // A missing or empty count adds 0 to the balance.
    const auto* value = static_cast<const CIntFieldType*>(PeekFieldValue(kIndexedCount, 0));
    return value && !value->m_bEmpty ? value->m_nNumber : 0;
}

int CBalancedRecord::t_nAccumulated = 0;

CIndexedRecord::CIndexedRecord()
{
    m_pSchema = &IndexedSchema();
    SizeValueArrays();
}

CIndexedRegister::CIndexedRegister(const CRecordSchema& schema)
{
    reg.Attach(table, schema);
}

CRecord* CIndexedRegister::Add(int r, LPCTSTR name, int count)
{
    CRecord* record = reg.CreateRecordObject();
    if (name && *name) record->SetFieldText(kIndexedName, name);
    // A count of 0 is stored as a value; -1 leaves the field unset.
    if (count >= 0) record->SetFieldNumber(kIndexedCount, count);
    reg.m_allocated.Add(r);
    reg.PlaceRecord(CRegister::kAddRecord, r, record);
    return record;
}

void AddNameKey(CIndexItemList& keys, BOOL ascending)
{
    CFieldItem* key = CTextFieldType().CreateItem(kIndexedName);
    key->SetAscending(ascending);
    keys.m_items.Add(key);
}

void AddCountKey(CIndexItemList& keys, BOOL ascending)
{
    CFieldItem* key = CIntFieldType().CreateItem(kIndexedCount);
    key->SetAscending(ascending);
    keys.m_items.Add(key);
}

void AddNameEquals(CIndexConditionList& conditions, LPCTSTR name)
{
    CTextFieldType value;
    // The condition is made from this value, so its field and text are set first.
    value.m_nFieldId = kIndexedName;
    value.SetText(name);
    value.AppendEqualCondition(conditions.m_conditions);
}

CRecordIndex* MakeIndex(CRegister& reg, const CIndexItemList& keys, const CIndexConditionList& conditions,
                        int kind)
{
    // Every index gets the same name, so tests tell them apart by the returned pointer. Filling it
    // is left to the caller, by insertion or rebuild.
    auto* index = new CRecordIndex("byname", "By name", &reg, keys, conditions, kind, nullptr, TRUE,
                                   CRecordIndex::kUserIndexImage);
    reg.AddIndex(index);
    return index;
}
