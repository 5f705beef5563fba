#pragma once
// The properties of a box of a document form being designed, in one sheet: the General page (size,
// position, background, page spanning, stretching and the name), the Border page for boxes with a
// frame, and after them the box kind's own page. The pages work on copies of the box's settings; the
// box takes the edited values only on OK. Before the General page lets a new size or position go, it
// checks on a scratch copy of the whole form that no box comes to depend on itself.

#include "forms/designer/gui/BoxGeometryEditors.h"
#include "forms/designer/gui/FrameStyleEditor.h"
#include "forms/model/BoxGeometry.h"
#include "platform/base/Array.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/MyPropertySheet.h"
#include "ui/styles/gui/ColourEditButton.h"

#include <functional>
#include <memory>
#include <vector>

class CDocForm;
class CFormBox;
class CRegister;

// The sheet's answer when the form text cannot be read and nothing is shown: neither OK nor Cancel.
inline constexpr INT_PTR kBoxSheetNotShown = 3;

class CBoxPropertySheet : public CMyPropertySheet
{
    DECLARE_DYNAMIC(CBoxPropertySheet)
public:
    // `boxNames` and `boxNumbers` are the names and numbers of all the form's boxes in form order;
    // the sheet keeps copies, which a rename changes. The pages added are the sheet's to delete.
    CBoxPropertySheet(CDocForm& form, CRegister* reg, int record, CWnd* parent, const CStringArray& boxNames,
                      const std::vector<int>& boxNumbers);
    ~CBoxPropertySheet() override;

    // Reads the scratch form from the form text first: kBoxSheetNotShown, without a sheet, when that
    // fails.
    INT_PTR DoModal() override;
    // The caption for the box's name, and one row of tabs.
    BOOL OnInitDialog() override;
    // The caption format filled with the name (a "%" in the name shows as it stands).
    void ShowBoxName(LPCTSTR name);

    CDocForm& m_form;
    CRegister* m_pRegister;
    int m_record;
    CString m_captionFormat;
    CString m_boxName;
    CString m_formName;
    CString m_formText;
    // The whole form as it stands, read from the form text, for the General page's dependency check.
    std::unique_ptr<CDocForm> m_scratchForm;
    CStringArray m_boxNames;
    std::vector<int> m_boxNumbers;
};

// A page of the sheet that works for the box being edited.
class CBoxPropertyPage : public CMyPropertyPage
{
    DECLARE_DYNAMIC(CBoxPropertyPage)
public:
    CBoxPropertyPage(UINT templateId, CRegister* reg) : CMyPropertyPage(templateId), m_pRegister(reg) {}

    CBoxPropertySheet* GetBoxSheet() const;

    CRegister* m_pRegister;
    // Given before the sheet is shown.
    CFormBox* m_pBox = nullptr;
};

class CBoxGeneralPage : public CBoxPropertyPage
{
    DECLARE_DYNAMIC(CBoxGeneralPage)
public:
    explicit CBoxGeneralPage(CBoxPropertySheet& sheet);

    // The box's whole settings, its frame included; the page edits all but the frame.
    CBoxGeometry m_spec;

protected:
    BOOL OnInitDialog() override;
    // Saving refuses a size or position that would make some box of the form depend on itself: the
    // warning shows and the page keeps its values.
    void DoDataExchange(CDataExchange* pDX) override;
    // The new name shows in the caption and the box lists at once; the form has it only after OK.
    void OnRename();

    DECLARE_MESSAGE_MAP()

private:
    CBoxPropertySheet& m_sheet;
    CBoxSizeEditor m_width;
    CBoxSizeEditor m_height;
    CBoxPositionEditor m_x;
    CBoxPositionEditor m_y;
    // The scratch form's box is found by the name the box had when the page opened.
    CString m_startingName;
    BOOL m_initialising = FALSE;
    CColourEditButton m_background;
};

class CBoxBorderPage : public CBoxPropertyPage
{
    DECLARE_DYNAMIC(CBoxBorderPage)
public:
    explicit CBoxBorderPage(CRegister* reg);

    // The box's whole settings; the page edits the frame alone.
    CBoxGeometry m_spec;
    CFrameStyleEditor m_editor;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
};

// What a kind of box adds to its sheet after the General and Border pages, and takes back from the
// sheet after OK (TRUE when the box changed).
struct SBoxKindPages
{
    std::function<void(CFormBox& box, CBoxPropertySheet& sheet)> add;
    std::function<BOOL(CFormBox& box, CBoxPropertySheet& sheet)> apply;
};
// Sets the pages of the kind of the letter; returns those it replaces. The picture, logo, custom text
// and contents boxes have theirs from the start.
SBoxKindPages SetBoxKindPages(char kindLetter, SBoxKindPages pages);

// The General page, the Border page when the box has a frame, then the kind's own.
void AddBoxPropertyPages(CFormBox& box, CBoxPropertySheet& sheet);
// The box takes the values of the sheet's pages; TRUE when it changed. A box without a Border page
// keeps its frame.
BOOL ApplyBoxPropertyPages(CFormBox& box, CBoxPropertySheet& sheet);

// The box's properties in their sheet, over `parent`, opened on the kind's own page. TRUE when the box
// changed (OK with changed values) or when the database's text styles changed, which the kinds' pages
// reach directly and which stay changed even after Cancel.
BOOL EditBoxProperties(CFormBox& box, CDocForm& form, CRegister* reg, int record, CWnd* parent,
                       LPCTSTR formName, LPCTSTR formText, const CStringArray& boxNames,
                       const std::vector<int>& boxNumbers);
