// The packed value block of a record, as the register keeps it in its clusters, read whole and field by
// field.

#include "fuzz/FuzzRegister.h"
#include "fuzz/FuzzTarget.h"
#include "persist/ByteBuffer.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FieldType.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "values/PartialDate.h"

#include <memory>

namespace {

const int kFuzzFieldIds[] = {kTestFlag, kTestText, kTestDate, kTestNumber, kTestSireLink, kTestLineLink};

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    CRegister& reg = FuzzRegister();
    std::unique_ptr<CRecord> record(reg.CreateRecordObject());
    for (int fieldId : kFuzzFieldIds)
        delete record->DecodeStoredField(&reg, data, 0, DWORD(size), fieldId);
    // A block that reads whole packs again when the record is saved.
    if (record->UnpackValues(&reg, data, 0, DWORD(size))) {
        CByteBuffer packed;
        record->PackValues(&reg, packed);
    }
}

std::vector<FuzzBytes> FuzzSeeds()
{
    CRegister& reg = FuzzRegister();
    std::vector<FuzzBytes> seeds;
    for (int r : {0, 7, 300}) {
        std::unique_ptr<CRecord> record(reg.CreateRecordObject());
        record->SetFieldNumber(kTestNumber, r);
        record->SetFieldText(kTestText, r ? "Rose Hill Dalmatian" : "");
        record->SetFieldFlag(kTestFlag, r % 2);
        if (r) record->SetFieldDate(kTestDate, CPartialDate(2020, r % 12, 0));
        if (r) record->SetFieldLink(kTestSireLink, r - 1);
        CByteBuffer packed;
        record->PackValues(&reg, packed);
        seeds.emplace_back(packed.GetData(), packed.GetData() + packed.GetSize());
    }
    return seeds;
}
