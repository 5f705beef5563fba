// The sample matings and trial matings of a new database, between the sample animals. Their texts are
// terms of the database's sample-data words; dates are day/month/year.

#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/TrialMatingRecord.h"
#include "store/indexes/SampleRecords.h"

namespace {

constexpr int kMatingSampleFields[] = {
    mating_fields::kFather,      mating_fields::kMother, mating_fields::kStartDate,      mating_fields::kFee,
    mating_fields::kDateOfBirth, mating_fields::kCosts,  mating_fields::kReasonForCosts, mating_fields::kTag};
constexpr int kMatingSampleFieldCount = int(std::size(kMatingSampleFields));

const LPCTSTR kMatingSampleTexts[] = {
    "~animal11name~",
    "~animal8name~",
    "01/01/~Y1~",
    "",
    "",
    "",
    "",
    "",
    "~animal11name~",
    "~animal8name~",
    "01/02/~Y1~",
    "",
    "07/04/~Y1~",
    "",
    "",
    "2nd mating",
    "~animal11name~",
    "~animal21name~",
    "10/01/~Y1~",
    "120~pricemultiplier~",
    "17/03/~Y1~",
    "10~pricemultiplier~",
    "Boarding",
    "",
};
constexpr int kMatingSampleCount = int(std::size(kMatingSampleTexts)) / kMatingSampleFieldCount;
static_assert(kMatingSampleCount * kMatingSampleFieldCount == int(std::size(kMatingSampleTexts)));

constexpr int kTrialMatingSampleFields[] = {trial_mating_fields::kFather, trial_mating_fields::kMother};

// The same pair twice: a trial mating has no unique fields, so both are stored.
const LPCTSTR kTrialMatingSampleTexts[] = {
    "~animal11name~", "~animal8name~",  "~animal11name~", "~animal8name~",  "~animal22name~",
    "~animal8name~",  "~animal15name~", "~animal10name~", "~animal11name~", "~animal10name~",
};
constexpr int kTrialMatingSampleCount = int(std::size(kTrialMatingSampleTexts)) / 2;

} // namespace

void CMatingRecord::AddSampleData(CRegister& reg, const CNamedStringMap& terms)
{
    AddSampleRecords(reg, terms, kMatingSampleFields, kMatingSampleFieldCount, kMatingSampleTexts,
                     kMatingSampleCount);
}

void CTrialMatingRecord::AddSampleData(CRegister& reg, const CNamedStringMap& terms)
{
    AddSampleRecords(reg, terms, kTrialMatingSampleFields, 2, kTrialMatingSampleTexts,
                     kTrialMatingSampleCount);
}
