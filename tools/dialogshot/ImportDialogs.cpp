/*
 * Builds the import windows with sample contents and picks one by its template number. A builder
 * makes a new dialog, sets its members before any window exists, and passes ownership to the
 * caller. Documents, and the import dialogs that a progress or options window is built on, are
 * function-local statics, because the returned dialog outlives the builder's own scope. The
 * progress window needs the most preparation: a sample import is read and counted once, and each
 * later call shows that same run again.
 */
#include "tools/dialogshot/ImportDialogs.h"

#include "interchange/import/ImportChoices.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/gui/ImportClashDlg.h"
#include "interchange/import/gui/ImportCompupedDlg.h"
#include "interchange/import/gui/ImportDatabaseDlg.h"
#include "interchange/import/gui/ImportGedcomDlg.h"
#include "interchange/import/gui/ImportDlg.h"
#include "interchange/import/gui/ImportProgressDlg.h"
#include "interchange/import/gui/ImportRangeDlg.h"
#include "interchange/import/gui/ImportXmlDlg.h"
#include "resources/compuped_import.h"
#include "resources/gedcom_import.h"
#include "resources/imports.h"
#include "resources/own_database_import.h"
#include "resources/xml_import.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tools/dbgen/HerdDatabase.h"

namespace {

// An import of animals that hands over one record of sample values.
class CSampleImportDlg : public CImportDlg
{
public:
    // The base class is constructed before m_options, so during this call it can hold on to the
    // options but must not read them.
    explicit CSampleImportDlg(CHerdDatabase& db)
        : CImportDlg(db.GetDocument(), m_options, kHerdAnimals, 0, nullptr)
    {
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        destination.CopyFrom(source);
    }
    CString OpenSource(LPCTSTR) override { return CString(); }
    void CloseSource(LPCTSTR) override {}
    // Adds six values: four for the animal itself under link 0, and a name each for the father and
    // the mother under their own links. It returns TRUE on each call and leaves the error flag
    // untouched, so this source never runs out and the caller has to decide when to stop.
    BOOL ReadNextRecord(BOOL&) override
    {
        CRegister& animals = *GetRegister();
        const struct
        {
            int linkId;
            int fieldId;
            const char* text;
        } values[] = {
            {0, animal_fields::kName, "Fluffy"},
            {0, animal_fields::kFullTitle, "Grand Champion"},
            {0, animal_fields::kCoatColour, "Golden Agouti"},
            {0, animal_fields::kRegNo, "BCC 12345"},
            {kHerdAnimalFather, animal_fields::kName, "Rex of Meadowbank"},
            {kHerdAnimalMother, animal_fields::kName, "Bella"},
        };
        // The downcast below is unchecked, so the table may list only fields whose items are text
        // fields; a field of another type would make SetText undefined behaviour.
        for (const auto& sample : values) {
            // The parents are animals too.
            auto* value = static_cast<CTextFieldType*>(animals.GetSchema()->CreateFieldItem(sample.fieldId));
            value->SetText(sample.text);
            // The link keeps equal field numbers apart: kName is added three times, as Fluffy for
            // link 0, Rex of Meadowbank for the father and Bella for the mother.
            AddFieldValue(&animals, value, sample.linkId);
        }
        return TRUE;
    }

