#include "records/animals/gui/AnimalCommands.h"

#include "persist/LineBreaks.h"
#include "records/animals/AnimalSchema.h"
#include "records/animals/gui/AddLitterDlg.h"
#include "records/animals/gui/LitterMatesDlg.h"
#include "records/animals/gui/TagRelativesDlg.h"
#include "records/matings/gui/MatingCommands.h"
#include "resources/animal_relatives.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "ui/asks/TextDisplayWnd.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/dialogs/Command.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/RecordTypeCommands.h"

namespace {

CGeneticsAnalysisRunner& AnalysisRunner()
{
    static CGeneticsAnalysisRunner runner = nullptr;
    return runner;
}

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
        const CString title = LoadedString(m_kind.titleId);
        CTextDisplayWnd window(&m_context.doc, TEXTDISPLAY_CLOSE, m_context.parent);
        window.SetCaptionF("%s", LPCTSTR(title));
        window.m_strPrintTitle = title;
        window.m_bPrintTitle = TRUE;
        // The analyses end their lines with a line feed; the text box shows line breaks only as CR LF.
        CString text;
        AddCarriageReturns(text, report);
        window.SetBodyText(text);
        window.DoModal();
    }

private:
    const CRecordCommandContext& m_context;
    CRecord* m_pAnimal;
    const CAnalysisKind& m_kind;
};

BOOL RouteAnimalCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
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
}
