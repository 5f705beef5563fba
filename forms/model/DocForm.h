#pragma once
// A document form: the design of a printed page such as a pedigree certificate, a stud card or a
// cover sheet, and the template new forms are made from. It holds its print settings and an ordered
// list of boxes, the list order being the drawing order (a later box covers an earlier one). The
// form is stored as one text, the form template text, in the database's configured lists, in the
// built-in form library and in exported form files.

#include "forms/model/FormBox.h"
#include "forms/model/FormLayout.h"
#include "forms/model/FormListItem.h"
#include "forms/model/PrintSettings.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class CDocForm : public CFormListItem
{
    DECLARE_DYNCREATE(CDocForm)
public:
    // The printer/paper configuration a new form prints on.
    static constexpr LPCTSTR kDefaultPrinterPaper = "Default-Portrait";

    CDocForm() { Clear(); }
    CDocForm(const CDocForm&) = delete;
    CDocForm& operator=(const CDocForm&) = delete;

    // No boxes, reset print settings on the default printer/paper, the next box id 1.
    void Clear();
    // The settings, the reserved flag, the watermark file, clones of the boxes, the next id and the id
    // index of the other form; the picture kind is not copied (CopyImageIndex).
    void Assign(const CDocForm& other);
    void CopyImageIndex(const CDocForm& other) { m_nPictureKind = other.m_nPictureKind; }

    // The form takes the box, gives it the next id and appends it; answers the id.
    int AddBox(std::unique_ptr<CFormBox> box);
    // Deletes the box when the form holds it; FALSE for a box of no list of this form.
    BOOL RemoveBox(const CFormBox* box);
    int GetBoxCount() const { return int(m_boxes.size()); }
    CFormBox* GetBox(int index) const { return m_boxes[size_t(index)].get(); }
    int GetNextBoxId() const { return m_nextBoxId; }

    // The first box of the name (exactly, case counts), with its index; none and -1 when no box has it.
    CFormBox* FindBox(LPCTSTR name, int* index = nullptr) const;
    // The index of the box with the id, through the id index while it is built, else the first in the
    // list; -1 when none.
    int FindIndexById(UINT id) const;
    CFormBox* FindBoxById(UINT id, int* index = nullptr) const;
    // The id index speeds up look-ups by id while the boxes do not change; a later box of a repeated
    // id takes the id's entry.
    void BuildIdIndex();
    void DropIdIndex();

    // The box the form builders name "Text", which holds the form's main contents.
    CFormBox* FindTextBox() const { return FindBox(kTextBoxName); }
    // The "Text" box's contents become the text with its ~term~ placeholders substituted; nothing
    // changes without such a box.
    void SetTextBoxText(LPCTSTR text);
    // The "Text" box drops the line breaks at the ends of its laid-out text.
    void SetTextBoxFlag();
    // Every box's texts resolved for the record of the register, and the watermark file: the fixed
    // file, or the file the settings' field code names for the record (the code as it stands without a
    // register or for a record not in use).
    void PrepareForRecord(CRegister* reg, int record);
    // Every later box sharing an earlier box's name gets "name(2)", "name(3)" ... in list order.
    void MakeBoxNamesUnique();

    // Places every box on the strip of pages of the device (page width and height in its units) for
    // the record context the contents read, grows boxes to their contents unless `flags` has
    // kLayoutKeepSpecifiedHeights, then lays every box's contents out in its final size. FALSE, with
    // m_layout not valid, for a device or page with no printable room (the boxes untouched) or when
    // some box cannot be placed (the boxes keep what was fixed).
    BOOL Layout(LPARAM context, CLayoutDevice& device, int pageWidth, int pageHeight, int flags);
    void ClearLayout() { m_layout = CFormLayoutResults(); }
    // Empty when every box can be placed, else the message naming the first box in list order that
    // cannot be. The boxes' layouts are reset and left partly marked; m_layout is not touched.
    CString CheckCircularDependencies();

    CConfigObject* Clone() const override;
    // Equal picture kinds, settings, watermark files and boxes in order; the reserved flag and the
    // next id are not compared.
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override { Clear(); }
    // The form template text, always of variant "b".
    CString ToText() const override;
    // Variants "a" and "b". FALSE for a text that is not a whole form: the form keeps what was read
    // until the fault, except that a box naming an id no box has, or an id that leaves no next id,
    // empties it. The picture kind is never touched.
    BOOL FromText(LPCTSTR text) override;
    CString GetDescription() const override { return CString(); }
    int GetKind() const override { return kDocumentForm; }
    // Opens the settings editor over a copy of the form and copies the result back on OK.
    BOOL EditSettings(CWnd* parent, LPCTSTR text, LPARAM context, BOOL isForm, int flags) override;

    CPrintSettings m_settings;
    int m_reservedFlag = 0;  // tri-state; stored and copied, used by nothing
    CString m_watermarkFile; // the watermark picture resolved for the record being printed
    CFormLayoutResults m_layout;

private:
    static constexpr LPCTSTR kTextBoxName = "Text";

    // Whether every position and size that names a box names one the form has.
    bool BoxReferencesResolve() const;
    // Steps every incomplete box in list order, pass after pass, until all are complete or a pass
    // fixes nothing; whether all are complete.
    bool RunPlacementPasses(const std::function<BOOL(CFormBox&)>& step);

    std::vector<std::unique_ptr<CFormBox>> m_boxes;
    int m_nextBoxId = 1;
    std::unordered_map<UINT, int> m_boxIndex;
    BOOL m_boxIndexBuilt = FALSE;
};

// Which settings the editor shows, from the flags of EditSettings.
enum EDocFormSettingsPage
{
    kFormSettingsSheet = 0,    // the whole form properties sheet
    kFormSettingsPrinterPaper, // flag 0x1000, dialog 663
    kFormSettingsWatermark,    // flag 0x2000, dialog 664
    kFormSettingsPageBorder,   // flag 0x4000, dialog 665
};
EDocFormSettingsPage DocFormSettingsPage(int flags);

// The page set-up dialogs that edit a form's settings, installed by the printing windows. The
// editor works on `working`, a copy of the form, and answers the dialog's result (1 for OK); with no
// editor installed every edit is a cancel.
using DocFormSettingsEditor = int (*)(CDocForm& working, EDocFormSettingsPage page, CWnd* parent,
                                      LPCTSTR text, LPARAM context, BOOL isForm);
void SetDocFormSettingsEditor(DocFormSettingsEditor editor);
