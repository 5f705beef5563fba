#pragma once
// The lookups on the record schema and the registers that the matcher makes when it resolves links, the
// one search of an index that matching and linking share, and the report of a link a record refuses.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CIdArray;
class CIndexConditionList;
class CRecord;
class CRecordIndex;
class CRecordSchema;
class CRegister;

// The index the record a link field names is found through: "d-uniq", since no link field of the
// program registers an index of its own.
CString GetLinkIndexName(const CRecordSchema& schema, int linkFieldId);
// The creation flags a new linked record starts with (the sex a father or mother link implies, the
// role a vet link implies); 0 when none.
DWORD GetLinkQualifier(const CRecordSchema& schema, int linkFieldId);
// The register, in the same database, of the record type the link field points to; null for a field
// that is no link.
CRegister* GetLinkTargetRegister(const CRegister& reg, int linkFieldId);
// The record a link field of the record names, or 1,048,576.
int GetLinkedRecord(CRecord& record, int linkFieldId);
// The first record from index position `start` on that meets the criteria: its number, with its
// position in `position`; 1,048,576 and -1 when there is none.
int SearchImportIndex(CRecordIndex& index, const CIndexConditionList& criteria, int start, int& position);
// Whether every listed field of record r is empty.
BOOL AreFieldsEmpty(CRegister& reg, int r, const CIdArray& fields);
// Tells the user why the record refuses a link the import data give it: "record name: reason".
void TellLinkRefused(CRecord& record, const CString& refusal);
// A link from a record to itself is never made. When the record type refuses it by its own rule (an
// animal as its own father), the user is told so as of any link refused; other types say nothing.
void TellOwnLinkRefused(CRecord& record, int linkFieldId);
