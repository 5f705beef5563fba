#pragma once
// The words whose spelling differs between British and American English, and the word for the sales
// tax. Texts are written in British English with those words as term placeholders ("~Colour~");
// start-up registers, once for the run, the British word or the American one as the term's value,
// with its lower-case form ("~colour~"), and "~VAT~" and "~vat~" as "VAT" or "Tax" and "tax".

#include "platform/base/Types.h"

void RegisterSpellingPairs(BOOL americanEnglish, BOOL taxIsVat);
