#include "records/matings/gui/MatingCommands.h"

#include "platform/base/Array.h"
#include "platform/base/CmdUI.h"
#include "platform/base/MessageMap.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingSchema.h"
#include "records/matings/gui/LitterDateOfBirth.h"
#include "resources/matings.h"
#include "store/document/RecordPosition.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordListIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/UpdateLock.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "ui/entry/LinkCommands.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/RecordViewPlaces.h"

#include <iterator>
#include <memory>

namespace {

CLitterMatesOpener& LitterMatesOpener()
{
    static CLitterMatesOpener opener = nullptr;
    return opener;
}

CTagRelativesOpener& TagRelativesOpener()
{
    static CTagRelativesOpener opener = nullptr;
    return opener;
}

CGeneProbabilityOpener& GeneProbabilityOpener()
{
    static CGeneProbabilityOpener opener = nullptr;
    return opener;
}

// Tag Ancestors and Tag Descendants of the current mating or trial mating: the dialog tags from the
// list's active index, the current record first.
class CTagRelativesCommand : public CCommand
{
public:
    CTagRelativesCommand(const CRecordCommandContext& context, CRecord& record, UINT nId)
        : CCommand(&record, nId), m_context(context)
    {
    }
    BOOL IsEnabled() override
    {
        return TagRelativesOpener() && FindActiveIndexOfView(m_context) && CCommand::IsEnabled();
    }
    void Execute() override
    {
        if (CRecordIndex* active = FindActiveIndexOfView(m_context))
            TagRelativesOpener()(m_nId == ID_MATING_TAG_ANCESTORS, *active, m_context.record,
                                 m_context.parent);
    }

private:
    const CRecordCommandContext& m_context;
};

// Gene Probability Analysis, which needs a loaded genetics configuration besides the list's record.
class CGeneProbabilityCommand : public CCommand
{
public:
    CGeneProbabilityCommand(const CRecordCommandContext& context, CRecord& record)
        : CCommand(&record, ID_MATING_GENE_PROBABILITIES), m_context(context)
    {
    }
    BOOL IsEnabled() override
    {
        return GeneProbabilityOpener() && CheckGeneticsAvailable().IsEmpty() &&
               FindActiveIndexOfView(m_context) && CCommand::IsEnabled();
    }
    void Execute() override
    {
        if (CRecordIndex* active = FindActiveIndexOfView(m_context))
            GeneProbabilityOpener()(m_context.doc, *active, m_context.record, m_context.parent);
    }

private:
    const CRecordCommandContext& m_context;
};

// The commands whose dialogs open from the record list, alike for both types; -1 for another id.
int RouteListDialogCommand(const CRecordCommandContext& context, CRecord* record, UINT nId, int nCode,
                           void* pExtra)
{
    if (nId != ID_MATING_TAG_ANCESTORS && nId != ID_MATING_TAG_DESCENDANTS &&
        nId != ID_MATING_GENE_PROBABILITIES)
        return -1;
    if (!record) return RouteDisabledCommand(nId, nCode, pExtra);
    if (nId == ID_MATING_GENE_PROBABILITIES) {
        CGeneProbabilityCommand command(context, *record);
        return RouteCommandObject(command, nCode, pExtra);
    }
    CTagRelativesCommand command(context, *record, nId);
    return RouteCommandObject(command, nCode, pExtra);
}

// The litter of the current mating, after its date of birth was made complete; the views are told, as
// the dialog may have changed the litter.
class CLitterMatesCommand : public CCommand
{
public:
    CLitterMatesCommand(const CRecordCommandContext& context, CRecord& mating)
        : CCommand(&mating, ID_MATING_LITTER_MATES), m_context(context)
    {
    }
    BOOL IsEnabled() override { return LitterMatesOpener() != nullptr && CCommand::IsEnabled(); }
    void Execute() override
    {
        if (!CompleteLitterDateOfBirth(m_context.doc, m_context.reg, m_context.record,
                                       LitterDateDialog(m_context.parent)))
            return;
        LitterMatesOpener()(m_context.reg, m_context.record, m_context.parent);
        m_context.doc.NotifyViews(nullptr, 1, nullptr);
    }

private:
    const CRecordCommandContext& m_context;
};

// The related-record commands by their selection number (SearchRelatedRecords of each type); 0 where
// the selection has no command.
constexpr CRelatedCommandIds kMatingRelated[] = {
    {ID_MATING_SEARCH_CHILDREN, ID_MATING_TAG_CHILDREN},
    {0, 0}, // the litter for registration only
    {ID_MATING_SEARCH_SAME_FATHER, ID_MATING_TAG_SAME_FATHER},
    {ID_MATING_SEARCH_SAME_MOTHER, ID_MATING_TAG_SAME_MOTHER},
    {ID_MATING_SEARCH_SAME_PARENTS, ID_MATING_TAG_SAME_PARENTS},
    {ID_MATING_SEARCH_TRIALS_SAME_FATHER, ID_MATING_TAG_TRIALS_SAME_FATHER},
    {ID_MATING_SEARCH_TRIALS_SAME_MOTHER, ID_MATING_TAG_TRIALS_SAME_MOTHER},
};
constexpr CRelatedCommandIds kTrialMatingRelated[] = {
    {ID_TRIAL_SEARCH_SAME_PARENTS, ID_TRIAL_TAG_SAME_PARENTS},
    {ID_TRIAL_SEARCH_SAME_FATHER, ID_TRIAL_TAG_SAME_FATHER},
    {ID_TRIAL_SEARCH_SAME_MOTHER, ID_TRIAL_TAG_SAME_MOTHER},
    {ID_TRIAL_SEARCH_TRIALS_SAME_FATHER, ID_TRIAL_TAG_TRIALS_SAME_FATHER},
    {ID_TRIAL_SEARCH_TRIALS_SAME_MOTHER, ID_TRIAL_TAG_TRIALS_SAME_MOTHER},
};

// The father and mother link positions: Set/Change, Details and Go To of each, on F2 and F3.
constexpr UINT kParentLinkFirstId = ID_FATHER_SET;
constexpr UINT kParentLinkLastId = ID_MOTHER_GOTO;

// The entry flags of a mating added from a trial mating: both parent pickers locked, even for a parent
// the trial mating lacks, so that the new mating keeps the pair that was planned.
constexpr int kSameParentsEntryFlags = 3;

// A new mating whose father and mother are the trial mating's, in the mating's entry window.
class CAddMatingWithSameParentsCommand : public CCommand
{
public:
    CAddMatingWithSameParentsCommand(CRecord& trial, CWnd* parent)
        : CCommand(&trial, ID_TRIAL_ADD_MATING), m_trial(trial), m_pParent(parent)
    {
    }
    void Execute() override
    {
        CRegister* trials = m_trial.m_pRegister;
        CRegister* matings =
            trials && trials->GetTable() ? trials->GetTable()->GetAt(kMatingTypeIndex) : nullptr;
        if (!matings || !matings->GetSchema()) return;
        std::vector<std::unique_ptr<CFieldType>> owned;
        CObArray presets;
        AddParentPreset(*matings, trial_mating_fields::kFather, mating_fields::kFather, owned, presets);
        AddParentPreset(*matings, trial_mating_fields::kMother, mating_fields::kMother, owned, presets);
        std::unique_ptr<CUpdateLock> lock;
        matings->AddNewRecord(nullptr, &presets, 0, kSameParentsEntryFlags, m_pParent, &lock, nullptr);
        if (lock) lock->Release();
    }

private:
    // A preset of the mating's link `matingField` to the trial mating's stored parent, when it has one.
    void AddParentPreset(CRegister& matings, int trialField, int matingField,
                         std::vector<std::unique_ptr<CFieldType>>& owned, CObArray& presets)
    {
        const int parent = m_trial.GetFieldInt(trialField, CRegister::kNoRecord, CFieldType::kCurrentValues);
        if (parent == CRegister::kNoRecord) return;
        std::unique_ptr<CFieldType> preset(matings.GetSchema()->CreateFieldItem(matingField));
        auto* link = dynamic_cast<CReferenceFieldType*>(preset.get());
        if (!link) return;
        link->SetRecordNumber(parent);
        presets.Add(link);
        owned.push_back(std::move(preset));
    }

