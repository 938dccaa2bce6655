// The library's entry point.
#include "CZevCimConfig.h"

#include "Win1251.h"

// Creates the window if the requested name matches "config", otherwise returns null.
void* CppCliModule(CZevCliApp* app, const char* moduleName)
{
    return SameName(FromWin1251(moduleName), "config") ? new CZevCimConfig(app) : nullptr;
}
