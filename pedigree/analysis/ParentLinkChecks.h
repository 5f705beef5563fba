#pragma once
// The parts of the animal register's consistency checks that need no records: the check bits and which
// of them are offered, the sex wording of a parent link that contradicts the animal's sex, the depth of
// the circularity check the selection asks for, and the generation gap between a parent's birth and
// its offspring's.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CRegister;

// The check bits of the animal register.
enum
{
    CheckAnimalLinkSex = 1,
    CheckMatingLinkSex = 2,
    CheckTrialMatingLinkSex = 4,
    CheckGeneticInconsistencies = 8,
    CheckGenerationGaps = 64,
    CheckCircularity8 = 128,
    CheckCircularity16 = 256,
    CheckCircularity32 = 512,
};

// The generation-gap check is offered only with a limit set.
bool IsGenerationGapCheckAvailable(int minGap, int maxGap);
// The deepest circularity check selected (32, 16 or 8 generations): one walk serves them all. 0 when
// none is selected.
int GetCircularityGenerations(int selectedChecks);

// Which links of other records contradict an animal of the sex (0 female, 1 male, 2 not set): a male
// or an animal of unknown sex named as a mother, a female or one of unknown sex named as a father.
bool ContradictsMotherLink(int sex);
bool ContradictsFatherLink(int sex);
// "is of unknown sex", or "is " and the sex word.
CString DescribeLinkSex(int sex, const CString& femaleWord, const CString& maleWord);
// The report line of one record that refers to the animal through a contradicting link.
CString FormatLinkSexConflict(const CString& animal, const CString& sexText, const CString& typeWord,
                              const CString& referrer, const CString& linkLabel);

// A birth as a month number (year x 12 + month - 1); a date without a month has none (false).
bool GetBirthMonthNumber(int year, int month, int& number);
// The messages (emptied first) about the gap between the animal's birth month and its mother's and
// father's (in that order; a parent without a birth month is null): a gap is the months between them
// plus 1, compared with the limits (0 for none).
void CheckGenerationGap(int animalMonth, const int* motherMonth, const int* fatherMonth, int minGap,
                        int maxGap, CStringArray& messages);

// The genetic check of one animal, which the genetics engine installs at start-up: the reason it cannot
// run (empty when it can) and the animal's message lines, each beginning with its kind ("E" or "W").
// Until installed the check is offered disabled.
struct CAnimalGeneticsCheck
{
    CString (*unavailable)() = nullptr;
    void (*check)(CRegister& animals, int r, CStringArray& lines) = nullptr;
};
void SetAnimalGeneticsCheck(const CAnimalGeneticsCheck& check);
// Whether the installed check can run now.
bool IsAnimalGeneticsCheckAvailable();
// The installed check's lines for animal r; nothing when none is installed.
void RunAnimalGeneticsCheck(CRegister& animals, int r, CStringArray& lines);
