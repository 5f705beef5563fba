#pragma once
// The field ids of the show record type, one entry of one animal in one class of one show.

namespace show_fields {

// The animal, the show and the class; the first four must be given.
constexpr int kAnimal = 154;
constexpr int kShowName = 155;
constexpr int kShowDate = 156;
constexpr int kClassName = 157;
constexpr int kClassNumber = 158;
constexpr int kCatalogueNumber = 159;
constexpr int kPlacing = 160;
constexpr int kOtherAwards = 161;
constexpr int kJudge = 162;
constexpr int kNumberEntered = 163;
constexpr int kNumberShown = 164;
constexpr int kComments = 165;
constexpr int kNotes = 5;
constexpr int kSponsor = 193;
constexpr int kEntryFee = 194;
constexpr int kEnteredDate = 195;
constexpr int kPrizeMoney = 196;
constexpr int kClosingDate = 198;
constexpr int kPoints = 199;
constexpr int kShowLocation = 200;
constexpr int kShowManager = 201;
constexpr int kOrganisingBody = 202;
constexpr int kBISJudge = 208;
constexpr int kBOBJudge = 209;
// Yes for a class of males, No for females; no value means open to both sexes.
constexpr int kSex = 211;
constexpr int kClassType = 212;
constexpr int kStatus = 352;
constexpr int kKind = 353;
constexpr int kShadowPoints = 359;

// Awards.
constexpr int kCC = 166;
constexpr int kCCWithheld = 167;
constexpr int kGCC = 168;
constexpr int kGCCReserve = 169;
constexpr int kBOB = 174;
constexpr int kBIS = 176;
constexpr int kRBIS = 224;
constexpr int kRBOB = 225;

// Whether the follow-ups of this entry (its prize money and entry fee accounting records, its
// appointment) have been added already.
constexpr int kHasAddedPrizeMoneyRecord = 203;
constexpr int kHasAddedEntryFeeRecord = 204;
constexpr int kHasAddedAppointmentRecord = 205;

} // namespace show_fields
