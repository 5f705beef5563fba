#pragma once
// CClassInfo: the fields that every record of one class (ring) of a show repeats (name, number, numbers
// entered and shown, sponsor, judge, best-of-breed judge, type, sex), read from and written to show
// records, with the conditions that select a class's records, the presets of its new ones, its order in
// a list and its description. A class is known by its name and type, both with case, and its sex.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CIndexConditionList;
class CRecord;
class CRegister;

struct CClassInfo
{
    // The record number that means no linked contact.
    static constexpr int kNoContact = 1048576;
    // The sexes of a class: an empty `Sex` field reads as both.
    static constexpr int kFemale = 0;
    static constexpr int kMale = 1;
    static constexpr int kBothSexes = 2;

    void Clear() { *this = CClassInfo(); }
    // All nine members equal, the texts with case.
    bool IsIdentical(const CClassInfo& other) const;
    // Name and type equal with case, and the same sex.
    bool IsSameClass(const CClassInfo& other) const;
    // The order of a list of classes: names, then types, by the accent-folding comparison; then male,
    // female, both; -1, 0 or 1.
    int CompareForList(const CClassInfo& other) const;
    // The name, the type when there is one and the sex word ("~Both~" for both), joined by ", ".
    CString GetDescription() const;
    // FALSE with "Class name must be given." for an empty name; TRUE with the message emptied.
    // `message` may be null.
    bool Validate(CString* message = nullptr) const;

    // The class of record `r`, read as CShowInfo reads its show; FALSE when it has no class name, the
    // other members then staying empty.
    bool LoadFromRecord(CRegister& shows, int r);
    // Writes all nine fields into a record open for editing: an empty text, no contact or both sexes
    // empty the field.
    void StoreToRecord(CRecord& record) const;
    // The conditions that select this class's records, appended to the show's, all of which must hold.
    // The name and type match with case, as IsSameClass does, so that acting on one class never touches
    // another whose name differs only in case; an empty type or both sexes select the records whose
    // field is empty.
    void AddMatchConditions(CIndexConditionList& conditions) const;
    // The values (CFieldType objects, owned by the caller) a new record of this class starts with: the
    // name always, the other fields only when set.
    void AddPresetValues(CObArray& presets) const;

    CString name;
    CString number;
    CString numberEntered;
    CString numberShown;
    CString sponsor;
    int judge = kNoContact;
    int bobJudge = kNoContact;
    CString type;
    int sex = kBothSexes;
};
