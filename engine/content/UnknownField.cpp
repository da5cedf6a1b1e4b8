/*
 * Finds the known name closest to a mistyped field and turns it into a hint for the error message.
 * DidYouMean lowers both sides before measuring, so a difference in case alone costs nothing, and
 * UnknownFieldProblem puts its fixed text in front of whatever hint comes back.
 */
#include "engine/content/UnknownField.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Levenshtein distance in a single row: after pass i, row[j] is the cost of turning the first i
// characters of a into the first j of b.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before the overwrite, because the next column needs the old value as its
            // diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

// Typos are the usual cause of an unknown field, so name the field that was probably meant.
std::string UnknownFieldProblem(std::string_view key, std::span<const std::string_view> known) {
    return "unknown field" + DidYouMean(key, known);
}

std::string DidYouMean(std::string_view key, std::span<const std::string_view> known) {
    const std::string loweredKey = Lowered(key);
    std::string_view best;
    // One past the largest accepted distance; with the strict comparison below, the first of
    // equally close names wins.
    std::size_t bestDistance = 3;
    for (const std::string_view name : known) {
        const std::size_t distance = EditDistance(loweredKey, Lowered(name));
        // The length test stops short keys from matching anything: "hp" against "id" costs 2,
        // which is not below 2.
        if (distance < bestDistance && distance < key.size()) {
            best = name;
            bestDistance = distance;
        }
    }
    if (best.empty()) {
        return {};
    }
    return " (did you mean \"" + std::string(best) + "\"?)";
}

}  // namespace engine
