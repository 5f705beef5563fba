#pragma once
// The preprocessor of resource scripts: #include, #define and #undef of object-like macros, and the
// conditionals (#if, #ifdef, #ifndef, #elif, #else, #endif). Headers (.h, .c) count for their directives
// only, so that a header shared with the program's C++ code can hold declarations too.

#include "tools/rc/SourceFiles.h"
#include "tools/rc/Token.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rc {

class CPreprocessor
{
public:
    explicit CPreprocessor(CSourceFiles& files);

    // A macro given on the command line (-D NAME=VALUE).
    void Define(const std::string& name, const std::string& value);

    // The tokens of the script at `path` with its includes, macros expanded; the list ends with an End token.
    std::vector<Token> Run(const std::string& path);

private:
    struct Macro
    {
        std::vector<Token> body;
        bool functionLike = false;
        SourceLocation where;
    };

    struct Condition
    {
        bool active;       // lines here are read
        bool taken;        // a branch of this #if has been read (or must never be)
        bool parentActive; // the enclosing lines are read
        bool sawElse;
        SourceLocation where;
    };

    void ProcessFile(const std::string& path, const std::string& contents, int depth);
    void Directive(std::string_view text, const SourceLocation& where, int depth);
    void Conditional(const std::string& name, std::string_view rest, const SourceLocation& where);
    void DefineDirective(std::string_view rest, const SourceLocation& where);
    void IncludeDirective(std::string_view rest, const SourceLocation& where, int depth);
    bool EvaluateCondition(std::string_view text, const SourceLocation& where);
    void Expand(const std::vector<Token>& input, std::vector<Token>& output, const SourceLocation* useSite);
    bool IsActive() const { return m_conditions.empty() || m_conditions.back().active; }

    CSourceFiles& m_files;
    std::map<std::string, Macro> m_macros;
    std::vector<std::string> m_expanding; // macros being expanded, which do not expand again inside
    std::vector<Condition> m_conditions;
    size_t m_fileConditionBase = 0; // conditions opened before the current file, which it cannot close
    std::set<std::string> m_onceFiles;
    std::vector<Token> m_output;
    SourceLocation m_lastWhere;
};

} // namespace rc
