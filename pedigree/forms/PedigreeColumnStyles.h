#pragma once
// Column styles of pedigree forms: what a stock form or a wizard picks (the variety or the full
// breed, with registration numbers, inbreeding, predicted phenotypes, or the importable layout) and
// the default option sets of every generation and of the subject that follow from it.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CStyleValue;

// Column style codes, combined.
enum : int
{
    kColumnFullBreed = 0x01,
    kColumnVariety = 0x02,
    kColumnImportable = 0x04, // on its own: the text pedigree that can be read back
    kColumnPhenotypes = 0x10,
    kColumnRegNos = 0x20,
    kColumnInbreeding = 0x40,
};

// Options of ListColumnStyles.
enum : int
{
    kListPhenotypeStyles = 0x1,
    kListImportableStyle = 0x2,
};

int GetDefaultPedigreeColumnStyle();
int GetDefaultPedigreeColumnStyle2();
CString GetColumnStyleName(int code);
// The styles a record type offers, the default first; a flag of 1 marks the variety-based styles.
void ListColumnStyles(CArray<int, int>& codes, CStringArray& names, CArray<int, int>& flags, int options);
// The option set of the generation `generation` (0 the parents) of a pedigree in the style.
void SetDefaultAncestorOptions(int style, int generation, int generationCount, CStyleValue& options);
// The subject's option set of a layout (1 to 13) in the style; other layouts get a cleared set.
void SetDefaultSubjectOptions(int layout, int style, CStyleValue& options);
