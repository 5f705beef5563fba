#pragma once
// The pieces of a field definition that the vet and vaccination record types share: both link one
// animal and one vet, carry follow-up flags, and end with the same user and administrative fields.

#include "platform/base/String.h"

class CRecordSchema;

// The register positions the two types hold in every database.
constexpr int kVaccinationTypeIndex = 3;
constexpr int kVetTypeIndex = 5;

// Flag words of the two types' own fields.
constexpr DWORD kHealthRequiredDateFlags = 0x8051E;
constexpr DWORD kHealthPlainFlags = 0x50E;
constexpr DWORD kHealthNotesFlags = 0x1040C;

// One definition text from its label, column label, short label, key and width.
CString HealthDefinition(LPCTSTR label, LPCTSTR column, LPCTSTR shortLabel, LPCTSTR key, int width);
// One definition text with the label on all three label lines.
CString HealthDefinition(LPCTSTR label, LPCTSTR key, int width);

// The required link "Ravo" to any animal and the required link "Vet" to a contact with the vet role.
void AddHealthAnimalLink(CRecordSchema& schema, int fieldId, int linkId);
void AddHealthVetLink(CRecordSchema& schema, int fieldId, int linkId);
// An internal yes/no flag that a follow-up sets once it has added its record.
void AddHealthFollowUpFlag(CRecordSchema& schema, int fieldId, LPCTSTR label, LPCTSTR key);
// User4 and User5, the user dates, flags, amounts and counts, then the administrative fields.
void AddHealthLaterUserAndAdminFields(CRecordSchema& schema);
// The linked animal's names under "Ravo" and the vet's under "Vet": RavoName, VetFullName.
void AddHealthLinkedNames(CRecordSchema& schema);
