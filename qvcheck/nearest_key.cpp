// Nearest known key (see nearest_key.h), by the edit distance with swaps of
// neighbours, letter case ignored.
#include "nearest_key.h"

#include <algorithm>
#include <vector>

#include "dravost/definition_format.h"
#include "dravost/text_ops.h"

namespace qvcheck {

namespace {

// Optimal string alignment distance: d[i][j] is the cost of turning the first i letters of a into
// the first j of b, by the cheapest of dropping a letter, inserting one, changing one (free when
// they match) or swapping two neighbours. For example, "abc" and "acb" differ by 1, through one
// swap.
size_t edit_distance(const std::string& a, const std::string& b) {
    const size_t n = a.size(), m = b.size();
    std::vector<std::vector<size_t>> d(n + 1, std::vector<size_t>(m + 1));
    for (size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j) {
            const size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // The last two letters are crossed, as in "ab" against "ba", so d[2][2] can be d[0][0]
            // + 1 = 1 instead of 2 changes.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

}  // namespace

std::string nearest_key(const std::string& key) {
    const std::string folded = dravost::lower_ascii(key);
    std::string best;
    size_t best_distance = 0;
    for (const dravost::definition_key_entry& known : dravost::definition_keys) {
        const std::string name(known.name);
        const size_t d = edit_distance(folded, dravost::lower_ascii(name));
        if (best.empty() || d < best_distance) {
            best = name;
            best_distance = d;
        }
    }
    // The allowance follows the shorter of the text and the match. A 4-letter text may be off by 1
    // letter. Texts of 5 letters or more may be off by 2.
    const size_t shorter = std::min(key.size(), best.size());
    const size_t allowed = shorter <= 4 ? 1 : 2;
    return best_distance <= allowed ? best : std::string();
}

}  // namespace qvcheck
