/*
 * Carries out the form view's menu commands: editing the displayed form's properties, exporting
 * the form to a database file of its own, and listing the forms in the menu. The commands reach
 * the record, its register and the kind of form through m_pView. Two pieces come from outside
 * through setters, the maker of an empty export database and the tracker of the recent forms'
 * menu; until they are set, export writes nothing and the recent forms' menu reports -1.
 */
#include "forms/designer/gui/FormCommands.h"

#include "forms/designer/gui/FormViewBase.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/Menu.h"
#include "resources/form_views.h"
#include "store/document/ConfigImport.h"
#include "store/document/DatabaseDocument.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "ui/config/gui/NamedListCommands.h"
#include "ui/controls/gui/MenuItemListView.h"
#include "ui/controls/gui/MyMenu.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/files/FileDialogEx.h"
#include "ui/lists/gui/RecordListWnd.h"

namespace {

// The database flags of a file that holds one exported form: the exported item's, and bit 2, which the
// database document keeps for such files.
constexpr DWORD kExportedFormFlags = 2 | kFlagExportedItem;

// The recently printed forms' menu items take the ids from here up.
constexpr UINT kRecentFormMenuFirst = 56000;

// Held as a function's static so that it exists at the first call, even one made while other
// files' globals are being initialised. It is empty until SetDropDownMenuTracker fills it.
DropDownMenuTracker& Tracker()
{
    static DropDownMenuTracker tracker;
    return tracker;
}

ExportDatabaseMaker& Maker()
{
    static ExportDatabaseMaker maker;
    return maker;
}

// Returns the first match, or -1. A separator has the id 0, so looking for 0 finds the first
// separator.
int FindItemPosition(const CMenu& menu, UINT id)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (menu.GetMenuItemID(i) == id) return i;
    return -1;
}

} // namespace

BOOL CFormCommand::IsEnabled()
{
    return CCommand::IsEnabled() && m_pView->m_context.IsValidRecord() && m_pView->GetFormCount() > 0;
}

// Beyond the enabling, the update of ID_FORM_SAVE_AS is the moment when the menu's list of forms
// is rebuilt. Without a register the callback reports 0 items, so the old names still go and none
// replace them. A negative result of InsertMenuItems counts as 0 too.
void CFormCommand::UpdateUI(CCmdUI* cmdUI)
{
    CCommand::UpdateUI(cmdUI);
    if (cmdUI->m_nID != ID_FORM_SAVE_AS || !cmdUI->m_pMenu) return;
    // The program's menus are all of the owner-drawn kind that shows the list's pictures.
    auto* menu = dynamic_cast<CMyMenu*>(cmdUI->m_pMenu);
    CRegister* reg = m_pView->m_context.GetRegister();
    if (!menu) return;
    RebuildFormMenuItems(*menu, [&](UINT beforeId) {
        if (!reg) return 0;
        CFormsMenuList& forms = m_pView->GetFormMenuList();
        const int kind = m_pView->GetKind();
        forms.MarkCurrent(kind, reg->GetSelectedItemName(kind));
        return std::max(InsertMenuItems(*menu, forms, int(beforeId), MF_BYCOMMAND), 0);
    });
}

CFormPropertiesCommand::CFormPropertiesCommand(CFormViewBase* view, UINT id, int editExtra)
    : CFormCommand(view, id), m_nEditExtra(editExtra)
{
}

BOOL CFormPropertiesCommand::IsEnabled()
{
    return CFormCommand::IsEnabled() && m_pView->GetKind() != CFormViewBase::kHtmlKind;
}

void CFormPropertiesCommand::Execute()
{
    CRegister* reg = m_pView->m_context.GetRegister();
    if (!reg) return;
    EditListItem(reg->GetFormListType(m_pView->GetKind()), m_pView->m_displayedFormName, m_pView,
                 reinterpret_cast<LPARAM>(reg), m_nEditExtra);
    // The view is refreshed whatever came of the editing, as the result of EditListItem is not
    // looked at.
    m_pView->OnUpdate(nullptr, 0, nullptr);
}

CExportDisplayedFormCommand::CExportDisplayedFormCommand(CFormViewBase* view)
    : CFormCommand(view, ID_FORM_EXPORT_DISPLAYED)
{
}

// Goes past CFormCommand's test straight to CCommand's, so neither a valid record nor a form count
// is asked for; Execute checks for the register itself.
BOOL CExportDisplayedFormCommand::IsEnabled()
{
    return CCommand::IsEnabled() && !IsFormBeingDesigned();
}

