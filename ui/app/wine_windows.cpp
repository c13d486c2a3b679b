/*
 * Detects Wine by whether ntdll exports wine_get_version; the check runs once and is cached in a
 * static.
 */
#include "ui/app/wine.h"

#include <windows.h>

bool runningUnderWine()
{
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version");
    }();
    return wine;
}
