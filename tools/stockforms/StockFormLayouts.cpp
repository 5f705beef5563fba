/*
 * Builds the stored text of the stock forms for animals, matings and trial matings. A layout
 * function such as Pedigree or MatingCertificate fills a CFormBuilder with settings and boxes
 * measured in percent of the page and then asks it for the text, while Analysis does the same with
 * a CDocForm of its own holding one box. The three public functions gather these texts in a
 * vector, and Numbered names each one after its place there, so the order of the lists decides the
 * file names. Boxes are stored in the order they are added, which CFormBuilder::Last and the
 * functions that adjust a box after adding it depend on.
 */
#include "StockFormLayouts.h"

#include "AnalysisMarkup.h"
#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "persist/CommaText.h"

#include <memory>

namespace {

constexpr LPCTSTR kPortrait = "Default-Portrait";
constexpr LPCTSTR kLandscape = "Default-Landscape";
// Indexes into the style, text and justification arrays of a box's text areas. LargeTitlePedigree
// also uses kNorth as the position of the text within a contents box.
constexpr int kNorth = 1;
constexpr int kCentre = 0;

// These relative paths must match the names in the StockPictures table letter for letter, as that
// table decides which picture files are written.
constexpr LPCTSTR kCopperplateLogo = "DecorativeText\\PedigreeCertificate\\TwoLine\\Fancy-01.pvg";
constexpr LPCTSTR kWatermark = "SamplePictures\\SampleWatermark.pvg";
constexpr LPCTSTR kWatermark2 = "SamplePictures\\SampleWatermark2.pvg";
constexpr LPCTSTR kWatermarkTile = "SamplePictures\\SampleWatermarkTile.pvg";
constexpr LPCTSTR kRavo = "SamplePictures\\Ravo.pvg";

// The ancestors a stock tree shows: the animal's own, the sire's of a mating, or both parents' of a
// mating, the sire's in the upper half.
CChartSubject AnimalTree(int generations)
{
    CChartSubject subject;
    subject.generations = generations;
    return subject;
}

CChartSubject SireTree(int generations)
{
    CChartSubject subject = AnimalTree(generations);
    // All four prefixes become "Father", so both halves of the tree read their fields from the
    // sire's side of the mating record and none from the dam's.
    subject.sides.fatherPrefix = subject.sides.fatherCaretPrefix = subject.sides.motherPrefix =
        subject.sides.motherCaretPrefix = "Father";
    return subject;
}

CChartSubject ParentsTree(int generations)
{
    CChartSubject subject = AnimalTree(generations);
    // Only the two caret prefixes are set here, each half getting its own parent. The plain
    // prefixes keep their defaults, unlike in SireTree.
    subject.sides.fatherCaretPrefix = "Father";
    subject.sides.motherCaretPrefix = "Mother";
    return subject;
}

// Shared as the description of the stud card reverse and of all the fronts, so a change here
// alters each of those forms.
constexpr LPCTSTR kStudCardGuide =
    "These forms can be used to produce your own stud cards. A stud card is a postcard-sized double sided "
    "printout containing the ~animal~'s picture on one side and a pedigree on the other.\r\n\r\n"
    "To print a stud card, first make sure that the ~animal~ has a picture: the front of the card shows "
    "the first picture of the ~animal~ record as its background, so choose a picture that is wider than "
    "it is tall and crop it to the proportions of a postcard for the best result.\r\n\r\n"
    "Load your card stock into the printer. Click the 'Display' button, then select 'Stud Cards', then "
    "'Front', and then a style: choose 'Left Aligned' or 'Right Aligned' to place the ~animal~'s name on "
    "the side of the picture with the least detail, 'White Text' or 'Black Text' to suit the colours of "
    "the picture, and 'With Edge Bleed' if your printer can print to the very edge of the sheet, else "
    "'Normal Margins'. Print the front.\r\n\r\n"
    "Then turn the sheet over, taking care to keep the top edge of the card at the same end, and put it "
    "back into the printer. Click the 'Display' button, select 'Stud Cards', then 'Reverse', and print "
    "again. The reverse holds the ~animal~'s pedigree over four generations, the owner's name and the "
    "address and numbers under which the owner may be contacted.\r\n\r\n"
    "If the two sides do not line up, use the Shift settings of the watermark (Form Properties, "
    "Watermark) on the front to move the picture until they do; most printers need the same shift every "
    "time, so this only has to be done once.\r\n\r\n"
    "The look of the cards can be changed like any other form: the text styles 'Stud Card - Title - "
    "White' and 'Stud Card - Title - Black' set the name's font, and the boxes of the reverse can be "
    "moved and sized in the form designer. It is best to make a copy of a sample form and ~customise~ "
    "the copy, so that the original remains as an example.";

// A format string for CString::Format: the %s receives the words shown in the logo. A literal
// percent sign added to this text would have to be doubled, and each use must pass exactly one
// string.
constexpr LPCTSTR kCopperplateNote =
    "This is an example of a ~customised~ form featuring an ornate border and the decorative words "
    "'%s' at the top of the page. The border is changed in Form Properties under Page Border, and the "
    "decorative words in the properties of the Logo box.";

// The description notes of the pedigree families.
constexpr LPCTSTR kPictorialNote =
    "This is an example of a ~customised~ form that shows the ~animal~'s picture together with the pictures "
    "of its parents and grandparents. The pictures are changed in the properties of each picture.";
constexpr LPCTSTR kWatermarkNote =
    "This is an example of a ~customised~ form featuring a watermark picture printed behind the text. The "
    "watermark is changed in Form Properties under Watermark.";
constexpr LPCTSTR kTiledBorderNote =
    "This is an example of a ~customised~ form featuring a watermark picture and a tiled border. Both "
    "are changed in Form Properties under Watermark.";
constexpr LPCTSTR kTiledWatermarkNote =
    "This is an example of a ~customised~ form featuring a small picture repeated over the whole page as "
    "its watermark. The picture and its tiling are changed in Form Properties under Watermark.";
constexpr LPCTSTR kTextWatermarkNote =
    "This is an example of a ~customised~ form featuring decorative words printed behind the text as a "
    "watermark. The watermark is changed in Form Properties under Watermark.";
constexpr LPCTSTR kSplitNote =
    "This is an example of a ~customised~ form featuring the use of sideways-on text for the first 2 "
    "generations of ancestors.\r\n\r\nIt prints on the top half of the page: trim the printout along the "
    "middle of the sheet to make pages of the size of a split pedigree book.";
constexpr LPCTSTR kNotesNote =
    "This is an example of a ~customised~ pedigree form that includes a box at the bottom for this "
    "~animal~'s notes.";

// Printed by the forms that have a signature box under the tree: Pedigree when its layout asks for
// one, and MatingPedigreeWithoutLogo.
constexpr LPCTSTR kSignature = "I certify that this pedigree is correct to the best of my knowledge.\r\n\r\n"
                               "Signed......................................   Date..................";

// The %INBREEDING% marker is swapped by CopperplateDetails with a plain text replacement.
// CString::Format would not do here, because the other percent signs belong to the form markup and
// would be taken for format specifiers. The marker has no line end of its own, so that leaving the
// inbreeding line out leaves no empty line behind.
constexpr LPCTSTR kCopperplateDetails =
    "<FullTitledName>\r\n"
    "[e,%,<AdditionalTitles>]\r\n\r\n"
    "[e,Legs:{t}%,<Legs>]\r\n"
    "[e,Sex:{t}%,<Sex>]\r\n"
    "[e,Breed:{t}%,<Breed>]\r\n"
    "[e,Variety:{t}%,<Variety>]\r\n"
    "[e,GC#:{t}%,<RegistrationNumber>]\r\n"
    "[e,D.o.B:{t}%,<DateOfBirth>]\r\n"
    "%INBREEDING%"
    "[?,<BreederFullName>=<OwnerFullName>,Breeder/Owner:{t}<OwnerFullName>,"
    "[e,Breeder:{t}%,<BreederFullName>]\r\n[e,Owner:{t}%,<OwnerFullName>]]";

// A form under construction: its settings, then its boxes in their stored order.
class CFormBuilder
{
public:
    // The settings come first and the boxes follow through the methods below. The description may
    // be left out, as Agreement does.
    explicit CFormBuilder(LPCTSTR printerPaper, LPCTSTR description = "")
    {
        m_form.m_settings.m_printerPaperName = printerPaper;
        m_form.m_settings.m_description = description;
    }

