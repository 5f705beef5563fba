/*
 * Builds the newline-separated definition texts that a schema takes for its fields, and adds the
 * links, flags, trailing user fields and linked names that two record types share. Nothing is kept
 * between calls: each Add function only appends to the schema it is given, so the caller's order
 * of calls is the order in which things are added.
 */
#include "records/health/HealthDefinitions.h"

#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/YesNoChoiceTables.h"
#include "text/TermTable.h"

namespace {

constexpr int kGoToAnimalsCommand = 33180;
constexpr int kGoToContactsCommand = 33182;
// The contact role a vet link is restricted to.
constexpr int kVetRole = 32;
constexpr DWORD kRequiredLinkFlags = 0x1E;
// Internal: not offered by name, for sorting, searching, import or field transfer.
constexpr DWORD kFollowUpFlags = 0x20001;

} // namespace

// The five parts are told apart only by their line, so a label or key that itself held a newline
// would shift the parts after it.
CString HealthDefinition(LPCTSTR label, LPCTSTR column, LPCTSTR shortLabel, LPCTSTR key, int width)
{
    CString text;
    text.Format("%s\n%s\n%s\n%s\n%d", label, column, shortLabel, key, width);
    return text;
}

// For example, ("~Vet~", "Vet", 20) gives "~Vet~\n~Vet~\n~Vet~\nVet\n20".
CString HealthDefinition(LPCTSTR label, LPCTSTR key, int width)
{
    return HealthDefinition(label, label, label, key, width);
}

void AddHealthAnimalLink(CRecordSchema& schema, int fieldId, int linkId)
{
    schema.AddLinkField(fieldId, kRequiredLinkFlags, HealthDefinition("~Animal~", "Ravo", 28),
                        kAnimalTypeIndex, linkId, "~animal~", 0, kGoToAnimalsCommand);
}

void AddHealthVetLink(CRecordSchema& schema, int fieldId, int linkId)
{
    schema.AddLinkField(fieldId, kRequiredLinkFlags, HealthDefinition("~Vet~", "Vet", 20), kContactTypeIndex,
                        linkId, "vet", kVetRole, kGoToContactsCommand);
}

void AddHealthFollowUpFlag(CRecordSchema& schema, int fieldId, LPCTSTR label, LPCTSTR key)
{
    const CYesNoChoiceTables& yesNo = YesNoChoiceTables();
    schema.AddChoiceField(fieldId, kFollowUpFlags, HealthDefinition(label, key, 4), &yesNo.m_choices,
                          &yesNo.m_choiceNames, -1, -1, -1);
}

void AddHealthLaterUserAndAdminFields(CRecordSchema& schema)
{
    schema.AddUserTextFields4to5();
    schema.AddUserDateFields();
    schema.AddUserFlagFields();
    schema.AddUserCurrencyFields();
    schema.AddUserCountFields();
    schema.AddAdminFields();
}

// The prefixes repeat the keys of the two link fields. The stock layouts name fields such as
// "RavoShortTitledName" and "VetFullName", so a changed prefix would have to be changed there too.
void AddHealthLinkedNames(CRecordSchema& schema)
{
    AnimalSchema().AddLinkedFieldNames(schema, SubstitutedTerms("~Animal~"), "Ravo");
    ContactSchema().AddLinkedFieldNames(schema, SubstitutedTerms("~Vet~"), "Vet");
}
