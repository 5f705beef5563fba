#pragma once
// CImportCompupedDlg: Import Compuped 4: the contacts, animals and notes of a Compuped 4 database,
// picked by its animals file, through the import with its Importing window. The choices are kept in
// the database's "MRUImportCP4Options".

#include "interchange/import/compuped/CompupedImport.h"
#include "interchange/import/compuped/CompupedOptions.h"
#include "interchange/import/gui/ImportDlg.h"
#include "interchange/import/gui/ImportOptionsDlg.h"
#include "persist/IdArray.h"
#include "ui/controls/gui/MyComboBox.h"

class CImportCompupedDlg : public CImportDlg
{
public:
    CImportCompupedDlg(CRegistersDocument& document, CWnd* pParent);

    CImportOptionsDlg* CreateOptionsDialog() override;
    void PrepareImport() override;
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override;
    CString OpenSource(LPCTSTR fileName) override;
    void CloseSource(LPCTSTR fileName) override;
    BOOL BeginPass(int pass) override;
    BOOL ReadNextRecord(BOOL& error) override;

    CImportCompupedOptions m_options;

private:
    CCompupedSource m_source;
};

// Import Compuped 4 Options: the common options, contacts and notes, the address country, and the
// fields that receive what the program has no fixed place for.
class CImportCompupedOptionsDlg : public CImportOptionsDlg
{
public:
    explicit CImportCompupedOptionsDlg(CImportCompupedDlg& importDlg);

    BOOL OnInitDialog() override;

    CImportCompupedOptions m_options;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The merged gene field or the four gene fields, as the gene radio buttons say.
    void UpdateGeneControls();
    // The contact user fields only when contacts are imported.
    void UpdateContactControls();

    DECLARE_MESSAGE_MAP()

private:
    CIdArray m_animalTextFields, m_animalDateFields, m_contactTextFields;
    CMyComboBox m_countryCombo;
    BOOL m_bInitialised = FALSE;
};

// The fields the options dialog offers, each list ending with the "ignore" field: the animal text
// fields the import may fill (list A), the animal date fields (D) and the contact text fields (C).
void GetCompupedAnimalTextFields(CIdArray& ids, const CRegister& animals);
void GetCompupedAnimalDateFields(CIdArray& ids, const CRegister& animals);
void GetCompupedContactTextFields(CIdArray& ids, const CRegister& contacts);

// Makes Database > Import > Compuped 4 open the dialog; once at start-up.
void InstallCompupedImport();
