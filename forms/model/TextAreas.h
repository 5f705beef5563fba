#pragma once
// The texts of the boxes of a designed form: one marked-up text placed in one of nine areas of its
// box (`CBoxTextFormat`, the contents box), nine texts one per area (`CTextAreas`, the custom text box
// and the generated elements), and the working copy a box keeps for display (`CTextAreaSet`). The
// areas are numbered, as stored in form templates, centre, north, south, east, west, north-east,
// north-west, south-east, south-west.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>

class CLayoutDevice;
class CNamedStringMap;
class CRegister;
class CTextLayout;

inline constexpr int kTextAreaCount = 9;

// Justifications of a text in its area.
enum ETextJustification
{
    kJustifyLeft = 0,
    kJustifyCentre = 1,
    kJustifyRight = 2,
};

inline constexpr LPCTSTR kDefaultTextStyle = "Default";

class CBoxTextFormat
{
public:
    CBoxTextFormat() { Reset(); }
    virtual ~CBoxTextFormat() = default;
    CBoxTextFormat(const CBoxTextFormat&) = default;
    CBoxTextFormat& operator=(const CBoxTextFormat&) = default;

    void Reset();
    void CopyFrom(const CBoxTextFormat& other) { *this = other; }
    // Texts exactly, numbers equal, flags taken as on or off.
    BOOL IsEqual(const CBoxTextFormat& other) const;
    // Each text empty for a null argument.
    void Set(LPCTSTR styleName, LPCTSTR text);

    // "c", the text, the style name, the justification, the position and the two flags.
    CString ToText() const;
    // Versions "a" (5 items, no flags), "b" (6, no sideways flag) and "c" (7). FALSE for any other
    // text, a number out of range or a bad flag letter, with the fields read until then kept.
    BOOL FromText(LPCTSTR text);

    int m_position = 6; // the area, north-west by default
    CString m_styleName;
    CString m_text;
    int m_justification = kJustifyLeft;
    int m_suppressBlankLines = 0; // flag: line breaks at the ends and runs of empty lines dropped
    int m_sideways = 0;           // flag: laid out turned a quarter turn
};

class CTextAreas
{
public:
    CTextAreas() { Reset(); }
    virtual ~CTextAreas() = default;
    CTextAreas(const CTextAreas&) = default;
    CTextAreas& operator=(const CTextAreas&) = default;

    // Texts empty, styles "Default", the centre, north and south areas centred, the rest left-justified.
    void Reset();
    void CopyFrom(const CTextAreas& other) { *this = other; }
    BOOL IsEqual(const CTextAreas& other) const;
    BOOL AllTextsEmpty() const;
    // One area's style name and its text with the term placeholders substituted.
    void SetArea(int area, LPCTSTR styleName, LPCTSTR text);
    // Inserts the prefix directly after every "<" of every text that is no escaped "\<", so that the
    // fields of the texts name the fields of another record ("<Name>" becomes "<Sire.Name>").
    void PrefixAngleFields(LPCTSTR prefix);

    // "a", the paragraph spacing, the nine texts, the nine justifications, the nine style names.
    CString ToText() const;
    // Exactly 29 items of version "a"; FALSE for anything else, a negative spacing or a justification
    // out of range, with the fields read until then kept.
    BOOL FromText(LPCTSTR text);

    int m_paragraphSpacing = 0; // points after each line feed, never negative
    CString m_styleNames[kTextAreaCount];
    CString m_texts[kTextAreaCount];
    int m_justifications[kTextAreaCount] = {};
};

// The rows of areas, top to bottom, each middle first, then left, then right.
inline constexpr int kTextAreaRows[3][3] = {{1, 6, 5}, {0, 4, 3}, {2, 8, 7}};

// Answers how many palette entries realising a laid-out area's pictures changed (0 or less: none).
class CAreaPaletteRealizer
{
public:
    virtual ~CAreaPaletteRealizer() = default;
    virtual int Realize(const CTextLayout& layout, BOOL foreground) = 0;
};

// A form text with its angle fields filled from the register's record and its bracket markup expanded,
// as CTextAreaSet::ResolveTexts does for each area.
CString ResolveFormText(LPCTSTR text, CRegister* reg, int record, LPCTSTR fieldPrefix, LPCTSTR caretPrefix);

// The working copy a box with text areas keeps for display: the nine texts as resolved for the
// current record and, after a layout pass, the laid-out text of each area that has any.
class CTextAreaSet
{
public:
    CTextAreaSet();
    ~CTextAreaSet();
    CTextAreaSet(const CTextAreaSet& other);
    CTextAreaSet& operator=(const CTextAreaSet& other);

    // The texts emptied and the layouts deleted.
    void Clear();
    void Assign(const CTextAreaSet& other) { *this = other; }
    // The areas' texts with their angle fields filled from the register's record (field names after
    // `fieldPrefix`, "^" fields after `caretPrefix`) and their bracket markup expanded, when a register
    // is given and the record is in use or is the register's "no record" number; else the texts as stored.
    void ResolveTexts(const CTextAreas& areas, CRegister* reg, int record, LPCTSTR fieldPrefix,
                      LPCTSTR caretPrefix);

    // Lays the resolved texts out on the device row by row: each row's middle in the whole width, its
    // corners in what the middle leaves; rows below an exhausted height limit are not laid out.
    // `heightLimit`, `spaceLeft` and `pageHeight` may be -1 (none); `flags` are ETextLayoutFlags. Answers
    // the widest area and the height of the rows (the limit itself when `fixedHeight`).
    CSize Layout(const CNamedStringMap* styles, const CTextAreas& areas, CLayoutDevice& device, int width,
                 int heightLimit, int spaceLeft, int pageHeight, int flags, BOOL fixedHeight);
    void DeleteLayouts();
    // The area's layout; null while it has none.
    const CTextLayout* GetLayout(int area) const { return m_layouts[area].get(); }
    // The area's laid-out width and height as it stands on the page (exchanged for sideways text).
    CSize GetLayoutSize(int area) const;
    // The total of the palette entries the areas' pictures changed, -1 when none did. The areas are
    // asked in code order, with `foreground` until one has changed entries and in the background after.
    int RealizePalettes(CAreaPaletteRealizer& realizer, BOOL foreground) const;

    CString m_resolvedTexts[kTextAreaCount];

private:
    std::unique_ptr<CTextLayout> m_layouts[kTextAreaCount];
};
