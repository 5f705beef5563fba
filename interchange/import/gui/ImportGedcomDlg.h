#pragma once
// CImportGedcomDlg: Import GEDCOM: the individuals of a GEDCOM file imported as animals, with their
// names, sexes and parents, and any animal field the user ties to a tag path in the Current Import
// Fields list, through the import with its Importing window. The choices are kept in the database's
// "MRUImportGedcomOptions".

#include "interchange/import/gedcom/GedcomImport.h"
#include "interchange/import/gui/ImportDlg.h"
#include "interchange/import/gui/ImportOptionsDlg.h"
#include "interchange/textimport/ImportLayoutField.h"
#include "ui/controls/gui/FieldChooser.h"

#include <memory>

class CImportGedcomDlg : public CImportDlg
{
public:
    CImportGedcomDlg(CRegistersDocument& document, CWnd* pParent);
    ~CImportGedcomDlg() override;

    BOOL OnInitDialog() override;
    CImportOptionsDlg* CreateOptionsDialog() override;
    void PrepareImport() override;
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override;
    CString OpenSource(LPCTSTR fileName) override;
    void CloseSource(LPCTSTR fileName) override;
    BOOL ReadNextRecord(BOOL& error) override;
    int CountRecords() override { return m_source.CountRecords(); }

    CImportGedcomOptions m_options;
    CFieldChooser m_chooser;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    class CAction;
    void Load();
    BOOL IsFieldListed(int fieldId, int subFieldId);
    CImportLayoutField& Keep(std::unique_ptr<CImportLayoutField> field);
    void Insert(CMyListBox& list, int row, const CString& text, CImportLayoutField& field);
    CString GetAvailableFieldText(const CImportLayoutField& field) const;
    CString GetImportFieldText(const CImportLayoutField& field) const;
    // The field's dialog in tag mode; FALSE on Cancel.
    BOOL EditField(CImportLayoutField& field);
    DWORD Add(CImportLayoutField& field);
    DWORD Remove(CImportLayoutField& field);
    DWORD Edit(int row, CImportLayoutField& field);
    void UpdateButtons();

    CRegister& m_animals;
    CGedcomSource m_source;
    CImportLayoutFields m_items;
    CMyButton m_editButton;
    std::unique_ptr<CAction> m_addAction, m_removeAction, m_editAction;
};

// Import GEDCOM Options: the options every import shares.
class CImportGedcomOptionsDlg : public CImportOptionsDlg
{
public:
    explicit CImportGedcomOptionsDlg(CImportGedcomDlg& importDlg);

    CImportGedcomOptions m_options;
};

// Makes Database > Import > GEDCOM open the dialog; once at start-up.
void InstallGedcomImport();
