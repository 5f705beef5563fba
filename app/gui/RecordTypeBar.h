#pragma once
// CRecordTypeBar: the main window's record-type bar, " Work With:" and one record list per record type.
// Switching record types keeps the left column's width of each type: the width of the type left is
// stored, the one of the type chosen restored; and the database remembers the type last worked with.

#include "ui/recordview/RecordViewBar.h"

class CRecordTypeBar : public CRecordViewBar
{
    DECLARE_DYNCREATE(CRecordTypeBar)
public:
    CRecordTypeBar();

    // The register index of the record type in front; -1 without one.
    int CurrentRecordType() const;
    // The page of the register index; -1 when no page shows it.
    int FindRecordTypePage(int type) const;

    // Shows the record type the database was last worked with (animals for one never opened here).
    void ShowLastRecordType();

    // A page for every register of the creation context's document whose record type is built; the
    // placeholders of the types still to come are left out.
    void OnCreated(CCreateContext* pContext) override;
    // The base's label and selector, and the selector's hint.
    BOOL CreateControls() override;
    void OnPageChanged(int nOld, int nNew) override;

private:
    int RecordTypeOfPage(int page) const;
};
