// The values the record-field, Ask-Text and Custom-Text kinds give for an animal of a generated herd,
// drawn through the text rendition on a sheet at 150 dpi: its name, its sire's registration number, its
// breeder's address joined on one line, a chosen answer and a custom text, each inside its rectangle at
// its anchor. A recording device notes where each text is drawn; the picture is saved for the eye.

#include "merge/AskTextSources.h"
#include "merge/CustomTextSources.h"
#include "merge/FieldTextSources.h"
#include "merge/RenditionText.h"
#include "merge/gui/RenditionDrawing.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/DeviceCaps.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "tests/merge/QuestionFixtures.h"
#include "tests/support/TestFolders.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"
#include "platform/gui/QtText.h"
#include "store/records/Record.h"
#include "tests/support/ModalDialogs.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
constexpr int kValuesDpi = 150;
// The sheet is 6 by 3 inches, so 900 by 450 pixels. The recording device and the saved bitmap both
// take their size from here.
constexpr int kValuesWidth = 6 * kValuesDpi, kValuesHeight = 3 * kValuesDpi;
// Anchor numbers as passed to the rendition in SMergeDrawInputs::anchor. All three sit midway
// between top and bottom, which the test checks for every value.
enum
{
    kCentre = 0,
    kEast = 3,
    kWest = 4,
};

// A text as the device was asked to draw it, in device pixels.
struct SDrawnText
{
    QString text;
    // The top is the baseline less the ascent, so the box spans the font's full line height and
    // not just the inked part of the letters.
    QRectF box;
};

// Notes every text drawn on it and draws nothing.
class CRecordingEngine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating missing ones, so a text arrives in
    // drawTextItem as text.
    CRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // The state carries valid data just for the parts marked dirty, so the transform is kept
        // from the last change for the texts that follow.
        if (state.state() & QPaintEngine::DirtyTransform) m_transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        // The point arrives in logical coordinates and marks the left end of the baseline. Only
        // this point is mapped; width, ascent and descent are used as they come, which suits a
        // transform that moves but does not scale.
        const QPointF origin = m_transform.map(at);
        // With a baseline at y = 60, an ascent of 20 and a descent of 5, the box starts at y = 40
        // and is 25 high.
        m_texts.push_back({item.text(), QRectF(origin.x(), origin.y() - item.ascent(), item.width(),
                                               item.ascent() + item.descent())});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<SDrawnText> m_texts;

private:
    QTransform m_transform;
};

// Gives the recording engine the size and resolution of the sheet, so that layout on it works with
// the same numbers as on the 150 dpi bitmap.
class CRecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return kValuesWidth;
        case PdmHeight:
            return kValuesHeight;
        case PdmWidthMM:
            // An inch is 25.4 mm, kept in whole numbers as 254 / 10. Multiplying first saves
            // precision: 900 * 254 / 1500 gives 152 mm.
            return kValuesWidth * 254 / (10 * kValuesDpi);
        case PdmHeightMM:
            return kValuesHeight * 254 / (10 * kValuesDpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kValuesDpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7FFFFFFF;
        // The ratio is answered twice, plainly and in Qt's fixed-point form. Both say 1, so a
        // logical unit stays one device pixel.
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

    // Mutable because paintEngine() is const in the base class but must hand out an engine that
    // can be written to.
    mutable CRecordingEngine m_engine;
};

// One value of the sheet: its text, its rectangle and its anchor.
struct SSheetValue
{
    const char* what;
    CString text;
    CRect rect;
    int anchor;
};

// The animal of the herd that has a sire and a breeder; its sire is given a registration number and its
// breeder an address of three lines, the first ending in a comma.
class CHerdSample
{
public:
    CHerdSample()
    {
        // Runs after the member initialisers, so m_animals already refers to the register that is
        // filled here.
        GenerateHerd(m_herd, CHerdOptions{kMinHerdAnimals, 1});
        // Stops at the first animal with a sire. Record numbers without a record give null and are
        // passed over.
        for (int r = 0; r <= 2 * kMinHerdAnimals && m_animal == CRegister::kNoRecord; ++r) {
            CRecord* pRecord = m_animals.GetRecord(r);
            if (pRecord && Link(pRecord, animal_fields::kFather) != CRegister::kNoRecord) m_animal = r;
        }
        // Without a match m_animal stays kNoRecord, and the test asserts on that before it asks
        // for any value.
        if (m_animal == CRegister::kNoRecord) return;
        CRecord* pAnimal = m_animals.GetRecord(m_animal);
        m_animals.GetRecord(Link(pAnimal, animal_fields::kFather))
            ->SetFieldText(animal_fields::kRegNo, "GB 40712");
        // The first line already ends in a comma, so joining with ", " has to avoid a doubled one:
        // the test expects "Rose Cottage, Hill Lane, Market Weston".
        m_herd.GetRegister(kHerdContacts)
            .GetRecord(Link(pAnimal, animal_fields::kBreeder))
            ->SetFieldText(contact_fields::kAddress, "Rose Cottage,\r\nHill Lane\r\nMarket Weston");
    }

