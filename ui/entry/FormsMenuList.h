#pragma once
// The model of the popup menu that lists a record type's forms, grouped under their form types, with
// one "How To Add New ..." entry per form type explaining how its forms are made. The forms view
// fills it each time it shows its Display menu and asks it what a chosen command id stands for.

#include "persist/MenuItemList.h"
#include "platform/base/Map.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRecordSchema;

class CFormMenuItem : public CMenuCommandItem
{
public:
    CFormMenuItem(LPCTSTR name, DWORD_PTR value, int extra, int commandId);

    // The form's name as given, whatever grouping made of the item's text.
    const CString& GetFormName() const { return m_strFormName; }
    int GetExtra() const { return m_nExtra; }
    // The item's text, followed by its kind of form ("Admin (Text Form)") when forms of another kind
    // share the text in the same submenu.
    CString GetMenuText() const override;

    CString m_strFormName;
    DWORD_PTR m_value;
    int m_nExtra;
    BOOL m_bShowsKind = FALSE;
};

class CNewFormHelpItem : public CMenuCommandItem
{
public:
    CNewFormHelpItem(LPCTSTR singular, LPCTSTR plural, LPCTSTR help, int commandId);

    // "How To Add New <plural>...", below a separator of its own.
    CString GetMenuText() const override;
    BOOL IsSeparatedInMenu() const override { return TRUE; }

    CString m_strSingular;
    CString m_strPlural;
    CString m_strHelp;
};

class CFormsMenuList : public CMenuItemList
{
public:
    // A form added without an extra value in the values map.
    static constexpr int noExtra = -1;

    using CMenuItemList::CMenuItemList;

    // Empties the list; the help entries may be added again.
    void Clear();
    // A form item under the root with the next command id. Names holding " - " group under a form
    // type of their leading part.
    void AddForm(LPCTSTR name, DWORD_PTR value, int extra);
    // A form for every name of the map, with the value and, as extra, what the values map holds
    // under the name (noExtra when it holds nothing).
    void AddForms(DWORD_PTR value, const CMapStringToString& forms,
                  const CMap<CString, LPCTSTR, int, int>& extras);
    // Marks every form item of this extra value and exactly this name as the one shown, and only those.
    void MarkCurrent(int extra, LPCTSTR name);
    // Groups the forms, has forms of different kinds that share a text in one submenu say their kind,
    // then adds a help entry to every form type whose type has a singular name and to every
    // top-level form that names a form category of the schema. Once until Clear.
    void AddNewFormHelp(const CRecordSchema& schema);
    // What the command id stands for: a form gives its name and value, the texts emptied; a help
    // entry gives "New <plural>" as menu text and its help, the name emptied. FALSE for an id that
    // is not the list's.
    BOOL Lookup(int commandId, CString& name, DWORD_PTR& value, CString& menuText, CString& helpText) const;

private:
    int NextCommandId() const { return GetFirstCommandId() + GetItemCount(); }
    void AddHelp(CMenuItemGroup& parent, LPCTSTR singular, LPCTSTR plural, LPCTSTR help);
    static void MarkKindsSharingText(CMenuItemGroup& group);

    BOOL m_bHelpAdded = FALSE;
};
