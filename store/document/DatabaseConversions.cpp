// What a database written by an older program needs once it has been read.

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "platform/base/Exception.h"
#include "platform/base/Resource.h"
#include "resources/database.h"
#include "store/document/DatabaseDocument.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

namespace {

// Registers documents before this format kept indexes that are made again.
constexpr WORD kFirstCurrentIndexesFormat = 2;
// Headers up to this format get the automatic check and repair.
constexpr WORD kLastUnrepairedHeaderFormat = 9;
// Writers before this build stored running balances that are worked out again.
constexpr DWORD kFirstSoundBalancesBuild = 305;

// The message box's Yes and No buttons with the question icon, No the default.
constexpr UINT kYesNoDefaultNo = 0x124;

} // namespace

void CDatabaseDocument::DiscardAllIndexes()
{
    for (int t = 0; t < GetRegisterCount(); ++t) {
        CRegister* pRegister = GetRegister(t);
        pRegister->RemoveAllIndexes();
    }
}

void CDatabaseDocument::ConvertAfterLoad(const CString& fileName)
{
    CUiServices& ui = GetUiServices();
    if (GetLoadedRegistersFormat() < kFirstCurrentIndexesFormat) {
        // Loaded raw and formatted before the terms are substituted: the name is the user's.
        char format[512];
        LoadStringRaw(IDS_DB_OLD_INDEXES_QUESTION, format, int(sizeof format));
        CString question, shown;
        question.Format(format, LPCTSTR(fileName));
        SubstituteTerms(question, shown);
        if (ui.ShowMessage(shown, kYesNoDefaultNo, 0) != kAnswerYes) AfxThrowUserException();
        DiscardAllIndexes();
        m_bConverted = TRUE;
    }
    if (m_nLoadedFormat == 0) {
        CString notice;
        notice.LoadString(IDS_DB_OLD_HEADER_NOTICE);
        ui.ShowMessage(notice, kMessageBoxInformation, 0);
        DiscardAllIndexes();
        m_bConverted = TRUE;
    } else if (m_nLoadedBuild < kWriterBuild) {
        if (!(m_nDatabaseFlags & kFlagNoOldBuildNotice)) {
            CString notice;
            notice.LoadString(IDS_DB_OLD_BUILD_NOTICE);
            ui.ShowMessage(notice, kMessageBoxInformation, 0);
        }
        NotifyViews(nullptr);
        m_bConverted = TRUE;
    }
    if (m_nLoadedFormat <= kLastUnrepairedHeaderFormat) {
        RunAutomaticRepair();
        m_bConverted = TRUE;
    }
    if (m_nLoadedBuild < kFirstSoundBalancesBuild) {
        for (int t = 0; t < GetRegisterCount(); ++t) {
            CRegister* pRegister = GetRegister(t);
            for (int n = 0; n < pRegister->GetIndexCount(); ++n)
                pRegister->GetIndex(n)->ResetBalances();
        }
        m_bConverted = TRUE;
    }
}
