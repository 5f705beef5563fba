#pragma once
// CTest runs each test program as one test, so a case that skipped (a program it needs is missing, the
// run's user cannot make what it needs) would pass unseen. When a run asks for it
// (PELLIDOR_SKIPPED_CASES, a folder), each test program writes there a file of its skipped cases, a line
// each: "<program>: <suite>.<case>: <why>". ./test lists them at its end.

// Adds the listener that writes the list; nothing when the run did not ask for one.
void ListSkippedCasesWhereAsked(const char* programPath);
