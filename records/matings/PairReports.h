#pragma once
// The reports a mating or trial mating shows about the prospective offspring of its two parents:
// ancestors, descendants and reverse pedigrees, breedings, expected offspring and the genetics reports.
// The pedigree and genetics subsystems write them and install their writer here; until one is
// installed a report key answers the empty text.

#include "platform/base/String.h"
#include "values/PartialDate.h"

#include <vector>

class CRegister;

struct CPairReportRequest
{
    // As the record type lists it, except "AncestorsAnalysis", which the ancestor reports know as
    // "AncestorAnalysis".
    CString key;
    // The parameters after the key, for the report to read.
    CString arguments;
    CRegister* animals = nullptr;
    // Record numbers; 1,048,576 for a parent not given.
    int father = 0;
    int mother = 0;
    // The litter's date of birth for the descendant reports; empty when not known.
    CPartialDate born;
};

// Writes the report the request's key names into `text`; FALSE for a key it does not write.
using CPairReportWriter = BOOL (*)(const CPairReportRequest& request, CString& text);
// The subsystems above that write pair reports each add their writer at start-up, in any order; a
// key goes to the newest writer first, then to the earlier ones until one writes it. Adding a writer
// again changes nothing.
void AddPairReportWriter(CPairReportWriter writer);
// Replaces every writer (newest last) and answers those it replaces, for tests.
std::vector<CPairReportWriter> SetPairReportWriters(std::vector<CPairReportWriter> writers);

// Whether `key` (any letter case) is a report key of the pair or an output key still without a value
// (the genotypes and phenotypes): then `text` receives the report, every line feed preceded by a
// carriage return, or the empty text.
BOOL WritePairReport(LPCTSTR key, LPCTSTR arguments, CRegister* animals, int father, int mother,
                     const CPartialDate& born, CString& text);
