#pragma once
// CImportLayoutField: where one imported value goes: a field of the record type, a field of the record
// a link field points to (the father's name, a breeder's town), or nowhere ("Ignore Field"), with its
// column and width in fixed-width text, the options text the target field's type understands and a
// tag for importers that name their values by tag. It owns the target field's value type, which
// decodes the values, describes the options and makes the dialog that edits them.
//
// Its stored text, an entry of an import layout: "+" tag ";" field id ";" subfield id ";" width ";"
// column ";" options. The options run to the end and may hold ";". A text without the "+" is the older
// form without a tag.

#include "persist/ConfigObject.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "store/schema/FieldType.h"

#include <memory>
#include <vector>

class CIdArray;
class CRegister;

// The value type of "Ignore Field": it gives no value and has no options.
class CIgnoreFieldType : public CFieldType
{
    DECLARE_DYNAMIC(CIgnoreFieldType)
public:
    CIgnoreFieldType();
    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Assign(const CFieldType&) override {}
    CFieldCondition* CreateCondition(int) const override { return nullptr; }
    void AppendEqualCondition(CObjectOwnerArray&) const override {}
    BOOL ApplyReplace(const CFieldReplace&) override { return FALSE; }
    CFieldReplace* CreateReplace(int) const override { return nullptr; }
    void GetCanonicalText(CString& text) const override { text.Empty(); }
};

class CImportLayoutField : public CConfigObject
{
    DECLARE_DYNAMIC(CImportLayoutField)
public:
    // The flags of the display texts and of the field's dialog.
    enum
    {
        kFixedWidth = 1, // the column and width matter
        kTagMode = 2,    // the tag names the value
    };
    static constexpr int kIgnoreField = 1;
    // The longest line of a fixed-width layout, and the limits of a field's start and width in it.
    static constexpr int kMaxLineLength = 2048;
    static constexpr int kMaxWidth = 1024;

    CImportLayoutField() = default;
    CImportLayoutField(const CImportLayoutField& other) { CopyFrom(other); }
    CImportLayoutField& operator=(const CImportLayoutField& other)
    {
        CopyFrom(other);
        return *this;
    }

    void Reset();
    // A new field with this one's values and a copy of its type.
    CConfigObject* Clone() const override;
    // Field ids, width, column, options and tag; the type is not compared.
    BOOL IsEqual(const CConfigObject* other) const override;
    void CopyFrom(const CImportLayoutField& other);

    CString ToText() const;
    // Reads a stored text, checking the ids against the register's record type (and the linked one's
    // for a link field); FALSE for a text that does not read or names no field of it. The type is not
    // made.
    BOOL FromText(LPCTSTR text, const CRegister& reg);

    // The column is above 0, the width from 1 to 1024, and the field ends by column 2047.
    BOOL IsPositionValid() const;
    BOOL IsLinkField(const CRegister& reg) const;
    // The register the value goes to: the linked one for a link field, else `reg`; null when a link
    // field's target register is missing.
    CRegister* GetTargetRegister(CRegister& reg) const;
    // The field's name, and in the long form its column and width (flag kFixedWidth), its tag (flag
    // kTagMode) and its options as its type describes them.
    CString GetDisplayText(int flags, CRegister& reg, BOOL shortForm) const;

    int m_nFieldId = 0;
    int m_nSubFieldId = 0;
    CString m_strOptions;
    int m_nWidth = 1;
    int m_nColumn = 1;
    std::unique_ptr<CFieldType> m_pType;
    CString m_strTag;
};

using CImportLayoutFields = std::vector<std::unique_ptr<CImportLayoutField>>;

// The fields an import into the register may set.
void GetImportableFieldIds(CIdArray& ids, const CRegister& reg);
// A field read from its stored text with its type made: null when the text does not read, or names a
// field the import may not set (for a link field: a linked field the linked record type may not
// import, or one of its own links).
std::unique_ptr<CImportLayoutField> ParseImportLayoutField(LPCTSTR text, CRegister& reg,
                                                           const CIdArray& importableIds);
// Empty when the fields may be imported together, else the message: two fields that fill the same
// field ("Duplicate field detected"), or no field at all. "Ignore Field" entries never clash.
CString CheckImportFieldList(const CImportLayoutFields& fields, CRegister& reg);
