#include "app/ProgramDatabase.h"

#include "resources/main_window.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

CProgramDatabaseDocument::CProgramDatabaseDocument()
{
    for (int type = 0; type < kRecordTypeCount; ++type)
        m_registers[type].Attach(GetRegisterTable(), RecordTypeSchema(type));
    SetLinkedRecords(&m_links);
}

CProgramDatabaseDocument::~CProgramDatabaseDocument()
{
    if (GetLinkedRecords() == &m_links) SetLinkedRecords(nullptr);
}

CString CProgramDatabaseDocument::UnbuiltTypesHoldingRecords() const
{
    CString names;
    for (const CRegister& reg : m_registers) {
        if (!IsPlaceholderRecordType(*reg.GetSchema()) || reg.GetRecordCount() == 0) continue;
        if (!names.IsEmpty()) names += ", ";
        names += SubstitutedTerms(reg.GetSchema()->m_strPluralName);
    }
    return names;
}

BOOL CProgramDatabaseDocument::OnOpenDocument(LPCTSTR path)
{
    if (!CDatabaseDocument::OnOpenDocument(path)) return FALSE;
    const CString unbuilt = UnbuiltTypesHoldingRecords();
    if (unbuilt.IsEmpty()) return TRUE;
    CString name(path);
    name = name.Mid(name.ReverseFind('/') + 1);
    CString text;
    text.Format(LoadedString(IDS_UNBUILT_RECORD_TYPES), LPCTSTR(name), LPCTSTR(unbuilt));
    ReportError(text);
    // Emptied and marked, so that the open counts as failed with its contents lost: nothing of the
    // file stays to be saved over it.
    DeleteContents();
    m_strPathName.Empty();
    SetTitle(CString());
    SetModifiedFlag(TRUE);
    return FALSE;
}
