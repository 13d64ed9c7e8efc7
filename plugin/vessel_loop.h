// The per-step vessel loop: every vessel described to the engine, its answer
// applied when it brings new points (or always, in save mode).
#pragma once

namespace quarvel {

void run_step();

}  // namespace quarvel
