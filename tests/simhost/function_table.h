// The simulator's view of a page's function table: which slot holds which virtual
// function, and how it is called (x86: __thiscall, the page in ECX; x64: the one
// convention, the page in RCX). Written apart from mfd.h, from the simulator's slot
// order and offsets, so that a page built with a different order or layout in mfd.h
// fails here instead of agreeing with itself.
#pragma once
#include "mfd.h"

enum mfd_slot {
    slot_destructor = 0,  // scalar deleting destructor; flag bit 0: free the memory
    slot_update = 1,
    slot_consume_key_buffered = 2,
    slot_consume_key_immediate = 3,
    slot_consume_button = 4,
    slot_button_label = 5,
    slot_button_menu = 6,
    slot_write_status = 7,
    slot_read_status = 8,
    slot_store_status = 9,
    slot_recall_status = 10,
};

#if defined(_M_IX86)
#define MEMBER_CALL __thiscall
#else
#define MEMBER_CALL
#endif

typedef void*(MEMBER_CALL* deleting_destructor_fn)(MFD* page, unsigned flags);
typedef void(MEMBER_CALL* update_fn)(MFD* page, HDC hDC);
typedef bool(MEMBER_CALL* consume_key_buffered_fn)(MFD* page, DWORD key);
typedef bool(MEMBER_CALL* consume_key_immediate_fn)(MFD* page, char* kstate);
typedef bool(MEMBER_CALL* consume_button_fn)(MFD* page, int bt, int event);
typedef char*(MEMBER_CALL* button_label_fn)(MFD* page, int bt);
typedef int(MEMBER_CALL* button_menu_fn)(const MFD* page, const MFDBUTTONMENU** menu);
typedef void(MEMBER_CALL* write_status_fn)(const MFD* page, FILEHANDLE scn);
typedef void(MEMBER_CALL* read_status_fn)(MFD* page, FILEHANDLE scn);
typedef void(MEMBER_CALL* store_status_fn)(const MFD* page);
typedef void(MEMBER_CALL* recall_status_fn)(MFD* page);

// The function in a slot of the page's table.
template <class F> F table_entry(const MFD* page, mfd_slot slot) {
    void* const* table = *reinterpret_cast<void* const* const*>(page);
    return reinterpret_cast<F>(table[slot]);
}

// The page's data as the simulator's executable sees it, by byte offset, and the
// size it reserves; the button menu's entries by byte offset and their stride.
#if defined(_WIN64)
constexpr int mfd_offset_width = 8, mfd_offset_height = 12, mfd_offset_cw = 16, mfd_offset_ch = 20,
              mfd_offset_vessel = 24, mfd_offset_instrument = 32, mfd_size = 40;
constexpr int menu_offset_line2 = 8, menu_offset_selchar = 16, menu_stride = 17;
#else
constexpr int mfd_offset_width = 4, mfd_offset_height = 8, mfd_offset_cw = 12, mfd_offset_ch = 16,
              mfd_offset_vessel = 20, mfd_offset_instrument = 24, mfd_size = 28;
constexpr int menu_offset_line2 = 4, menu_offset_selchar = 8, menu_stride = 9;
#endif
