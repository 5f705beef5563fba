// The animal sheet's pages over a database: the title highlight style choosers and their Configure
// dialog, the usual vet picker's lists, the health notes entered without a selection, the registering
// body found in a typed number, and the checks and previews of the picture files.

#include "records/animals/gui/AnimalEntrySheet.h"

#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRegistration.h"
#include "records/contacts/ContactSchema.h"
#include "resources/animal_entry.h"
#include "resources/animal_pages.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/RecordIndex.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "store/namedlists/TitleHighlightStyle.h"
#include "ui/config/gui/NamedItemsDlg.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "text/RegionalSettings.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/dialogs/MessageBoxButtons.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace animal_fields;

namespace {

// The database lists are made for the documents of the fixture.
struct CNamedListsInstalled
{
    // Installing hands back the maker that was in place before, and the destructor puts it back,
    // so the change lasts only as long as this object.
    CNamedListsInstalled() : previous(InstallNamedListCollections()) {}
    ~CNamedListsInstalled() { CDocumentCollection::SetMaker(previous); }
    CDocumentCollection::Maker previous;
};

class AnimalDetailPagesTest : public ::testing::Test
{
protected:
    AnimalDetailPagesTest()
    {
        // These installs need no undoing and run once per process. The named lists are handled by
        // a member instead, because their maker is restored after each test.
        static const bool installed = [] {
            InstallRecordIndexes();
            InstallDialogControls();
            InstallTermSubstitution();
            CreateButtonImages();
            RefreshSystemColours();
            return true;
        }();
        (void)installed;
        contacts.Attach(table, ContactSchema());
        CreateContactDefaultIndexes(contacts);
        animals.Attach(table, AnimalSchema());
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        // Pip's values each serve a test: the lower-case number "cba 77" names a body without one
        // being chosen, the notes give the health page text that could be selected, and the
        // highlight styles are left unset as on an older animal.
        record->SetFieldText(kName, "Pip");
        record->SetFieldFlag(kSex, kSexFemale);
        record->SetFieldText(kRegNo, "cba 77");
        record->SetFieldText(kHealthNotes, "Sneezed in May");
        pip = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    ~AnimalDetailPagesTest() override { AutoDetectRegistry = m_savedDetect; }

    // Runs the full sheet on Pip, acts on it once it shows and ends with OK (Cancel when the OK was
    // refused), the questions answered with `answer`; whether OK closed it.
    bool RunSheet(const std::function<void(CAnimalEntrySheet&)>& act, int answer = IDYES,
                  int entryFlags = animal_entry::kFullSheet)
    {
        // The sheet works on an update copy. The stored record changes only if the sheet ends with
        // OK and the copy is committed below.
        CRecord* copy = animals.BeginUpdate(pip);
        CAnimalEntrySheet sheet(copy, FALSE, entryFlags, "Animal", nullptr);
        CMessageRecorder recorder(answer);
        bool closed = true;
        // Registered before DoModal, which blocks until one of the clicks in here closes the
        // sheet.
        WhenDialogShows([&](CDialog* dialog) {
            auto& shown = *dynamic_cast<CPropertySheet*>(dialog);
            act(sheet);
            ClickButton(&shown, IDOK);
            // The handle is tested first, because a closed sheet may have no window left to ask
            // about its visibility.
            closed = !(shown.m_hWnd && shown.IsWindowVisible());
            // After a refused OK the sheet is still open, and without this Cancel DoModal would
            // not return.
            if (!closed) ClickButton(&shown, IDCANCEL);
        });
        const INT_PTR result = sheet.DoModal();
        // Taken after the sheet has ended, so the list holds the OK's messages first and then
        // whatever the Cancel asked.
        m_messages = recorder.Texts();
        if (result == IDOK)
            animals.CommitUpdate(copy);
        else
            animals.CancelUpdate(copy);
        return closed;
    }
    // Reads the stored record and not an update copy, so it shows a sheet's values only once they
    // were committed.
    CString PipText(int fieldId) { return animals.GetRecord(pip)->GetFieldTextOrDefault(fieldId, "", 0); }

    // Declared before the database, so the maker is in place when the database is built and is
    // restored only after the database is gone.
    CNamedListsInstalled m_lists;
    // The animals belong to a database, whose registering bodies the More page finds.
    CDatabaseDocument database;
    // The database's own table, not a separate one. Attaching the registers to it is what ties the
    // animals to the database's lists.
    CRegisterTable& table = database.GetRegisterTable();
    CRegister contacts;
    CRegister animals;
    int pip = 0;
    std::vector<std::string> m_messages;
    BOOL m_savedDetect = AutoDetectRegistry;
};

TEST_F(AnimalDetailPagesTest, TheStyleChoosersOfferTheDatabasesStylesAndKeepAnOlderAnimalsEmptyStyle)
{
    // The cast relies on the maker installed by m_lists, which makes this list a
    // CNamedListCollection.
    CNamedItemType& styles =
        static_cast<CNamedListCollection*>(database.GetItemType(kTitleHighlightStylesList))->GetList();
    styles.AddDefaults(0);
    // One style beyond the defaults, so the chooser has to take its names from the database and
    // not from a fixed set.
    styles.SetItem("Champion", "Bold Green", CTitleHighlightStyle::kStylePicture);
    int listed = 0;
    CString titleLoaded, additionalLoaded, additionalTyped;
    BOOL buttonsEnabled = FALSE;
    RunSheet([&](CAnimalEntrySheet& sheet) {
        CAnimalGeneralPage2& page = sheet.m_general;
        listed = page.m_titleStyle.m_combo.GetCount();
        page.m_titleStyle.m_combo.GetWindowText(titleLoaded);
        page.m_additionalStyle.m_combo.GetWindowText(additionalLoaded);
        buttonsEnabled = page.GetDlgItem(IDC_ANIMAL_TITLE_STYLE_BUTTON)->IsWindowEnabled() &&
                         page.GetDlgItem(IDC_ANIMAL_TITLE_STYLES)->IsWindowEnabled();
        // Additional titles are typed while their style is still empty, which gives the style
        // "Default". The main titles are not touched, so their style stays empty until it is
        // chosen two lines on.
        page.m_additionalTitles.SetWindowText("TCh");
        page.m_additionalStyle.m_combo.GetWindowText(additionalTyped);
        page.m_titleStyle.m_combo.SelectTextOrEdit("Champion", -1);
        SaveShot(&sheet, "animal_general_page_styles");
    });
    // The count is compared with the list itself, so the check holds whatever number of defaults
    // there is.
    EXPECT_EQ(listed, styles.m_items.GetCount());
    EXPECT_STREQ(titleLoaded, "") << "an older animal's empty style stays the empty name";
    EXPECT_STREQ(additionalLoaded, "");
    EXPECT_STREQ(additionalTyped, "Default");
    EXPECT_TRUE(buttonsEnabled);
    EXPECT_STREQ(PipText(kTitleHighlightStyle), "Champion");
    EXPECT_STREQ(PipText(kAdditionalTitlesHighlightStyle), "Default");

    // Typing into the additional titles leaves a style the user chose as it is, the empty name
    // included once the box holds text.
    RunSheet([&](CAnimalEntrySheet& sheet) {
        CAnimalGeneralPage2& page = sheet.m_general;
        // This second run starts with "TCh" already saved. The style is chosen before the titles
        // change, so a chooser that reset itself on typing would show "Default" instead of "Bold".
        page.m_additionalStyle.m_combo.SelectTextOrEdit("Bold", -1);
        page.m_additionalTitles.SetWindowText("TCh GCh");
        page.m_additionalStyle.m_combo.GetWindowText(additionalTyped);
    });
    EXPECT_STREQ(additionalTyped, "Bold");
}

// A new animal is given the style new titles get where the database keeps it; where it does not, the
// box stays empty, so that OK asks about no style the breeder never chose.
TEST_F(AnimalDetailPagesTest, ANewAnimalTakesTheDefaultStyleOnlyWhereTheDatabaseKeepsIt)
{
    CNamedItemType& styles =
        static_cast<CNamedListCollection*>(database.GetItemType(kTitleHighlightStylesList))->GetList();
    // The order matters: the defaults stay in the database once added, so the pass without them
    // has to come first.
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        if (kept) styles.AddDefaults(0);
        // The transaction stays open while the sheet runs and is ended without being kept, and the
        // record is discarded. Neither pass leaves an animal behind for the other.
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, "Nova");
        record->SetFieldFlag(kSex, kSexFemale);
        CString shown;
        bool closed = false;
        std::vector<std::string> messages;
        {
            // The inner scope ends the sheet before the record it edits is discarded below.
            CAnimalEntrySheet sheet(record, TRUE, animal_entry::kFullSheet, "Animal", nullptr);
            // A question would be answered No and recorded. The empty message list checked below
            // therefore means that nothing was asked.
            CMessageRecorder recorder(IDNO);
            WhenDialogShows([&](CDialog* dialog) {
                sheet.m_general.m_titleStyle.m_combo.GetWindowText(shown);
                ClickButton(dialog, IDOK);
                closed = !(dialog->m_hWnd && dialog->IsWindowVisible());
                if (!closed) ClickButton(dialog, IDCANCEL);
            });
            sheet.DoModal();
            messages = recorder.Texts();
        }
        EXPECT_STREQ(shown, kept ? "Default" : "");
        EXPECT_TRUE(closed);
        EXPECT_EQ(messages, std::vector<std::string>{});
        // "None" is the field's word for no highlight.
        EXPECT_STREQ(record->GetFieldTextOrDefault(kTitleHighlightStyle, "", 0), kept ? "Default" : "None");
        animals.DiscardNewRecord(record);
        EndTableTransaction(table, FALSE, 0, FALSE);
    }
}

