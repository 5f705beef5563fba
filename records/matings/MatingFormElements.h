#pragma once
// The elements the "Custom Form" wizard of matings and trial matings composes its layouts from: the
// logo, the pair's details, texts, the pair's ancestors, and each parent's details, picture and
// ancestors, with the rules that keep the logo, details and pedigrees in their places.

class CDocumentFormWizard;

void AddMatingFormElements(CDocumentFormWizard& wizard);
void AddTrialMatingFormElements(CDocumentFormWizard& wizard);
