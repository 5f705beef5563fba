// The stored form of an index of a register.

#include "fuzz/FuzzArchive.h"
#include "store/indexes/RecordIndex.h"
#include "tests/store/indexes/IndexFixtures.h"

namespace {

// Inputs and seeds use the same three records, so the record numbers 1 to 3 stored in a seed exist
// when it is loaded.
void AddFuzzRecords(CIndexedRegister& data)
{
    data.Add(1, "Clover", 3);
    data.Add(2, "Bramble", 4);
    data.Add(3, "Daisy", -1);
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    CIndexedRegister records;
    AddFuzzRecords(records);
    auto* index = new CRecordIndex(&records.reg);
    records.reg.AddIndex(index);
    LoadFuzzArchive(data, size, [&](CArchive& ar) { index->Serialize(ar); });
    // As after the register is read: the loaded entries are checked, then listed.
    index->OnRegisterLoaded();
    // The count is asked for again at each step, and an index left empty by the load is simply not
    // walked.
    for (int p = 0; p < index->GetCount(); ++p)
        index->GetAt(p);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    std::vector<FuzzBytes> seeds;
    // One seed for each kind of index, each over a register with its own schema.
    for (int kind : {int(CRecordIndex::kOrdinary), int(CRecordIndex::kPicker)}) {
        CIndexedRegister records(kind == CRecordIndex::kOrdinary ? IndexedSchema() : BalancedSchema());
        AddFuzzRecords(records);
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        AddCountKey(keys, FALSE);
        CRecordIndex* index = MakeIndex(records.reg, keys, CIndexConditionList(TRUE), kind);
        // The records were added before this index was made, so each is inserted here by hand.
        for (int r : {1, 2, 3})
            index->InsertRecord(r, 0);
        records.reg.SetTag(2, TRUE);
        seeds.push_back(StoreFuzzArchive([&](CArchive& ar) { index->Serialize(ar); }));
    }
    return seeds;
}