TEST_F(AnimalDetailPagesTest, HighlightStylesOpensAtTheTitlesStyleAndTheChooserListsTheStylesAfterOk)
{
    CNamedItemType& styles =
        static_cast<CNamedListCollection*>(database.GetItemType(kTitleHighlightStylesList))->GetList();
    styles.AddDefaults(0);
    int before = 0, after = 0;
    CString openedAt, shown;
    RunSheet(
        [&](CAnimalEntrySheet& sheet) {
            CAnimalGeneralPage& page = sheet.m_simpleGeneral;
            before = page.m_titleStyle.m_combo.GetCount();
            // The style is changed in the box only and not yet saved, so the Configure dialog must
            // open at what the box shows and not at the stored style.
            page.m_titleStyle.m_combo.SelectTextOrEdit("Blue", -1);
            SaveShot(&sheet, "animal_simple_general_page_styles");
            // The nested callback is set before the click, because the click runs the Configure
            // dialog and comes back only when that dialog has closed.
            WhenDialogShows([&](CDialog* shownDialog) {
                auto* configure = dynamic_cast<CNamedItemsDlg*>(shownDialog);
                ASSERT_NE(configure, nullptr);
                openedAt = configure->GetSelectedName();
                // Adds a style in the dialog's own list. The OK takes it over into the database,
                // which is why the chooser then counts one more and the database is modified.
                configure->m_items.SetAt("Gold", "Bold Yellow");
                ClickButton(configure, IDOK);
            });
            ClickButton(&page, IDC_ANIMAL_TITLE_STYLES);
            // Read while the sheet is still open: the chooser has to list the new style at once
            // and keep "Blue" chosen.
            after = page.m_titleStyle.m_combo.GetCount();
            page.m_titleStyle.m_combo.GetWindowText(shown);
        },
        IDYES, animal_entry::kSimplifiedSheet);
    EXPECT_STREQ(openedAt, "Blue");
    EXPECT_EQ(after, before + 1);
    EXPECT_STREQ(shown, "Blue") << "the style the dialog chose";
    EXPECT_TRUE(database.IsModified());
    EXPECT_STREQ(PipText(kTitleHighlightStyle), "Blue");
}

