// The sine and cosine of an angle in double arithmetic, portable and quick, for
// the start point of every elevation query: both targets compute the same bits,
// each within an ulp of the exact value. Angles of more than about a hundred
// thousand radians go to the x87's own functions.
#pragma once

namespace dravost {

void sine_cosine(double x, double& sine, double& cosine);

}  // namespace dravost
