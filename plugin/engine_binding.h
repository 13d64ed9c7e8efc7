// Loading the contact engine from its folder and binding its entries by name.
#pragma once

namespace quarvel {

// Loads the engine and binds maincall, initqv, setfor and funcs in that order,
// with one message box for a missing library or for each missing entry.
void bind_engine();
// Forgets the entries and unloads the engine.
void unbind_engine();

}  // namespace quarvel
