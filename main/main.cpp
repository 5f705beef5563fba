// The program's entry point. The main window arrives with the graphical framework layer; until
// then the program reports what it is and stops.

#include "platform/base/String.h"

#include <cstdio>

int main()
{
    std::puts("Pellidor: records and pedigrees for cavy breeders. The main window is not built yet.");
    return 0;
}
