#pragma once
// What the text renditions' pages share: the case conversion choices, measurements checked only where
// they matter, and enabling a set of controls together.

#include "platform/base/Types.h"

#include <initializer_list>

class CDataExchange;
class CFixedDecimal;
class CWnd;

// The longest text drawn when there is no value.
inline constexpr int kLongestNotGivenText = 32767;

// "Unchanged", "UPPER CASE", ... in the order of the case conversion codes.
void CaseConversionExchange(CDataExchange* pDX, int nIDC, int& caseConversion);
// Checked ("Invalid measurement", the focus kept there) when `check`; otherwise an entry that does not
// read keeps the value as it was, silently.
void MeasurementExchange(CDataExchange* pDX, int nIDC, CFixedDecimal& value, BOOL check);
void EnableControls(CWnd* pPage, std::initializer_list<int> ids, BOOL enable);
