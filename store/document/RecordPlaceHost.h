#pragma once
// What the database document asks of the record views: to keep its navigation history, the place in
// front, showing a place, the menu of places and the beep; for its commands, a register's record list
// and the views' state after New and Open. The main window installs it on its document; without one
// nothing is in front and nothing is shown.

#include "platform/base/Array.h"
#include "platform/base/String.h"

#include <vector>

class CRecordPosition;

class CRecordPlaceHost
{
public:
    virtual ~CRecordPlaceHost() = default;
    // The register number, chosen index name and current record of the record list in front; FALSE
    // when no record list of a register is in front.
    virtual BOOL GetCurrentPlace(CRecordPosition& place) = 0;
    // Shows the record (or, for no record, the index) in the register's record list, switching the
    // index and the record type in front as needed; FALSE when it cannot.
    virtual BOOL GoToRecord(int registerNumber, LPCTSTR indexName, int record) = 0;
    // Shows a menu of the texts, each with its register's image; the position chosen, or a negative
    // number for none (or when the main frame cannot show one).
    virtual int TrackHistoryMenu(const CStringArray& texts, const std::vector<int>& registerNumbers) = 0;
    virtual void Beep() = 0;
    // Empties the quick search box of the record list in front and gives it the focus.
    virtual void ActivateQuickSearch() = 0;
    // The index name and current record of the register's record list, whether it is in front or
    // not; FALSE when no record list shows the register.
    virtual BOOL GetRegisterPlace(int /*registerNumber*/, CRecordPosition& /*place*/) { return FALSE; }
    // Brings the register's record list to the front; FALSE when no record list shows it.
    virtual BOOL SelectRegisterTab(int /*registerNumber*/) { return FALSE; }
    // After a database was opened or made: the record list of the register the database was last worked
    // with comes to the front, every record list refills its index chooser when it is next updated and
    // its forms show the page kept for its record type. FALSE when there are no record lists to restore.
    virtual BOOL RestoreRecordViews(int /*rememberedRegister*/) { return FALSE; }
};
