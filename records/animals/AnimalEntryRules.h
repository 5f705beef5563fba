#pragma once
// The rules the animal entry windows share, free of any window: the entry flags their openers pass,
// generated names, the name stamped with a globally unique suffix, the registering body found in a
// registration number, the breeder and owner read from cattery names in the animal's name, and the
// generation-gap check against the parents' dates of birth.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <vector>

class CRecord;
class CRegister;

// The entry flags: one word the opener gives and every page of the entry window reads.
namespace animal_entry {
constexpr int kFromAncestorGrid = 0x00000001; // no Ancestors page, no name stamping, no write-back
constexpr int kSexFixed = 0x00000002;
constexpr int kMale = 0x00000004;
constexpr int kFemale = 0x00000008;
constexpr int kOwnerFixed = 0x00000010;
constexpr int kBreederFixed = 0x00000020;
constexpr int kDateOfBirthFixed = 0x00000040;
constexpr int kNoAutoBreeder = 0x00000080;
constexpr int kNoAutoOwner = 0x00000100;
constexpr int kFullSheet = 0x01000000;
constexpr int kSimplifiedSheet = 0x02000000;
constexpr int kCompactDialog = 0x04000000;
constexpr int kOpenOnNotes = 0x08000000;
constexpr int kOpenOnUserFields = 0x10000000;
constexpr int kModes = kFullSheet | kSimplifiedSheet | kCompactDialog;
} // namespace animal_entry

// The flags with the simplified sheet's bit added when the opener chose no mode and
// "UseSimplifiedAnimalEntSheet" is on.
int ChooseAnimalEntryMode(int entryFlags);

// The value after `name` in the series of generated names: from the last character back, a digit or
// letter steps on and stops the walk, "9", "z" and "Z" wrap to "0", "a" and "A" and carry on, any
// other character is passed over. A name that wraps everywhere keeps its length ("Z99" gives "A00").
CString AdvanceAutoName(const CString& name);

// `name`, "-", the four words of a globally unique id as 32 lower-case hex digits, "-" and the CRC-32
// of everything before it as 8 hex digits.
CString GuidStampedName(const CString& name, const DWORD words[4]);

// The index in `bodies` of the longest name found in `number` ignoring letter case; -1 when the
// trimmed number is empty or holds none of them.
int FindRegisteringBody(const CString& number, const CStringArray& bodies);

// The cattery names of the contacts, as the contact register indexes them.
struct CCatteryNames
{
    // The contact holding the name in any letter case; CRecordSchema::kNoRecord for none.
    std::function<int(const CString& name)> find;
    // The most blanks in any cattery name: how many more words a candidate may take.
    int maxSpaces = 0;
};

// What an animal's name says about its breeder and owner; kNoRecord leaves that picker alone.
struct CNameContacts
{
    int breeder;
    int owner;
};

// The breeder from a cattery name the name starts with (each candidate cut at an apostrophe in its
// last word) and the owner from one it ends with; without an owner's cattery name, the breeder's
// contact is the owner too when `assumeBreederIsOwner`. `forced` (the "Set From Prefix/Affix" button)
// sets both whatever the pickers hold; otherwise only a free picker is set, and the entry flags can
// stop either. A name of one word derives nothing.
CNameContacts DeriveContactsFromName(const CString& name, BOOL forced, BOOL breederFree, BOOL ownerFree,
                                     int entryFlags, BOOL assumeBreederIsOwner,
                                     const CCatteryNames& catteries);

// The first of a breeder's cattery names followed by one blank, which starts a new animal's name;
// empty when the contact has none.
CString NameFromBreederCatteries(const CString& catteries);

// The generation-gap problems of `animal` against its mother, then its father (record numbers in
// `animals`), with the gaps counted in months, both ends included: "MinGenGap" and "MaxGenGap" are the
// limits, 0 for none. Texts have their terms substituted.
std::vector<CString> CheckGenerationGap(CRegister& animals, CRecord& animal, int minGap, int maxGap);
