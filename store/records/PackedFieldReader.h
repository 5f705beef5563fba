#pragma once
// CPackedFieldReader: chosen fields of a record type's packed value blocks, read straight from each
// block without a record object. One pass over a block's sections decodes the chosen fields and skips
// the rest, and goes no further than the last section that holds one. The values are the reader's own
// and are reused from block to block, so reading many records allocates nothing for each record once
// the texts have grown to their longest. Each chosen field reads as the record object unpacked from the
// same block holds it: a field the type gained after the block's version was written reads as an empty
// value. A scan over many records (an export, a report, a walk over a pedigree) reads each record
// through one of these instead of unpacking it or decoding one field at a time.

#include "persist/IdArray.h"
#include "platform/base/Types.h"

#include <array>
#include <memory>
#include <vector>

class CFieldType;
class CRecord;
class CRecordSchema;

class CPackedFieldReader
{
public:
    // `prototype` is a record of the type (it knows the older versions' field lists); `fieldIds` the
    // chosen fields in the order GetValue numbers them. A field the type does not store reads as no
    // value.
    CPackedFieldReader(const CRecord& prototype, const CIdArray& fieldIds);
    ~CPackedFieldReader();
    CPackedFieldReader(const CPackedFieldReader&) = delete;
    CPackedFieldReader& operator=(const CPackedFieldReader&) = delete;

    // Decodes the chosen fields of the `length` bytes at `pBlock`. FALSE when they are not a block of
    // the type of a version it knows, or a section up to the last chosen field does not decode; the
    // values are then unspecified.
    BOOL Read(const BYTE* pBlock, DWORD length);

    int GetFieldCount() const { return int(m_fieldIds.size()); }
    // The value of the chosen field at `index` from the last successful Read; null for a field the
    // block has no value of (the type does not store it).
    CFieldType* GetValue(int index) const { return m_current[size_t(index)]; }

private:
    static constexpr int kSections = 7;
    // A chosen field's place in its section.
    struct CChosen
    {
        INT_PTR position;
        int index;
    };
    struct CSection
    {
        INT_PTR count = 0;
        // By position.
        std::vector<CChosen> chosen;
    };
    // How a block of one version is read.
    struct CPlan
    {
        CSection sections[kSections];
        // The last section holding a chosen field; -1 for none.
        int last = -1;
        // By chosen field: its value in a block of the version (null for none) and the fresh value of
        // its kind that it starts from.
        std::vector<CFieldType*> values;
        std::vector<const CFieldType*> fresh;
    };

    const CPlan& PlanFor(int version);
    CFieldType* ValueOf(size_t index, int section);
    // Section readers: the bytes used (every byte of the section when `whole`, else up to the last
    // chosen field), 0 for what does not fit or decode.
    DWORD ReadFlags(const CSection& section, const BYTE* pBytes, DWORD nBytesLeft, bool whole);
    DWORD ReadBitmap(int kind, const CSection& section, const BYTE* pBytes, DWORD nBytesLeft, bool whole);
    DWORD ReadLinks(const CSection& section, const BYTE* pBytes, DWORD nBytesLeft, bool whole);

    const CRecord& m_prototype;
    const CRecordSchema& m_schema;
    std::vector<int> m_fieldIds;
    // By version, made when a block of the version is first read.
    std::vector<std::unique_ptr<CPlan>> m_plans;
    // By chosen field and section: the value read into, and the fresh value it is reset from.
    std::vector<std::array<std::unique_ptr<CFieldType>, kSections>> m_values;
    std::vector<std::array<std::unique_ptr<CFieldType>, kSections>> m_fresh;
    std::vector<CFieldType*> m_current;
};
