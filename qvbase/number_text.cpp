// Fixed-point number texts (see number_text.h), written as definition files take them.
#include "number_text.h"

#include "dravost/definition_format.h"

std::string metres_text(double v) { return dravost::definition_number(v, 6); }
std::string degrees_text(double v) { return dravost::definition_number(v, 10); }