    // The value a field kind gives for the animal.
    CString FieldValue(CRecordFieldSource& kind, int fieldId, int linkField = 0)
    {
        SMergeEvaluation eval = Run(nullptr);
        // The field goes above bit 10 and the link field into the low ten bits, so a link field
        // must stay below 1024. Field 3 through link 2 packs to 3074; link 0 reads the animal's
        // own field.
        eval.fieldRef = (DWORD(fieldId) << 10) | DWORD(linkField);
        int flag = kMergeFlagNotGiven;
        CString text;
        kind.Prepare(eval, flag, text);
        return text;
    }

    // The value a kind gives once the questions are answered.
    CString AnsweredValue(CMergeDataSource& kind, CNotedQuestions& questions)
    {
        SMergeEvaluation eval = Run(&questions);
        int flag = kMergeFlagNotGiven;
        CString text;
        // Prepare comes before Collect, and both get the same evaluation, flag and text, so what
        // the first leaves in them reaches the second.
        EXPECT_TRUE(kind.Prepare(eval, flag, text));
        EXPECT_TRUE(kind.Collect(eval, flag, text));
        return text;
    }

    CString Name() { return m_animals.GetRecord(m_animal)->GetFieldText(animal_fields::kName, 0); }

    CHerdDatabase m_herd;
    // Must stay declared after m_herd, since members are initialised in order of declaration and
    // this one is taken from the herd.
    CRegister& m_animals = m_herd.GetRegister(kHerdAnimals);
    int m_animal = CRegister::kNoRecord;

private:
    static int Link(CRecord* pRecord, int fieldId)
    {
        return pRecord->GetFieldInt(fieldId, CRegister::kNoRecord, 0);
    }
    // The evaluation borrows the register and the questions by pointer, so both must outlive its
    // use. Field kinds are run with null questions.
    SMergeEvaluation Run(CNotedQuestions* pQuestions)
    {
        SMergeEvaluation eval;
        eval.pRegister = &m_animals;
        eval.nRecord = m_animal;
        eval.pQuestions = pQuestions;
        eval.flags = kEvalOwnQuestion | kEvalPrepare;
        eval.strFormName = "Sale";
        return eval;
    }
};

CRect Inches(double left, double top, double width, double height)
{
    // Each edge is cut to whole pixels by itself. A top of 0.2 and a height of 0.35 give 30 and 82
    // (from 82.5), so the rectangle is 52 pixels high.
    return CRect(int(left * kValuesDpi), int(top * kValuesDpi), int((left + width) * kValuesDpi),
                 int((top + height) * kValuesDpi));
}

// The test reads the results by index, so the order of the list matters. The sources are local and
// end here; what leaves is their finished texts.
std::vector<SSheetValue> SheetValues(CHerdSample& sample)
{
    CTextFromTextFieldSource name;
    CTextFromTextFieldSource sireRegNo;
    CTextFromTextMultiFieldSource address;
    address.m_strJoinText = ", ";

    CTextFromAskTextSource quality;
    quality.m_nOptions = kAskTextSelectorList | kAskTextForceSelection;
    quality.m_entries.Add("Pet;Pet quality");
    quality.m_entries.Add("Show;Show quality");
    CNotedQuestions questions;
    // Set before the list below is built, because the kinds are evaluated there. The answer is the
    // part of the entry after the semicolon.
    questions.answerChoice = "Show quality";

    CTextFromCustomSource custom;
    // The test expects this to begin with the animal's name in capitals, followed by " of ".
    custom.m_strText = "[cu<Name>] of <BreederSurname>";

    return {
        {"name", sample.FieldValue(name, animal_fields::kName), Inches(0.2, 0.2, 2.6, 0.35), kCentre},
        {"sire's number", sample.FieldValue(sireRegNo, animal_fields::kRegNo, animal_fields::kFather),
         Inches(3.2, 0.2, 2.6, 0.35), kWest},
        {"breeder's address", sample.FieldValue(address, contact_fields::kAddress, animal_fields::kBreeder),
         Inches(0.2, 0.9, 5.6, 0.35), kWest},
        {"answer", sample.AnsweredValue(quality, questions), Inches(0.2, 1.6, 2.6, 0.35), kEast},
        {"custom text", sample.AnsweredValue(custom, questions), Inches(0.2, 2.3, 5.6, 0.5), kCentre},
    };
}

