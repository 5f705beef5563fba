/*
 * Checks the rule that no two records may agree in all their unique fields. CheckUniqueFields
 * returns an empty text or a message naming the other record, and can report that record's number
 * as well. Two record types differ in whether the count belongs to the key. Each record
 * constructor fetches its schema from UniqueSchema, and each schema points back to its record
 * class. The rule holds only for a register that has its uniqueness index.
 */
#include "IndexFixtures.h"

#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Declared ahead because the record constructors call it, while the schemas in turn need both
// classes.
const CRecordSchema& UniqueSchema(int uniqueFields);

// Names are unique with their count in the first type, on their own in the second.
class CUniquePairRecord : public CRecord
{
    // Supplies the runtime class that the schema stores and from which a record can be created
    // without naming its type; this needs a constructor without arguments.
    DECLARE_DYNCREATE(CUniquePairRecord)
public:
    CUniquePairRecord()
    {
        m_pSchema = &UniqueSchema(2);
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CUniquePairRecord, CRecord)

class CUniqueNameRecord : public CRecord
{
    DECLARE_DYNCREATE(CUniqueNameRecord)
public:
    CUniqueNameRecord()
    {
        m_pSchema = &UniqueSchema(1);
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CUniqueNameRecord, CRecord)

CRecordSchema* MakeUniqueSchema(int uniqueFields)
{
    auto* made = new CRecordSchema;
    made->AddTextField(kIndexedName, kFieldUniqueKey, "Name\nName\nName\nNm\n20", "");
    // The count is a field in both types but part of the key only when two unique fields are asked
    // for.
    made->AddCountField(kIndexedCount, uniqueFields > 1 ? DWORD(kFieldUniqueKey) : 0,
                        "Count\nCount\nCnt\nCount\n4");
    made->SetNameFormat("<Nm>");
    if (uniqueFields > 1) made->SetDuplicateNote("Give it another name.");
    made->Finish();
    made->m_nRecordTag = 0x9E;
    made->m_nRecordVersion = 1;
    made->m_strSingularName = "cavy";
    made->m_pRecordClass =
        uniqueFields > 1 ? RUNTIME_CLASS(CUniquePairRecord) : RUNTIME_CLASS(CUniqueNameRecord);
    return made;
}

const CRecordSchema& UniqueSchema(int uniqueFields)
{
    // Both schemas are made on the first call and kept for the rest of the run, so the pointers
    // held by records stay valid. MakeUniqueSchema must not create a record: its constructor would
    // call back in here while these are still being initialised.
    static CRecordSchema* pair = MakeUniqueSchema(2);
    static CRecordSchema* single = MakeUniqueSchema(1);
    return uniqueFields > 1 ? *pair : *single;
}

// A register of the type with Bramble (3) as record 1 and, when `withIndex`, its "d-uniq" index.
struct CUniqueRegister
{
    CUniqueRegister(int uniqueFields, BOOL withIndex) : data(UniqueSchema(uniqueFields))
    {
        data.Add(1, "Bramble", 3);
        data.Add(2, "Clover", 3);
        // Comes after both records so that the index covers them.
        if (withIndex) CreateUniquenessIndex(data.reg, CColumnList());
    }
    // A new record of the type, not in the register.
    std::unique_ptr<CRecord> Candidate(LPCTSTR name, int count)
    {
        std::unique_ptr<CRecord> record(data.reg.CreateRecordObject());
        record->SetFieldText(kIndexedName, name);
        record->SetFieldNumber(kIndexedCount, count);
        return record;
    }
    CIndexedRegister data;
};

// "bramble" with 3 clashes with record 1 in spite of its case, while Bramble with 4 does not: both
// fields must match. The type's note follows the message after a blank line.
TEST(RecordUniqueness, TwoUniqueFieldsNameTheOtherRecordAndTheNote)
{
    CUniqueRegister types(2, TRUE);
    CString message;
    int clash = 0;
    const CString expected = "The Name and Count fields must be unique. There is another cavy ('" +
                             types.data.reg.GetRecordName(1) +
                             "') that matches these fields.\n\nGive it another name.";
    EXPECT_STREQ(types.Candidate("bramble", 3)->CheckUniqueFields(message, &clash), expected);
    EXPECT_EQ(clash, 1);
    EXPECT_STREQ(types.Candidate("Bramble", 4)->CheckUniqueFields(message, &clash), "");
    // The earlier clash number, 1, is replaced when nothing clashes.
    EXPECT_EQ(clash, CRecordIndex::kNoRecord);
}

// Count 9 differs from the stored 3 but is not part of this key, so the name alone clashes. The
// type has no note, and the caller may leave out the clash number.
TEST(RecordUniqueness, OneUniqueFieldSaysThisField)
{
    CUniqueRegister types(1, TRUE);
    CString message;
    EXPECT_STREQ(types.Candidate("Clover", 9)->CheckUniqueFields(message),
                 "The Name field must be unique. There is another cavy ('" + types.data.reg.GetRecordName(2) +
                     "') that matches this field.");
}

TEST(RecordUniqueness, ARecordIsNeverItsOwnClash)
{
    CUniqueRegister types(2, TRUE);
    CString message;
    int clash = 0;
    // The index does hold an entry with these values, but it is the record's own and is passed
    // over.
    EXPECT_STREQ(types.data.reg.GetRecord(1)->CheckUniqueFields(message, &clash), "");
    EXPECT_EQ(clash, CRecordIndex::kNoRecord);
}

TEST(RecordUniqueness, WithoutTheIndexThereIsNoRule)
{
    CUniqueRegister types(2, FALSE);
    CString message = "old";
    int clash = 0;
    // Record 1 holds the same name and count, so only the absent index explains the empty text;
    // the old message is not returned either.
    EXPECT_STREQ(types.Candidate("Bramble", 3)->CheckUniqueFields(message, &clash), "");
    EXPECT_EQ(clash, CRecordIndex::kNoRecord);
}

} // namespace
