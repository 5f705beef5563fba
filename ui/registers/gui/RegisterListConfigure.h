#pragma once
// The Configure dialog of one of a record type's configured lists (forms, templates, layouts): the
// organise dialog the list's class registers, or the plain one, run on copies of the list's maps.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>

class CConfigListType;
class COrganiseItemsDlg;
struct CRuntimeClass;
class CWnd;

// Makes the organise dialog of a list of the class or of a class derived from it; the most recently
// registered class the list is a kind of wins. `context` is the register's context value.
using OrganiseDialogMaker = std::unique_ptr<COrganiseItemsDlg> (*)(CConfigListType& list, LPARAM context,
                                                                   CWnd* parent);
void SetOrganiseDialogMaker(CRuntimeClass* listClass, OrganiseDialogMaker maker);
std::unique_ptr<COrganiseItemsDlg> MakeOrganiseDialog(CConfigListType& list, LPARAM context, CWnd* parent);

// Runs the list's organise dialog opened on `selected` (none when empty); after OK the maps replace the
// list's where they differ, which the list then hears through SetModified, and `selected` is the name
// chosen. TRUE after OK.
BOOL ConfigureRegisterList(CConfigListType& list, LPARAM context, CWnd* parent, CString& selected);