BOOL CExportDisplayedFormCommand::AskToContinue()
{
    return AskYesNo(nullptr, 0, "%s", SubstitutedTerms(LoadedString(IDS_EXPORT_FORM_QUESTION)).GetString());
}

BOOL CExportDisplayedFormCommand::ChooseFile(CString& path)
{
    CFileDialogEx dialog(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         SubstitutedTerms(LoadedString(IDS_DATABASE_FILE_FILTER)));
    dialog.m_strTitle = LoadedString(IDS_EXPORT_FORM_TITLE);
    dialog.m_strOkText = LoadedString(IDS_EXPORT_FORM_OK);
    if (dialog.DoModal() != IDOK) return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

// Exports the register's selected form of the view's kind. A form without text in the register's
// own list takes the stock text of that name from the templates. Nothing is built until the user
// has agreed and chosen a file.
void CExportDisplayedFormCommand::Execute()
{
    CRegister* reg = m_pView->m_context.GetRegister();
    if (!reg || !AskToContinue()) return;
    const int kind = m_pView->GetKind();
    const CString name = reg->GetSelectedItemName(kind);
    const CConfigListType& list = reg->GetFormListType(kind);
    CString text;
    list.m_items.Lookup(name, text);
    int stockImage = 0;
    if (text.IsEmpty())
        if (auto* templates = dynamic_cast<CFormListType*>(&reg->GetTemplateListType(kind)))
            templates->MakeStockFormByName(0, name, stockImage, text);
    const int image = list.GetPicture(name);
    CString path;
    if (!ChooseFile(path) || !Maker()) return;

    // The new database must have a register at the same type index, since the form goes into the
    // list at that position.
    const std::unique_ptr<CDatabaseDocument> exported = Maker()();
    if (!exported || reg->GetTypeIndex() >= exported->GetRegisterCount()) return;
    exported->SetDatabaseFlags(exported->GetDatabaseFlags() | kExportedFormFlags);
    // A new database fills its empty form lists with the stock forms; the file is to hold this one.
    for (int n = 0; n < exported->GetRegisterCount(); ++n)
        for (int each = CFormViewBase::kDocumentKind; each <= CFormViewBase::kHtmlKind; ++each)
            exported->GetRegister(n)->GetFormListType(each).RemoveAll();
    exported->GetRegister(reg->GetTypeIndex())->GetFormListType(kind).SetItem(name, text, image);
    exported->OnSaveDocument(path);
}

// Replaces what lies between the first separator and ID_FORM_NEW, which must come after that
// separator because it ends the removal. With Organise, separator, A, B, separator, New, the loop
// removes A, B and the second separator; if `insert` then adds two items, a new separator goes in
// before New, and if it adds none the first separator is enough.
BOOL RebuildFormMenuItems(CMyMenu& menu, const std::function<int(UINT beforeId)>& insert)
{
    if (FindItemPosition(menu, ID_FORM_ORGANISE) < 0) return FALSE;
    const int separator = FindItemPosition(menu, 0);
    if (separator < 0) return FALSE;
    // The position stays the same because each removal moves the next item up into it.
    while (separator + 1 < menu.GetMenuItemCount() && menu.GetMenuItemID(separator + 1) != ID_FORM_NEW)
        menu.RemoveItem(UINT(separator + 1), MF_BYPOSITION);
    if (insert(ID_FORM_NEW) > 0) menu.InsertSeparator(int(ID_FORM_NEW), MF_BYCOMMAND);
    return TRUE;
}

// Hands back the previous maker, so a caller can put it back later.
ExportDatabaseMaker SetExportDatabaseMaker(ExportDatabaseMaker maker)
{
    return std::exchange(Maker(), std::move(maker));
}

DropDownMenuTracker SetDropDownMenuTracker(DropDownMenuTracker tracker)
{
    return std::exchange(Tracker(), std::move(tracker));
}

// The item for names[i] has the id 56000 + i, so the third name has 56002. The tracker's answer is
// returned unchanged.
int ChooseRecentForm(const CStringArray& names)
{
    if (!Tracker()) return -1;
    CMyPopupMenu menu;
    for (int i = 0; i < names.GetSize(); ++i) {
        // "&" in a form's name is shown, not taken as the item's mnemonic.
        CString text = names[i];
        text.Replace("&", "&&");
        menu.AppendMenu(MF_STRING, UINT_PTR(kRecentFormMenuFirst + i), text);
    }
    return Tracker()(menu);
}
