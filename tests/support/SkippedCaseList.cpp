#include "tests/support/SkippedCaseList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

namespace {

class CSkippedCaseWriter : public ::testing::EmptyTestEventListener
{
public:
    CSkippedCaseWriter(std::string program, std::string file)
        : m_strProgram(std::move(program)), m_strFile(std::move(file))
    {
    }

private:
    void OnTestStart(const ::testing::TestInfo&) override { m_strWhy.clear(); }
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.skipped()) return;
        if (!m_strWhy.empty()) m_strWhy += "; ";
        m_strWhy += result.message();
    }
    // Written as each case ends, so that a program that crashes later still leaves its list.
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        if (!test.result()->Skipped()) return;
        std::string why = m_strWhy.empty() ? std::string("no reason given") : m_strWhy;
        for (char& c : why)
            if (c == '\n' || c == '\r') c = ' ';
        const std::string line =
            m_strProgram + ": " + test.test_suite_name() + "." + test.name() + ": " + why + "\n";
        if (FILE* list = std::fopen(m_strFile.c_str(), "a")) {
            std::fputs(line.c_str(), list);
            std::fclose(list);
        }
    }

    std::string m_strProgram;
    std::string m_strFile;
    std::string m_strWhy;
};

} // namespace

void ListSkippedCasesWhereAsked(const char* programPath)
{
    const char* folder = std::getenv("PELLIDOR_SKIPPED_CASES");
    if (!folder || !*folder) return;
    const std::string program = std::filesystem::path(programPath).filename().string();
    // A file of each run of a program: one program may run more than once in a run (as itself and as
    // another user, or in two builds).
    const std::string file =
        (std::filesystem::path(folder) / (program + "-" + std::to_string(::getpid()) + ".txt")).string();
    ::testing::UnitTest::GetInstance()->listeners().Append(new CSkippedCaseWriter(program, file));
}
