#pragma once
// The entry of a pre-update object in the paging file: a 20-byte header (record number, back-reference
// count, B, P, attribute word zero-extended; little-endian 32-bit words), B bytes of back-reference
// entries, then the P bytes of the packed values.

#include "platform/base/Types.h"

#include <memory>

class CFile;
class CRecord;
class CRegister;

constexpr UINT kPagedHeaderSize = 20;

// Appends the record's entry at the end of the file; its offset in `offset`. FALSE, and the file cut
// back to where it was, when a write fails (the caller keeps the object in memory instead; the
// register's transaction host hears why).
BOOL WritePagedRecord(CFile& file, const CRecord& record, CRegister& reg, DWORD& offset);
// A new object of the register's record class from the entry at `offset`, bound to the register and
// the cluster of its number. A short read, a header whose sizes do not fit the file or a block that
// does not unpack raises the file error (CFileException::invalidFile or endOfFile), which the
// command's handler reports.
std::unique_ptr<CRecord> ReadPagedRecord(CFile& file, DWORD offset, CRegister& reg);
// The record number of the entry at `offset`, from its header alone; the same file errors.
int ReadPagedRecordNumber(CFile& file, DWORD offset);
