#include "interchange/export/TextExport.h"

#include "interchange/export/CsvValue.h"
#include "interchange/export/ExportProgress.h"
#include "forms/render/BracketMarkup.h"
#include "store/registers/CustomFieldItem.h"
#include "persist/ClipboardText.h"
#include "persist/FileErrorMessage.h"
#include "persist/LineBreaks.h"
#include "persist/UiServices.h"
#include "pictures/BusyProgress.h"
#include "platform/base/FileSave.h"
#include "platform/base/ReplacementFile.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/ExportLayout.h"
#include "store/registers/Register.h"
#include "text/Fold.h"

namespace {

// The rendering of a field list's values: the export formats of dates and money.
constexpr int kExportRendering = 1;

CString FirstCharacter(const CString& text)
{
    return text.IsEmpty() ? CString() : text.Left(1);
}

// A reference text expanded for the record, its bracket markup done and its CR LF pairs made LFs.
CString ExpandForRecord(CRegister& reg, int r, const CString& reference, int rendering)
{
    CString value;
    RemoveCarriageReturns(value, ExpandBracketMarkup(reg.FormatRecordName(r, reference, "", "", rendering)));
    return value;
}

// Where the lines go: a replacement file or the clipboard's text.
class CExportOutput
{
public:
    CExportOutput(BOOL toClipboard, LPCTSTR path) : m_bToClipboard(toClipboard), m_strPath(path ? path : "")
    {
    }

    BOOL Open()
    {
        if (m_bToClipboard) return TRUE;
        CFileException error;
        if (m_file.Create(m_strPath, &error)) return TRUE;
        ShowWarningText(GetSaveOpenErrorMessage(m_strPath, 0, error));
        return FALSE;
    }

    BOOL Add(const CString& line)
    {
        CString bytes;
        AddCarriageReturns(bytes, line + "\n");
        if (m_bToClipboard) {
            m_strClipboard += bytes;
            return TRUE;
        }
        try {
            m_file.Write(bytes.GetString(), UINT(bytes.GetLength()));
            return TRUE;
        } catch (CFileException&) {
            m_file.Discard();
            ShowWarningText(GetFileErrorMessage(FileErrorWrite, m_strPath, 0));
            return FALSE;
        }
    }

    BOOL Finish(BOOL cancelled, CWnd* owner)
    {
        if (cancelled) {
            m_file.Discard();
            return TRUE;
        }
        if (m_bToClipboard) {
            CopyTextToClipboard(owner, m_strClipboard);
            return TRUE;
        }
        try {
            // A folder that could not be flushed still holds the whole new file.
            if (!m_file.Commit()) ShowWarningText(GetNotFlushedText(m_strPath));
            return TRUE;
        } catch (CFileException&) {
            ShowWarningText(GetFileErrorMessage(FileErrorClose, m_strPath, 0));
            return FALSE;
        }
    }

private:
    BOOL m_bToClipboard;
    CString m_strPath;
    CReplacementFile m_file;
    CString m_strClipboard;
};

} // namespace

CTextExportLines::CTextExportLines(const CExportLayout& layout, CRegister& reg) : m_layout(layout), m_reg(reg)
{
    for (INT_PTR n = 0; n < layout.m_fields.GetSize(); ++n) {
        auto item = std::make_unique<CCustomFieldItem>();
        // An item whose text does not read names no field and has no output: it writes an empty value.
        item->FromText(layout.m_fields[n]);
        m_items.push_back(std::move(item));
    }
    switch (layout.m_nDelimiter) {
    case CExportLayout::kTab:
        m_strDelimiter = "\t";
        break;
    case CExportLayout::kOtherDelimiter:
        // An empty "other" delimiter can only come from a stored text; the fields then run together.
        m_strDelimiter = FirstCharacter(layout.m_strOtherDelimiter);
        break;
    default:
        m_strDelimiter = ",";
        break;
    }
    switch (layout.m_nQuote) {
    case CExportLayout::kSingleQuote:
        m_strQuote = "'";
        break;
    case CExportLayout::kDoubleQuote:
        m_strQuote = "\"";
        break;
    case CExportLayout::kOtherQuote:
        m_strQuote = FirstCharacter(layout.m_strOtherQuote);
        break;
    default:
        break;
    }
}

CTextExportLines::~CTextExportLines() = default;

BOOL CTextExportLines::HasHeading() const
{
    return !m_layout.m_bUseExportString && m_layout.m_bHeadings;
}

CString CTextExportLines::Finish(const CString& text) const
{
    if (!m_layout.m_bRemoveDiacritics) return text;
    CString plain = text;
    MakePlainText(plain);
    return plain;
}

CString CTextExportLines::Field(const CString& value) const
{
    // The accents go before the quoting, so that a letter made plain can never undo it.
    const CString plain = Finish(value);
    if (!m_strQuote.IsEmpty()) return QuoteCsvValue(plain, m_strQuote[0]);
    if (NeedsCsvQuotes(plain, m_strDelimiter)) return QuoteCsvValue(plain, kCsvQuote);
    return plain;
}

CString CTextExportLines::GetHeading() const
{
    CString line;
    for (size_t n = 0; n < m_items.size(); ++n) {
        if (n > 0) line += m_strDelimiter;
        line += Field(m_items[n]->GetHeading(m_reg));
    }
    return line;
}

CString CTextExportLines::GetLine(int r) const
{
    if (m_layout.m_bUseExportString)
        return Finish(ExpandForRecord(m_reg, r, m_layout.m_strExportString, kExportOutputRendering));
    CString line;
    for (size_t n = 0; n < m_items.size(); ++n) {
        if (n > 0) line += m_strDelimiter;
        line += Field(ExpandForRecord(m_reg, r, m_items[n]->GetOutputMarkup(), kExportRendering));
    }
    return line;
}

ETextExportOutcome RunTextExport(const CExportLayout& layout, CRecordIterator& scope, BOOL toClipboard,
                                 LPCTSTR path, CWnd* owner)
{
    CRegister* reg = scope.m_pRegister;
    if (!reg) return ETextExportOutcome::kFailed;
    CExportOutput output(toClipboard, path);
    if (!output.Open()) return ETextExportOutcome::kFailed;

    const int count = scope.Count();
    std::unique_ptr<CProgressDisplay> progress = CreateBusyProgressDisplay();
    if (progress && !progress->Show(owner, kExportAnimation, "", "Exporting...", kExportProgressFlags))
        progress.reset();
    if (progress) progress->SetRange(0, count);

    const CTextExportLines lines(layout, *reg);
    if (lines.HasHeading() && !output.Add(lines.GetHeading())) return ETextExportOutcome::kFailed;
    BOOL cancelled = FALSE;
    int done = 0;
    for (int r = scope.First(FALSE); r != CRecordIterator::kNoRecord && !cancelled; r = scope.Next()) {
        if (!output.Add(lines.GetLine(r))) return ETextExportOutcome::kFailed;
        if (++done % kExportReleaseEvery == 0) reg->ReleaseLoadedClusters(FALSE);
        if (progress) {
            progress->SetRange(done, count);
            progress->PumpMessages();
            cancelled = progress->IsCancelled();
        }
    }
    progress.reset();
    if (!output.Finish(cancelled, owner)) return ETextExportOutcome::kFailed;
    return cancelled ? ETextExportOutcome::kCancelled : ETextExportOutcome::kDone;
}
