#pragma once
// Working with show records by show and by class rather than record by record: the distinct shows
// and a show's distinct classes, and rewriting or deleting every record of a show or a class. Shows are
// known by their name and date and classes by their name, type and sex, as values (never by their
// display texts, which a date format without the year would make equal for different shows), and a
// change collects the records it acts on before it changes any, so that no index position is relied on
// while records move.

#include "records/shows/ClassInfo.h"
#include "records/shows/ShowInfo.h"

#include <functional>
#include <vector>

class CRecord;
class CRegister;

// The shows of the records, in CShowInfo::CompareForList order; each with the information of its
// record of the lowest number. Records without a show name or date belong to none.
std::vector<CShowInfo> CollectShows(CRegister& shows);
// The classes of the show's records, in CClassInfo::CompareForList order; each with the information of
// its record of the lowest number. Records without a class name belong to none.
std::vector<CClassInfo> CollectClasses(CRegister& shows, const CShowInfo& show);

// Where `key` stands in a list in list order: its index, or the bitwise complement of the index it
// would be inserted at.
int FindShowInList(const std::vector<CShowInfo>& list, const CShowInfo& key);
int FindClassInList(const std::vector<CClassInfo>& list, const CClassInfo& key);

// The record numbers of the show, or of one class of it, in increasing order.
std::vector<int> RecordsOfShow(CRegister& shows, const CShowInfo& show);
std::vector<int> RecordsOfClass(CRegister& shows, const CShowInfo& show, const CClassInfo& classInfo);

// Rewrites the records in one change of records of update kind 1, each through `write` and stamped as
// updated; deletes the records with those that depend on them through a required link. A record the
// register will not give for it asks the user whether to go on with the others (Yes), to go on without
// asking again (Yes to all) or to stop (No). The number rewritten or deleted.
int RewriteShowRecords(CRegister& shows, const std::vector<int>& records,
                       const std::function<void(CRecord&)>& write);
int DeleteShowRecords(CRegister& shows, const std::vector<int>& records);

// Rewrites every record of the old show, or of the old class of the show, with the new information, in
// one change of records of update kind 1, so that the rewritten records raise no follow-ups; each is
// stamped as updated. The number of records rewritten.
int RewriteShow(CRegister& shows, const CShowInfo& oldShow, const CShowInfo& newShow);
int RewriteClass(CRegister& shows, const CShowInfo& show, const CClassInfo& oldClass,
                 const CClassInfo& newClass);

// Deletes every record of the show, or of one class of it, with the records that depend on them through
// a required link. The number deleted.
int DeleteShow(CRegister& shows, const CShowInfo& show);
int DeleteClass(CRegister& shows, const CShowInfo& show, const CClassInfo& classInfo);
