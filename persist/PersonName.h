#pragma once
// Taking a person's name apart into title, forenames and surname.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// The personal titles the program knows ("Mr", "Dr & Mrs", "Prof." ...), made on first use and
// read-only afterwards.
const CStringArray& PersonalTitleList();

// When the text, or the text with a final full stop toggled, is a personal title ignoring case,
// replaces it by the title as the list writes it and returns TRUE; else FALSE, text unchanged.
BOOL MatchNameTitle(CString& text);

// "dr & mrs J. Brown" gives the title "Dr & Mrs", the forenames "J." and the surname "Brown". The
// surname is the text after the last blank that is followed by a letter; the title is the longest
// personal title at the start of the rest. The outputs are optional and emptied first; FALSE when
// the name or its surname is empty.
BOOL SplitPersonName(LPCTSTR name, CString* surname, CString* title, CString* forenames);

// How many words (split at blanks) SplitPersonName gives the title, the forenames and the surname of the
// name, which stand in that order: where in the name each part came from. FALSE as SplitPersonName.
BOOL CountPersonNameWords(LPCTSTR name, int& title, int& forenames, int& surname);
