#pragma once
// The stored form of a text value inside a record's packed value block, for the record packer. The
// first byte tells the form: 0 no text; 0x80 + n (n up to 126) n plain bytes; 0xFF a 32-bit length
// and that many bytes (every text of 127 bytes or more); 1 to 127 (characters + 1) a text of 5 to 126
// characters of the packing alphabet in 6-bit codes, most significant bit first.
//
// The readers take bytes from a file: each checks the bytes left before it reads or allocates, and
// answers 0 (bytes used) for a form that does not fit, leaving the value as it was.

#include "platform/base/Types.h"

class CBitWriter;
class CTextFieldType;

// Appends the stored form of the value's text (form 0 for an empty value or text) at a byte boundary.
void EncodeTextValue(const CTextFieldType& value, CBitWriter& writer);
// Reads one stored text into the value; an empty text makes the value empty.
DWORD DecodeTextValue(CTextFieldType& value, const BYTE* pBytes, DWORD nBytesLeft);
// The length of one stored text without reading it: 1 for an empty value.
DWORD SkipTextValue(const BYTE* pBytes, DWORD nBytesLeft);
