#pragma once
// The commands a mating or trial mating answers in its record list: setting, opening and going to its
// father and mother, the related records shown as search results or tagged, and from a trial mating a
// new mating with the same parents. Tag Ancestors, Tag Descendants, Litter Mates and Gene Probability
// Analysis are answered too; each stays disabled until the library of its dialog installs its opener.

#include "platform/base/Types.h"

class CRecordIndex;
class CRegister;
class CRegistersDocument;
class CWnd;

// Installs the mating and trial-mating registers' command routers in the record lists, once at start-up.
void InstallMatingCommands();

// Opens the Litter Mates dialog on mating r, once the litter's date of birth is complete. The dialog's
// library installs it; until then Litter Mates stays disabled. Null removes it.
using CLitterMatesOpener = void (*)(CRegister& matings, int r, CWnd* pParent);
void SetLitterMatesOpener(CLitterMatesOpener opener);

// Opens the Tag Ancestors (`ancestors` TRUE) or Tag Descendants dialog on the record list's active index
// and current record, the currently selected record as the first scope. Null removes it.
using CTagRelativesOpener = void (*)(BOOL ancestors, CRecordIndex& activeIndex, int r, CWnd* pParent);
void SetTagRelativesOpener(CTagRelativesOpener opener);
// Runs Gene Probability Analysis from the record list's active index and current record and shows its
// text. Null removes it.
using CGeneProbabilityOpener = void (*)(CRegistersDocument& doc, CRecordIndex& activeIndex, int r,
                                        CWnd* pParent);
void SetGeneProbabilityOpener(CGeneProbabilityOpener opener);
