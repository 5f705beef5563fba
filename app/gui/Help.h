#pragma once
// The program's help entry point and the Help menu's links to the maker: every dialog's and window's
// help request ends here. The help's pages open in the user's browser; the maker's web site and mail
// address are fixed values of the program, never built from terms a user or a database can change.

#include "app/HelpTopics.h"
#include "platform/base/Array.h"

class CWnd;

inline constexpr LPCTSTR kMakerWebSite = "https://www.quilbo.example/pellidor/";
inline constexpr LPCTSTR kMakerMailAddress = "support@quilbo.example";

// The help folder start-up found (FindHelpFolder).
void SetHelpFolder(LPCTSTR folder);
// Shows the page of a context or topic (kHelpContext) or the first page (kHelpFinder); without the
// help folder, a warning that names it. FALSE when nothing was opened.
BOOL ShowHelp(UINT id, UINT request);
// The dialog whose page a window's help shows: a property sheet's is the page in front (the sheet's
// own when that page has none), a dialog's its own; 0 for a window that is no dialog.
UINT HelpDialogOf(const CWnd* window);
// Opens the maker's web site in the browser, or a new mail message to the maker.
BOOL OpenMakerWebSite();
BOOL MailMaker();
// Opens tutorial number id - ID_HELP_TUTORIAL of the list; an id beyond the list does nothing, and
// any tutorial id warns when there are no tutorials. FALSE for an id that is no tutorial command.
BOOL RunTutorialCommand(const CStringArray& tutorials, UINT id);
