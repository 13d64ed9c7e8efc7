// Numbers as qvbase writes them into the engine's files: fixed-point (the engine's
// number syntax reads no capital exponent), without trailing zeros.
#pragma once
#include <string>

// Metres to the micrometre.
std::string metres_text(double v);
// Degrees to 1e-10 degree (a hundredth of a millimetre on the Earth).
std::string degrees_text(double v);
