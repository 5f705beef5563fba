#pragma once
// Names of relatives by generation for pedigree forms, charts, reports and entry dialogs: "Parent",
// "G-Parent", "Grandparent", "GG-Sire", "Great Grandsire"... Generation 0 is parents and children,
// generation n the relatives n + 1 steps away. The user may name a generation through the term
// "Gen<n>Names"; generations without a usable term get the names built by rule.
//
// A generation's names are one text of 24 names separated by commas: six groups of four for the
// kinds 0 parent, 1 sire, 2 dam, 3 child, 4 son, 5 daughter; in each group the abbreviated singular,
// full singular, abbreviated plural and full plural. The texts are cached for the run: a later change
// of the terms does not reach a generation already cached.

#include "platform/base/Array.h"
#include "platform/base/String.h"

enum : int
{
    RELATION_KINDMASK = 0x0F, // kind 0 to 5; a kind above 4 counts as 5
    RELATION_PLURAL = 0x10,
    RELATION_FULL = 0x20,
    RELATION_UPPER = 0x40,
    RELATION_LOWER = 0x80, // wins over RELATION_UPPER
};

// The name of one relative of the generation (0 or more).
CString GetRelationName(int generation, int flags);
// The full name of an ancestor of either sex: "Great Grandparent", "Great Grandparents".
CString GetAncestorName(int generation, BOOL plural);
// Fills the cache up to the generation and puts that generation's 24 names into the array (emptied
// first; null only fills the cache).
void GetGenerationNames(int generation, CStringArray* names);
// Works out one generation's text from its term or by rule and stores it in the cache.
void BuildGenerationNames(int generation);
// One name by rule: "Parent" at generation 0; then "G-" or "Grand" forms ("GG-Sire", "Great Grandsire").
CString MakeRelationName(int generation, LPCTSTR word, BOOL fullForm);
