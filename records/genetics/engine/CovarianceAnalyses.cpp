/*
 * Pairs up trait values from a selection of animals and turns them into covariance text. The
 * analysis of relatives runs in stages: it writes a pair of record numbers for each relative found
 * to one temporary file, reduces that file chunk by chunk into a second, loads and deduplicates
 * the rest in memory, then reads the trait of both animals of each pair into a sample. The
 * analysis of two traits needs no files and fills its sample straight from the selection. Both
 * hand the sample to FormatCovarianceStatistics. The helpers return an empty string for success
 * and a finished message otherwise, which the caller passes on unchanged.
 */
#include "records/genetics/engine/CovarianceAnalyses.h"

#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/CovarianceStatistics.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "persist/FileErrorMessage.h"
#include "persist/TempFileName.h"
#include "pictures/BusyProgress.h"
#include "records/animals/OffspringWalks.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/Register.h"
#include "text/NumberText.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

// CRecordPair goes to disk as raw memory through fwrite, so its byte order in the file is that of
// the machine.
static_assert(std::endian::native == std::endian::little, "record pairs are written little-endian");

namespace {

constexpr UINT kCovarianceBusyAnimation = 1505;
constexpr UINT kCovarianceProgressFlags =
    ProgressCancelButton | ProgressBar | ProgressIcon | ProgressSmoothBar | ProgressMessageLine;
constexpr const char* kCovarianceCancelled = "Cancelled\n";
constexpr const char* kInsufficientSamples = "Insufficient samples\n";
constexpr const char* kInsufficientForCovariance = "Insufficient samples to compute covariance\n";

// The progress window, when the user interface makes one; every call is safe without it.
class CCovarianceProgress
{
public:
    CCovarianceProgress(LPCTSTR message, LONGLONG range) : m_pDisplay(CreateBusyProgressDisplay())
    {
        // A display that cannot be shown is dropped here, so the null test in the other methods
        // covers both that case and having no display at all.
        if (m_pDisplay &&
            !m_pDisplay->Show(nullptr, kCovarianceBusyAnimation, "", message, kCovarianceProgressFlags))
            m_pDisplay.reset();
        // The null message keeps the text already given to Show; only the position and the range
        // are set.
        Restart(nullptr, range);
    }
    void Restart(LPCTSTR message, LONGLONG range)
    {
        m_nPosition = 0;
        m_nRange = range;
        if (!m_pDisplay) return;
        if (message) m_pDisplay->SetMessage(message);
        m_pDisplay->SetRange(0, range);
    }
    // Advances by one and lets messages through; whether the user has cancelled.
    bool Step()
    {
        // Without a window there is nobody to cancel, so the answer is false and the loops run to
        // their end.
        if (!m_pDisplay) return false;
        m_pDisplay->SetRange(++m_nPosition, m_nRange);
        m_pDisplay->PumpMessages();
        return m_pDisplay->IsCancelled();
    }

private:
    std::unique_ptr<CProgressDisplay> m_pDisplay;
    LONGLONG m_nPosition = 0;
    LONGLONG m_nRange = 0;
};

CString FileError(int kind, const CTempFileName& name)
{
    return GetFileErrorMessage(kind, name.GetPath(), 0) + "\n";
}

CString InsufficientMemory(size_t bytes)
{
    CString text;
    text.Format("Insufficient memory (%d)\n", int(bytes));
    return text;
}

// Closes the file and reports whether that succeeded; the file is closed in any case.
bool CloseFile(std::FILE*& file)
{
    // Buffered data may reach the disk only at fclose, so a full disk can first show up here; a
    // writer has succeeded only once this returns true. The pointer is cleared even on failure,
    // because a stream may not be used again after fclose.
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    return closed;
}

// The temporary file of pairs, opened in `mode`; null when it has no name or does not open.
std::FILE* OpenPairFile(const CTempFileName& name, const char* mode)
{
    return name.GetPath().IsEmpty() ? nullptr : std::fopen(name.GetPath().ToUtf8().c_str(), mode);
}

// Closes on early returns and drops the result of fclose. That is enough for reading, but a file
// that was written must be released from the holder and closed with CloseFile so that a failure is
// noticed.
struct CFileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using CFileHolder = std::unique_ptr<std::FILE, CFileCloser>;

// Clears the list first, so the caller can reuse one vector for all animals. Children are found
// from the animal itself; sibling kinds go through its father and mother, which are both kNone
// when there is no parent table.
void CollectRelatives(CRegister& animals, const CParentLinkTable* parents, int animal, int kind,
                      std::vector<int>& relatives)
{
    relatives.clear();
    if (kind == kRelativesChildren) {
        CollectOffspring(relatives, animals, animal);
        return;
    }
    const int father = parents ? parents->GetFather(animal) : CParentLinkTable::kNone;
    const int mother = parents ? parents->GetMother(animal) : CParentLinkTable::kNone;
    // Indexed by the relation kind, so its order must follow the enum in the header. Entry 0 only
    // fills the place of kRelativesChildren, which has returned above.
    static constexpr int kModes[] = {
        0, kOffspringOfPair, kOffspringOfEither, kOffspringOfFather, kOffspringOfMother, kOffspringOfOneOnly};
    // Keeps the index inside the table; an unknown kind leaves the list empty and so yields no
    // pairs.
    if (kind < kRelativesFullSiblings || kind > kRelativesHalfSiblings) return;
    CollectOffspringOfPair(relatives, animals, father, mother, CPartialDate(), kModes[kind]);
}

// The trait of animal r when its genotype reads under the section and passes the request.
bool ReadTrait(const CGeneticsConfigParser& section, CRegister& animals, int r,
               const CCovarianceRequest& request, const CCovarianceTrait& trait, double& value)
{
    // The trait is looked at only when the genotype was read; on false the caller must not use the
    // value. The sex is needed for the call alone and is dropped.
    CGenotype genotype;
    int sex = 0;
    return ReadAnimalGenotype(section, animals, r, request.m_nSexFilter, request.m_bIncludeAssumed, genotype,
                              sex) &&
           GetTraitValue(section, genotype, trait, value);
}

CCovarianceTrait MakeTrait(const CGeneticsConfigParser& section, const CString& polygeneName,
                           const CExprNode* expression)
{
    // Gene number 0 stands for no polygene, and GetTraitValue tests for it. The expression is only
    // pointed to, so it must outlive the trait.
    return {polygeneName.IsEmpty() ? 0 : section.FindGene(polygeneName), expression};
}

// The pairs of relatives of each selected animal, smaller record number first, written to the file;
// the message when that fails or is cancelled.
CString WriteRelativePairs(CRegister& animals, CRecordIterator& selection, int kind,
                           CCovarianceProgress& progress, const CTempFileName& name, LONGLONG& written)
{
    // Counts the pairs as written, duplicates included. When siblings 7 and 12 are both selected,
    // each finds the other and the pair (7, 12) is written twice.
    written = 0;
    std::FILE* file = OpenPairFile(name, "wb");
    if (!file) return FileError(FileErrorOpenWrite, name);
    // The result is null when the register's hook is absent or of another type; CollectRelatives
    // accepts that.
    const CParentLinkTable* parents = dynamic_cast<const CParentLinkTable*>(animals.GetHook());
    std::vector<int> relatives;
    for (int r = selection.First(FALSE); r != CRecordIterator::kNoRecord; r = selection.Next()) {
        if (progress.Step()) {
            // The file is a plain pointer here, so each early return has to close it by hand.
            CloseFile(file);
            return kCovarianceCancelled;
        }
        CollectRelatives(animals, parents, r, kind, relatives);
        for (const int relative : relatives) {
            // An animal paired with itself would have equal values on both sides and push the
            // correlation up.
            if (relative == r) continue;
            // The fixed order makes (12, 7) and (7, 12) the same pair, which the removal of
            // duplicates relies on. It also means that value A belongs to the lower record number,
            // not to the parent or the child as such.
            const CRecordPair pair{uint32_t(std::min(r, relative)), uint32_t(std::max(r, relative))};
            if (std::fwrite(&pair, sizeof pair, 1, file) != 1) {
                CloseFile(file);
                return FileError(FileErrorWrite, name);
            }
            ++written;
        }
        animals.ReleaseLoadedClusters(FALSE);
    }
    if (!CloseFile(file)) return FileError(FileErrorClose, name);
    return CString();
}

// Sorts the pairs of the first file chunk by chunk into the second, each chunk without its
// duplicates, so the pairs never need to fit in memory twice over; the new count goes to *count.
CString ReduceInChunks(const CTempFileName& found, const CTempFileName& reduced, LONGLONG& count)
{
    // Only duplicates within one chunk go here. With 120000 pairs the reads give 50000, 50000 and
    // 20000; a pair present in the first and the third chunk is still there twice afterwards, and
    // ReadDistinctPairs removes it.
    std::vector<CRecordPair> chunk;
    try {
        chunk.resize(kRecordPairChunk);
    } catch (const std::bad_alloc&) {
        return InsufficientMemory(sizeof(CRecordPair) * kRecordPairChunk);
    }
    CFileHolder out(OpenPairFile(reduced, "wb"));
    if (!out) return FileError(FileErrorOpenWrite, reduced);
    CFileHolder in(OpenPairFile(found, "rb"));
    if (!in) return FileError(FileErrorOpenRead, found);
    count = 0;
    for (;;) {
        const size_t read = std::fread(chunk.data(), sizeof(CRecordPair), chunk.size(), in.get());
        // A short read means either the end of the file or an error, and only ferror tells them
        // apart.
        if (read < chunk.size() && std::ferror(in.get())) return FileError(FileErrorRead, found);
        // Reached when the number of pairs is an exact multiple of the chunk size: the last full
        // chunk does not end the loop, and the next read finds nothing.
        if (read == 0) break;
        SortRecordPairs(chunk.data(), int(read));
        const int kept = UniqueRecordPairs(chunk.data(), int(read));
        if (std::fwrite(chunk.data(), sizeof(CRecordPair), size_t(kept), out.get()) != size_t(kept))
            return FileError(FileErrorWrite, reduced);
        count += kept;
        if (read < chunk.size()) break;
    }
    // Released first, or the holder would close the stream a second time. The close also has to
    // come before ReadDistinctPairs opens the file, so that everything buffered is there to read.
    std::FILE* closing = out.release();
    if (!CloseFile(closing)) return FileError(FileErrorClose, reduced);
    return CString();
}

CString ReadDistinctPairs(const CTempFileName& reduced, LONGLONG count, std::vector<CRecordPair>& pairs)
{
    try {
        // The count still includes duplicates from different chunks, so this is an upper limit
        // that the resize at the end brings down.
        pairs.resize(size_t(count));
    } catch (const std::bad_alloc&) {
        return InsufficientMemory(sizeof(CRecordPair) * size_t(count));
    }
    CFileHolder in(OpenPairFile(reduced, "rb"));
    if (!in) return FileError(FileErrorOpenRead, reduced);
    // The count is exactly what ReduceInChunks wrote, so a short read is an error even at the end
    // of the file.
    if (std::fread(pairs.data(), sizeof(CRecordPair), pairs.size(), in.get()) != pairs.size())
        return FileError(FileErrorRead, reduced);
    // Sorting everything together brings equal pairs from different chunks side by side, where
    // UniqueRecordPairs can drop them.
    SortRecordPairs(pairs.data(), int(pairs.size()));
    pairs.resize(size_t(UniqueRecordPairs(pairs.data(), int(pairs.size()))));
    return CString();
}

// The estimate line of the relation kind: how much of the correlation between such relatives the
// heritability is; none for all siblings together, whose relationships differ.
CString HeritabilityLine(int kind, double correlation)
{
    // The factor is the inverse of the share of genes such relatives have in common: a half for
    // parent and child and for full siblings, a quarter for half siblings. A correlation of 0.1
    // thus gives 0.2 for children and 0.4 for half siblings. Full siblings can also resemble each
    // other through dominance, hence the broad-sense estimate.
    switch (kind) {
    case kRelativesChildren:
        return "Narrow-sense heritability estimate h2=" + FormatFixedPoint(2 * correlation, 0) + "\n";
    case kRelativesFullSiblings:
        return "Broad-sense heritability estimate H2=" + FormatFixedPoint(2 * correlation, 0) + "\n";
    case kRelativesFatherSide:
    case kRelativesMotherSide:
    case kRelativesHalfSiblings:
        return "Narrow-sense heritability estimate h2=" + FormatFixedPoint(4 * correlation, 0) + "\n";
    default:
        return CString();
    }
}

} // namespace

