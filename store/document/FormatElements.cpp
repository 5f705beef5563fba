#include "store/document/FormatElements.h"

#include "store/document/DatabaseDocument.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/DataFormatLanguage.h"
#include "store/records/Record.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "store/schema/FormatElementOutput.h"

namespace {

CRegister* FindOpenDatabaseRegister(const CRecordSchema& schema, CRegistersDocument*& owner)
{
    for (CRegistersDocument* document : CRegistersDocument::GetDocumentList()) {
        if (!dynamic_cast<CDatabaseDocument*>(document) || document->IsSecondary()) continue;
        for (int n = 0; n < document->GetRegisterCount(); ++n) {
            CRegister* reg = document->GetRegister(n);
            if (reg && reg->GetSchema() == &schema && reg->GetPrototype()) {
                owner = document;
                return reg;
            }
        }
        return nullptr;
    }
    return nullptr;
}

BOOL ReadOpenDatabaseFormatElement(const CRecordSchema& schema, int recordNumber, int fieldId,
                                   const CString& text, const CString& element, const CString& separator,
                                   CString& result)
{
    CRegistersDocument* document = nullptr;
    CRegister* reg = FindOpenDatabaseRegister(schema, document);
    if (!reg) return FALSE;
    const int formatField = reg->GetPrototype()->GetFormatField(fieldId);
    CNamedItemType* formats = formatField ? document->FindFieldFormats(formatField) : nullptr;
    if (!formats) return FALSE;

    const CFieldValueRef formatValue(*reg, recordNumber, formatField, CFieldType::kCurrentValues);
    if (!formatValue.Get() || formatValue.IsEmpty()) return FALSE;
    CString name, stored;
    formatValue.Get()->GetEntryText(name, schema);
    if (!formats->m_items.Lookup(name, stored)) return FALSE;
    CDataFormat format;
    if (!format.FromText(stored) || !CFormatParser().Parse(format.m_strDefinition).IsEmpty()) return FALSE;
    result = format.ExtractElements(text, element, separator);
    return TRUE;
}

} // namespace

void InstallFormatElementReader()
{
    SetFormatElementReader(ReadOpenDatabaseFormatElement);
}
