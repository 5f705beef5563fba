/*
 * Holds what the merge data sources share: their common settings, the stored form of these, and
 * the steps for taking data from a record other than the one being output. For such an alternate
 * record, PrepareAlternateRecord adds a record question, CollectAlternateRecord fetches the chosen
 * number, and GetAlternateRecord then supplies register and record, so they depend on that order.
 * Evaluate guards the kinds' EvaluateValue against re-entry. The static helpers expand text for a
 * record and apply a format element.
 */
#include "merge/MergeDataSource.h"

#include "merge/AlternateRecords.h"
#include "merge/MergeQuestionList.h"
#include "forms/render/BracketMarkup.h"
#include "forms/render/InlineItems.h"
#include "persist/CommaText.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "store/schema/FormatElementOutput.h"
#include "text/NumberText.h"
#include "text/Replace.h"

IMPLEMENT_DYNAMIC(CMergeDataSource, CMergeFieldPart)

namespace {
// Stands in the question's label until the designer writes one.
constexpr const char* kDefaultPrompt = "** replace with question **";
// Both counts include the version letter. Version "b" has one element more, the pop-up help.
constexpr int kVersionACount = 9;
constexpr int kVersionBCount = 10;

// The generic entry dialog's flags of a question.
enum : DWORD
{
    kQuestionLabelAbove = 0x1,
    kQuestionNewColumn = 0x2,
    kQuestionOptional = 0x4,
    kQuestionNewRow = 0x8,
    kQuestionStartGroup = 0x10,
    kQuestionEndGroup = 0x20,
    kQuestionSeparator = 0x40,
    kQuestionWideSelector = 0x1000,
    kQuestionYOffsetLabel = 0x4000,
    kQuestionHorzPlacement = 0x8000,
    kQuestionHorzPlacementInGroup = 0x800000,
    kQuestionNarrowSelector = 0x1000000,
    kQuestionSelectorListOption = 0x2000000,
};

constexpr struct
{
    // Pairs a stored source flag with the dialog flag it turns on. The wide, narrow and remember
    // flags are not in the table; PrepareAlternateRecord handles them itself.
    DWORD source;
    DWORD question;
} kQuestionFlagMap[] = {
    {kSourceOptional, kQuestionOptional},
    {kSourceLabelAbove, kQuestionLabelAbove},
    {kSourceNewColumn, kQuestionNewColumn},
    {kSourceNewRow, kQuestionNewRow},
    {kSourceStartGroup, kQuestionStartGroup},
    {kSourceEndGroup, kQuestionEndGroup},
    {kSourceSeparator, kQuestionSeparator},
    {kSourceYOffsetLabel, kQuestionYOffsetLabel},
    {kSourceHorzPlacement, kQuestionHorzPlacement},
    {kSourceHorzPlacementInGroup, kQuestionHorzPlacementInGroup},
};

// The alternate-record steps act only for a kind that reads records, uses an alternate record, and
// runs with a question list and the alternate-question flag.
BOOL ActsOnAlternateRecord(const CMergeDataSource& source, const SMergeEvaluation& eval)
{
    return source.UsesAlternateRecord() && eval.pQuestions && (eval.flags & kEvalAlternateQuestion);
}

// The register of the alternate record's type in the database of the record being output.
CRegister* AlternateRegister(const SMergeEvaluation& eval, int registerIndex)
{
    // The result is null when no register is being output, no document holds it, or the index is
    // past the document's registers. Only the upper bound is tested, so the index must not be
    // negative; ReadBaseText refuses negative alternate records.
    CRegistersDocument* pDoc = eval.pRegister ? CRegistersDocument::FindHolding(eval.pRegister) : nullptr;
    return pDoc && registerIndex < pDoc->GetRegisterCount() ? pDoc->GetRegister(registerIndex) : nullptr;
}
} // namespace

CMergeDataSource::CMergeDataSource(BOOL isAsk, BOOL isField, BOOL hasFormatElement)
    : m_bIsAsk(isAsk), m_bIsField(isField), m_bHasFormatElement(hasFormatElement)
{
    ResetBase();
}

