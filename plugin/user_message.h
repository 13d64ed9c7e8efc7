// How the plug-in tells the user something: a modal message box with an OK button
// and no owner window. The simulator build shows MessageBoxA; the stand-in records
// the box and shows it only when no test or qvsim has put its own handler in place.
#pragma once

namespace quarvel {

void show_message_box(const char* text, const char* caption);

}  // namespace quarvel
