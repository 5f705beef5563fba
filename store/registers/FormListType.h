#pragma once
// CFormListType: one of a register's six lists of forms and form templates, a list of forms or of
// templates for each form kind. The record type's stock templates that the user has not changed are
// kept as placeholders (an empty text and the image index) and made from their form types on demand;
// placeholders are never stored, and Refresh puts back those missing.

#include "store/registers/ConfigListType.h"

#include <memory>

class CFormType;
class CRecordSchema;
class CRegister;
struct CBuiltInForm;

class CFormListType : public CConfigListType
{
    DECLARE_DYNAMIC(CFormListType)
public:
    // The hash table sizes: every forms list, and the template lists by kind.
    static constexpr UINT kFormsHashSize = 103;
    static constexpr UINT kTemplateHashSizes[3] = {10007, 1009, 503};

    CFormListType(CRegister* reg, int kind, BOOL forms);

    int GetKind() const { return m_nKind; }
    BOOL IsFormsList() const { return m_bForms; }
    CRegister* GetRegister() const;
    // The record type's schema, which holds the stock forms and their form types, and for a forms list
    // the template list of its kind, which makes the stock forms; set by the register.
    void Connect(const CRecordSchema* schema, const CFormListType* templates);

    // A template list stores none of its placeholders.
    void Serialize(CArchive& ar) override;
    // The list's defaults are its stock items.
    void AddDefaults(LPARAM context) override { Refresh(); }
    // A change made through the list's Configure or organise dialog marks the register's database
    // modified, which stores the forms, and drops the register's cached form list.
    void SetModified(LPARAM context) override;
    // A template list: every placeholder dropped, then each available built-in and stock template the
    // list does not hold added as one. A forms list holding no item is filled with the built-in and
    // stock forms.
    void Refresh();
    // Every item, or only the placeholders.
    void RemovePlaceholders(BOOL all);
    BOOL HasItem(LPCTSTR name) const { return m_items.PLookup(name) != nullptr; }
    // The text of the item of this name: its stored text, else the built-in form's made by its form
    // type, else the stock form's of that name (a template name in a template list, a form name in a
    // forms list); empty for a name none of them bears.
    CString GetItemText(LPCTSTR name) const;
    // The same without the stored text: what the name's stock form holds, empty for a name of none.
    CString GetStockItemText(LPCTSTR name) const;

    // The text and image index of the stock template of the kind under the name, made by its form
    // type; with bit 0 of the flags only the image index. FALSE with an empty text and image index -1
    // for a name no stock template has, or whose form type the record type does not hold.
    BOOL MakeStockFormByName(int flags, LPCTSTR name, int& imageIndex, CString& text) const;
    BOOL MakeStockForm(int flags, const CBuiltInForm& row, int& imageIndex, CString& text) const;

private:
    void RefreshTemplates();
    void FillForms();
    // Each available stock form of the kind that the list holds no item of, as an item of an empty text
    // with the stock form's picture.
    void AddStockFormPlaceholders();
    // The form type a stock row names; none, reported in a debug build, when the schema lacks it.
    CFormType* FindStockFormType(const CBuiltInForm& row) const;

    int m_nKind;
    BOOL m_bForms;
    const CRecordSchema* m_pSchema = nullptr;
    const CFormListType* m_pTemplates = nullptr;
};

// Makes a register's form and template lists. The form model installs one that gives each kind's lists
// the class of their items; without one they are plain lists of their kind.
using FormListTypeMaker = std::unique_ptr<CFormListType> (*)(CRegister* reg, int kind, BOOL forms);
FormListTypeMaker SetFormListTypeMaker(FormListTypeMaker maker);
std::unique_ptr<CFormListType> MakeFormListType(CRegister* reg, int kind, BOOL forms);
