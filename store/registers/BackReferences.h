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
class CRecordSchema;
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

// The record number a link field holds, or kNoLinkedRecord when it is empty or absent.
int LinkedRecordOf(const CRecord& record, int fieldId);
// Whether two objects of one record differ in a link, whose back-references then move.
BOOL LinksDiffer(const CRecord& before, const CRecord& after);
// Adds or removes, in record `target` of `targetRegister`, the entry naming `linking` (a record stored
// in its register) through `linkId`, and marks the target's entry for repacking. FALSE, nothing
// changed, when the target number has no record; a removal of an entry the list does not hold changes
// nothing.
BOOL ChangeBackReference(const CRecord& linking, CRegister& targetRegister, int target, int linkId, int mode);
// The same for an entry made already (MakeBackReference), when the linking record is not at hand.
BOOL ChangeBackReferenceEntry(CRegister& targetRegister, int target, DWORD entry, int mode);
// Adds or removes the entry in the list of this object alone, one kept outside its cluster.
void ChangeBackReferenceInObject(CRecord& target, DWORD entry, int mode);
// For every link of the record that holds a value, adds (kAddBackReference) or removes
// (kRemoveBackReference) the record's entry in the linked record: in the record's own register when the
// link points at its own type, else in the register of the link's target type. A link to a number
// without a record changes nothing.
void UpdateBackReferences(const CRecord& record, int mode);
// Re-points the record's link `linkId` from `oldTarget` to `newTarget`, both records of
// `targetRegister`, and adds the record's entry in the new target. kNoLinkedRecord as the new target
// empties the link, and so does the record's own number for a link to its own type (a record never
// links to itself). FALSE, nothing changed, when the type has no such link or the link does not hold
// `oldTarget`. The old target's entry stays: its owner empties the whole list afterwards.
BOOL RepointLinkById(CRecord& record, CRegister& targetRegister, int oldTarget, int linkId, int newTarget);
// The two cases of RepointLinkById: a link to the record's own type, and a link to another type.
BOOL RepointOwnTypeLink(CRecord& record, CRegister& targetRegister, int oldTarget, int linkId, int newTarget);
BOOL RepointLink(CRecord& record, CRegister& targetRegister, int oldTarget, int linkId, int newTarget);
// Whether the link id (from an entry, so possibly beyond the schema's) names a required link field,
// which cannot be left empty.
BOOL IsRequiredLink(const CRecordSchema& schema, int linkId);
// Re-points every record that links to this one to `newTarget`, a record of the same register, or
// empties their links for kNoLinkedRecord; then empties the list and frees its storage. A linking
// record whose link is required cannot lose it and is deleted with its target by the deletion of
// records, so without a new target it is passed over here. Entries that name a register outside the
// table or a number without a record are skipped.
void ReleaseBackReferences(CRecord& record, int newTarget);
// Empties the map, then counts the entries by link-count key.
void CountBackReferencesByLink(const CRecord& record, CMap<DWORD, DWORD, int, int>& counts);
// Empties the list, then appends the record number of every entry with the link id (either link id);
// the list's length.
int CollectLinkedRecords(const CRecord& record, int linkId, CRecordStream3& list);
int CollectLinkedRecords2(const CRecord& record, int linkId1, int linkId2, CRecordStream3& list);
// The entries whose link id is in the list.
int CountBackReferencesIn(const CRecord& record, const CIdArray& linkIds);
// Adds every linking record to its register's pending set. Entries naming a register outside the
// table or a number without a record are skipped. TRUE when a record was not pending before.
BOOL MarkLinkingRecordsPending(const CRecord& record);
// The same for a list of back-reference entries of a record of `own` (a copy taken earlier). The
// linking records are not unpacked: the pending set holds numbers.
BOOL MarkEntriesPending(CRegister& own, const DWORD* entries, size_t count);
// The count of the link-count field in decimal; the empty text for none.
CString GetLinkCountText(const CRecord& record, int fieldId);
