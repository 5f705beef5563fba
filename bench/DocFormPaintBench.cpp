// Painting the document form window: one screen (1280 by 900) of a four-page form of sixteen framed
// text boxes, each with nine areas of text, at "Page Width" (the top of the first page) and at "All
// Pages" (every page at once), drawn as the window draws its client area, the form laid out once
// beforehand as the window keeps it; against drawing the same papers, box frames and texts at the same
// places with plain QPainter calls (goal: within 2x, and under 16 ms a screen).

#include "BenchMain.h"
#include "forms/designer/gui/DocFormPages.h"
#include "forms/designer/gui/DocFormWnd.h"
#include "forms/model/DocForm.h"
#include "forms/model/StockFrameStyles.h"
#include "forms/model/TextBoxes.h"
#include "forms/render/DefaultTextStyles.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/WndClassRegistry.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DocumentCollection.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/records/Record.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Builds a small in-memory database with one record and one stored form, shows that form in a real
// form window, and times the drawing of one screen into an off-screen bitmap. The baseline asks
// the same window where its papers and boxes lie and draws them itself into an image of the same
// size. Both benchmarks share one lazily made CBenchForm, whose zoom stays as last set, so each
// sets its own zoom before it measures or reads any geometry.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 900;
constexpr int kBoxes = 16;
constexpr int kNameField = 2;

// Declared ahead because the record's constructor needs the schema, while the schema's definition
// needs the record's runtime class.
const CRecordSchema& CavySchema();

class CBenchCavy : public CRecord
{
    DECLARE_DYNCREATE(CBenchCavy)
public:
    CBenchCavy()
    {
        m_pSchema = &CavySchema();
        SizeValueArrays();
    }
    // No copy is ever made here: the benchmark only reads its one record, so a null result is
    // enough.
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CBenchCavy, CRecord)

const CRecordSchema& CavySchema()
{
    // Made on the first call and never freed, so the reference stays valid for every record and
    // register that uses it.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kNameField, 0, "Name\nName\nName\nName\n20", "");
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_pRecordClass = RUNTIME_CLASS(CBenchCavy);
        return made;
    }();
    return *schema;
}

// The texts of a box's nine areas; the centre one names the record.
CString AreaText(int box, int area)
{
    CString text;
    if (area == 0)
        text.Format("Box %d of the record card of <Name>, with a remark long enough to wrap over a few "
                    "lines of the box's centre area",
                    box + 1);
    else
        text.Format("Area %d", area);
    return text;
}

// Sixteen boxes 6.5 by 2.4 inches, each below the one before: four to a page.
CString FourPageFormText()
{
    CDocForm form;
    // Zero means there is no box before this one: the first box keeps its default position, and
    // each later one is anchored to the number AddBox returned for its predecessor.
    int previous = 0;
    for (int i = 0; i < kBoxes; ++i) {
        auto box = std::make_unique<CTextBox>();
        box->m_geometry.m_name.Format("Box %d", i + 1);
        box->m_geometry.m_width.m_kind = box->m_geometry.m_height.m_kind = kSizeFixed;
        box->m_geometry.m_width.m_amount = MakeMeasurement(6.5);
        box->m_geometry.m_height.m_amount = MakeMeasurement(2.4);
        box->m_geometry.m_frame = GetSingleLineFrameStyle();
        // Four boxes with their gaps take 4 x 2.4 + 3 x 0.1 = 9.9 inches, and a fifth would need
        // 12.4; this is what puts four on a page and makes sixteen boxes fill the four pages
        // ShowZoom checks for.
        if (previous) {
            CBoxSizeSpec gap;
            gap.m_kind = kSizeFixed;
            gap.m_amount = MakeMeasurement(0.1);
            box->m_geometry.m_y.Set(kAnchorAfterBox, gap, previous);
        }
        for (int area = 0; area < kTextAreaCount; ++area)
            box->m_contents.m_areas.SetArea(area, "Default", AreaText(i, area));
        previous = form.AddBox(std::move(box));
    }
    return form.ToText();
}