CMergeDataSource& CMergeDataSource::operator=(const CMergeDataSource& other)
{
    // Only the stored settings are copied below. The properties fixed by the kind, the busy count,
    // and the question ids and record number of a run stay those of this object.
    if (this == &other) return *this;
    m_nFlags = other.m_nFlags;
    m_strPrompt = other.m_strPrompt;
    m_strPopupHelp = other.m_strPopupHelp;
    m_strRememberText = other.m_strRememberText;
    m_strGroupText = other.m_strGroupText;
    m_strFormatElement = other.m_strFormatElement;
    m_nAlternateRecord = other.m_nAlternateRecord;
    m_strListBy = other.m_strListBy;
    return *this;
}

bool CMergeDataSource::operator==(const CMergeDataSource& other) const
{
    return m_nFlags == other.m_nFlags && m_strPrompt == other.m_strPrompt &&
           m_strPopupHelp == other.m_strPopupHelp && m_strRememberText == other.m_strRememberText &&
           m_strGroupText == other.m_strGroupText && m_strFormatElement == other.m_strFormatElement &&
           m_nAlternateRecord == other.m_nAlternateRecord && m_strListBy == other.m_strListBy;
}

void CMergeDataSource::ResetBase()
{
    m_nFlags = kSourceDefaultFlags;
    m_strPrompt = kDefaultPrompt;
    m_strPopupHelp.Empty();
    m_strRememberText.Empty();
    m_strGroupText.Empty();
    m_strFormatElement.Empty();
    m_nAlternateRecord = 0;
    m_strListBy.Empty();
    // The question ids and the record number belong to a single run. These values mean that
    // nothing has been asked or chosen yet.
    m_nQuestionId = -1;
    m_nAlternateQuestionId = -1;
    m_nAlternateRecordNumber = kMergeNoRecord;
}

CString CMergeDataSource::WriteBaseText() const
{
    CStringArray list;
    // The order here fixes the indexes in ReadBaseText: flags at 2, pop-up help at 4, alternate
    // record at 8 and the list order at 9.
    list.Add("b");
    list.Add(CMergeFieldPart::WriteText());
    list.Add(UIntToStringCopy(m_nFlags));
    list.Add(m_strPrompt);
    list.Add(m_strPopupHelp);
    list.Add(m_strRememberText);
    list.Add(m_strGroupText);
    list.Add(m_strFormatElement);
    list.Add(IntToString(m_nAlternateRecord));
    list.Add(m_strListBy);
    return EncodeStringList(list);
}

BOOL CMergeDataSource::ReadBaseText(LPCTSTR text)
{
    CStringArray list;
    // At least two elements are needed before the version letter and the nested part's text can be
    // looked at.
    if (!DecodeStringList(text, list) || list.GetSize() < 2) return FALSE;
    const BOOL versionB = list[0] == "b" && list.GetSize() == kVersionBCount;
    if (!versionB && !(list[0] == "a" && list.GetSize() == kVersionACount)) return FALSE;
    if (!CMergeFieldPart::ReadText(list[1])) return FALSE;
    int flags = 0, alternate = 0;
    // A flag bit outside the known set makes the whole text fail instead of being dropped
    // silently.
    if (!ParseIntTo(list[2], flags) || (DWORD(flags) & ~kSourceAllFlags) != 0) return FALSE;
    // Version "a" has no pop-up help: the later elements sit one place earlier.
    const int shift = versionB ? 0 : 1;
    // In version "b" the alternate record is element 8, in "a" it is element 7. The range check
    // here is what lets later code split the number without testing it again.
    if (!ParseInt(list[8 - shift], alternate) || alternate < 0 || alternate > kMaxAlternateRecord)
        return FALSE;
    // This class's own fields are assigned only after the last check, so a refused text leaves
    // them as they were.
    m_nFlags = DWORD(flags);
    m_strPrompt = list[3];
    if (versionB) m_strPopupHelp = list[4];
    m_strRememberText = list[5 - shift];
    m_strGroupText = list[6 - shift];
    m_strFormatElement = list[7 - shift];
    m_nAlternateRecord = alternate;
    m_strListBy = list[9 - shift];
    return TRUE;
}

void CMergeDataSource::Evaluate(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    // A custom text can refer to another item whose text refers back to the first. The second
    // entry into the same source returns at once with flagValue and text untouched, which ends the
    // circle instead of recursing without limit.
    if (m_nBusy != 0) return;
    ++m_nBusy;
    EvaluateValue(eval, flagValue, text);
    --m_nBusy;
}

DWORD CMergeDataSource::GetQuestionFlags() const
{
    DWORD flags = 0;
    for (const auto& bit : kQuestionFlagMap)
        if (m_nFlags & bit.source) flags |= bit.question;
    return flags;
}

