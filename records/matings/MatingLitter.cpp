// The litter of a mating: the animals of its father and mother born on its date of birth, as a
// temporary index sorted by name, their counts, and the markup prefixes "LitterMate<n>" and
// "RegLitterMate<n>" that name the n-th of them.

#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalIndexes.h"
#include "records/animals/AnimalRecord.h"
#include "records/matings/LitterMatePass.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/schema/RecordSchema.h"

#include <memory>

#include <strings.h>

namespace {

constexpr int kLitterKind = 0;
constexpr int kRegistrationLitterKind = 1;
constexpr int kAllSexes = 2;

struct CLitterPrefix
{
    LPCTSTR text;
    int length;
    BOOL registrationOnly;
};

// The longer first: "RegLitterMate" must not be read as something else.
constexpr CLitterPrefix kLitterPrefixes[] = {{"RegLitterMate", 13, TRUE}, {"LitterMate", 10, FALSE}};

// Reads the digits at `position` while the number stays below one past the last record number, so
// that a long run of digits in a form cannot overflow it; answers how many it read.
int ReadLitterMateNumber(const CString& text, int position, int& number)
{
    number = 0;
    int read = 0;
    while (position + read < text.GetLength()) {
        const char c = text[position + read];
        if (c < '0' || c > '9') break;
        const long long next = (long long)number * 10 + (c - '0');
        if (next >= CRecordSchema::kNoRecord) break;
        number = int(next);
        ++read;
    }
    return read;
}

} // namespace

CRecordIndex* CMatingRecord::BuildLitterMateIndex(BOOL registrationOnly, int r)
{
    if (r == CRecordSchema::kNoRecord || !m_pRegister || IsInsideUpdate()) return nullptr;
    CRecordPtr holder(m_pRegister, r);
    auto* mating = dynamic_cast<CMatingRecord*>(holder.Get());
    if (!mating) return nullptr;
    CIndexConditionList criteria(FALSE);
    CRecordIndex* base = nullptr;
    CString noTitle;
    if (!mating->SearchRelatedRecords(registrationOnly ? kRegistrationLitterKind : kLitterKind, criteria,
                                      base, noTitle))
        return nullptr;
    CIndexItemList keys;
    AddNameSortKey(keys);
    CColumnList columns;
    BuildColumnList(columns, {animal_fields::kName});
    auto litter = std::make_unique<CRecordIndex>("s-a-littermates2", "", GetAnimalRegister(), keys, criteria,
                                                 CRecordIndex::kOrdinary, &columns, FALSE, -1);
    litter->RebuildFrom(base, nullptr);
    return litter.release();
}

BOOL CMatingRecord::IsInsideUpdate() const
{
    // While records change, an animal's links and date may not be what the litter will be.
    CRegisterHook* hook = m_pRegister ? m_pRegister->GetHook() : nullptr;
    return hook && hook->IsInUpdate();
}

const CRecordIndex* CMatingRecord::GetLitter(BOOL registrationOnly, int r,
                                             std::unique_ptr<CRecordIndex>& made)
{
    made.reset();
    if (r == CRecordSchema::kNoRecord || !m_pRegister || IsInsideUpdate()) return nullptr;
    if (!CLitterMatePass::IsOpen()) {
        made.reset(BuildLitterMateIndex(registrationOnly, r));
        return made.get();
    }
    if (const CRecordIndex* kept = CLitterMatePass::Find(m_pRegister, r, registrationOnly != FALSE))
        return kept;
    return CLitterMatePass::Keep(m_pRegister, r, registrationOnly != FALSE,
                                 BuildLitterMateIndex(registrationOnly, r));
}

int CMatingRecord::CountLitterMates(BOOL registrationOnly, int sex)
{
    std::unique_ptr<CRecordIndex> made;
    const CRecordIndex* litter = GetLitter(registrationOnly, m_nRecordNumber, made);
    if (!litter) return 0;
    if (sex == kAllSexes) return litter->GetCount();
    int count = 0;
    for (int i = 0; i < litter->GetCount(); ++i) {
        CRecordPtr holder(GetAnimalRegister(), litter->GetAt(i));
        CRecord* animal = holder.Get();
        // An animal of unset sex is neither male nor female.
        if (animal && animal->GetFieldInt(animal_fields::kSex, kAllSexes, CFieldType::kCurrentValues) == sex)
            ++count;
    }
    return count;
}

BOOL CMatingRecord::ResolveIndexedLink(int r, CString& text, int& linkedRecord, CRegister*& pLinkedRegister)
{
    linkedRecord = CRecordSchema::kNoRecord;
    pLinkedRegister = nullptr;
    const CLitterPrefix* prefix = nullptr;
    for (const CLitterPrefix& candidate : kLitterPrefixes)
        if (text.GetLength() >= candidate.length &&
            strncasecmp(LPCTSTR(text), candidate.text, size_t(candidate.length)) == 0) {
            prefix = &candidate;
            break;
        }
    if (!prefix || text.GetLength() <= prefix->length) return FALSE;
    const char first = text[prefix->length];
    if (first < '0' || first > '9') return FALSE;
    int number = 0;
    const int digits = ReadLitterMateNumber(text, prefix->length, number);
    std::unique_ptr<CRecordIndex> made;
    const CRecordIndex* litter = GetLitter(prefix->registrationOnly, r, made);
    // The prefix is the mating's even when it names no animal.
    if (!litter) return TRUE;
    const int position = number > 1 ? number - 1 : 0;
    if (position < litter->GetCount()) {
        linkedRecord = litter->GetAt(position);
        pLinkedRegister = GetAnimalRegister();
        text = text.Mid(prefix->length + digits);
    }
    return TRUE;
}

CRecordIndex* CMatingRecord::SelectLitter(CRecordIndex*& searchIndex)
{
    searchIndex = nullptr;
    CRegister* animals = GetAnimalRegister();
    if (!animals) return nullptr;
    auto* prototype = dynamic_cast<CAnimalRecord*>(animals->GetPrototype());
    if (!prototype) return nullptr;
    return prototype->SelectLitterMates(
        searchIndex,
        GetFieldInt(mating_fields::kFather, CRecordSchema::kNoRecord, CFieldType::kCurrentValues),
        GetFieldInt(mating_fields::kMother, CRecordSchema::kNoRecord, CFieldType::kCurrentValues),
        GetDate(mating_fields::kDateOfBirth));
}
