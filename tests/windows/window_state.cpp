// Tells how Windows sees top-level windows, for tests on a screen without a window manager: there
// a minimised window stays mapped where it was and a maximised one keeps its size, so X cannot
// tell. Prints "iconic=0|1 zoomed=0|1 visible=0|1 LEFT TOP WIDTH HEIGHT" (the outer frame in
// screen pixels) for the window titled TITLE, or exits 1 when there is none; "restore" first
// restores it as a click on its taskbar entry would, "close" gives it the system's close command
// (as Alt+F4 or its close box would). Without a title, prints that line, a tab and the title
// (UTF-8) for every visible top-level window.
// Usage: window_state [TITLE [restore|close]]
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

void printState(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    std::printf("iconic=%d zoomed=%d visible=%d %ld %ld %ld %ld", IsIconic(window) ? 1 : 0, IsZoomed(window) ? 1 : 0,
                IsWindowVisible(window) ? 1 : 0, frame.left, frame.top, frame.right - frame.left,
                frame.bottom - frame.top);
}

BOOL CALLBACK PrintVisible(HWND window, LPARAM)
{
    if (!IsWindowVisible(window)) {
        return TRUE;
    }
    std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), int(title.size()))));
    std::string utf8(title.size() * 3, '\0');
    utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, title.data(), int(title.size()), utf8.data(),
                                                             int(utf8.size()), nullptr, nullptr)));
    printState(window);
    std::printf("\t%s\n", utf8.c_str());
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 1) {
        EnumWindows(PrintVisible, 0);
        return 0;
    }
    const bool restore = argc == 3 && std::wcscmp(argv[2], L"restore") == 0;
    const bool close = argc == 3 && std::wcscmp(argv[2], L"close") == 0;
    if (argc != 2 && !restore && !close) {
        std::fputs("usage: window_state [TITLE [restore|close]]\n", stderr);
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    if (window == nullptr) {
        return 1;
    }
    if (restore) {
        ShowWindow(window, SW_RESTORE);
    }
    if (close) {
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    }
    printState(window);
    std::printf("\n");
    return 0;
}
