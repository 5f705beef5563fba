#include "pedigree/analysis/AnimalSexes.h"

#include "pedigree/analysis/AnimalLinkFields.h"
#include "store/records/RecordSet.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/Register.h"

namespace {

// Female and male as they are; any other value the field holds counts as unknown.
int SexOf(const CRecordCursor& cursor)
{
    if (cursor.IsEmpty(kAnimalSexField)) return CAnimalSexes::kUnset;
    const int sex = cursor.GetInt(kAnimalSexField, kAnimalSexUnknown);
    return sex == kAnimalSexFemale || sex == kAnimalSexMale ? sex : kAnimalSexUnknown;
}

} // namespace

void CAnimalSexes::Read(CRegister& animals)
{
    const CRecordSet& allocated = animals.m_allocated;
    const int highest = allocated.GetHighestMember();
    m_sexes.assign(highest >= 0 ? size_t(highest) + 1 : 0, kUnset);
    CRecordCursor cursor(animals, {kAnimalSexField});
    for (int r = allocated.NextMember(0); r != CRecordSet::kNoRecord; r = allocated.NextMember(r + 1))
        if (cursor.MoveTo(r)) Set(r, SexOf(cursor));
    m_bKnown = TRUE;
}

void CAnimalSexes::Forget()
{
    m_bKnown = FALSE;
    m_sexes.clear();
}

void CAnimalSexes::Update(CRegister& animals, int r)
{
    if (!m_bKnown || r < 0) return;
    CRecordCursor cursor(animals, {kAnimalSexField});
    Set(r, cursor.MoveTo(r) ? SexOf(cursor) : kUnset);
}

void CAnimalSexes::Set(int r, int sex)
{
    if (size_t(r) >= m_sexes.size()) {
        if (sex == kUnset) return;
        m_sexes.resize(size_t(r) + 1, kUnset);
    }
    m_sexes[size_t(r)] = static_cast<signed char>(sex);
}
