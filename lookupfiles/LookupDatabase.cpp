#include "lookupfiles/LookupDatabase.h"

#include "lookupfiles/LookupRecord.h"
#include "lookupfiles/LookupTexts.h"
#include "lookupfiles/StandardRecordSet.h"
#include "persist/UiServices.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileSave.h"
#include "resources/lookup.h"
#include "resources/lookup_databases.h"
#include "store/document/DocSettings.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"
#include "text/Path.h"
#include "text/SortedArrays.h"
#include "text/TextTransform.h"

#include <memory>
#include <filesystem>
#include <cerrno>
#include <sys/stat.h>
#include <system_error>

IMPLEMENT_DYNAMIC(CLookupDatabase, CRegistersDocument)

namespace {

constexpr const char* kUnreadableSuffix = ".bad";
// Kept copies numbered beyond this are not looked for: the folder is then past saving anything into.
constexpr int kMaxKeptCopies = 10000;

bool AnythingAtPath(const CString& path)
{
    struct stat info;
    return ::stat(path.ToUtf8().c_str(), &info) == 0;
}

// A name beside the file that nothing has, a link dangling to nowhere included.
bool NameTaken(const CString& path)
{
    struct stat info;
    return ::lstat(path.ToUtf8().c_str(), &info) == 0;
}

// The n-th name a kept copy may take: "<file>.bad", then "<file>.bad-2", "<file>.bad-3" and on.
CString KeptCopyName(const CString& path, int n)
{
    CString name = path + kUnreadableSuffix;
    if (n > 1) name.AppendFormat("-%d", n);
    return name;
}

// The lists a value-list operation on a field without a value list reads.
const CStringArray& NoValues()
{
    static const CStringArray none;
    return none;
}

} // namespace

CLookupDatabase::CLookupDatabase(const CRecordSchema& schema, LPCTSTR fileName,
                                 const LookupFieldInfo* fieldTable, int initialSortField)
    : m_pFieldTable(fieldTable), m_nInitialSortField(initialSortField)
{
    m_register.Attach(GetRegisterTable(), schema);
    m_pSettings = std::make_unique<CDocSettings>();
    GetRegisterTable().SetIndexPositions(m_pSettings.get());
    m_strSingularName = SubstitutedTerms(schema.m_strSingularName);
    m_strPluralName = SubstitutedTerms(schema.m_strPluralName);
    m_strSingularTitle = CapitaliseWords(m_strSingularName);
    m_strPluralTitle = CapitaliseWords(m_strPluralName);
    m_strFilePath = JoinPath(GetLookupDataFolder(), fileName);
    for (const LookupFieldInfo* row = m_pFieldTable; row && row->m_nFieldId != 0; ++row)
        if (row->m_nFlags & kLookupValueList) m_valueListFields.Add(DWORD(row->m_nFieldId));
    m_inUseValues.resize(size_t(m_valueListFields.GetSize()));
    m_storedValues.resize(size_t(m_valueListFields.GetSize()));
}

CLookupDatabase::~CLookupDatabase() = default;

CString CLookupDatabase::GetFileTypeName() const
{
    return m_strPluralTitle + " File";
}

CLookupDatabase* CLookupDatabase::OfRegister(const CRegister& reg)
{
    return dynamic_cast<CLookupDatabase*>(reg.GetTransactionHost());
}

void CLookupDatabase::Load()
{
    m_lock.Acquire(m_strFilePath);
    DeleteContents();
    if (AnythingAtPath(m_strFilePath)) {
        OnOpenDocument(m_strFilePath);
    } else {
        SetUpEmpty();
        InitialiseFromStandardSet();
        AfterInitialise();
    }
    SetModifiedFlag(FALSE);
}

void CLookupDatabase::SetUpEmpty()
{
    DeleteContents();
    NotifyConfigChanged();
    CreateDefaultIndexes();
    CreateLookupIndexesOfType();
}

void CLookupDatabase::CreateLookupIndexesOfType()
{
    if (auto* type = dynamic_cast<CLookupRecord*>(m_register.GetPrototype()))
        type->CreateLookupIndexes(m_register);
}

void CLookupDatabase::AfterLoad()
{
    if (m_valueListFields.GetSize() == 0) return;
    for (auto& values : m_inUseValues)
        values.clear();
    const CRecordSet& allocated = m_register.m_allocated;
    for (int r = allocated.NextMember(0); r != kNoRecord; r = allocated.NextMember(r + 1)) {
        CRecord* record = m_register.GetRecord(r);
        if (!record) continue;
        for (INT_PTR i = 0; i < m_valueListFields.GetSize(); ++i) {
            const int fieldId = int(m_valueListFields[i]);
            const CString text = GetLookupFieldText(*record, fieldId);
            if (!text.IsEmpty()) m_inUseValues[size_t(i)].insert(text);
        }
    }
}

void CLookupDatabase::DeleteContents()
{
    CRegistersDocument::DeleteContents();
    ClearLookupData();
}

void CLookupDatabase::ClearLookupData()
{
    ClearContents();
    for (CStringArray& values : m_storedValues)
        values.RemoveAll();
    m_nDefaultRecord = kNoRecord;
    m_strChosenSetName.Empty();
}

BOOL CLookupDatabase::OnNewDocument()
{
    const BOOL result = CRegistersDocument::OnNewDocument();
    CreateLookupIndexesOfType();
    SetModifiedFlag(FALSE);
    ResetSettings();
    return result;
}

