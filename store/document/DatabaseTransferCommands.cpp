// Database > Import and Database > Export: each command runs the dialog its subsystem installed. The
// text-file imports name the register their records go to; the exports start from the animal record
// list, brought to the front, and need a current animal.

#include "platform/base/CmdUI.h"
#include "resources/database_import.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseTransfers.h"
#include "store/document/RecordPlaceHost.h"
#include "store/document/RecordPosition.h"

#include <iterator>
#include <utility>

namespace {

constexpr int kNoRegister = -1;

struct CImportCommand
{
    UINT id;
    int registerNumber;
    CImportDialogRunner runner;
};

CImportCommand g_imports[] = {
    {ID_IMPORT_TEXT_CONTACTS, 0, nullptr},      {ID_IMPORT_TEXT_ANIMALS, 1, nullptr},
    {ID_IMPORT_TEXT_MATINGS, 2, nullptr},       {ID_IMPORT_TEXT_VACCINATIONS, 3, nullptr},
    {ID_IMPORT_TEXT_TRIAL_MATINGS, 4, nullptr}, {ID_IMPORT_TEXT_VET_RECORDS, 5, nullptr},
    {ID_IMPORT_TEXT_DIARY, 6, nullptr},         {ID_IMPORT_TEXT_ACCOUNTS, 7, nullptr},
    {ID_IMPORT_TEXT_SHOWS, 8, nullptr},         {ID_IMPORT_TEXT_PEDIGREE, kNoRegister, nullptr},
    {ID_IMPORT_DATABASE, kNoRegister, nullptr}, {ID_IMPORT_XML, kNoRegister, nullptr},
    {ID_IMPORT_COMPUPED, kNoRegister, nullptr}, {ID_IMPORT_GEDCOM, kNoRegister, nullptr},
};

struct CExportCommand
{
    UINT id;
    CExportDialogRunner runner;
};

CExportCommand g_exports[] = {
    {ID_EXPORT_WEB_DATABASE, nullptr},
    {ID_EXPORT_XML, nullptr},
};

CImportCommand* FindImport(UINT id)
{
    for (CImportCommand& command : g_imports)
        if (command.id == id) return &command;
    return nullptr;
}

CExportDialogRunner* FindExportRunner(UINT id)
{
    for (CExportCommand& command : g_exports)
        if (command.id == id) return &command.runner;
    return nullptr;
}

} // namespace

CImportDialogRunner SetImportDialogRunner(UINT command, CImportDialogRunner runner)
{
    CImportCommand* import = FindImport(command);
    return import ? std::exchange(import->runner, std::move(runner)) : nullptr;
}

CExportDialogRunner SetExportDialogRunner(UINT command, CExportDialogRunner runner)
{
    CExportDialogRunner* slot = FindExportRunner(command);
    return slot ? std::exchange(*slot, std::move(runner)) : nullptr;
}

void CDatabaseDocument::OnImport(UINT id)
{
    if (const CImportCommand* import = FindImport(id); import && import->runner)
        import->runner(*this, import->registerNumber);
}

void CDatabaseDocument::OnUpdateImport(CCmdUI* pCmdUI)
{
    const CImportCommand* import = FindImport(pCmdUI->m_nID);
    pCmdUI->Enable(import && import->runner);
}

BOOL CDatabaseDocument::GetCurrentAnimal(CRecordPosition& place)
{
    CRecordPlaceHost* host = GetRecordPlaceHost();
    return host && host->GetRegisterPlace(kAnimalRegister, place) && place.HasRecord();
}

void CDatabaseDocument::OnExport(UINT id)
{
    const CExportDialogRunner* runner = FindExportRunner(id);
    if (!runner || !*runner) return;
    SelectRegisterTab(kAnimalRegister);
    // A shortcut reaches the command even while the menu item is grey.
    CRecordPosition place;
    if (GetCurrentAnimal(place)) (*runner)(*this, place);
}

void CDatabaseDocument::OnUpdateExport(CCmdUI* pCmdUI)
{
    const CExportDialogRunner* runner = FindExportRunner(pCmdUI->m_nID);
    CRecordPosition place;
    pCmdUI->Enable(runner && *runner && GetCurrentAnimal(place));
}
