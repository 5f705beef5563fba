#pragma once
// Start-up of the dialog framework: the questions and notices of the code below the user interface,
// the messages of dialog data exchange and the default answers of prompts go through the program's
// message box from now on.

// Called once by the application at start-up.
void InstallDialogPrompts();
