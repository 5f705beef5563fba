#pragma once
// The animal's pedigree drawn as a document form around an ancestor tree: its form type "Pedigree"
// with its 31 header layouts and the stock pedigree forms made of them, six of them under the names
// older databases knew them by.

class CRecordSchema;

void RegisterAnimalPedigreeForms(CRecordSchema& schema);
