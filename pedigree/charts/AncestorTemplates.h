#pragma once
// The text template of one generation of an ancestor tree: nine areas of form markup made from the
// generation's option set, with the text styles named for the generation and the kind of text.

#include "pedigree/charts/PedigreeTreeElement.h"

class CStyleValue;

// The areas of generation `generation` of `generations`: the sex label (not with brackets), the name
// and the details the option set chooses, each detail in its area while there is room for areas.
void GenerateGenerationText(CTextAreas& areas, int generation, int generations, const CStyleValue& options,
                            int gridStyle);

// Adds a text to an area, on a new line of its own or after ", " when the area already holds text,
// for generation `generation` of `generations` when `generationMask` has its bit; an empty text adds
// nothing.
void AddAreaText(CTextAreas& areas, int generation, int generations, DWORD generationMask, int area,
                 EAncestorTextKind kind, LPCTSTR text, BOOL commaJoin);
