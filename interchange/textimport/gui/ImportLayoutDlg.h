#pragma once
// CImportLayoutDlg: the Text File Import Layout dialog (540). It edits a copy of one import layout of a
// record type: fixed-width fields or delimiter-separated values with the delimiter and quotation
// character, the header line, and the import fields in column order, chosen from the record type's
// fields and those of the records its links point to, each set up in its own Import Field dialog.
// CImportLayout::Edit opens it once it is installed. OK refuses fields that fill one field twice, and
// in a fixed-width layout a field whose position is impossible or overlaps another's.

#include "interchange/textimport/ImportLayoutField.h"
#include "store/registers/ImportLayout.h"
#include "ui/config/gui/NamedItemWindows.h"
#include "ui/controls/gui/FieldChooser.h"

#include <memory>

class CCmdUI;
class CRegister;

// Edits a field in the dialog its type makes (the linked record type's for a field of a linked
// record), with its column and width for kFixedWidth and its tag for kTagMode. TRUE when confirmed, or
// when there is nothing to edit: no flags and a type without import options.
BOOL EditImportLayoutField(CImportLayoutField& field, int flags, CRegister& reg, CWnd* parent);

class CImportLayoutDlg : public CConfigItemDlg
{
public:
    CImportLayoutDlg(CRegister& reg, CWnd* pParent);
    ~CImportLayoutDlg() override;

    BOOL OnInitDialog() override;

    BOOL IsFixedWidthChecked() const;
    // The texts of the lists: the name alone for an available field, with its position and options for
    // a current one.
    CString GetShortText(const CImportLayoutField& field) const;
    CString GetLongText(const CImportLayoutField& field) const;

    CImportLayout m_layout;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Shows every current field again under the mode chosen, the selection kept.
    void OnModeChanged();
    void OnUpdateFormatting(CCmdUI* pCmdUI);
    void OnUpdateOtherDelimiter(CCmdUI* pCmdUI);
    void OnUpdateOtherQuote(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    class CAction;
    friend class CAction;

    void Load();
    BOOL IsFieldListed(int fieldId, int subFieldId) const;
    void AddAvailable(std::unique_ptr<CImportLayoutField> field);
    CImportLayoutField& Keep(std::unique_ptr<CImportLayoutField> field);
    void Insert(CMyListBox& list, int row, const CString& text, CImportLayoutField& field);
    // The fields of the current list in order; FALSE, after telling the user, when they may not be
    // imported together.
    BOOL CheckCurrentFields(CDataExchange* pDX);
    DWORD Add(CImportLayoutField& field);
    DWORD Remove(CImportLayoutField& field);
    DWORD Edit(int row, CImportLayoutField& field);
    void UpdateButtons();

    CRegister& m_register;
    CFieldChooser m_chooser;
    CMyButton m_editButton;
    CImportLayoutFields m_items;
    std::unique_ptr<CAction> m_addAction;
    std::unique_ptr<CAction> m_removeAction;
    std::unique_ptr<CAction> m_editAction;
};

// Makes CImportLayout::Edit open this dialog; once at start-up.
void InstallImportLayoutDialog();
