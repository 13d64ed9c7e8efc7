// A fake engine for the plug-in tests (see fake_engine.h). Built three ways: with
// all four entries, without funcs (FAKE_NO_FUNCS), and with none (FAKE_NO_ENTRIES).
#include "fake_engine.h"

#include <vector>

namespace {
std::vector<fakecall> calls;
std::vector<mainrestyp> answers;  // consumed in order; the last one repeats
tdsettyp classpoints{};
}  // namespace

FAKE_API int fake_callcount() { return static_cast<int>(calls.size()); }
FAKE_API const fakecall* fake_call(int i) { return &calls.at(static_cast<size_t>(i)); }
FAKE_API void fake_pushanswer(const mainrestyp* a) { answers.push_back(*a); }
FAKE_API void fake_settd(const tdsettyp* td) { classpoints = *td; }

#if !defined(FAKE_NO_ENTRIES)
namespace {
size_t nextanswer = 0;
mainrestyp area{};
tdsettyp tdarea{};

void log(char kind, const setfortyp* sf, const maincalltyp* mc, int32_t code) {
    fakecall c{};
    c.kind = kind;
    if (sf) c.sf = *sf;
    if (mc) c.mc = *mc;
    c.code = code;
    calls.push_back(c);
}
}  // namespace

FAKE_API void DRAVOST_CALL initqv() { log('i', nullptr, nullptr, 0); }

FAKE_API tdsettyp* DRAVOST_CALL setfor(const setfortyp* arg) {
    log('s', arg, nullptr, 0);
    tdarea = classpoints;
    return &tdarea;
}

FAKE_API mainrestyp* DRAVOST_CALL maincall(const maincalltyp* arg) {
    log('m', nullptr, arg, 0);
    if (!answers.empty()) {
        area = answers[nextanswer];
        if (nextanswer + 1 < answers.size()) ++nextanswer;
    }
    return &area;
}

#if !defined(FAKE_NO_FUNCS)
FAKE_API void DRAVOST_CALL funcs(int32_t code) { log('f', nullptr, nullptr, code); }
#endif
#endif
