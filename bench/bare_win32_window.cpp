// The least a Windows program can do to show a window: one class, one window, the message loop.
// Under Wine it is the floor for the time from the start to a window on the screen. With the
// argument "hide" it hides the window once shown and prints how long hiding took, in ms.

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

} // namespace

int main(int argc, char** argv)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"BareWindow";
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"BareWindow", L"bare window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 320,
                                80, nullptr, nullptr, windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    if (argc > 1 && std::strcmp(argv[1], "hide") == 0) {
        Sleep(500);
        const ULONGLONG before = GetTickCount64();
        ShowWindow(window, SW_HIDE);
        std::printf("%llu\n", GetTickCount64() - before);
        return 0;
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
