#pragma once
// What became of the import records of a run, each counted once, and what their links did besides:
// the counts of the run's summary, which add up to the import records read.

// Why an import record was neither added nor matched.
enum EImportSkip
{
    kSkippedByUser,       // the Skip button
    kSkippedBeforeRange,  // before the start of the range Add Range was given
    kSkippedWithoutValue, // the reader could give no value of it
    kSkipReasonCount,
};

struct CImportTally
{
    // Import records that added a record.
    int m_nAdded = 0;
    // Import records that changed the record they matched, one that the run itself added included.
    int m_nUpdated = 0;
    // Import records that matched a record and changed nothing, the clash answer to ignore them included.
    int m_nUnchanged = 0;
    // Import records whose key lost letters on its way from the file and matched a record: neither
    // added nor merged, since two different names may have become one.
    int m_nSetAside = 0;
    int m_skipped[kSkipReasonCount] = {};
    // Skip All, or a record after the end of the range Add Range was given: from this import record on
    // the rest of the file was skipped, read no further. 0: the whole file was read.
    int m_nRestSkippedFrom = 0;
    // Records that the links of the import records added, and stored records that the values written
    // through links changed first.
    int m_nLinkAdded = 0;
    int m_nLinkUpdated = 0;

    int GetSkipped() const;
    // The import records accounted for: added, updated, unchanged, set aside or skipped.
    int GetAccounted() const;
    CImportTally& operator+=(const CImportTally& other);
};
