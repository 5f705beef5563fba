#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "store/schema/TextImportOptions.h"

#include <memory>

void CTextFieldType::GetDefaultFormat(CString& format, const CRecordSchema& schema) const
{
    format = kDefaultTextImportOptions;
}

void CTextFieldType::DescribeFormat(CString& text, LPCTSTR format, const CRecordSchema& schema) const
{
    CTextImportOptions options;
    options.Parse(format);
    text = options.Describe(schema.IsMultiLineField(m_nFieldId));
}

int CTextFieldType::ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                              CObjectOwnerArray& values) const
{
    values.DeleteAll();
    CTextImportOptions options;
    options.Parse(format);
    auto value = std::make_unique<CTextFieldType>();
    value->m_nFieldId = m_nFieldId;
    value->SetTextOrEmpty(options.Convert(CString(text ? text : ""), schema.IsMultiLineField(m_nFieldId)));
    values.Add(value.release());
    return int(values.GetSize());
}
