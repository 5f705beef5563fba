// listshot: renders sample list windows to a PNG file without a display, for a developer to look at
// their drawing: a column list in row mode and one in cell mode (embossed headings, separators, footer,
// alternate shading, the current row or cell with its focus rectangle, cells cut short with "..."), a
// scrolling window with both bars, and a record list with a type-ahead mark and an excluded record.
//
//   listshot -o OUT.png

#include "platform/gui/DC.h"
#include "platform/gui/WndClassRegistry.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "ui/lists/gui/ColumnListWnd.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "ui/lists/gui/ScrollWnd.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

const char* const kNames[] = {"Hillcrest Amber", "Rosewood Tansy of the Long Meadow",  "Saffron",
                              "Bramble Jack",    "Tortoiseshell and White Abyssinian", "Pip",
                              "Marigold Dusk"};
const char* const kBreeds[] = {"Abyssinian", "Peruvian", "Teddy", "Self Black", "Coronet", "Rex", "Texel"};

enum : UINT
{
    kRowList = 10,
    kCellList = 11,
    kRecordList = 13,
};

constexpr int kSampleName = 2;
constexpr int kSampleBreed = 3;

const CRecordSchema& SampleSchema();

class CSampleAnimal : public CRecord
{
    DECLARE_DYNCREATE(CSampleAnimal)
public:
    CSampleAnimal()
    {
        m_pSchema = &SampleSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CSampleAnimal, CRecord)

const CRecordSchema& SampleSchema()
{
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kSampleName, 0, "Name\nName\nName\nName\n20", "");
        made->AddTextField(kSampleBreed, 0, "Breed\nBreed\nBreed\nBreed\n20", "");
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9F;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_pRecordClass = RUNTIME_CLASS(CSampleAnimal);
        return made;
    }();
    return *schema;
}

// The sample names as records of a register, listed by name with their breeds.
struct CSampleRegister
{
    CRegisterTable table;
    CRegister reg;
    CRecordIndex* index = nullptr;

    CSampleRegister()
    {
        reg.Attach(table, SampleSchema());
        for (int r = 0; r < 7; ++r) {
            CRecord* record = reg.CreateRecordObject();
            record->SetFieldText(kSampleName, kNames[r]);
            record->SetFieldText(kSampleBreed, kBreeds[(r * 3) % 7]);
            reg.m_allocated.Add(r);
            reg.PlaceRecord(CRegister::kAddRecord, r, record);
        }
        CIndexItemList keys;
        keys.m_items.Add(CTextFieldType().CreateItem(kSampleName));
        CColumnList columns;
        BuildColumnList(columns, {kSampleName, kSampleBreed});
        index = new CRecordIndex("byname", "By name", &reg, keys, CIndexConditionList(TRUE),
                                 CRecordIndex::kOrdinary, &columns, TRUE, CRecordIndex::kUserIndexImage);
        reg.AddIndex(index);
        index->RebuildFrom(nullptr, nullptr);
    }
};

class CSampleHost : public CWnd
{
protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        if (hdr->code != LWN_DRAWCELL) return CWnd::OnNotify(0, lParam, pResult);
        const auto* draw = reinterpret_cast<const NMLISTDRAWCELL*>(lParam);
        CString text;
        switch (draw->nColumn) {
        case 0:
            text.Format("%d", draw->nRow + 1);
            break;
        case 1:
            text = kNames[draw->nRow % 7];
            break;
        case 2:
            text = kBreeds[(draw->nRow * 3) % 7];
            break;
        default:
            text.Format("%02d/%02d/20%02d", draw->nRow % 28 + 1, draw->nRow % 12 + 1, 10 + draw->nRow % 15);
            break;
        }
        auto* list = static_cast<CColumnListWnd*>(CWnd::FromHandle(hdr->hwndFrom));
        const RECT& r = draw->rcCell;
        list->DrawCellText(CDC::FromHandle(draw->hDC), r.left, r.top, r.right, r.bottom, draw->bSelected,
                           draw->crText, draw->crBack, text);
        *pResult = 0;
        return TRUE;
    }
};

class CSampleDrawing : public CScrollWnd
{
protected:
    void OnDraw(CDC* pDC) override
    {
        const CPoint position = GetScrollPosition();
        pDC->FillSolidRect(-position.x, -position.y, m_cxTotal, m_cyTotal, RGB(250, 248, 240));
        for (int x = 0; x < m_cxTotal; x += 40)
            pDC->FillSolidRect(x - position.x, -position.y, 1, m_cyTotal, RGB(200, 200, 220));
        for (int y = 0; y < m_cyTotal; y += 40)
            pDC->FillSolidRect(-position.x, y - position.y, m_cxTotal, 1, RGB(200, 200, 220));
    }
};

void FillList(CColumnListWnd& list, BOOL bCellMode)
{
    list.m_bCellMode = bCellMode;
    list.ResetColumns();
    list.AddColumn("No.", -28);
    list.AddColumn("Name", 12, 0, "sample_name");
    list.AddColumn("Breed", 8, 0, "sample_breed");
    list.AddColumn("Born", 9);
    list.LayoutColumns();
    list.SetRowCount(40);
    list.SetCurSel(2);
}

} // namespace

int main(int argc, char** argv)
{
    const char* out = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0) out = argv[i + 1];
    }
    if (!out) {
        std::fprintf(stderr, "usage: listshot -o OUT.png\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    CSampleHost host;
    host.CreateEx(0, AfxRegisterWndClass(0), "Lists", WS_POPUP, 0, 0, 1270, 300, nullptr, nullptr);
    CColumnListWnd rowList, cellList;
    rowList.Register(kRowList);
    rowList.Create("LISTWND", "", WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 330, 290), &host, kRowList);
    cellList.Register(kCellList);
    cellList.Create("LISTWND", "", WS_VISIBLE | WS_TABSTOP, CRect(340, 10, 620, 290), &host, kCellList);
    FillList(rowList, FALSE);
    FillList(cellList, TRUE);
    cellList.SendMessage(WM_KEYDOWN, 0x27 /* Right */, 0);
    CSampleDrawing drawing;
    drawing.Create(AfxRegisterWndClass(0), "", WS_VISIBLE | WS_BORDER, CRect(630, 10, 950, 290), &host, 12);
    drawing.SetScrollSizes(1200, 900);
    drawing.ScrollToPosition(200, 100);
    CSampleRegister animals;
    CRecordListWnd recordList;
    recordList.Register(kRecordList);
    recordList.Create("LISTWND", "", WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(960, 10, 1260, 290), &host,
                      kRecordList);
    CRecordSet excluded;
    excluded.Add(2); // Saffron
    recordList.SetIndex(animals.index, CRecordListWnd::kNoRecord, &excluded);
    recordList.Relayout();
    recordList.TypeAhead('r');
    recordList.TypeAhead('o');
    host.ShowWindow(SW_SHOW);
    cellList.SetFocus();
    QApplication::processEvents();

    const QImage picture = host.GetQWidget()->grab().toImage();
    if (!picture.save(out)) {
        std::fprintf(stderr, "listshot: cannot write %s\n", out);
        return 1;
    }
    return 0;
}
