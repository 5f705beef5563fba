#include "ui/recordview/LayoutCommands.h"

#include "persist/CommaText.h"
#include "resources/record_view_output.h"
#include "store/document/DocSettings.h"
#include "store/document/RegisterDatabase.h"
#include "store/registers/Register.h"
#include "store/registers/dialogs/RegisterListConfigure.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/PrintReportSettings.h"
#include "store/schema/dialogs/FieldNamesDlg.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/PrintReportDlg.h"
#include "ui/recordview/RecordListView.h"
#include "ui/recordview/RecordViewCommands.h"

namespace {

// How each settings text is laid out: its version letter, its number of entries, where the layout
// name stands and which entries must read as numbers.
struct SLayoutSettingsForm
{
    LPCTSTR version;
    int entries;
    int nameEntry;
    int firstNumber;
};

// Export: "a", the layout, a second name and a number. The report's are the Print Report dialog's.
constexpr SLayoutSettingsForm kExportForm = {"a", 4, 1, 3};

CString LastLayoutName(const CRegister& reg, ELayoutSettings kind)
{
    const CDocSettings* settings = DatabaseSettingsOf(&reg);
    if (!settings) return CString();
    const int type = reg.GetTypeIndex();
    return ReadLastLayoutName(kind, kind == ELayoutSettings::Report ? settings->GetReportLayout(type)
                                                                    : settings->GetExportLayout(type));
}

// Opens the register's list of layouts on the one last used; the dialog stores what it changes.
void ConfigureLayouts(CRecordListView& view, int list, ELayoutSettings kind)
{
    CRegister& reg = *view.GetRegister();
    CString selected = LastLayoutName(reg, kind);
    ConfigureRegisterList(reg.GetConfigList(list), reinterpret_cast<LPARAM>(&reg), view.GetParentFrame(),
                          selected);
}

class CReportLayoutsCommand : public CSelectedRecordCommand
{
public:
    using CSelectedRecordCommand::CSelectedRecordCommand;
    void Execute() override { ConfigureLayouts(View(), CRegister::kReportLayouts, ELayoutSettings::Report); }
};

// Enabled as the filters allow; a view without a record type has no layouts to show.
class CPrintReportCommand : public CSelectedRecordCommand
{
public:
    using CSelectedRecordCommand::CSelectedRecordCommand;
    void Execute() override
    {
        // The dialog offers the current record, the tagged records and the listed ones.
        PromptPrintReport(View().GetParentFrame(), *View().GetActiveIndex(), View().GetCurrentRecordNumber(),
                          1);
    }
};

class CExportLayoutsCommand : public CRecordViewCommand
{
public:
    using CRecordViewCommand::CRecordViewCommand;
    BOOL IsEnabled() override { return CRecordViewCommand::IsEnabled() && View().GetRegister(); }
    void Execute() override { ConfigureLayouts(View(), CRegister::kExportLayouts, ELayoutSettings::Export); }
};

class CFieldNamesCommand : public CRecordViewCommand
{
public:
    using CRecordViewCommand::CRecordViewCommand;
    BOOL IsEnabled() override
    {
        const CRegister* reg = View().GetRegister();
        return CRecordViewCommand::IsEnabled() && reg && reg->GetSchema()->m_userFields.GetSize() > 0;
    }
    void Execute() override { ConfigureFieldNames(*View().GetRegister(), View().GetParentFrame()); }
};

} // namespace

CString ReadLastLayoutName(ELayoutSettings kind, LPCTSTR text)
{
    if (kind == ELayoutSettings::Report) {
        CPrintReportSettings settings;
        settings.FromText(text);
        return settings.m_strLayout;
    }
    const SLayoutSettingsForm& form = kExportForm;
    CStringArray entries;
    if (!text || !DecodeStringList(text, entries) || entries.GetSize() != form.entries ||
        entries[0] != form.version)
        return CString();
    for (int n = form.firstNumber; n < form.entries; ++n) {
        int number = 0;
        if (!TextToInt(entries[n], number)) return CString();
    }
    return entries[form.nameEntry];
}

BOOL RouteLayoutCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra)
{
    switch (nId) {
    case ID_CONFIGURE_REPORT_LAYOUTS: {
        CReportLayoutsCommand command(view, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    case ID_CONFIGURE_EXPORT_LAYOUTS: {
        CExportLayoutsCommand command(view, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    case ID_CONFIGURE_FIELD_NAMES: {
        CFieldNamesCommand command(view, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    case ID_TOOLS_PRINT_REPORT: {
        CPrintReportCommand command(view, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    // No record type keeps import layouts yet, and the text export dialog is still to come: until it
    // is, their items stay grey.
    case ID_CONFIGURE_IMPORT_LAYOUTS:
    case ID_EXPORT_TEXT_FILE:
        return RouteDisabledCommand(nId, nCode, pExtra);
    default:
        return FALSE;
    }
}
