/*
 * Keeps the list of messages the user may switch off and answers whether one is still to be shown.
 * Start-up fills the list from a fixed table and by single calls, each appending one prompt with
 * its terms substituted. The list holds only what describes a prompt; the user's answers live in
 * PromptAnswers and are tied to it by name. Configure Message Prompts walks the list and keeps
 * pointers into it, so prompts are held by unique_ptr and are not removed one by one.
 */
#include "ui/dialogs/MessagePrompt.h"

#include "platform/gui/Messages.h"
#include "text/TermTable.h"

namespace {

// The one owner of the registered prompts. As a static inside a function it is built at the first
// call, so it exists for whichever code asks first. The unique_ptr elements keep each prompt at
// its address when the vector grows, so pointers handed out earlier stay valid.
std::vector<std::unique_ptr<CMessagePrompt>>& Prompts()
{
    static std::vector<std::unique_ptr<CMessagePrompt>> prompts;
    return prompts;
}

// One row of the table below, in plain literals; RegisterProgramPrompts turns it into a
// CMessagePrompt.
struct CPromptDefinition
{
    const char* name;
    // Handed on unchanged as the prompt's m_nType, from which the dialog works out the buttons and
    // the default one.
    UINT type;
    // The first "\n" parts the sentence from the short title, and words between "~" are
    // placeholders for terms, so both marks must survive an edit of the text.
    const char* description;
    // A warning whose work goes on once it is switched off, whatever answer it remembers.
    bool goesOnWhenOff = false;
};

// The remembered answers of these are stored under their names: the names must not change.
const CPromptDefinition kProgramPrompts[] = {
    {"DisplaySizeWarning", 48,
     "This is the warning about use of 800x600 display size.\nDisplay Size Warning"},
    {"BackupReminder", 64, "This is the message reminding you to take regular backups\nBackup Reminder"},
    {"EmptyImportError", 64,
     "This is the error message when an empty import file is seen\nEmpty Import Error Message"},
    {"RunTutorialPrompt", 292,
     "This is the message that is displayed asking whether you want to run the tutorial\nRun Tutorial "
     "Prompt"},
    {"AddOrUpdateRecordNotInIndex", 64,
     "This is the prompt that is displayed when you add or update a record and that record does not need the "
     "record inclusion criteria for the active index\nNew/Edited Record not in index reminder"},
    {"PromptGotoNonActiveIndex", 36,
     "This is the prompt you see when you attempt to go to a record that is not included in the active index "
     "for that record type\nGo to Non-active index prompt"},
    {"PromptTagsAdded", 64,
     "This is the prompt you see that summarises the number of records that have just been tagged\nTags "
     "added summary prompt"},
    {"SearchResult", 64,
     "This is the message that is displayed when you perform a search that generates one or more "
     "hits\nSearch Result"},
    {"DisplayFormDesignedForLabels", 64,
     "This is the message that is displayed when you open a standard form that is designed for printing onto "
     "labels\nLabels Form Reminder"},
    {"DisplayFormDesignedForEnvelopes", 64,
     "This is the message that is displayed when you open a standard form that is designed for printing onto "
     "an envelope\nEnvelope Form Reminder"},
    {"ImportSummaryMsg", 64,
     "This is the message that is displayed during importing that tells you how many records were "
     "imported\nImport Summary Message"},
    {"SlowSearch", 292,
     "This is the warning that is displayed when you are about to perform a search that may take a long time "
     "to execute\nSlow Search"},
    {"WarnOnApptInPast", 292,
     "This is the warning that is displayed when you enter an appointment/task that is in the past\nPast "
     "Appointment/Task Warning",
     true},
    {"HTMLFormPreviewReminder", 64,
     "This is the message that is displayed when you display an HTML form, that reminds you to use HTML "
     "Preview tp see the form in your browser\nHTML Preview Reminder"},
    {"DesignModePrompt", 64,
     "This is the message that is displayed when you create a new document form, to remind you about the use "
     "of Design Mode to make further ~customisations~\nDesign Mode Prompt"},
    {"TextFormPropertiesPrompt", 64,
     "This is the message that is displayed when you create a new text form, to remind you about the use of "
     "Form Properties to make further ~customisations~\nNew Text Form Prompt"},
    {"FindReplaceSummaryMsg", 64,
     "This is the message that is displayed at the end of a Find+Replace operation\nFind+Replace Summary "
     "Message"},
    {"ChangeCaseSummaryMsg", 64,
     "This is the message that is displayed at the end of a Change Case operation\nChange Case Summary "
     "Message"},
    {"FieldTransferSummaryMsg", 64,
     "This is the message that is displayed at the end of a Field Transfer operation\nField Transfer Summary "
     "Message"},
    {"WarnOnLengthySearch", 292,
     "This is the message that is displayed when you attempt a search operation that might take a long time "
     "to complete\nLengthy Search Warning",
     true},
    {"PromptConfirmDeleteBreed", 52,
     "This is the prompt that is displayed when you delete a ~breed~ in the ~Breed~ Database window\nDelete "
     "~Breed~ prompt"},
    {"PromptConfirmDeleteTitle", 52,
     "This is the prompt that is displayed when you delete a ~animaltitle~ in the ~AnimalTitle~ "
     "Configuration "
     "window\nDelete ~AnimalTitle~ prompt"},
    {"PromptAnimalBreedPage", 35,
     "This is the reminder to use the 'Choose From Standard ~Breeds~' button you see when you enter the "
     "~Breed~ tab for ~aanimal~ record\n~Breed~ tab prompt"},
    {"PromptConfigureBreeds", 64,
     "This is the message that is displayed when you open the Configure ~Breeds~ window\nConfigure ~Breeds~ "
     "Prompt"},
    {"SelectGenotypeMsg", 64,
     "This is the message that is displayed when you click the Select ~Genotype~ button in the ~Breed~ tab "
     "of "
     "the ~Animal~ Details window, or in the Genetics Configuration window\nSelect ~Genotype~ Message"},
    {"SetBreederFlagForContacts", 292,
     "This is the message that is displayed when you add a contact record that reminds you to set the "
     "'Breeder' flag when the contact is a breeder\nBreeder Contact Record Reminder",
     true},
    {"WarnOnGenGapError", 292,
     "This is the warning that is displayed when a generation gap error is detected when entering "
     "~aanimal~'s record\nGeneration Gap Warning",
     true},
    {"TaggedAncestorsMsg", 64,
     "This is the summary message thats displayed after you perform a 'Tag Ancestors' command\nTag Ancestors "
     "Summary Message"},
    {"TaggedDescendantsMsg", 64,
     "This is the summary message thats displayed after you perform a 'Tag Descendants' command\nTag "
     "Descendants Summary Message"},
    {"NoBreedDefaultGenotypes", 64,
     "This is the message thats displayed when you attempt to set default ~genotypes~ for ~aanimal~ but "
     "there "
     "are none available in the ~breed~ database.\nNo ~Breed~ Default ~Genotypes~ Message"},
    // Not among the thirty of the initialisation, but asked under this name; registered so that Configure
    // Message Prompts can bring it back.
    {"WarnOnFindReplaceWhitespace", 292,
     "This is the warning that is displayed when the match text or the replacement text of a Find+Replace "
     "operation begins or ends with a space\nFind+Replace Spaces Warning",
     true},
};

// The index of the first line break, negative when there is none; both getters below cut at it.
int FindNewLine(const CString& text)
{
    return text.Find('\n');
}

} // namespace

