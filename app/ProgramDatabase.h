#pragma once
// CProgramDatabaseDocument: the database the program opens: the database document with one register
// per record type, in the register order, whose links the link fields read while it lives.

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

private:
    CRegister m_registers[kRecordTypeCount];
    CRegisterLinks m_links{GetRegisterTable()};
};
