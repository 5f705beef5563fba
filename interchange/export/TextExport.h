#pragma once
// The delimited-text export: one line per record of a scope, in the format an export layout gives,
// written to a text file or put on the clipboard. A field list writes every field item's value,
// delimited and quoted as the layout says, after an optional heading line, so that a spreadsheet reads
// every value back whole into its own column (see CsvValue.h); an export string becomes the whole line
// as it expands, the user's own format. Every line, and every line break inside a value, ends with
// CR LF.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CCustomFieldItem;
class CExportLayout;
class CRecordIterator;
class CRegister;
class CTemplateFiller;
class CWnd;

// The lines of one layout over one register. The layout's references are taken apart once, and each
// line reads its record (and the records its references lead to) once for all its fields.
class CTextExportLines
{
public:
    CTextExportLines(const CExportLayout& layout, CRegister& reg);
    ~CTextExportLines();

    // Only a field list with headings has a heading line.
    BOOL HasHeading() const;
    CString GetHeading() const;
    // The line of record r, without its line end; its own line breaks are single LFs.
    CString GetLine(int r);

private:
    // The accents removed when the layout says so.
    CString Finish(const CString& text) const;
    // One value or heading as it stands between the delimiters.
    CString Field(const CString& value) const;

    const CExportLayout& m_layout;
    CRegister& m_reg;
    std::vector<std::unique_ptr<CCustomFieldItem>> m_items;
    // The export string, or each item's output markup, in item order.
    std::unique_ptr<CTemplateFiller> m_pFiller;
    CString m_strDelimiter;
    CString m_strQuote;
};

enum class ETextExportOutcome
{
    kDone,
    kCancelled,
    // A file could not be written; the warning was shown and any file there is left as it was.
    kFailed,
};

// Runs the export under a progress window that can cancel it. A file is written beside its target
// and takes the target's place only when it is whole, so a failure or Cancel leaves what was there.
// The clipboard is changed only by a run that was not cancelled.
ETextExportOutcome RunTextExport(const CExportLayout& layout, CRecordIterator& scope, BOOL toClipboard,
                                 LPCTSTR path, CWnd* owner);