// Copies what the answer store needs to know. m_nGoOnAnswer is not passed on, so whoever reads an
// answer through this must apply it separately, as the dialog's ShowSelection does.
RegisteredPrompt CMessagePrompt::AsRegistered() const
{
    RegisteredPrompt prompt;
    prompt.m_strName = m_strName;
    prompt.m_nStyle = m_nType;
    prompt.m_nExtendedButtons = m_nExtFlags;
    return prompt;
}

CString CMessagePrompt::GetListText() const
{
    const int newLine = FindNewLine(m_strDescription);
    // For "AB\nCD" the break is at 2, so Mid(3) gives "CD", while GetSentence takes Left(2), "AB".
    return newLine < 0 ? m_strDescription : m_strDescription.Mid(newLine + 1);
}

CString CMessagePrompt::GetSentence() const
{
    const int newLine = FindNewLine(m_strDescription);
    // Without a break the whole description serves as the sentence too, so both getters give the
    // same text.
    return newLine < 0 ? m_strDescription : m_strDescription.Left(newLine);
}

void RegisterMessagePrompt(LPCTSTR lpszName, LPCTSTR lpszDescription, UINT nType, UINT nExtFlags)
{
    auto prompt = std::make_unique<CMessagePrompt>();
    // A null name is stored as an empty one, and a null description likewise.
    prompt->m_strName = lpszName ? lpszName : "";
    // Substituted once, so the stored description does not follow a later change of the terms.
    SubstituteTerms(lpszDescription ? lpszDescription : "", prompt->m_strDescription);
    prompt->m_nType = nType;
    prompt->m_nExtFlags = nExtFlags;
    // The new prompt must go to the end: RegisterProgramPrompts reaches it through back() right
    // after this call.
    Prompts().push_back(std::move(prompt));
}

