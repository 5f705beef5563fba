/*
 * Records the questions put through the question-list interface, so that a test can look at them
 * without a dialog. The Add methods store their arguments in a new entry of `asked` and return its
 * index as the question's number. The Get methods ignore that number and return the one answer set
 * for their type, so a test sets the answers before the code under test collects them.
 */
#pragma once
// A list of questions that notes every question a kind puts, with its entry flags and offered value,
// and answers each with what the test set; and a run that asks it for record 1 of a register.

#include "merge/MergeEvaluation.h"
#include "merge/MergeQuestionList.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

#include <vector>

class CNotedQuestions : public CMergeQuestionList
{
public:
    // One structure serves the different kinds of question. Members that a kind does not use keep
    // their defaults, so a test can tell a multi-line or choice question by its flag.
    struct SQuestion
    {
        CString label, help, group;
        DWORD flags = 0;
        // The offered number of a count question, or the offered value of a flag question; only a
        // count sets the limits.
        int number = 0, minimum = 0, maximum = 0;
        CPartialDate date;
        CCurrencyAmount amount;
        // The three texts of a flag question, in the order in which they were passed.
        CString texts[3];
        // Text, multi-line and choice questions: the offered text, the sizes and the choice's lists.
        CString text;
        int width = 0, height = 0, minLength = 0, maxLength = 0, maxLines = 0;
        BOOL isChoice = FALSE, isMultiLine = FALSE;
        CStringArray shown, values;
    };

    int AddTextField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, LPCTSTR text, int width,
                     int minLength, int maxLength) override
    {
        // The reference points into the vector, so it may be used only until the next question is
        // noted, which can move the entries.
        SQuestion& q = Note(label, help, flags, group);
        q.text = text;
        q.width = width;
        q.minLength = minLength;
        q.maxLength = maxLength;
        return Last();
    }
    int AddMultiLineField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, LPCTSTR text, int width,
                          int visibleLines, int maxLineLength, int maxLines) override
    {
        SQuestion& q = Note(label, help, flags, group);
        q.isMultiLine = TRUE;
        q.text = text;
        q.width = width;
        // The visible lines go into `height` and the length limit of a line into `maxLength`,
        // which a single-line question uses for its whole text.
        q.height = visibleLines;
        q.maxLength = maxLineLength;
        q.maxLines = maxLines;
        return Last();
    }
    int AddChoiceField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, const CStringArray& shown,
                       const CStringArray& values, LPCTSTR value, int width) override
    {
        SQuestion& q = Note(label, help, flags, group);
        q.isChoice = TRUE;
        q.shown.Copy(shown);
        q.values.Copy(values);
        q.text = value;
        q.width = width;
        return Last();
    }
    int AddNumberField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, int value, int minimum,
                       int maximum) override
    {
        SQuestion& q = Note(label, help, flags, group);
        q.number = value;
        q.minimum = minimum;
        q.maximum = maximum;
        return Last();
    }
    int AddDateField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group,
                     const CPartialDate& date) override
    {
        Note(label, help, flags, group).date = date;
        return Last();
    }
    int AddAmountField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group,
                       const CCurrencyAmount& amount) override
    {
        Note(label, help, flags, group).amount = amount;
        return Last();
    }
    int AddFlagField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, int value, LPCTSTR text0,
                     LPCTSTR text1, LPCTSTR text2) override
    {
        SQuestion& q = Note(label, help, flags, group);
        q.number = value;
        q.texts[0] = text0;
        q.texts[1] = text1;
        q.texts[2] = text2;
        return Last();
    }
    // Record questions are not noted: `asked` does not grow, and -1 is no valid index.
    int AddRecordField(LPCTSTR, LPCTSTR, DWORD, LPCTSTR, int, int, CRegister*, int, LPCTSTR) override
    {
        return -1;
    }

    // The same answer goes to every question of a type. A test that needs two different answers
    // must change the member between the calls.
    CString GetText(int) const override { return answerText; }
    CString GetChoiceValue(int) const override { return answerChoice; }
    int GetNumber(int) const override { return answerNumber; }
    CPartialDate GetDate(int) const override { return answerDate; }
    CCurrencyAmount GetAmount(int) const override { return answerAmount; }
    // Shares `answerNumber` with GetNumber, so one member answers through both.
    int GetIntValue(int) const override { return answerNumber; }

    std::vector<SQuestion> asked;
    int answerNumber = 0;
    CString answerText, answerChoice;
    CPartialDate answerDate;
    CCurrencyAmount answerAmount;

private:
    // Appends an entry and fills the part common to the kinds; the caller adds the rest through
    // the returned reference.
    SQuestion& Note(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group)
    {
        asked.push_back({});
        asked.back().label = label;
        asked.back().help = help;
        asked.back().flags = flags;
        asked.back().group = group;
        return asked.back();
    }
    // The index of the newest entry, 0 for the first question; valid only after Note has added
    // one.
    int Last() const { return int(asked.size()) - 1; }
};

// The prepare phase of an output of form "Sale" asking its own questions, for item "V1".
inline SMergeEvaluation AskingRun(CRegister& reg, CMergeQuestionList& questions)
{
    // The run keeps the addresses of the register and the question list, so both must outlive it.
    // To collect the answers afterwards, a test takes kEvalPrepare out of the flags.
    SMergeEvaluation eval;
    eval.pRegister = &reg;
    eval.nRecord = 1;
    eval.pQuestions = &questions;
    eval.flags = kEvalOwnQuestion | kEvalPrepare;
    eval.strFormName = "Sale";
    eval.strItemId = "V1";
    return eval;
}