TEST_F(AnimalDetailPagesTest, TheUsualVetListsVetsAndShiftEveryContactAndTheNotesAreEnteredUnselected)
{
    CString validIndex, allIndex;
    int start = -1, end = -1;
    RunSheet([&](CAnimalEntrySheet& sheet) {
        sheet.SetActivePage(&sheet.m_health);
        CAnimalHealthPage& page = sheet.m_health;
        // The picker holds two indexes: the valid one narrows the list to vets, the other covers
        // every contact.
        const auto& indexes = page.m_usualVet.m_field.m_indexes;
        // A missing index leaves the name empty, so the test fails on the comparison below instead
        // of following a null pointer.
        if (indexes.m_pValidIndex) validIndex = indexes.m_pValidIndex->GetName();
        if (indexes.m_pIndex) allIndex = indexes.m_pIndex->GetName();
        page.m_healthNotes.SetFocus();
        // Handles the messages the focus change left waiting, so the selection is read as the user
        // would find it.
        PumpPending();
        page.m_healthNotes.GetSel(start, end);
        SaveShot(&sheet, "animal_health_page");
    });
    EXPECT_STREQ(validIndex, "d-c-vets");
    EXPECT_STREQ(allIndex, "d-uniq");
    EXPECT_EQ(start, end) << "nothing selected";
    EXPECT_STREQ(PipText(kHealthNotes), "Sneezed in May");
}

