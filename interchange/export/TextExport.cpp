/*
 * Turns the records of a scope into delimited or free-form lines and sends them to a file or the
 * clipboard. RunTextExport drives it: it opens the output, adds the heading if there is one, adds
 * a line per record and finishes the output last. CTextExportLines prepares the layout's templates
 * once and refills them for each record, while CExportOutput hides from the loop where the lines
 * go.
 */
#include "interchange/export/TextExport.h"

#include "interchange/export/CsvValue.h"
#include "interchange/export/ExportFile.h"
#include "interchange/export/ExportProgress.h"
#include "forms/render/BracketMarkup.h"
#include "store/registers/CustomFieldItem.h"
#include "persist/ClipboardText.h"
#include "persist/LineBreaks.h"
#include "pictures/BusyProgress.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/ExportLayout.h"
#include "store/registers/Register.h"
#include "store/registers/TemplateFiller.h"
#include "text/Fold.h"

namespace {

// The rendering of a field list's values: the export formats of dates and money.
constexpr int kExportRendering = 1;

CString FirstCharacter(const CString& text)
{
    return text.IsEmpty() ? CString() : text.Left(1);
}

// A filled reference text, its bracket markup done and its CR LF pairs made LFs.
CString FinishValue(const CString& filled)
{
    CString value;
    RemoveCarriageReturns(value, ExpandBracketMarkup(filled));
    return value;
}

// Where the lines go: a replacement file, written in chunks, or the clipboard's text.
class CExportOutput
{
public:
    // The file member exists in both modes, so a null path becomes an empty one; for the clipboard
    // that file is never opened.
    CExportOutput(BOOL toClipboard, LPCTSTR path)
        : m_bToClipboard(toClipboard), m_file(CString(path ? path : ""))
    {
    }

    BOOL Open() { return m_bToClipboard || m_file.Open(); }

    BOOL Add(const CString& line)
    {
        CString bytes;
        // The carriage returns are added to the whole line at once, so breaks inside a value are
        // treated like the line's end: "a\nb" goes out as "a\r\nb\r\n". This is why FinishValue
        // first brings values down to single LFs.
        AddCarriageReturns(bytes, line + "\n");
        if (!m_bToClipboard) return m_file.Append(bytes.GetString(), size_t(bytes.GetLength()));
        m_strClipboard += bytes;
        return TRUE;
    }

    // A cancelled run's file is removed as the output goes.
    BOOL Finish(BOOL cancelled, CWnd* owner)
    {
        // Cancelling is no failure, hence TRUE. Skipping Commit keeps the target file as it was,
        // and the clipboard is not touched either.
        if (cancelled) return TRUE;
        if (!m_bToClipboard) return m_file.Finish() && m_file.Commit();
        CopyTextToClipboard(owner, m_strClipboard);
        return TRUE;
    }

private:
    BOOL m_bToClipboard;
    CExportFile m_file;
    CString m_strClipboard;
};

} // namespace

CTextExportLines::CTextExportLines(const CExportLayout& layout, CRegister& reg) : m_layout(layout), m_reg(reg)
{
    m_pFiller = std::make_unique<CTemplateFiller>(
        reg, "", "", layout.m_bUseExportString ? kExportOutputRendering : kExportRendering);
    // GetLine fills template 0 for an export string and template n for item n. Nothing else may be
    // added to the filler before these, and the items must be added in the order they are stored.
    if (layout.m_bUseExportString) m_pFiller->Add(layout.m_strExportString);
    for (INT_PTR n = 0; n < layout.m_fields.GetSize(); ++n) {
        auto item = std::make_unique<CCustomFieldItem>();
        // An item whose text does not read names no field and has no output: it writes an empty value.
        item->FromText(layout.m_fields[n]);
        if (!layout.m_bUseExportString) m_pFiller->Add(item->GetOutputMarkup());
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
    // Without a chosen quote, or with an empty "other" one, m_strQuote stays empty, which Field
    // takes as quoting only where a value needs it.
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
    // An export string has no columns to head, so the headings setting is ignored with it.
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
    // A chosen quote goes round every value, needed or not. Otherwise the delimiter decides which
    // values need quoting, and those get the standard CSV quote.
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

CString CTextExportLines::GetLine(int r)
{
    // Fill works on the record the filler was last moved to, so this comes before any Fill; one
    // move serves all the items.
    m_pFiller->MoveTo(r);
    // The expanded string is the whole line: it passes by Field, so it gets no delimiters or
    // quotes, only the removal of accents.
    if (m_layout.m_bUseExportString) return Finish(FinishValue(m_pFiller->Fill(0)));
    CString line;
    for (size_t n = 0; n < m_items.size(); ++n) {
        // The delimiter depends on the position and not on the value, so three items give two
        // delimiters even when one value is empty, and the columns stay in line with the heading.
        if (n > 0) line += m_strDelimiter;
        line += Field(FinishValue(m_pFiller->Fill(int(n))));
    }
    return line;
}

ETextExportOutcome RunTextExport(const CExportLayout& layout, CRecordIterator& scope, BOOL toClipboard,
                                 LPCTSTR path, CWnd* owner)
{
    CRegister* reg = scope.m_pRegister;
    if (!reg) return ETextExportOutcome::kFailed;
    CExportOutput output(toClipboard, path);
    // Opened before any record is read, so that an unusable path ends the run before the progress
    // window appears.
    if (!output.Open()) return ETextExportOutcome::kFailed;

    const int count = scope.Count();
    std::unique_ptr<CProgressDisplay> progress = CreateBusyProgressDisplay();
    // The window is optional: when it cannot be shown the run goes on without it, and then cannot
    // be cancelled.
    if (progress && !progress->Show(owner, kExportAnimation, "", "Exporting...", kExportProgressFlags))
        progress.reset();
    if (progress) progress->SetRange(0, count);

    CTextExportLines lines(layout, *reg);
    if (lines.HasHeading() && !output.Add(lines.GetHeading())) return ETextExportOutcome::kFailed;
    BOOL cancelled = FALSE;
    int done = 0;
    for (int r = scope.First(FALSE); r != CRecordIterator::kNoRecord && !cancelled; r = scope.Next()) {
        if (!output.Add(lines.GetLine(r))) return ETextExportOutcome::kFailed;
        // Runs after records 100, 200 and so on, so that a long scope does not keep every cluster
        // it has loaded.
        if (++done % kExportReleaseEvery == 0) reg->ReleaseLoadedClusters(FALSE);
        if (progress) {
            progress->SetRange(done, count);
            progress->PumpMessages();
            // Read after the record's line was added; the loop condition then stops the run before
            // another line is built.
            cancelled = progress->IsCancelled();
        }
    }
    // The window closes before the output is finished, as that step may show a warning. From here
    // on the run can no longer be cancelled.
    progress.reset();
    if (!output.Finish(cancelled, owner)) return ETextExportOutcome::kFailed;
    return cancelled ? ETextExportOutcome::kCancelled : ETextExportOutcome::kDone;
}
