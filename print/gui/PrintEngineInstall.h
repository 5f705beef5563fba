#pragma once
// Puts the print engine into the program: the print system's printers, the print run's windows, the
// printer check of the database open, the print job link's runner and the message box's "Print Info".

void InstallPrintEngine();
