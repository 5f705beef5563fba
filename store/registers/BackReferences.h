#pragma once
// Back-references: every record keeps one 32-bit entry for each link that points at it, so that the
// records linking to it are known without a scan. An entry is the linking record's number (bits 0 to
// 19), its register's type index (bits 20 to 23) and the link id (bits 24 to 29); 0 is a free slot,
// reused before the list grows. Entries come from files: each is checked against the register table
// and the allocation sets before it is followed, and a bad one is skipped for check and repair.

#include "platform/base/Map.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CIdArray;
class CRecord;
class CRecordStream3;
class CRegister;

constexpr int kBackReferenceTypeShift = 20;
constexpr int kBackReferenceLinkShift = 24;
// A link-count key: type index x 64 + link id.
constexpr int kLinkKeysPerType = 64;

enum EBackReferenceChange
{
    kAddBackReference = 1,
    kRemoveBackReference = 2,
};

inline DWORD MakeBackReference(int record, int typeIndex, int linkId)
{
    return DWORD(record) | DWORD(typeIndex) << kBackReferenceTypeShift |
           DWORD(linkId) << kBackReferenceLinkShift;
}
inline int BackReferenceRecord(DWORD entry)
{
    return int(entry & 0xFFFFF);
}
inline int BackReferenceType(DWORD entry)
{
    return int((entry >> kBackReferenceTypeShift) & 0xF);
}
inline int BackReferenceLink(DWORD entry)
{
    return int((entry >> kBackReferenceLinkShift) & 0x3F);
}

// Adds or removes, in record `target` of `targetRegister`, the entry naming `linking` (a record stored
// in its register) through `linkId`, and marks the target's entry for repacking. FALSE, nothing
// changed, when the target number has no record; a removal of an entry the list does not hold changes
// nothing.
BOOL ChangeBackReference(const CRecord& linking, CRegister& targetRegister, int target, int linkId, int mode);
// Empties the map, then counts the entries by link-count key.
void CountBackReferencesByLink(const CRecord& record, CMap<DWORD, DWORD, int, int>& counts);
// Empties the list, then appends the record number of every entry with the link id (either link id);
// the list's length.
int CollectLinkedRecords(const CRecord& record, int linkId, CRecordStream3& list);
int CollectLinkedRecords2(const CRecord& record, int linkId1, int linkId2, CRecordStream3& list);
// The entries whose link id is in the list.
int CountBackReferencesIn(const CRecord& record, const CIdArray& linkIds);
// Adds every linking record to its register's pending set. Entries naming a register outside the
// table or a number without a record are skipped.
void MarkLinkingRecordsPending(const CRecord& record);
// The count of the link-count field in decimal; the empty text for none.
CString GetLinkCountText(const CRecord& record, int fieldId);
