/*
 * Holds one program-wide reader function and passes each request on to it, giving FALSE while none
 * is installed.
 */
#include "store/schema/FormatElementOutput.h"

namespace {

FormatElementReader g_formatElementReader = nullptr;

} // namespace

FormatElementReader SetFormatElementReader(FormatElementReader reader)
{
    const FormatElementReader previous = g_formatElementReader;
    g_formatElementReader = reader;
    // Lets the caller put the earlier reader back afterwards.
    return previous;
}

BOOL ReadFormatElement(const CRecordSchema& schema, int recordNumber, int fieldId, const CString& text,
                       const CString& element, const CString& separator, CString& result)
{
    return g_formatElementReader &&
           g_formatElementReader(schema, recordNumber, fieldId, text, element, separator, result);
}
