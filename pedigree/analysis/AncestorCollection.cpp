/*
 * Hands the register class a function that collects ancestors through the parent-linkage table, so
 * that the register code needs no knowledge of that table.
 */
#include "pedigree/analysis/AncestorCollection.h"

#include "pedigree/analysis/ParentLinkTable.h"
#include "store/registers/Register.h"

namespace {

int CollectRegisterAncestors(CRegister& reg, int subject, int mother, int father, int generations,
                             BOOL common, CRecordSet& set)
{
    // The cast also gives null for a null hook, so a register without one answers -1 too.
    auto* pTable = dynamic_cast<CParentLinkTable*>(reg.GetHook());
    if (!pTable) return -1;
    return common ? pTable->CollectCommonAncestors(subject, mother, father, generations, set)
                  : pTable->CollectAncestors(subject, mother, father, generations, set);
}

} // namespace

void InstallAncestorCollection()
{
    CRegister::SetAncestorCollector(CollectRegisterAncestors);
}
