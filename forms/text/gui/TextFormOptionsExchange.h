#pragma once
// The exchange of a text form's printed title and line length, which its properties dialog and the
// Configure Form dialog share.

class CDataExchange;
class CTextFormOptions;

// The title (up to 32,767 characters, trimmed) and, when the dialog has the line length edit, the
// length with the range of the spin button after it, refused outside 0 to 1024.
void ExchangeTextFormOptions(CDataExchange* pDX, CTextFormOptions& options);
