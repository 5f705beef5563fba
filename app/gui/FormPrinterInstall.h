#pragma once
// Shows document forms on the printer contexts printing makes (the same cached context a print run of
// the form gets), so that the screen and the paper break lines and pages alike.

void InstallFormPrinterSource();
