#pragma once
// CProgramDatabaseDocument: the database the program opens: the database document with one register
// per record type, in the register order, whose links the link fields read while it lives. A file holding
// records of a record type the program cannot show yet is refused with a message naming them, and nothing of
// it stays open, so it is never saved without them.

#include "app/RecordTypes.h"
#include "store/document/DatabaseDocument.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"

class CProgramDatabaseDocument : public CDatabaseDocument
{
public:
    // The record types must be described first (RegisterRecordTypes).
    CProgramDatabaseDocument();
    ~CProgramDatabaseDocument() override;

    BOOL OnOpenDocument(LPCTSTR path) override;

    // The plural nouns of the record types not built yet that hold records, joined by ", "; empty
    // when there are none.
    CString UnbuiltTypesHoldingRecords() const;

private:
    CRegister m_registers[kRecordTypeCount];
    CRegisterLinks m_links{GetRegisterTable()};
};
