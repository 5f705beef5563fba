#pragma once
// Turning one piece of imported text into field values of the record being imported, and the fields an
// import may set. Readers of text sources (GEDCOM, text files, text pedigrees) call DecodeImportField
// once per source field of each import record.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFieldType;
class CIdArray;
class CImportSession;
class CRegister;
struct CImportFileText;

// One source field of an import layout or field map.
struct CImportFieldItem
{
    // The field that receives the value; 1 (the "ignore" field) skips the source field.
    int m_nTargetFieldId = 1;
    // 0, or the field of the linked record that receives the value (the target is then a link field).
    int m_nLinkedFieldId = 0;
    // Handed unchanged to the value type's decoding (a date format, say).
    CString m_strParameter;
    // The value type that decodes the text and makes values; not owned.
    const CFieldType* m_pValueType = nullptr;
};

// The id of the "ignore" field: a value mapped to it is not imported.
inline constexpr int kIgnoreFieldId = 1;

// Whether the run's summary hears of the letters a value lost or changed where it is decoded.
enum class EImportLettersNote
{
    kHere,
    // A parent's name at its offspring's link: told of where the parent's own record is read.
    kElsewhere,
};

// Hands the values the text decodes to over to the pass under way. A text that cannot be decoded gives
// the field an empty value; outside automatic mode and unless every field error is being ignored, the
// user is asked first (the field error dialog, over the record as far as it has been read), else the value
// is noted for the run's summary. FALSE, with `cancel` set to 1, when the user chose to cancel the import.
// The dialog's message begins with the record's number, then the label (where in the record the text came
// from, ending in its own separator, such as "Sire of SD: "); null or empty for none. `file` tells how the
// text came from the file into the program's letters: each value goes with it, so that a key that lost
// letters matches nothing, and a text that did not come through whole is noted for the run's summary
// when it gives the field a value.
BOOL DecodeImportField(CImportSession& session, const CImportFieldItem& item, LPCTSTR text, int& cancel,
                       LPCTSTR label = nullptr, const CImportFileText* file = nullptr,
                       EImportLettersNote note = EImportLettersNote::kHere);

// The name of an import target as the user knows it: the label of the register's field and, for a value
// of a linked record (`linkedFieldId` not 0, `fieldId` the link), ", " and the linked field's label. The
// column labels, which are shorter, for the field error dialog; the labels for the run's summary.
CString GetImportFieldName(const CRegister& reg, int fieldId, int linkedFieldId, BOOL columnLabels);

// The fields an import may set in the register's records: the ordinary fields, then the composite
// import fields and the required ones not listed yet, without hidden fields and without the creation
// and update stamps and the history.
void GetImportableFields(CIdArray& ids, const CRegister& reg);

// Adds a target field chosen in an options dialog to the list of those chosen; FALSE when it was
// chosen already ("Same target field chosen multiple times."). The "ignore" field may be chosen any
// number of times.
BOOL AddTargetField(CIdArray& chosen, int fieldId);
