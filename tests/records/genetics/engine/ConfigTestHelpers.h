#pragma once
// Configurations written as one text for the tests: lines separated by "\n", numbered from 1.

#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/UserGenetics.h"
#include "text/Split.h"

#include <gtest/gtest.h>

inline CStringArray ConfigLines(const char* text)
{
    CStringArray lines;
    SplitLines(lines, text);
    return lines;
}

inline CString ParseConfig(CUserGenetics& config, const char* text, const char* extension = nullptr)
{
    const CStringArray lines = ConfigLines(text);
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        numbers.push_back(int(i) + 1);
    if (!extension) return config.Parse(lines, numbers);
    const CStringArray extensionLines = ConfigLines(extension);
    return config.Parse(lines, numbers, &extensionLines);
}

// The genotype of a text read by the section (sex unknown); the test fails when it does not read.
inline CGenotype ReadGenotype(const CGeneticsConfigParser& section, const char* text, int sex = kSexUnknown)
{
    CGenotype genotype;
    EXPECT_EQ(CheckAllelePairs(section, text, genotype, sex, 0), "") << text;
    return genotype;
}
