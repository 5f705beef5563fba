#pragma once
// The boxes of a document form. Every box carries its geometry block and the results of the last
// layout pass; its kind, named by one letter in the form text, decides what it shows. A box's text is
// a packed list of its kind's version letter, the geometry text and the kind's own items.

#include "forms/model/BoxGeometry.h"
#include "forms/model/FormCanvasEvent.h"
#include "forms/model/FormLayout.h"
#include "forms/model/TextAreas.h"
#include "persist/ConfigObject.h"
#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/MessageMap.h"
#include "platform/base/String.h"

class CDocForm;
class CEntryLayout;
class CRecordMenu;
class CRegister;

// The printing window's flags to the boxes: the base (a window was given or not), then which questions.
inline constexpr int kPrintingWithWindow = 64;
inline constexpr int kPrintingWithoutWindow = 32;
inline constexpr int kPrintingOwnItems = 1;
inline constexpr int kPrintingCommonItems = 2;

// The record context of a printing run, handed unchanged to every box.
struct CPrintingContext
{
    LPARAM values[3] = {0, 0, 0};
};

class CFormBox : public CConfigObject
{
    DECLARE_DYNAMIC(CFormBox)
public:
    CFormBox() { ResetBase(); }

    // A copy of the box, owned by the caller.
    CConfigObject* Clone() const override = 0;
    // The same kind with equal geometry and contents.
    BOOL IsEqual(const CConfigObject* other) const override { return FALSE; }
    virtual void Reset() { ResetBase(); }
    // The base box writes and reads its geometry text alone; the kinds wrap it in their own lists.
    virtual CString WriteText() const { return m_geometry.WriteText(); }
    virtual BOOL ReadText(LPCTSTR text) { return m_geometry.ReadText(text); }
    virtual void ResetLayout() { ClearLayout(); }
    virtual char GetKindLetter() const = 0;
    // Whether the layout keeps the frame's room inside the box.
    virtual BOOL HasFrameInsets() const { return TRUE; }
    // The width and height a box whose size settings give zero takes instead; zero keeps it empty, as
    // most kinds are.
    virtual CSize GetUnsizedExtent(const CDocForm& form) const { return CSize(); }
    // Lays the contents out in the content size (a content height of -1 only measures) and answers the
    // size they need. `roomOnPage` is the height left on the box's first page and `printableHeight`
    // the height of a whole page, both less the frame's room. The base box has no contents.
    virtual CSize LayoutContents(LPARAM context, const CDocForm& form, CLayoutDevice& device,
                                 int contentWidth, int contentHeight, int roomOnPage, int printableHeight)
    {
        return CSize();
    }
    // The box's texts resolved for the record of the register; kinds that show no record's texts do
    // nothing.
    virtual void PrepareForRecord(CRegister* reg, int record) {}
    // The questions a box asks each time its form is printed: for a page of its own, for the page common
    // to the run. With a page, the box adds its questions to the page's layout or reads the answers
    // back; with none it prepares its values without asking. FALSE refuses and ends the run. The base
    // asks nothing.
    // Whether the box shows fields that are asked for at print time or stand as placeholders on the
    // screen; only the merge-fields box has any.
    virtual BOOL HasPlaceholderFields() const { return FALSE; }
    // The box shows only a reminder for the breeder (a logo not yet chosen): drawn on screen, never on
    // paper, in a PDF or in a picture.
    virtual BOOL IsScreenReminder() const { return FALSE; }
    virtual BOOL HasOwnPrintingItems() const { return FALSE; }
    virtual BOOL HasCommonPrintingItems() const { return FALSE; }
    virtual BOOL AddPrintingItems(const CPrintingContext& context, CEntryLayout* page, int flags,
                                  LPCTSTR caption)
    {
        return TRUE;
    }
    virtual BOOL ReadPrintingItems(const CPrintingContext& context, CEntryLayout* page, int flags,
                                   LPCTSTR caption)
    {
        return TRUE;
    }
    // The caption of the box's properties, "%s" standing for its name.
    virtual CString GetPropertiesCaptionFormat() const;
    // What the box reports at a point of the part of it shown on screen: `at` from that part's top
    // left, `shown` its size, so that a box can scale the point to its own layout. The base reports
    // nothing.
    virtual void GetHitInfo(CPoint at, CSize shown, UINT keyFlags, SFormHitInfo& info) const {}
    // Design mode, the box selected: a button pressed or let go, a double click or Enter, Delete, and
    // the right button or the context-menu key before the view opens its menu. The answer goes back to
    // the window; 0 leaves the event to the view (a double click then opens the box's properties; the
    // menu opens whatever the answer). The base leaves every event.
    virtual int OnDesignEvent(const SFormCanvasEvent& event) { return 0; }
    // Design mode, the box selected: its own items of the form's context menu; the base has none.
    virtual void AddDesignMenuItems(CRecordMenu& menu) {}
    // Design mode, the box selected: the commands reach the box before the view, as they reach a
    // command target (nCode CN_COMMAND to run, CN_UPDATE_COMMAND_UI with the CCmdUI to update, a
    // handler info to ask only whether the box has the command). TRUE when the box took the command;
    // the base takes none.
    virtual BOOL OnDesignCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
    {
        return FALSE;
    }

