/*
 * Holds two fixed help texts on making new forms, written as printf formats whose gaps take the
 * nouns of a form category.
 */
#include "store/schema/FormCategoryHelp.h"

// Takes five string arguments. The third opens a sentence, which is why it is the plural name as
// it stands and not in lower case. A literal percent sign added here must be doubled.
const char kFormCategoryHelpMerge[] =
    "What you initially see on these menus are sample %s. However, you can add your own forms and these can "
    "be extensively ~customised~ according to your needs.\n\n"
    "To make one of your own %s over a PDF page:\n"
    "1. Choose New Form and give the number of pages the form has.\n"
    "2. Choose the printer/paper configuration the form is printed with.\n"
    "3. Copy the PDF file into the \"StandardMergeForms\" folder under ~InstDir~.\n"
    "4. Open the form properties and choose the PDF page as the picture of each page.\n"
    "5. Add a merge field for each value to be printed, and place it over its box on the page.\n\n"
    "%s made this way are listed after the sample %s, and each of your own %s prints with the same "
    "printer/paper configuration every time.";

// Takes seven string arguments; adding, dropping or moving a %s means changing the call as well,
// since the format alone does not reveal a mismatch.
const char kFormCategoryHelpCopy[] =
    "The recommended way to add a new %s is to make a copy of one of the sample %s, and then ~customise~ "
    "that copy.\n\n"
    "1. Choose Organise Forms.\n"
    "2. Select the sample %s that is closest to what you want.\n"
    "3. Click Duplicate.\n"
    "4. Give the copy a name that starts with \"%s - \", so that it is listed with the other %s.\n"
    "5. Close Organise Forms.\n"
    "6. Open the copy.\n"
    "7. Switch to design mode.\n"
    "8. Open the form properties to set the paper, margins and page border, and move, add or delete boxes "
    "until the %s looks as you want it.\n"
    "9. Leave design mode: the new %s is ready to print.";
