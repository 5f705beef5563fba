#pragma once
// The seam through which the record store's followers ask the user for one record of a register (a
// register hook that needs a contact it was not given). The record store has no windows: the user
// interface installs the chooser at start-up and it shows the record-selection dialog. Without a
// chooser nothing is chosen.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRegister;

// What the dialog asks: the noun of the record it asks for (terms already substituted), the selector's
// mode and role restriction, and the names of the two indexes it lists the records through.
struct CRecordChoiceRequest
{
    CString m_strNoun;
    int m_nSelectorMode = 0;
    int m_nRestriction = 0;
    CString m_strIndex;
    CString m_strIndex2;
};

// TRUE with the chosen record's number when the user confirmed one; FALSE when the choice was abandoned.
using CRecordChooser = BOOL (*)(CRegister& reg, const CRecordChoiceRequest& request, int& chosen);

// Installs the chooser and returns the one it replaces.
CRecordChooser SetRecordChooser(CRecordChooser chooser);
// Runs the installed chooser; FALSE, with nothing shown, without one.
BOOL ChooseRecord(CRegister& reg, const CRecordChoiceRequest& request, int& chosen);
