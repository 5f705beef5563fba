#pragma once
// CCustomFieldItem: one output field of an export layout: a field named by its key with the options
// its reference carries, or (no name) an output string of field references, and the heading a custom
// label may give it.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRegister;

class CCustomFieldItem
{
public:
    // Version "a" (the name and the packed options) or "b" (also the label and the output string);
    // FALSE, with the item emptied, for anything else.
    BOOL FromText(LPCTSTR text);
    // "<" + name + "," + option for each option + ">"; without a name, the output string.
    CString GetReferenceText() const;
    // The custom label; else the column label of the named field, terms put in; else "Custom".
    CString GetHeading(const CRegister& reg) const;

    CString m_strName;
    CStringArray m_options;
    CString m_strLabel;
    CString m_strOutput;
};