TEST_F(AnimalDetailPagesTest, TheChoosersListTheDatabasesBodiesAndATypedNumberChoosesOne)
{
    AutoDetectRegistry = TRUE;
    // "CBA" is contained in "ACBA" and comes first in this loop. A search that took any body found
    // inside the number would choose the wrong one for "acba 1234".
    for (LPCTSTR body : {"CBA", "ACBA"})
        static_cast<CNamedListCollection*>(database.GetItemType(kRegisteringBodiesList))
            ->GetList()
            .SetItem(body, "", 0);
    CString loaded, typed, typedAlt, configureCaption;
    int listed = 0;
    BOOL configurable = FALSE;
    RunSheet([&](CAnimalEntrySheet& sheet) {
        sheet.SetActivePage(&sheet.m_more);
        CAnimalMorePage& page = sheet.m_more;
        listed = page.m_regBody.GetCount();
        // Pip's number "cba 77" went in as the page loaded: no body was chosen for it.
        page.m_regBody.GetWindowText(loaded);
        // Typed in lower case, while the list holds "ACBA": the match ignores case and the box
        // takes the list's spelling.
        page.m_regNo.SetWindowText("acba 1234");
        page.m_regBody.GetWindowText(typed);
        // A body the alternate field held is found as well.
        page.m_regBodyAlt.AddString("No. 5 Club");
        // A name with spaces, a full stop and a digit of its own. The body is matched as a whole,
        // not cut at the first space or digit: "no. 5 club 12" gives "No. 5 Club".
        page.m_regNoAlt.SetWindowText("no. 5 club 12");
        page.m_regBodyAlt.GetWindowText(typedAlt);
        SaveShot(&sheet, "animal_more_page");
        configurable = page.GetDlgItem(IDC_ANIMAL_REG_BODIES)->IsWindowEnabled();
        // Closes the Configure dialog as soon as its caption is read. It must be waiting before
        // the click that opens the dialog.
        WhenDialogShows([&](CDialog* configure) {
            configure->GetWindowText(configureCaption);
            ClickButton(configure, IDCANCEL);
        });
        ClickButton(&page, IDC_ANIMAL_REG_BODIES);
    });
    EXPECT_EQ(listed, 2);
    EXPECT_STREQ(loaded, "");
    EXPECT_STREQ(typed, "ACBA");
    EXPECT_STREQ(typedAlt, "No. 5 Club");
    EXPECT_TRUE(configurable);
    EXPECT_NE(std::string(configureCaption).find("Registering Bodies"), std::string::npos)
        << configureCaption;
    // The sheet ended with OK, so the bodies chosen by typing are saved like those picked by hand.
    EXPECT_STREQ(PipText(kRegBody), "ACBA");
    EXPECT_STREQ(PipText(kRegBodyAlt), "No. 5 Club");
}

