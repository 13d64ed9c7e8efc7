// The in-memory window layer (see ui_memory.h): controls are plain records, events
// run at once, and nothing runs after the process has "ended".
#include "ui_memory.h"

namespace qvcontrol::ui {

// The layer's one shared state; every function here reads or writes it, and make_form replaces it
// whole.
memory_window window;

// Value-initialising puts every member back to its default, so earlier controls, attached events,
// recorded boxes and the ended state all go.
void reset_window() { window = memory_window{}; }

namespace {

// An index outside the table gives null, so each caller below turns an unknown control into no
// effect or an empty answer (empty text, unchecked, count 0, current -1).
memory_control* control_at(control c) {
    if (c < 0 || static_cast<size_t>(c) >= window.controls.size()) return nullptr;
    return &window.controls[static_cast<size_t>(c)];
}

// Once the process has ended no handler runs; a control with no handler attached is skipped.
void fire(event_handler e) {
    if (e && !window.ended) e();
}

}  // namespace

// Resetting first makes the form always index 0 and drops every control made before it.
control make_form(const std::string& caption, rect place, const std::string& font_name, int font_height) {
    reset_window();
    memory_control f;
    f.kind = control_kind::form;
    f.text = caption;
    f.place = place;
    window.controls.push_back(f);
    window.font_name = font_name;
    window.font_height = font_height;
    return 0;
}

// Indexes follow creation order: the first control after make_form is 1, the next 2. Each starts
// with the face background; the parent is stored unchecked.
control add_control(control_kind kind, control parent, const std::string& text, rect place) {
    memory_control c;
    c.kind = kind;
    c.parent = parent;
    c.text = text;
    c.place = place;
    c.color = background::face;
    window.controls.push_back(c);
    return static_cast<control>(window.controls.size() - 1);
}

std::string text(control c) {
    memory_control* m = control_at(c);
    return m ? m->text : std::string();
}

void set_text(control c, const std::string& text) {
    memory_control* m = control_at(c);
    if (!m) return;
    m->text = text;
    // Only edit boxes fire here, at once, so the change handler already reads the new text.
    if (m->kind == control_kind::edit_box) fire(m->on_change);
}

void set_background(control c, background color) {
    if (memory_control* m = control_at(c)) m->color = color;
}

bool is_checked(control c) {
    memory_control* m = control_at(c);
    return m && m->checked;
}

void set_checked(control c, bool on) {
    if (memory_control* m = control_at(c)) m->checked = on;
}

void on_change(control c, event_handler e) {
    if (memory_control* m = control_at(c)) m->on_change = e;
    // The attachment is recorded even for an unknown control, in the order events were attached.
    window.attached.push_back({c, "change"});
}

void on_click(control c, event_handler e) {
    if (memory_control* m = control_at(c)) m->on_click = e;
    window.attached.push_back({c, "click"});
}

void on_selection_change(control c, event_handler e) {
    if (memory_control* m = control_at(c)) m->on_selection_change = e;
    window.attached.push_back({c, "selchange"});
}

void list_add(control c, const std::string& text) {
    memory_control* m = control_at(c);
    if (!m) return;
    m->items.push_back(text);
    // Only the first item into an empty list becomes current; later adds leave the current item
    // alone.
    if (m->items.size() == 1) m->current = 0;
}

void list_clear(control c) {
    memory_control* m = control_at(c);
    if (!m) return;
    m->items.clear();
    // An empty list has no current item, hence -1.
    m->current = -1;
}

int list_count(control c) {
    memory_control* m = control_at(c);
    return m ? static_cast<int>(m->items.size()) : 0;
}

std::string list_item(control c, int index) {
    memory_control* m = control_at(c);
    if (!m || index < 0 || static_cast<size_t>(index) >= m->items.size()) return std::string();
    return m->items[static_cast<size_t>(index)];
}

int list_current(control c) {
    memory_control* m = control_at(c);
    return m ? m->current : -1;
}

void list_set_current(control c, int index) {
    memory_control* m = control_at(c);
    // An index out of range is ignored, and no selection event runs either way.
    if (m && index >= 0 && static_cast<size_t>(index) < m->items.size()) m->current = index;
}

// No loop runs: the form is marked shown and 0 returned at once, so tests drive events afterwards.
int run_message_loop(control) {
    window.shown = true;
    return 0;
}

void error_box(const std::string& title, const std::string& message) {
    if (!window.ended) window.boxes.push_back(title + ": " + message);
}

void exit_program(int code) {
    // Only the first end counts; a later exit code never overwrites it.
    if (window.ended) return;
    window.ended = true;
    window.exit_code = code;
}

// The first control in creation order whose kind and text both match exactly; -1 when none does.
control find_control(control_kind kind, const std::string& text) {
    for (size_t i = 0; i < window.controls.size(); ++i)
        if (window.controls[i].kind == kind && window.controls[i].text == text) return static_cast<control>(i);
    return -1;
}

void type_text(control c, const std::string& text) {
    if (!window.ended) set_text(c, text);
}

void click(control c) {
    memory_control* m = control_at(c);
    if (!m || window.ended) return;
    // A check box toggles before its handler runs. A radio button unchecks every radio button
    // sharing its parent, itself included, then checks itself: with two under group 3, clicking
    // the second leaves only it checked.
    if (m->kind == control_kind::check_box) m->checked = !m->checked;
    if (m->kind == control_kind::radio_button) {
        for (memory_control& other : window.controls)
            if (other.kind == control_kind::radio_button && other.parent == m->parent) other.checked = false;
        m->checked = true;
    }
    fire(m->on_click);
}

void choose_item(control c, int index) {
    memory_control* m = control_at(c);
    if (!m || window.ended || index < 0 || static_cast<size_t>(index) >= m->items.size()) return;
    // The current item changes before the selection event fires, so the handler reads the new
    // choice.
    m->current = index;
    fire(m->on_selection_change);
}

void close_window() {
    // Closing ends with exit code 0 unless the process has already ended with another.
    if (window.ended) return;
    window.ended = true;
    window.exit_code = 0;
}

}  // namespace qvcontrol::ui
