/*
 * Passes the making of a new item to one installed wizard function and the editing of an existing
 * one to the derived class's settings dialog. Edit chooses between them and takes the
 * form-or-template choice from its second context. The base text is written and read here as a
 * fixed one-item list.
 */
#include "forms/model/FormListItem.h"

#include "persist/CommaText.h"

IMPLEMENT_DYNAMIC(CFormListItem, CConfigItem)

namespace {

FormWizardRunner g_formWizardRunner = nullptr;

} // namespace

void SetFormWizardRunner(FormWizardRunner runner)
{
    // One runner serves the whole program, so a later call replaces the earlier one.
    g_formWizardRunner = runner;
}

CString CFormListItem::WriteBaseText()
{
    CStringArray items;
    items.Add("a");
    return EncodeStringList(items);
}

BOOL CFormListItem::ReadBaseText(LPCTSTR text)
{
    CStringArray items;
    return DecodeStringList(text, items) && items.GetSize() == 1 && items[0] == "a";
}

BOOL CFormListItem::Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2)
{
    const int flags = int(context2);
    // A second context of 3 gives isForm TRUE and still passes 3 on as flags.
    const BOOL isForm = (flags & 1) != 0;
    if (isNew) return NewFromWizard(parent, caption, context1, isForm, flags);
    return EditSettings(parent, caption, context1, isForm, flags);
}

BOOL CFormListItem::NewFromWizard(CWnd* parent, LPCTSTR text, LPARAM context, BOOL isForm, int flags)
{
    return g_formWizardRunner && g_formWizardRunner(*this, parent, text, context, isForm, flags);
}
