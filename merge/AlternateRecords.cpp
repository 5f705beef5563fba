/*
 * Decodes one number into a record type's register and a position within that type's block, and
 * builds a display name from the two. The name is made through the same split, so both read a
 * number alike.
 */
#include "merge/AlternateRecords.h"

#include "records/accounting/AccountingSchema.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/diary/DiarySchema.h"
#include "records/health/HealthDefinitions.h"
#include "records/matings/MatingSchema.h"
#include "records/shows/ShowSchema.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/NumberText.h"
#include "text/TextTransform.h"

namespace {
// The block size is part of the meaning of stored numbers: another value would make them name
// other records.
constexpr int kRecordsPerType = 20;

// The stored numbers name record types in this order, which is not the order of the registers in the
// database file: each block of twenty maps to its type's register.
constexpr int kRegisterOfBlock[] = {
    kAnimalTypeIndex,     kContactTypeIndex,     kMatingTypeIndex,
    kVetTypeIndex,        kVaccinationTypeIndex, kTrialMatingTypeIndex,
    kAccountingTypeIndex, kShowTypeIndex,        kAppointmentTypeIndex,
};
// Nine entries of twenty give 180, the first number above the accepted range.
constexpr int kBlockCount = int(sizeof kRegisterOfBlock / sizeof kRegisterOfBlock[0]);
} // namespace

SAlternateRecord SplitAlternateRecord(int alternateRecord)
{
    // Tested before the division, since a number out of range would index outside the table.
    if (alternateRecord < 0 || alternateRecord >= kBlockCount * kRecordsPerType)
        return {kContactTypeIndex, 0};
    // 45 gives block 2, the mating register, and ordinal 5, which is shown as 6.
    return {kRegisterOfBlock[alternateRecord / kRecordsPerType], alternateRecord % kRecordsPerType};
}

CString GetAlternateRecordName(const CRegistersDocument& doc, int alternateRecord)
{
    const SAlternateRecord split = SplitAlternateRecord(alternateRecord);
    CString typeName;
    // When the document has no such register, or it has no schema, the type name stays empty and
    // the result is a blank and the number.
    if (split.registerIndex < doc.GetRegisterCount()) {
        const CRegister* pRegister = doc.GetRegister(split.registerIndex);
        if (pRegister && pRegister->GetSchema()) typeName = pRegister->GetSchema()->m_strTypeName;
    }
    return CapitaliseWords(typeName) + " " + IntToString(split.ordinal + 1);
}
