#pragma once
// The animal's hutch cards: the form type of cards for its cage, with the two stock cards.

class CRecordSchema;

void RegisterAnimalHutchCards(CRecordSchema& schema);