class CBenchDatabase : public CDatabaseDocument
{
public:
    CBenchDatabase()
    {
        m_register.Attach(GetRegisterTable(), CavySchema());
        PrinterPaperListOf(&m_register)
            ->m_items.SetAt(CDocForm::kDefaultPrinterPaper, CPrinterPaperConfig().ToText());
        CDocumentCollection* styles = GetOwnItemType(CDocumentCollection::kTextStyles);
        // Either pointer may be null, and then the text styles are left as they are.
        if (styles && styles->GetItemTexts()) AddMissingDefaultTextStyles(*styles->GetItemTexts());
        CRecord* cavy = m_register.CreateRecordObject();
        cavy->SetFieldText(kNameField, "Rosewood Saffron Champion");
        m_register.m_allocated.Add(0);
        m_register.PlaceRecord(CRegister::kAddRecord, 0, cavy);
        // The form is kept as text under the name that CBenchForm later gives to SetFormName; the
        // two names must stay equal for the window to find it.
        m_register.GetFormListType(kFormKindDocument).SetItem("Cards", FourPageFormText(), 0);
    }
    CRegister m_register;
};

// The window's drawing of its client area, without the scroll bars' and frame's own painting.
class CBenchDocFormWnd : public CDocFormWnd
{
public:
    using CDocFormWnd::OnDraw;
};

// Everything both benchmarks draw from and into. The members are initialised in the order of their
// declaration, which matters: the named list collections are installed before the database is
// constructed, and the database exists before the window is pointed at its register.
struct CBenchForm
{
    CDocumentCollection::Maker previous = InstallNamedListCollections();
    CBenchDatabase database;
    CWnd host;
    CBenchDocFormWnd window;
    CDC screen;
    CBitmap bitmap;
    CBitmap* previousBitmap = nullptr;
    QImage image{kScreenWidth, kScreenHeight, QImage::Format_RGB32};

    CBenchForm()
    {
        host.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP, 0, 0, kScreenWidth, kScreenHeight,
                      nullptr, nullptr);
        // The child covers the whole host, and the host, the bitmap and the baseline's image have
        // the same size, so both benchmarks fill equally many pixels.
        window.CreateEx(0, RegisterFormWindowClass(), "docform", WS_CHILD | WS_VISIBLE,
                        CRect(0, 0, kScreenWidth, kScreenHeight), &host, 1);
        window.SetFormName("Cards", FALSE);
        window.SetRecord(&database.m_register, 0);
        screen.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(nullptr, kScreenWidth, kScreenHeight);
        // The bitmap that was selected before is kept so that ours can be taken out of the device
        // context again when the picture is saved.
        previousBitmap = screen.SelectObject(&bitmap);
    }
    // Brings the shared window to the given zoom and marks the run as failed unless the form has
    // its four pages, since another page count would change how much is drawn and make the figures
    // incomparable. Call it before the timed loop, so that preparing the form is not measured.
    void ShowZoom(int zoom, benchmark::State& state)
    {
        // The window is out of sight: its form is prepared as a first painting would.
        window.EnsurePrepared();
        window.SetZoom(zoom);
        if (!window.GetForm() || window.GetForm()->m_layout.pageCount != 4)
            state.SkipWithError("the form was not laid out on four pages");
    }
};

// Made on the first call, which comes from a running benchmark and so after main has created the
// QApplication that its windows need. It is never deleted, so no window is destroyed at exit after
// the application object has gone.
CBenchForm& BenchForm()
{
    static CBenchForm* bench = new CBenchForm;
    return *bench;
}

void BM_DocFormScreen(benchmark::State& state)
{
    CBenchForm& bench = BenchForm();
    bench.ShowZoom(int(state.range(0)), state);
    for (auto _ : state)
        bench.window.OnDraw(&bench.screen);
    // A look at what was drawn, when asked for.
    if (qEnvironmentVariableIsSet("PELLIDOR_BENCH_PICTURE")) {
        // The bitmap is taken out of the device context while its image is read, then selected
        // again, because the next zoom or repetition draws into the same one. The zoom's number is
        // added to the variable's value, so each zoom gets a file of its own.
        bench.screen.SelectObject(bench.previousBitmap);
        bench.bitmap.GetQImage().save(qEnvironmentVariable("PELLIDOR_BENCH_PICTURE") +
                                      QString::number(state.range(0)) + ".png");
        bench.screen.SelectObject(&bench.bitmap);
    }
}
BENCHMARK(BM_DocFormScreen)->Arg(kZoomPageWidth)->Arg(kZoomAllPages)->Unit(benchmark::kMillisecond);

