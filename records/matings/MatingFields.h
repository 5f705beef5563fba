#pragma once
// The field ids of the mating and trial-mating record types. The user, notes and administration
// fields are the common ones every record type shares.

#include "store/schema/AdminFieldIds.h"

namespace mating_fields {

// A mating needs its parents and its first day; the rest is filled in as the litter comes.
constexpr int kFather = 130;
constexpr int kMother = 131;
constexpr int kStartDate = 126;
constexpr int kEndDate = 127;
constexpr int kDateOfBirth = 128;
constexpr int kTag = 132;
constexpr int kFee = 133;
constexpr int kCosts = 134;
constexpr int kReasonForCosts = 135;
constexpr int kNumberLive = 137;
constexpr int kNumberStillborn = 138;
constexpr int kNumberDiedInNesting = 139;
constexpr int kDiet = 140;
// A whole number of days after the birth before the young may leave the mother, kept as text.
constexpr int kReadyIn = 144;
// Whether the stud fee and costs accounting record of the mating has been added.
constexpr int kHasAddedStudFeeRecord = 145;
constexpr int kSurvivingMales = 147;
constexpr int kSurvivingFemales = 148;

constexpr int kNotes = 5;
using admin_fields::kDateCreated;
using admin_fields::kDateUpdated;
using admin_fields::kTimeCreated;
using admin_fields::kTimeUpdated;

} // namespace mating_fields

namespace trial_mating_fields {

constexpr int kFather = 287;
constexpr int kMother = 288;
// A trial mating is known to other types' links by its first user text.
constexpr int kUser1 = 2;

} // namespace trial_mating_fields
