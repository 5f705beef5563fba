#pragma once
// Data exchange of the program's option controls: a drop-down list whose entries stand for a range of
// whole numbers (filled from a list of texts, or from a comma-separated text), a list whose entries
// carry numbers of their own, and a group of radio buttons read or set as one index.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CDataExchange;
class CWnd;

// The selected index stands for nLowest + index; loading clamps the value to the range first.
void ComboIndexExchange(int nLowest, int nHighest, CDataExchange* pDX, int nIDC, int& value);
// The choices split at commas (not inside parentheses); the values, when given, read as numbers.
void ComboChoicesExchange(int nLowest, int nHighest, CDataExchange* pDX, int nIDC, int& value,
                          LPCTSTR lpszChoices, LPCTSTR lpszValues = nullptr);
// Fills an empty combo box once with the texts (entry i: item data i) and exchanges the value by the
// item data; with no entries (nHighest below nLowest) saving gives -1.
void ComboChoicesIndexExchange(int nLowest, int nHighest, CDataExchange* pDX, int nIDC, int& value,
                               const CStringArray& texts, const std::vector<int>* pNumbers = nullptr);
// Fills an empty combo box once (entry i: item data values[i]); saving gives the selected entry's data,
// or the first value when nothing is selected.
void ComboChoicesDataExchange(CDataExchange* pDX, int nIDC, int& value, const std::vector<int>& values,
                              const CStringArray& texts);

// The position of the checked radio button among the radio buttons of the group that starts at
// pFirst (up to the next control with WS_GROUP); -1 when none is checked.
int GetRadioGroupIndex(CWnd* pFirst);
// Checks the radio button at that position and unchecks the others (-1 unchecks them all).
void SetRadioGroupIndex(CWnd* pFirst, int nIndex);
