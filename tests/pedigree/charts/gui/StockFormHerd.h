#pragma once
// A generated herd of 300 cavies whose database holds the portrait and landscape printer/paper
// configurations the stock forms name, as a new database holds them: forms are shown on those.

#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/namedlists/PrinterPaperConfigKind.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <memory>

inline std::unique_ptr<CHerdDatabase> MakeStockFormHerd()
{
    auto herd = std::make_unique<CHerdDatabase>();
    GenerateHerd(*herd, {300, 1});
    if (CNamedItemType* configurations = PrinterPaperListOf(&herd->GetRegister(kHerdAnimals))) {
        CPrinterPaperConfig landscape;
        landscape.m_bLandscape = TRUE;
        configurations->m_items.SetAt(CPrinterPaperConfigKind::kPortrait, CPrinterPaperConfig().ToText());
        configurations->m_items.SetAt(CPrinterPaperConfigKind::kLandscape, landscape.ToText());
    }
    return herd;
}