    // Expects a real path; Pedigree and MatingCertificate test for null before they call it.
    // Without a tiling argument the picture is set not to repeat.
    void FixedWatermark(LPCTSTR file, int tiling = kWatermarkNotTiled)
    {
        m_form.m_settings.m_watermarkFile = file;
        m_form.m_settings.m_watermarkTiling = tiling;
    }
    // The background picture of the record's first picture field, from the top left corner.
    void PictureWatermark(BOOL bleed)
    {
        // The source is switched from a file to a field code, so the picture depends on the record
        // being printed and no file name is stored here.
        m_form.m_settings.m_watermarkFromFile = 0;
        m_form.m_settings.m_watermarkFieldCode = "<PictureFileName1>";
        m_form.m_settings.m_watermarkAlign = kWatermarkNorthWest;
        m_form.m_settings.m_bleed = bleed;
    }

    // The box at x, y percent of the printable page from its top left corner, w by h percent large.
    void Add(std::unique_ptr<CFormBox> box, double x, double y, double w, double h)
    {
        // SetFullPage runs first because the lines after it overwrite parts of what it sets;
        // called later, it could undo them. A zero x or y is skipped and keeps the position
        // SetFullPage gave, while width and height are replaced in each case. The geometry has to
        // be complete before the box is moved into the form, since the pointer is empty
        // afterwards.
        CBoxGeometry& geometry = box->m_geometry;
        geometry.SetFullPage();
        if (x != 0) geometry.m_x.Set(kAnchorPageStart, PercentOfPage(x), 0);
        if (y != 0) geometry.m_y.Set(kAnchorPageStart, PercentOfPage(y), 0);
        geometry.m_width = PercentOfPage(w);
        geometry.m_height = PercentOfPage(h);
        m_form.AddBox(std::move(box));
    }

