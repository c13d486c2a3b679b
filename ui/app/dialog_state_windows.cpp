#include "ui/app/dialog_state.h"

#include <windows.h>

namespace {

// Volatile: kept in memory only, and gone with its contents when the shield ends.
constexpr wchar_t kStandIn[] = L"VELTRA-3 file dialog state (in memory only)";

} // namespace

// Qt's QSettings for the registry has no other place to be sent: the process's
// HKEY_CURRENT_USER is pointed at a volatile key of our own meanwhile. Windows
// creates nothing beneath it (no lasting key may sit in a volatile one); Wine
// does, and it goes with the key.
DialogStateShield::DialogStateShield()
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kStandIn, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr)
        != ERROR_SUCCESS)
        return;
    if (RegOverridePredefKey(HKEY_CURRENT_USER, key) != ERROR_SUCCESS) {
        RegCloseKey(key);
        RegDeleteTreeW(HKEY_CURRENT_USER, kStandIn);
        RegDeleteKeyW(HKEY_CURRENT_USER, kStandIn);
        return;
    }
    key_ = key;
}

DialogStateShield::~DialogStateShield()
{
    if (!key_)
        return;
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(static_cast<HKEY>(key_));
    RegDeleteTreeW(HKEY_CURRENT_USER, kStandIn);
    RegDeleteKeyW(HKEY_CURRENT_USER, kStandIn);
}
