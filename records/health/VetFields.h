#pragma once
// The field ids of the vet record type: one visit of one animal to one vet on one date.

namespace vet_fields {

// The animal, the date and the vet must be given.
constexpr int kAnimal = 244;
constexpr int kVet = 245;
constexpr int kVisitDate = 246;
constexpr int kSummary = 247;
constexpr int kFee = 248;
constexpr int kNotes = 5;
// Whether the follow-ups of this visit (an accounting record of its fee, an appointment) were added.
constexpr int kHasAddedAccountingRecord = 249;
constexpr int kHasAddedAppointmentRecord = 250;

} // namespace vet_fields
