// stockpictures FOLDER: writes the pictures the ready-made forms name into FOLDER, the program's own.

#include "tools/stockpictures/StockPictures.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: stockpictures FOLDER\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    std::string error;
    if (!WriteStockPictures(argv[1], error)) {
        std::fprintf(stderr, "stockpictures: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
