#pragma once
// The XML interchange export: the animals of a scope, and with them the contacts that bred and own
// them, written as one file of the program's interchange format, which another database's XML import
// reads back.

#include "interchange/export/ExportProgress.h"

class CRecordIterator;
class CRegister;
class CWnd;
class CXmlExportSettings;

// Runs the export of the scope's animals under a progress window that can cancel it; the contacts come
// from the register the animals' breeder links point to. The file is written beside its target and
// takes its place only when whole, so that a failure or Cancel leaves an earlier file as it was and no
// new file behind.
EExportOutcome RunXmlExport(const CXmlExportSettings& settings, CRecordIterator& scope, CWnd* owner);
