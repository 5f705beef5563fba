#pragma once
// The command objects of the Form menu of the form views. Each is built on the stack by its view's
// handler for one update or one run.

#include "platform/base/String.h"
#include "ui/dialogs/Command.h"

#include <functional>
#include <memory>

class CDatabaseDocument;
class CFormViewBase;
class CMyMenu;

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
    explicit CFormPropertiesCommand(CFormViewBase* view);

    BOOL IsEnabled() override;
    void Execute() override;

    int m_nEditExtra = 1; // handed to the list's item editing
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
