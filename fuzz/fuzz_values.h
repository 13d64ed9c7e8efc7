// How the targets that drive the exports draw their arguments from the input: each
// value is either raw bytes (any name without a zero, NaN, infinities, any handle) or
// one of a few that reach the fixed planet's surfaces, chosen by a byte.
#pragma once
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "dravost/records.h"

// Fills a 256-byte name field: raw bytes, or a known name followed by raw bytes.
void draw_name(FuzzedDataProvider& in, char* field);
double draw_double(FuzzedDataProvider& in);
// A latitude or longitude near the fixed planet's surfaces, or any double.
double draw_angle(FuzzedDataProvider& in);
vhandletyp draw_handle(FuzzedDataProvider& in);
v3typ draw_point(FuzzedDataProvider& in);
