// A fake engine for the plug-in tests (see fake_engine.h). Built with all four
// entries and VSSetGround, without funcs (FAKE_NO_FUNCS), with none
// (FAKE_NO_ENTRIES), and without any choice of initqv, setfor and maincall
// (FAKE_NO_INITQV, FAKE_NO_SETFOR, FAKE_NO_MAINCALL).
#include "fake_engine.h"

#include <vector>

namespace {
std::vector<fake_call_record> calls;
std::vector<mainrestyp> answers;  // consumed in order; the last one repeats
tdsettyp class_points{};
int ground_handovers = 0;
ground_elevation_fn handed_ground = nullptr;
}  // namespace

FAKE_API int fake_call_count() { return static_cast<int>(calls.size()); }
FAKE_API const fake_call_record* fake_call(int i) { return &calls.at(static_cast<size_t>(i)); }
FAKE_API void fake_push_answer(const mainrestyp* a) { answers.push_back(*a); }
FAKE_API void fake_set_class_points(const tdsettyp* td) { class_points = *td; }
FAKE_API int fake_ground_handovers() { return ground_handovers; }
FAKE_API ground_elevation_fn fake_handed_ground() { return handed_ground; }

#if !defined(FAKE_NO_ENTRIES)
namespace {
void log(char kind, const setfortyp* sf, const maincalltyp* mc, int32_t code) {
    fake_call_record c{};
    c.kind = kind;
    if (sf) c.sf = *sf;
    if (mc) c.mc = *mc;
    c.code = code;
    calls.push_back(c);
}
}  // namespace

#if !defined(FAKE_NO_INITQV)
FAKE_API void DRAVOST_CALL initqv() { log('i', nullptr, nullptr, 0); }
#endif

#if !defined(FAKE_NO_SETFOR)
namespace {
tdsettyp td_area{};
}  // namespace

FAKE_API tdsettyp* DRAVOST_CALL setfor(const setfortyp* arg) {
    log('s', arg, nullptr, 0);
    td_area = class_points;
    return &td_area;
}
#endif

#if !defined(FAKE_NO_MAINCALL)
namespace {
size_t next_answer = 0;
mainrestyp area{};
}  // namespace

FAKE_API mainrestyp* DRAVOST_CALL maincall(const maincalltyp* arg) {
    log('m', nullptr, arg, 0);
    if (!answers.empty()) {
        area = answers[next_answer];
        if (next_answer + 1 < answers.size()) ++next_answer;
    }
    return &area;
}
#endif

FAKE_API void DRAVOST_CALL VSSetGround(ground_elevation_fn ground) {
    ++ground_handovers;
    handed_ground = ground;
}

#if !defined(FAKE_NO_FUNCS)
FAKE_API void DRAVOST_CALL funcs(int32_t code) { log('f', nullptr, nullptr, code); }
#endif
#endif
