#pragma once
// Test helper: a database document with every named list and nine registers of the registers' test
// type, standing in for the nine record types whose configured lists the configuration-data
// categories reach; and prompt hooks that record the questions and give the answers set.

#include "persist/UserPrompts.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/registers/Register.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <deque>
#include <string>
#include <vector>

class CConfigTestDocument : public CDatabaseDocument
{
public:
    CConfigTestDocument()
    {
        for (CRegister& reg : m_registers)
            reg.Attach(GetRegisterTable(), TestRegisterSchema());
    }
    CRegister m_registers[9];
};

// Installs the named lists' maker for as long as it lives, so that documents made meanwhile hold
// every list.
class CNamedListsInstalled
{
public:
    CNamedListsInstalled() : m_previous(InstallNamedListCollections()) {}
    ~CNamedListsInstalled() { CDocumentCollection::SetMaker(m_previous); }

private:
    CDocumentCollection::Maker m_previous;
};

// Records every Yes/No and Yes/No/Cancel question and answers them in turn from the answers given
// (kAnswerYes, kAnswerNo, kAnswerCancel); with none left, No. The button each question starts on too.
class CScriptedQuestions
{
public:
    explicit CScriptedQuestions(std::deque<int> answers);
    ~CScriptedQuestions();
    std::vector<std::string> m_questions;
    std::vector<EAnswer> m_defaults;
};
