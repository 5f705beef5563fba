#pragma once
// The polygene statistics of a group of animals (the siblings or offspring of an animal, say): for each
// chosen polygene how many of the animals have a recorded value, their mean, variance, standard
// deviation, coefficient of variation and standard error, and how the values fall into the polygene's
// ranges. The result is the report or a one-line message.

#include "platform/base/String.h"

#include <vector>

class CRegister;
class CUserGenetics;

// The report under the loaded configuration; its availability message when none is loaded. The animals
// are record numbers in the order to list them, repetitions counted again; the gene choice is 0 for the
// names listed (separated by blanks), else a gene category (kGeneCategoryAll ...) of the polygenes.
CString BuildPolygeneStatisticsReport(CRegister& animals, const std::vector<int>& group, int geneChoice,
                                      const CString& geneNames);
// The report under the configuration given.
CString BuildPolygeneStatisticsReport(const CUserGenetics& config, CRegister& animals,
                                      const std::vector<int>& group, int geneChoice,
                                      const CString& geneNames);
