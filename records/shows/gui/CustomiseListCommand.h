#pragma once
// CCustomiseListCommand: the command behind a list-customising button beside a chooser of one of the
// show records' lists (kinds of show, show statuses, class types, placings). It opens the list's
// Configure dialog with the chooser's name chosen and, after OK, has the chooser offer the list anew
// with the name the dialog returned; after Cancel the chooser stays as it was.

#include "ui/dialogs/Command.h"

#include <functional>

class CMyComboBox;
class CNamedItemType;
class CWnd;

class CCustomiseListCommand : public CCommand
{
public:
    // `refill` fills the chooser from the list again; `context` names the holder whose changes the
    // Configure dialog marks. A null list customises nothing.
    CCustomiseListCommand(CWnd* pOwner, UINT nId, CNamedItemType* list, LPARAM context, CMyComboBox& chooser,
                          std::function<void()> refill);

    void Execute() override;

private:
    CNamedItemType* m_pList;
    LPARAM m_context;
    CMyComboBox& m_chooser;
    std::function<void()> m_refill;
};
