#pragma once
// Database > Import > Configuration Data: the items of a configuration-data category copied from
// another database file into the open database. The other file is read into a secondary database
// document of its own (no lock, no settings, no terminology offered, never written), thrown away at
// the end. A file that holds one exported item is merged in without questions; otherwise the user
// replaces the open database's items of the category with all of the file's, or picks items one
// collection at a time.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <memory>

class CDatabaseDocument;
class CNamedItemType;

// The answers of the item choice: OK with the names picked, Cancel (this collection skipped) or
// Cancel All (no further collection offered).
inline constexpr int kImportItemsOk = 1;
inline constexpr int kImportItemsCancel = 2;
inline constexpr int kImportItemsCancelAll = 91;

// The mode choice: all items of the category, or items picked one collection at a time.
enum class EConfigImportChoice
{
    cancel,
    replaceAll,
    select,
};

// What the import asks through the user interface; installed at start-up.
struct CConfigImportDialogs
{
    // The database file to import from, under the title and OK text; FALSE when none was chosen.
    std::function<BOOL(const CString& title, const CString& okText, CString& path)> m_chooseFile;
    // The mode choice, with the message naming the category and the file.
    std::function<EConfigImportChoice(const CString& message)> m_chooseMode;
    // The items of one source collection to pick from (none preselected); one of the answers above.
    std::function<int(const CNamedItemType& source, CStringArray& picked)> m_pickItems;
};
CConfigImportDialogs SetConfigImportDialogs(CConfigImportDialogs dialogs);

// Makes the document the other file is read into: one with the registers and lists of a database.
// The record types install it; until then a plain database document.
using ImportSourceMaker = std::function<std::unique_ptr<CDatabaseDocument>()>;
ImportSourceMaker SetImportSourceMaker(ImportSourceMaker maker);

// Database flags of a file that holds an exported item (the form export writes it).
inline constexpr DWORD kFlagExportedItem = 4;

void ImportConfigData(CDatabaseDocument& document, int code);
