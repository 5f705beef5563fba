#pragma once
// What the schema needs of a form list (the forms of one kind offered for a record type): a map from
// name to text and one from name to object, which the schema fills with the type's built-in forms,
// and the object and text the list makes for a built-in form.

#include "platform/base/Map.h"

struct CBuiltInForm;

class CFormList
{
public:
    virtual ~CFormList() = default;

    // The form kind the list offers.
    virtual int GetKind() const = 0;
    // The object and text to keep for a built-in form.
    virtual void SupplyBuiltInForm(const CBuiltInForm& form, CObject*& object, CString& text) = 0;

    CMapStringToString m_texts;
    CMapStringToOb m_objects;
};