    // Adds a box with one style and one text. The format is reachable through Last afterwards,
    // which is how SplitPedigree turns its text sideways and LargeTitlePedigree moves its text to
    // the top.
    void Contents(LPCTSTR name, LPCTSTR style, LPCTSTR text, double x, double y, double w, double h)
    {
        auto box = std::make_unique<CContentsBox>(name);
        box->m_format.Set(style, text);
        Add(std::move(box), x, y, w, h);
    }
    void Details(LPCTSTR name, LPCTSTR nameStyle, LPCTSTR text, LPCTSTR style, double x, double y, double w,
                 double h)
    {
        auto box = std::make_unique<CCoverSheetElement>();
        box->m_geometry.m_name = name;
        // The custom flag goes together with the own areas filled below: the name stands in the
        // north area in nameStyle, and the caller's text in the centre area in its own style,
        // aligned left. MatingCertificate needs neither and so builds its sire box by hand instead
        // of calling this.
        box->m_elementSet.m_custom = 1;
        CTextAreas& areas = box->m_elementSet.m_ownAreas;
        areas.m_styleNames[kNorth] = nameStyle;
        areas.m_texts[kNorth] = "<FullTitledName>";
        areas.m_styleNames[kCentre] = style;
        areas.m_texts[kCentre] = text;
        areas.m_justifications[kCentre] = kJustifyLeft;
        Add(std::move(box), x, y, w, h);
    }
    // The tree of `subject`'s ancestors, in the default column style of its generations.
    void Tree(LPCTSTR name, const CChartSubject& subject, double x, double y, double w, double h)
    {
        // The subject carries both the number of generations and the field prefixes, so the same
        // box serves an animal, a sire or both parents of a mating.
        auto box = std::make_unique<CPedigreeTreeElement>();
        box->SetSubject(subject);
        box->m_geometry.m_name = name;
        Add(std::move(box), x, y, w, h);
    }
    void Logo(LPCTSTR picture, double h)
    {
        auto box = std::make_unique<CLogoBox>();
        // With a null or empty path the box keeps the logo it was constructed with, and is still
        // added, so its strip of the page stays taken. The mode and the path are set together,
        // because the path is meant for the other-picture mode. The null test must stand before
        // the dereference.
        if (picture && *picture) {
            box->m_logoSpec.m_logoMode = CLogoSpec::kOtherPicture;
            box->m_logoSpec.m_picturePath = picture;
        }
        Add(std::move(box), 0, 0, 100, h);
    }
    void Picture(LPCTSTR name, double x, double y, double w, double h)
    {
        auto box = std::make_unique<CPictureBox>();
        box->m_geometry.m_name = name;
        Add(std::move(box), x, y, w, h);
    }
    void CustomText(LPCTSTR name, int area, LPCTSTR style, LPCTSTR text, double x, double y, double w,
                    double h, int anchorX = kAnchorPageStart)
    {
        // Fills just the one text area given by its index; the other areas of the box stay as
        // constructed.
        auto box = std::make_unique<CTextBox>();
        box->m_geometry.m_name = name;
        box->m_contents.m_areas.m_styleNames[area] = style;
        box->m_contents.m_areas.m_texts[area] = text;
        Add(std::move(box), x, y, w, h);
        // The box now belongs to the form, so it is reached through Last. The anchor has to be set
        // after Add, which writes the page start anchor for a non-zero x and would overwrite an
        // earlier choice. With x at 0 the offset stays untouched and only the edge it is measured
        // from changes.
        Last().m_geometry.m_x.m_anchor = anchorX;
    }

