#pragma once
// The fixed layouts of a Compuped 4 database: three files of one base name holding little-endian blocks.
// The animals file ("crc") has a 1024-byte header, with a table of 52 title texts, and then one 256-byte
// block per animal; the contacts file ("cow") one 512-byte block per contact after a header block; the
// notes file ("cnt") one 100-byte record per note after a header record. A block is in use only when
// both of its flag bytes are 0. Record numbers count from 1; 0 names nothing.

#include "interchange/import/ImportFileText.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "values/PartialDate.h"

#include <cstddef>

namespace compuped {

inline constexpr LPCTSTR kAnimalsExtension = "crc";
inline constexpr LPCTSTR kContactsExtension = "cow";
inline constexpr LPCTSTR kNotesExtension = "cnt";

inline constexpr size_t kAnimalBlockSize = 256;
inline constexpr size_t kAnimalHeaderSize = 1024;
// Animal n is block n + 3.
inline constexpr size_t kAnimalHeaderBlocks = 3;
inline constexpr size_t kTitleTableOffset = 452;
inline constexpr size_t kTitleCount = 52;
inline constexpr size_t kTitleWidth = 11;
inline constexpr size_t kContactBlockSize = 512;
inline constexpr size_t kNoteBlockSize = 100;

// Where the fields of an animal block lie: offset, width.
namespace animal {
inline constexpr size_t kName = 0, kNameWidth = 41;
inline constexpr size_t kRegNo = 41, kRegNoWidth = 19;
inline constexpr size_t kVariety = 60, kVarietyWidth = 19;
inline constexpr size_t kUserTexts[] = {79, 90, 109};
inline constexpr size_t kUserTextWidths[] = {11, 19, 19};
inline constexpr size_t kTitleLetter = 128;
inline constexpr size_t kSexLetter = 129;
inline constexpr size_t kTag = 130;
inline constexpr size_t kUserLetter = 131;
inline constexpr size_t kGenes = 132, kGeneCount = 4;
inline constexpr size_t kBirth = 136, kDeath = 140, kUserDate = 144;
inline constexpr size_t kFather = 148, kMother = 156;
inline constexpr size_t kBreeder = 178, kOwner = 186;
inline constexpr size_t kFirstNote = 198, kLastNote = 202;
inline constexpr size_t kFlag1 = 233, kFlag2 = 243;
} // namespace animal

namespace contact {
inline constexpr size_t kName = 0, kNameWidth = 43;
inline constexpr size_t kStreet1 = 43, kStreet2 = 86, kStreetWidth = 43;
inline constexpr size_t kTown = 129, kTownWidth = 19;
inline constexpr size_t kRegion = 148, kRegionWidth = 13;
inline constexpr size_t kCountry = 161, kCountryWidth = 19;
inline constexpr size_t kPostcode = 180, kPostcodeWidth = 13;
inline constexpr size_t kPhone = 198, kMobile = 213, kFax = 228, kPhoneWidth = 15;
inline constexpr size_t kUserTexts[] = {243, 262, 275, 426, 444};
inline constexpr size_t kUserTextWidths[] = {19, 13, 15, 18, 15};
inline constexpr size_t kNotes1 = 290, kNotes2 = 358, kNotesWidth = 68;
inline constexpr size_t kFlag1 = 496, kFlag2 = 497;
} // namespace contact

namespace note {
inline constexpr size_t kText = 0, kTextWidth = 79;
inline constexpr size_t kUnused = 80;
inline constexpr size_t kNext = 84;
inline constexpr size_t kAnimal = 92;
inline constexpr size_t kFlag1 = 96, kFlag2 = 97;
} // namespace note

} // namespace compuped

// The text of a field `width` bytes wide at `offset`: up to the first zero byte, white space trimmed.
CString ReadCompupedText(const BYTE* block, size_t offset, size_t width);
// The text as the program keeps it: each byte that is no letter of Windows-1252 (the five codes it
// leaves unassigned, a control character other than a tab or a line break) as "?", counted in `file`'s
// fit; when there was one, `file` holds the file's text in UTF-8, U+FFFD (the replacement character)
// standing for each.
CString CompupedKeptLetters(const CString& text, CImportFileText& file);
// The unsigned little-endian number of four bytes at `offset`.
DWORD ReadCompupedNumber(const BYTE* block, size_t offset);
// Whether the block's two flag bytes are both 0.
BOOL IsCompupedBlockInUse(const BYTE* block, size_t flag1, size_t flag2);

// A packed date: the low byte the day, the next the month, the high 16 bits the year. A day outside 1 to
// 31 or a month outside 1 to 12 is unknown; FALSE (no date) for year 0 or a date the program refuses
// (31 February, a year before 1600, a day without a month).
BOOL DecodeCompupedDate(DWORD packed, CPartialDate& date);
// The packed date's parts as year-month-day ("2003-02-31"): how a message shows one that gives no date.
CString CompupedDateText(DWORD packed);
// Whether a one-letter field holds a letter: a zero byte or a blank holds none.
BOOL IsCompupedLetterGiven(BYTE letter);
// "A" to "Z" select title texts 0 to 25, "a" to "z" 26 to 51; -1 for any other byte.
int CompupedTitleIndex(BYTE letter);
// "F" female entire, "M" male entire, "N" neutered male, "S" spayed female; FALSE for any other byte.
BOOL DecodeCompupedSex(BYTE letter, BOOL& male, BOOL& entire);
// The gene characters in order, leaving out zero bytes and blanks.
CString MergeCompupedGenes(const BYTE* genes);
