/*
 * Copies the needed fields of the contacts and then of the animals out of the opened database into
 * two vectors, so callers work on ordinary memory. Record numbers become positions in these
 * vectors: two maps, filled during the walk, turn each link field into a row. Contacts come first
 * because an animal's breeder is looked up while its row is built. The result sits in a
 * function-local static, so the first call pays for the whole reading and later calls return the
 * same rows.
 */
#pragma once
// The program-saved herd (GeneratedDatabase.h) as plain rows, from which the import benchmarks write
// their files: each animal's name, sex, date of birth, parents and breeder, and each contact's names.
// Read once per process from the saved file, in record order, which puts parents before their young.

#include "bench/GeneratedDatabase.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/RegisterLinks.h"
#include "values/PartialDate.h"

#include <string>
#include <unordered_map>
#include <vector>

struct CHerdAnimalRow
{
    std::string name;
    bool male = false;
    int year = 0, month = 0, day = 0;
    // Rows of this list; -1 for none.
    int father = -1, mother = -1;
    // A row of the contacts; -1 for none.
    int breeder = -1;
};

struct CHerdContactRow
{
    std::string forenames, surname;
};

struct CHerdRows
{
    std::vector<CHerdAnimalRow> animals;
    std::vector<CHerdContactRow> contacts;
};

inline const CHerdRows& HerdRows()
{
    static const CHerdRows rows = [] {
        CHerdRows read;
        CHerdDatabase herd;
        CRegisterLinks links(herd.GetDocument().GetRegisterTable());
        SetLinkedRecords(&links);
        herd.Open(GetDatabaseWorkload().Path());
        const auto text = [](CRecord& record, int fieldId) {
            return std::string(
                LPCTSTR(record.GetFieldTextOrDefault(fieldId, "", CFieldType::kCurrentValues)));
        };
        std::unordered_map<int, int> contactRow, animalRow;
        CRegister& contacts = herd.GetRegister(kHerdContacts);
        // Visits allocated numbers only, so rows close up over gaps: records 0, 2 and 5 become
        // rows 0, 1 and 2.
        for (int r = contacts.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
             r = contacts.m_allocated.NextMember(r + 1)) {
            CRecordPtr holder(&contacts, r);
            CRecord& record = *holder.Get();
            contactRow[r] = int(read.contacts.size());
            read.contacts.push_back({text(record, kHerdContactForename), text(record, kHerdContactSurname)});
        }
        CRegister& animals = herd.GetRegister(kHerdAnimals);
        for (int r = animals.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
             r = animals.m_allocated.NextMember(r + 1)) {
            CRecordPtr holder(&animals, r);
            CRecord* record = holder.Get();
            CHerdAnimalRow row;
            row.name = text(*record, kHerdAnimalName);
            row.male = record->GetFieldInt(kHerdAnimalMale, 0, CFieldType::kCurrentValues) != 0;
            CPartialDate born;
            record->GetFieldTripleOrDefault(born, kHerdAnimalBorn, CPartialDate(),
                                            CFieldType::kCurrentValues);
            row.year = born.m_nYear;
            row.month = born.m_nMonth;
            row.day = born.m_nDay;
            // A link that falls back to -1 matches no key, since the walks start at 0, and so
            // gives -1 as well.
            const auto rowOf = [&](const std::unordered_map<int, int>& rows, int fieldId) {
                const auto found = rows.find(record->GetFieldInt(fieldId, -1, CFieldType::kCurrentValues));
                return found == rows.end() ? -1 : found->second;
            };
            row.father = rowOf(animalRow, kHerdAnimalFather);
            row.mother = rowOf(animalRow, kHerdAnimalMother);
            row.breeder = rowOf(contactRow, kHerdAnimalBreeder);
            // Entered after the parents are looked up, so a parent is found only if its record
            // number is lower than the animal's.
            animalRow[r] = int(read.animals.size());
            read.animals.push_back(std::move(row));
            if (read.animals.size() % 4096 == 0) animals.ReleaseLoadedClusters(TRUE);
        }
        // The links object is a local of this lambda, so the global pointer to it is cleared
        // before it goes out of scope.
        SetLinkedRecords(nullptr);
        return read;
    }();
    return rows;
}
