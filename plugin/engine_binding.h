// Loading the contact engine from its folder and binding its entries by name.
#pragma once

namespace quarvel {

// Loads the engine and binds maincall, initqv, setfor and funcs in that order,
// with one message box for a missing library or for each missing entry; then
// hands it the simulator's ground where both sides have what it takes
// (ground_handover.h), silently otherwise.
void bind_engine();
// Hands the engine no ground, forgets the entries and unloads the engine.
void unbind_engine();

}  // namespace quarvel
