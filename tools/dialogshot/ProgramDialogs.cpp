/*
 * Turns a template number into a dialog or a property sheet filled with sample values, and joins
 * the tool's separate builders into one search. For a dialog, four other builders are asked in
 * turn and then a table of maker functions; for a sheet, the style pages come first, then the
 * other builders, and the preferences last. Null from one of those builders means only that the
 * template is not its own, so the search goes on. Dialogs are made anew on each call, while the
 * lists and documents they refer to are statics filled on first use.
 */
#include "tools/dialogshot/ProgramDialogs.h"

#include "platform/base/Array.h"
#include "resources/asks.h"
#include "resources/backups.h"
#include "resources/dialogs_framework.h"
#include "resources/named_lists.h"
#include "resources/preferences.h"
#include "ui/asks/ChoiceDlg.h"
#include "ui/asks/ErrorListDlg.h"
#include "ui/asks/OptionsDlg.h"
#include "ui/asks/TextDisplayWnd.h"
#include "ui/asks/TextEntryDlg.h"
#include "store/document/DatabaseDocument.h"
#include "ui/document/gui/BackupDialogs.h"
#include "ui/document/gui/DatabasePropertiesDlg.h"
#include "store/namedlists/VatCodeKind.h"
#include "ui/schema/gui/ImportTextFieldDlg.h"
#include "ui/config/gui/ListConfigureDialogs.h"
#include "ui/config/gui/ListEntriesDlg.h"
#include "ui/controls/gui/EditTextDlg.h"
#include "ui/dialogs/MessagePromptsDlg.h"
#include "ui/dialogs/MyMessageBoxDlg.h"
#include "ui/prefs/PrefsSheet.h"
#include "ui/prefs/RarelyChangedOptionsDlg.h"
#include "tools/dialogshot/EntryDialogs.h"
#include "tools/dialogshot/GeneticsDialogs.h"
#include "tools/dialogshot/ExportDialogs.h"
#include "tools/dialogshot/ImportDialogs.h"
#include "tools/dialogshot/TextImportDialogs.h"
#include "tools/dialogshot/FormBoxPages.h"
#include "tools/dialogshot/MergeFieldDialogs.h"
#include "tools/dialogshot/MergePartPages.h"
#include "ui/prefs/TerminologyCommand.h"
#include "ui/prefs/TerminologyDlg.h"
#include "ui/styles/gui/StyleSheet.h"
#include "values/StyleOptionTable.h"
#include "resources/value_entry.h"
#include "resources/entry_layout.h"
#include "resources/text_style.h"
#include "resources/select_picture.h"
#include "resources/text_import.h"
#include "ui/pictures/gui/windows/ThumbnailDlg.h"
#include "forms/render/gui/windows/TextStyleDlg.h"

#include <functional>
#include <iterator>
#include <map>

