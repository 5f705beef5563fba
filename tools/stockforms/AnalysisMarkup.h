#pragma once
// The markup of the inbreeding analyses' one contents box: the animal's names, then the inbreeding
// field's selectors over the numbers of generations each analysis covers.

#include "platform/base/String.h"

// The lines that name what an analysis is of, each record type its own.
extern const LPCTSTR kAnimalHeading;
extern const LPCTSTR kMatingHeading;
extern const LPCTSTR kTrialMatingHeading;

// Every selector but 9 over `generations`, one labelled line each, and selector 9 last.
CString CoefficientMarkup(LPCTSTR heading, int generations);
// Each labelled selector over 8, 16, 24 and 32 generations side by side.
CString CoefficientColumnsMarkup(LPCTSTR heading);
// Selector 0 over 2 to `lastGeneration` generations under the four optimisation settings.
CString OptimisationMarkup(LPCTSTR heading, int lastGeneration);
// Selectors 0, 10 and 11 over 2 to `lastGeneration` generations, the maximum loss and selector 9.
CString RateMarkup(LPCTSTR heading, int lastGeneration);