BOOL CMergeDataSource::PrepareAlternateRecord(SMergeEvaluation& eval)
{
    if (!ActsOnAlternateRecord(*this, eval)) return TRUE;
    DWORD flags = GetQuestionFlags() | kQuestionHorzPlacement;
    // The record question starts a new row unless the source asks for a new column.
    if (!(flags & kQuestionNewColumn)) flags |= kQuestionNewRow;
    if (m_nFlags & kSourceOptional) flags |= kQuestionOptional;
    if (m_nFlags & kSourceWide) flags |= kQuestionWideSelector;
    if (m_nFlags & kSourceNarrow) flags |= kQuestionNarrowSelector;
    flags |= kQuestionSelectorListOption;

    int remembered = kMergeNoRecord;
    // The name "ENTNO" must be the same here and in CollectAlternateRecord, so that the number
    // stored there is the one offered here next time.
    if (m_nFlags & kSourceRemember) RememberedNumber(eval, kRememberRead, remembered, "ENTNO");
    const SAlternateRecord split = SplitAlternateRecord(m_nAlternateRecord);
    CRegister* pTarget = AlternateRegister(eval, split.registerIndex);
    // The record being output is offered as the current one only if the alternate type lives in
    // the same register. A record number means nothing in another register.
    const int current = pTarget && pTarget == eval.pRegister ? eval.nRecord : kMergeNoRecord;

    m_nAlternateQuestionId =
        eval.pQuestions->AddRecordField(ExpandForRecord(m_strPrompt, eval.pRegister, eval.nRecord),
                                        ExpandForRecord(m_strPopupHelp, eval.pRegister, eval.nRecord), flags,
                                        ExpandForRecord(m_strGroupText, eval.pRegister, eval.nRecord),
                                        remembered, current, pTarget, split.ordinal, m_strListBy);
    // Clears the choice of an earlier run, so GetAlternateRecord reports no record until the new
    // answer is collected.
    m_nAlternateRecordNumber = kMergeNoRecord;
    return TRUE;
}

BOOL CMergeDataSource::CollectAlternateRecord(SMergeEvaluation& eval)
{
    if (!ActsOnAlternateRecord(*this, eval)) return TRUE;
    m_nAlternateRecordNumber = eval.pQuestions->GetIntValue(m_nAlternateQuestionId);
    // With remembering on, the outcome of storing the number decides the result, though the number
    // itself is already set.
    if (m_nFlags & kSourceRemember)
        return RememberedNumber(eval, kRememberStore, m_nAlternateRecordNumber, "ENTNO");
    return TRUE;
}

BOOL CMergeDataSource::GetAlternateRecord(const SMergeEvaluation& eval, CRegister*& pRegister,
                                          int& record) const
{
    // Both outputs are written whatever the result. The result speaks only for the record number,
    // so pRegister can be null even with TRUE.
    pRegister = AlternateRegister(eval, SplitAlternateRecord(m_nAlternateRecord).registerIndex);
    record = m_nAlternateRecordNumber;
    return record != kMergeNoRecord;
}

CString CMergeDataSource::ExpandForRecord(const CString& text, CRegister* pRegister, int record)
{
    CString filled = pRegister ? pRegister->FormatRecordName(record, text, "", "", 0) : text;
    // Underscores are replaced after the record's data is filled in, so those inside field values
    // become blanks too. Bracket markup is expanded last and therefore sees the finished text.
    const CString expanded = ExpandBracketMarkup(ReplaceCharWithText(filled, '_', " "));
    // What a record holds may be any text, bracket markup included: a picture that the designer did not
    // write as it stands is looked for in the picture folders alone.
    return MarkPicturesNotWritten(expanded, text);
}

CString CMergeDataSource::ApplyFormatElement(const CString& text, CRegister* pRegister, int record,
                                             int fieldId, const CString& element, const CString& separator)
{
    // Without an element, a register or a schema there is nothing to format with, and the text
    // comes back as it is. The same happens when ReadFormatElement fails, so a caller keeps the
    // plain value instead of getting an empty one.
    if (element.IsEmpty() || !pRegister || !pRegister->GetSchema()) return text;
    CString result;
    if (!ReadFormatElement(*pRegister->GetSchema(), record, fieldId, text, element, separator, result))
        return text;
    return result;
}
