/*
 * Builds the name and the details text for the properties display, and starts that display through
 * an installed viewer. The text is put together from the document's recorded file size and its
 * registers' counts on each call, so nothing is cached here. The one piece of shared state is the
 * viewer pointer, null until set.
 */
#include "store/document/DatabaseProperties.h"

#include "persist/ByteSize.h"
#include "resources/backups.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <utility>

namespace {

// Below this many records the average says little.
constexpr DWORD kPerRecordFromCount = 1000;

} // namespace

CString GetDatabasePropertiesName(const CRegistersDocument& document)
{
    const CString& path = document.GetPathName();
    return path.IsEmpty() ? document.GetTitle() : path;
}

CString FormatDatabaseDetails(const CRegistersDocument& document)
{
    CString details;
    const DWORD size = document.GetFileSize();
    if (size > 0) {
        const DWORD records = document.GetTotalRecords();
        CString perRecord;
        // The average is rounded up: 2,500,100 bytes over 1,000 records give 2,501. The sum is
        // made in 64 bits because a size near 4 GB plus the count would wrap in a DWORD. The
        // threshold also keeps a zero count from being divided by.
        if (records >= kPerRecordFromCount)
            perRecord.Format(LoadedString(IDS_DB_PROPERTIES_PER_RECORD),
                             int((ULONGLONG(size) + records - 1) / records));
        details.AppendFormat(LoadedString(IDS_DB_PROPERTIES_SIZE),
                             LPCTSTR(FormatByteSize(size, BYTESIZE_NOBYTES)), LPCTSTR(perRecord));
    }
    for (int n = 0; n < document.GetRegisterCount(); ++n) {
        const CRegister* reg = document.GetRegister(n);
        const int count = reg->GetRecordCount();
        const CRecordSchema* schema = reg->GetSchema();
        // A register without a schema still gets its line, with the count and no noun.
        const CString noun =
            schema ? SubstitutedTerms(count == 1 ? schema->m_strSingularName : schema->m_strPluralName)
                   : CString();
        details.AppendFormat(" %d %s\r\n", count, LPCTSTR(noun));
    }
    return details;
}

namespace {
DatabasePropertiesViewer g_propertiesViewer = nullptr;
} // namespace

DatabasePropertiesViewer SetDatabasePropertiesViewer(DatabasePropertiesViewer viewer)
{
    return std::exchange(g_propertiesViewer, viewer);
}

void CRegistersDocument::OnDatabaseProperties()
{
    if (g_propertiesViewer) g_propertiesViewer(*this);
}
