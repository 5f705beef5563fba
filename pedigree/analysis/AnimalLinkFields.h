#pragma once
// The animal record fields the pedigree walks read, the ids of the two parent links, and the values of
// the Sex field, for the libraries below the animal record type.

// The animal fields the parent link table reads, and the link ids of the two parent links.
inline constexpr int kAnimalFatherField = 27;
inline constexpr int kAnimalMotherField = 28;
inline constexpr int kAnimalInbreedingLockField = 92;
inline constexpr int kFatherLinkId = 1;
inline constexpr int kMotherLinkId = 2;
// The Sex field (0 female, 1 male, 2 or empty not known) and its values.
inline constexpr int kAnimalSexField = 17;
inline constexpr int kAnimalSexFemale = 0;
inline constexpr int kAnimalSexMale = 1;
inline constexpr int kAnimalSexUnknown = 2;
