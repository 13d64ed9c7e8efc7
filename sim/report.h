// What qvsim prints: the table of vessels over the steps, the final state and
// the focus vessel's "3D Surface" page.
#pragma once
#include <vector>

#include "physics.h"

namespace qvsim {

void print_header();
// One block of the table: every vessel after this step. got_new_points[i] is true
// when the plug-in gave vessel i new touchdown points during the step.
void print_step(int step, double time, const std::vector<motion>& motions,
                const std::vector<bool>& got_new_points);
void print_final(const std::vector<motion>& motions);
// The final state in a few lines: how many vessels stand over a surface, how many
// rest or roll on it, and how high above the ground they are.
void print_summary(const std::vector<motion>& motions);

// The wall time of the plug-in's work in each step: the first step (in which the
// engine loads the planets) apart from the rest.
struct step_times {
    double first = 0;
    double total = 0, worst = 0;  // of the later steps
    int later = 0;
    bool any = false;
    void add(double ms) {
        if (!any) {
            first = ms, any = true;
            return;
        }
        total += ms, ++later;
        if (ms > worst) worst = ms;
    }
};
void print_times(const step_times& times, int vessels);
// Opens the page on the focus vessel, repaints it and prints what it drew.
void print_page();

}  // namespace qvsim
