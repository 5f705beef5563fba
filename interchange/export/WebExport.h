#pragma once
// The web database export: the animals of a scope written as plain text files that a web server
// program searches. The main file holds one line per animal, numbered by name; the .ixw file the
// offset of each line; with breedings, the .brw file lists the breedings by sire, by dam and one by
// one, and the .bxw file the offset of each of its lines; with keywords, the .kxw file lists the
// animals whose name holds each word. Fields are separated by "|", list items by ",". A URL field
// made from the animals' pictures names copies of them in a folder beside the files (WebPictures.h),
// never a path of this computer. The files are the data of a search program on the breeder's own web
// site; no page is written.

#include "interchange/export/ExportProgress.h"
#include "platform/base/String.h"

class CRecordIterator;
class CWebExportSettings;
class CWnd;

// The files of an export, named from the main file: the others take its name without the extension
// of its file name, so that a folder with a "." in its name never changes where they go.
struct CWebExportFiles
{
    explicit CWebExportFiles(const CString& mainFile);

    CString m_strMain;
    CString m_strIndex;
    CString m_strBreedings;
    CString m_strBreedingIndex;
    CString m_strKeywords;
};

using EWebExportOutcome = EExportOutcome;

// Runs the export of the scope's animals under a progress window that can cancel it. Every file is
// written beside its target and takes its place only once the whole run has been written, so that a
// failure or Cancel leaves the files of an earlier export as they were and no new file behind (the
// pictures are copied, each whole, before the files take their places).
EWebExportOutcome RunWebExport(const CWebExportSettings& settings, CRecordIterator& scope, CWnd* owner);
