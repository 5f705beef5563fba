#pragma once
// GEDCOM's own dates read as the program's dates: a GEDCOM file writes "21 OCT 2026" whatever date
// format the breeder's other files use, so a date field tied to a GEDCOM tag reads that form first.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "store/schema/DateField.h"

class CPartialDate;

// A GEDCOM date value: "21 OCT 2026", "OCT 2026" or "2026" (the month names in any case), after the
// Gregorian calendar's escape or not, alone or qualified as GEDCOM writes it: "ABT", "CAL", "EST",
// "BEF", "AFT", "INT date (phrase)", "FROM date", "TO date", "FROM date TO date" and "BET date AND
// date", each read as the date it names (a period or range as its first date). FALSE, with `date`
// unchanged, for anything else: a date phrase alone ("(unknown)"), another calendar, a date that does
// not exist, or a date without its day or month where `allowPartial` is not set.
BOOL ReadGedcomDate(LPCTSTR text, BOOL allowPartial, CPartialDate& date);

// The value type of a date field tied to a GEDCOM tag: a text is read as a GEDCOM date, else in the date
// format of the field's options. The values it makes are plain dates.
class CGedcomDateType : public CDateFieldType
{
    DECLARE_DYNAMIC(CGedcomDateType)
public:
    explicit CGedcomDateType(int fieldId);
    // A date without its day or month only for a field that accepts partial dates.
    int ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                  CObjectOwnerArray& values) const override;
};

// The date format a GEDCOM field's dialog starts at: the one that reads "21 OCT 2026".
inline constexpr LPCTSTR kGedcomDateFormat = "dd mmm yyyy";