    // The geometry block (when it is another box's) and the layout results of the other box.
    void CopyBase(const CFormBox& other);
    BOOL IsEqualBase(const CFormBox& other) const { return m_geometry.IsEqual(other.m_geometry); }
    // The geometry reset, the layout cleared and the design state emptied.
    void ResetBase();
    // Forgets the last layout pass; the geometry stays.
    void ClearLayout();
    // One step of a layout's passes: fixes what the box's size and position settings allow from what
    // the form has fixed so far (width, height grown to the contents unless `flags` keeps specified heights,
    // x, y), moves a box that would cross a page break to the top margin of the next page, and answers
    // whether anything was fixed.
    BOOL ResolveLayoutStep(LPARAM context, const CDocForm& form, CLayoutDevice& device, int flags);
    // The same decisions on the known bits alone: no value, growth or page break.
    BOOL CheckLayoutStep(const CDocForm& form);
    CBoxGeometry& GetGeometry() { return m_geometry; }
    const CBoxGeometry& GetGeometry() const { return m_geometry; }

    CBoxGeometry m_geometry;
    int m_layoutKnown = 0; // kLayoutKnown bits
    CRect m_layoutRect;
    int m_layoutX = 0;
    int m_layoutY = 0;
    int m_layoutWidth = 0;
    int m_layoutHeight = 0;
    int m_layoutXRes = 0;
    int m_layoutYRes = 0;
    CRect m_frameInsets;
    DWORD m_designState[2] = {0, 0}; // set by the form design view

protected:
    // What a placing step needs beyond the form; none for the check.
    struct CPlacing
    {
        LPARAM context;
        CLayoutDevice& device;
        int flags;
    };
    BOOL StepLayout(const CDocForm& form, const CPlacing* placing);
    void PlaceAlong(const CDocForm& form, bool horizontal, const CPlacing* placing);
    // FALSE when the grown height leaves the int range.
    bool GrowToContents(const CDocForm& form, const CPlacing& placing);
    void MoveOverPageBreak(const CDocForm& form);

    // The items of a box text whose version letter is `version` and whose count is `count`, with the
    // geometry read from item 1; FALSE for any other text.
    BOOL ReadBoxItems(LPCTSTR text, LPCTSTR version, int count, CStringArray& items);
    // The box text of the version letter, the geometry text and the own items.
    CString WriteBoxItems(LPCTSTR version, std::initializer_list<CString> ownItems) const;
};

// The boxes that show text in nine areas; the kinds differ by the contents they hold.
// Their layout context is the register whose record the form shows.
class CTextAreaBox : public CFormBox
{
    DECLARE_DYNAMIC(CTextAreaBox)
public:
    void Reset() override;
    // The placement cleared and the areas' layouts deleted.
    void ResetLayout() override;
    // The texts of the areas the kind shows, resolved for the record.
    void PrepareForRecord(CRegister* reg, int record) override;
    // The resolved texts laid out in the content width; `context` is the register of the record.
    CSize LayoutContents(LPARAM context, const CDocForm& form, CLayoutDevice& device, int contentWidth,
                         int contentHeight, int roomOnPage, int printableHeight) override;
    // The nine areas the kind shows, before their fields are filled.
    virtual void BuildAreas(CTextAreas& areas) const { areas.Reset(); }
    // How the kind's texts are laid out (ETextLayoutFlags).
    virtual int GetAreaLayoutFlags() const { return 0; }

    // The areas' texts resolved for the record of the register.
    void ResolveAreaTexts(CRegister* reg, int record, const CTextAreas& areas);
    // The resolved texts laid out with the text styles of the register's database (ETextLayoutFlags);
    // the size they take.
    CSize MeasureAreas(CRegister* reg, CLayoutDevice& device, int width, int heightLimit, int spaceLeft,
                       int pageHeight, const CTextAreas& areas, int flags, BOOL fixedHeight);

    CTextAreaSet m_areaLayout; // the area texts resolved for the current record, and their layouts
};

// The text styles of the database document that holds the register; null without one.
const CNamedStringMap* GetRegisterTextStyles(const CRegister* reg);

// The items of a box text that this program does not read yet, kept as they were read so that a form
// holding the box reads, compares, copies and writes back byte for byte. The geometry is read, so the
// box can be placed, and when it is changed the text is written anew around the kept items.
class CKeptBoxText
{
public:
    // `newVersion` is the version letter a box that was never read writes.
    explicit CKeptBoxText(LPCTSTR newVersion) : m_newVersion(newVersion), m_version(newVersion) {}

    // The own items a box that was never read writes after its geometry; none unless set.
    void SetNewItems(const CStringArray& items);

    // The geometry read from item 1 of the text; FALSE for a text without one.
    BOOL Read(LPCTSTR text, CBoxGeometry& geometry);
    // The text as read while the geometry is unchanged, else the kept items around the geometry's text.
    CString Write(const CBoxGeometry& geometry) const;
    BOOL IsEqual(const CKeptBoxText& other) const;
    void Reset();

private:
    CString m_newVersion;
    CStringArray m_newItems;
    CString m_text;
    CBoxGeometry m_readGeometry;
    CString m_version;
    CStringArray m_ownItems;
};
