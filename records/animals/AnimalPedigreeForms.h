#pragma once
// The animal's pedigree drawn as a document form around an ancestor tree: its form type "Pedigree"
// with the stock pedigree forms of its header layouts, six of them under the names older databases
// knew them by.

class CRecordSchema;

void RegisterAnimalPedigreeForms(CRecordSchema& schema);