    // Can be called once the last box is in place. It leaves the form unchanged, so the builder
    // could still take further boxes after it.
    CString Text() const { return m_form.ToText(); }
    // The box added last.
    CFormBox& Last() { return *m_form.GetBox(m_form.GetBoxCount() - 1); }

private:
    CDocForm m_form;
};

// The text of form version "a": version "b" without its flag item; with `settingsD` the page set-up of
// version "d", the first 23 items of version "h".
CString AsVersionA(const CString& text, bool settingsD)
{
    // The text is a list whose third item is itself an encoded list holding the page settings,
    // hence the two rounds of decoding and encoding. The input needs at least four items: index 0
    // is the version, 2 the settings and 3 the flag that is dropped.
    CStringArray items;
    DecodeStringList(text, items);
    items[0] = "a";
    // Removing item 3 moves the later items down by one but leaves item 2 in place, so the
    // settings can still be found at index 2 below.
    items.RemoveAt(3);
    if (settingsD) {
        CStringArray settings;
        DecodeStringList(items[2], settings);
        // Keeps indexes 0 to 22 and cuts off the rest. The version letter at index 0 is then
        // changed to match the shorter list; a reader that goes by the letter would otherwise
        // expect the items that were cut.
        settings.SetSize(23);
        settings[0] = "d";
        items[2] = EncodeStringList(settings);
    }
    return EncodeStringList(items);
}

CString FileName(int number)
{
    CString name;
    // Pads to two digits, so that names sort in form order up to 99: 1 gives 01.txt and 42 gives
    // 42.txt. From 100 on the name simply grows to three digits.
    name.Format("%02d.txt", number);
    return name;
}

CString StudCardReverse()
{
    // The details take the top 24 percent and the tree starts at 26, leaving a gap of 2 and ending
    // at 26 + 74 = 100. Unlike the front, this form is stored as version a with the shortened page
    // settings.
    CFormBuilder form(kPortrait, kStudCardGuide);
    form.Details("Details", "Stud Card - Name",
                 "Pedigree of\r\n<FullTitledName>\r\n[e,%,<AdditionalTitles>]\r\n\r\n"
                 "Enquiries to: <OwnerFullName>\r\n[e,%,<OwnerAddress>]\r\n[e,Tel: %,<OwnerPhone>]"
                 "[e,  Fax: %,<OwnerFax>]\r\n[e,Email: %,<OwnerEmail>][e,  Web: %,<OwnerWeb>]",
                 "Stud Card - Details", 0, 0, 100, 24);
    form.Tree("Ancestors", AnimalTree(4), 0, 26, 100, 74);
    return AsVersionA(form.Text(), true);
}

CString StudCardFront(bool right, bool white, bool bleed)
{
    // The three switches give eight fronts, and AnimalStockForms lists each combination once. The
    // side chooses two things that must agree, the text area and the page edge the half-page box
    // is measured from: area 3 goes with the page end and area 4 with the page start. The colour
    // changes only the style name.
    CFormBuilder form(kPortrait, kStudCardGuide);
    form.PictureWatermark(bleed);
    form.CustomText("Multipart Text", right ? 3 : 4,
                    white ? "Stud Card - Title - White" : "Stud Card - Title - Black", "<FullTitledName>", 0,
                    0, 50, 50, right ? kAnchorPageEnd : kAnchorPageStart);
    return form.Text();
}

CString Agreement(LPCTSTR logoPicture, LPCTSTR text)
{
    // The logo fills the top 15 percent and the text runs from 17 to 100. The result is stored as
    // version a, but with its page settings left as they are, in contrast to StudCardReverse.
    CFormBuilder form(kPortrait);
    form.Logo(logoPicture, 15);
    form.Contents("Text", "Letter", text, 0, 17, 100, 83);
    return AsVersionA(form.Text(), false);
}

// The doubled backslash stores a single one before the bracket. It sets apart the two codes the
// sample names in its explanation from the same kind of code used further down to fill in the
// animal's details.
constexpr LPCTSTR kSaleAgreementText =
    "<$Date>\r\n\r\n"
    "This is a sample sale agreement. Text in angle brackets is replaced by the details of the ~animal~ "
    "the form is printed for: \\<FullTitledName> prints the ~animal~'s full titled name, and "
    "\\<BreederFullName> the name of its breeder.\r\n\r\n"
    "The ~animal~ <FullTitledName>, bred by <BreederFullName>, is sold subject to the following "
    "conditions:\r\n\r\n1.\r\n\r\n2.\r\n\r\n3.\r\n\r\n"
    "Signed (seller)..................................   Signed "
    "(buyer)..................................\r\n\r\n"
    "TIP: To create your own agreement, select New Form from the Form menu, or to design this one, select "
    "Design Form. Better still, duplicate this form first and change the copy, so that this sample "
    "remains as an example.";

constexpr LPCTSTR kMatingAgreementText =
    "<$Date>\r\n\r\n"
    "This is a sample mating agreement. Text in angle brackets is replaced by the details of the mating "
    "the form is printed for: \\<FatherBreederFullName> prints the name of the sire's breeder, and "
    "\\<MotherDateOfBirth> the dam's date of birth.\r\n\r\n"
    "The owner of the sire <FatherFullTitledName> agrees to the mating of the dam <MotherFullTitledName> "
    "on the following terms:\r\n\r\n1.\r\n\r\n2.\r\n\r\n3.\r\n\r\n"
    "Signed (owner of sire)..........................   Signed (owner of "
    "dam)..........................\r\n\r\n"
    "TIP: A standard mating agreement is also available: click the 'Display' button and look under "
    "'Agreements'. To create your own agreement, duplicate this form and change the copy.";

// The landscape pedigrees: a logo across the top, the details on the left, the tree on the right, and
// a signature under the tree when `signature`.
struct CPedigreeLayout
{
    // Null here means the logo box keeps its own default; it does not remove the box. A null
    // watermark, in contrast, means that no watermark is set.
    LPCTSTR m_logo = nullptr;
    LPCTSTR m_watermark = nullptr;
    int m_tiling = kWatermarkNotTiled;
    bool m_picture = false;
    bool m_signature = false;
    bool m_inbreeding = true;
    // A bare pointer, as are the other strings here, so the text behind it must live and stay
    // unchanged until Pedigree has returned. Callers that format a note therefore keep the CString
    // in a local variable and assign it only after Format, which may move its buffer.
    LPCTSTR m_description = "";
    LPCTSTR m_printerPaper = kLandscape;
    // Three generations of the animal's own ancestors unless the caller replaces it. The first
    // pictorial form relies on this default, and mating forms must set a tree of the parents
    // instead.
    CChartSubject m_tree = AnimalTree(3);
};

CString CopperplateDetails(bool inbreeding)
{
    CString text = kCopperplateDetails;
    // The replacement brings its own line end, so the details close up when the line is left out.
    // The last argument of the code is 8, which is unrelated to the number of generations the tree
    // shows.
    text.Replace("%INBREEDING%", inbreeding ? "[e,Inbreeding:{t}%,<InbreedingCoefficient,0,8>]\r\n" : "");
    return text;
}

CString Pedigree(const CPedigreeLayout& layout)
{
    CFormBuilder form(layout.m_printerPaper, layout.m_description);
    if (layout.m_watermark) form.FixedWatermark(layout.m_watermark, layout.m_tiling);
    form.Logo(layout.m_logo, 16);
    // The space below the logo runs from 18 to 100 percent. Without a signature the tree takes all
    // 82; with one it takes 66 and ends at 84, which leaves a gap of 2 before the signature at 86
    // with its height of 14.
    const double treeHeight = layout.m_signature ? 66 : 82;
    // The left column is 30 wide and the tree starts at 32. With a picture the details shrink to
    // 48 and end at 66, so that the picture fits from 68 to 100. A change to one of these numbers
    // needs its neighbours changed too, or boxes overlap.
    form.Details("Details", "Pedigree - Name", CopperplateDetails(layout.m_inbreeding), "Pedigree - Details",
                 0, 18, 30, layout.m_picture ? 48 : 82);
    if (layout.m_picture) form.Picture("Picture", 0, 68, 30, 32);
    form.Tree("Ancestors", layout.m_tree, 32, 18, 68, treeHeight);
    if (layout.m_signature) form.Contents("Signature", "Pedigree - Signature", kSignature, 32, 86, 68, 14);
    return form.Text();
}

CString Copperplate(int generations, bool picture, bool signature, LPCTSTR watermark,
                    LPCTSTR words = "Pedigree Certificate")
{
    // Stays alive until Pedigree returns, because the layout stores only a pointer to its
    // characters. The words given should be those the logo picture shows, since the note quotes
    // them.
    CString note;
    note.Format(kCopperplateNote, words);
    CPedigreeLayout layout;
    layout.m_logo = kCopperplateLogo;
    layout.m_watermark = watermark;
    layout.m_picture = picture;
    layout.m_signature = signature;
    layout.m_description = note;
    layout.m_tree = AnimalTree(generations);
    return Pedigree(layout);
}

CString SplitPedigree()
{
    CFormBuilder form(kPortrait, kSplitNote);
    form.Contents("Text", "Pedigree - Name", "<FullTitledName>", 0, 0, 10, 48);
    // The cast holds because Contents has just added a CContentsBox; another box added in between
    // would make Last return the wrong type. The reference leads into the form itself, so the
    // change below reaches the stored text.
    CContentsBox& name = static_cast<CContentsBox&>(form.Last());
    name.m_format.m_sideways = 1;
    // Both boxes are 48 percent high and start at the top, so the form stays within the upper half
    // of the sheet, as its note promises. The name strip is 10 wide and the tree fills 12 to 100.
    form.Tree("Cat's Ancestors", AnimalTree(5), 12, 0, 88, 48);
    return form.Text();
}

CString PedigreeWithNotes()
{
    CFormBuilder form(kPortrait, kNotesNote);
    // Down the page come the details and picture side by side to 28, the tree from 30 to 82 and
    // the notes from 84 to 100. The notes box is added before the tree, so the stored order
    // differs from the order on the page.
    form.Details("Cat's Details", "Pedigree - Name", CopperplateDetails(true), "Pedigree - Details", 0, 0, 64,
                 28);
    form.Picture("Cat's Picture", 66, 0, 34, 28);
    form.Contents("Text", "Pedigree - Details", "{b+}NOTES:{b-}\r\n<Notes>", 0, 84, 100, 16);
    form.Tree("Cat's Ancestors", AnimalTree(4), 0, 30, 100, 52);
    return form.Text();
}

CString LargeTitlePedigree()
{
    CFormBuilder form(kLandscape, kTiledWatermarkNote);
    form.FixedWatermark(kWatermarkTile, kWatermarkTiledWhole);
    // The font codes inside the text override the size of the style, so the one box holds a
    // heading at 30, a small word at 9 and the name at 40. Its height of 22 has to leave room for
    // all three lines.
    form.Contents("Text", "Pedigree - Name",
                  "{f\"Times New Roman\",30}{b+}Pedigree{b-}\r\n{f\"Times New Roman\",9}of\r\n"
                  "{f\"Times New Roman\",40}{b+}<FullTitledName>{b-}",
                  0, 0, 100, 22);
    static_cast<CContentsBox&>(form.Last()).m_format.m_position = kNorth;
    form.Details("Dog's Details", "Pedigree - Name", CopperplateDetails(true), "Pedigree - Details", 0, 24,
                 30, 76);
    form.Tree("Dam's Ancestors", AnimalTree(4), 32, 24, 68, 76);
    return form.Text();
}

CString CopperplatePortrait()
{
    // Differs from Copperplate in its portrait paper, its tiled watermark and the missing
    // inbreeding line, with a tree of six generations. Pedigree still splits the page by the same
    // percentages, so the columns come out narrower on this paper.
    CPedigreeLayout layout;
    layout.m_logo = kCopperplateLogo;
    layout.m_watermark = kWatermarkTile;
    layout.m_tiling = kWatermarkTiledWhole;
    layout.m_inbreeding = false;
    layout.m_printerPaper = kPortrait;
    layout.m_tree = AnimalTree(6);
    CString note;
    note.Format(kCopperplateNote, "Pedigree Certificate");
    layout.m_description = note;
    return Pedigree(layout);
}

CString WatermarkPedigree(const CChartSubject& tree, LPCTSTR watermark, LPCTSTR note, bool picture = false,
                          bool signature = false)
{
    // No logo is passed on, so the logo box keeps its default. Tiling also stays off, whichever
    // picture or note the caller chooses.
    CPedigreeLayout layout;
    layout.m_tree = tree;
    layout.m_watermark = watermark;
    layout.m_picture = picture;
    layout.m_signature = signature;
    layout.m_description = note;
    return Pedigree(layout);
}

CString Analysis(const CString& markup)
{
    // Built without CFormBuilder, since there is one box and no description.
    auto box = std::make_unique<CContentsBox>("Text");
    box->m_format.Set("Default", markup);
    box->m_format.m_suppressBlankLines = 1;
    // Called before the two flags below so that nothing it resets can undo them. The flags are for
    // markup whose length grows with the number of generations and may not fit one page.
    box->m_geometry.SetFullPage();
    box->m_geometry.m_allowPageSpanning = 1;
    box->m_geometry.m_stretchHeight = 1;
    CDocForm doc;
    doc.m_settings.m_printerPaperName = kPortrait;
    doc.AddBox(std::move(box));
    return doc.ToText();
}

// The nine analyses in the animal table's order, under the heading of the record type.
std::vector<CString> Analyses(LPCTSTR heading)
{
    // The positions matter: 0 to 3 cover 8, 16, 24 and 32 generations, 4 is the side-by-side form,
    // 5 and 6 are the optimisation forms to 10 and 16, and 7 and 8 the rate forms to 10 and 16.
    // The mating and trial mating lists pick from the result by index, so inserting a form here
    // would shift their choices as well as renumber the animal forms.
    return {Analysis(CoefficientMarkup(heading, 8)),
            Analysis(CoefficientMarkup(heading, 16)),
            Analysis(CoefficientMarkup(heading, 24)),
            Analysis(CoefficientMarkup(heading, 32)),
            Analysis(CoefficientColumnsMarkup(heading)),
            Analysis(OptimisationMarkup(heading, 10)),
            Analysis(OptimisationMarkup(heading, 16)),
            Analysis(RateMarkup(heading, 10)),
            Analysis(RateMarkup(heading, 16))};
}

CString MatingCertificate(int generations, LPCTSTR logo, LPCTSTR watermark, LPCTSTR note)
{
    // The rows run from 0 to 12, 14 to 30, 32 to 70 and 72 to 100 percent, each with a gap of 2.
    // Columns are 48 wide at 0 and 52. In the last row the right column is split again, into 72 to
    // 85 for the dam's owner and 87 to 100 for the fees.
    CFormBuilder form(kPortrait, note);
    if (watermark) form.FixedWatermark(watermark);
    form.Logo(logo, 12);
    form.Contents("Name & Address", "Mating Cert. - Name & Address",
                  "{i+}Owner of Sire:{i-}\r\n<FatherOwnerFullName>\r\n<FatherOwnerAddress>\r\n"
                  "[e,Phone: %,<FatherOwnerPhone>]\r\n[e,Fax: %,<FatherOwnerFax>]\r\n"
                  "[e,Email: %,<FatherOwnerEmail>]\r\n[e,Web: %,<FatherOwnerWeb>]",
                  0, 14, 48, 16);
    auto details = std::make_unique<CCoverSheetElement>();
    // The prefix points the box at the sire's fields of the mating record. As its custom flag is
    // not set, the box keeps its own texts, where Details would have replaced them.
    details->m_fieldPrefix = "Father";
    form.Add(std::move(details), 52, 14, 48, 16);
    form.Tree("Ancestors", SireTree(generations), 0, 32, 100, 38);
    form.Contents("Dates", "Mating Cert. - Dates",
                  "Mating date(s): <MatingDates>\r\n\r\n"
                  "Pups may be expected on or about <ExpectedDateOfBirth> (<MotherGestationPeriod>)\r\n"
                  "Pups will be ready for sale from <ReadyDate> (<ReadyPeriod>)\r\n\r\n"
                  "Signed:............................................\r\n\r\n"
                  "Date:..............................................",
                  0, 72, 48, 28);
    form.Contents("Dam Owner", "Mating Cert. - Owner Details",
                  "{i+}Owner of Dam:{i-}\r\n<MotherOwnerFullName>\r\n<MotherOwnerAddress>\r\n"
                  "[e,Phone: %,<MotherOwnerPhone>]\r\n[e,Fax: %,<MotherOwnerFax>]\r\n"
                  "[e,Email: %,<MotherOwnerEmail>]\r\n[e,Web: %,<MotherOwnerWeb>]",
                  52, 72, 48, 13);
    form.CustomText("Fees", kCentre, "Mating Cert. - Fees",
                    "[e,Costs: %,<Costs>][e, (%),<ReasonForCosts>]\r\n"
                    "Please advise results in due course.\r\n\r\n"
                    "Stud Fee: <Fee>\r\nTotal Due: <TotalCharge>",
                    52, 87, 48, 13);
    return form.Text();
}

CString MatingPedigreeWithoutLogo()
{
    CFormBuilder form(kLandscape, kWatermarkNote);
    form.FixedWatermark(kWatermark2);
    // With no logo box at the top, the details and the tree start at 0 and both end at 84. The
    // signature keeps the same place and size as in Pedigree.
    form.Details("Details", "Pedigree - Name", CopperplateDetails(true), "Pedigree - Details", 0, 0, 30, 84);
    form.Tree("Ancestors", ParentsTree(4), 32, 0, 68, 84);
    form.Contents("Signature", "Pedigree - Signature", kSignature, 32, 86, 68, 14);
    return form.Text();
}

std::vector<CStockFormFile> Numbered(const std::vector<CString>& texts)
{
    std::vector<CStockFormFile> files;
    // Names count from 1 while the vector counts from 0, so texts[0] goes to 01.txt. An empty
    // vector gives an empty result.
    for (size_t i = 0; i < texts.size(); ++i)
        files.push_back({FileName(int(i) + 1), texts[i]});
    return files;
}

} // namespace

