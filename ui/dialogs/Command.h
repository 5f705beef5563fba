#pragma once
// CCommand: the object behind one menu command, toolbar button or accelerator. A handler builds it on
// the stack for one request: Run carries the command out when it is enabled; UpdateUI tells the menu
// item or control whether it is enabled, checked or radio-selected and may give it a new text.

#include "platform/base/MessageMap.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CCmdUI;

class CCommand
{
public:
    // The kinds of m_nKind: which check state UpdateUI shows.
    enum
    {
        KindPlain = 0,
        KindRadio = 1,
        KindCheck = 2,
    };

    CCommand(void* pOwner, UINT nId, int nKind = KindPlain) : m_pOwner(pOwner), m_nId(nId), m_nKind(nKind) {}
    virtual ~CCommand() = default;

    // The registered command filters answer for the ids they list; otherwise TRUE.
    virtual BOOL IsEnabled();
    virtual BOOL IsChecked();
    virtual BOOL IsRadioSet();
    virtual void Execute() = 0;
    // Enable, then the radio or check state of the kind, then m_strText when a query set one.
    virtual void UpdateUI(CCmdUI* pCmdUI);

    // Execute, only when the command is enabled: an accelerator reaches the handler even when the menu
    // item is grey.
    void Run();
    // One routed request: CN_COMMAND runs the command, CN_UPDATE_COMMAND_UI updates the item in
    // `pExtra`. With `pHandlerInfo` a CN_COMMAND only asks whether the command has a handler: TRUE,
    // and nothing runs. FALSE for any other request.
    BOOL Route(int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The object that handles the command; derived commands cast it to their owner's type.
    void* m_pOwner;
    UINT m_nId;
    int m_nKind;
    // A new menu or button text that a query may set during UpdateUI; emptied at its start.
    CString m_strText;
};
