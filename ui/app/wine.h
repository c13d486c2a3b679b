#pragma once
// Whether this Windows program runs under Wine, whose native file dialog lays
// out Cyrillic names in a way that crashes (Wine 8's Uniscribe).

bool runningUnderWine();
