#pragma once
// Composing a family's match or replace pane inside a host dialog: the pane's template without the
// controls the host supplies itself, moved so that its block starts at the host's frame.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <initializer_list>

class CControlGroup;
class CWnd;

// Creates the controls of template `templateId` in `host`, leaving out `removedIds`, with the block's
// top-left corner at `topLeft`, in tab order after `insertAfter`; the windows join `group`. FALSE when
// the template cannot be read.
BOOL ComposePane(CWnd* host, UINT templateId, std::initializer_list<int> removedIds, CPoint topLeft,
                 CWnd* insertAfter, CControlGroup& group);
// The rectangle of control `frameId` in the host's client coordinates; empty when there is none.
CRect GetFrameRect(CWnd* host, int frameId);
// The "%s" of control `promptId`'s text replaced by the field's name.
void FillFieldPrompt(CWnd* host, int promptId, const CString& fieldName);
