// Changes the user's decimal separator while programs run, as the Region settings of Windows do,
// and tells every top-level window with WM_SETTINGCHANGE ("intl").
// Usage: send_setting_change SEPARATOR [TITLE]
// TITLE names the window of a program whose copy of the regional settings is to be brought up to
// date first: under Wine each process keeps its own copy, which only the process's own
// SetLocaleInfo refreshes (on Windows the system refreshes every process's copy). The helper
// library refresh_locale_cache.dll, beside this program, does that inside the other process.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

bool refreshCacheOf(const wchar_t* title)
{
    HWND window = FindWindowW(nullptr, title);
    DWORD processId = 0;
    if (window == nullptr || GetWindowThreadProcessId(window, &processId) == 0) {
        std::fputs("send_setting_change: no window with that title\n", stderr);
        return false;
    }
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (length == 0 || length == MAX_PATH) {
        return false;
    }
    std::wstring library(self);
    library.replace(library.find_last_of(L"\\/") + 1, std::wstring::npos, L"refresh_locale_cache.dll");
    if (GetFileAttributesW(library.c_str()) == INVALID_FILE_ATTRIBUTES) {
        std::fputs("send_setting_change: refresh_locale_cache.dll is not beside this program\n", stderr);
        return false;
    }

    HANDLE process = OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION
                                     | PROCESS_VM_WRITE | PROCESS_VM_READ,
                                 FALSE, processId);
    if (process == nullptr) {
        std::fprintf(stderr, "send_setting_change: OpenProcess failed, error %lu\n", GetLastError());
        return false;
    }
    const SIZE_T bytes = (library.size() + 1) * sizeof(wchar_t);
    void* remote = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    bool loaded = false;
    if (remote != nullptr && WriteProcessMemory(process, remote, library.c_str(), bytes, nullptr)) {
        // kernel32 sits at the same address in every process of a session.
        auto* loadLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
        HANDLE thread = CreateRemoteThread(process, nullptr, 0, loadLibrary, remote, 0, nullptr);
        if (thread != nullptr) {
            DWORD code = 0;
            loaded =
                WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0 && GetExitCodeThread(thread, &code) && code != 0;
            CloseHandle(thread);
        }
    }
    if (!loaded) {
        std::fprintf(stderr, "send_setting_change: cannot load the library into the program, error %lu\n",
                     GetLastError());
    }
    if (remote != nullptr) {
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return loaded;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2 || argc > 3 || argv[1][0] == L'\0') {
        std::fputs("usage: send_setting_change SEPARATOR [TITLE]\n", stderr);
        return 2;
    }
    // SetLocaleInfo rather than a bare registry write: it is how Windows' own settings change the
    // value, keeping the system's copy of the settings in step with the registry.
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, argv[1])) {
        std::fprintf(stderr, "send_setting_change: SetLocaleInfo failed, error %lu\n", GetLastError());
        return 1;
    }
    if (argc == 3 && !refreshCacheOf(argv[2])) {
        return 1;
    }
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                             5000, &result)) {
        std::fprintf(stderr, "send_setting_change: the broadcast failed, error %lu\n", GetLastError());
        return 1;
    }
    return 0;
}