// A General page whose save was refused (a date that does not read) still chooses the body a typed
// number names: the refused save leaves the page as it found it.
TEST_F(AnimalDetailPagesTest, AfterARefusedSaveATypedNumberStillChoosesItsBody)
{
    AutoDetectRegistry = TRUE;
    static_cast<CNamedListCollection*>(database.GetItemType(kRegisteringBodiesList))
        ->GetList()
        .SetItem("ACBA", "", 0);
    CString typed;
    bool refused = false;
    RunSheet(
        [&](CAnimalEntrySheet& sheet) {
            CAnimalGeneralPage& page = sheet.m_simpleGeneral;
            page.SetDlgItemText(IDC_ANIMAL_DATE_OF_BIRTH, "no date");
            // This first OK comes from the test itself and is refused because of the date. The
            // number is typed only afterwards, into the same open page. The date stays unreadable,
            // so RunSheet's own OK is refused too and its Cancel ends the sheet.
            ClickButton(&sheet, IDOK);
            refused = sheet.IsWindowVisible();
            page.m_regNo.SetWindowText("acba 1234");
            page.m_regBody.GetWindowText(typed);
        },
        IDOK, animal_entry::kSimplifiedSheet);
    EXPECT_TRUE(refused);
    EXPECT_STREQ(typed, "ACBA");
}

TEST_F(AnimalDetailPagesTest, CountriesOfferTheProgramsCountriesStartingAtTheUsersOwn)
{
    std::vector<int> listed;
    std::vector<CString> preferred;
    RunSheet([&](CAnimalEntrySheet& sheet) {
        // A property page gets its controls only when it is first shown, so both pages are
        // activated before their boxes are read. The More page's boxes remain after the switch to
        // the transfer page.
        sheet.SetActivePage(&sheet.m_more);
        sheet.SetActivePage(&sheet.m_transfer);
        for (CMyComboBox* combo : {&sheet.m_more.m_regCountry, &sheet.m_more.m_regCountryAlt,
                                   &sheet.m_transfer.m_importCountry, &sheet.m_transfer.m_exportCountry}) {
            listed.push_back(combo->GetCount());
            preferred.push_back(combo->m_strPreferred);
        }
        // A country the list lacks is kept as typed.
        sheet.m_transfer.m_importCountry.SetWindowText("Peru");
        sheet.m_transfer.m_exportCountry.SelectTextOrEdit("France", -1);
    });
    // One entry for each of the four boxes, all offering 30 countries.
    EXPECT_EQ(listed, std::vector<int>(4, 30));
    for (const CString& country : preferred)
        EXPECT_EQ(country, LocalCountryName());
    EXPECT_STREQ(PipText(kImportFromCountry), "Peru");
    EXPECT_STREQ(PipText(kExportToCountry), "France");
    // The preferred country is only where the list starts. It is not written into an animal whose
    // country was left empty.
    EXPECT_STREQ(PipText(kRegCountry), "") << "an empty country stays empty";
}