// The baseline: the visible papers white on the face colour, each box's frame and the nine area texts
// wrapped in the box, straight through QPainter.
void BM_PlainPainterScreen(benchmark::State& state)
{
    CBenchForm& bench = BenchForm();
    // The zoom must be set before the geometry is read: page rectangles and margins below are the
    // window's own at this zoom. All places and texts are gathered before the loop, so the
    // baseline is timed for drawing alone.
    bench.ShowZoom(int(state.range(0)), state);
    const CDocForm& form = *bench.window.GetForm();
    struct SDrawnBox
    {
        QRect rect;
        std::vector<QString> texts;
    };
    std::vector<QRect> papers;
    std::vector<SDrawnBox> boxes;
    const CRect& margins = bench.window.GetGeometry().margins;
    for (int page = 0; page < form.m_layout.pageCount; ++page) {
        const CRect paper = bench.window.GetPageRect(page);
        // The first paper that starts below the screen ends the search, which relies on later
        // papers never starting higher than earlier ones.
        if (paper.top >= kScreenHeight) break;
        papers.emplace_back(paper.left, paper.top, paper.Width(), paper.Height());
        // The paper on the screen less its margins; box places are mapped from the printer's form
        // area into this rectangle.
        const CRect formArea(paper.left + margins.left, paper.top + margins.top, paper.right - margins.right,
                             paper.bottom - margins.bottom);
        for (int i = 0; i < form.GetBoxCount(); ++i) {
            CRect rect;
            // False means the box has no part on this page, so it is left out here and picked up
            // on its own page.
            if (!GetBoxRectOnSheet(*form.GetBox(i), page, bench.window.GetPrinterGeometry().formArea,
                                   formArea, rect))
                continue;
            SDrawnBox drawn{QRect(rect.left, rect.top, rect.Width(), rect.Height()), {}};
            for (int area = 0; area < kTextAreaCount; ++area) {
                CString text = AreaText(i, area);
                // The record's name is filled in by hand, in the same spelling CBenchDatabase
                // stores, so that both sides draw the same words.
                text.Replace("<Name>", "Rosewood Saffron Champion");
                drawn.texts.push_back(QString::fromLatin1(text.GetString()));
            }
            boxes.push_back(drawn);
        }
    }
    QFont font("Arial");
    // The letters shrink with the page but stay at least 6 pixels high: a page 840 pixels wide
    // gives 12, while one 350 wide would give 5 and is raised to 6.
    font.setPixelSize(std::max(6, bench.window.GetScreenPageSize().cx / 70));
    // Indexed by area number, so the order counts: area 0 is the centre, the one to which AreaText
    // gives the long text that has to wrap.
    const int placements[kTextAreaCount] = {Qt::AlignCenter,
                                            Qt::AlignTop | Qt::AlignHCenter,
                                            Qt::AlignBottom | Qt::AlignHCenter,
                                            Qt::AlignRight | Qt::AlignVCenter,
                                            Qt::AlignLeft | Qt::AlignVCenter,
                                            Qt::AlignRight | Qt::AlignTop,
                                            Qt::AlignLeft | Qt::AlignTop,
                                            Qt::AlignRight | Qt::AlignBottom,
                                            Qt::AlignLeft | Qt::AlignBottom};
    for (auto _ : state) {
        QPainter painter(&bench.image);
        painter.setFont(font);
        painter.fillRect(bench.image.rect(), QColor(240, 240, 240));
        for (const QRect& paper : papers)
            painter.fillRect(paper, Qt::white);
        for (const SDrawnBox& box : boxes) {
            // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width
            // and height, so a box 100 pixels wide is passed as 99 to cover exactly its 100.
            painter.drawRect(box.rect.adjusted(0, 0, -1, -1));
            for (int area = 0; area < kTextAreaCount; ++area)
                painter.drawText(box.rect.adjusted(4, 4, -4, -4), placements[area] | Qt::TextWordWrap,
                                 box.texts[size_t(area)]);
        }
    }
}
BENCHMARK(BM_PlainPainterScreen)->Arg(kZoomPageWidth)->Arg(kZoomAllPages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // This has to come before the QApplication, which picks its platform plugin when constructed.
    // A value already set in the environment wins, so the benchmark can still be run on a real
    // display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
