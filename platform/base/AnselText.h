#pragma once
// ANSEL, the extended Latin character set of library catalogues in which many older genealogy files are
// written, read into Unicode. Its combining marks stand before the letter they mark, where Unicode writes
// them after it: each mark is moved behind the character that follows it, and the text composed, so that
// "M\xE8uller" reads "Müller" and "Ren\xE2e" "René".

#include "platform/base/PlainLetters.h"

#include <string>
#include <string_view>

// The text in Unicode, composed (NFC). A code the set leaves unassigned becomes U+FFFD. A mark with no
// character after it on its line, before a line break or at the end of the text, has nothing to mark:
// it is dropped and counted in `fit` as a mark dropped (nPlain), so that the value is told of. So is
// every mark beyond the first kMaxMarksOnALetter on one character.
std::u16string AnselToUtf16(std::string_view text, CLetterFit* fit = nullptr);