TEST_F(AnimalDetailPagesTest, PictureNamesMustBeFilesAndTheirPreviewsFollowTheText)
{
    CScratchFolder folder;
    const CString picture = folder.Path() + "/pip.png";
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The cases below need a picture that can be read, so the test stops here if it cannot be
    // written.
    ASSERT_TRUE(image.save(QString::fromStdString(picture.ToUtf8())));
    const CString missing = folder.Path() + "/gone.png";
    const CString pipe = folder.Pipe("pipe.png");
    // Plain text under a picture's extension, so the check has to look at the content and not at
    // the name.
    const CString notes = folder.Write("notes.png", "not a picture");
    const struct
    {
        CString name;
        int answer;
        bool closed;
        std::string message; // empty: none
        bool preview;
    } cases[] = {
        // The refusals first: once an update was committed, a Cancel asks about losing it.
        {missing, IDNO, false,
         "File '" + std::string(missing) + "' does not exist.\n\nDo you wish to continue?", false},
        {folder.Path(), IDYES, false, "File '" + std::string(folder.Path()) + "' is not a file.", false},
        {pipe, IDYES, false, "File '" + std::string(pipe) + "' is not a file.", false},
        {"/dev/zero", IDYES, false, "File '/dev/zero' is not a file.", false},
        {notes, IDYES, false, "File '" + std::string(notes) + "' is not a picture.", false},
        {picture, IDYES, true, "", true},
        {missing, IDYES, true,
         "File '" + std::string(missing) + "' does not exist.\n\nDo you wish to continue?", false},
    };
    for (const auto& c : cases) {
        BOOL preview = FALSE;
        const bool closed = RunSheet(
            [&](CAnimalEntrySheet& sheet) {
                sheet.SetActivePage(&sheet.m_pictures);
                // The text is set without moving the focus or leaving the page, and the preview is
                // read straight after it, so the preview has to follow each change of the text.
                sheet.m_pictures.SetDlgItemText(IDC_ANIMAL_PICTURE_3, c.name);
                // The previews count from 0, so index 2 belongs to the third picture box.
                preview = sheet.m_pictures.m_previews[2].HasPicture();
                if (preview) SaveShot(&sheet, "animal_pictures_page");
            },
            c.answer);
        EXPECT_EQ(closed, c.closed) << c.name;
        EXPECT_EQ(bool(preview), c.preview) << c.name;
        EXPECT_EQ(m_messages,
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.name;
        // Only an accepted name is saved. That includes the missing file when its question is
        // answered Yes: it closes the sheet and is stored, though it has no preview.
        if (closed) {
            EXPECT_STREQ(PipText(kPictureFileName3), c.name);
        }
    }
    // The simplified General page's one picture has its preview too, and the same checks.
    BOOL before = TRUE, after = FALSE;
    RunSheet(
        [&](CAnimalEntrySheet& sheet) {
            CAnimalGeneralPage& page = sheet.m_simpleGeneral;
            before = page.m_picturePreview.HasPicture();
            page.SetDlgItemText(IDC_ANIMAL_PICTURE, picture);
            after = page.m_picturePreview.HasPicture();
        },
        IDYES, animal_entry::kSimplifiedSheet);
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    EXPECT_STREQ(PipText(kPictureFileName1), picture);
    // The picture saved by the run above has to survive each of these refusals.
    for (const CString& refused : {pipe, folder.Path(), notes}) {
        const bool closed = RunSheet(
            [&](CAnimalEntrySheet& sheet) {
                sheet.m_simpleGeneral.SetDlgItemText(IDC_ANIMAL_PICTURE, refused);
            },
            IDYES, animal_entry::kSimplifiedSheet);
        EXPECT_FALSE(closed) << refused.ToUtf8();
        // The refusal, then the Cancel's question about the update committed before.
        ASSERT_FALSE(m_messages.empty()) << refused.ToUtf8();
        // A position of 0 means the message begins with this text. The text stops at "is not a "
        // so that it fits both endings, a file for the pipe and the folder and a picture for the
        // notes.
        EXPECT_EQ(m_messages[0].find("Picture File Name '" + std::string(refused) + "' is not a "), 0u)
            << m_messages[0];
        EXPECT_STREQ(PipText(kPictureFileName1), picture);
    }
}

} // namespace
