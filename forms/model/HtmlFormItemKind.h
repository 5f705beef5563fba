#pragma once
// The two lists of HTML forms and HTML form templates of a record type, whose items are
// `CHtmlFormTemplate`s.

#include "store/registers/FormListType.h"
#include "store/schema/FormType.h"

class CHtmlFormItemKind : public CFormListType
{
    DECLARE_DYNAMIC(CHtmlFormItemKind)
public:
    CHtmlFormItemKind(CRegister* reg, BOOL forms);

    // A new item is an empty HTML form.
    CRuntimeClass* GetItemClass() const override;
};

// The text of the HTML form template of that name: the register's own, else the record type's stock
// text of HTML forms under that name.
CString HtmlFormBuiltInText(LPCTSTR name, CRegister& reg);
