// What a new animal starts with: the sex its creating command asks for and the default registering body.
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"

using namespace animal_fields;

namespace {

// The creation flags that ask for a male and for a female; a male wins when both are set.
constexpr DWORD kNewMale = 0x1;
constexpr DWORD kNewFemale = 0x2;

} // namespace

void CAnimalRecord::InitNew(const CObArray& presets, DWORD flags)
{
    CRecord::InitNew(presets, flags);
    if (flags & kNewMale)
        SetFieldFlag(kSex, TRUE);
    else if (flags & kNewFemale)
        SetFieldFlag(kSex, FALSE);
    if (!DefaultRegistry.IsEmpty()) SetFieldText(kRegBody, DefaultRegistry);
}

void CAnimalRecord::GetDefaultedFields(DWORD flags, CIdArray& ids) const
{
    CRecord::GetDefaultedFields(ids);
    if ((flags & (kNewMale | kNewFemale)) && ids.Find(kSex) < 0) ids.Add(DWORD(kSex));
    if (!DefaultRegistry.IsEmpty()) ids.Add(DWORD(kRegBody));
}
