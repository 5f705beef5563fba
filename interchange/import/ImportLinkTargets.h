#pragma once
// The lookups on the record schema and the registers that the matcher makes when it resolves links, the
// one search of an index that matching and linking share, and why a record refuses a link to itself.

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
// A link from a record to itself is never made: why, by the record type's own rule where it has one (an
// animal as its own father), else that the link names the record itself.
CString GetOwnLinkRefusal(CRecord& record, int linkFieldId);
// Sets the link to record r. A link the record refuses (a parent of the wrong sex, an ancestor of itself,
// itself: r with `ownRegister`, the link naming a record of the record's own type) is not made and the
// link stays as it was, since a link the file cannot give is no reason to drop one it did not name: why,
// else empty.
CString PointImportLink(CRecord& record, int linkFieldId, int r, BOOL ownRegister, BOOL& changed);
