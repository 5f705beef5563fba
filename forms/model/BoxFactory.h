#pragma once
// The one place where the kind letter of a box text becomes a box.

#include "forms/model/FormBox.h"

#include <memory>

// A new box of the kind: "t" custom text, "c" circular pedigree, "r" ancestor tree, "l" logo,
// "p" picture, "d" cover sheet element, "s" contents, "z" merge fields; none for any other letter
// (case matters).
std::unique_ptr<CFormBox> CreateFormBox(char letter);
