#pragma once
// The two print commands of Litter Mates: the Print Form dialog on the chosen animal, proposing the
// pedigree or sale agreement form printed last in the database, which the form chosen with OK becomes.

#include "platform/base/String.h"

class CDatabaseSettings;

// The remembered form of the kind (CLitterMatesDlg::EFormKind), or `fallback` when none is remembered
// or there are no settings.
CString LitterMateFormName(const CDatabaseSettings* settings, int formKind, LPCTSTR fallback);
// An empty name keeps the one remembered.
void RememberLitterMateForm(CDatabaseSettings* settings, int formKind, LPCTSTR chosen);

// Installs the print road of Litter Mates, keeping its other roads.
void InstallLitterMatePrinting();
