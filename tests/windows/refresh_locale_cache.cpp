// Loaded into a running program by send_setting_change under Wine: brings the process's own copy
// of the decimal separator up to date with the registry, without telling the program anything.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t separator[16] = {};
        DWORD bytes = sizeof(separator);
        if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ, nullptr,
                         separator, &bytes)
                != ERROR_SUCCESS
            || !SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator)) {
            return FALSE;
        }
    }
    return TRUE;
}
