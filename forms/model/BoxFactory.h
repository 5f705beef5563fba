#pragma once
// The one place where the kind letter of a box text becomes a box.

#include "forms/model/ChartSides.h"
#include "forms/model/FormBox.h"

#include <memory>

// A new box of the kind: "t" custom text, "c" circular pedigree, "r" ancestor tree, "l" logo,
// "p" picture, "d" cover sheet element, "s" contents, "z" merge fields; none for any other letter
// (case matters).
std::unique_ptr<CFormBox> CreateFormBox(char letter);

// What a form wizard gives a new chart: how many generations it shows (0 leaves its default) and its
// sides.
struct CChartSubject
{
    int generations = 0;
    CChartSides sides;
};

// The charts and the merge-fields box are built above the form model: their folders install the makers
// of their kinds at start-up, and until then a kept box that reads and writes the text unchanged stands
// in. A maker
// is given the subject of a wizard's chart, or null for a plain new box.
using FormBoxMaker = std::unique_ptr<CFormBox> (*)(const CChartSubject* subject);
// The maker of boxes of the kind; null puts the kept box back. Only "c", "r" and "z" take a maker.
void InstallFormBoxMaker(char letter, FormBoxMaker maker);
// A chart of the kind ("c" or "r") for the subject; the kept box while no maker is installed.
std::unique_ptr<CFormBox> CreateChartElement(char letter, const CChartSubject& subject);
