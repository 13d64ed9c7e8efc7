// What qvsim prints: the table of vessels over the steps, the final state and
// the focus vessel's "3D Surface" page.
#pragma once
#include <vector>

#include "physics.h"

void printheader();
// One block of the table: every vessel after this step. newpoints[i] is true
// when the plug-in gave vessel i new touchdown points during the step.
void printstep(int step, double time, const std::vector<motion>& motions, const std::vector<bool>& newpoints);
void printfinal(const std::vector<motion>& motions);
// Opens the page on the focus vessel, repaints it and prints what it drew.
void printpage();
