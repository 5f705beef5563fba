#pragma once
// The main window's two toolbars: the buttons each offers (its toolbar resource, with the drop-down
// buttons that open a menu of recent places, contacts or forms), the buttons a first run leaves out,
// and where their arrangement is kept.

#include "platform/base/String.h"

class CCustomizableToolBar;
class CWnd;

enum EMainToolBar
{
    kLargeToolBar,
    kSmallToolBar,
};

// Makes the bar along the top of pParent with its resource's buttons, its first-run list and its state
// kept under stateKey (value "Toolbar" or "Toolbar2"); the large bar shows, the small one is made
// hidden. FALSE when the bar or its resource cannot be made.
BOOL MakeMainToolBar(CCustomizableToolBar& bar, CWnd* pParent, EMainToolBar which, LPCTSTR stateKey);

// Takes out the buttons a first run does not show and every separator left first, last or beside
// another.
void RemoveFirstRunButtons(CCustomizableToolBar& bar);

// Puts back the stored buttons; a list that is missing, or in which no button is one the bar offers
// (the settings file lies outside the database), gives the first run's buttons.
void RestoreToolBarButtons(CCustomizableToolBar& bar);