BOOL CLookupDatabase::OnOpenDocument(LPCTSTR path)
{
    m_bResaveAfterOpen = FALSE;
    const BOOL opened = CRegistersDocument::OnOpenDocument(path);
    m_bLoadFailed = !opened;
    if (!opened) {
        // An empty database for this run, with the indexes finding a record by its key needs.
        CreateLookupIndexesOfType();
        m_bResaveAfterOpen = FALSE;
        ResetSettings();
        return FALSE;
    }
    CreateLookupIndexesOfType();
    LoadSettings(path);
    if (m_bResaveAfterOpen) {
        m_bResaveAfterOpen = FALSE;
        OnSaveDocument(path);
    }
    return TRUE;
}

BOOL CLookupDatabase::OnSaveDocument(LPCTSTR path)
{
    // The folder first: on first use it holds neither the file nor the lock file yet.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(CString(path).ToUtf8()).parent_path(), ignored);
    if (!m_lock.Locks(path)) {
        CString inUse;
        inUse.Format(LoadedString(IDS_LOOKUP_FILE_IN_USE), LPCTSTR(m_strSingularTitle));
        const CString refusal = m_lock.AcquireOrExplain(path, inUse);
        if (!refusal.IsEmpty()) {
            GetUiServices().ShowMessage(refusal, kMessageBoxWarning, 0);
            return FALSE;
        }
    }
    // The unreadable file is never written over before its bytes are kept.
    if (m_bLoadFailed && CString(path) == m_strFilePath && !KeepUnreadableFile(path)) return FALSE;
    // Kept under the path saved to, as the open reads them: a database made from nothing has no path
    // name before it is first read.
    SaveSettings(path);
    return CDocument::OnSaveDocument(path);
}

BOOL CLookupDatabase::KeepUnreadableFile(LPCTSTR path)
{
    if (!AnythingAtPath(path)) {
        m_bLoadFailed = FALSE;
        return TRUE;
    }
    // The kept name shares the damaged bytes, or holds a whole copy of them where the file system makes
    // no links, before the new file takes the old name, so that a failed save still leaves the file
    // where it was. A copy kept at an earlier failure is the user's too: this one takes the first name
    // nothing has, and a name taken meanwhile passes to the next.
    CString kept;
    try {
        for (int n = 1; kept.IsEmpty(); ++n) {
            const CString name = KeptCopyName(path, n);
            if (n > kMaxKeptCopies) throw CFileException(CFileException::directoryFull, 0, name);
            if (NameTaken(name)) continue;
            try {
                LinkOrCopyFile(path, name);
                kept = name;
            } catch (CFileException& e) {
                if (e.m_lOsError != EEXIST) throw;
            }
        }
    } catch (CFileException& e) {
        CString text;
        text.Format(LoadedString(IDS_LOOKUP_UNREADABLE_NOT_KEPT), LPCTSTR(m_strSingularTitle),
                    LPCTSTR(e.GetErrorMessage()));
        GetUiServices().ShowMessage(text, kMessageBoxWarning, 0);
        return FALSE;
    }
    m_bLoadFailed = FALSE;
    CString text;
    text.Format(LoadedString(IDS_LOOKUP_UNREADABLE_KEPT), LPCTSTR(m_strSingularTitle), LPCTSTR(kept));
    GetUiServices().ShowMessage(text, kMessageBoxInformation, 0);
    return TRUE;
}

int CLookupDatabase::ValueListSlot(int fieldId) const
{
    for (INT_PTR i = 0; i < m_valueListFields.GetSize(); ++i)
        if (int(m_valueListFields[i]) == fieldId) return int(i);
    return -1;
}

void CLookupDatabase::GetValueList(int fieldId, CStringArray& list, BOOL includeStored) const
{
    list.RemoveAll();
    const int slot = ValueListSlot(fieldId);
    if (slot < 0) return;
    for (const CString& text : m_inUseValues[size_t(slot)])
        list.Add(text);
    if (includeStored) list.Append(m_storedValues[size_t(slot)]);
    SortStringArray(&list, FALSE);
    if (!includeStored) return;
    CStringArray merged;
    for (const CString& text : list)
        if (merged.IsEmpty() || merged[merged.GetSize() - 1].CompareNoCase(text) != 0) merged.Add(text);
    list.Copy(merged);
}

void CLookupDatabase::NoteValueInUse(int fieldId, const CString& text)
{
    const int slot = ValueListSlot(fieldId);
    if (slot >= 0 && !text.IsEmpty()) m_inUseValues[size_t(slot)].insert(text);
}

void CLookupDatabase::NoteRecordValues(CRecord& record)
{
    if (!m_bInitialising) record.SetFieldFlag(kUserDefinedField, TRUE);
    for (INT_PTR i = 0; i < m_valueListFields.GetSize(); ++i) {
        const int fieldId = int(m_valueListFields[i]);
        NoteValueInUse(fieldId, GetLookupFieldText(record, fieldId));
    }
}

const CStringArray& CLookupDatabase::GetStoredValues(int fieldId) const
{
    const int slot = ValueListSlot(fieldId);
    return slot >= 0 ? m_storedValues[size_t(slot)] : NoValues();
}

void CLookupDatabase::CopyStoredValues(int fieldId, const CStringArray& list)
{
    const int slot = ValueListSlot(fieldId);
    if (slot >= 0) m_storedValues[size_t(slot)].Copy(list);
}

void CLookupDatabase::MergeStoredValues(int fieldId, const CStringArray& texts)
{
    const int slot = ValueListSlot(fieldId);
    if (slot < 0) return;
    CStringArray& values = m_storedValues[size_t(slot)];
    values.Append(texts);
    SortStringArray(&values, TRUE);
    CStringArray merged;
    for (const CString& text : values)
        if (merged.IsEmpty() || merged[merged.GetSize() - 1] != text) merged.Add(text);
    values.Copy(merged);
}

int CLookupDatabase::GetDefaultRecord() const
{
    const int r = m_nDefaultRecord;
    return r >= 0 && r < kNoRecord && m_register.HasRecord(r) ? r : kNoRecord;
}
