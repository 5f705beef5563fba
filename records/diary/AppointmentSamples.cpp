// The sample appointments of a new database: the sample animals' vaccinations, visits and shows.
// Their texts are terms of the database's sample-data words.

#include "records/diary/AppointmentRecord.h"
#include "records/diary/DiaryFields.h"
#include "store/indexes/SampleRecords.h"

#include <iterator>

using namespace diary_fields;

namespace {

// The column order of the table below: each row gives its texts in exactly this order.
constexpr int kDiarySampleFields[] = {kDate, kTime, kDescription, kAnimal, kContact};
constexpr int kDiarySampleFieldCount = int(std::size(kDiarySampleFields));

// One row is five texts. A field without a value still needs its place, as the club dinner's empty
// animal shows; leaving it out would shift every later text into the wrong field.
const LPCTSTR kDiarySampleTexts[] = {
    "28/02/~Y1~",
    "4:30pm",
    "Vaccination",
    "~animal11name~",
    "~Vet1Name~",
    "28/01/~Y1~",
    "9:10am",
    "Vaccination",
    "~animal11name~",
    "~Vet1Name~",
    "29/01/~Y1~",
    "9:10am",
    "Vaccination",
    "~animal8name~",
    "~Vet2Name~",
    "17/01/~Y1~",
    "4:30pm",
    "Minor teeth operation - scaling etc",
    "~animal11name~",
    "~Vet1Name~",
    "08/03/~Y1~",
    "9:10am",
    "Investigation of lump in neck",
    "~animal11name~",
    "~Vet1Name~",
    "09/03/~Y1~",
    "7:30pm",
    "Dinner with the club secretary",
    "",
    "~DomesticBreeder2Name~",
    "19/11/~Y2~",
    "7:00am",
    "Show: ~Child~town ~Animal~ Show, 19/11/~Y2~",
    "~animal11name~",
    "~Club2Name~",
    "03/01/~Y1~",
    "7:00am",
    "Show: Mainshire ~Animal~ Show, 03/01/~Y1~",
    "~animal11name~",
    "~Club3Name~",
};

// 40 texts over 5 fields make 8 appointments; a new row raises the count by itself.
constexpr int kDiarySampleCount = int(std::size(kDiarySampleTexts)) / kDiarySampleFieldCount;
// The division drops a remainder, so this catches an incomplete row. A forgotten comma joins two
// texts into one: 39 texts give 7 rows, 7 * 5 is 35, and the build stops.
static_assert(kDiarySampleCount * kDiarySampleFieldCount == int(std::size(kDiarySampleTexts)));

} // namespace

void CAppointmentRecord::AddSampleData(CRegister& reg, const CNamedStringMap& terms)
{
    AddSampleRecords(reg, terms, kDiarySampleFields, kDiarySampleFieldCount, kDiarySampleTexts,
                     kDiarySampleCount);
}
