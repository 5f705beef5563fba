#pragma once
// How the mating and trial-mating pages set up their father and mother pickers: the animal register's
// indexes of males and of females, the picker flags and the sex a new animal made from a picker gets.

#include "ui/entry/RecordSelector.h"

namespace parent_pickers {

// A picked parent may be opened, and a new one made from the picker.
inline constexpr DWORD kFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;
// The entry flags of a new animal made from a picker: its sex, male or female.
inline constexpr int kNewFatherEntryFlags = 6;
inline constexpr int kNewMotherEntryFlags = 10;
inline constexpr LPCTSTR kFatherIndex = "d-a-male-byname";
inline constexpr LPCTSTR kMotherIndex = "d-a-female-byname";
// Shown while no animal is picked; term-substituted.
inline constexpr LPCTSTR kFatherPrompt = "Click here to select the ~father~.";
inline constexpr LPCTSTR kMotherPrompt = "Click here to select the ~mother~.";

} // namespace parent_pickers
