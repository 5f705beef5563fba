#pragma once
// The animal's pedigree drawn as a document form around a chart: the form type "Pedigree" around an
// ancestor tree and the form type "Circular Pedigree" around a circular chart, each with its 31 header
// layouts and the stock pedigree forms made of them, some under the names older databases knew them by.

class CRecordSchema;

void RegisterAnimalPedigreeForms(CRecordSchema& schema);
