#pragma once
// Why a diagram has nothing to draw: no result yet, or the result was cleared.

enum class EmptyCause { NoResultYet, ResultCleared };
