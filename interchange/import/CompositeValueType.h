#pragma once
// CCompositeValueType: the value object of the import fields that stand for several stored fields at
// once: an animal's name with its titles in front ("TitledName"), a contact's whole name ("FullName")
// and an animal's sex with its status ("SexAndStatus"). They are never stored. A text imported for one
// of them, from one column of a source, is spread over the stored fields it stands for.

#include "interchange/import/ImportFileText.h"
#include "persist/IdArray.h"
#include "store/schema/TextField.h"

#include <vector>

class CCompositeValueType : public CTextFieldType
{
    DECLARE_DYNAMIC(CCompositeValueType)
public:
    CConfigObject* Clone() const override;
    // The stored fields it fills, in the order ParseText gives their values; for a field that is no
    // composite import field, the field alone.
    void GetComponentFields(CIdArray& ids) const;
    // The text decoded as a text column decodes it (case conversion and lookup table of `format`), then
    // spread over the stored fields: always 3 values for the titled name and the full name (title,
    // short title, name; title, forenames, surname) and 2 for sex and status, each empty when the text
    // gives nothing for it, so that the decoding never fails.
    int ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                  CObjectOwnerArray& values) const override;
    // How each of the values ParseText gave for `text` came from the file, `file` telling how the whole
    // text did: a title the file's words in front of the name, the name the rest, a contact's title,
    // forenames and surname each their own words. The whole text where its words do not line up with
    // the values' (a lookup table gave another text).
    std::vector<CImportFileText> GetPartFileTexts(const CObjectOwnerArray& values, const CString& text,
                                                  const CImportFileText& file) const;
};

// Whether the field is one of the composite import fields.
BOOL IsCompositeImportField(int fieldId);
// A new value object for the field as an import decodes a column into it, owned by the caller: a
// composite import field's own, else the schema's.
CFieldType* CreateImportFieldValue(const CRecordSchema& schema, int fieldId);
// The stored fields a column decoded by the value object fills: a composite's components, else its
// own field.
void GetImportComponentFields(const CFieldType& value, CIdArray& ids);
