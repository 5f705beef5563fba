/*
 * Runs the view's commands for layouts, field names, the printed report and the text export. The
 * three layout commands share ConfigureLayouts, which looks up the layout last used in the
 * database settings and opens the register's list on it. Reading an export or import layout name
 * and running the text export go through function pointers that other code installs with the
 * setters. While a pointer is null, the name comes out empty and the export stays disabled.
 */
#include "ui/recordview/LayoutCommands.h"

#include "platform/gui/FrameWnd.h"
#include "resources/record_view_output.h"
#include "store/document/DocSettings.h"
#include "store/document/RegisterDatabase.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/RegisterListConfigure.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/PrintReportSettings.h"
#include "ui/schema/gui/FieldNamesDlg.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/PrintReportDlg.h"
#include "ui/recordview/RecordListView.h"
#include "ui/recordview/RecordViewCommands.h"

namespace {

// The three hooks are plain globals, shared by all views, and the last one set wins.
CLayoutNameReader g_exportLayoutName = nullptr;
CLayoutNameReader g_importLayoutName = nullptr;
CTextExportRunner g_textExport = nullptr;

// The settings are kept by record type, so the register's type index selects the text to read. For
// an import the path is GetImportLayout(type), then ReadLastLayoutName, then g_importLayoutName.
CString LastLayoutName(const CRegister& reg, ELayoutSettings kind)
{
    const CDocSettings* settings = DatabaseSettingsOf(&reg);
    // A register without database settings has no last layout; the list then opens with an empty
    // name.
    if (!settings) return CString();
    const int type = reg.GetTypeIndex();
    switch (kind) {
    case ELayoutSettings::Report:
        return ReadLastLayoutName(kind, settings->GetReportLayout(type));
    case ELayoutSettings::Export:
        return ReadLastLayoutName(kind, settings->GetExportLayout(type));
    case ELayoutSettings::Import:
        return ReadLastLayoutName(kind, settings->GetImportLayout(type));
    }
    return CString();
}

// Opens the register's list of layouts on the one last used; the dialog stores what it changes.
void ConfigureLayouts(CRecordListView& view, int list, ELayoutSettings kind)
{
    CRegister& reg = *view.GetRegister();
    // A local copy that ConfigureRegisterList receives; it isn't written back to the settings
    // here.
    CString selected = LastLayoutName(reg, kind);
    ConfigureRegisterList(reg.GetConfigList(list), reinterpret_cast<LPARAM>(&reg), view.GetParentFrame(),
                          selected);
}

// `list` and `kind` must name the same sort of layout, here and in the two classes like it: one
// picks the list to open, the other the setting that names the entry.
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
    // The register is tested because ConfigureLayouts dereferences it at once.
    BOOL IsEnabled() override { return CRecordViewCommand::IsEnabled() && View().GetRegister(); }
    void Execute() override { ConfigureLayouts(View(), CRegister::kExportLayouts, ELayoutSettings::Export); }
};

class CImportLayoutsCommand : public CRecordViewCommand
{
public:
    using CRecordViewCommand::CRecordViewCommand;
    BOOL IsEnabled() override { return CRecordViewCommand::IsEnabled() && View().GetRegister(); }
    void Execute() override { ConfigureLayouts(View(), CRegister::kImportLayouts, ELayoutSettings::Import); }
};

// The export of the view's records through an export layout, with the scope chosen by what is tagged
// and listed. Offered wherever a list is shown: an empty one still writes its heading line.
class CExportTextCommand : public CActiveIndexCommand
{
public:
    using CActiveIndexCommand::CActiveIndexCommand;
    // The hook is tested here because Execute calls it without a test of its own.
    BOOL IsEnabled() override { return g_textExport && CActiveIndexCommand::IsEnabled(); }
    void Execute() override
    {
        // kAutomatic leaves the scope open instead of fixing it to the current record.
        g_textExport(View().GetActiveIndex(), View().GetCurrentRecordNumber(), CRecordIterator::kAutomatic);
    }
};

class CFieldNamesCommand : public CRecordViewCommand
{
public:
    using CRecordViewCommand::CRecordViewCommand;
    BOOL IsEnabled() override
    {
        const CRegister* reg = View().GetRegister();
        // The register is tested before its schema is reached. A record type without user fields
        // has nothing to name, so the command is disabled for it.
        return CRecordViewCommand::IsEnabled() && reg && reg->GetSchema()->m_userFields.GetSize() > 0;
    }
    void Execute() override { ConfigureFieldNames(*View().GetRegister(), View().GetParentFrame()); }
};

} // namespace

CString ReadLastLayoutName(ELayoutSettings kind, LPCTSTR text)
{
    // Report settings are parsed here by their own class, so they need no hook.
    if (kind == ELayoutSettings::Report) {
        CPrintReportSettings settings;
        settings.FromText(text);
        return settings.m_strLayout;
    }
    const CLayoutNameReader reader =
        kind == ELayoutSettings::Import ? g_importLayoutName : g_exportLayoutName;
    // Without an installed reader the text is ignored and the name is empty, the same result as
    // for no layout used yet.
    return reader ? reader(text) : CString();
}

// Report is ignored, as its name isn't read through a hook. Passing null takes a reader out again.
void SetLayoutNameReader(ELayoutSettings kind, CLayoutNameReader reader)
{
    if (kind == ELayoutSettings::Export) g_exportLayoutName = reader;
    if (kind == ELayoutSettings::Import) g_importLayoutName = reader;
}

// A null runner disables the export command at its next update.
void SetTextExportRunner(CTextExportRunner runner)
{
    g_textExport = runner;
}

BOOL RouteLayoutCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra)
{
    // Each case has its own braces because it declares a command object, which lives just long
    // enough to answer this one request.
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
    case ID_EXPORT_TEXT_FILE: {
        CExportTextCommand command(view, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    case ID_CONFIGURE_IMPORT_LAYOUTS: {
        CImportLayoutsCommand command(view, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    // FALSE tells the caller that the id isn't one of these, so it can try elsewhere.
    default:
        return FALSE;
    }
}
