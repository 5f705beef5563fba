#pragma once
// The texts that end a run, in UTF-8, so that values are named as the file wrote them: what became of
// every import record, which adds up to the records of the file; what their links did besides; the line
// skipped as the header; the import records set aside, the links not made, the values left unread, not
// written or stored without some of their letters; and what the reader tells of how it read its source.

#include "platform/base/Types.h"

#include <string>

class CImportSession;
struct CImportTally;

// The message of a committed run's summary: the counts, the line skipped as the header and what the
// reader tells of its source.
std::string ImportRunSummary(const CImportTally& tally, const CImportSession& session);
// The list the message comes with: by kind, every import record set aside, link not made and value
// left unread, not written or stored without some of its letters, and every lookup table line read
// in other letters or not used, each on a line with its import record (or line) and its text as the
// file wrote it, however many, so that the user can find them all. Empty when there were none.
std::string ImportRunList(const CImportSession& session);
// The message and its list as one text: the list after a blank line, when there is one.
std::string JoinImportSummary(const std::string& message, const std::string& list);
// Whether the source gave an import record with a value: one that a run which changed nothing matched,
// set aside or skipped, rather than a source empty or in another format.
BOOL ImportGaveRecords(const CImportTally& tally);
// The message of a run that changed nothing. "The imported data appears to be empty or is not in the
// expected format." only where the source gave no import record with a value; otherwise that the import
// changed nothing. When import records were read, the summary of what became of them follows: all
// matched a record and changed nothing, or were set aside or skipped.
std::string EmptyImportText(const CImportTally& tally, const CImportSession& session);
