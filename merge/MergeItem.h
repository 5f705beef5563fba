#pragma once
// One merge item of a merge-fields box: a rectangle on the page that shows one value, with its Id by
// which other items refer to it, its anchor and text style, where its value comes from (the merge type
// and field reference), how it is drawn (the rendition) and whether it is hidden, opaque or framed. It
// embeds one data source of every kind and all three renditions, so that switching the type or the
// rendition keeps the settings of the others; the pair chosen selects the kind that works.

#include "merge/AskTextSources.h"
#include "merge/AskValueSources.h"
#include "merge/CustomTextSources.h"
#include "merge/FieldTextSources.h"
#include "merge/FlagSources.h"
#include "merge/MergeEvaluation.h"
#include "merge/RenditionBool.h"
#include "merge/RenditionMultiText.h"
#include "merge/RenditionText.h"
#include "values/TextStyle.h"
#include "platform/base/Geometry.h"
#include "values/FixedDecimal.h"

class CRegister;

// Bits of an item's Flags.
enum EMergeItemFlags : DWORD
{
    kMergeItemHidden = 0x1, // worked out for other items' references, never drawn
    kMergeItemOpaque = 0x2, // the rectangle filled white first
    kMergeItemFramed = 0x4, // a frame drawn inside the rectangle
};

inline constexpr LPCTSTR kMergeItemDefaultStyle = "Merge - Proportional - Medium";
// Positions and sizes of items are kept with this many decimals.
inline constexpr int kMergeItemDecimals = 8;
// The farthest an item's edge or size may lie from the box's corner, in inches: far beyond any page,
// and small enough that the item's device rectangle at any resolution and zoom stays in range.
inline constexpr double kMergeItemMostInches = 1000.0;

// So many inches with the decimals of an item's position and size.
CFixedDecimal MergeItemInches(double inches);

// "Ask-Flag" ... "Custom-Flag" for the types 0 to 12, "?" for any other number.
LPCTSTR MergeTypeName(int mergeType);
// "Flag Graphic", "Text", "Text (Multiline)" for 0 to 2, "?" for any other number.
LPCTSTR RenditionName(int rendition);
// Not empty, a letter or "_" first, then letters, digits or "_".
BOOL IsValidMergeItemId(LPCTSTR id);

// The eighteen data sources of an item, one of each kind, in kind order.
struct CMergeSources
{
    CBoolFromAskSource askFlag;                         // 0
    CBoolFromBoolFieldSource fieldFlag;                 // 1
    CBoolFromTextFieldSource fieldTextFlag;             // 2
    CTextFromAskTextSource askText;                     // 3
    CTextFromTextFieldSource fieldText;                 // 4
    CTextFromBoolFieldSource fieldFlagText;             // 5
    CTextFromCustomSource customText;                   // 6
    CTextMultiFromAskSource askMultiText;               // 7
    CTextMultiFromTextMultiFieldSource fieldMultiLines; // 8
    CTextFromTextMultiFieldSource fieldMultiText;       // 9
    CTextMultiFromCustomSource customMultiText;         // 10
    CTextFromAskDateSource askDate;                     // 11
    CTextFromDateFieldSource fieldDate;                 // 12
    CTextFromAskCurrencySource askCurrency;             // 13
    CTextFromCurrencyFieldSource fieldCurrency;         // 14
    CTextFromIntFieldSource fieldCount;                 // 15
    CTextFromAskIntSource askCount;                     // 16
    CBoolFromCustomSource customFlag;                   // 17

    // Kind 0 to 17; null for any other number.
    CMergeDataSource* Get(int kind);
    const CMergeDataSource* Get(int kind) const;
    bool operator==(const CMergeSources& other) const;
    void Reset();
};

class CMergeItem : public CObject, public CMergeItemLink
{
    DECLARE_DYNAMIC(CMergeItem)
public:
    CMergeItem() { Reset(); }
    // Copies the stored settings; the run-time fields start afresh.
    CMergeItem(const CMergeItem& other) { *this = other; }
    CMergeItem& operator=(const CMergeItem& other);
    // The stored settings compared; the run-time fields are not.
    bool operator==(const CMergeItem& other) const;

    // Every stored setting at its default, the rectangles emptied, the value not given.
    void Reset();

    // "c", Id, X, Y, W, H (in the preferred unit), the anchor code, StyleName, MergeType, FieldRef,
    // Rendition, Flags, the three renditions' texts and the eighteen data sources' texts.
    CString WriteText() const;
    // "a" with 31 elements (no Flags, no kind 17), "b" with 32 (no Flags) or "c" with 33; FALSE at the
    // first element that does not read, or for a position or size beyond kMergeItemMostInches.
    BOOL ReadText(LPCTSTR text);

    // The field reference checked against the record type of the register: a link field it lacks drops
    // both ids, a field it (or the linked type) lacks drops the field id; with nothing left the item
    // becomes a Field-Text item of the record itself.
    void ValidateFieldRef(const CRegister& reg);
    // The line the Merge Fields list shows: Id, source (with the field's label for the field types),
    // "(hidden)" when hidden, rendition and the rectangle in the user's unit.
    CString GetDescription(const CRegister& reg) const;
    // The Text renditions scale their cells; the Flag Graphic has nothing to scale.
    void ScaleRendition(double factorX, double factorY);

    // The kind 0 to 17, or null.
    CMergeDataSource* GetDataSource(int kind) { return m_sources.Get(kind); }
    // The kind the pair of merge type and rendition selects.
    CMergeDataSource& GetSelectedSource();
    const CMergeDataSource& GetSelectedSource() const;
    BOOL IsAsk() const { return GetSelectedSource().IsAsk(); }
    BOOL UsesAlternateRecord() const { return GetSelectedSource().UsesAlternateRecord(); }
    BOOL IsHidden() const { return (m_nFlags & kMergeItemHidden) != 0; }

    // The item's part of an output run: the value reset and the style found, then the kind's questions
    // or value; the answers taken (FALSE while a referred item has no value yet).
    BOOL Prepare(SMergeEvaluation& eval);
    BOOL Collect(SMergeEvaluation& eval);

    // As other items' references see it.
    BOOL IsResolved() const override { return m_bResolved; }
    CString GetValueText() const override { return m_strValueText; }
    int GetRendition() const override { return m_nRendition; }
    DWORD GetFieldRef() const override { return m_nFieldRef; }
    CMergeDataSource& GetDataSource() override { return GetSelectedSource(); }

    CString m_strId;
    CFixedDecimal m_x, m_y, m_w, m_h; // inches from the box's top left
    int m_nAnchor;                    // 0 centre, 1 north, 2 south, 3 east, 4 west, 5 ne, 6 nw, 7 se, 8 sw
    CString m_strStyleName;
    int m_nMergeType; // EMergeType
    DWORD m_nFieldRef;
    int m_nRendition; // EMergeRenditionKind
    DWORD m_nFlags;   // EMergeItemFlags
    CRenditionBool m_flagRendition;
    CRenditionText m_textRendition;
    CRenditionMultiText m_multiTextRendition;
    CMergeSources m_sources;

    // Run time: the rectangles of the last drawing (relative to the box, and on the device), the value
    // of the last output run, the style found for StyleName, and whether the value is known yet.
    CRect m_itemRect;
    CRect m_windowRect;
    int m_nFlagValue;
    CString m_strValueText;
    CTextStyle m_style;
    BOOL m_bResolved = FALSE;
};
