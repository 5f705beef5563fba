#include "store/document/ConfigImport.h"

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "resources/backups.h"
#include "store/document/ConfigCategories.h"
#include "store/document/ConfigChange.h"
#include "store/document/DatabaseDocument.h"
#include "store/namedlists/NamedItemType.h"
#include "text/TermTable.h"

#include <utility>

namespace {

enum class EMode
{
    mergeAll,
    replaceAll,
    select,
};

CConfigImportDialogs& Dialogs()
{
    static CConfigImportDialogs dialogs;
    return dialogs;
}

ImportSourceMaker& SourceMaker()
{
    static ImportSourceMaker maker;
    return maker;
}

void CopyItem(const CNamedItemType& source, CNamedItemType& target, const CString& name)
{
    CString text;
    source.m_items.Lookup(name, text);
    target.m_items.SetAt(name, text);
    target.m_pictures.SetAt(name, source.GetPicture(name));
}

// FALSE once the user chose Cancel All. `changed` is set when the target took any item.
BOOL ImportCollection(EMode mode, const CNamedItemType& source, CNamedItemType& target, BOOL& changed)
{
    switch (mode) {
    case EMode::mergeAll:
        for (POSITION pos = source.m_items.GetStartPosition(); pos;) {
            CString name, text;
            source.m_items.GetNextAssoc(pos, name, text);
            CopyItem(source, target, name);
            changed = TRUE;
        }
        return TRUE;
    case EMode::replaceAll:
        target.m_items.RemoveAll();
        target.m_pictures.RemoveAll();
        for (POSITION pos = source.m_items.GetStartPosition(); pos;) {
            CString name, text;
            source.m_items.GetNextAssoc(pos, name, text);
            CopyItem(source, target, name);
        }
        changed = TRUE;
        return TRUE;
    case EMode::select: {
        CStringArray picked;
        const int answer =
            Dialogs().m_pickItems ? Dialogs().m_pickItems(source, picked) : kImportItemsCancelAll;
        if (answer == kImportItemsCancelAll) return FALSE;
        if (answer != kImportItemsOk) return TRUE;
        for (const CString& name : picked) {
            CopyItem(source, target, name);
            changed = TRUE;
        }
        return TRUE;
    }
    }
    return TRUE;
}

} // namespace

CConfigImportDialogs SetConfigImportDialogs(CConfigImportDialogs dialogs)
{
    return std::exchange(Dialogs(), std::move(dialogs));
}

ImportSourceMaker SetImportSourceMaker(ImportSourceMaker maker)
{
    return std::exchange(SourceMaker(), std::move(maker));
}

void ImportConfigData(CDatabaseDocument& document, int code)
{
    const CString name = GetConfigCategoryName(code);
    CString title;
    title.Format(LoadedString(IDS_CONFIG_IMPORT_TITLE), LPCTSTR(name));
    CString path;
    if (!Dialogs().m_chooseFile || !Dialogs().m_chooseFile(title, LoadedString(IDS_CONFIG_IMPORT_OK), path))
        return;

    std::unique_ptr<CDatabaseDocument> source =
        SourceMaker() ? SourceMaker()() : std::make_unique<CDatabaseDocument>();
    source->SetSecondary(TRUE);
    if (!source->OnOpenDocument(path)) return;

    EMode mode = EMode::mergeAll;
    if (!(source->GetDatabaseFlags() & kFlagExportedItem)) {
        CString message;
        message.Format(LoadedString(IDS_CONFIG_IMPORT_FROM), LPCTSTR(name), LPCTSTR(path));
        const EConfigImportChoice choice =
            Dialogs().m_chooseMode ? Dialogs().m_chooseMode(message) : EConfigImportChoice::cancel;
        if (choice == EConfigImportChoice::cancel) return;
        mode = choice == EConfigImportChoice::replaceAll ? EMode::replaceAll : EMode::select;
    }
    const BOOL waiting = mode == EMode::replaceAll;
    if (waiting) {
        if (!UserAskYesNo(SubstitutedTerms(LoadedString(IDS_CONFIG_IMPORT_OVERWRITE)), EAnswer::no)) return;
        GetUiServices().BeginWaitCursor();
    }
    BOOL changed = FALSE;
    for (int leaf : ExpandConfigCategory(code)) {
        CNamedItemType* target = GetConfigCollection(document, leaf);
        const CNamedItemType* from = GetConfigCollection(*source, leaf);
        if (!target || !from) continue;
        if (!ImportCollection(mode, *from, *target, changed)) break;
    }
    if (changed) NoteConfigChanged(document);
    if (waiting) GetUiServices().EndWaitCursor();
}