    CRecord& m_trial;
    CWnd* m_pParent;
};

// The commands both types answer alike: the parent links and the related records by the type's table.
// -1 when the id is none of them.
int RouteSharedCommand(const CRecordCommandContext& context, CRecord* record, const CLinkFieldSettings* links,
                       const CRelatedCommandIds* related, int relatedCount, UINT nId, int nCode, void* pExtra)
{
    if (nId >= kParentLinkFirstId && nId <= kParentLinkLastId) {
        if (!record) return RouteDisabledCommand(nId, nCode, pExtra);
        CLinkFieldCommand command(record, nId, links, 2);
        return RouteCommandObject(command, nCode, pExtra);
    }
    if (RouteRelatedRecordCommand(context, related, relatedCount, nId, nCode, pExtra)) return TRUE;
    return -1;
}

BOOL RouteMatingCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    // The mating is pinned while its command runs: a dialog or a search may trim the cache.
    CRecordPtr held;
    if (context.record != CRegister::kNoRecord) held.Bind(&context.reg, context.record);
    const int shared = RouteSharedCommand(context, held.Get(), kMatingLinkSettings, kMatingRelated,
                                          int(std::size(kMatingRelated)), nId, nCode, pExtra);
    if (shared >= 0) return shared;
    if (nId == ID_MATING_LITTER_MATES) {
        if (!held.Get()) return RouteDisabledCommand(nId, nCode, pExtra);
        CLitterMatesCommand command(context, *held.Get());
        return RouteCommandObject(command, nCode, pExtra);
    }
    const int listDialog = RouteListDialogCommand(context, held.Get(), nId, nCode, pExtra);
    return listDialog >= 0 ? listDialog : FALSE;
}

BOOL RouteTrialMatingCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    CRecordPtr held;
    if (context.record != CRegister::kNoRecord) held.Bind(&context.reg, context.record);
    const int shared = RouteSharedCommand(context, held.Get(), kTrialMatingLinkSettings, kTrialMatingRelated,
                                          int(std::size(kTrialMatingRelated)), nId, nCode, pExtra);
    if (shared >= 0) return shared;
    if (nId == ID_TRIAL_ADD_MATING) {
        if (!held.Get()) return RouteDisabledCommand(nId, nCode, pExtra);
        CAddMatingWithSameParentsCommand command(*held.Get(), context.parent);
        return RouteCommandObject(command, nCode, pExtra);
    }
    const int listDialog = RouteListDialogCommand(context, held.Get(), nId, nCode, pExtra);
    return listDialog >= 0 ? listDialog : FALSE;
}

} // namespace

void SetLitterMatesOpener(CLitterMatesOpener opener)
{
    LitterMatesOpener() = opener;
}

void SetTagRelativesOpener(CTagRelativesOpener opener)
{
    TagRelativesOpener() = opener;
}

void SetGeneProbabilityOpener(CGeneProbabilityOpener opener)
{
    GeneProbabilityOpener() = opener;
}

void InstallMatingCommands()
{
    SetRecordTypeCommandRouter(kMatingTypeIndex, RouteMatingCommand);
    SetRecordTypeCommandRouter(kTrialMatingTypeIndex, RouteTrialMatingCommand);
}
