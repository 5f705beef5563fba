/*
 * Puts the animal type's three stock export layouts into the schema, one made from an array of
 * field names and two parsed from export strings in which each field stands in angle brackets.
 */
#include "records/animals/AnimalExportLayouts.h"

#include "store/registers/ExportLayout.h"
#include "store/schema/RecordSchema.h"

#include <iterator>

void AddAnimalExportLayouts(CRecordSchema& schema)
{
    // The order here is the order handed to the layout, and the count comes from std::size, so a
    // name can be added or dropped without changing another line.
    const LPCTSTR sampleFields[] = {"FullTitledName",
                                    "Sex",
                                    "RegNo",
                                    "DateOfBirth",
                                    "BreederFullName",
                                    "OwnerFullName",
                                    "FatherShortTitledName",
                                    "MotherShortTitledName",
                                    "PictureFileName1"};
    schema.AddNamedItem(kStandardExportLayout,
                        MakeExportLayoutFromFields(sampleFields, int(std::size(sampleFields))), TRUE, FALSE);
    schema.AddNamedItem(
        "CustomSample",
        MakeExportLayoutFromString("<Name>,<ShortTitle>,<Sex>,<DateOfBirth>,<Var>,<RegNo>,"
                                   "<FatherName>,<MotherName>,<BreederFullName>,<OwnerFullName>"),
        TRUE, TRUE);
    schema.AddNamedItem(
        "FSpeed",
        MakeExportLayoutFromString("<Name>,<FatherName>,<MotherName>,<Name>,[s<InbreedingLock>,Yes,i,]"),
        TRUE, FALSE);
}
