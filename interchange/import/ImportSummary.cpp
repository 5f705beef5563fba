/*
 * Builds the closing texts of a run from its tally and the notes its session gathered. The counts
 * come first, then the skipped header and the source notes, each as a paragraph of its own; the
 * list of single values is made separately and joined on by the caller. A run that changed nothing
 * gets an opening sentence chosen by whether the source gave usable records, followed by the same
 * summary.
 */
#include "interchange/import/ImportSummary.h"

#include "interchange/import/ImportSession.h"
#include "interchange/import/ImportTally.h"
#include "interchange/import/ImportTextFormat.h"
#include "resources/imports.h"

namespace {

// Indexed by EImportSkip, so the order here must follow that enum.
constexpr UINT kSkipReasonIds[kSkipReasonCount] = {
    IDS_IMPORT_SKIPPED_BY_USER, IDS_IMPORT_SKIPPED_BEFORE_RANGE, IDS_IMPORT_SKIPPED_WITHOUT_VALUE};

// The counts of the import records, those of the design first; a kind none fell in is left out.
std::string RecordCounts(const CImportTally& tally)
{
    std::string text = FormatUtf8(IDS_IMPORT_FINAL_RECORDS, tally.GetAccounted()) +
                       FormatUtf8(IDS_IMPORT_FINAL_STATS, tally.m_nUpdated, tally.m_nAdded);
    if (tally.m_nUnchanged > 0) text += FormatUtf8(IDS_IMPORT_FINAL_UNCHANGED, tally.m_nUnchanged);
    if (tally.m_nSetAside > 0) text += FormatUtf8(IDS_IMPORT_FINAL_SET_ASIDE, tally.m_nSetAside);
    if (tally.GetSkipped() > 0) {
        std::string reasons;
        // Builds a comma-separated list of the reasons that occurred; it goes into the skipped
        // sentence as an argument, after the total.
        for (int reason = 0; reason < kSkipReasonCount; ++reason)
            if (tally.m_skipped[reason] > 0)
                reasons += (reasons.empty() ? "" : ", ") +
                           FormatUtf8(kSkipReasonIds[reason], tally.m_skipped[reason]);
        text += FormatUtf8(IDS_IMPORT_FINAL_SKIPPED, tally.GetSkipped(), reasons.c_str());
    }
    if (tally.m_nRestSkippedFrom > 0)
        text += FormatUtf8(IDS_IMPORT_FINAL_REST_SKIPPED, tally.m_nRestSkippedFrom);
    // Link counts stand on a line of their own because they are not part of the accounted total.
    if (tally.m_nLinkAdded > 0 || tally.m_nLinkUpdated > 0)
        text += '\n' + FormatUtf8(IDS_IMPORT_FINAL_THROUGH_LINKS, tally.m_nLinkAdded, tally.m_nLinkUpdated);
    return text;
}

} // namespace

std::string ImportRunSummary(const CImportTally& tally, const CImportSession& session)
{
    std::string text = RecordCounts(tally);
    if (!session.m_strSkippedHeader.IsEmpty())
        text +=
            "\n\n" + FormatUtf8(IDS_IMPORT_HEADER_SKIPPED,
                                CImportValueNotes::Shortened(session.m_strSkippedHeader).ToUtf8().c_str());
    for (const CString& note : session.m_sourceNotes)
        text += "\n\n" + note.ToUtf8();
    return text;
}

std::string ImportRunList(const CImportSession& session)
{
    return session.m_valueNotes.Describe();
}

std::string JoinImportSummary(const std::string& message, const std::string& list)
{
    return list.empty() ? message : message + "\n\n" + list;
}

BOOL ImportGaveRecords(const CImportTally& tally)
{
    // Five records accounted for, all five without a value, give FALSE; if only four lacked one,
    // TRUE. A skipped rest counts by itself, as GetAccounted does not include it.
    return tally.GetAccounted() > tally.m_skipped[kSkippedWithoutValue] || tally.m_nRestSkippedFrom > 0;
}

std::string EmptyImportText(const CImportTally& tally, const CImportSession& session)
{
    std::string text =
        LoadedString(ImportGaveRecords(tally) ? IDS_IMPORT_NOTHING_CHANGED : IDS_IMPORT_EMPTY).ToUtf8();
    // Records without any value still get their summary, here after the message for an empty
    // source.
    if (tally.GetAccounted() > 0 || tally.m_nRestSkippedFrom > 0)
        text += "\n\n" + ImportRunSummary(tally, session);
    return text;
}
