#pragma once
// Replaying a list of actions on a freshly started program, and cutting a failing list
// down to a short one that still breaks the same property (delta debugging: chunks
// first, then single actions, each try from a fresh start).

#include <QList>
#include <QString>

#include "tests/support/random_use/action.h"

struct WalkFailure {
    int at = -1; // the action after which a property broke; -1: none did
    QString broken;
};

WalkFailure replay(const QList<Action>& actions);

// "[fields]": the property a failure message names.
QString propertyOf(const QString& broken);

// The shortest list found within `budgetMs` whose replay breaks `property` too.
QList<Action> shrink(QList<Action> actions, const QString& property, qint64 budgetMs);
