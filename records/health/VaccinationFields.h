#pragma once
// The field ids of the vaccination record type: up to eight vaccinations of one animal by one vet on
// one date, each a set of type, vaccine brand and batch numbers.

namespace vaccination_fields {

// The animal, the date and the vet must be given.
constexpr int kAnimal = 229;
constexpr int kVet = 230;
constexpr int kDate = 231;
constexpr int kNotes = 5;
// Whether the follow-up of this record (a vet record of the visit) was added.
constexpr int kHasAddedVetRecord = 342;

constexpr int kSetCount = 8;

// The fields of set n, 1 to 8. The first four sets were stored from the start and take the ids after
// the date; the later four came long after, when the ids that follow belonged to vet records.
constexpr int TypeField(int n)
{
    return n <= 4 ? 232 + 3 * (n - 1) : 446 + 3 * (n - 5);
}
constexpr int BrandField(int n)
{
    return TypeField(n) + 1;
}
constexpr int BatchNumbersField(int n)
{
    return TypeField(n) + 2;
}

} // namespace vaccination_fields
