/*
 * Turns stored numbers into edit text and typed text back into numbers, fits a number range to a
 * spin control, and checks a text against a data format. CheckNumberText only classifies a text;
 * ShowNumberWarning words the refusal, and the caller decides what follows. The format check
 * itself is an installed function, and without one every text passes.
 */
#include "ui/entry/FieldValidation.h"

#include "resources/record_entry.h"
#include "store/records/Record.h"
#include "text/NamedStringMap.h"
#include "text/NumberText.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/RecordEntrySheet.h"

#include <algorithm>

namespace {

// What a spin control's 16-bit position holds, and the widest span it steps through.
constexpr int kEntrySpinLimit = 32767;
// Half the limit, rounded down: -16383 to 16383 spans 32766, just below the limit.
constexpr int kEntrySpinHalf = 16383;

CDataFormatCheck s_dataFormatCheck = nullptr;

} // namespace

// Clamps to 16 bits first, then narrows a span that is still too wide, raising the lower end
// before cutting the upper. 0 to 100000 becomes 0 to 32766, and the full int range becomes -16383
// to 16383.
CSpinRange SpinRangeFor(int minimum, int maximum)
{
    int high = std::min(maximum, kEntrySpinLimit);
    int low = std::max(minimum, -kEntrySpinLimit);
    if (high - low >= kEntrySpinLimit) {
        low = std::max(low, -kEntrySpinHalf);
        if (high - low >= kEntrySpinLimit) high = low + kEntrySpinLimit - 1;
    }
    return {low, high};
}

// The minimum must not exceed the maximum, as std::clamp requires.
CString NumberFieldText(int number, int minimum, int maximum)
{
    return IntToString(std::clamp(number, minimum, maximum));
}

int CheckNumberText(const CString& text, int minimum, int maximum, int& number)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return kNumberEmpty;
    if (!ParseInt(text, number)) return kNumberNotANumber;
    if (number > maximum) return kNumberAboveMaximum;
    if (number < minimum) return kNumberBelowMinimum;
    return kNumberValid;
}

void ShowNumberWarning(int check, const CString& label, int minimum, int maximum)
{
    CString message;
    if (check == kNumberAboveMaximum)
        message.Format(LoadedString(IDS_ENTRY_NUMBER_MAXIMUM), LPCTSTR(label), maximum);
    else if (check == kNumberBelowMinimum)
        message.Format(LoadedString(IDS_ENTRY_NUMBER_MINIMUM), LPCTSTR(label), minimum);
    else
        message = LoadedString(IDS_ENTRY_NUMBER_EXPECTED);
    // Passing the message through "%s" keeps a percent sign in a label from being read as a format
    // code.
    ShowWarningMsgEx(nullptr, label, "%s", LPCTSTR(message));
}

void SetDataFormatCheck(CDataFormatCheck check)
{
    s_dataFormatCheck = check;
}

CDataFormatCheck GetDataFormatCheck()
{
    return s_dataFormatCheck;
}

// Returns FALSE only after showing a warning. An empty value or format, an unknown format name, an
// unreadable definition or a mismatch without an error text all pass.
BOOL CRecordPage::CheckFieldFormat(int valueFieldId, int formatFieldId, const CNamedStringMap& definitions)
{
    CRecord* pRecord = GetRecord();
    if (!pRecord || pRecord->IsFieldEmpty(valueFieldId, CFieldType::kCurrentValues) ||
        pRecord->IsFieldEmpty(formatFieldId, CFieldType::kCurrentValues))
        return TRUE;
    const CString formatName = pRecord->GetFieldText(formatFieldId, CFieldType::kCurrentValues);
    CString definition;
    if (!s_dataFormatCheck || !definitions.Lookup(formatName, definition)) return TRUE;
    const CString value = pRecord->GetFieldText(valueFieldId, CFieldType::kCurrentValues);
    CString error, example;
    if (s_dataFormatCheck(definition, value, error, example) != kDataFormatMismatch || error.IsEmpty())
        return TRUE;

    CString message;
    message.Format(LoadedString(IDS_ENTRY_FORMAT_MISMATCH), LPCTSTR(GetFieldLabel(valueFieldId)),
                   LPCTSTR(formatName), LPCTSTR(error));
    if (!example.IsEmpty()) {
        message += LoadedString(IDS_ENTRY_FORMAT_EXAMPLE);
        // Leaves single line feeds, so the loop can indent each line: "A", line break, "B" becomes
        // two lines of two blanks and a letter.
        example.Replace("\r\n", "\n");
        int start = 0;
        while (start < example.GetLength()) {
            int end = example.Find('\n', start);
            if (end < 0) end = example.GetLength();
            message += "  " + example.Mid(start, end - start) + "\n";
            start = end + 1;
        }
    }
    message += LoadedString(IDS_ENTRY_FORMAT_ADVICE);
    CRecordSheet* pSheet = GetRecordSheet();
    ShowWarningMsgEx(nullptr, pSheet ? LPCTSTR(pSheet->GetCaption()) : nullptr, "%s", LPCTSTR(message));
    return FALSE;
}
