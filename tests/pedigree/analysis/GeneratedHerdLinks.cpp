#include "GeneratedHerdLinks.h"

#include "tools/dbgen/HerdGenerator.h"

namespace {

// The animals of a herd generated into the database (declared before the table that reads them).
CRegister* GeneratedAnimals(CHerdDatabase& database, int animals)
{
    GenerateHerd(database, {animals, 1});
    return &database.GetRegister(kHerdAnimals);
}

} // namespace

CGeneratedHerdLinks::CGeneratedHerdLinks(int animals) : table(GeneratedAnimals(database, animals))
{
    table.Rebuild();
}
