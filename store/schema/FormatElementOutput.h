#pragma once
// What a text value's element options ("element=TownOrCity", "mask=Street*") make of an address or a
// telephone number: the named part of the text, as the data format that the record's format field
// names decodes it. The record types and their formats are kept by the open database, above the
// schema, which installs the reader; without one every text stays as it is.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRecordSchema;

// The element of `text` (the value of `fieldId` in record `recordNumber` of `schema`), several lines
// of it joined with `separator`, into `result`. FALSE, with `result` untouched, when the field has no
// format field, the record names no format, or the format is unknown or does not read.
using FormatElementReader = BOOL (*)(const CRecordSchema& schema, int recordNumber, int fieldId,
                                     const CString& text, const CString& element, const CString& separator,
                                     CString& result);
// Installs the reader (null: none); returns the one it replaces.
FormatElementReader SetFormatElementReader(FormatElementReader reader);
BOOL ReadFormatElement(const CRecordSchema& schema, int recordNumber, int fieldId, const CString& text,
                       const CString& element, const CString& separator, CString& result);
