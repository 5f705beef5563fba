/*
 * Plugs the program's own windows, services and document class into hooks kept by the lower
 * libraries, so that those need not name the shell's types. InstallProgramSeams walks the table
 * kInstallers once from top to bottom and calls the function of each entry; most entries name an
 * installer defined elsewhere, while the lambdas set a hook or adapt a signature on the spot.
 * Table order is thus start-up order, and a new seam belongs below whatever it relies on.
 * InstalledSeamNames reads the same table and runs nothing. CProgramUiServices and
 * ReportDocumentError are handed over by the last two entries.
 */
#include "app/gui/ProgramSeams.h"
#include "app/gui/RecentContactMenus.h"
#include "app/gui/FormPrinterInstall.h"

#include "app/DocumentFields.h"
#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "forms/designer/gui/CustomTextDlg.h"
#include "forms/designer/gui/FormCommands.h"
#include "forms/designer/gui/NewFormMessages.h"
#include "forms/render/BracketMarkup.h"
#include "forms/render/DefaultTextStyles.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/DetailsAreas.h"
#include "pedigree/charts/gui/AncestorTreePainter.h"
#include "pedigree/charts/gui/windows/CircularPedigreeConfigPage.h"
#include "pedigree/charts/gui/windows/CircularPedigreeWizard.h"
#include "print/gui/PrintEngineInstall.h"
#include "app/gui/PrinterPaperDlg.h"
#include "store/namedlists/TextStyleKind.h"
#include "forms/render/gui/CentredMarkup.h"
#include "forms/render/gui/windows/TextStyleItem.h"
#include "records/genetics/engine/AnimalRecordGenetics.h"
#include "records/genetics/engine/ExpectedOffspringField.h"
#include "records/genetics/engine/GeneticsFormsInstall.h"
#include "records/genetics/engine/GeneticsStep.h"
#include "records/genetics/engine/GeneticsStore.h"
#include "records/genetics/gui/GeneticsConfigDlg.h"
#include "records/genetics/gui/GeneticsAnalysisRunner.h"
#include "interchange/export/gui/ExportLayoutDlg.h"
#include "interchange/export/gui/ExportTextDlg.h"
#include "interchange/export/gui/ExportWebDlg.h"
#include "interchange/export/gui/ExportXmlDlg.h"
#include "interchange/import/gui/ImportDatabaseDlg.h"
#include "interchange/import/gui/ImportDialogQuestions.h"
#include "interchange/import/gui/ImportCompupedDlg.h"
#include "interchange/import/gui/ImportGedcomDlg.h"
#include "interchange/import/gui/ImportXmlDlg.h"
#include "interchange/textimport/gui/ImportTextFileDlg.h"
#include "interchange/textimport/gui/TextPedigreeImportDlg.h"
#include "lookupfiles/gui/StandardOptionsDlg.h"
#include "pedigree/analysis/AncestorCollection.h"
#include "pedigree/forms/TextPedigreeFormats.h"
#include "pedigree/charts/gui/windows/CoverSheetWizard.h"
#include "pedigree/charts/gui/windows/CustomTextButton.h"
#include "pedigree/charts/gui/windows/DetailsBoxPage.h"
#include "pedigree/charts/gui/windows/PedigreeTreeWizardSheet.h"
#include "pedigree/forms/gui/HtmlPedigreeConfigDlg.h"
#include "pedigree/forms/gui/TextPedigreeConfigDlg.h"
#include "reports/AnimalReportFields.h"
#include "reports/PairReportFields.h"
#include "reports/ReportFormsInstall.h"
#include "persist/UiServices.h"
#include "ui/pictures/gui/PdfPageBitmap.h"
#include "ui/pictures/gui/windows/ThumbnailDlg.h"
#include "records/accounting/gui/AccountingCommands.h"
#include "records/accounting/gui/AccountingEntryInstall.h"
#include "records/accounting/gui/AccountsSetupDlg.h"
#include "records/accounting/gui/AnimalTransferDlg.h"
#include "records/contacts/OwnContacts.h"
#include "records/animals/gui/AnimalCommands.h"
#include "records/animals/gui/AnimalEntrySheet.h"
#include "records/contacts/gui/ContactCommands.h"
#include "records/contacts/gui/ContactEntrySheet.h"
#include "records/contacts/gui/ContactMenuTexts.h"
#include "records/health/gui/HealthCommands.h"
#include "records/health/gui/HealthEntrySheetsInstall.h"
#include "records/diary/gui/AppointmentEntrySheet.h"
#include "records/diary/gui/AppointmentRelatedCommands.h"
#include "records/diary/gui/AppointmentReminderDlg.h"
#include "records/diary/gui/DiaryMenuTexts.h"
#include "records/shows/gui/ShowCommands.h"
#include "records/shows/gui/ShowEntrySheet.h"
#include "records/breedstitles/LookupDatabases.h"
#include "records/breedstitles/gui/LookupDatabaseViews.h"
#include "store/registers/FieldReferences.h"
#include "records/matings/gui/MatingCommands.h"
#include "records/matings/gui/MatingEntrySheet.h"
#include "records/matings/gui/MatingMenuTexts.h"
#include "records/matings/gui/TrialMatingEntrySheet.h"
#include "store/registers/Register.h"
#include "ui/desktop/DesktopServices.h"
#include "pictures/SharedPictureCache.h"
#include "ui/pictures/gui/windows/PicturePreviews.h"
#include "platform/base/Document.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/ConfigImport.h"
#include "store/document/DatabaseRestore.h"
#include "store/document/FormatElements.h"
#include "store/document/NamedListCollection.h"
#include "store/document/TitleHighlightStyles.h"
#include "forms/text/TextFormListType.h"
#include "forms/text/gui/PrintFormDlg.h"
#include "forms/text/gui/SaveFormAsDlg.h"
#include "forms/designer/gui/DocFormView.h"
#include "records/accounting/InvoiceOffer.h"
#include "records/animals/gui/LitterMatePrinting.h"
#include "forms/text/gui/TextFormView.h"
#include "app/gui/MainFrame.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "forms/text/gui/TextFormPropertiesDlg.h"
#include "forms/text/gui/HtmlFormConfigDlg.h"
#include "forms/text/gui/HtmlFormListDlg.h"
#include "forms/text/gui/TextFormWizardDlg.h"
#include "forms/model/DocFormListType.h"
#include "forms/designer/gui/DocFormDesignMode.h"
#include "forms/designer/gui/DocFormWizardDlg.h"
#include "forms/designer/gui/DocFormsOrganiseDlg.h"
#include "forms/designer/gui/PageSetupWindows.h"
#include "forms/designer/gui/FormWizardRunner.h"
#include "ui/document/gui/DatabaseDialogsInstall.h"
#include "store/indexes/RecordIndex.h"
#include "ui/indexes/gui/CustomiseColumnDlg.h"
#include "ui/registers/gui/AdornedOutputFieldDlg.h"
#include "ui/registers/gui/OrganiseItemsDlg.h"
#include "ui/registers/gui/ReportColumnDlg.h"
#include "ui/recordview/ReportLayoutDlg.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "text/TermTable.h"
#include "ui/config/gui/DataFormatDialogs.h"
#include "ui/config/gui/VatCodeDlg.h"
#include "ui/prefs/LogoTextPreview.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/dialogs/DialogPrompts.h"
#include "ui/dialogs/DialogUiServices.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "merge/gui/MergeFieldPartDlg.h"
#include "merge/gui/MergeFieldsPage.h"
#include "merge/gui/MergeFieldsPainter.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/entry/EntryRoadsInstall.h"
#include "ui/entry/RecordPickDlg.h"
#include "ui/views/RecordViewPages.h"
#include "platform/gui/WinApp.h"

