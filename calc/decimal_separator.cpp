#include "calc/number_text.h"

namespace calc {

char NumberDecimalSeparator = '.';

} // namespace calc