// Draws the same values on either device, so the saved picture shows the layout that was measured.
// The outlines are left off for the measured run.
void DrawValues(CDC& dc, const std::vector<SSheetValue>& values, BOOL outline)
{
    LOGFONT font{};
    // Negative asks for a character height rather than a cell height: -(150 * 16 / 100) is -24
    // pixels, about 11.5 points.
    font.lfHeight = -(kValuesDpi * 16 / 100);
    std::strcpy(font.lfFaceName, "DejaVu Sans");
    SMergeDrawInputs in;
    in.pFont = &font;
    in.fontHeight = font.lfHeight;
    in.pDC = &dc;
    in.pixelsPerInchX = in.pixelsPerInchY = kValuesDpi;
    in.colour = RGB(0, 0, 160);
    CRenditionText rendition;
    CBrush grey(RGB(200, 200, 200));
    for (const SSheetValue& value : values) {
        in.rect = value.rect;
        in.anchor = value.anchor;
        if (outline) {
            CRect frame = value.rect;
            // The frame is moved one pixel outwards so that it does not cover text that touches
            // the edge of its rectangle.
            frame.InflateRect(1, 1);
            dc.FrameRect(&frame, &grey);
        }
        DrawRendition(rendition, value.text, in);
    }
}
} // namespace

TEST(MergeValuesSheet, EachValueOfTheSampleAnimalInItsRectangleAtItsAnchor)
{
    CHerdSample sample;
    ASSERT_NE(CRegister::kNoRecord, sample.m_animal);
    const std::vector<SSheetValue> values = SheetValues(sample);
    CString upperName = sample.Name();
    upperName.MakeUpper();
    EXPECT_EQ(sample.Name(), values[0].text);
    EXPECT_EQ("GB 40712", values[1].text);
    EXPECT_EQ("Rose Cottage, Hill Lane, Market Weston", values[2].text) << "joined on one line";
    EXPECT_EQ("Show quality", values[3].text);
    // Just the beginning is compared; the surname after it comes from the generated herd.
    EXPECT_EQ(0, values[4].text.Find(upperName + " of ")) << values[4].text;

    CRecordingDevice device;
    CDC dc;
    CDeviceCaps caps = CDeviceCaps::ForDevice(device);
    // The identity transform makes logical units equal device pixels, so recorded boxes can be
    // compared with the rectangles directly.
    ASSERT_TRUE(dc.Attach(&device, caps, QTransform()));
    DrawValues(dc, values, FALSE);
    dc.DeleteDC();

    const std::vector<SDrawnText>& drawn = device.m_engine.m_texts;
    // Texts are matched to values by index, so each value must reach the engine as a single text
    // item, in the order of the list.
    ASSERT_EQ(values.size(), drawn.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const SSheetValue& value = values[i];
        const QRectF rect(value.rect.left, value.rect.top, value.rect.Width(), value.rect.Height());
        EXPECT_EQ(QString::fromUtf8(value.text.ToUtf8().c_str()), drawn[i].text) << value.what;
        // The one pixel of slack allows for rounding. It also sets the lower limit for the gaps
        // below, which are otherwise only checked from above.
        EXPECT_TRUE(rect.adjusted(-1, -1, 1, 1).contains(drawn[i].box)) << value.what;
        const double leftGap = drawn[i].box.left() - rect.left(),
                     rightGap = rect.right() - drawn[i].box.right();
        const double topGap = drawn[i].box.top() - rect.top(),
                     bottomGap = rect.bottom() - drawn[i].box.bottom();
        EXPECT_NEAR(topGap, bottomGap, 2) << value.what << ": centred from top to bottom";
        if (value.anchor == kWest) EXPECT_LT(leftGap, 2) << value.what;
        if (value.anchor == kEast) EXPECT_LT(rightGap, 2) << value.what;
        if (value.anchor == kCentre) EXPECT_NEAR(leftGap, rightGap, 2) << value.what;
    }

    // The picture is extra: without a folder for it the test ends here, with its checks already
    // made.
    const CString folder = ShotFolder();
    if (folder.IsEmpty()) return;
    CDC bitmapDc;
    CBitmap bitmap;
    ASSERT_TRUE(bitmapDc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, kValuesWidth, kValuesHeight));
    CBitmap* previous = bitmapDc.SelectObject(&bitmap);
    bitmapDc.FillSolidRect(0, 0, kValuesWidth, kValuesHeight, RGB(255, 255, 255));
    DrawValues(bitmapDc, values, TRUE);
    // The bitmap is destroyed before the device context, being declared after it, so it must be
    // deselected first.
    bitmapDc.SelectObject(previous);
    bitmap.GetQImage().save(ToQString(folder + "/merge-values-sheet-150.png"));
}
