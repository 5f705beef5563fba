#pragma once
// What the merge parts' pages share: the case conversion choices, measurements and numbers checked only
// where they matter, and enabling a set of controls together.

#include "platform/base/Types.h"

#include <initializer_list>

class CDataExchange;
class CFixedDecimal;
class CWnd;

// The longest text drawn when there is no value.
inline constexpr int kLongestNotGivenText = 32767;
// The longest text a flag prints or compares with.
inline constexpr int kLongestFlagText = 32767;

// "Unchanged", "UPPER CASE", ... in the order of the case conversion codes.
void CaseConversionExchange(CDataExchange* pDX, int nIDC, int& caseConversion);
// Checked ("Invalid measurement", the focus kept there) when `check`; otherwise an entry that does not
// read keeps the value as it was, silently.
void MeasurementExchange(CDataExchange* pDX, int nIDC, CFixedDecimal& value, BOOL check);
// A number the page needs, in its range with its spin button. While the page validates it must be given;
// while the page is being left an emptied edit keeps the number, since "no number" stored as a limit or
// a digit count would make the item's text unreadable.
void ExchangeRequiredNumber(CDataExchange* pDX, int id, int& value, int lowest, int highest, BOOL validate);
// The same with a spin button whose range differs from the range typed numbers are checked against.
void ExchangeRequiredNumber(CDataExchange* pDX, int id, int& value, int lowest, int highest, BOOL validate,
                            int spinLowest, int spinHighest);
void EnableControls(CWnd* pPage, std::initializer_list<int> ids, BOOL enable);
