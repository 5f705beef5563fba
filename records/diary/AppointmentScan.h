#pragma once
// The diary's idle-time scan: each run shows at most one due reminder, marks the earliest appointment
// whose time has come as taken place (adding its next repeat) and deletes at most one appointment
// whose deletion time has come. Its state is all in the records and three indexes of the register, so
// its cost follows the due entries, not the appointments that lie in the future.

#include "platform/base/Types.h"
#include "values/DateTime.h"

class CRegister;

// Shows the reminder of appointment r and answers the user's choice: TRUE with the new reminder's
// moment when one was set, FALSE for "Don't remind me again" and for Cancel, which both clear the
// reminder. Installed by the diary's windows; without one, reminders are neither shown nor changed.
using CAppointmentReminderPrompt = BOOL (*)(CRegister& reg, int r, CDateTime& newReminder);
void SetAppointmentReminderPrompt(CAppointmentReminderPrompt prompt);

// One run over the appointment register. Nothing while the document holds its update lock, while a
// run is already under way (its reminder is open), or while one of the indexes "s-ap-all-byremindertime",
// "s-ap-all-byappttime" and "s-ap-all-byautodeletetime" is missing.
void RunAppointmentScan(CRegister& appointments);
