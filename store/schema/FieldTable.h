#pragma once
// The master field table: every field id from 0 to 480 with its internal name, the kind of value the
// id was designed for and the help text shown as the tooltip of its entry control. It is static data,
// never stored; the internal name is the field's permanent key wherever stored data names a field.

#include "persist/IdArray.h"
#include "platform/base/String.h"

constexpr int kFieldIdCount = CIdArray::kMaxFieldId + 1;

// The value kind an id was designed for. A record type decides the kind it gives a field by the adder
// it files the field with.
enum EFieldValueType : int
{
    kFieldUnused = -1,
    kFieldAnimalLink = 9,
    kFieldMaleAnimalLink = 10,
    kFieldFemaleAnimalLink = 11,
    kFieldContactLink = 17,
    kFieldVetLink = 24,
    kFieldOrganisingBodyLink = 34,
    kFieldText = 60,
    kFieldFlag = 61,
    kFieldDate = 62,
    kFieldTime = 63,
    kFieldCurrency = 64,
    kFieldWholeNumber = 86,
};

struct CFieldTableRow
{
    EFieldValueType m_nValueType;
    LPCTSTR m_pszName;
    // With term placeholders; null for the unused ids and a few others.
    LPCTSTR m_pszHelp;
};

extern const CFieldTableRow g_fieldTable[kFieldIdCount];

// The internal name of the id ("g_str_u1" for 2; 0 reads "invalid", 1 "ignore"); an empty text for an
// id outside the table.
LPCTSTR GetFieldNameById(int id);
// The first id from 1 to 480 whose internal name equals `name` ignoring case; 0 for a null, empty or
// unknown name (id 0 is never matched).
int FindFieldIdByName(LPCTSTR name);
// The value kind of the id; kFieldUnused for an id outside the table.
EFieldValueType GetFieldValueType(int id);
// The help text with the user's terms; empty when the id has none.
CString GetFieldHelpText(int id);
