#pragma once
// Names of any script compared as the breeder reads them: regardless of case and accents, and of the
// spaces and punctuation between the words (a GEDCOM name's slashes around the surname). Two texts that
// fold alike ("Алёна" and "Алена", "Zürich" and "Zurich", "Łucja" and "Lucja") name the same thing; any
// other difference, such as two letters that one Latin spelling writes alike ("Жора" and "Зора"), tells
// them apart.

#include <string>
#include <string_view>

// The UTF-8 text decomposed, without its combining marks, spaces and punctuation, each Latin letter with
// a stroke or bar as its plain letter (a stroke counts as an accent), and case-folded.
std::string FoldedForMatching(std::string_view utf8);
