#include "forms/designer/gui/NewFormMessages.h"

#include "forms/model/DocForm.h"
#include "forms/model/FormBox.h"
#include "resources/form_views.h"
#include "text/TermTable.h"

namespace {
NamedPromptQueue g_promptQueue = nullptr;
} // namespace

NamedPromptQueue SetNamedPromptQueue(NamedPromptQueue queue)
{
    const NamedPromptQueue previous = g_promptQueue;
    g_promptQueue = queue;
    return previous;
}

void QueueNamedPrompt(LPCTSTR promptName, LPCTSTR text)
{
    if (g_promptQueue) g_promptQueue(promptName, text);
}

void QueueNewFormMessages(const CDocForm& form)
{
    // Terms are substituted into the finished text, which is never a format: a term may hold "%".
    const CPrintSettings& settings = form.m_settings;
    if (!settings.m_newFormMessage.IsEmpty())
        QueueNamedPrompt(settings.m_newFormPromptName, SubstitutedTerms(settings.m_newFormMessage));
    for (int i = 0; i < form.GetBoxCount(); ++i) {
        if (!form.GetBox(i)->HasPlaceholderFields()) continue;
        QueueNamedPrompt(kPlaceholderPromptName,
                         SubstitutedTerms(LoadedString(IDS_MERGE_FORM_PLACEHOLDER_MESSAGE)));
        return;
    }
}
