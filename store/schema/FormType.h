#pragma once
// What a record type's schema needs of a form type (document, text or HTML forms of the type): its
// name, the prefix of its forms' titles, its kind and its default template. The form model builds its
// form types on this base; the schema that registers one owns it.

#include "platform/base/Object.h"
#include "platform/base/String.h"

// Form kinds, which number the form lists of a record type.
enum EFormKind : int
{
    kFormKindDocument = 0,
    kFormKindText = 1,
    kFormKindHtml = 2,
};
constexpr int kFormKindCount = 3;

inline bool IsFormKind(int kind)
{
    return kind >= 0 && kind < kFormKindCount;
}

class CFormType : public CObject
{
    DECLARE_DYNAMIC(CFormType)
public:
    virtual int GetKind() const = 0;
    // Makes the default template known (its name and number) when it is not yet.
    virtual void SettleDefaultTemplate() = 0;

    CString m_strName;
    CString m_strTitlePrefix;
    CString m_strDefaultTemplateName;
    // -1 until set.
    int m_nDefaultTemplateNumber = -1;
    // The names of one and of several forms of the type and the help on making new ones; a type
    // without a singular name offers no such help.
    CString m_strSingularName;
    CString m_strPluralName;
    CString m_strNewFormHelp;
};
