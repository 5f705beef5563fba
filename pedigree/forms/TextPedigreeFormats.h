#pragma once
// The built-in text pedigree decoding formats of every database: the decoding definitions of the
// importable text pedigrees of 2 to 5 generations, made by the text pedigree's own walk.

#include "platform/base/String.h"

// The decoding definition of the importable text pedigree of the number of generations.
CString BuildImportableDecodingFormat(int generations);

// Gives the database's text pedigree format list its built-in formats; called at start-up.
void InstallTextPedigreeFormats();
