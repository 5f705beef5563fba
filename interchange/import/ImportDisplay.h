#pragma once
// What the progress window of an import shows of the current import record: one line per collected
// value, its label and its text apart by a tab, and the value the matched stored record holds for the
// same line, so that the two lists stand side by side label by label.

#include "platform/base/String.h"

#include <memory>

class CFieldType;
class CRegister;

// "Label:\tText": the column label of the field in `reg` (for a value of a linked record, the link
// field's label, ", " and the field's label in the linked register), then the value's display text,
// nothing after the tab for an empty value.
CString FormatImportValueLine(const CRegister& reg, const CFieldType& value, int linkId);

// The value that stored record `r` of `reg` holds for the field of an import value: its own field, or
// for a value of a linked record (`linkId` not 0) the field of the record its link names. An empty value
// of the field when the record holds none or the link names no record; null only for a field the schema
// cannot make.
std::unique_ptr<CFieldType> GetStoredValueFor(CRegister& reg, int r, const CFieldType& value, int linkId);
