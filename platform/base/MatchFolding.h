#pragma once
// Names of any script compared as the breeder reads them: regardless of case and accents, and of the
// spaces and punctuation between the words (a GEDCOM name's slashes around the surname). Two texts that
// fold alike ("Алёна" and "Алена", "Zürich" and "Zurich", "Łucja" and "Lucja") name the same thing; any
// other difference, such as two letters that one Latin spelling writes alike ("Жора" and "Зора"), or a
// mark that makes a letter of its own ("Сніжний" and "Сніжнии", "ป่า" and "ป้า"), tells them apart.

#include <string>
#include <string_view>

// The UTF-8 text decomposed, without its accents, spaces and punctuation, each Latin letter with a stroke
// or bar as its plain letter (a stroke counts as an accent), and case-folded. A combining mark is an
// accent where the writers of its letter's script leave it out as they please: every mark on Latin and
// Greek letters, the dots of Cyrillic ё, an acute that composes with no Cyrillic letter (the stress mark
// of "Жо́ра"), and the vowel points and cantillation of Hebrew and Arabic; any other mark (Cyrillic й, ї
// and ў, the acute of Macedonian ѓ and ќ, which composes with its letter into one of its own, Thai tone
// marks and vowel signs, Devanagari vowel signs) stays.
std::string FoldedForMatching(std::string_view utf8);
