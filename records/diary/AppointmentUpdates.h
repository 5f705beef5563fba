#pragma once
// Changing one appointment in a document update of its own, as the diary's commands and its idle-time
// scan do: the record is refused when it has gone or is already open for editing in a window, whose
// working copy a second one would overwrite.

#include "platform/base/Types.h"
#include "store/registers/TableTransaction.h"

#include <optional>

class CRecord;
class CRegister;

class CAppointmentUpdate
{
public:
    // Begins the document update and opens record r for editing when it may be.
    CAppointmentUpdate(CRegister& reg, int r);
    // Rolls the document update back unless Commit ended it.
    ~CAppointmentUpdate();
    CAppointmentUpdate(const CAppointmentUpdate&) = delete;
    CAppointmentUpdate& operator=(const CAppointmentUpdate&) = delete;

    // The working copy; null when the record was refused.
    CRecord* Get() const { return m_pCopy; }
    // Keeps the change and ends the update committed.
    void Commit();

private:
    CRegister& m_register;
    std::optional<CDocumentTransaction> m_transaction;
    CRecord* m_pCopy = nullptr;
    BOOL m_bCommitted = FALSE;
};

// Whether record r exists and is not open for editing or creation already.
BOOL CanEditAppointment(CRegister& reg, int r);

// "Mark Appointment/Task As Complete": for a record of the register whose Done is not set.
BOOL CanMarkAppointmentComplete(CRegister& reg, int r);
// Sets Done, and nothing else, in an update of its own, and tells the document's views; FALSE when the
// record was refused for editing.
BOOL MarkAppointmentComplete(CRegister& reg, int r);
