#include "interchange/textimport/TextFileImport.h"

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportFileText.h"
#include "interchange/import/ImportSession.h"
#include "persist/CommaText.h"
#include "persist/FileErrorMessage.h"
#include "persist/IdArray.h"
#include "persist/TextFiles.h"
#include "resources/text_file_import.h"
#include "store/registers/Register.h"

namespace {

constexpr INT_PTR kOptionsTextCount = 3;

} // namespace

void CTextFileImportOptions::Reset()
{
    CImportOptions::Reset();
    m_strLayout.Empty();
}

CString CTextFileImportOptions::ToText() const
{
    CStringArray list;
    list.Add("b");
    list.Add(WriteText());
    list.Add(m_strLayout);
    return EncodeStringList(list);
}

CString TextFileImportLayoutName(LPCTSTR settingsText)
{
    CTextFileImportOptions options;
    options.FromText(settingsText);
    return options.m_strLayout;
}

void CTextFileImportOptions::FromText(LPCTSTR text)
{
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() != kOptionsTextCount || list[0] != "b") {
        Reset();
        return;
    }
    ReadText(list[1]);
    m_strLayout = list[2];
}

CString CTextFileSource::Open(CRegister& reg, LPCTSTR layoutName, LPCTSTR fileName,
                              const CString& clipboardText)
{
    Close();
    CString invalid;
    invalid.Format(LoadedString(IDS_IMPORT_INVALID_LAYOUT), layoutName ? layoutName : "");
    if (!m_layout.LoadByName(reg.GetConfigList(CRegister::kImportLayouts), layoutName ? layoutName : ""))
        return invalid;
    CIdArray importable;
    GetImportableFieldIds(importable, reg);
    m_fields.clear();
    std::vector<CTextFieldPosition> positions;
    for (INT_PTR n = 0; n < m_layout.m_fields.GetSize(); ++n) {
        std::unique_ptr<CImportLayoutField> field =
            ParseImportLayoutField(m_layout.m_fields[n], reg, importable);
        if (!field) {
            m_fields.clear();
            return invalid;
        }
        positions.push_back({field->m_nColumn, field->m_nWidth});
        m_fields.push_back(std::move(field));
    }
    if (fileName) {
        m_file = OpenFileStream(fileName, "rb");
        if (!m_file) return GetFileErrorMessage(FileErrorOpenRead, fileName, 0);
        m_stream = std::make_unique<CTextStream>(m_file);
        m_strFileName = fileName;
    } else {
        if (clipboardText.IsEmpty()) return LoadedString(IDS_IMPORT_NO_CLIPBOARD_TEXT);
        m_stream = std::make_unique<CTextStream>(clipboardText);
        m_strClipboard = clipboardText;
    }
    m_stream->ChooseReading();
    if (!m_stream->HoldsText()) {
        Close();
        return fileName ? GetFileErrorMessage(FileErrorNotText, fileName, 0)
                        : LoadedString(IDS_IMPORT_CLIPBOARD_NOT_TEXT);
    }
    m_positions = positions;
    m_reader = std::make_unique<CTextRecordReader>(m_layout, std::move(positions));
    m_reader->Open(*m_stream);
    return CString();
}

int CTextFileSource::CountRecords() const
{
    if (!m_reader) return -1;
    FILE* file = nullptr;
    std::unique_ptr<CTextStream> stream;
    if (!m_strFileName.IsEmpty()) {
        file = OpenFileStream(m_strFileName, "rb");
        if (!file) return -1;
        stream = std::make_unique<CTextStream>(file);
    } else {
        stream = std::make_unique<CTextStream>(m_strClipboard);
    }
    stream->ChooseReading();
    CTextRecordReader reader(m_layout, m_positions);
    reader.Open(*stream);
    CStringArray values;
    int count = 0;
    while (reader.ReadRecord(values))
        ++count;
    const BOOL failed = stream->HasFailed();
    stream.reset();
    if (file) CloseFileStream(file);
    return failed ? -1 : count;
}

void CTextFileSource::Close()
{
    m_strFileName.Empty();
    m_strClipboard.Empty();
    m_positions.clear();
    m_reader.reset();
    m_stream.reset();
    if (m_file) {
        CloseFileStream(m_file);
        m_file = nullptr;
    }
}

BOOL CTextFileSource::ReadRecord(CImportSession& session, int& cancel, BOOL& failed)
{
    cancel = 0;
    failed = FALSE;
    if (!m_reader) return FALSE;
    const BOOL read = m_reader->ReadRecord(m_values);
    const ETextReading reading = m_stream->GetReading();
    // The first line may be a record that "Ignore header line" took for the header: the summary names it.
    if (session.m_strSkippedHeader.IsEmpty())
        session.m_strSkippedHeader = CString(ProgramText(m_reader->GetSkippedHeader().View(), reading));
    if (!read) {
        failed = m_stream->HasFailed();
        return FALSE;
    }
    for (INT_PTR n = 0; n < m_values.GetSize() && size_t(n) < m_fields.size(); ++n) {
        const CImportLayoutField& field = *m_fields[size_t(n)];
        const CImportFieldItem item{field.m_nFieldId, field.m_nSubFieldId, field.m_strOptions,
                                    field.m_pType.get()};
        CImportFileText file;
        const CString text = ReadFileText(m_values[n].View(), reading, file);
        if (!DecodeImportField(session, item, text, cancel, nullptr, &file)) return FALSE;
    }
    return TRUE;
}
