#include "tools/dialogshot/TextImportDialogs.h"

#include "interchange/textimport/gui/ImportLayoutDlg.h"
#include "interchange/textimport/gui/ImportTextFileDlg.h"
#include "interchange/textimport/gui/TextPedigreeImportDlg.h"
#include "resources/text_file_import.h"
#include "resources/text_pedigree_import.h"
#include "store/registers/Register.h"
#include "tools/dbgen/HerdDatabase.h"

namespace {

CHerdDatabase& Herd()
{
    static CHerdDatabase db;
    static bool layouts = false;
    if (!layouts) {
        CImportLayout layout;
        layout.AddFieldText("+;15;0;1;1;0,,");
        db.GetRegister(kHerdAnimals)
            .GetConfigList(CRegister::kImportLayouts)
            .SetItem("Club list", layout.ToText(), CImportLayout::kItemId);
        layouts = true;
    }
    return db;
}

std::unique_ptr<CDialog> ImportTextFile(UINT nId)
{
    auto dialog = std::make_unique<CImportTextFileDlg>(Herd().GetDocument(), nId, kHerdAnimals, nullptr);
    dialog->m_options.m_strFileName = "/home/breeder/club-cavies.csv";
    dialog->m_options.m_strLayout = "Club list";
    return dialog;
}

// The options dialog needs its import dialog for as long as it lives.
std::unique_ptr<CDialog> Options(int recordType)
{
    static CImportTextFileDlg contacts(Herd().GetDocument(), IDD_IMPORT_TEXT_FILE, kHerdContacts, nullptr);
    static CImportTextFileDlg animals(Herd().GetDocument(), IDD_IMPORT_TEXT_FILE, kHerdAnimals, nullptr);
    CImportTextFileDlg& owner = recordType == kHerdContacts ? contacts : animals;
    auto dialog = std::make_unique<CTextImportOptionsDlg>(owner);
    dialog->m_options.m_bTagInserted = 1;
    dialog->m_options.m_bPromptAmbiguities = 1;
    return dialog;
}

std::unique_ptr<CDialog> ImportLayout()
{
    auto dialog = std::make_unique<CImportLayoutDlg>(Herd().GetRegister(kHerdAnimals), nullptr);
    dialog->m_layout.m_bDelimited = FALSE;
    dialog->m_layout.AddFieldText("+;15;0;24;1;0,,");
    dialog->m_layout.AddFieldText("+;27;15;24;25;0,,");
    dialog->m_layout.AddFieldText("+;1;0;6;49;");
    dialog->m_layout.AddFieldText("+;30;0;10;55;A:dd/mm/yyyy");
    return dialog;
}

// From a file, decoded automatically for five generations.
std::unique_ptr<CDialog> ImportTextPedigree()
{
    auto dialog = std::make_unique<CTextPedigreeImportDlg>(Herd().GetDocument(), nullptr);
    dialog->m_options.m_bFromClipboard = 0;
    dialog->m_options.m_strFileName = "/home/breeder/pedigree from Ann.txt";
    dialog->m_options.m_nGenerations = 5;
    return dialog;
}

std::unique_ptr<CDialog> TextPedigreeOptions()
{
    static CTextPedigreeImportDlg owner(Herd().GetDocument(), nullptr);
    auto dialog = std::make_unique<CTextPedigreeImportOptionsDlg>(owner);
    dialog->m_options.m_bTagInserted = 1;
    return dialog;
}

} // namespace

std::unique_ptr<CDialog> MakeTextImportDialog(int nId)
{
    switch (nId) {
    case IDD_IMPORT_TEXT_FILE:
    case IDD_IMPORT_TEXT_FILE_LOOKUP:
        return ImportTextFile(UINT(nId));
    case IDD_IMPORT_TEXT_OPTIONS_CONTACTS:
        return Options(kHerdContacts);
    case IDD_IMPORT_TEXT_OPTIONS:
        return Options(kHerdAnimals);
    case IDD_IMPORT_LAYOUT:
        return ImportLayout();
    case IDD_IMPORT_TEXT_PEDIGREE:
        return ImportTextPedigree();
    case IDD_IMPORT_TEXT_PEDIGREE_OPTIONS:
        return TextPedigreeOptions();
    default:
        return nullptr;
    }
}
