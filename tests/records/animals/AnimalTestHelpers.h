#pragma once
// Helpers of the animal tests: an id list as a vector, a record's stored bytes, a cavy stored with its
// parents and a parent link read back.

#include "persist/ByteBuffer.h"
#include "persist/IdArray.h"
#include "records/animals/AnimalFields.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"

#include <vector>

inline std::vector<int> Ids(const CIdArray& ids)
{
    std::vector<int> out;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        out.push_back(int(ids[i]));
    return out;
}

inline std::vector<BYTE> Packed(const CRecord& record)
{
    CByteBuffer out;
    record.PackValues(nullptr, out);
    return std::vector<BYTE>(out.GetData(), out.GetData() + out.GetSize());
}

// A cavy committed in an update of its own: name, sex and parents (CRegister::kNoRecord for none); its
// record number.
inline int AddCavy(CRegisterTable& table, CRegister& animals, LPCTSTR name, int sex, int father, int mother)
{
    BeginTableTransaction(table, 1);
    CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
    record->SetFieldText(animal_fields::kName, name);
    record->SetFieldFlag(animal_fields::kSex, sex);
    if (father != CRegister::kNoRecord) record->SetFieldLink(animal_fields::kFather, father);
    if (mother != CRegister::kNoRecord) record->SetFieldLink(animal_fields::kMother, mother);
    const int r = record->m_nRecordNumber;
    animals.CommitNewRecord(record);
    EndTableTransaction(table, TRUE, 1, FALSE);
    return r;
}

// The stored link of the field (the father or the mother); CRegister::kNoRecord for none.
inline int StoredLink(CRegister& animals, int animal, int fieldId)
{
    CRecord* record = animals.GetRecord(animal);
    return record->IsFieldEmpty(fieldId, 0) ? CRegister::kNoRecord
                                            : record->GetFieldInt(fieldId, CRegister::kNoRecord, 0);
}
