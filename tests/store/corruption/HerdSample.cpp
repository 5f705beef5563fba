#include "HerdSample.h"

#include "app/RecordTypes.h"
#include "persist/ObjectOwnerArray.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "tests/support/ScratchFolder.h"
#include "tools/dbgen/HerdGenerator.h"

namespace {

// The registers the generator fills only thinly, and how many records with every field each is given.
constexpr ERecordType kOtherTypes[] = {kTrialMatingRecords, kAppointmentRecords, kAccountingRecords,
                                       kShowRecords};
constexpr int kOtherRecords = 12;

// Gives the field the first of these texts that its kind reads as a value. Links stay empty: a link
// would need its back-reference in the record it names, which the generated registers keep.
void FillField(CRecord& record, int fieldId, int n)
{
    CFieldType* value = record.GetFieldValueForEdit(fieldId);
    if (!value || value->IsKindOf(RUNTIME_CLASS(CReferenceFieldType))) return;
    CString name, number;
    name.Format("Sample %d", n);
    number.Format("%d", n + 1);
    for (LPCTSTR text : {LPCTSTR(name), LPCTSTR(number), "12/03/2020", "Yes", "10:30"}) {
        CObjectOwnerArray parsed;
        if (value->ParseText(*record.m_pSchema, text, "", parsed) <= 0) continue;
        value->Assign(*static_cast<CFieldType*>(parsed.GetAt(0)));
        value->m_nFieldId = fieldId;
        return;
    }
}

} // namespace

int CHerdSample::Browse()
{
    int records = 0;
    for (int t = 0; t < kHerdRegisterCount; ++t) {
        CRegister& reg = m_database.GetRegister(t);
        for (int r = reg.m_allocated.NextMember(0); r != CRegister::kNoRecord;
             r = reg.m_allocated.NextMember(r + 1)) {
            reg.GetRecord(r);
            reg.GetRecordName(r);
            ++records;
        }
    }
    return records;
}

int CHerdSample::CountRecords(int type)
{
    return int(m_database.GetRegister(type).GetRecordCount());
}

std::vector<BYTE> MakeHerdSampleFile()
{
    CHerdDatabase database;
    CHerdOptions options;
    options.animals = kMinHerdAnimals;
    GenerateHerd(database, options);
    for (const ERecordType type : kOtherTypes) {
        CRegister& reg = database.GetRegister(type);
        const CRecordSchema& schema = *reg.GetSchema();
        // After the generator's own records of the type: a taken number would replace one of them.
        int first = 0;
        for (int r = reg.m_allocated.NextMember(0); r != CRegister::kNoRecord;
             r = reg.m_allocated.NextMember(r + 1))
            first = r + 1;
        for (int n = 0; n < kOtherRecords; ++n) {
            CRecord* record = reg.CreateRecordObject();
            for (INT_PTR i = 0; i < schema.m_storedFields.GetSize(); ++i)
                FillField(*record, int(schema.m_storedFields[i]), n);
            reg.m_allocated.Add(first + n);
            reg.PlaceRecord(CRegister::kAddRecord, first + n, record);
        }
    }
    const CScratchFolder folder;
    database.Save(folder.Path("Herd.cav"));
    const std::string bytes = ReadBytes(folder.Path("Herd.cav"));
    return std::vector<BYTE>(bytes.begin(), bytes.end());
}
