#pragma once
// The field ids of the animal record type. Other record types and the pedigree code name an animal's
// fields by these ids.

namespace animal_fields {

constexpr int kName = 15;
constexpr int kRegNo = 40;
constexpr int kType = 64;
constexpr int kAbbrevType = 65;
constexpr int kFullTitle = 82;
constexpr int kShortTitle = 83;
constexpr int kTitleHighlightStyle = 84;
constexpr int kBreed = 66;
constexpr int kCoatPattern = 70;
constexpr int kCoatColour = 72;
constexpr int kEyeColour = 74;
constexpr int kNotes = 5;
constexpr int kPetName = 16;
constexpr int kShowMissingAncestorsAs = 19;
constexpr int kVaccinationSummary = 20;
constexpr int kRegBody = 41;
constexpr int kImportFromCountry = 47;
constexpr int kExportToCountry = 48;
constexpr int kFaults = 49;
constexpr int kTattoo = 50;
constexpr int kBloodType = 61;
constexpr int kCauseOfDeath = 32;
constexpr int kWeight = 33;
constexpr int kCage = 36;
constexpr int kBrandMark = 37;
constexpr int kAdditionalTitles = 85;
constexpr int kTemperament = 63;
constexpr int kRegNoAlt = 43;
constexpr int kRegBodyAlt = 44;
constexpr int kCoatPatternGenotype = 71;
constexpr int kCoatColourGenotype = 73;
constexpr int kEyeColourGenotype = 75;
constexpr int kEarType = 76;
constexpr int kTailType = 77;
constexpr int kFurType = 86;
constexpr int kGenotype = 67;
constexpr int kGestationPeriod = 68;
constexpr int kTitledName = 331;
constexpr int kHealthNotes = 62;
constexpr int kPictureFileName1 = 21;
constexpr int kSuffix = 87;
constexpr int kPictureFileName2 = 89;
constexpr int kPictureFileName3 = 90;
constexpr int kPictureFileName4 = 91;
// Choices.
constexpr int kSex = 17;
constexpr int kStatus = 18;
constexpr int kInbreedingLock = 92;
// Dates and prices.
constexpr int kDateOfBirth = 30;
constexpr int kDateOfDeath = 31;
constexpr int kBoughtOnDate = 52;
constexpr int kSoldOnDate = 54;
constexpr int kRegDate = 42;
constexpr int kRegDateAlt = 45;
constexpr int kSalePrice = 22;
constexpr int kPurchasePrice = 23;
// Links.
constexpr int kFather = 27;
constexpr int kMother = 28;
constexpr int kBreeder = 25;
constexpr int kOwner = 24;
constexpr int kUsualVet = 26;
constexpr int kBoughtFrom = 51;
constexpr int kSoldTo = 53;
constexpr int kAdditionalBreeder2 = 458;
constexpr int kAdditionalBreeder3 = 459;
constexpr int kAdditionalOwner2 = 460;
constexpr int kAdditionalOwner3 = 461;
// Counts of the records that point at the animal.
constexpr int kOffspringCount = 398;
constexpr int kMatingCount = 399;
constexpr int kShowRecordCount = 400;
constexpr int kVetRecordCount = 401;
constexpr int kVaccinationRecordCount = 402;
constexpr int kTrialMatingCount = 403;
constexpr int kAccountingRecordCount = 404;
constexpr int kAppointmentRecordCount = 405;
constexpr int kSexAndStatus = 333;
// Fields added by later versions.
constexpr int kVariety = 93;
constexpr int kLegs = 416;
constexpr int kGCNumber = 417;
constexpr int kWins = 418;
constexpr int kPoints = 419;
constexpr int kIsActive = 420;
constexpr int kIsNonStandard = 421;
constexpr int kIncludeInRegDocs = 425;
constexpr int kIsForBreeding = 426;
constexpr int kAlternateName = 427;
constexpr int kRegCountry = 428;
constexpr int kRegCountryAlt = 429;
constexpr int kDiseaseGenotype = 435;
constexpr int kAdditionalTitlesHighlightStyle = 462;
constexpr int kBreedGenotype = 464;

// The link ids of the animal's links, unique in the database.
constexpr int kFatherLink = 1;
constexpr int kMotherLink = 2;
constexpr int kOwnerLink = 4;
constexpr int kBreederLink = 5;
constexpr int kBoughtFromLink = 6;
constexpr int kSoldToLink = 7;
constexpr int kUsualVetLink = 8;
constexpr int kAdditionalBreeder2Link = 32;
constexpr int kAdditionalBreeder3Link = 33;
constexpr int kAdditionalOwner2Link = 34;
constexpr int kAdditionalOwner3Link = 35;

// The values of the sex and status choices, in the order of their choice tables. The father and
// mother links restrict their targets by sex too, counted from 1 (male 1, female 2).
constexpr int kSexFemale = 0;
constexpr int kSexMale = 1;
constexpr int kSexUnknown = 2;
constexpr int kStatusNeuter = 0;
constexpr int kStatusEntire = 1;

} // namespace animal_fields
