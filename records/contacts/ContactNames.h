#pragma once
// Finding and ordering records by a contact's name. Records that link to a contact are found by the
// linked contact's name, not its record number: names are unique per record type, so the criteria
// find the contact's own records and let an index on the linked name narrow the search.

#include "platform/base/String.h"

class CFieldConditionList;
class CIndexItemList;

// Empties the list, then adds three conditions, on Title, Forenames and Surname in that order: a given
// text an exact match ignoring case, an empty text "no value".
void BuildContactNameCriteria(CFieldConditionList& conditions, LPCTSTR title, LPCTSTR forenames,
                              LPCTSTR surname);
// Appends three conditions on link field `linkFieldId`: the linked contact's Surname, Forenames and
// Title equal to the texts given, an empty Forenames or Title "no value". Nothing, and FALSE, for an
// empty surname.
BOOL AddLinkedContactNameCriteria(CFieldConditionList& conditions, int linkFieldId, LPCTSTR title,
                                  LPCTSTR forenames, LPCTSTR surname);
// Appends the sort keys Surname, Forenames, Title of the contact that link field `linkFieldId` points
// to.
void AddLinkedContactSortKeys(CIndexItemList& keys, int linkFieldId);
// Appends the sort keys Surname, Forenames, Title of the record itself.
void AddContactNameSortKeys(CIndexItemList& keys);
// Title, Forenames and Surname joined by single spaces, an empty part skipped; empty without a
// surname, whatever the other parts hold.
CString ContactFullName(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname);
