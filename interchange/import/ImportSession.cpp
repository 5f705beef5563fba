// The part of every import dialog that runs without windows.

#include "interchange/import/ImportSession.h"

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportFileText.h"
#include "interchange/import/ImportPass.h"
#include "persist/LookupTableCache.h"
#include "store/document/RegistersDocument.h"

#include <memory>

CImportSession::CImportSession(CRegistersDocument& document, CImportOptions& options, int recordType)
    : m_document(document), m_options(options), m_nRecordType(recordType)
{
    // An edited lookup-table file is read afresh by every import dialog.
    FreeLookupTables();
}

CImportSession::~CImportSession()
{
    // NoteLookupTableLines reads its notes from these cached tables, so it has to run before the
    // session is destroyed.
    FreeLookupTables();
}

CRegister* CImportSession::GetRegister() const
{
    // A record type outside 0 to count - 1 gives null, so a caller must test the result before
    // using it.
    if (m_nRecordType < 0 || m_nRecordType >= m_document.GetRegisterCount()) return nullptr;
    return m_document.GetRegister(m_nRecordType);
}

void CImportSession::AddFieldValue(CRegister* reg, CFieldType* value, int linkId, const CImportFileText* file)
{
    // Takes ownership at once: with no pass under way the value is deleted here, otherwise
    // release() hands it on to the pass.
    std::unique_ptr<CFieldType> owned(value);
    if (m_pProgress) m_pProgress->AddFieldValue(reg, owned.release(), linkId, file);
}

void CImportSession::NoteUnreadValue(const CRegister& reg, int fieldId, int linkedFieldId, LPCTSTR text)
{
    // Record number 0 stands for a value noted while no pass is under way.
    m_valueNotes.Note(CImportValueNotes::kLeftEmpty, GetImportFieldName(reg, fieldId, linkedFieldId, FALSE),
                      m_pProgress ? m_pProgress->GetRecordNumber() : 0, CString(text).ToUtf8());
}

void CImportSession::NoteLettersNotKept(const CRegister& reg, int fieldId, int linkedFieldId,
                                        const CImportFileText& file, const CString& stored)
{
    // The link field goes along only for a value of a linked record: fieldId 12 with linkedFieldId
    // 5 passes 12, with linkedFieldId 0 it passes 0.
    m_valueNotes.NoteLetters(GetImportFieldName(reg, fieldId, linkedFieldId, FALSE),
                             m_pProgress ? m_pProgress->GetRecordNumber() : 0,
                             linkedFieldId != 0 ? fieldId : 0, file.m_text, stored);
}

void CImportSession::NoteLettersNotKept(const CString& fieldName, const CImportFileText& file,
                                        const CString& stored)
{
    m_valueNotes.NoteLetters(fieldName, m_pProgress ? m_pProgress->GetRecordNumber() : 0, 0, file.m_text,
                             stored);
}

void CImportSession::NoteLeftOut(CImportValueNotes::EKind kind, const CString& fieldName,
                                 const std::string& fileText)
{
    m_valueNotes.Note(kind, fieldName, m_pProgress ? m_pProgress->GetRecordNumber() : 0, fileText);
}

void CImportSession::NoteLookupTableLines()
{
    ForEachLookupTable([this](const CString& fileName, const CLookupTable& table) {
        for (const CLookupLineNote& note : table.m_notes) {
            // The earlier key is tested first, so such a note is listed beside that key whatever
            // m_bUnused says. The table's line number takes the place of the record number.
            if (!note.m_strEarlierKey.empty())
                m_valueNotes.NoteBeside(CImportValueNotes::kLookupKeySpelledAlike, fileName, note.m_nLine,
                                        note.m_strFileKey, note.m_strEarlierKey);
            else
                m_valueNotes.Note(note.m_bUnused ? CImportValueNotes::kLookupLineUnused
                                                 : CImportValueNotes::kLookupLettersNotKept,
                                  fileName, note.m_nLine, note.m_strText.ToUtf8());
        }
    });
}

void CImportSession::RunPass(CImportPass& pass)
{
    // Both conditions are read again after each AddAll. With automatic mode off from the start
    // nothing is added and the pass ends as cancelled.
    while (!pass.IsEnded() && m_bAutomaticMode)
        pass.AddAll();
    // Without a window nobody can answer for a record that stays.
    if (!pass.IsEnded()) pass.EndImport(FALSE);
}

void CImportCountedRecords::Clear()
{
    m_added.clear();
    m_updated.clear();
}

void CImportCountedRecords::NoteAdded(int typeIndex, int record)
{
    m_added[typeIndex].Add(record);
}

BOOL CImportCountedRecords::WasAdded(int typeIndex, int record) const
{
    // Uses find because operator[] would insert an empty set and cannot be called in a const
    // method.
    const auto added = m_added.find(typeIndex);
    return added != m_added.end() && added->second.Contains(record);
}

BOOL CImportCountedRecords::NoteUpdated(int typeIndex, int record)
{
    // The added set takes precedence: a record the run made gives FALSE here. An existing record 9
    // gives TRUE the first time and FALSE after that.
    if (m_added[typeIndex].Contains(record)) return FALSE;
    return m_updated[typeIndex].Add(record);
}
