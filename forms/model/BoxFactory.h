#pragma once
// The one place where the kind letter of a box text becomes a box.

#include "forms/model/FormBox.h"

#include <memory>

// A new box of the kind: "t" custom text, "c" circular pedigree, "r" ancestor tree, "l" logo,
// "p" picture, "d" cover sheet element, "s" contents, "z" merge fields; none for any other letter
// (case matters).
std::unique_ptr<CFormBox> CreateFormBox(char letter);

// The charts are built above the form model: their folders install the makers of their kinds at
// start-up, and until then a kept box that reads and writes the text unchanged stands in.
using FormBoxMaker = std::unique_ptr<CFormBox> (*)();
// The maker of boxes of the kind; null puts the kept box back. Only "c" and "r" take a maker.
void InstallFormBoxMaker(char letter, FormBoxMaker maker);
