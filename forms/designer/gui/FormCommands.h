#pragma once
// The command objects of the Form menu of the form views. Each is built on the stack by its view's
// handler for one update or one run.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "resources/form_views.h"
#include "ui/dialogs/Command.h"

#include <functional>
#include <memory>

class CDatabaseDocument;
class CFormViewBase;
class CMyMenu;
class CMyPopupMenu;

// Enabled for a valid record whose register holds forms of the view's kind. Updating the Form menu's
// Save As item also lists the record type's forms in the menu, the displayed one checked.
class CFormCommand : public CCommand
{
public:
    CFormCommand(CFormViewBase* view, UINT id) : CCommand(view, id), m_pView(view) {}

    BOOL IsEnabled() override;
    void UpdateUI(CCmdUI* cmdUI) override;

    CFormViewBase* m_pView;
};

// The displayed form's properties, edited through its form list; not in HTML views.
class CFormPropertiesCommand : public CFormCommand
{
public:
    // The whole properties by default; the page set-up commands name one page of them through `id`
    // and the list's item editing flags `editExtra`.
    explicit CFormPropertiesCommand(CFormViewBase* view, UINT id = ID_FORM_PROPERTIES, int editExtra = 1);

    BOOL IsEnabled() override;
    void Execute() override;

    int m_nEditExtra; // handed to the list's item editing
};

// Writes a database file that holds the displayed form alone, for importing into another database.
// Not while a form is being designed; it does not need a record.
class CExportDisplayedFormCommand : public CFormCommand
{
public:
    explicit CExportDisplayedFormCommand(CFormViewBase* view);

    BOOL IsEnabled() override;
    void Execute() override;

protected:
    // The question before anything is done; TRUE to go on.
    virtual BOOL AskToContinue();
    // The file to write; FALSE when cancelled.
    virtual BOOL ChooseFile(CString& path);
};

// The Form menu's list of forms made again: the items between the menu's first separator and "&New
// Form..." are deleted, then `insert` puts the forms before "&New Form..." and answers how many it
// put, and a separator follows them when there were any. Nothing without "&~Organise~ Forms..." or a
// separator. FALSE when nothing was done.
BOOL RebuildFormMenuItems(CMyMenu& menu, const std::function<int(UINT beforeId)>& insert);

// Makes the empty database documents that exported forms are written through: one with a register of
// every record type. Installed at start-up; returns the previous maker. Without one nothing is exported.
using ExportDatabaseMaker = std::function<std::unique_ptr<CDatabaseDocument>()>;
ExportDatabaseMaker SetExportDatabaseMaker(ExportDatabaseMaker maker);

// Shows the menu under the toolbar button whose arrow was pressed and answers the chosen item's
// position, -1 for none. Installed at start-up by the main window; returns the previous one. Without
// one Print Recent chooses nothing.
using DropDownMenuTracker = std::function<int(CMyPopupMenu& menu)>;
DropDownMenuTracker SetDropDownMenuTracker(DropDownMenuTracker tracker);

// The recently printed forms as a menu under the toolbar button, items from id 56000 up; the chosen
// one's position, -1 for none.
int ChooseRecentForm(const CStringArray& names);