namespace {

// The program's answers to the persistence code: its message box, progress windows and wait cursor,
// and the desktop's documents, clipboard and printers.
class CProgramUiServices : public CDialogUiServices
{
public:
    // The six overrides in this class pass their arguments to m_desktop and return its result
    // unchanged; the rest of the service interface is answered by the inherited CDialogUiServices.
    // A change in how the desktop is reached therefore belongs in CDesktopUiServices, not here.
    int OpenWithDesktop(LPCTSTR target, BOOL isAddress) override
    {
        return m_desktop.OpenWithDesktop(target, isAddress);
    }
    // The contents go as a pointer with a size rather than as a string, so zero bytes inside them
    // do not end them early. The memory has to stay readable for the whole size while the call
    // runs.
    int SetClipboardData(CWnd* window, UINT format, const void* data, size_t size) override
    {
        return m_desktop.SetClipboardData(window, format, data, size);
    }
    // Two answers come back, the return value and `present`, and a caller has to look at both
    // before using `data`. The std::string serves as a byte buffer here: it carries its own
    // length, so a zero byte in the middle is ordinary content.
    BOOL GetClipboardData(UINT format, std::string& data, BOOL& present) override
    {
        return m_desktop.GetClipboardData(format, data, present);
    }
    BOOL GetDefaultPrinterEntry(CString& entry) override { return m_desktop.GetDefaultPrinterEntry(entry); }
    // A Windows DEVMODE is binary and may carry the driver's private bytes after its public
    // fields. Whoever takes the buffer has to go by its size(); reading it as text up to the first
    // zero would cut the settings short.
    BOOL GetPrinterDevMode(LPCTSTR printerName, std::string& devMode) override
    {
        return m_desktop.GetPrinterDevMode(printerName, devMode);
    }
    // `devMode` is passed by non-const reference, so the caller's own buffer is the one that may
    // change. Keep a copy beforehand where the earlier settings must survive the edit.
    BOOL EditPrinterDevMode(CWnd* owner, LPCTSTR printerName, std::string& devMode) override
    {
        return m_desktop.EditPrinterDevMode(owner, printerName, devMode);
    }

private:
    // Held by value, so it is built with the services object of the SetUiServices entry and lives
    // as long as that does; the overrides need no null check.
    CDesktopUiServices m_desktop;
};

// Fits the one-argument error reporter of CDocument to the longer message box call. The box has
// only an OK button, so there is no choice to hand back and its result is dropped. It becomes the
// reporter in the last table entry, after the other installers have run.
void ReportDocumentError(const CString& text)
{
    ShowMessageBox(text, nullptr, MB_OK | MB_ICONEXCLAMATION, 0, 0, 0, nullptr);
}

// One step of start-up. `install` is a plain function pointer without parameters or result, so a
// function of another shape has to be wrapped in a lambda, and that lambda may capture nothing or
// it will not convert. With no result to return, a step cannot report failure to the loop that
// runs it.
struct Installer
{
    // A label for InstalledSeamNames only; nothing looks up a function by it. It is typed by hand
    // and need not match the function: the entry "InitPictureCacheLimit" runs
    // CSharedGdiCache::InitLimit. When an entry is renamed or replaced, its label has to be
    // changed separately.
    const char* name;
    void (*install)();
};

// In the order they must run: prompts before the controls that ask them, the save-settings prompt
// before the others.
const Installer kInstallers[] = {
    {"InstallTermSubstitution", InstallTermSubstitution},
    // Before any record type is described: the genetics forms are filed as the types are.
    {"InstallGeneticsForms", InstallGeneticsForms},
    {"InstallReportForms", InstallReportForms},
    {"InstallDialogPrompts", InstallDialogPrompts},
    {"RegisterSaveSettingsPrompt", RegisterSaveSettingsPrompt},
    {"RegisterProgramPrompts", RegisterProgramPrompts},
    {"InstallDialogControls", InstallDialogControls},
    {"InstallFieldDialogs", InstallFieldDialogs},
    {"InstallRecordIndexes", InstallRecordIndexes},
    {"InstallColumnDialogs", InstallColumnDialogs},
    {"InstallNamedListCollections", [] { InstallNamedListCollections(); }},
    {"InstallDatabaseDialogs", InstallDatabaseDialogs},
    {"InstallEntryRoads", InstallEntryRoads},
    {"InstallReplacementChooser", InstallReplacementChooser},
    {"InstallImportDialogQuestions", InstallImportDialogQuestions},
    {"InstallTextFileImport", InstallTextFileImport},
    {"InstallTextPedigreeImport", InstallTextPedigreeImport},
    {"InstallVatCodeEditor", InstallVatCodeEditor},
    {"InstallDataFormatEditor", InstallDataFormatEditor},
    {"InstallRecordViewPages", InstallRecordViewPages},
    {"SetDefaultIndexesMaker", [] { CRegister::SetDefaultIndexesMaker(MakeDefaultIndexes); }},
    {"InstallContactMenuTexts", [] { InstallContactMenuTexts(); }},
    {"InstallContactCommands", InstallContactCommands},
    {"InstallRecentContactMenus", InstallRecentContactMenus},
    {"InstallMatingMenuTexts", [] { InstallMatingMenuTexts(); }},
    {"InstallTrialMatingEntrySheet", InstallTrialMatingEntrySheet},
    {"InstallMatingEntrySheet", InstallMatingEntrySheet},
    {"InstallMatingCommands", InstallMatingCommands},
    {"InstallContactEntryWindow", InstallContactEntryWindow},
    {"InstallDataFormatCheck", InstallDataFormatCheck},
    {"InstallTextPedigreeFormats", InstallTextPedigreeFormats},
    {"InstallDiaryMenuTexts", [] { InstallDiaryMenuTexts(); }},
    {"InstallAppointmentReminderDialog", InstallAppointmentReminderDialog},
    {"InstallAppointmentEntrySheet", InstallAppointmentEntrySheet},
    {"InstallAppointmentCommands", InstallAppointmentCommands},
    {"InstallAncestorCollection", InstallAncestorCollection},
    {"InstallAncestorTreeElement", InstallAncestorTreeElement},
    {"InstallAncestorTreePainter", InstallAncestorTreePainter},
    {"InstallCircularPedigreePages", InstallCircularPedigreePages},
    {"InstallCircularPedigreeWizard", InstallCircularPedigreeWizard},
    {"InstallDetailsAreaGenerator", InstallDetailsAreaGenerator},
    {"InstallCustomFieldDialog", InstallCustomFieldDialog},
    {"InstallReportColumnDialogs", InstallReportColumnDialogs},
    {"InstallReportLayoutDialog", InstallReportLayoutDialog},
    {"InstallReportLayoutsOrganiseDialog", InstallReportLayoutsOrganiseDialog},
    {"InstallExportLayoutDialog", InstallExportLayoutDialog},
    {"InstallTextExportCommand", InstallTextExportCommand},
    {"InstallWebExportDialog", InstallWebExportDialog},
    {"InstallXmlExportDialog", InstallXmlExportDialog},
    {"InstallGeneticsStep", InstallGeneticsStep},
    {"InstallGeneticsStore", InstallGeneticsStore},
    {"InstallAnimalGenetics", InstallAnimalGenetics},
    {"InstallGeneticsConfigDialog", InstallGeneticsConfigDialog},
    {"InstallGeneticsAnalyses",
     [] {
         // Two hooks share this entry, so the name list shows one name for both. Counting the
         // names therefore does not count the hooks that were set.
         SetGeneticsAnalysisRunner(RunGeneticsAnalysis);
         SetGeneProbabilityOpener(OpenGeneProbabilityAnalysis);
     }},
    {"InstallLookupDialogs", InstallLookupDialogs},
    {"InstallLookupDatabases", InstallLookupDatabases},
    {"InstallTitleHighlightRenderer", InstallTitleHighlightRenderer},
    {"InstallFormatElementReader", InstallFormatElementReader},
    {"InstallLookupDatabaseViews", InstallLookupDatabaseViews},
    {"InstallAnimalReportFields", InstallAnimalReportFields},
    {"InstallPairReportFields", InstallPairReportFields},
    {"InstallExpectedOffspringField", InstallExpectedOffspringField},
    {"InstallBracketMarkup",
     [] { SetNameMarkupExpander([](const CString& text) { return ExpandBracketMarkup(text); }); }},
    {"InstallDocumentFieldResolver", InstallDocumentFieldResolver},
    {"InstallColourButtonMarkupDrawer", InstallColourButtonMarkupDrawer},
    {"InstallLogoTextDrawer", [] { SetLogoTextDrawer(DrawCentredMarkupGreyed); }},
    {"InstallDatabaseImport",
     [] {
         // The library asks for a CDatabaseDocument and gets the program's derived class. The
         // return type is spelt out so that the lambda yields a pointer to the base class; each
         // call makes another document, which belongs to the caller through the unique_ptr. The
         // makers for export, backup reading and import sources below follow the same pattern, so
         // a change of document class has to be made in all four.
         SetImportSourceDatabaseMaker(
             [] { return std::unique_ptr<CDatabaseDocument>(new CProgramDatabaseDocument); });
         // Runs after the maker is set, so the import is not installed before there is a way to
         // make its source document.
         InstallDatabaseImport();
     }},
    {"InstallGedcomImport", InstallGedcomImport},
    {"InstallXmlImport", InstallXmlImport},
    {"InstallCompupedImport", InstallCompupedImport},
    {"InstallExportDatabaseMaker",
     [] {
         SetExportDatabaseMaker(
             [] { return std::unique_ptr<CDatabaseDocument>(new CProgramDatabaseDocument); });
     }},
    {"InstallBackupReaderMaker",
     [] {
         // Set apart from the import and export makers although it makes the same class, so the
         // document used for reading backups can be changed alone.
         SetBackupReaderMaker(
             [] { return std::unique_ptr<CDatabaseDocument>(new CProgramDatabaseDocument); });
     }},
    {"InstallImportSourceMaker",
     [] {
         SetImportSourceMaker(
             [] { return std::unique_ptr<CDatabaseDocument>(new CProgramDatabaseDocument); });
     }},
    {"InstallHealthEntrySheets", InstallHealthEntrySheets},
    {"InstallHealthCommands", InstallHealthCommands},
    {"InstallShowEntrySheet", InstallShowEntrySheet},
    {"InstallShowCommands", InstallShowCommands},
    {"InstallAccountingEntrySheet", InstallAccountingEntrySheet},
    {"InstallAccountsSetup", InstallAccountsSetup},
    {"InstallAccountingCommands", InstallAccountingCommands},
    {"InstallAnimalTransfers", InstallAnimalTransfers},
    {"InstallOwnContactsKeeper", [] { CDatabaseDocument::SetOwnContactsKeeper(RefreshOwnContacts); }},
    {"InstallAnimalEntrySheet", InstallAnimalEntrySheet},
    {"InstallPdfPageRenderer", InstallPdfPageRenderer},
    {"InstallPictureChooser", InstallPictureChooser},
    {"InitPictureCacheLimit", CSharedGdiCache::InitLimit},
    {"InstallPicturePreviews", InstallPicturePreviews},
    {"InstallTextFormDialogs",
     [] {
         // These four calls run as one step under a single name; a text form dialog added here
         // does not show in the name list unless it gets an entry of its own.
         InstallTextFormPropertiesDialog();
         InstallTextFormWizard();
         InstallHtmlFormWizard();
         InstallHtmlFormListDialog();
     }},
    {"InstallTextPedigreeConfigDlg", InstallTextPedigreeConfigDlg},
    {"InstallHtmlPedigreeConfigDlg", InstallHtmlPedigreeConfigDlg},
    {"InstallPedigreeTreeWizard", InstallPedigreeTreeWizard},
    {"InstallCoverSheetWizard", InstallCoverSheetWizard},
    {"InstallDetailsBoxPage", InstallDetailsBoxPage},
    {"InstallCustomTextEditor", [] { SetCustomTextEditor(EditCustomTextInDialog); }},
    {"InstallPrintEngine", InstallPrintEngine},
    {"InstallFormPrinterSource", InstallFormPrinterSource},
    {"InstallNamedPromptQueue",
     [] {
         // The main window is looked up when a prompt is queued, not when the hook is installed,
         // so this entry does not need the frame to exist yet.
         SetNamedPromptQueue([](LPCTSTR promptName, LPCTSTR text) {
             // A null main window and one of another class both make the cast give null. The
             // prompt is then dropped without a word to the caller, as the hook returns nothing.
             if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
                 frame->QueueMessage(promptName, text);
         });
     }},
    {"InstallPrinterPaperEditor", InstallPrinterPaperEditor},
    {"InstallPrintFormDialog", [] { SetPrintFormPrompt(PromptPrintForm); }},
    {"InstallSaveFormAsDialog", [] { SetDocFormSaveAsPrompt(PromptSaveFormAs); }},
    {"InstallPrintShownFormDialog", [] { SetDocFormPrintPrompt(PromptPrintShownForm); }},
    {"InstallPrintShownFormNow", [] { SetDocFormPrintNow(PrintShownFormNow); }},
    {"InstallLitterMatePrinting", InstallLitterMatePrinting},
    {"InstallTextStyleDefaults", [] { SetTextStyleDefaultsAdder(AddMissingDefaultTextStyles); }},
    {"InstallTextStyleItems", [] { SetTextStyleItemClass(RUNTIME_CLASS(CTextStyleItem)); }},
    {"InstallDropDownMenuTracker",
     [] {
         // Takes the menu by reference and leaves it with the caller, who filled it. As with the
         // prompt queue, the frame is fetched anew on each call.
         SetDropDownMenuTracker([](CMyPopupMenu& menu) {
             auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
             // Without the main frame there is nothing to place the menu against, so -1 is
             // returned and the menu is not shown. TrackRecentContactMenu answers the same way.
             if (!frame) return -1;
             // Placing comes before tracking, because the call below returns the outcome of the
             // menu and a position set after that would come too late.
             frame->PlaceDropDownMenu(menu);
             return frame->TrackDropDownMenu(menu);
         });
     }},
    {"InstallDocumentFormLists", InstallDocumentFormLists},
    // After the document lists' maker, which it hands the other kinds to.
    {"InstallTextFormLists", InstallTextFormLists},
    {"InstallDocFormWizard", InstallDocFormWizard},
    {"InstallDocFormDesignModeQuery", InstallDocFormDesignModeQuery},
    {"InstallDocFormsOrganiseDialog", InstallDocFormsOrganiseDialog},
    {"InstallPageSetupWindows", InstallPageSetupWindows},
    {"InstallFormItemWizard", InstallFormItemWizard},
    {"InstallMergePartPages", InstallMergePartPages},
    {"InstallMergeFieldsBoxDrawing", InstallMergeFieldsBoxDrawing},
    {"InstallMergeFieldsPage", InstallMergeFieldsPage},
    {"InstallAnimalCommands", InstallAnimalCommands},
    {"SetUiServices",
     [] {
         // Static, because only its address is handed over: a plain local would be gone when the
         // lambda returns. It is built when this entry first runs, not at program load. An
         // installer that needs these services while it installs would have to stand below this
         // entry.
         static CProgramUiServices services;
         SetUiServices(&services);
     }},
    {"SetErrorReporter", [] { CDocument::SetErrorReporter(ReportDocumentError); }},
};

} // namespace

// Later calls return without running anything. An installer must not call this function itself,
// since that would enter the initialisation of `installed` again while it is still under way,
// which C++ leaves undefined.
void InstallProgramSeams()
{
    // The work is done by initialising this static; its value is always true and is not used.
    // Should an installer throw, the static counts as not initialised and the next call starts
    // again from the first entry, so the steps before the failing one would run twice.
    static const bool installed = [] {
        for (const Installer& installer : kInstallers)
            installer.install();
        return true;
    }();
    (void)installed;
}

// Gives the same list whether or not InstallProgramSeams has run, because it comes from the table
// and not from a record of what was called.
const CStringArray& InstalledSeamNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls and later calls cost no copying.
    static const CStringArray names = [] {
        CStringArray list;
        // Positions match the table: index 0 is "InstallTermSubstitution" and index 1
        // "InstallGeneticsForms". A test can therefore check the order as well as the presence of
        // a name.
        for (const Installer& installer : kInstallers)
            list.Add(installer.name);
        return list;
    }();
    return names;
}
