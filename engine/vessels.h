// Vessel classes, the class cache and the registered-vessel table.
#pragma once
#include <cstdint>
#include <string>

int32_t findclass(const std::string& name);
// Class half of setfor: the index of the class record for the name, appended with
// its default touchdown points (and its cache element) when the class is new.
int32_t ensureclass(const std::string& name, double cogelev, double vsize);
