/*
 * Turns a flat list of forms into a grouped popup menu with help entries and resolves a chosen
 * command id back to what it stands for. A fill starts with Clear, adds the forms, then calls
 * AddNewFormHelp, which groups them and hangs the help below the groups it finds. Ids are handed
 * out from the item count as items arrive, and Lookup later finds the item by that id. Marking the
 * current form and showing a form's kind only set flags on items; the text is put together when
 * the menu asks for it.
 */
#include "ui/entry/FormsMenuList.h"

#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "text/AnsiChars.h"
#include "text/TermTable.h"

#include <functional>
#include <vector>

namespace {

// Filled with the plural name in lower case, twice; holds term placeholders.
constexpr const char kNewFormHelpFormat[] =
    "The %s that are listed initially when you click the 'Display' button are merely examples designed to "
    "show some of the capabilities of ~AppName~.\n\nTo add new %s, select New Form from the Form menu (at "
    "the top of the screen). Depending on the type of form, there are various styles and/or layouts to "
    "choose from.\n\nWith the forms that are designed to be printed - those we call 'Document' forms - "
    "instead of creating new forms you can simply ~customise~ the sample forms if you prefer. To do this, "
    "first display the form you want to change, then select Design Mode from the Form menu. Then "
    "double-click over the parts of the form you want to change. When you're finished, select Design Mode "
    "again from the Form menu. You can also make changes to the form as a whole by selecting Form "
    "Properties (also on the Form menu). Use this if you want to include a background image, or if you "
    "want to change the printer setup for the form.\n\nText forms do not support Design Mode but you can "
    "~customise~ their contents, again by using the Form Properties option on the Form menu.\n\n";
constexpr const char kNewFormMenuFormat[] = "How To Add New %s...";
constexpr const char kNewFormLookupFormat[] = "New %s";

// The form types are looked for in this order of their kinds.
constexpr int kFormKindOrder[] = {kFormKindDocument, kFormKindText, kFormKindHtml};
// A form's kind as New Form names it, by kind.
constexpr const char* kFormKindWords[] = {"Document Form", "Text Form", "HTML Form"};

// The type's own help comes first, then a blank line and the general text. Terms are substituted
// last, so placeholders in both parts are replaced, and the lower-casing touches only the plural
// name as stored, not the words a term brings in.
CString NewFormHelp(const CFormType& formType)
{
    CString lowerPlural = formType.m_strPluralName;
    MakeLowerAnsi(lowerPlural);
    CString help = formType.m_strNewFormHelp;
    if (!help.IsEmpty()) help += "\n\n";
    // Appending keeps the type's own help out of the format string, so a percent sign in it stays
    // as it is.
    help.AppendFormat(kNewFormHelpFormat, lowerPlural.GetString(), lowerPlural.GetString());
    CString substituted;
    SubstituteTerms(help, substituted);
    return substituted;
}

// The first match wins: a name used by both a document type and a text type gives the document
// type. Null when no kind knows the name.
const CFormType* FindFormTypeOfAnyKind(const CRecordSchema& schema, LPCTSTR name)
{
    for (int kind : kFormKindOrder)
        if (const CFormType* formType = schema.FindFormType(kind, name)) return formType;
    return nullptr;
}

// The two casts are tested independently, so a node that is both a form and a group is acted on
// and then descended into.
void ForEachFormItem(CMenuItemNode& node, const std::function<void(CFormMenuItem&)>& action)
{
    if (auto* form = dynamic_cast<CFormMenuItem*>(&node)) action(*form);
    if (auto* group = dynamic_cast<CMenuItemGroup*>(&node))
        for (auto& child : group->m_children)
            ForEachFormItem(*child, action);
}

} // namespace

CFormMenuItem::CFormMenuItem(LPCTSTR name, DWORD_PTR value, int extra, int commandId)
    : CMenuCommandItem(name, -1, commandId), m_strFormName(name), m_value(value), m_nExtra(extra)
{
}

CString CFormMenuItem::GetMenuText() const
{
    CString text = CMenuCommandItem::GetMenuText();
    // The extra value may be noExtra (-1), so it is checked before it indexes the table of words.
    if (m_bShowsKind && IsFormKind(m_nExtra)) text.AppendFormat(" (%s)", kFormKindWords[m_nExtra]);
    return text;
}

// The item's own name stays empty; what the menu shows is made from the plural in GetMenuText, so
// "Certificates" reads "How To Add New Certificates...".
CNewFormHelpItem::CNewFormHelpItem(LPCTSTR singular, LPCTSTR plural, LPCTSTR help, int commandId)
    : CMenuCommandItem("", -1, commandId), m_strSingular(singular), m_strPlural(plural), m_strHelp(help)
{
}

CString CNewFormHelpItem::GetMenuText() const
{
    CString text;
    text.Format(kNewFormMenuFormat, m_strPlural.GetString());
    return text;
}

void CFormsMenuList::Clear()
{
    CMenuItemList::Clear();
    // Without this reset a refilled list would get neither groups nor help, since AddNewFormHelp
    // returns at once while the flag is set.
    m_bHelpAdded = FALSE;
}

