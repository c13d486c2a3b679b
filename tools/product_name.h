#pragma once

#include <QImage>

// "VELTRA-3" in tall narrow rainbow capitals with a grey outline and a flattened
// black shadow, on silver: the splash window's title, 543 x 86.
QImage MakeProductName();
