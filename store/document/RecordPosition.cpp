#include "store/document/RecordPosition.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"

IMPLEMENT_SERIAL(CRecordPosition, CObject, 1)

namespace {

enum EPositionErrorSite
{
    kPositionTagWrong = 1,
    kPositionVersionUnknown = 2,
};

} // namespace

void CRecordPosition::Reset()
{
    m_nRegister = -1;
    m_strIndexName.Empty();
    m_nRecord = kNoRecord;
}

BOOL CRecordPosition::IsSame(const CRecordPosition& other) const
{
    return m_nRegister == other.m_nRegister && m_nRecord == other.m_nRecord &&
           m_strIndexName == other.m_strIndexName;
}

void CRecordPosition::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kTag << kVersion << LONG(m_nRegister) << LONG(m_nRecord) << m_strIndexName;
        return;
    }
    Reset();
    try {
        WORD tag, version;
        ar >> tag;
        if (tag != kTag) ThrowFileFormatError(IDS_FILE_RECORD_HISTORY_ELEMENT, kPositionTagWrong);
        ar >> version;
        if (version != kVersion)
            ThrowFileFormatError(IDS_FILE_UNSUPPORTED_RECORD_HISTORY_ELEMENT_FORMAT, kPositionVersionUnknown);
        LONG registerNumber, record;
        ar >> registerNumber >> record >> m_strIndexName;
        m_nRegister = int(registerNumber);
        m_nRecord = int(record);
    } catch (...) {
        Reset();
        throw;
    }
}