std::vector<CStockFormFile> AnimalStockForms()
{
    CPedigreeLayout pictorial3;
    pictorial3.m_picture = true;
    pictorial3.m_description = kPictorialNote;
    // Copied after the picture and the note are set, so that the two pictorial forms differ only
    // in their number of generations.
    CPedigreeLayout pictorial4 = pictorial3;
    pictorial4.m_tree = AnimalTree(4);
    // The list is ordered by file number, not by kind, which is why the stud card fronts are split
    // around PedigreeWithNotes. It holds 33 forms; a new one put in the middle renames all the
    // files after it.
    std::vector<CString> texts = {
        StudCardReverse(),
        Agreement("DecorativeText\\SaleAgreement\\Fancy-01.pvg", kSaleAgreementText),
        SplitPedigree(),
        StudCardFront(false, true, true),
        PedigreeWithNotes(),
        StudCardFront(false, false, false),
        StudCardFront(false, false, true),
        StudCardFront(false, true, false),
        StudCardFront(true, false, false),
        StudCardFront(true, false, true),
        StudCardFront(true, true, false),
        StudCardFront(true, true, true),
        Pedigree(pictorial3),
        WatermarkPedigree(AnimalTree(3), kWatermark2, kWatermarkNote),
        WatermarkPedigree(AnimalTree(3), kRavo, kTiledBorderNote),
        LargeTitlePedigree(),
        Pedigree(pictorial4),
        WatermarkPedigree(AnimalTree(4), kWatermark, kWatermarkNote),
        WatermarkPedigree(AnimalTree(4), kWatermark2, kTiledBorderNote),
        WatermarkPedigree(AnimalTree(5), "DecorativeText\\PedigreeCertificate\\OneLine\\Italic-01.pvg",
                          kTextWatermarkNote, false, true),
        CopperplatePortrait(),
        Copperplate(3, false, false, nullptr),
        Copperplate(3, true, false, nullptr),
        Copperplate(3, false, true, nullptr),
        Copperplate(3, false, true, kWatermark),
        Copperplate(3, false, false, kWatermark),
        Copperplate(3, true, true, nullptr),
        Copperplate(4, false, false, nullptr),
        Copperplate(4, true, false, nullptr),
        Copperplate(4, true, true, nullptr),
        Copperplate(4, false, true, nullptr),
        Copperplate(4, false, true, kWatermark),
        Copperplate(4, false, false, kWatermark),
    };
    // The analyses are appended in the order Analyses returns them, so they follow the 33 forms
    // above as 34.txt to 42.txt.
    for (const CString& analysis : Analyses(kAnimalHeading))
        texts.push_back(analysis);
    return Numbered(texts);
}

