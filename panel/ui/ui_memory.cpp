// The in-memory window layer (see ui_memory.h): controls are plain records, events
// run at once, and nothing runs after the process has "ended".
#include "ui_memory.h"

memwindow mem;

void mem_reset() { mem = memwindow{}; }

static memctl* ctl(uictl c) {
    if (c < 0 || static_cast<size_t>(c) >= mem.ctls.size()) return nullptr;
    return &mem.ctls[static_cast<size_t>(c)];
}

static void fire(uievent e) {
    if (e && !mem.ended) e();
}

uictl ui_form(const std::string& caption, uirect place, const std::string& fontname, int fontheight) {
    mem_reset();
    memctl f;
    f.kind = uikind::form;
    f.text = caption;
    f.place = place;
    mem.ctls.push_back(f);
    mem.fontname = fontname;
    mem.fontheight = fontheight;
    return 0;
}

uictl ui_add(uikind kind, uictl parent, const std::string& text, uirect place) {
    memctl c;
    c.kind = kind;
    c.parent = parent;
    c.text = text;
    c.place = place;
    c.color = uicolor::face;
    mem.ctls.push_back(c);
    return static_cast<uictl>(mem.ctls.size() - 1);
}

std::string ui_text(uictl c) {
    memctl* m = ctl(c);
    return m ? m->text : std::string();
}

void ui_settext(uictl c, const std::string& text) {
    memctl* m = ctl(c);
    if (!m) return;
    m->text = text;
    if (m->kind == uikind::editbox) fire(m->onchange);
}

void ui_setcolor(uictl c, uicolor color) {
    if (memctl* m = ctl(c)) m->color = color;
}

bool ui_checked(uictl c) {
    memctl* m = ctl(c);
    return m && m->checked;
}

void ui_setchecked(uictl c, bool on) {
    if (memctl* m = ctl(c)) m->checked = on;
}

void ui_onchange(uictl c, uievent e) {
    if (memctl* m = ctl(c)) m->onchange = e;
    mem.attached.push_back({c, "change"});
}

void ui_onclick(uictl c, uievent e) {
    if (memctl* m = ctl(c)) m->onclick = e;
    mem.attached.push_back({c, "click"});
}

void ui_onselchange(uictl c, uievent e) {
    if (memctl* m = ctl(c)) m->onselchange = e;
    mem.attached.push_back({c, "selchange"});
}

void ui_listadd(uictl c, const std::string& text) {
    memctl* m = ctl(c);
    if (!m) return;
    m->items.push_back(text);
    if (m->items.size() == 1) m->current = 0;
}

void ui_listclear(uictl c) {
    memctl* m = ctl(c);
    if (!m) return;
    m->items.clear();
    m->current = -1;
}

int ui_listcount(uictl c) {
    memctl* m = ctl(c);
    return m ? static_cast<int>(m->items.size()) : 0;
}

std::string ui_listitem(uictl c, int index) {
    memctl* m = ctl(c);
    if (!m || index < 0 || static_cast<size_t>(index) >= m->items.size()) return std::string();
    return m->items[static_cast<size_t>(index)];
}

int ui_listcurrent(uictl c) {
    memctl* m = ctl(c);
    return m ? m->current : -1;
}

int ui_run(uictl) {
    mem.shown = true;
    return 0;
}

void ui_errorbox(const std::string& title, const std::string& message) {
    if (!mem.ended) mem.boxes.push_back(title + ": " + message);
}

void ui_exit(int code) {
    if (mem.ended) return;
    mem.ended = true;
    mem.exitcode = code;
}

uictl mem_find(uikind kind, const std::string& text) {
    for (size_t i = 0; i < mem.ctls.size(); ++i)
        if (mem.ctls[i].kind == kind && mem.ctls[i].text == text) return static_cast<uictl>(i);
    return -1;
}

void mem_type(uictl c, const std::string& text) {
    if (!mem.ended) ui_settext(c, text);
}

void mem_click(uictl c) {
    memctl* m = ctl(c);
    if (!m || mem.ended) return;
    if (m->kind == uikind::checkbox) m->checked = !m->checked;
    fire(m->onclick);
}

void mem_choose(uictl c, int index) {
    memctl* m = ctl(c);
    if (!m || mem.ended || index < 0 || static_cast<size_t>(index) >= m->items.size()) return;
    m->current = index;
    fire(m->onselchange);
}

void mem_close() {
    if (mem.ended) return;
    mem.ended = true;
    mem.exitcode = 0;
}
