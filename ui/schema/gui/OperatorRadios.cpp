#include "ui/schema/gui/OperatorRadios.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Wnd.h"
#include "ui/dialogs/ComboExchange.h"

#include <algorithm>

namespace {
// The codes of "equal to" and of the last operator, the same in every family.
constexpr int kFirstOperator = 0;
constexpr int kLastOperator = 5;
} // namespace

void ExchangeOperatorRadios(CDataExchange* pDX, int firstId, int& op)
{
    CWnd* first = pDX->m_pDlgWnd->GetDlgItem(firstId);
    pDX->PrepareCtrl(firstId);
    if (!pDX->m_bSaveAndValidate) {
        op = std::clamp(op, kFirstOperator, kLastOperator);
        SetRadioGroupIndex(first, op);
        return;
    }
    op = std::clamp(GetRadioGroupIndex(first), kFirstOperator, kLastOperator);
}
