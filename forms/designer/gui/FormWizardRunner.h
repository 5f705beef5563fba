#pragma once
// Making a new form or template with a form type: the type's wizard shown (none for a type that needs
// no choice) and the form made from what the user chose; and the road by which a new item of a form
// or template list is made, the type first chosen among those of the item's kind.

#include "platform/base/String.h"

class CFormListItem;
class CFormType;
class CRegister;
class CWnd;

// FALSE when the user cancels the wizard; otherwise the new form's text (empty when the type made
// none) and image index.
BOOL MakeFormWithWizard(CFormType& type, CRegister* reg, CWnd* parent, BOOL isForm, CString& text,
                        int& imageIndex);

// The Select Form Type dialog over the kind's types of the register's record type (`context` is the
// register), then the type's wizard; TRUE when the item received a text.
BOOL RunNewFormItemWizard(CFormListItem& item, CWnd* parent, LPCTSTR caption, LPARAM context, BOOL isForm,
                          int flags);
// Makes it the form list items' wizard.
void InstallFormItemWizard();
