/*
 * Outside Windows there is no Wine, so the answer is always false.
 */
#include "ui/app/wine.h"

bool runningUnderWine()
{
    return false;
}
