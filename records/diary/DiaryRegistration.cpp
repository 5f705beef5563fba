/*
 * Passes the start-up requests for the appointment schema and default indexes straight on, keeping
 * no state.
 */
#include "records/diary/DiaryRegistration.h"

#include "records/diary/AppointmentIndexes.h"
#include "records/diary/DiarySchema.h"

const CRecordSchema& RegisterAppointmentRecordType()
{
    return AppointmentSchema();
}

void CreateAppointmentDefaultIndexes(CRegister& appointments)
{
    CreateAppointmentIndexes(appointments);
}
