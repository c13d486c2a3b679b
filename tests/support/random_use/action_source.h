#pragma once
// Random user actions from a seed: the same seed gives the same actions, whatever the
// program does with them, so a walk can be replayed and cut down.

#include <QRandomGenerator>

#include "tests/support/random_use/action.h"

class ActionSource {
public:
    explicit ActionSource(quint32 seed) : random_(seed) {}
    Action next();

private:
    int below(int n) { return static_cast<int>(random_.bounded(static_cast<quint32>(n))); }
    // A text from the mix a user may type or paste into a number field.
    QString inputText();
    QString number();
    // A number with or without a prefix and unit, as RLC input `field` reads them ("1,5 кОм", "10мк").
    QString quantity(int field);
    Action rlcAction();

    QRandomGenerator random_;
};
