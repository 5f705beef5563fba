#pragma once
// The agreements and letters of matings and trial matings: their texts by style, and their letter types
// with the parents' pictures in the letter heads.

#include "platform/base/String.h"

class CRecordSchema;

// A mating's agreements: 0 the mating agreement, 1 the example agreement; its letters: 0 the example
// letter; a trial mating's letters: 1 the example. Any other style has the empty text.
CString GetMatingAgreementText(int variant);
CString GetMatingLetterText(int variant);
CString GetTrialMatingLetterText(int variant);

// The "Agreement" and "Letter" types of matings under the father's owner's block; the "Letter" type of
// trial matings under the user's own.
void AddMatingLetters(CRecordSchema& schema);
void AddTrialMatingLetters(CRecordSchema& schema);
