#pragma once
// The choice lists of the boxes' text areas, each row with its picture from the program's image strip:
// the three justifications and the nine areas, in the spelling the user prefers.

class CDataExchange;
class CMyComboBox;
class CNamedItemChooser;
class CRegistersDocument;
class CString;

// "Left Justified", "Centre Justified" (or "Center"), "Right Justified"; the value 0 to 2.
void ExchangeAreaJustification(CDataExchange* pDX, int nIDC, CMyComboBox& combo, int& justification);
// The nine areas in area order, "Centre" (or "Center") to "South-West"; the value 0 to 8.
void ExchangeAreaPosition(CDataExchange* pDX, int nIDC, CMyComboBox& combo, int& position);
// The database's text styles with the name chosen and "..." opening their configuration; a name the
// database does not have is offered too. Without a database both controls are disabled and the name is
// left as it is.
void ExchangeAreaStyle(CDataExchange* pDX, int nIDC, int nButtonId, CNamedItemChooser& chooser,
                       CRegistersDocument* database, CString& name);
