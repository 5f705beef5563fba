/*
 * Keeps a form's ordered boxes and print settings, and turns them into the form template text and
 * back. Boxes refer to one another by id, not by pointer, so ids come from a counter, survive
 * copying and are checked once a text has been read. Look-ups by id walk the list unless an index
 * of list positions is built, and that index holds only as long as the list stays as it is. Copies
 * are deep; settings are edited on such a copy, which is taken over only on OK.
 */
#include "forms/model/DocForm.h"

#include "forms/model/BoxFactory.h"
#include "forms/model/TextBoxes.h"
#include "persist/CommaText.h"
#include "store/registers/Register.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNCREATE(CDocForm, CFormListItem)

namespace {

DocFormSettingsEditor g_docFormSettingsEditor = nullptr;

constexpr int kDialogOk = 1;

// The items before the first box text in each variant.
constexpr int kVariantAHeadItems = 4;
// The letter, base text, settings, reserved flag and box count; variant "a" has no flag, hence one
// fewer.
constexpr int kVariantBHeadItems = 5;

bool AnchorNamesBox(int anchor)
{
    return anchor >= kAnchorBeforeBox && anchor <= kAnchorAfterBox;
}

} // namespace

void SetDocFormSettingsEditor(DocFormSettingsEditor editor)
{
    g_docFormSettingsEditor = editor;
}

EDocFormSettingsPage DocFormSettingsPage(int flags)
{
    // The first flag found wins, so 0x3000 opens the printer/paper page.
    if (flags & 0x1000) return kFormSettingsPrinterPaper;
    if (flags & 0x2000) return kFormSettingsWatermark;
    if (flags & 0x4000) return kFormSettingsPageBorder;
    return kFormSettingsSheet;
}

void CDocForm::Clear()
{
    m_settings.Reset();
    m_settings.m_printerPaperName = kDefaultPrinterPaper;
    m_reservedFlag = 0;
    m_watermarkFile.Empty();
    m_boxes.clear();
    m_nextBoxId = 1;
    DropIdIndex();
    ClearLayout();
}

void CDocForm::Assign(const CDocForm& other)
{
    m_settings.CopyFrom(other.m_settings);
    m_reservedFlag = other.m_reservedFlag;
    m_watermarkFile = other.m_watermarkFile;
    // Clearing comes before cloning, so a form must not be assigned to itself: its boxes would be
    // gone before they could be copied.
    m_boxes.clear();
    for (const auto& box : other.m_boxes)
        m_boxes.emplace_back(static_cast<CFormBox*>(box->Clone()));
    m_nextBoxId = other.m_nextBoxId;
    m_boxIndexBuilt = other.m_boxIndexBuilt;
    // The index holds list positions rather than pointers, so it fits the clones, which stand in
    // the same order.
    m_boxIndex = m_boxIndexBuilt ? other.m_boxIndex : std::unordered_map<UINT, int>();
    ClearLayout();
}

int CDocForm::AddBox(std::unique_ptr<CFormBox> box)
{
    // RemoveBox does not lower the counter, so a removed box's id is not handed out again and a
    // leftover reference cannot come to mean a new box. An index already built does not know the
    // new box until BuildIdIndex runs again.
    const int id = m_nextBoxId++;
    box->m_geometry.m_id = id;
    m_boxes.push_back(std::move(box));
    return id;
}

BOOL CDocForm::RemoveBox(const CFormBox* box)
{
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it)
        if (it->get() == box) {
            m_boxes.erase(it);
            // Erasing moves each later box down one place, which makes the positions stored for
            // them stale.
            if (m_boxIndexBuilt) BuildIdIndex();
            return TRUE;
        }
    return FALSE;
}

CFormBox* CDocForm::FindBox(LPCTSTR name, int* index) const
{
    for (int i = 0; i < GetBoxCount(); ++i)
        if (m_boxes[size_t(i)]->m_geometry.m_name == name) {
            if (index) *index = i;
            return m_boxes[size_t(i)].get();
        }
    if (index) *index = -1;
    return nullptr;
}

