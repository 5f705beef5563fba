#pragma once
// The agreements and letters of animals: the sale contract and the examples by style, and their
// letter types headed by the breeder's name and address beside the animal's picture.

#include "platform/base/String.h"

class CRecordSchema;

// The animal's agreements: 0 the sale contract, 1 the example agreement; its letters: 0 the example
// letter. Any other style (the blank ones) has the empty text.
CString GetAnimalAgreementText(int variant);
CString GetAnimalLetterText(int variant);

// The "Agreement" and "Letter" types with their styles and the titles of the forms a new database
// holds; the agreements are listed as "Agreements - ..." like the litter-mates list names them.
void AddAnimalLetters(CRecordSchema& schema);
