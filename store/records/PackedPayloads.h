#pragma once
// The packed forms of one date, time of day, amount and whole number in a record's packed value
// block, and their readers. The readers take bytes from a file: each checks the bytes left before
// it reads and answers 0 (bytes used) for a payload that does not fit or cannot be a value.

#include "persist/BitWriter.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

// The year word, then the word month x 256 + day; only dates with a year are written.
void PackDatePayload(CBitWriter& writer, const CPartialDate& date);
// A year word of 0 ends the payload after 2 bytes and gives the empty date.
DWORD UnpackDatePayload(const BYTE* pBytes, DWORD nBytesLeft, CPartialDate& date);

// The word minutes + 1, so that 0 is left for no time.
void PackTimePayload(CBitWriter& writer, int minutes);
// `minutes` NO_TIME for a word of 0; a word above 1440 is not a time of day and fails.
DWORD UnpackTimePayload(const BYTE* pBytes, DWORD nBytesLeft, int& minutes);

// Marker byte 1, then the amount word.
void PackCurrencyPayload(CBitWriter& writer, const CCurrencyAmount& amount);
// A marker byte 0 is one byte and gives an amount that is not set.
DWORD UnpackCurrencyPayload(const BYTE* pBytes, DWORD nBytesLeft, CCurrencyAmount& amount);

// The shortest of the three forms: 1 byte below 32, 2 below 8,192, else 5.
void PackNumberPayload(CBitWriter& writer, int number);
// `number` kNoWholeNumber for the empty form and for every magnitude outside the field's limits,
// which a sound block never holds.
DWORD UnpackNumberPayload(const BYTE* pBytes, DWORD nBytesLeft, int& number);
