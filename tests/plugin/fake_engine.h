// Control of the fake engines the plug-in tests load in place of the real one:
// they log every call with its argument record and answer maincall with answers
// the test queues; VSSetGround only keeps what it was handed.
#pragma once
#include "dravost/engine_contract.h"

#if defined(_WIN32)
#define FAKE_API extern "C" __declspec(dllexport)
#else
#define FAKE_API extern "C" __attribute__((visibility("default")))
#endif

// One call the plug-in made: 'i' initqv, 's' setfor, 'm' maincall, 'f' funcs.
struct fake_call_record {
    char kind;
    setfortyp sf;
    maincalltyp mc;
    int32_t code;
};

// The control entries, bound by name like the engine's own.
using fake_call_count_fn = int (*)();
using fake_call_fn = const fake_call_record* (*)(int);
using fake_push_answer_fn = void (*)(const mainrestyp*);
using fake_set_class_points_fn = void (*)(const tdsettyp*);
// How often VSSetGround was called, and the function it was handed last.
using fake_ground_handovers_fn = int (*)();
using fake_handed_ground_fn = ground_elevation_fn (*)();
