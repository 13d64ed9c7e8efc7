// Loading a library by relative path and finding its entries by name, kept apart
// from the simulator's types so that the platform's headers never meet them.
// Paths are written with backslashes; on Linux they are turned into '/'.
#pragma once

void* dynopen(const char* path);
void* dynentry(void* lib, const char* name);
void dynclose(void* lib);