CString AnalyseCovarianceBetweenRelatives(const CGeneticsConfigParser& genesSection, CRegister& animals,
                                          CRecordIterator& selection, const CCovarianceRequest& request,
                                          int relationKind, const CString& polygeneName,
                                          const CExprNode* expression)
{
    const CCovarianceTrait trait = MakeTrait(genesSection, polygeneName, expression);
    CCovarianceProgress progress("Identifying Relatives...", selection.Count());
    // Both files are private to the process and deleted when the names go, whatever the outcome.
    CTempFileName found, reduced;
    if (!found.CreateFile()) return FileError(FileErrorOpenWrite, found);
    LONGLONG written = 0;
    CString message = WriteRelativePairs(animals, selection, relationKind, progress, found, written);
    if (!message.IsEmpty()) return message;
    // A first check on the raw count. Two copies of a single pair pass it, but they leave one
    // candidate, and the analysis then ends with kInsufficientForCovariance.
    if (written < 2) return kInsufficientSamples;

    progress.Restart("Sorting...", 1);
    if (!reduced.CreateFile()) return FileError(FileErrorOpenWrite, reduced);
    LONGLONG count = 0;
    message = ReduceInChunks(found, reduced, count);
    if (!message.IsEmpty()) return message;
    std::vector<CRecordPair> pairs;
    message = ReadDistinctPairs(reduced, count, pairs);
    if (!message.IsEmpty()) return message;

    progress.Restart("Preparing Data...", LONGLONG(pairs.size()) + 1);
    // One candidate for each distinct pair. Those never set stay unknown, yet they count in the
    // total of the sample size line.
    CCovarianceSample sample(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        // Cancelling is not offered here: the pairs are known and the rest is quick by comparison.
        progress.Step();
        double first = 0.0, second = 0.0;
        // Both animals must pass the sex filter and have the trait; one missing value leaves the
        // whole pair unknown.
        if (ReadTrait(genesSection, animals, int(pairs[i].m_nFirst), request, trait, first) &&
            ReadTrait(genesSection, animals, int(pairs[i].m_nSecond), request, trait, second))
            sample.Set(i, first, second);
        animals.ReleaseLoadedClusters(FALSE);
    }

    progress.Restart("Analysing...", 1);
    progress.Step();
    CCovarianceResult result;
    const CString statistics = FormatCovarianceStatistics(sample, &result);
    if (statistics.IsEmpty()) return kInsufficientForCovariance;
    // With an undefined correlation m_dCorrelation is still 0, and a heritability line would
    // present that as an estimate of 0.
    return result.m_bCorrelationDefined ? statistics + HeritabilityLine(relationKind, result.m_dCorrelation)
                                        : statistics;
}