namespace {

// Static because the error list is given the address of this array, which must outlive the call. A
// tab parts the severity from the message in each line.
const CStringArray& SampleProblems()
{
    static CStringArray lines;
    // Filled only while empty, so that further calls do not repeat the lines.
    if (lines.IsEmpty()) {
        lines.Add("Error\tThe sire of 'Hillcrest Amber' was born after her.");
        lines.Add("Warning\t'Rosewood Tansy' has no breed.");
        lines.Add("Warning\t'Saffron' is listed twice in litter 12.");
    }
    return lines;
}

// The 1 and the 2 agree with the one Error line and the two Warning lines of SampleProblems;
// change them together with that list.
std::unique_ptr<CDialog> ErrorList(UINT nFlags)
{
    return std::make_unique<CErrorListDlg>(nullptr, 1, 2, &SampleProblems(), nFlags,
                                           "The pedigree was imported with these problems.", nullptr);
}

// The flags choose between the variants: the makers pass TEXTDISPLAY_OK for the OK templates and
// leave it out for the yes/no ones, with TEXTDISPLAY_WIDE added for the wide ones.
std::unique_ptr<CDialog> TextDisplay(UINT nFlags)
{
    auto dialog = std::make_unique<CTextDisplayWnd>(nullptr, nFlags, nullptr);
    // The caption setter takes a printf-style format, so the text is passed as an argument and a
    // percent sign in it would do no harm.
    dialog->SetCaptionF("%s", "Inbreeding");
    dialog->SetTitle("Inbreeding coefficients:");
    // The lines are parted by carriage return and line feed, as a multi-line edit control expects.
    dialog->SetBodyText("Hillcrest Amber: 12.5%\r\nRosewood Tansy: 3.125%\r\nSaffron: 0%");
    return dialog;
}

std::unique_ptr<CDialog> VerifyPedigree()
{
    auto dialog = std::make_unique<CEditTextDlg>(IDD_VERIFY_PEDIGREE);
    dialog->m_bReadOnly = TRUE;
    dialog->SetText("Sire: Ch. Hillcrest Rufus\r\n    Sire: Hillcrest Amber\r\nDam: Rosewood Tansy");
    return dialog;
}

// Serves both widths of the options dialog; only the template differs.
std::unique_ptr<CDialog> Options(UINT nIDTemplate)
{
    auto dialog = std::make_unique<COptionsDlg>(nIDTemplate);
    dialog->SetCaptionF("%s", "Print Pedigree");
    const char* const texts[] = {"Include the breeder's name", "Include colours and markings",
                                 "Include show awards"};
    // Texts and masks are parallel arrays, so each pass must add to both. The three options get
    // the masks 1, 2 and 4, and a DWORD has room for 32 of them.
    for (int i = 0; i < int(std::size(texts)); ++i) {
        dialog->m_texts.Add(texts[i]);
        dialog->m_masks.Add(DWORD(1) << i);
    }
    // Mask 1 belongs to the first text, so only the breeder's name starts ticked.
    dialog->m_dwChecked = 1;
    return dialog;
}

std::unique_ptr<CDialog> Choice(UINT nIDTemplate)
{
    auto dialog = std::make_unique<CChoiceDlg>(nIDTemplate);
    dialog->m_strPrompt = "Please choose one of the following:";
    // Each element gets the same file name, whichever of them the template's texts use. The loop
    // variable must be a reference, or only copies would be filled.
    for (CString& value : dialog->m_strArg1)
        value = "Herd.cav";
    return dialog;
}

// Four templates share this maker, so the sample prompt and initial text look the same in each of
// them.
std::unique_ptr<CDialog> TextEntry(UINT nIDTemplate)
{
    auto dialog = std::make_unique<CTextEntryDlg>(nIDTemplate);
    dialog->SetCaptionF("%s", "New Colour");
    dialog->m_strPrompt = "Please enter the name of the new colour:";
    dialog->m_strInitial = "Agouti";
    return dialog;
}

// The makers pass -1 for the plain template and 1 for the one with a check box, so this argument
// decides between the two forms.
std::unique_ptr<CDialog> MessageBox(int nShowAgain)
{
    return std::make_unique<CMyMessageBoxDlg>(nullptr, "Would you like to run the tutorial?", "Pellidor",
                                              MB_YESNO | MB_ICONQUESTION, 0, 0, nShowAgain);
}

std::unique_ptr<CDialog> Terminology()
{
    auto dialog = std::make_unique<CTerminologyDlg>();
    FillTerminologyDlg(*dialog);
    return dialog;
}

// The VAT codes with their defaults, as a new database has them.
std::unique_ptr<CDialog> VatCodes()
{
    // Kept between calls because the dialog is built on it. The defaults are added only to an
    // empty list, or each call would add them again.
    static CVatCodeKind codes;
    if (codes.m_items.IsEmpty()) codes.AddDefaults(0);
    auto dialog = std::make_unique<CVatCodesDlg>(codes, 0);
    // Loads the list into the dialog before the window exists.
    LoadNamedList(codes, *dialog, "Standard");
    return dialog;
}

// Takes the template as an argument because the terms and the selector variants show the same four
// colours.
std::unique_ptr<CDialog> ListEntries(UINT nIDTemplate)
{
    auto dialog = std::make_unique<CListEntriesDlg>(nIDTemplate);
    dialog->SetCaptionF("%s", "Colours");
    dialog->m_strSingular = "colour";
    dialog->m_strPlural = "colours";
    for (const char* colour : {"Agouti", "Cream", "Self Black", "Tortoiseshell and White"})
        dialog->m_entries.Add(colour);
    return dialog;
}

// A database of 1,048,576 bytes when it was last written, of 4,200 records.
class CSampleDatabase : public CDatabaseDocument
{
public:
    // The size and the record total are set straight into the members, so no file has to exist at
    // this path. 1048576 is 1024 * 1024, exactly one megabyte.
    CSampleDatabase()
    {
        SetPathName("/home/breeder/Hillcrest Herd.cav");
        m_nFileSize = 1048576;
        m_nTotalRecords = 4200;
    }
};

std::unique_ptr<CDialog> DatabaseProperties()
{
    // The dialog is built on this document and is returned, so the document cannot be a local
    // object.
    static CSampleDatabase database;
    return std::make_unique<CDatabasePropertiesDlg>(database);
}

// The backup-folder dialog as Test Backup shows it: the restore-to folder disabled.
std::unique_ptr<CDialog> TestBackupFolder()
{
    auto dialog = std::make_unique<CRestoreDlg>();
    // The members go by position: the title, the two folders, and last the FALSE that leaves the
    // restore-to folder disabled.
    dialog->m_choice = {"Test Backup Database", "/media/backups", "/home/breeder", FALSE};
    return dialog;
}

std::unique_ptr<CDialog> TextStyle()
{
    auto dialog = std::make_unique<CTextStyleDlg>();
    // One text describes the whole style: the font name, the size, and then the words for weight,
    // capitals and colour.
    dialog->m_style.SetDescription("Times New Roman,14,Bold SmallCaps Dark red");
    return dialog;
}

std::unique_ptr<CDialog> SelectBackup()
{
    // Static and filled once, as the dialog is built on this list and further calls must not
    // repeat the names.
    static CStringArray names;
    if (names.IsEmpty()) {
        for (const char* name : {"Alpha", "beta", "gamma"})
            names.Add(name);
    }
    auto dialog = std::make_unique<CSelectBackupDlg>(names);
    // Must be one of the names above for the dialog to have something to select.
    dialog->m_strChosen = "Alpha";
    return dialog;
}

// A one-line text column of a fixed-width file, in title case through a lookup table; a multi-line
// field's variant (split on, lookup off) is the GUI tests' picture.
std::unique_ptr<CDialog> ImportTextField()
{
    auto dialog = std::make_unique<CImportTextFieldDlg>(nullptr, FALSE);
    // Column and width go with the fixed-width flag: starting at 12 with a width of 30, the field
    // takes up columns 12 to 41.
    dialog->m_nFlags = CFieldItemDlg::kFixedWidth;
    dialog->m_nColumn = 12;
    dialog->m_nWidth = 30;
    // The options are a single comma-separated text with the lookup table's path last; the empty
    // middle part has to stay so that the path keeps its place.
    dialog->m_strOptions = "4,,/home/breeder/breeds.txt";
    return dialog;
}

// Maps a template to the function that makes its dialog. The map holds functions and not dialogs,
// so nothing is constructed until a template is asked for. A function is not told its key, so
// makers shared by several templates get the number again through a lambda. A template listed
// twice would silently keep only one entry.
const std::map<int, std::function<std::unique_ptr<CDialog>()>>& Makers()
{
    static const std::map<int, std::function<std::unique_ptr<CDialog>()>> makers = {
        {IDD_ERROR_LIST, [] { return ErrorList(ERRORLIST_REPORT); }},
        {IDD_ERROR_LIST_TALL, [] { return ErrorList(ERRORLIST_REPORT | ERRORLIST_TALL); }},
        {IDD_ERROR_QUESTION, [] { return ErrorList(ERRORLIST_QUESTION); }},
        {IDD_ERROR_QUESTION_TALL, [] { return ErrorList(ERRORLIST_QUESTION | ERRORLIST_TALL); }},
        {IDD_TEXT_DISPLAY_OK, [] { return TextDisplay(TEXTDISPLAY_OK); }},
        {IDD_TEXT_DISPLAY_YESNO, [] { return TextDisplay(0); }},
        {IDD_TEXT_DISPLAY_OK_WIDE, [] { return TextDisplay(TEXTDISPLAY_OK | TEXTDISPLAY_WIDE); }},
        {IDD_TEXT_DISPLAY_YESNO_WIDE, [] { return TextDisplay(TEXTDISPLAY_WIDE); }},
        {IDD_VERIFY_PEDIGREE, VerifyPedigree},
        {IDD_CHOICE_NEW_DATABASE, [] { return Choice(IDD_CHOICE_NEW_DATABASE); }},
        {IDD_CHOICE_IMPORT_CONFIG, [] { return Choice(IDD_CHOICE_IMPORT_CONFIG); }},
        {IDD_CHOICE_IMPORT_FIELD_ERROR, [] { return Choice(IDD_CHOICE_IMPORT_FIELD_ERROR); }},
        {IDD_CHOICE_UPDATE_BREEDS, [] { return Choice(IDD_CHOICE_UPDATE_BREEDS); }},
        {IDD_OPTIONS, [] { return Options(IDD_OPTIONS); }},
        {IDD_OPTIONS_WIDE, [] { return Options(IDD_OPTIONS_WIDE); }},
        {IDD_TEXT_ENTRY, [] { return TextEntry(IDD_TEXT_ENTRY); }},
        {IDD_TEXT_ENTRY_WIDE, [] { return TextEntry(IDD_TEXT_ENTRY_WIDE); }},
        {IDD_TEXT_ENTRY_NAME, [] { return TextEntry(IDD_TEXT_ENTRY_NAME); }},
        {IDD_TEXT_ENTRY_TALL, [] { return TextEntry(IDD_TEXT_ENTRY_TALL); }},
        {IDD_RARELY_CHANGED_OPTIONS, [] { return std::make_unique<CRarelyChangedOptionsDlg>(); }},
        {IDD_TERMINOLOGY, Terminology},
        {IDD_MESSAGE_PROMPTS, [] { return std::make_unique<CMessagePromptsDlg>(); }},
        {IDD_CONFIGURE_ITEMS, VatCodes},
        {IDD_MESSAGE_BOX, [] { return MessageBox(-1); }},
        {IDD_MESSAGE_BOX_CHECK, [] { return MessageBox(1); }},
        {IDD_LIST_ENTRIES_TERMS, [] { return ListEntries(IDD_LIST_ENTRIES_TERMS); }},
        {IDD_LIST_ENTRIES_SELECTOR, [] { return ListEntries(IDD_LIST_ENTRIES_SELECTOR); }},
        {IDD_BACKUP, [] { return std::make_unique<CBackupDlg>(); }},
        {IDD_DATABASE_PROPERTIES, DatabaseProperties},
        {IDD_RESTORE, TestBackupFolder},
        {IDD_SELECT_BACKUP, SelectBackup},
        {IDD_ENTRY_PROTOTYPES, MakeGenericEntryDialog},
        {IDD_TEXT_STYLE, TextStyle},
        {IDD_SELECT_PICTURE, [] { return std::make_unique<CSelectPictureDlg>(nullptr); }},
        {IDD_IMPORT_TEXT_FIELD, ImportTextField},
    };
    return makers;
}

} // namespace