std::vector<CStockFormFile> MatingStockForms()
{
    CPedigreeLayout copperplate;
    copperplate.m_logo = kCopperplateLogo;
    copperplate.m_signature = true;
    // One note serves the single copperplate form here, and a second is made for the certificate,
    // because the words quoted must match each logo. Both live until the end of the function, well
    // past the calls that read them.
    CString note;
    note.Format(kCopperplateNote, "Pedigree Certificate");
    copperplate.m_description = note;
    copperplate.m_tree = ParentsTree(4);
    CPedigreeLayout textWatermark;
    textWatermark.m_watermark = "DecorativeText\\Pedigree\\Italic-01.pvg";
    textWatermark.m_description = kTextWatermarkNote;
    textWatermark.m_tree = ParentsTree(4);
    CString certificateNote;
    certificateNote.Format(kCopperplateNote, "Mating Certificate");
    // Built once and then picked by index below, since this table wants another order than the
    // animals': the forms for 16, 24 and 32 generations, the side-by-side one, and only then the
    // one for 8. With seven forms before them, analyses[1] becomes 08.txt and analyses[0] becomes
    // 12.txt.
    const std::vector<CString> analyses = Analyses(kMatingHeading);
    std::vector<CString> texts = {
        Agreement("DecorativeText\\MatingAgreement\\Fancy-01.pvg", kMatingAgreementText),
        MatingCertificate(3, "DecorativeText\\MatingCertificate\\TwoLine\\Fancy-01.pvg", nullptr,
                          certificateNote),
        MatingCertificate(3, nullptr, "DecorativeText\\MatingCertificate\\OneLine\\Italic-01.pvg",
                          kTextWatermarkNote),
        MatingCertificate(4, nullptr, kRavo, kWatermarkNote),
        Pedigree(copperplate),
        Pedigree(textWatermark),
        MatingPedigreeWithoutLogo(),
        analyses[1],
        analyses[2],
        analyses[3],
        analyses[4],
        analyses[0],
        analyses[5],
        analyses[6],
        analyses[7],
        analyses[8],
    };
    return Numbered(texts);
}

