#pragma once
// What the bulk field change benchmarks share: the two herds they run on (the generated herd as the
// program saves it, and the same herd imported from GEDCOM and saved), and the Find + Replace they run.

#include "bench/GeneratedDatabase.h"
#include "bench/ImportedHerd.h"
#include "store/schema/TextField.h"
#include "tools/dbgen/HerdRegisters.h"

#include <string>

enum class EBenchHerd
{
    kGenerated,
    kImported,
};

inline const std::string& BenchHerdPath(EBenchHerd herd)
{
    return herd == EBenchHerd::kGenerated ? GetDatabaseWorkload().path : GetImportedHerdWorkload().path;
}

inline double BenchHerdBytes(EBenchHerd herd)
{
    return double(herd == EBenchHerd::kGenerated ? GetDatabaseWorkload().bytes
                                                 : GetImportedHerdWorkload().bytes);
}

// Every "e" of a name, either case, made a capital: most names change, none moves in the name index.
inline void SetCapitalEReplace(CTextFieldReplace& rule)
{
    rule.m_nFieldId = kHerdAnimalName;
    rule.m_nMatchMode = CFieldReplace::kMatchSpecific;
    rule.m_nReplaceMode = CFieldReplace::kReplaceWithValue;
    rule.m_nOptions = kTextMatchAnywhere | kTextMatchIgnoreCase;
    rule.m_strMatchText = "e";
    rule.m_bReplaceMatching = 1;
    rule.m_strReplacementText = "E";
    rule.m_bAllOccurrences = 1;
}
