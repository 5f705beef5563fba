// The program's entry point: the application object runs start-up, the message loop and the exit.

#include "app/gui/PellidorApp.h"
#include "platform/base/HeapSettings.h"
#include "platform/gui/WinApp.h"

int main(int argc, char** argv)
{
    ConfigureProcessHeap();
    CPellidorApp app;
    app.SetArguments(argc, argv);
    return AfxWinMain(argc, argv);
}