// The reference is to the live list, not a copy. Registering a prompt while looping over it would
// invalidate the loop's iterators, though not pointers to the prompts.
const std::vector<std::unique_ptr<CMessagePrompt>>& GetMessagePrompts()
{
    return Prompts();
}

// A linear search. If a name was registered twice, the earlier prompt is found. The pointer stays
// owned by the list.
const CMessagePrompt* FindMessagePrompt(LPCTSTR lpszName)
{
    // The comparison below needs a real string, so a null name is answered first.
    if (!lpszName) return nullptr;
    for (const auto& prompt : Prompts()) {
        if (prompt->m_strName == lpszName) return prompt.get();
    }
    return nullptr;
}

BOOL HasMessagePrompts()
{
    return !Prompts().empty();
}

void SwapMessagePromptsForTests(std::vector<std::unique_ptr<CMessagePrompt>>& prompts)
{
    // Only ownership changes hands; the prompts stay at their addresses. A second call with the
    // same vector undoes the first.
    Prompts().swap(prompts);
}

// Asks the answer store directly and does not look in the list, so it also works for a name that
// was never registered. For the same reason m_nGoOnAnswer plays no part in the result.
BOOL ShouldShowMessagePrompt(LPCTSTR lpszName, int* pnAnswer)
{
    // Only the name is filled in; style and extended buttons keep the defaults of
    // RegisteredPrompt.
    RegisteredPrompt prompt;
    prompt.m_strName = lpszName ? lpszName : "";
    // Set beforehand so that both hold defined values whatever the store writes: shown, with no
    // answer.
    BOOL shown = TRUE;
    int answer = 0;
    GetPromptAnswer(PromptAnswers, prompt, &shown, &answer);
    // A shown prompt reports 0 even if the store gave an answer, so a caller cannot mistake an old
    // answer for a current one.
    if (pnAnswer) *pnAnswer = shown ? 0 : answer;
    return shown;
}

// Meant to run once: there is no check for duplicates, so a second run would list every prompt
// twice. The order of the table becomes the order of registration.
void RegisterProgramPrompts()
{
    for (const CPromptDefinition& definition : kProgramPrompts) {
        RegisterMessagePrompt(definition.name, definition.description, definition.type);
        // RegisterMessagePrompt has no parameter for this, so it is set on the prompt just
        // appended. Rows without the flag keep 0, and their remembered answer counts.
        if (definition.goesOnWhenOff) Prompts().back()->m_nGoOnAnswer = IDYES;
    }
}

// Kept apart from the table so that start-up can add it after the others. It gets no go-on answer:
// whether the user chose to save or not must be respected.
void RegisterSaveSettingsPrompt()
{
    RegisterMessagePrompt(
        "PromptSaveSettings",
        "This is the prompt that asks you whether you wish to save changed settings when the "
        "program exits\nSave settings prompt",
        35);
}
