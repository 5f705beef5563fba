#pragma once
// The check of an animal's genotype against the offspring its parents can have, with suggestions for
// alleles the animal's text leaves unknown but the parents decide.

#include "platform/base/Array.h"

class CGeneticsFieldSource;
class CMatingOutcomeTable;

// Appends message lines ("E" errors, "W" suggestions) about the animal of the sex (0, 1, 2) with its
// mother and father (null when not linked). Without reportAlways nothing is said unless the animal and
// both parents have genotype texts and the sex is known. The parents' possible offspring are left in
// the table.
void VerifyGenotype(const CGeneticsFieldSource& animal, int sex, const CGeneticsFieldSource* mother,
                    const CGeneticsFieldSource* father, bool reportAlways, CStringArray& messages,
                    CMatingOutcomeTable& possible);
