/*
 * Writes a cluster to an archive and reads it back: tag and format, then a checked region with the
 * offset width, the offsets and the attribute words, then the buffer. Only packed state is stored,
 * so changed objects must go through Pack before saving. A failed load leaves the cluster empty.
 */
#include "persist/FileFormatException.h"
#include "persist/FlexBuffer.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/registers/Cluster.h"
#include "store/registers/RegisterErrors.h"

#include <algorithm>
#include <iterator>

namespace {

// The narrowest offset width that holds the last offset: bytes, 16-bit or 32-bit.
enum EOffsetWidth : BYTE
{
    // These values are written to the file as the width byte.
    kByteOffsets = 0,
    kWordOffsets = 1,
    kDwordOffsets = 2,
};

// Indexed by the width byte, so the order must follow EOffsetWidth.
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

void CCluster::Store(CArchive& ar)
{
    ar << kTag << kFormat;
    ar.BeginCheckRegion();
    const DWORD last = m_offsets[kOffsets - 1];
    // Offsets never decrease, so the last is the largest and its width fits them all: a last
    // offset of 300 takes 16-bit offsets.
    const BYTE width = last <= 0xFF ? kByteOffsets : last <= 0xFFFF ? kWordOffsets : kDwordOffsets;
    ar << width;
    // The offsets and the attribute words go as runs, which fold into the check as their scalars do:
    // a cluster's fixed part is most of the work of saving and loading a register of small records.
    if (width == kByteOffsets) {
        for (DWORD offset : m_offsets)
            ar << BYTE(offset);
    } else if (width == kWordOffsets) {
        WORD narrow[kOffsets];
        std::copy(std::begin(m_offsets), std::end(m_offsets), narrow);
        ar.WriteScalars(narrow, kOffsets);
    } else {
        ar.WriteScalars(m_offsets, kOffsets);
    }
    ar.WriteScalars(m_attributes, kSlots);
    const WORD check = ar.EndCheckRegion();
    ar << check;

    m_buffer.Serialize(ar);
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
    // Must come before the reads, since the width later indexes kShortOffsetsSite.
    if (width > kDwordOffsets) ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kOffsetWidthUnknown);
    try {
        if (width == kByteOffsets) {
            BYTE narrow[kOffsets];
            ar.ReadScalars(narrow, kOffsets);
            std::copy(std::begin(narrow), std::end(narrow), m_offsets);
        } else if (width == kWordOffsets) {
            WORD narrow[kOffsets];
            ar.ReadScalars(narrow, kOffsets);
            std::copy(std::begin(narrow), std::end(narrow), m_offsets);
        } else {
            ar.ReadScalars(m_offsets, kOffsets);
        }
    } catch (CArchiveException& e) {
        // Only a premature end becomes a file-format error; other archive errors pass on
        // unchanged.
        if (e.m_cause != CArchiveException::endOfFile) throw;
        ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kShortOffsetsSite[width]);
    }
    // Format 0 has no attribute words; they stay at the zeros FreeAll set.
    if (format >= 1) ar.ReadScalars(m_attributes, kSlots);
    // The region is closed before the stored check is read, so that check is not part of its own
    // sum.
    if (!ar.ReadMatchingCheck(ar.EndCheckRegion()))
        ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kClusterCheckDiffers);

    m_buffer.Serialize(ar);
    // Has to follow the buffer, whose size the last offset must equal.
    if (!IsConsistent()) ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kOffsetsInconsistent);
}
