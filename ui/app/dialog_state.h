#pragma once
// While one lives, Qt's file dialog can neither read nor leave its state in the
// user's settings ("QtProject"): its constructor reads them, its destructor writes
// them, and reading the registry already creates the key. Elsewhere than Windows
// keepDialogStateInMemory() is enough, and this does nothing.

class DialogStateShield {
public:
    DialogStateShield();
    ~DialogStateShield();
    DialogStateShield(const DialogStateShield&) = delete;
    DialogStateShield& operator=(const DialogStateShield&) = delete;

private:
    void* key_ = nullptr;
};