std::unique_ptr<CDialog> MakeProgramDialog(int nId)
{
    // The separate builders come before the table, so a table entry for a template that one of
    // them handles would never be reached.
    if (std::unique_ptr<CDialog> dialog = MakeImportDialog(nId)) return dialog;
    if (std::unique_ptr<CDialog> dialog = MakeExportDialog(nId)) return dialog;
    if (std::unique_ptr<CDialog> dialog = MakeMergeFieldDialog(nId)) return dialog;
    if (std::unique_ptr<CDialog> dialog = MakeTextImportDialog(nId)) return dialog;
    // The table is the last place to look; a template missing from it gives null.
    const auto maker = Makers().find(nId);
    return maker == Makers().end() ? nullptr : maker->second();
}

// The options a pedigree's names may show, in two groups, as an output offers them.
const CStyleOptionTable& SampleStyleOptions()
{
    static CStyleOptionTable table;
    // The table is static and filled on the first call only; a second filling would double the
    // options.
    if (table.GetCount() > 0) return table;
    // Rows are in display order. A group name is given only in a row that starts a group, and the
    // starting and ending flags enclose a run of rows: the first two form one exclusive choice.
    const struct
    {
        const char* text;
        const char* group;
        DWORD flags;
    } options[] = {
        {"Name", "&Names", STYLE_STARTS_GROUP | STYLE_STARTS_EXCLUSIVE},
        {"Name with titles", nullptr, STYLE_ENDS_EXCLUSIVE},
        {"Registration number", nullptr, 0},
        {"Colour", nullptr, STYLE_STARTS_SUBGROUP},
        {"Breed", nullptr, 0},
        {"Date of birth", "&Dates", STYLE_STARTS_GROUP},
        {"Breeder", nullptr, 0},
    };
    // One slot for each extra text. Only the first is used, to give an option the label Born.
    const LPCTSTR labelled[CStyleOptionTable::kExtraTexts] = {"Born",  nullptr, nullptr,
                                                              nullptr, nullptr, nullptr};
    for (int i = 0; i < int(std::size(options)); ++i) {
        // Option i owns bit i of the first mask, so Name has 1 and Date of birth, at index 5, has
        // 32. The constant is 64 bits wide so that the shift also holds for indexes above 31.
        const ULONGLONG masks[4] = {1ULL << i, 0, 0, 0};
        // Index 5 is the Date of birth row, the only one with the extra texts; inserting a row
        // above it means changing this number and the bit set in StyleSheet.
        table.AddOption(options[i].text, options[i].group, nullptr, masks, options[i].flags,
                        i == 5 ? labelled : nullptr);
    }
    return table;
}

