#pragma once
// CCluster: 32 consecutive records of one register kept packed in one byte buffer, each slot's entry
// (live back-reference count, back-reference list, packed value block) found through a table of 65
// offsets. A record object exists only while a slot is unpacked; packing writes changed objects back
// and releases them. Clusters that hold unpacked records sit in the register's recently-used list.

#include "persist/FlexBuffer.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

class CArchive;
class CIdArray;
class CRecord;
class CRegister;

class CCluster : public CObject
{
    DECLARE_DYNAMIC(CCluster)
public:
    static constexpr int kSlots = 32;
    static constexpr int kOffsets = 2 * kSlots + 1;
    static constexpr WORD kTag = 0xFD07;
    static constexpr WORD kFormat = 1;
    static constexpr DWORD kAllSlots = 0xFFFFFFFF;

    CCluster(CRegister* pRegister, DWORD baseNumber);
    ~CCluster() override;
    CCluster(const CCluster&) = delete;
    CCluster& operator=(const CCluster&) = delete;

    // Deletes every record object and the buffer. The register's loaded count and list are left alone:
    // only for clusters being destroyed or about to be read.
    void FreeAll();

    // Makes slot `slot`'s record object from its packed entry. A damaged entry raises the file-format
    // error when `report` is set (the slot stays unloaded); without it the slot gets an object with
    // empty or partly read values and the result is FALSE (check and repair reads on).
    BOOL UnpackEntry(int slot, BOOL report);
    // A new record object in the slot, loaded and changed.
    void AttachNew(int slot, CRecord* pRecord);
    // The previous object (not deleted, may be null); the new one takes the slot, changed.
    CRecord* Replace(int slot, CRecord* pRecord);
    // Takes the slot's object out (not deleted) and leaves the slot loaded, changed and empty.
    CRecord* Detach(int slot);
    // The nonzero back-reference entries of the slot's packed entry whose link id is in `linkIds`.
    int CountBackReferences(int slot, const CIdArray& linkIds) const;
    // Rebuilds the buffer with the slots of `mask` (changed objects written, unchanged entries copied
    // byte for byte, other slots emptied) and releases every record object that is not pinned.
    void Pack(DWORD mask);
    // Deletes the unchanged, unpinned record objects.
    void ReleaseUnchanged();

    void LinkAtFront();
    void Unlink();
    BOOL IsConsistent() const;

    // The cluster record (tag 0xFD07, format 1). Reading empties the cluster first and empties it again
    // on any failure.
    void Serialize(CArchive& ar) override;

    // A pinned slot keeps its record object through trims and packing, so that a holder's pointer and
    // the field values it reaches stay valid. Pins are counted.
    void Pin(int slot) { ++m_nPins[slot]; }
    void Unpin(int slot)
    {
        if (m_nPins[slot] > 0) --m_nPins[slot];
    }
    BOOL IsPinned(int slot) const { return m_nPins[slot] > 0; }

    BOOL IsLoaded(int slot) const { return (m_dwLoaded >> slot) & 1; }
    void MarkChanged(int slot) { m_dwChanged |= DWORD(1) << slot; }
    BOOL HasChanges() const { return m_dwChanged != 0; }
    CRecord* GetSlotRecord(int slot) const { return m_pRecords[slot]; }
    // The slot's packed value block: its start and length in the buffer; FALSE for a damaged entry.
    BOOL FindValueBlock(int slot, DWORD& start, DWORD& length) const;

    const BYTE* GetBuffer() const { return m_buffer.GetData(); }
    DWORD GetBufferSize() const { return m_buffer.GetSize(); }
    DWORD GetOffset(int i) const { return m_offsets[i]; }
    WORD GetAttributes(int slot) const { return m_attributes[slot]; }
    int GetLoadedCount() const { return m_nLoaded; }
    DWORD GetBaseNumber() const { return m_nBase; }
    CCluster* GetPrevious() const { return m_pPrevious; }
    CCluster* GetNext() const { return m_pNext; }

private:
    // The checks of a slot's entry: ordered offsets inside the buffer and a back-reference part of at
    // least the live-count word, in whole words.
    BOOL IsEntrySound(int slot) const;
    // The slot's object is in place: loaded bit, counts, and the recently-used list.
    void NoteLoaded(int slot, CRecord* pRecord);
    void NoteReleased(int slot);
    void Load(CArchive& ar);
    void Store(CArchive& ar);

    CRegister* m_pRegister;
    CCluster* m_pPrevious = nullptr;
    CCluster* m_pNext = nullptr;
    DWORD m_dwLoaded = 0;
    DWORD m_dwChanged = 0;
    CRecord* m_pRecords[kSlots] = {};
    int m_nLoaded = 0;
    DWORD m_nBase;
    DWORD m_offsets[kOffsets] = {};
    CFlexBuffer m_buffer;
    WORD m_attributes[kSlots] = {};
    int m_nPins[kSlots] = {};
};