    CImportOptions m_options;
};

// Record 27 of a run that has added 18 animals and 3 contacts and updated 5 animals.
class CSampleProgressDlg : public CImportProgressDlg
{
public:
    CSampleProgressDlg(CSampleImportDlg& importDlg, CImportPass& pass) : CImportProgressDlg(importDlg, pass)
    {
    }
    // The base class sets up the window first, and only then is the display refreshed from the
    // counts already in the pass. FALSE is the dialog convention for leaving the keyboard focus
    // where it is.
    BOOL OnInitDialog() override
    {
        CImportProgressDlg::OnInitDialog();
        RefreshDisplay();
        return FALSE;
    }
};

std::unique_ptr<CDialog> SampleProgress()
{
    // Each static is built from the one before it, so this order must stay; they are destroyed in
    // reverse, the pass before the dialog and the dialog before the database.
    static CHerdDatabase db;
    static CSampleImportDlg importDlg(db);
    static CImportPass pass(importDlg);
    static bool counted = false;
    // The pass keeps its counts between calls. Without this guard a second call would add another
    // 18, 5 and 3 to them.
    if (!counted) {
        BOOL error = FALSE;
        // This runs for records 1 to 26, each read through the pass and cleared again before the
        // next, so that values do not pile up.
        for (int record = 1; record < 27; ++record) {
            pass.ReadNextImportRecord(error);
            pass.ClearCurrentRecord();
        }
        // The 27th record is read straight from the dialog and not cleared, so its values are
        // still there when the window is drawn.
        importDlg.ReadNextRecord(error);
        // Each record is counted once: the updated animals are others than the added ones.
        for (int i = 0; i < 18; ++i)
            pass.CountAdded(kHerdAnimals, i);
        // The updated ids 100 to 104 stay clear of the added ids 0 to 17. With the three contacts
        // this makes 18 + 5 + 3 = 26, one count for each record already finished.
        for (int i = 0; i < 5; ++i)
            pass.CountUpdated(kHerdAnimals, 100 + i);
        for (int i = 0; i < 3; ++i)
            pass.CountAdded(kHerdContacts, i);
        counted = true;
    }
    return std::make_unique<CSampleProgressDlg>(importDlg, pass);
}

std::unique_ptr<CDialog> SampleClash()
{
    auto dialog = std::make_unique<CImportClashDlg>(nullptr);
    dialog->m_message = "The import record matches the existing record 'GR CH Fluffy'. Do you want the "
                        "imported data merged into it, written over it, ignored, or do you want to "
                        "examine the import record first?";
    dialog->m_nChoice = MergePreferImported;
    dialog->m_bSameForAll = TRUE;
    return dialog;
}

std::unique_ptr<CDialog> SampleRange()
{
    auto dialog = std::make_unique<CImportRangeDlg>(nullptr);
    dialog->m_nStartRecord = 1001;
    dialog->m_nEndRecord = 2000;
    return dialog;
}

// Contacts and animals of a herd's database file.
std::unique_ptr<CDialog> SampleDatabaseImport()
{
    // Static, since the dialog is built on this document and is used after the return. Other
    // builders have databases of their own, so the samples do not share data.
    static CHerdDatabase db;
    auto dialog = std::make_unique<CImportDatabaseDlg>(db.GetDocument(), nullptr);
    dialog->m_options.m_strFileName = "/home/breeder/Meadowbank Herd.cav";
    // The record types are bits of one mask; matings are chosen here as well as contacts and
    // animals.
    dialog->m_options.m_nRecordTypes = kImportContacts | kImportAnimals | kImportMatings;
    return dialog;
}

// Two fields already tied to their tags; the animal fields still available to the left.
std::unique_ptr<CDialog> SampleGedcomImport()
{
    static CHerdDatabase db;
    auto dialog = std::make_unique<CImportGedcomDlg>(db.GetDocument(), nullptr);
    dialog->m_options.m_strFileName = "/home/breeder/Family Tree.ged";
    CString field;
    // The tag path comes first, with a bar between BIRT and the DATE below it, and the number of
    // the field that receives the value follows after the semicolon.
    field.Format("+BIRT|DATE;%d;0;1;1;", animal_fields::kDateOfBirth);
    dialog->m_options.AddField(field);
    field.Format("+NOTE;%d;0;1;1;", animal_fields::kNotes);
    dialog->m_options.AddField(field);
    dialog->m_options.m_bNamesIncludeTitles = 1;
    return dialog;
}

// A Compuped 4 database's animals file.
std::unique_ptr<CDialog> SampleCompupedImport()
{
    static CHerdDatabase db;
    auto dialog = std::make_unique<CImportCompupedDlg>(db.GetDocument(), nullptr);
    dialog->m_options.m_strFileName = "/home/breeder/Old Herd/HERD.CRC";
    return dialog;
}

// The fields mapped: the tag to the tattoo, the user letter and texts to the user fields, the genes
// merged into the genotype, and the contacts' user texts to theirs.
std::unique_ptr<CDialog> SampleCompupedOptions()
{
    static CHerdDatabase db;
    // The options dialog is built on an import dialog that the caller never sees, so that one must
    // be static too, and declared after the database it uses.
    static CImportCompupedDlg importDlg(db.GetDocument(), nullptr);
    auto dialog = std::make_unique<CImportCompupedOptionsDlg>(importDlg);
    dialog->m_options.m_strDefaultCountry = "United Kingdom";
    dialog->m_options.m_nTagField = animal_fields::kTattoo;
    dialog->m_options.m_nMergedGeneField = animal_fields::kGenotype;
    // Index 2 is the third user field. The other elements keep whatever the construction of the
    // dialog left in them.
    dialog->m_options.m_userFields[2] = animal_fields::kCage;
    return dialog;
}

// A file chosen; the options with the contacts and a default country.
std::unique_ptr<CDialog> SampleXmlImport()
{
    static CHerdDatabase db;
    auto dialog = std::make_unique<CImportRURODlg>(db.GetDocument(), nullptr);
    dialog->m_options.m_strFileName = "/home/breeder/Meadowbank Export.xml";
    return dialog;
}

// Needs the same pair of statics as the Compuped options: a database, then the import dialog that
// the options belong to.
std::unique_ptr<CDialog> SampleXmlImportOptions()
{
    static CHerdDatabase db;
    static CImportRURODlg importDlg(db.GetDocument(), nullptr);
    auto dialog = std::make_unique<CImportRUROOptionsDlg>(importDlg);
    dialog->m_options.m_bImportContacts = 1;
    dialog->m_options.m_bIncludeCountryInAddress = 0;
    dialog->m_options.m_strDefaultCountry = "United Kingdom";
    return dialog;
}

} // namespace

// Null is an ordinary answer here: MakeProgramDialog asks this function first and goes on to its
// other builders when it gets null. A new window needs a case here as well as its builder.
std::unique_ptr<CDialog> MakeImportDialog(int nId)
{
    switch (nId) {
    case IDD_IMPORT_PROGRESS:
        return SampleProgress();
    case IDD_IMPORT_CLASH:
        return SampleClash();
    case IDD_IMPORT_RANGE:
        return SampleRange();
    case IDD_IMPORT_OWN_DATABASE:
        return SampleDatabaseImport();
    case IDD_IMPORT_GEDCOM:
        return SampleGedcomImport();
    case IDD_IMPORT_COMPUPED:
        return SampleCompupedImport();
    case IDD_IMPORT_COMPUPED_OPTIONS:
        return SampleCompupedOptions();
    case IDD_IMPORT_XML:
        return SampleXmlImport();
    case IDD_IMPORT_XML_OPTIONS:
        return SampleXmlImportOptions();
    default:
        return nullptr;
    }
}