void CFormsMenuList::AddForm(LPCTSTR name, DWORD_PTR value, int extra)
{
    // The id is the first id plus the items already held: with three items present, the new form
    // gets first id + 3.
    Add(std::make_unique<CFormMenuItem>(name, value, extra, NextCommandId()));
}

void CFormsMenuList::AddForms(DWORD_PTR value, const CMapStringToString& forms,
                              const CMap<CString, LPCTSTR, int, int>& extras)
{
    POSITION position = forms.GetStartPosition();
    while (position != nullptr) {
        CString name, text;
        forms.GetNextAssoc(position, name, text);
        // Lookup leaves its output alone when the name is missing, so this starting value is what
        // such a form gets. It has to be set afresh for each name.
        int extra = noExtra;
        extras.Lookup(name, extra);
        AddForm(name, value, extra);
    }
}

// Compares the name as given to AddForm rather than the item's text, which grouping may shorten. A
// null name counts as an empty one.
void CFormsMenuList::MarkCurrent(int extra, LPCTSTR name)
{
    if (GetRoot() == nullptr) return;
    const CString wanted(name ? name : "");
    ForEachFormItem(*GetRoot(), [&](CFormMenuItem& form) {
        form.m_bChecked = form.m_nExtra == extra && form.m_strFormName == wanted;
    });
}

void CFormsMenuList::AddNewFormHelp(const CRecordSchema& schema)
{
    if (m_bHelpAdded) return;
    // Grouping must come first: both the comparison of texts within a submenu and the search for
    // places to hang help work on the groups it makes.
    BuildGroups();
    m_bHelpAdded = TRUE;
    if (GetRoot() == nullptr) return;
    MarkKindsSharingText(*GetRoot());
    // Help entries are added below the walk's position, so the walk takes the top level as it was.
    std::vector<CMenuItemGroup*> topLevel;
    for (auto& child : GetRoot()->m_children)
        if (auto* group = dynamic_cast<CMenuItemGroup*>(child.get())) topLevel.push_back(group);
    for (CMenuItemGroup* item : topLevel) {
        if (!item->IsCommand()) {
            // A top-level group that is no command stands for a form type and is looked up by its
            // name. A type without a singular name gets no help entry.
            const CFormType* formType = FindFormTypeOfAnyKind(schema, item->m_strName);
            if (formType != nullptr && !formType->m_strSingularName.IsEmpty())
                AddHelp(*item, formType->m_strSingularName, formType->m_strPluralName,
                        NewFormHelp(*formType));
            continue;
        }
        // A top-level item that is itself a form is matched against the categories by plural or
        // singular name. The first match ends the search, so it gets one help entry at most.
        for (int n = 0; n < schema.GetFormCategoryCount(); ++n) {
            CString singular, plural, help;
            schema.GetFormCategory(n, &singular, &plural, &help);
            if (plural == item->m_strName || singular == item->m_strName) {
                AddHelp(*item, singular, plural, help);
                break;
            }
        }
    }
}

// Compares the forms directly inside one group with each other and handles inner groups on their
// own, so equal texts in different submenus stay unmarked. A document and a text form both called
// "Admin" are both marked; two text forms called "Admin" are not, as their extra values agree. The
// comparison uses GetText because GetMenuText would already carry the kind of a marked form.
void CFormsMenuList::MarkKindsSharingText(CMenuItemGroup& group)
{
    std::vector<CFormMenuItem*> forms;
    for (auto& child : group.m_children) {
        if (auto* form = dynamic_cast<CFormMenuItem*>(child.get()))
            forms.push_back(form);
        else if (auto* inner = dynamic_cast<CMenuItemGroup*>(child.get()); inner && !inner->IsCommand())
            MarkKindsSharingText(*inner);
    }
    // A document and a text form may well carry one name; the menu must still tell them apart.
    for (CFormMenuItem* form : forms)
        for (const CFormMenuItem* other : forms)
            if (other->m_nExtra != form->m_nExtra && other->GetText() == form->GetText())
                form->m_bShowsKind = TRUE;
}

void CFormsMenuList::AddHelp(CMenuItemGroup& parent, LPCTSTR singular, LPCTSTR plural, LPCTSTR help)
{
    Add(std::make_unique<CNewFormHelpItem>(singular, plural, help, NextCommandId()), &parent);
}

BOOL CFormsMenuList::Lookup(int commandId, CString& name, DWORD_PTR& value, CString& menuText,
                            CString& helpText) const
{
    // An unknown id matches neither cast and ends in FALSE with the outputs untouched. For a help
    // entry, value is left as the caller passed it.
    CMenuItemNode* node = GetItemByCommand(commandId);
    if (auto* form = dynamic_cast<CFormMenuItem*>(node)) {
        name = form->m_strFormName;
        value = form->m_value;
        menuText.Empty();
        helpText.Empty();
        return TRUE;
    }
    if (auto* help = dynamic_cast<CNewFormHelpItem*>(node)) {
        name.Empty();
        menuText.Format(kNewFormLookupFormat, help->m_strPlural.GetString());
        helpText = help->m_strHelp;
        return TRUE;
    }
    return FALSE;
}
