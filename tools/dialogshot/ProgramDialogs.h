#pragma once
// The dialogs that the program builds through a class of its own, made here as the program makes them,
// filled with sample texts, so that a picture shows their run-time controls and words rather than
// the bare template.

#include <memory>

class CDialog;
class CPropertySheet;

// The dialog of this template through its program class, not yet made into a window; null when the
// template has no class listed here (it is drawn from its template alone).
std::unique_ptr<CDialog> MakeProgramDialog(int nId);

// The sheet the program shows a page of this template in, made through the sheet's class with that page
// active, not yet made into a window; null when no sheet listed here holds the page.
std::unique_ptr<CPropertySheet> MakeProgramSheet(int nPageId);