std::vector<CStockFormFile> TrialMatingStockForms()
{
    CPedigreeLayout textWatermark;
    textWatermark.m_watermark = "DecorativeText\\TrialPedigree\\TwoLine\\Italic-01.pvg";
    textWatermark.m_description = kTextWatermarkNote;
    textWatermark.m_tree = ParentsTree(4);
    CPedigreeLayout copperplate;
    copperplate.m_logo = kCopperplateLogo;
    CString note;
    note.Format(kCopperplateNote, "Pedigree Certificate");
    copperplate.m_description = note;
    copperplate.m_tree = ParentsTree(5);
    // The order differs again from the mating list: the form for 8 generations follows the one for
    // 32, and the side-by-side form comes last. After three pedigrees, analyses[1] becomes 04.txt
    // and analyses[4] becomes 12.txt.
    const std::vector<CString> analyses = Analyses(kTrialMatingHeading);
    std::vector<CString> texts = {
        Pedigree(textWatermark),
        Pedigree(copperplate),
        WatermarkPedigree(ParentsTree(5), kWatermark2, kWatermarkNote),
        analyses[1],
        analyses[2],
        analyses[3],
        analyses[0],
        analyses[5],
        analyses[6],
        analyses[7],
        analyses[8],
        analyses[4],
    };
    return Numbered(texts);
}
