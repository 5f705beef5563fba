#pragma once
// The lookup tables an import translates through find a translation by the file's own text. A line whose
// key only reads as that text, the two written otherwise beyond case and accents ("王伟" and "王维", both
// spelled "Wang Wei"), translates nothing: the value stays as the file gave it, and the run's summary
// names it beside the table's key.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <string>

class CFieldType;
class CImportSession;
class CLookupTable;
class CRecordSchema;
struct CImportFileText;

// The decoding parameter with which the value type decodes `text` (its letters' way from the file in
// `file`, when given): `parameter` itself, but for a text field that translates through a lookup table
// whose line for the text only reads alike, whose parameter then leaves the table out; that value is
// noted for the summary.
CString TranslatingParameter(CImportSession& session, const CFieldType& type, const CRecordSchema& schema,
                             LPCTSTR text, const CString& parameter, const CImportFileText* file);

// A value a lookup table did not translate: its text as the file wrote it and the table's key, both UTF-8;
// both empty where nothing was refused.
struct CImportUntranslated
{
    std::string m_strFileText;
    std::string m_strTableKey;
};

// The translation of `text`, which the file wrote as `fileText` (UTF-8; empty where the text stands for
// itself), or null. A line whose key only reads alike gives null, and `untranslated` then tells of it.
LPCTSTR TranslateAsWritten(const CLookupTable& table, const CString& text, const std::string& fileText,
                           CImportUntranslated& untranslated);
