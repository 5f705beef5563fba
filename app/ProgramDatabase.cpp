/*
 * Attaches one register per record type, then publishes the document's links for as long as it
 * lives.
 */
#include "app/ProgramDatabase.h"

CProgramDatabaseDocument::CProgramDatabaseDocument()
{
    for (int type = 0; type < kRecordTypeCount; ++type)
        m_registers[type].Attach(GetRegisterTable(), RecordTypeSchema(type));
    SetLinkedRecords(&m_links);
}

CProgramDatabaseDocument::~CProgramDatabaseDocument()
{
    // Another document may have published its links since; those must stay.
    if (GetLinkedRecords() == &m_links) SetLinkedRecords(nullptr);
}
