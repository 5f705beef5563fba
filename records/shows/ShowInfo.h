#pragma once
// CShowInfo: the show-level fields that every record of one show repeats (name, date, kind, status,
// location, closing date, show manager, organising body, best-in-show judge), read from and written
// to show records, with the conditions that select a show's records and the presets of its new ones.
// A show is known by its name and date.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "values/PartialDate.h"

class CIndexConditionList;
class CRecord;
class CRegister;

struct CShowInfo
{
    // The record number that means no linked contact.
    static constexpr int kNoContact = 1048576;

    void Clear() { *this = CShowInfo(); }
    // All nine members equal, the texts with case.
    bool IsIdentical(const CShowInfo& other) const;
    // Name (with case) and date equal.
    bool IsSameShow(const CShowInfo& other) const;
    // The order of a list of shows: the later date first (a date without month after the same year's
    // dates with one), then the names by the accent-folding comparison; -1, 0 or 1.
    int CompareForList(const CShowInfo& other) const;
    // FALSE with "Show name must be given." or, with a name, "Show date must be given."; TRUE with the
    // message emptied. `message` may be null.
    bool Validate(CString* message = nullptr) const;
    // "name, date", the date in the output date format.
    CString GetDescription() const;
    // The two columns of a list of shows: the name, a tab and the date in the output date format.
    CString GetListText() const;

    // The show information of record `r`: a loaded record answers from its current values, another is
    // read from its stored entry without unpacking it. FALSE when it has no show name or no show date;
    // the other members then stay empty.
    bool LoadFromRecord(CRegister& shows, int r);
    // The name and date of record `r` alone, the other members emptied: what a walk that only tells
    // shows apart needs. FALSE as LoadFromRecord.
    bool LoadIdentityFromRecord(CRegister& shows, int r);
    // Writes all nine fields into a record open for editing: an empty text, a date of year 0 or no
    // contact empties a field that holds a value and leaves an empty one alone.
    void StoreToRecord(CRecord& record) const;
    // The two conditions that select this show's records, all of which must hold. The name matches with
    // case, as IsSameShow does, so that rewriting or deleting one show never touches another whose
    // name differs only in case.
    void AddMatchConditions(CIndexConditionList& conditions) const;
    // The values (CFieldType objects, owned by the caller) a new record of this show starts with: the
    // name and date always, the other fields only when set.
    void AddPresetValues(CObArray& presets) const;

    CString name;
    CString status;
    CString kind;
    CString location;
    CPartialDate date;
    CPartialDate closingDate;
    int showManager = kNoContact;
    int organisingBody = kNoContact;
    int bisJudge = kNoContact;
};
