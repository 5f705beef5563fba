#pragma once
// Records the program's message boxes instead of showing them and answers them as the test says: the
// boxes of the message helpers and the messages of dialog data exchange alike, which go through the
// message box once the dialog framework is installed.

#include "platform/base/String.h"
#include "platform/gui/Messages.h"
#include "ui/dialogs/DialogPrompts.h"
#include "ui/dialogs/MessageBoxEntry.h"

#include <string>
#include <vector>

struct RecordedMessage
{
    std::string text;
    UINT type = 0;
    std::string caption;
    // The name under which the user may switch the message off; empty for none.
    std::string prompt;
};

class CMessageRecorder
{
public:
    // Every box is answered with `answer` until SetAnswer changes it.
    explicit CMessageRecorder(int answer = IDOK)
    {
        InstallDialogPrompts();
        State().messages.clear();
        State().answer = answer;
        SetMessageBoxEntryPoint(&Record);
    }
    ~CMessageRecorder() { SetMessageBoxEntryPoint(nullptr); }
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    void SetAnswer(int answer) { State().answer = answer; }
    const std::vector<RecordedMessage>& Messages() const { return State().messages; }
    // The texts shown, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const RecordedMessage& message : State().messages)
            texts.push_back(message.text);
        return texts;
    }
    void Clear() { State().messages.clear(); }

private:
    struct Recorded
    {
        std::vector<RecordedMessage> messages;
        int answer = IDOK;
    };
    static Recorded& State()
    {
        static Recorded state;
        return state;
    }
    static int Record(LPCTSTR text, LPCTSTR caption, UINT type, UINT, UINT, UINT, LPCTSTR prompt)
    {
        State().messages.push_back({text ? text : "", type, caption ? caption : "", prompt ? prompt : ""});
        return State().answer;
    }
};
