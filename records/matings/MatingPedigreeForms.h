#pragma once
// The pedigrees of the mating and the trial mating: the form types their stock tables name (the tree
// "Pedigree", the certificates, "TextPedigree", "HtmlPedigree", "CoverSheet"), each filed with the
// variants of its row.

#include "records/matings/MatingStockItems.h"

class CRecordSchema;

// The pedigree form types among `types`, titled by `nameMarkup` where the form prints a title.
void AddPairPedigreeForms(CRecordSchema& schema, const std::vector<CMatingFormType>& types,
                          LPCTSTR nameMarkup);
