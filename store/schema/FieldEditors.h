#pragma once
// The kind-specific parts of the Field Match and Field Replace dialogs, and the seam through which the
// field families reach their dialogs. The dialogs live above the schema (ui/schema/gui), which
// installs its operations at start-up; until then a family opens nothing.

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

class CDC;
class CDataExchange;
class CFieldCondition;
class CFieldItem;
class CFieldItemDlg;
class CFieldReplace;
class CFieldType;
class CRecordSchema;
class CWnd;

// The part of the Field Match dialog that edits a specific condition. The host loads the template
// GetDialogId names, lays out its common controls and sends every message to WindowProcHook first.
class CFieldMatchEditor : public CObject
{
public:
    explicit CFieldMatchEditor(const CRecordSchema& schema) : m_schema(schema) {}

    // Copies the condition into the editor's own copy, and back after OK.
    virtual void LoadFrom(const CFieldCondition& condition) = 0;
    virtual void StoreTo(CFieldCondition& condition) const = 0;
    virtual int PrepareControls(CWnd* dialog) { return 1; }
    // Its answer becomes the dialog's initialisation answer.
    virtual int InitControls(CWnd* dialog) { return 1; }
    virtual void EnableControls(CWnd* dialog, BOOL enable) {}
    // `check`: the dialog is saving and "Specific condition:" is chosen.
    virtual void Exchange(CDataExchange* pDX, BOOL check) = 0;
    virtual void OnDestroy(CWnd* dialog) {}
    virtual UINT GetDialogId() const = 0;
    virtual BOOL WindowProcHook(CWnd* dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
    {
        return FALSE;
    }
    // The mode of the editor's own copy, which the host exchanges with the mode radios.
    virtual CFieldCondition& GetCondition() = 0;

protected:
    const CRecordSchema& m_schema;
};

// The part of the Field Replace dialog that edits a replace rule.
class CFieldReplaceEditor : public CObject
{
public:
    CFieldReplaceEditor(const CRecordSchema& schema, BOOL mayBeNotSet)
        : m_bMayBeNotSet(mayBeNotSet), m_schema(schema)
    {
    }

    virtual void LoadFrom(const CFieldReplace& rule) = 0;
    virtual void StoreTo(CFieldReplace& rule) const = 0;
    virtual int PrepareControls(CWnd* dialog) { return 1; }
    virtual int InitControls(CWnd* dialog) { return 1; }
    virtual void EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement) {}
    virtual void Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement) = 0;
    virtual void OnDestroy(CWnd* dialog) {}
    virtual UINT GetDialogId() const = 0;
    virtual BOOL WindowProcHook(CWnd* dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
    {
        return FALSE;
    }
    virtual CFieldReplace& GetRule() = 0;

    // The field may be left without a value: the host offers "is not set" and "no value".
    BOOL m_bMayBeNotSet;

protected:
    const CRecordSchema& m_schema;
};

// What the families ask of the dialog layer.
class CFieldDialogs
{
public:
    virtual ~CFieldDialogs() = default;
    // Edits the value in its kind's Edit Field dialog; TRUE on OK (the value may have changed).
    virtual BOOL EditValue(CFieldType& value, const CRecordSchema& schema, CWnd* parent) = 0;
    // A new Import Field dialog for a column of the value's kind, owned by the caller.
    virtual CFieldItemDlg* CreateFormatDialog(const CFieldType& value, const CRecordSchema& schema,
                                              CWnd* parent) = 0;
    // New editors of the condition's or rule's family, owned by the caller; null for a family without.
    virtual CFieldMatchEditor* CreateMatchEditor(const CFieldCondition& condition,
                                                 const CRecordSchema& schema) = 0;
    virtual CFieldReplaceEditor* CreateReplaceEditor(const CFieldReplace& rule, const CRecordSchema& schema,
                                                     BOOL mayBeNotSet) = 0;
    // Asks for the item's direction in the Field Comparison dialog; TRUE on OK (the direction is set).
    virtual BOOL EditOrder(CFieldItem& item, const CRecordSchema& schema, CWnd* parent) = 0;
    // Draws a text into a list cell as the list window does: what fits, then "...".
    virtual void DrawCellText(CWnd* list, CDC* dc, const RECT& cell, BOOL selected, COLORREF backColour,
                              COLORREF textColour, LPCTSTR text) = 0;
    // Draws one of the program's button images (an image word, as buttons take it) centred in a list
    // cell over the cell's background, as the list's item face does: no text.
    virtual void DrawCellImage(CDC* dc, const RECT& cell, int imageWord, COLORREF backColour) = 0;
};

// The dialog layer installs its operations once at start-up (null removes them, for tests).
void SetFieldDialogs(CFieldDialogs* dialogs);
CFieldDialogs* GetFieldDialogs();

// The families' list-cell text, through the installed dialog layer; nothing before it is installed.
void DrawFieldCellText(CWnd* list, CDC* dc, const RECT& cell, BOOL selected, COLORREF backColour,
                       COLORREF textColour, LPCTSTR text);
// The families' list-cell image, likewise.
void DrawFieldCellImage(CDC* dc, const RECT& cell, int imageWord, COLORREF backColour);
