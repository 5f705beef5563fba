#pragma once
// The flag bits of a schema field: they decide the lists the field is filed into and how it is
// entered, shown and offered.

#include "platform/base/Types.h"

enum : DWORD
{
    // An internal field, never offered to the user.
    kFieldHidden = 0x1,
    // Offered on the Sort Order page.
    kFieldSortable = 0x2,
    // Offered for selection criteria, Find and Field Match, and for Find + Replace.
    kFieldSelectable = 0x4,
    // Offered as a displayed column.
    kFieldColumn = 0x8,
    // Must have a value; for a link field, deleting the target deletes the linking record.
    kFieldRequired = 0x10,
    // Part of the key that must be unique among the type's records.
    kFieldUniqueKey = 0x20,
    // Made by the record type on demand, never stored.
    kFieldComputed = 0x40,
    // A user field: its name and column label can be changed per database.
    kFieldUser = 0x80,
    kFieldList100 = 0x100,
    kFieldList200 = 0x200,
    // Record types that link to this type list the field under their link.
    kFieldLinkableName = 0x400,
    // Left out of the automatically laid-out Record Details forms.
    kFieldNotOnRecordDetails = 0x800,
    kFieldMultiLine = 0x10000,
    // A flag field that starts as No, or as Yes, in a new record (No wins when both are set).
    kFieldDefaultNo = 0x20000,
    kFieldDefaultYes = 0x40000,
    // A date that may lack its day, or its day and month.
    kFieldPartialDate = 0x80000,
    // A flag field whose empty value shows as indeterminate.
    kFieldThreeState = 0x100000,
    // A count of the records that link to this one; never stored.
    kFieldLinkCount = 0x200000,
    // Maintained by the system; left out of Find + Replace.
    kFieldReadOnly = 0x400000,
    // A text field left out of Change Case.
    kFieldNoCaseChange = 0x800000,
};
