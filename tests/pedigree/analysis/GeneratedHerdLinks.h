#pragma once
// A generated herd of one breeder's animals with its parent-linkage table built, for the tests that
// check the coefficients over a whole herd.

#include "pedigree/analysis/ParentLinkTable.h"
#include "tools/dbgen/HerdDatabase.h"

class CGeneratedHerdLinks
{
public:
    explicit CGeneratedHerdLinks(int animals);
    const CParentLinks& Links() const { return table.GetCommitted(); }

    CHerdDatabase database;
    CParentLinkTable table;
};
