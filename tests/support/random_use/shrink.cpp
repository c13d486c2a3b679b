/*
 * Replays action lists, each on a fresh RandomUse, and shrinks a failing list by trying to drop
 * chunks of it. A candidate is kept only when its replay breaks the same property, and it is then
 * cut after the failing action.
 */
#include "tests/support/random_use/shrink.h"

#include <QElapsedTimer>
#include <algorithm>

#include "tests/support/random_use/random_use.h"

WalkFailure replay(const QList<Action>& actions)
{
    RandomUse use;
    for (int i = 0; i < actions.size(); ++i) {
        const QString broken = use.step(actions.at(i));
        if (!broken.isEmpty())
            return {i, broken};
    }
    return {};
}

// Keeps the text up to and including the first ']'; a message without one gives an empty string.
QString propertyOf(const QString& broken)
{
    return broken.left(broken.indexOf(u']') + 1);
}

QList<Action> shrink(QList<Action> actions, const QString& property, qint64 budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    // A list that still fails, cut after the action that fails it.
    const auto stillFails = [&property](QList<Action>& candidate) {
        const WalkFailure failure = replay(candidate);
        if (failure.at < 0 || propertyOf(failure.broken) != property)
            return false;
        candidate.resize(failure.at + 1);
        return true;
    };
    qsizetype chunks = 2;
    while (actions.size() > 1 && clock.elapsed() < budgetMs) {
        const qsizetype size = std::max<qsizetype>(1, actions.size() / chunks);
        bool cut = false;
        // Chunks are tried from the end backwards: with 8 actions and 2 chunks, actions 4–7 are
        // dropped first, then 0–3.
        for (qsizetype start = actions.size() - size; start >= 0 && clock.elapsed() < budgetMs; start -= size) {
            QList<Action> candidate = actions;
            candidate.remove(start, std::min(size, candidate.size() - start));
            if (stillFails(candidate)) {
                actions = candidate;
                cut = true;
                // A kept candidate may be shorter than start, since stillFails also trims it after
                // the failing action.
                start = std::min(start, actions.size());
            }
        }
        // After a cut the chunks grow coarser again; a pass with no cut halves the chunk size, and
        // a fruitless pass at size one ends the search.
        if (cut)
            chunks = std::max<qsizetype>(2, chunks - 1);
        else if (size == 1)
            break;
        else
            chunks = std::min(actions.size(), chunks * 2);
    }
    return actions;
}
