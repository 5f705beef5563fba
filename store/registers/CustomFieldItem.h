#pragma once
// CCustomFieldItem: one output field of an export or report layout: a field named by its key with the
// arguments its reference carries, or (no name) an output string of field references, and the
// heading a custom label may give it. Report layouts derive their own entries with more data.

#include "persist/ConfigObject.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRegister;
class CWnd;

class CCustomFieldItem : public CConfigObject
{
    DECLARE_DYNCREATE(CCustomFieldItem)
public:
    CCustomFieldItem() = default;
    CCustomFieldItem(const CCustomFieldItem&) = default;
    CCustomFieldItem& operator=(const CCustomFieldItem&) = default;

    CConfigObject* Clone() const override;
    // Name, arguments one by one, label and output string equal byte for byte.
    BOOL IsEqual(const CConfigObject* other) const override;
    virtual void Reset();
    // "b", the name, the packed arguments, the label and the output string.
    virtual CString ToText() const;
    // Version "a" (the name and the packed arguments) or "b"; FALSE, with the item emptied, for
    // anything else.
    virtual BOOL FromText(LPCTSTR text);
    // The default heading, as the list of fields to choose from shows it.
    virtual CString GetAvailableText(const CRegister& reg) const;
    // The default heading followed by " ('label')" when a custom label is set, as the lists of chosen
    // fields show it.
    virtual CString GetChosenText(const CRegister& reg) const;
    virtual CString GetChosenText2(const CRegister& reg) const { return GetChosenText(reg); }
    // The "~Customise~ Field" dialog on a copy of the item; TRUE, with the copy taken, when confirmed.
    virtual BOOL Edit(CRegister& reg, CWnd* parent);

    void Assign(const CCustomFieldItem& other) { *this = other; }
    // The name followed by "," and each argument: "InbreedingCoefficient,6,8".
    CString GetFieldSpec() const;
    // "<" + the field spec + ">"; without a name, the output string.
    CString GetOutputMarkup() const;
    // The custom label, else the default heading of the name.
    CString GetHeading(const CRegister& reg) const;

    CString m_strName;
    CStringArray m_options; // the arguments
    CString m_strLabel;
    CString m_strOutput;
};

// The column label of the register's field with that key, terms put in; else the label the record
// type gives the output name; else "Custom".
CString GetDefaultFieldLabel(LPCTSTR name, const CRegister& reg);

// The dialog that edits an item, installed by the window half; Edit refuses while there is none.
using CustomFieldEditor = BOOL (*)(CCustomFieldItem& item, CRegister& reg, CWnd* parent);
void InstallCustomFieldEditor(CustomFieldEditor editor);
