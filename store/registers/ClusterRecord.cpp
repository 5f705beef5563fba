#include "persist/FileFormatException.h"
#include "persist/FlexBuffer.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/registers/Cluster.h"
#include "store/registers/RegisterErrors.h"

#include <cstring>

namespace {

// The narrowest offset width that holds the last offset: bytes, 16-bit or 32-bit.
enum EOffsetWidth : BYTE
{
    kByteOffsets = 0,
    kWordOffsets = 1,
    kDwordOffsets = 2,
};

constexpr int kShortOffsetsSite[] = {kByteOffsetsShort, kWordOffsetsShort, kDwordOffsetsShort};

} // namespace

void CCluster::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    FreeAll();
    try {
        Load(ar);
    } catch (...) {
        FreeAll();
        throw;
    }
}

void CCluster::Store(CArchive& ar) const
{
    ar << kTag << kFormat;
    ar.BeginCheckRegion();
    const DWORD last = m_offsets[kOffsets - 1];
    const BYTE width = last <= 0xFF ? kByteOffsets : last <= 0xFFFF ? kWordOffsets : kDwordOffsets;
    ar << width;
    for (DWORD offset : m_offsets) {
        if (width == kByteOffsets)
            ar << BYTE(offset);
        else if (width == kWordOffsets)
            ar << WORD(offset);
        else
            ar << offset;
    }
    for (WORD word : m_attributes)
        ar << word;
    const WORD check = ar.EndCheckRegion();
    ar << check;

    // The data block's own writer, so that its form is kept in one place.
    CFlexBuffer block;
    if (m_buffer.GetSize() > 0) {
        block.Reserve(m_buffer.GetSize());
        std::memcpy(block.GetData(), m_buffer.GetData(), m_buffer.GetSize());
        block.SetSize(m_buffer.GetSize());
    }
    block.Serialize(ar);
}

void CCluster::Load(CArchive& ar)
{
    WORD tag, format;
    ar >> tag;
    if (tag != kTag) ThrowFileFormatError(IDS_FILE_CLUSTER_EXPECTED, kClusterTagWrong);
    ar >> format;
    if (format > kFormat) ThrowFileFormatError(IDS_FILE_UNSUPPORTED_CLUSTER_FORMAT, kClusterFormatUnknown);
    ar.BeginCheckRegion();
    BYTE width;
    ar >> width;
    if (width > kDwordOffsets) ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kOffsetWidthUnknown);
    try {
        for (DWORD& offset : m_offsets) {
            if (width == kByteOffsets) {
                BYTE b;
                ar >> b;
                offset = b;
            } else if (width == kWordOffsets) {
                WORD w;
                ar >> w;
                offset = w;
            } else {
                ar >> offset;
            }
        }
    } catch (CArchiveException& e) {
        if (e.m_cause != CArchiveException::endOfFile) throw;
        ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kShortOffsetsSite[width]);
    }
    if (format >= 1)
        for (WORD& word : m_attributes)
            ar >> word;
    const WORD check = ar.EndCheckRegion();
    WORD stored;
    ar >> stored;
    if (stored != check) ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kClusterCheckDiffers);

    CFlexBuffer block;
    block.Serialize(ar);
    if (block.GetSize() > 0) m_buffer.Append(block.GetData(), block.GetSize());
    if (!IsConsistent()) ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kOffsetsInconsistent);
}
