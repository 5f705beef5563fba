#pragma once
// The columns the record list shows for an index: a column shows one field of the record, or (a custom
// column, field id 0) the text a template makes from the record's fields. Column lists own their
// columns and are copied column by column.

#include "persist/ConfigObject.h"
#include "persist/ObjectOwnerArray.h"
#include "platform/base/Geometry.h"
#include "platform/base/String.h"

#include <initializer_list>

class CArchive;
class CDC;
class CRegister;
class CWnd;

class CCustomColumn : public CConfigObject
{
    DECLARE_SERIAL(CCustomColumn)
public:
    static constexpr WORD kTag = 0xFD17;
    static constexpr WORD kVersion = 0;

    CCustomColumn() = default;
    explicit CCustomColumn(int fieldId) : m_nFieldId(fieldId) {}

    void Reset();
    void Copy(const CCustomColumn& other);
    CConfigObject* Clone() const override;
    // Same field id, template and label, the texts compared with case.
    BOOL IsEqual(const CConfigObject* other) const override;
    BOOL IsCustom() const { return m_nFieldId == 0; }

    // The label; a field column without one shows the field's short label.
    CString GetHeading(const CRegister& reg) const;
    // How the column editor's lists name the column: the heading of a field column; for a custom
    // column "Custom Column" in the list of available columns, else with its label.
    CString GetListLabel(const CRegister& reg, BOOL forAvailable) const;

    // The column's text for record r: a field column's value as the record list shows it (a link gives
    // the linked record's name), a custom column's template expanded for the record.
    CString GetCellText(CRegister& reg, int r) const;
    // Draws the column's cell of record r in the record list: a field column through the value's own
    // drawing, a custom column its text, clipped to the cell. Nothing for a number that names no
    // allocated record.
    void DrawCell(CRegister& reg, int r, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
                  COLORREF backColour, COLORREF textColour) const;

    // Runs the Customise Column dialog on a copy of the column: on OK the column takes the copy's texts
    // and the answer is TRUE; on Cancel, or without the dialog installed, the column is unchanged.
    BOOL Edit(CRegister& reg, CWnd* parent);

    // Tag, version, field id, label and template. Reading empties the column first and refuses another
    // tag (8059, 1), another version (8102, 2) and a field id outside 1 to 480 other than 0 (8017, 2).
    void Serialize(CArchive& ar) override;

    int m_nFieldId = 0;
    CString m_strLabel;
    CString m_strTemplate;
};

// The Customise Column dialog, installed by the GUI at start-up: edits the column in place; TRUE on OK.
using CustomColumnEditor = BOOL (*)(CCustomColumn& column, CRegister& reg, CWnd* parent);
void SetCustomColumnEditor(CustomColumnEditor editor);

// An ordered list of columns that owns them.
class CColumnList : public CObjectOwnerArray
{
public:
    CCustomColumn* GetColumn(INT_PTR n) const { return static_cast<CCustomColumn*>(GetAt(n)); }
};

// Empties the list, then appends a field column with empty texts for each id up to the first 0.
void BuildColumnList(CColumnList& columns, std::initializer_list<int> fieldIds);
// Appends the columns every record type's full list ends with: the created and updated stamps, the
// user fields and the notes.
void AppendCommonColumns(CColumnList& columns);
// The position of the first field column showing the field, or -1; custom columns never match.
int FindColumnByFieldId(const CColumnList& columns, int fieldId);
// The same number of columns, pairwise equal.
BOOL ColumnListsEqual(const CColumnList& a, const CColumnList& b);
