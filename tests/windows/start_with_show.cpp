// Starts a program the way the Windows shell does for a shortcut set to "minimised" or
// "maximised": with a show command in STARTUPINFO. Waits for it and returns its exit code.
// Usage: start_with_show SHOW-COMMAND PROGRAM [ARGUMENT...]
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// The quoting CommandLineToArgvW undoes: backslashes count only before a quote.
void appendQuoted(std::wstring& line, const std::wstring& argument)
{
    line += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fputs("usage: start_with_show SHOW-COMMAND PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    wchar_t* end = nullptr;
    const long show = std::wcstol(argv[1], &end, 10);
    if (*end != L'\0' || show < 0 || show > 11) {
        std::fputs("start_with_show: the show command is a number from 0 to 11\n", stderr);
        return 2;
    }
    std::wstring line;
    for (int i = 2; i < argc; ++i) {
        if (i > 2) {
            line += L' ';
        }
        appendQuoted(line, argv[i]);
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[2], line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "start_with_show: CreateProcess failed, error %lu\n", GetLastError());
        return 2;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 2;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
