/*
 * Outside Windows the shield does nothing, and key_ stays null.
 */
#include "ui/app/dialog_state.h"

DialogStateShield::DialogStateShield() = default;
DialogStateShield::~DialogStateShield() = default;
