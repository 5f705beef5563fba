#pragma once
// CRegisterFormList: the forms a record type offers, which the register builds on first use and keeps
// until the forms change: the user's document, text and HTML forms in that order, then the schema's
// built-in forms of each kind that no user's form of the same name hides. The form model, which is
// built above the registers, supplies a built-in form's object and text through the installed
// supplier; without one a built-in form is listed with no object and an empty text.

#include "store/schema/FormList.h"

struct CBuiltInForm;

class CRegisterFormList : public CFormList
{
public:
    // The kind being filled while the schema adds its built-in forms.
    int GetKind() const override { return m_nKind; }
    void SupplyBuiltInForm(const CBuiltInForm& form, CObject*& object, CString& text) override;
    void SetKind(int kind) { m_nKind = kind; }
    BOOL IsEmpty() const { return m_texts.IsEmpty(); }
    void RemoveAll();

    // The supplier keeps the objects it gives, which the list only refers to.
    using BuiltInFormSupplier = void (*)(const CBuiltInForm& form, CObject*& object, CString& text);
    static BuiltInFormSupplier SetBuiltInFormSupplier(BuiltInFormSupplier supplier);

private:
    int m_nKind = 0;
};
