#pragma once
// The choice of one of the database's printer/paper configurations in a dialog: the combo of their
// names with the "..." button beside it (a named item chooser over the database's list), and the
// "Printer/Paper Configurations..." button, which opens their Configure dialog and offers the list again
// with the name chosen there. Outside a database there is nothing to choose from: the controls stay
// empty and disabled and the name is kept as it is.

#include "ui/config/gui/NamedItemChooser.h"

class CDataExchange;
class CRegister;

class CPrinterPaperChooser
{
public:
    explicit CPrinterPaperChooser(CRegister* reg) : m_pRegister(reg) {}

    // An empty choice is accepted: a database may hold no configurations yet.
    void Exchange(CDataExchange* pDX, UINT comboId, UINT buttonId, CString& name);
    // The name selected in the combo while it exists; empty without one.
    CString GetSelName() const;
    void Select(LPCTSTR name);
    // TRUE when the Configure dialog ended with OK; the combo then shows the name chosen there.
    BOOL OnConfigurations();

    CNamedItemChooser m_chooser;

private:
    CRegister* const m_pRegister;
};
