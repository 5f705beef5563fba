#pragma once
// The printing date: the date the PrintDate field shows while a form is printed or saved. A form
// output dialog offers today when it is made, makes the chosen date current when accepted and puts
// it back to no date when it goes, so that every new dialog starts from today again.

class CPartialDate;

// No date (empty) between print jobs.
CPartialDate& CurrentPrintDate();
