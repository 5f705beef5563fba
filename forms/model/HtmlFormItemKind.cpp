/*
 * Sets up the list of HTML forms or of HTML form templates, one class serving both, and fetches
 * stock HTML form texts through the register. The constructor's flag goes to the base class and
 * selects the wording shown to the user.
 */
#include "forms/model/HtmlFormItemKind.h"

#include "forms/model/HtmlFormTemplate.h"
#include "store/registers/Register.h"

IMPLEMENT_DYNAMIC(CHtmlFormItemKind, CFormListType)

CHtmlFormItemKind::CHtmlFormItemKind(CRegister* reg, BOOL forms) : CFormListType(reg, kFormKindHtml, forms)
{
    m_strSingular = forms ? "Form" : "Template";
    m_strPlural = forms ? "Forms" : "Templates";
    m_strHelp = forms
                    ? "An HTML form is a screen layout which generates HTML text, suitable for publishing on "
                      "the world wide web.\r\n\r\nYou use an HTML form to produce a pedigree that is to be "
                      "included on a web page."
                    : "An HTML form template is a standard 'pattern' or style from which HTML forms may be "
                      "created.";
}

CRuntimeClass* CHtmlFormItemKind::GetItemClass() const
{
    // The class must support dynamic creation for the list to make new items from it.
    return RUNTIME_CLASS(CHtmlFormTemplate);
}

CString HtmlFormBuiltInText(LPCTSTR name, CRegister& reg)
{
    return reg.GetTemplateText(kFormKindHtml, name);
}
