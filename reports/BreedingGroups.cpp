/*
 * Gathers children into breedings. Both public ways of adding end in AddNamedToBreedings, which
 * looks up the pair's litters by position and either joins the first with a matching date or
 * starts a new one. FlushBreedings hands over the sorted result and leaves the object ready for
 * another selection.
 */
#include "reports/BreedingGroups.h"

#include "records/animals/AnimalFields.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"

namespace {

CString ReadBreedingName(CRegister* pAnimals, int animal)
{
    if (!pAnimals || animal == CBreedingEntry::kNone || !pAnimals->HasRecord(animal)) return CString();
    CRecordPtr record(pAnimals, animal);
    return record.Get() ? record->GetFieldText(animal_fields::kName, CFieldType::kCurrentValues) : CString();
}

} // namespace

void CBreedingGroups::AddToBreedings(CRegister* pAnimals, int animal, int father, int mother,
                                     const CPartialDate& dateOfBirth)
{
    AddNamedToBreedings(pAnimals, animal, ReadBreedingName(pAnimals, animal), father, mother, dateOfBirth);
}

void CBreedingGroups::AddChildToBreedings(CRegister& animals, int animal)
{
    if (!animals.HasRecord(animal)) return;
    CString name;
    int father = CBreedingEntry::kNone;
    int mother = CBreedingEntry::kNone;
    CPartialDate born;
    {
        // The block ends the child's record pointer before AddNamedToBreedings goes on to read the
        // parents' records; the values needed are copied into the locals first.
        CRecordPtr record(&animals, animal);
        if (!record.Get()) return;
        name = record->GetFieldText(animal_fields::kName, CFieldType::kCurrentValues);
        father =
            record->GetFieldInt(animal_fields::kFather, CBreedingEntry::kNone, CFieldType::kCurrentValues);
        mother =
            record->GetFieldInt(animal_fields::kMother, CBreedingEntry::kNone, CFieldType::kCurrentValues);
        record->GetFieldTripleOrDefault(born, animal_fields::kDateOfBirth, CPartialDate(),
                                        CFieldType::kCurrentValues);
    }
    AddNamedToBreedings(&animals, animal, name, father, mother, born);
}

void CBreedingGroups::AddNamedToBreedings(CRegister* pAnimals, int animal, const CString& name, int father,
                                          int mother, const CPartialDate& dateOfBirth)
{
    if (father == CBreedingEntry::kNone && mother == CBreedingEntry::kNone) return;
    // The look-up creates an empty list for a new pair. The reference stays good below, because
    // only m_breedings and this list grow, not the map.
    std::vector<size_t>& litters = m_byParents[PairKey(father, mother)];
    for (const size_t litter : litters) {
        CBreedingEntry& breeding = m_breedings[litter];
        // The first match wins and the breeding keeps the date of its first child: if that child
        // has only the year 2001, one born in May 2001 joins it and the date stays 2001.
        if (!BreedingDatesMatch(dateOfBirth, breeding.m_dateOfBirth)) continue;
        breeding.AddOffspring(animal, name);
        return;
    }
    CBreedingEntry breeding;
    breeding.m_nFather = father;
    breeding.m_strFatherName = ReadBreedingName(pAnimals, father);
    breeding.m_nMother = mother;
    breeding.m_strMotherName = ReadBreedingName(pAnimals, mother);
    breeding.m_dateOfBirth = dateOfBirth;
    breeding.AddOffspring(animal, name);
    // The size before the push is the index the new breeding will get, so these two lines must
    // keep their order.
    litters.push_back(m_breedings.size());
    m_breedings.push_back(std::move(breeding));
}

std::vector<CBreedingEntry> CBreedingGroups::FlushBreedings()
{
    std::vector<CBreedingEntry> breedings = std::move(m_breedings);
    m_breedings.clear();
    // The stored positions refer to the list just handed over, so they must go with it. Sorting is
    // done afterwards on the local list, since it would make the positions wrong.
    m_byParents.clear();
    SortBreedingEntries(breedings, kBreedingsByFatherMotherDate);
    return breedings;
}
