#include "records/animals/gui/AnimalCommands.h"

#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalSchema.h"
#include "records/animals/gui/AddLitterDlg.h"
#include "records/animals/gui/LitterMatesDlg.h"
#include "records/animals/gui/TagRelativesDlg.h"
#include "records/contacts/OwnContacts.h"
#include "records/matings/gui/MatingCommands.h"
#include "resources/animal_commands.h"
#include "resources/animal_litters.h"
#include "resources/animal_relatives.h"
#include "resources/shows.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/AssociatedRecord.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "ui/asks/ReportTextWindow.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/dialogs/Command.h"
#include "ui/entry/LinkCommands.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/RecordTypeCommands.h"

#include <iterator>

namespace {

CGeneticsAnalysisRunner& AnalysisRunner()
{
    static CGeneticsAnalysisRunner runner = nullptr;
    return runner;
}

CAnimalTransferRoad& TransferRoad()
{
    static CAnimalTransferRoad road = nullptr;
    return road;
}

// Record Purchase and Record Sale of the current animal: the purchase of an animal someone else owns,
// the sale of one the user owns.
class CAnimalTransferCommand : public CCommand
{
public:
    CAnimalTransferCommand(const CRecordCommandContext& context, UINT nId)
        : CCommand(&context.reg, nId), m_context(context)
    {
    }
    BOOL IsEnabled() override
    {
        if (!CCommand::IsEnabled() || !TransferRoad() || m_context.record == CRegister::kNoRecord)
            return FALSE;
        CRecordPtr held(&m_context.reg, m_context.record);
        auto* animal = dynamic_cast<CAnimalRecord*>(held.Get());
        if (!animal) return FALSE;
        // Before the user has entered a name of their own no animal is theirs to sell: the sale is
        // offered all the same, and says what it needs.
        if (IsSale()) return animal->CanRecordSale() || (!HasOwnNames() && animal->CanRecordPurchase());
        return animal->CanRecordPurchase();
    }
    void Execute() override
    {
        TransferRoad()(m_context.reg, m_context.record, IsSale(), m_context.parent);
        m_context.doc.NotifyViews(nullptr);
    }

private:
    BOOL IsSale() const { return m_nId == ID_ANIMAL_RECORD_SALE; }

