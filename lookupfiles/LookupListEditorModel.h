#pragma once
// What the lookup databases' list editor decides without a window: which of its commands are open, the
// titles of the entry windows it opens, the questions it asks, the texts of its menus and the lines of
// its details pane. The dialog (lookupfiles/gui) only reads the state of its controls into
// `LookupEditorState` and shows what these functions give.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CLookupDatabase;
class CRegister;

struct LookupEditorState
{
    // The record list has a current record.
    BOOL recordSelected = FALSE;
    // The last Find or Find Next found a record and the sort has not changed since.
    BOOL findActive = FALSE;
    // The caller asked for the Edit Field Lists button (breeds; not titles).
    BOOL fieldLists = FALSE;
    // The database has a default record.
    BOOL hasDefaultRecord = FALSE;
    // The text-file import is installed; without it its two commands stay closed.
    BOOL textImportAvailable = FALSE;
    // The database has a selector-list wizard (CLookupDatabase::HasSelectorList).
    BOOL selectorListAvailable = FALSE;
};

// Whether the editor's command (a button, a drop-down menu item or a field-lists item) is enabled;
// FALSE for a command the editor does not have.
BOOL IsLookupEditorCommandEnabled(UINT command, const LookupEditorState& state);

// The titles of the record entry windows: "New Animal Title", "New Animal Title (based on CH)",
// "Animal Title Details" (the singular name, every word capitalised).
CString LookupNewRecordTitle(const CLookupDatabase& db);
CString LookupDuplicateRecordTitle(const CLookupDatabase& db, const CString& templateTitle);
CString LookupUpdateRecordTitle(const CLookupDatabase& db);
// The warnings when a record cannot be made, with the register's reason.
CString LookupNewRecordFailure(const CLookupDatabase& db, const CString& reason);
CString LookupDuplicateFailure(const CLookupDatabase& db, const CString& reason);

// The Delete question for the record titled `recordTitle` (asked under the database's delete prompt);
// the Delete All question.
CString LookupDeleteQuestion(const CLookupDatabase& db, const CString& recordTitle);
CString LookupDeleteAllQuestion(const CLookupDatabase& db);
// The delete question was once asked under "PromptConfirmDelete-" and the singular name ("breed"),
// which no entry of Configure Message Prompts reached: an answer remembered under that name is kept
// under the database's delete prompt instead (MovePromptAnswer), when the database comes into use.
void MoveFormerDeleteAnswer(const CLookupDatabase& db);

// The Add menu's three items, the Set Default item naming the current default record ("none" when there
// is none), and the field-lists menu's item of a value-list field: its column label.
CString LookupAddMenuText(const CLookupDatabase& db, UINT command);
CString LookupSetDefaultMenuText(CLookupDatabase& db);
CString LookupFieldListMenuText(const CLookupDatabase& db, int fieldId);
// The most value-list fields the field-lists menu offers.
constexpr int kLookupFieldListMenuItems = 20;

// The details pane of record r: "<column label>: <text>" for every displayed-column field of the record
// type that holds a text, in the schema's order, joined by "\r\n"; empty for no record.
CString FormatLookupRecordDetails(CRegister& reg, int r);