int CDocForm::FindIndexById(UINT id) const
{
    if (m_boxIndexBuilt) {
        const auto found = m_boxIndex.find(id);
        return found == m_boxIndex.end() ? -1 : found->second;
    }
    for (int i = 0; i < GetBoxCount(); ++i)
        if (UINT(m_boxes[size_t(i)]->m_geometry.m_id) == id) return i;
    return -1;
}

CFormBox* CDocForm::FindBoxById(UINT id, int* index) const
{
    const int found = FindIndexById(id);
    if (index) *index = found;
    return found < 0 ? nullptr : m_boxes[size_t(found)].get();
}

void CDocForm::BuildIdIndex()
{
    m_boxIndex.clear();
    for (int i = 0; i < GetBoxCount(); ++i)
        m_boxIndex[UINT(m_boxes[size_t(i)]->m_geometry.m_id)] = i;
    m_boxIndexBuilt = TRUE;
}

void CDocForm::DropIdIndex()
{
    m_boxIndex.clear();
    m_boxIndexBuilt = FALSE;
}

void CDocForm::SetTextBoxText(LPCTSTR text)
{
    auto* box = dynamic_cast<CContentsBox*>(FindTextBox());
    if (!box) return;
    SubstituteTerms(text ? text : "", box->m_format.m_text);
}

void CDocForm::SetTextBoxFlag()
{
    if (auto* box = dynamic_cast<CContentsBox*>(FindTextBox())) box->m_format.m_suppressBlankLines = 1;
}

void CDocForm::MakeBoxNamesUnique()
{
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const CString name = m_boxes[i]->m_geometry.m_name;
        int counter = 2;
        for (size_t j = i + 1; j < m_boxes.size(); ++j) {
            CString& other = m_boxes[j]->m_geometry.m_name;
            if (other != name) continue;
            CString unique;
            unique.Format("%s(%d)", LPCTSTR(name), counter++);
            other = unique;
        }
    }
}

void CDocForm::PrepareForRecord(CRegister* reg, int record)
{
    for (const auto& box : m_boxes)
        box->PrepareForRecord(reg, record);
    if (m_settings.m_watermarkFromFile) {
        m_watermarkFile = m_settings.m_watermarkFile;
        return;
    }
    // kNoRecord counts as a record that can be formatted; any other number must be in use in the
    // register.
    const bool expand = reg && (record == CRegister::kNoRecord || reg->m_allocated.Contains(record));
    m_watermarkFile = expand ? reg->FormatRecordName(record, m_settings.m_watermarkFieldCode, "", "", 0)
                             : m_settings.m_watermarkFieldCode;
}

CConfigObject* CDocForm::Clone() const
{
    auto* copy = new CDocForm;
    // Assign leaves the picture kind alone, yet IsEqual compares it, so without this step a clone
    // could differ from its source.
    copy->CopyImageIndex(*this);
    copy->Assign(*this);
    return copy;
}

BOOL CDocForm::IsEqual(const CConfigObject* other) const
{
    const auto* form = dynamic_cast<const CDocForm*>(other);
    if (!form || m_nPictureKind != form->m_nPictureKind || !m_settings.IsEqual(form->m_settings) ||
        m_watermarkFile != form->m_watermarkFile || m_boxes.size() != form->m_boxes.size())
        return FALSE;
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const CFormBox& box = *m_boxes[i];
        const CFormBox& otherBox = *form->m_boxes[i];
        // The classes must match exactly because a box's own IsEqual may test with dynamic_cast,
        // which also accepts a derived class.
        if (box.GetRuntimeClass() != otherBox.GetRuntimeClass() || !box.IsEqual(&otherBox)) return FALSE;
    }
    return TRUE;
}

CString CDocForm::ToText() const
{
    CStringArray items;
    items.Add("b");
    items.Add(WriteBaseText());
    items.Add(m_settings.WriteText());
    items.Add(TriStateCode(m_reservedFlag));
    items.Add(IntToString(GetBoxCount()));
    // Each box is one item of the outer list, its kind letter in front; FromText picks the class
    // by that letter and hands the rest to the box.
    for (const auto& box : m_boxes)
        items.Add(CString(box->GetKindLetter(), 1) + box->WriteText());
    return EncodeStringList(items);
}

