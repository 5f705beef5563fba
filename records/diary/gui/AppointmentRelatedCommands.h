#pragma once
// The related-record commands of an appointment in the appointment list: the appointments concerning
// the same animal, or the same contact, shown as search results or tagged.

// Installs the appointment register's command router in the record lists, once at start-up.
void InstallAppointmentCommands();
