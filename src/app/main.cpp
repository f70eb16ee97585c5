#include "app/AppMain.h"

int main(int argc, char** argv) { return peeklet::AppMain(argc, argv); }
