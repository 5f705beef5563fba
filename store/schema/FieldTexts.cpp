/*
 * Turns a FieldText value into its display text by indexing a constant table.
 */
#include "store/schema/FieldTexts.h"

namespace {
// Entries follow the enumerator order of FieldText, so a new text needs the same position in both.
constexpr const char* kFieldTexts[] = {
    "ascending",    "descending",
    "No Value",     "Any Value",
    "Don't Care",   "Unknown",
    "equal to",     "not equal to",
    "less than",    "less than or equal to",
    "greater than", "greater than or equal to",
    "earlier than", "earlier than or equal to",
    "later than",   "later than or equal to",
    "exact match",  "left match",
    "right match",  "match anywhere",
    "ignore case",
};
} // namespace

CString GetFieldText(FieldText which)
{
    return CString(kFieldTexts[int(which)]);
}
