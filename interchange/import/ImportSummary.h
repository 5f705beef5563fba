#pragma once
// The texts that end a run, in UTF-8, so that values are named as the file wrote them: what became of
// every import record, which adds up to the records of the file; what their links did besides; the line
// skipped as the header; the import records set aside, the links not made, the values left unread and
// those whose letters the program could not keep; and what the reader tells of how it read its source.

#include <string>

class CImportSession;
struct CImportTally;

// The summary of a committed run.
std::string ImportRunSummary(const CImportTally& tally, const CImportSession& session);
// "The imported data appears to be empty or is not in the expected format.", and when import records
// were read, the summary of what became of them: all matched a record and changed nothing, or were set
// aside or skipped.
std::string EmptyImportText(const CImportTally& tally, const CImportSession& session);
