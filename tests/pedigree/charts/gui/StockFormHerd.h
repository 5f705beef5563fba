#pragma once
// A generated herd (300 cavies unless told) whose database holds the standard printer/paper
// configurations the stock forms name (portrait, landscape, labels and envelope), as a new database
// holds them: forms are shown on those.

#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <memory>

inline std::unique_ptr<CHerdDatabase> MakeStockFormHerd(int cavies = 300)
{
    auto herd = std::make_unique<CHerdDatabase>();
    GenerateHerd(*herd, {cavies, 1});
    if (CNamedItemType* configurations = PrinterPaperListOf(&herd->GetRegister(kHerdAnimals)))
        configurations->AddDefaults(0);
    return herd;
}