BOOL CDocForm::FromText(LPCTSTR text)
{
    Clear();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() == 0) return FALSE;
    const INT_PTR count = items.GetSize();
    const bool variantA = items[0] == "a" && count >= kVariantAHeadItems;
    const bool variantB = items[0] == "b" && count >= kVariantBHeadItems;
    if (!variantA && !variantB) return FALSE;
    if (!ReadBaseText(items[1]) || !m_settings.ReadText(items[2])) return FALSE;
    INT_PTR next = 3;
    if (variantB && !ParseTriState(items[next++], m_reservedFlag)) return FALSE;
    // The count is checked against the items the text holds before any box is made.
    int boxCount = 0;
    // `next` has already moved past the count here. A "b" text of 7 items has next = 5 and must
    // state 2 boxes; an "a" text of 7 items has next = 4 and must state 3.
    if (!ParseInt(items[next++], boxCount) || boxCount < 0 || boxCount != count - next) return FALSE;
    for (; next < count; ++next) {
        const CString& boxText = items[next];
        // The shortest box text is the kind letter and one character for the box to read.
        if (boxText.GetLength() < 2) return FALSE;
        std::unique_ptr<CFormBox> box = CreateFormBox(boxText[0]);
        if (!box) return FALSE;
        m_boxes.push_back(std::move(box));
        if (!m_boxes.back()->ReadText(LPCTSTR(boxText) + 1)) return FALSE;
    }
    // Ids are kept as stored; the next one must still fit.
    for (const auto& box : m_boxes) {
        // Adding 1 to INT_MAX would overflow. Otherwise the next id ends up one above the highest
        // stored: ids 3, 7 and 5 give 8.
        if (box->m_geometry.m_id == INT_MAX) {
            Reset();
            return FALSE;
        }
        m_nextBoxId = std::max(m_nextBoxId, box->m_geometry.m_id + 1);
    }
    // References can point forward in the list, so they are checked only when all boxes are there.
    // The index serves this check and is dropped afterwards, as the form may then be changed.
    BuildIdIndex();
    if (!BoxReferencesResolve()) {
        Reset();
        return FALSE;
    }
    DropIdIndex();
    return TRUE;
}

bool CDocForm::BoxReferencesResolve() const
{
    // A negative id is refused before the cast to UINT, where it could otherwise match a box
    // stored with the same negative id.
    auto known = [this](int id) { return id >= 0 && FindIndexById(UINT(id)) >= 0; };
    auto sizeResolves = [&known](const CBoxSizeSpec& size) {
        return size.m_kind != kSizePercentOfBox || known(size.m_refBoxId);
    };
    // A position can name two boxes, one through its anchor and one through a distance that is a
    // percentage of a box; each is checked only when in use. A box that names itself passes here,
    // since its id exists; CheckCircularDependencies is what reports boxes that cannot be placed.
    for (const auto& box : m_boxes) {
        const CBoxGeometry& geometry = box->m_geometry;
        for (const CBoxPositionSpec* position : {&geometry.m_x, &geometry.m_y})
            if ((AnchorNamesBox(position->m_anchor) && !known(position->m_refBoxId)) ||
                !sizeResolves(position->m_distance))
                return false;
        if (!sizeResolves(geometry.m_width) || !sizeResolves(geometry.m_height)) return false;
    }
    return true;
}

BOOL CDocForm::EditSettings(CWnd* parent, LPCTSTR text, LPARAM context, BOOL isForm, int flags)
{
    if (!g_docFormSettingsEditor) return FALSE;
    CDocForm working;
    working.CopyImageIndex(*this);
    working.Assign(*this);
    if (g_docFormSettingsEditor(working, DocFormSettingsPage(flags), parent, text, context, isForm) !=
        kDialogOk)
        return FALSE;
    CopyImageIndex(working);
    // This replaces the boxes with clones and clears the layout, so box pointers taken before the
    // call are no longer valid after OK.
    Assign(working);
    return TRUE;
}
