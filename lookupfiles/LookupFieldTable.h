#pragma once
// The field table of a lookup database: the fields its records hold that other records copy (the same
// field ids in the lookup record type and in the animal record type), each with what it is for and the
// control that shows it on the entry pages; and the requests through which callers read and write the
// values of those fields.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// What a row of the field table is for; a page takes the rows whose flags meet its mask.
enum ELookupFieldFlags : DWORD
{
    // Offered in a drop-down list: the database keeps the values in use and the stored values.
    kLookupValueList = 1,
    // A record can be recognised by this field's text.
    kLookupIdentifying = 2,
    // The entry page attaches a companion control of its own to the field's control.
    kLookupCompanion = 4,
    kLookupFirstPage = 8,
    kLookupGenotypePage = 16,
};

// One row; a table ends with a row whose field id is 0.
struct LookupFieldInfo
{
    int m_nFieldId;
    DWORD m_nFlags;
    UINT m_nControlId;
};

// One request for a field's value. After CLookupDatabase::InitFieldRequest the text and number point
// at the request's own members, so a request is never copied (the copy would point into the original).
struct LookupFieldRequest
{
    LookupFieldRequest() = default;
    LookupFieldRequest(const LookupFieldRequest&) = delete;
    LookupFieldRequest& operator=(const LookupFieldRequest&) = delete;

    int m_nFieldId = 0;
    // Where a text field's text is read from or written to.
    CString* m_pText = nullptr;
    CString m_strOwnText;
    CString m_strSpareText;
    // Where the value of a field that is not a text field goes.
    int* m_pNumber = nullptr;
    int m_nOwnNumber = 0;
    // The row whose control shows the field; null for none.
    const LookupFieldInfo* m_pRow = nullptr;
};

// Callers keep arrays of this many requests (the breed add one more).
inline constexpr int kLookupRequestCount = 20;

// One result of a find with the results given one by one: a text field's text, another field's number.
struct LookupFieldResult
{
    LookupFieldResult(int fieldId, CString* text) : m_nFieldId(fieldId), m_pText(text) {}
    LookupFieldResult(int fieldId, int* number) : m_nFieldId(fieldId), m_pNumber(number) {}

    int m_nFieldId;
    CString* m_pText = nullptr;
    int* m_pNumber = nullptr;
};

class CRecord;

// A record's field as a text, whatever its kind: a text field's text, a number's digits; empty when the
// field has no value or the record's type has no such field.
CString GetLookupFieldText(CRecord& record, int fieldId);
// Sets a record's field from a text: a text field takes the text, a whole number or flag field its
// number; an empty text leaves the field without a value; a field of another kind is left alone.
void SetLookupFieldText(CRecord& record, int fieldId, const CString& text);
