#pragma once
// The commands every record answers on its own menu, whatever its type: Go To Record (shows it in its
// record list), Update Record... (opens it for update) and Tag Record (tags or untags it, shown checked
// while tagged). A command of a number that is no stored record does nothing.

#include "ui/dialogs/Command.h"

class CRegister;
class CRegistersDocument;
class CWnd;

class CRecordObjectCommand : public CCommand
{
public:
    // `r` may be kNoRecord: the record type's prototype answers the commands then.
    CRecordObjectCommand(CRegistersDocument& doc, CRegister& reg, int r, UINT nId, CWnd* pParent);
    BOOL IsChecked() override;
    void Execute() override;

private:
    BOOL IsStored() const;

    CRegistersDocument& m_doc;
    CRegister& m_reg;
    int m_nRecord;
    CWnd* m_pParent;
};

// Runs or updates the record command of that id for record r; FALSE for an id that is none of them.
BOOL RouteRecordObjectCommand(CRegistersDocument& doc, CRegister& reg, int r, UINT nId, int nCode,
                              void* pExtra, CWnd* pParent);