// The style chooser over the sample options, the name chosen, on the page of this template.
std::unique_ptr<CPropertySheet> StyleSheet(int nPageId)
{
    // Bits follow the rows of SampleStyleOptions: 0 is Name and 5 is Date of birth. Bit 1 stays
    // clear because it excludes bit 0.
    CStyleValue value;
    value.SetBit(0, TRUE);
    value.SetBit(5, TRUE);
    auto sheet = std::make_unique<CStyleSheet>(nullptr, SampleStyleOptions(), 0, nullptr, TRUE, value);
    sheet->SetTitle("Sire's Name Style");
    // The layout comes before the search, so that the loop below sees the pages as they will be
    // shown.
    sheet->LayOutPages();
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        // A page of another class gives null from the cast and is passed over.
        const auto* page = dynamic_cast<CMyPropertyPage*>(sheet->GetPage(i));
        if (page && int(page->GetTemplateId()) == nPageId) {
            sheet->SetActivePage(i);
            return sheet;
        }
    }
    // Reached when the layout made no page of this template; the sheet is then freed and the
    // caller gets null.
    return nullptr;
}

std::unique_ptr<CPropertySheet> MakeProgramSheet(int nPageId)
{
    // These three templates are settled here: a null from StyleSheet goes straight back, and no
    // other builder is asked.
    if (nPageId == IDD_STYLE_ADVANCED || nPageId == IDD_STYLE_OPTIONS1 || nPageId == IDD_STYLE_OPTIONS2)
        return StyleSheet(nPageId);
    // Each builder is asked only if those before it gave null, and the first sheet found is
    // returned.
    if (auto entrySheet = MakeGenericEntrySheet(nPageId)) return entrySheet;
    if (auto geneticsSheet = MakeGeneticsSheet(nPageId)) return geneticsSheet;
    if (auto boxSheet = MakeFormBoxSheet(nPageId)) return boxSheet;
    if (auto mergeSheet = MakeMergePartSheet(nPageId)) return mergeSheet;
    if (auto fieldsSheet = MakeMergeFieldsSheet(nPageId)) return fieldsSheet;
    // The preferences sheet is built only after all the others have declined, since it has to
    // exist before its pages can be compared with the template.
    auto sheet = std::make_unique<CPrefsSheet>();
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        const auto* page = dynamic_cast<CMyPropertyPage*>(sheet->GetPage(i));
        if (!page || int(page->GetTemplateId()) != nPageId) continue;
        // Done only for the sheet that will be returned, and before its page is made active.
        sheet->ExchangePages(1);
        sheet->SetActivePage(i);
        return sheet;
    }
    // No page of the preferences matched either, so the template is unknown, and the sheet built
    // for the search is freed on return.
    return nullptr;
}
