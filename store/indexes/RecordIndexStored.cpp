// The stored form of an index inside its register's record: marker, format, the entries, then in a
// check region the definition, the columns, the tag bits and the balances.

#include "store/indexes/RecordIndex.h"

#include "persist/FileFormatException.h"
#include "persist/IdArray.h"
#include "platform/base/Archive.h"
#include "platform/base/Exception.h"
#include "resources/resource.h"

namespace {

enum EIndexErrorSite
{
    kIndexMarkerWrong = 1,
    kIndexFormatUnknown = 2,
    kIndexCheckDiffers = 4,
};

// The first format with a selection text, the first with an image number and the first that stores
// whole columns rather than field ids.
constexpr BYTE kFormatWithSelectionText = 1;
constexpr BYTE kFormatWithImageNumber = 2;
constexpr BYTE kFormatWithColumns = 3;

// A column count no index comes near; a larger one is damage, refused before anything is read for it.
constexpr DWORD kMaxColumns = 4096;
enum EColumnCountErrorSite
{
    kColumnCountTooLarge = 3,
};

} // namespace

void CRecordIndex::Serialize(CArchive& ar)
{
    if (!ar.IsStoring()) {
        try {
            LoadFrom(ar);
        } catch (...) {
            ResetColumns();
            throw;
        }
        // A stored index that fails its tests is rebuilt, not refused, once its register is read.
        m_bLoadedDamaged = !CheckLoadedEntries();
        return;
    }
    ar << kMarker << kFormat;
    m_entries.SerializeEntryNumbers(ar);
    ar.BeginCheckRegion();
    ar << WORD(m_nKind);
    m_sortKeys.Serialize(ar);
    m_conditions.Serialize(ar);
    ar << m_strName << m_strDescription << m_strSelectionText;
    ar << DWORD(m_columns.GetSize());
    for (INT_PTR i = 0; i < m_columns.GetSize(); ++i)
        m_columns.GetColumn(i)->Serialize(ar);
    ar << LONG(m_nImages[0]) << LONG(m_nImages[1]);
    ar << WORD(m_bTrackTags ? 1 : 0);
    if (m_bTrackTags) {
        ar << DWORD(m_nTaggedCount);
        m_tagBits.Serialize(ar);
    }
    ar << WORD(m_nBalanceColumn) << WORD(m_nBalanceSize);
    if (m_nBalanceSize > 0) m_balances.Serialize(ar);
    ar << LONG(m_nFirstStaleBalance) << WORD(m_bListed ? 1 : 0) << LONG(m_nImageNumber);
    ar << ar.EndCheckRegion();
}

void CRecordIndex::LoadFrom(CArchive& ar)
{
    ResetColumns();
    BYTE marker, format;
    ar >> marker;
    if (marker != kMarker) ThrowFileFormatError(IDS_FILE_REGISTER_INDEX_EXPECTED, kIndexMarkerWrong);
    ar >> format;
    if (format > kFormat)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_REGISTER_INDEX_FORMAT, kIndexFormatUnknown);
    m_entries.SerializeEntryNumbers(ar);

    ar.BeginCheckRegion();
    WORD kind;
    ar >> kind;
    m_nKind = kind;
    m_sortKeys.Serialize(ar);
    m_conditions.Serialize(ar);
    ar >> m_strName >> m_strDescription;
    m_strSelectionText.Empty();
    if (format >= kFormatWithSelectionText) ar >> m_strSelectionText;
    m_columns.DeleteAll();
    if (format >= kFormatWithColumns) {
        DWORD count;
        ar >> count;
        if (count > kMaxColumns)
            ThrowFileFormatError(IDS_FILE_INDEX_COLUMN_DEFINITION_CORRUPTED, kColumnCountTooLarge);
        for (DWORD i = 0; i < count; ++i) {
            auto* column = new CCustomColumn;
            m_columns.Add(column);
            column->Serialize(ar);
        }
    } else {
        CIdArray fieldIds;
        fieldIds.Serialize(ar);
        for (INT_PTR i = 0; i < fieldIds.GetSize(); ++i)
            m_columns.Add(new CCustomColumn(int(fieldIds[i])));
    }

    LONG images[2];
    ar >> images[0] >> images[1];
    m_nImages[0] = int(images[0]);
    m_nImages[1] = int(images[1]);
    WORD trackTags;
    ar >> trackTags;
    m_bTrackTags = trackTags != 0;
    if (m_bTrackTags) {
        // The stored count is read past: the count is taken from the bits once the index is checked.
        DWORD storedTaggedCount;
        ar >> storedTaggedCount;
        m_tagBits.Serialize(ar);
    }
    // What the record type keeps now, as Reset found it.
    const int currentColumn = m_nBalanceColumn;
    WORD balanceColumn, balanceSize;
    ar >> balanceColumn >> balanceSize;
    m_nBalanceColumn = int(balanceColumn);
    CRecordStream stored;
    if (balanceSize > 0) stored.Serialize(ar);
    LONG firstStale;
    ar >> firstStale;
    m_nFirstStaleBalance = int(firstStale);
    if (balanceSize == m_nBalanceSize && stored.GetItemSize() == UINT(m_nBalanceSize)) {
        m_balances = stored;
    } else {
        // The record type now keeps balances of another size: as many as were stored, zero and stale,
        // of the column the type keeps now.
        m_nBalanceColumn = currentColumn;
        m_balances.FreeBuffers();
        m_balances.Reset();
        // Without stored balances there is one for each entry.
        const UINT count = balanceSize > 0 ? stored.GetCount() : m_entries.GetCount();
        m_balances.SetGeometry(UINT(m_nBalanceSize), count, CRecordStream::kDefaultBlockSize, TRUE);
        m_nFirstStaleBalance = 0;
    }
    WORD listed;
    ar >> listed;
    m_bListed = listed != 0;
    m_nImageNumber = -1;
    if (format >= kFormatWithImageNumber) {
        LONG imageNumber;
        ar >> imageNumber;
        m_nImageNumber = int(imageNumber);
    }
    const WORD check = ar.EndCheckRegion();
    WORD storedCheck;
    ar >> storedCheck;
    if (storedCheck != check) ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_INDEX, kIndexCheckDiffers);
}
