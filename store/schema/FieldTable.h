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
    kValueTypeUnused = -1,
    kValueTypeAnimalLink = 9,
    kValueTypeMaleAnimalLink = 10,
    kValueTypeFemaleAnimalLink = 11,
    kValueTypeContactLink = 17,
    kValueTypeVetLink = 24,
    kValueTypeOrganisingBodyLink = 34,
    kValueTypeText = 60,
    kValueTypeFlag = 61,
    kValueTypeDate = 62,
    kValueTypeTime = 63,
    kValueTypeCurrency = 64,
    kValueTypeWholeNumber = 86,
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
// The value kind of the id; kValueTypeUnused for an id outside the table.
EFieldValueType GetFieldValueType(int id);
// The help text with the user's terms; empty when the id has none.
CString GetFieldHelpText(int id);
