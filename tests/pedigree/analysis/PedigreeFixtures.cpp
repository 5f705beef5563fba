/*
 * Supplies the pedigree tests with a small animal record type and with reference values for
 * inbreeding. One schema, built on first use, serves every test record and register. AddTestAnimal
 * takes a record through the steps of an addition, ending with the notice to the register's hook,
 * which keeps the parent links. The reference computes its figures from plain arrays of sires and
 * dams, without the table, so that results can be compared with it.
 */
#include "PedigreeFixtures.h"

#include "store/registers/BackReferences.h"
#include "store/schema/RecordSchema.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTestAnimalRecord, CRecord)

namespace {

struct CTestAnimalType
{
    CTestAnimalType()
    {
        choices.Add("No");
        choices.Add("Yes");
        schema.AddTextField(kTestAnimalName, 0, "Name\nName\nName\nName\n20", "");
        schema.AddLinkField(kAnimalFatherField, 0, "Father\nFather\nFather\nFather\n20", 0, kFatherLinkId,
                            "father", 0, 0);
        schema.AddLinkField(kAnimalMotherField, 0, "Mother\nMother\nMother\nMother\n20", 0, kMotherLinkId,
                            "mother", 0, 0);
        schema.AddChoiceField(kAnimalInbreedingLockField, 0, "Lock\nLock\nLock\nLock\n4", &choices, nullptr,
                              -1, -1, -1);
        schema.SetNameFormat("<Name>");
        schema.Finish();
        schema.m_nRecordTag = 0x9E;
        schema.m_nRecordVersion = 1;
        schema.m_strTypeName = "Animal";
        schema.m_strPluralName = "animals";
        schema.m_strSingularName = "animal";
        schema.m_pRecordClass = RUNTIME_CLASS(CTestAnimalRecord);
    }
    // Declared before schema, so the list whose address goes into the lock field is destroyed
    // after the schema.
    CStringArray choices;
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& TestAnimalSchema()
{
    static CTestAnimalType type;
    return type.schema;
}

CTestAnimalRecord::CTestAnimalRecord()
{
    m_pSchema = &TestAnimalSchema();
    SizeValueArrays();
}

CAnimalRegister::CAnimalRegister()
{
    reg.Attach(table, TestAnimalSchema());
}

CAnimalRegister::~CAnimalRegister() = default;

// The register keeps the record. Adding the same number again deletes the object, so an earlier
// returned pointer must not be used after that.
CRecord* AddTestAnimal(CRegister& reg, int r, const char* name, int father, int mother, BOOL locked)
{
    CRecord* pRecord = reg.CreateRecordObject();
    pRecord->SetFieldText(kTestAnimalName, name);
    if (father != kNoAnimal) pRecord->SetFieldLink(kAnimalFatherField, father);
    if (mother != kNoAnimal) pRecord->SetFieldLink(kAnimalMotherField, mother);
    if (locked) pRecord->SetFieldFlag(kAnimalInbreedingLockField, TRUE);
    reg.m_allocated.Add(r);
    // Adding an animal again replaces its object.
    delete reg.PlaceRecord(CRegister::kAddRecord, r, pRecord);
    UpdateBackReferences(*pRecord, kAddBackReference);
    reg.GetHook()->RecordAdded(r);
    return pRecord;
}

// Works through the entries in ascending order, because d and f of an entry need the f of its
// parents. An entry's f is the sum of l * l * d over itself and its ancestors, less 1, where l is
// the share passed down. For 3 and 4, full sibs of unrelated 1 and 2, their offspring 5 gets 0.5 +
// 2 * 0.125 + 2 * 0.25 - 1 = 0.25.
CMeuwissenLuoReference::CMeuwissenLuoReference(const std::vector<int>& sires, const std::vector<int>& dams)
{
    const size_t n = sires.size();
    std::vector<int> first(n + 1, 0), second(n + 1, 0), next(n + 1, 0);
    std::vector<double> l(n + 1, 0);
    f.assign(n + 1, 0);
    d.assign(n + 1, 0);
    // Entry 0 stands for an unknown parent; its -1 makes d 1 with both parents unknown and 0.75
    // with one unknown and the other not inbred.
    f[0] = -1;
    for (size_t i = 1; i <= n; ++i) {
        first[i] = std::max(sires[i - 1], dams[i - 1]);
        second[i] = std::min(sires[i - 1], dams[i - 1]);
        d[i] = 0.5 - 0.25 * (f[size_t(first[i])] + f[size_t(second[i])]);
        if (second[i] == 0) continue;
        // A full sib of the entry just before has the same f, so the trace is skipped.
        if (i > 1 && first[i] == first[i - 1] && second[i] == second[i - 1]) {
            f[i] = f[i - 1];
            continue;
        }
        // The list: head 0 points to the largest entry; each entry to the next smaller one.
        double sum = -1;
        l[i] = 1;
        next[0] = int(i);
        next[i] = 0;
        while (next[0] != 0) {
            const size_t j = size_t(next[0]);
            for (const int p : {first[j], second[j]}) {
                if (p == 0) continue;
                // A share of 0 means p is not in the list yet. Parents are smaller than j, so the
                // search for its place can start there, and the closing 0 stops it.
                if (l[size_t(p)] == 0) {
                    size_t at = j;
                    while (next[at] > p)
                        at = size_t(next[at]);
                    next[size_t(p)] = next[at];
                    next[at] = p;
                }
                l[size_t(p)] += l[j] / 2;
            }
            sum += l[j] * l[j] * d[j];
            // Back to 0, so that the next entry's trace starts with no shares left over.
            l[j] = 0;
            // Only now is j dropped: its parents were linked in behind it, so next[j] may have
            // changed.
            next[0] = next[j];
        }
        f[i] = sum;
    }
}
