// Reading texts back from a metafile (see metafile_texts.h). GDI records TextOutA as
// an EXTTEXTOUT record with the reference point and the characters.
#include "metafile_texts.h"

#include <stdlib.h>
#include <string.h>

namespace {

// The text of one record, as 8-bit characters, cut to fit.
void copy_text(const ENHMETARECORD* r, const EMRTEXT& t, bool wide, hosttext& out) {
    const BYTE* chars = reinterpret_cast<const BYTE*>(r) + t.offString;
    if (wide) {
        int n = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const WCHAR*>(chars), static_cast<int>(t.nChars),
                                    out.text, static_cast<int>(sizeof out.text) - 1, nullptr, nullptr);
        out.text[n > 0 ? n : 0] = 0;
    } else {
        size_t n = t.nChars < sizeof out.text - 1 ? t.nChars : sizeof out.text - 1;
        memcpy(out.text, chars, n);
        out.text[n] = 0;
    }
}

}  // namespace

int read_drawn_texts(HENHMETAFILE metafile, hosttext* out, int max) {
    UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
    BYTE* bits = static_cast<BYTE*>(malloc(size));
    if (!bits) return 0;
    GetEnhMetaFileBits(metafile, size, bits);
    int count = 0;
    for (UINT at = 0; at + sizeof(ENHMETARECORD) <= size;) {
        const ENHMETARECORD* r = reinterpret_cast<const ENHMETARECORD*>(bits + at);
        if (r->nSize == 0) break;
        bool wide = r->iType == EMR_EXTTEXTOUTW;
        if (wide || r->iType == EMR_EXTTEXTOUTA) {
            // Both record kinds share their layout up to the characters.
            const EMRTEXT& t = reinterpret_cast<const EMREXTTEXTOUTW*>(r)->emrtext;
            if (count < max) {
                out[count].x = static_cast<int>(t.ptlReference.x);
                out[count].y = static_cast<int>(t.ptlReference.y);
                copy_text(r, t, wide, out[count]);
            }
            ++count;
        }
        at += r->nSize;
    }
    free(bits);
    return count;
}
