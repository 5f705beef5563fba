#pragma once
// The two kinds of part every merge item is made of, a data source and a rendition, share this base:
// each writes itself to a comma text, reads itself back and makes the page on which the user edits it.

#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CMergeFieldPartDlg;

class CMergeFieldPart : public CObject
{
    DECLARE_DYNAMIC(CMergeFieldPart)
public:
    // Parts are stored only as text.
    void Serialize(CArchive& ar) override {}

    // The packed list of one element, "a".
    virtual CString WriteText() const;
    // TRUE only for a packed list whose one element is "a". Never raises.
    virtual BOOL ReadText(LPCTSTR text);
    // A new edit page bound to this part, owned by the caller; null while no page maker is installed.
    virtual CMergeFieldPartDlg* CreateEditDialog() = 0;
};

// The library holds no windows: the window half installs at start-up the function that makes a
// part's edit page from the page's dialog id.
using MergePartPageMaker = CMergeFieldPartDlg* (*)(CMergeFieldPart& part, UINT dialogId);
void SetMergePartPageMaker(MergePartPageMaker maker);
// The installed maker's page, or null without one.
CMergeFieldPartDlg* MakeMergePartPage(CMergeFieldPart& part, UINT dialogId);

// The stored number of a rendition: kept, copied and compared, with no other effect.
class CMergeRendition : public CMergeFieldPart
{
    DECLARE_DYNAMIC(CMergeRendition)
public:
    // Version "b": "b", the base part's text, the number.
    CString WriteText() const override;
    // Version "a" (2 elements, number 0) or "b" (3 elements, a digits-only number).
    BOOL ReadText(LPCTSTR text) override;

    DWORD m_nNumber = 0;
};

// The renditions as a merge item stores them.
enum EMergeRenditionKind
{
    kRenditionFlagGraphic = 0,
    kRenditionText = 1,
    kRenditionMultiText = 2,
};
