/*
 * Checks, before a text field is decoded, whether its lookup table would translate the value
 * through a key that only reads alike. If so, the value is noted for the summary and the decoding
 * parameter is rebuilt without the table; otherwise the parameter passes through unchanged.
 */
#include "interchange/import/ImportTranslations.h"

#include "interchange/import/ImportFileText.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportSession.h"
#include "persist/LookupTableCache.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "store/schema/TextImportOptions.h"
#include "text/CaseConversion.h"

LPCTSTR TranslateAsWritten(const CLookupTable& table, const CString& text, const std::string& fileText,
                           CImportUntranslated& untranslated)
{
    const CLookupPair* alike = nullptr;
    LPCTSTR translation = table.LookupAsWritten(text, fileText, alike);
    // Each side falls back to its stored text in UTF-8 when no text from its file is known, so
    // m_strTableKey can serve as the sign of a refusal.
    if (alike) {
        untranslated.m_strFileText = fileText.empty() ? text.ToUtf8() : fileText;
        untranslated.m_strTableKey =
            alike->m_strFileKey.empty() ? alike->m_strKey.ToUtf8() : alike->m_strFileKey;
    }
    return translation;
}

CString TranslatingParameter(CImportSession& session, const CFieldType& type, const CRecordSchema& schema,
                             LPCTSTR text, const CString& parameter, const CImportFileText* file)
{
    if (!type.IsKindOf(RUNTIME_CLASS(CTextFieldType)) || schema.IsMultiLineField(type.m_nFieldId))
        return parameter;
    CTextImportOptions options;
    options.Parse(parameter);
    if (options.m_strLookup.IsEmpty()) return parameter;
    // The text is looked up as the options convert it, its case first.
    const CString converted = ApplyCaseConversion(text ? text : "", options.m_nCase);
    CImportUntranslated untranslated;
    // The translation itself is dropped here: only a refusal matters, and decoding does the
    // translating later with the returned parameter.
    TranslateAsWritten(GetLookupTable(options.m_strLookup), converted, file ? file->m_text : std::string(),
                       untranslated);
    if (untranslated.m_strTableKey.empty()) return parameter;
    // Has to come before the table name is emptied, since the note names the table by it.
    session.m_valueNotes.NoteBeside(CImportValueNotes::kLookupKeyReadsAlike, options.m_strLookup,
                                    session.m_pProgress ? session.m_pProgress->GetRecordNumber() : 0,
                                    untranslated.m_strFileText, untranslated.m_strTableKey);
    // Only the table is removed; Build writes the other parsed options, such as the case
    // conversion, back into the parameter.
    options.m_strLookup.Empty();
    return options.Build();
}
