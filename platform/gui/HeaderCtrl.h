#pragma once
// CHeaderCtrl: the row of column headings at the top of a list view in report form. It is a window of
// its own (a child of the list) so that its owner can hear its notifications: the end of a divider drag
// (HDN_ENDTRACK) and a double click on a divider (HDN_DIVIDERDBLCLICK). HDM_LAYOUT asks it for its
// rectangle and height inside the list.

#include "platform/gui/Wnd.h"

struct WINDOWPOS
{
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};

struct HDLAYOUT
{
    RECT* prc;
    WINDOWPOS* pwpos;
};

struct NMHEADER
{
    NMHDR hdr;
    int iItem;
    int iButton;
    void* pitem;
};
typedef NMHEADER* LPNMHEADER;

inline constexpr UINT HDM_FIRST = 0x1200;
inline constexpr UINT HDM_GETITEMCOUNT = HDM_FIRST + 0;
inline constexpr UINT HDM_LAYOUT = HDM_FIRST + 5;
inline constexpr UINT HDN_ENDTRACK = UINT(-307);
inline constexpr UINT HDN_DIVIDERDBLCLICK = UINT(-305);

class CHeaderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    int GetItemCount() const;
    // Fills the layout with the header's place in the rectangle (whose top moves below the header)
    // and the header's position.
    BOOL Layout(HDLAYOUT* pLayout);
};
