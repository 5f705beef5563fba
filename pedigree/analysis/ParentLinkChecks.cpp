/*
 * Decides which parentage checks apply and words their findings, working on plain numbers and
 * strings instead of records. A caller turns birth dates into month numbers with
 * GetBirthMonthNumber and hands them to CheckGenerationGap, which fills a message list. The
 * genetic check is reached through a pair of function pointers kept in one file-wide variable, so
 * it does nothing until SetAnimalGeneticsCheck has stored them.
 */
#include "pedigree/analysis/ParentLinkChecks.h"

#include "text/TermTable.h"

bool IsGenerationGapCheckAvailable(int minGap, int maxGap)
{
    return minGap > 0 || maxGap > 0;
}

int GetCircularityGenerations(int selectedChecks)
{
    // Tested from the deepest bit down, so a selection of 128 + 512 gives 32.
    if (selectedChecks & CheckCircularity32) return 32;
    if (selectedChecks & CheckCircularity16) return 16;
    if (selectedChecks & CheckCircularity8) return 8;
    return 0;
}

// Sex 2 is "not set" here as everywhere else; only 1 is male.
bool ContradictsMotherLink(int sex)
{
    return sex != 0;
}

bool ContradictsFatherLink(int sex)
{
    return sex != 1;
}

CString DescribeLinkSex(int sex, const CString& femaleWord, const CString& maleWord)
{
    if (sex != 0 && sex != 1) return "is of unknown sex";
    return "is " + (sex == 1 ? maleWord : femaleWord);
}

CString FormatLinkSexConflict(const CString& animal, const CString& sexText, const CString& typeWord,
                              const CString& referrer, const CString& linkLabel)
{
    CString line;
    line.Format("E'%s' %s, but %s '%s' refers to it as %s", animal.GetString(), sexText.GetString(),
                typeWord.GetString(), referrer.GetString(), linkLabel.GetString());
    return line;
}

bool GetBirthMonthNumber(int year, int month, int& number)
{
    if (month < 1 || month > 12) return false;
    // Counting months from 0 keeps the numbers consecutive across a year's end: December 2019 is
    // 24239 and January 2020 is 24240.
    number = year * 12 + month - 1;
    return true;
}

void CheckGenerationGap(int animalMonth, const int* motherMonth, const int* fatherMonth, int minGap,
                        int maxGap, CStringArray& messages)
{
    messages.RemoveAll();
    if (!IsGenerationGapCheckAvailable(minGap, maxGap)) return;
    const int* parents[2] = {motherMonth, fatherMonth};
    const char* roles[2] = {"~mother~", "~father~"};
    for (int i = 0; i < 2; ++i) {
        if (!parents[i]) continue;
        // A parent born in January 2020 and offspring born in December 2020 give 24251 - 24240 + 1
        // = 12, which satisfies a minimum of 12.
        const int gap = animalMonth - *parents[i] + 1;
        CString message;
        if (minGap > 0 && gap < minGap)
            message.Format(
                "Generation gap is less than the minimum when compared to the ~dateofbirth~ of the %s of "
                "this ~animal~ (min. %d month(s))",
                roles[i], minGap);
        else if (maxGap > 0 && gap > maxGap)
            message.Format(
                "Generation gap is greater than the maximum when compared to the ~dateofbirth~ of the %s "
                "of this ~animal~ (max. %d month(s))",
                roles[i], maxGap);
        // Terms are substituted after formatting, so the role marker inserted through %s is
        // replaced too.
        if (!message.IsEmpty()) messages.Add(SubstitutedTerms(message));
    }
}

namespace {
CAnimalGeneticsCheck g_geneticsCheck;
}

void SetAnimalGeneticsCheck(const CAnimalGeneticsCheck& check)
{
    g_geneticsCheck = check;
}

bool IsAnimalGeneticsCheckAvailable()
{
    // The pointers are tested first because the last operand calls one of them.
    return g_geneticsCheck.check && g_geneticsCheck.unavailable && g_geneticsCheck.unavailable().IsEmpty();
}

void RunAnimalGeneticsCheck(CRegister& animals, int r, CStringArray& lines)
{
    if (g_geneticsCheck.check) g_geneticsCheck.check(animals, r, lines);
}
