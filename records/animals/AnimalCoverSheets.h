#pragma once
// The animal's pedigree cover sheets: the form type of the animal layout code with its ready-made
// sheets.

class CRecordSchema;

void RegisterAnimalCoverSheets(CRecordSchema& schema);