    const CRecordCommandContext& m_context;
};

// Add Litter of a given animal, its father or mother preset; the document's own Add Litter serves a
// list without a current animal.
class CAddLitterOfAnimalCommand : public CCommand
{
public:
    CAddLitterOfAnimalCommand(const CRecordCommandContext& context, UINT nId)
        : CCommand(&context.reg, nId), m_context(context)
    {
    }
    void Execute() override { RunAddLitterOfAnimal(m_context.doc, m_context.record, m_context.parent); }

private:
    const CRecordCommandContext& m_context;
};

struct CAnalysisKind
{
    UINT command;
    int scopeKind;
    UINT titleId;
};
constexpr CAnalysisKind kAnalyses[] = {
    {ID_ANIMAL_GENE_FREQUENCY, CRecordIterator::kAutomatic, IDS_REPORT_GENE_FREQUENCY},
    {ID_ANIMAL_GENE_PROBABILITY, CRecordIterator::kAutomatic, IDS_REPORT_GENE_PROBABILITY},
    {ID_ANIMAL_COVARIANCE_RELATIVES, CRecordIterator::kAutomatic, IDS_REPORT_COVARIANCE_RELATIVES},
    {ID_ANIMAL_COVARIANCE_TRAITS, CRecordIterator::kAllListed, IDS_REPORT_COVARIANCE_TRAITS},
};

// Tag Ancestors and Tag Descendants: the current animal of the list is the first choice.
class CTagRelativesCommand : public CCommand
{
public:
    CTagRelativesCommand(const CRecordCommandContext& context, UINT nId)
        : CCommand(&context.reg, nId), m_context(context)
    {
    }
    BOOL IsEnabled() override { return CCommand::IsEnabled() && FindActiveIndexOfView(m_context); }
    void Execute() override
    {
        if (CRecordIndex* active = FindActiveIndexOfView(m_context))
            OpenTagRelativesDlg(m_nId == ID_ANIMAL_TAG_ANCESTORS, *active, m_context.record,
                                m_context.parent);
    }

private:
    const CRecordCommandContext& m_context;
};

// A genetics analysis: its options dialog and run through the installed runner, then the report.
class CGeneticsAnalysisCommand : public CCommand
{
public:
    CGeneticsAnalysisCommand(const CRecordCommandContext& context, CRecord* animal, const CAnalysisKind& kind)
        : CCommand(animal, kind.command), m_context(context), m_pAnimal(animal), m_kind(kind)
    {
    }
    BOOL IsEnabled() override
    {
        return AnalysisRunner() && CCommand::IsEnabled() && m_pAnimal &&
               m_pAnimal != m_context.reg.GetPrototype() && FindActiveIndexOfView(m_context);
    }
    void Execute() override
    {
        CRecordIndex* active = FindActiveIndexOfView(m_context);
        CString report;
        if (!active ||
            !AnalysisRunner()(m_nId, *active, m_context.record, m_kind.scopeKind, report, m_context.parent))
            return;
        ShowReportText(&m_context.doc, LoadedString(m_kind.titleId), report, m_context.parent);
    }

private:
    const CRecordCommandContext& m_context;
    CRecord* m_pAnimal;
    const CAnalysisKind& m_kind;
};

// A new record of another type that names the animal, in that type's entry window, its link to the
// animal fixed by the entry flags. A mating or trial mating takes a female as its mother and any
// other animal as its father; a vaccination or vet record also names the animal's usual vet.
struct CAssociatedRecordKind
{
    UINT command;
    int typeIndex;
    int linkFieldId;
    int entryFlags;
    // For a female: the mother's field and flags; 0 for a type without one.
    int motherFieldId;
    int motherEntryFlags;
    // The vet's field, preset to the animal's usual vet; 0 for none.
    int vetFieldId;
};
constexpr CAssociatedRecordKind kAssociatedRecordKinds[] = {
    {ID_ANIMAL_ADD_MATING, 2, 130, 1, 131, 2, 0},          {ID_ANIMAL_ADD_TRIAL_MATING, 4, 287, 1, 288, 2, 0},
    {ID_ANIMAL_ADD_VACCINATION, 3, 229, 1, 0, 0, 230},     {ID_ANIMAL_ADD_VET_RECORD, 5, 244, 1, 0, 0, 245},
    {ID_ANIMAL_ADD_APPOINTMENT, 6, 275, 1, 0, 0, 0},       {ID_ANIMAL_ADD_ACCOUNTING, 7, 300, 1, 0, 0, 0},
    {ID_ANIMAL_ADD_SHOW_RECORD, 8, 154, 1048576, 0, 0, 0},
};

constexpr int kFemale = 0;
constexpr int kShowRegister = 8;

class CAddAssociatedRecordCommand : public CCommand
{
public:
    CAddAssociatedRecordCommand(CRecord* animal, const CAssociatedRecordKind& kind, CWnd* parent)
        : CCommand(animal, kind.command), m_pAnimal(animal), m_kind(kind), m_pParent(parent)
    {
    }
    BOOL IsEnabled() override
    {
        if (!CCommand::IsEnabled() || !m_pAnimal || m_pAnimal == m_pAnimal->m_pRegister->GetPrototype())
            return FALSE;
        // The pair needs to know which side the animal takes.
        if (m_kind.motherFieldId && m_pAnimal->IsFieldEmpty(animal_fields::kSex, CFieldType::kCurrentValues))
            return FALSE;
        return CanAddAssociatedRecord(*m_pAnimal, m_kind.typeIndex, m_kind.linkFieldId);
    }
    void Execute() override
    {
        int field = m_kind.linkFieldId;
        int flags = m_kind.entryFlags;
        if (m_kind.motherFieldId &&
            m_pAnimal->GetFieldInt(animal_fields::kSex, -1, CFieldType::kCurrentValues) == kFemale) {
            field = m_kind.motherFieldId;
            flags = m_kind.motherEntryFlags;
        }
        const int vet = m_kind.vetFieldId
                            ? m_pAnimal->GetFieldInt(animal_fields::kUsualVet, CRegister::kNoRecord,
                                                     CFieldType::kCurrentValues)
                            : CRegister::kNoRecord;
        AddAssociatedRecord(*m_pAnimal, m_kind.typeIndex, field, flags, 0, m_pParent, m_kind.vetFieldId, vet);
    }

private:
    CRecord* m_pAnimal;
    const CAssociatedRecordKind& m_kind;
    CWnd* m_pParent;
};

// The related-record commands by their selection number (CAnimalRecord::SearchRelatedRecords).
constexpr CRelatedCommandIds kRelatedCommands[] = {
    {ID_ANIMAL_SEARCH_DESCENDANTS, ID_ANIMAL_TAG_DIRECT_DESCENDANTS},
    {ID_ANIMAL_SEARCH_FATHER_SIDE, ID_ANIMAL_TAG_FATHER_SIDE},
    {ID_ANIMAL_SEARCH_MOTHER_SIDE, ID_ANIMAL_TAG_MOTHER_SIDE},
    {ID_ANIMAL_SEARCH_FULL_SIBLINGS, ID_ANIMAL_TAG_FULL_SIBLINGS},
    {ID_ANIMAL_SEARCH_LITTER, ID_ANIMAL_TAG_LITTER},
    {ID_ANIMAL_SEARCH_SHOW_RECORDS, ID_ANIMAL_TAG_SHOW_RECORDS},
    {ID_ANIMAL_SEARCH_VACCINATIONS, ID_ANIMAL_TAG_VACCINATIONS},
    {ID_ANIMAL_SEARCH_VET_RECORDS, ID_ANIMAL_TAG_VET_RECORDS},
    {ID_ANIMAL_SEARCH_MATINGS, ID_ANIMAL_TAG_MATINGS},
    {ID_ANIMAL_SEARCH_TRIAL_MATINGS, ID_ANIMAL_TAG_TRIAL_MATINGS},
    {ID_ANIMAL_SEARCH_APPOINTMENTS, ID_ANIMAL_TAG_APPOINTMENTS},
    {ID_ANIMAL_SEARCH_ACCOUNTING, ID_ANIMAL_TAG_ACCOUNTING},
};

BOOL RouteAnimalCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    if (nId == ID_ANIMAL_RECORD_PURCHASE || nId == ID_ANIMAL_RECORD_SALE) {
        CAnimalTransferCommand command(context, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    if (nId == ID_ANIMAL_ADD_LITTER && context.record != CRegister::kNoRecord) {
        CAddLitterOfAnimalCommand command(context, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    // The Show Records Wizard of the animal's Tools menu works on the show records, as from their list.
    if (nId == ID_SHOW_RECORDS_WIZARD) {
        CRegister* shows = context.reg.GetSiblingRegister(kShowRegister);
        if (!shows) return RouteDisabledCommand(nId, nCode, pExtra);
        const CRecordCommandContext showContext{context.doc, *shows, CRegister::kNoRecord, context.places,
                                                context.parent};
        return RouteRecordTypeCommand(showContext, nId, nCode, pExtra);
    }
    if (nId >= kLinkCommandFirstId && nId <= kLinkCommandLastId) {
        // Without a current animal the type's prototype receives the command, which disables it.
        CRecordPtr held;
        if (context.record != CRegister::kNoRecord) held.Bind(&context.reg, context.record);
        CRecord* owner = held.Get() ? held.Get() : context.reg.GetPrototype();
        CLinkFieldCommand command(owner, nId, kAnimalLinkSettings, 4);
        return RouteCommandObject(command, nCode, pExtra);
    }
    for (const CAssociatedRecordKind& kind : kAssociatedRecordKinds) {
        if (kind.command != nId) continue;
        // The animal is pinned while the new record's entry window is open: it may trim the cache.
        CRecordPtr held;
        if (context.record != CRegister::kNoRecord) held.Bind(&context.reg, context.record);
        CAddAssociatedRecordCommand command(held.Get(), kind, context.parent);
        return RouteCommandObject(command, nCode, pExtra);
    }
    if (RouteRelatedRecordCommand(context, kRelatedCommands, int(std::size(kRelatedCommands)), nId, nCode,
                                  pExtra))
        return TRUE;
    if (nId == ID_ANIMAL_TAG_ANCESTORS || nId == ID_ANIMAL_TAG_DESCENDANTS) {
        CTagRelativesCommand command(context, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    for (const CAnalysisKind& kind : kAnalyses) {
        if (kind.command != nId) continue;
        // The animal is pinned while its command runs: the dialogs and the analysis may trim the cache.
        CRecordPtr held;
        if (context.record != CRegister::kNoRecord) held.Bind(&context.reg, context.record);
        CGeneticsAnalysisCommand command(context, held.Get(), kind);
        return RouteCommandObject(command, nCode, pExtra);
    }
    return FALSE;
}

} // namespace

void SetAnimalTransferRoad(CAnimalTransferRoad road)
{
    TransferRoad() = road;
}

void SetGeneticsAnalysisRunner(CGeneticsAnalysisRunner runner)
{
    AnalysisRunner() = runner;
}

BOOL GetGeneticsAnalysisKind(UINT nId, int& scopeKind, UINT& titleId)
{
    for (const CAnalysisKind& kind : kAnalyses) {
        if (kind.command != nId) continue;
        scopeKind = kind.scopeKind;
        titleId = kind.titleId;
        return TRUE;
    }
    return FALSE;
}

void InstallAnimalCommands()
{
    SetRecordTypeCommandRouter(kAnimalTypeIndex, RouteAnimalCommand);
    SetTagRelativesOpener(OpenTagRelativesDlg);
    SetLitterMatesOpener(OpenMatingLitterMates);
    CRegistersDocument::SetAddLitterRoad([](CRegistersDocument& doc) { RunAddLitter(doc, nullptr); });
    RegisterMenuTexts(IDR_ANIMAL_RELATIVES_MENU);
    RegisterMenuTexts(IDR_ANIMAL_COMMANDS_MENU);
}
