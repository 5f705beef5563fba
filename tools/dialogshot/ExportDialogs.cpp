#include "tools/dialogshot/ExportDialogs.h"

#include "interchange/export/gui/ExportLayoutDlg.h"
#include "interchange/export/gui/ExportWebDlg.h"
#include "interchange/export/gui/ExportXmlDlg.h"
#include "resources/export_layout.h"
#include "resources/web_export.h"
#include "resources/xml_export.h"
#include "store/indexes/RecordIndex.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

namespace {

constexpr int kSampleAnimals = kMinHerdAnimals;

// A small herd with the program's standard indexes, made once.
CHerdDatabase& SampleHerd()
{
    static CHerdDatabase herd;
    static bool made = false;
    if (!made) {
        GenerateHerd(herd, {kSampleAnimals, 1});
        herd.CreateStandardIndexes();
        made = true;
    }
    return herd;
}

std::unique_ptr<CDialog> SampleLayout()
{
    auto dialog = std::make_unique<CExportLayoutDlg>(SampleHerd().GetRegister(kHerdAnimals), nullptr);
    const LPCTSTR fields[] = {"Name", "DateOfBirth", "Sex"};
    dialog->m_layout.FromText(MakeExportLayoutFromFields(fields, int(std::size(fields))));
    dialog->m_layout.m_nDelimiter = CExportLayout::kOtherDelimiter;
    dialog->m_layout.m_nQuote = CExportLayout::kDoubleQuote;
    return dialog;
}

CRecordIndex* SampleAnimalIndex()
{
    CRegister& animals = SampleHerd().GetRegister(kHerdAnimals);
    CRecordIndex* index = nullptr;
    for (int n = 0; n < animals.GetIndexCount() && !index; ++n)
        index = dynamic_cast<CRecordIndex*>(animals.GetIndex(n));
    return index;
}

std::unique_ptr<CDialog> SampleWebExport()
{
    auto dialog =
        std::make_unique<CExportWebDlg>(nullptr, SampleAnimalIndex(), 0, CRecordIterator::kAllInRegister);
    dialog->m_settings.m_strFile = "/home/breeder/web.site/herd.dbw";
    return dialog;
}

std::unique_ptr<CDialog> SampleXmlExport()
{
    auto dialog =
        std::make_unique<CExportRURODlg>(nullptr, SampleAnimalIndex(), 0, CRecordIterator::kAllInRegister);
    dialog->m_settings.m_strFile = "/home/breeder/exports/herd.xml";
    dialog->m_settings.m_strDescription = "Our spring show team, with their breeders and owners";
    return dialog;
}

} // namespace

std::unique_ptr<CDialog> MakeExportDialog(int nId)
{
    switch (nId) {
    case IDD_EXPORT_LAYOUT:
        return SampleLayout();
    case IDD_EXPORT_WEB:
        return SampleWebExport();
    case IDD_EXPORT_XML:
        return SampleXmlExport();
    default:
        return nullptr;
    }
}