CString AnalyseCovarianceBetweenTraits(const CGeneticsConfigParser& genesSection, CRegister& animals,
                                       CRecordIterator& selection, const CCovarianceRequest& request,
                                       const CString& polygeneName1, const CExprNode* expression1,
                                       const CString& polygeneName2, const CExprNode* expression2)
{
    const CCovarianceTrait traitA = MakeTrait(genesSection, polygeneName1, expression1);
    const CCovarianceTrait traitB = MakeTrait(genesSection, polygeneName2, expression2);
    const int count = selection.Count();
    // A negative count would become a huge size when converted, so it is raised to 0.
    CCovarianceSample sample(size_t(std::max(count, 0)));
    CCovarianceProgress progress("Preparing Data...", LONGLONG(count) + 1);
    size_t position = 0;
    // The position moves on for animals without values too, so each keeps its own candidate. The
    // bound stops the walk if the selection yields more records than Count() announced, since Set
    // does not check its index.
    for (int r = selection.First(FALSE);
         r != CRecordIterator::kNoRecord && position < sample.GetCandidateCount();
         r = selection.Next(), ++position) {
        if (progress.Step()) return kCovarianceCancelled;
        CGenotype genotype;
        int sex = 0;
        double a = 0.0, b = 0.0;
        // Both traits come from one reading of the genotype, and an animal lacking either of them
        // stays unknown.
        if (ReadAnimalGenotype(genesSection, animals, r, request.m_nSexFilter, request.m_bIncludeAssumed,
                               genotype, sex) &&
            GetTraitValue(genesSection, genotype, traitA, a) &&
            GetTraitValue(genesSection, genotype, traitB, b))
            sample.Set(position, a, b);
        animals.ReleaseLoadedClusters(FALSE);
    }
    progress.Restart("Analysing...", 1);
    progress.Step();
    const CString statistics = FormatCovarianceStatistics(sample);
    return statistics.IsEmpty() ? CString(kInsufficientForCovariance) : statistics;
}
