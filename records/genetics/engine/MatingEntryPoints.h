#pragma once
// How matings reach the prediction: the parents' genotypes under the loaded configuration, and the text
// of the mating's expected-offspring field. The parents are reached through CGeneticsFieldSource; null
// stands for a parent the mating does not name.

#include "platform/base/String.h"

class CGeneticsFieldSource;
class CMatingOutcomeTable;

// Predicts the offspring of the parents into the table; empty on success, else the reason it cannot.
CString CheckMatingGeneticRules(const CGeneticsFieldSource* mother, const CGeneticsFieldSource* father,
                                CMatingOutcomeTable& table);

// The report of the prediction in the mode and with the separator of CMatingOutcomeTable::Report, or
// "unavailable - " and the reason.
CString GetExpectedOffspringText(const CGeneticsFieldSource* mother, const CGeneticsFieldSource* father,
                                 int mode, int separator);

// The report mode (CMatingOutcomeTable::Report) of an expected-offspring field's listing mode: the field
// numbers genotypes 1 and genotypes with phenotypes 4, the report the other way round.
int GetExpectedOffspringReportMode(int fieldMode);
