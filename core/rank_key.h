// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/rebar_selection.h"

#include <array>
#include <cstdint>

// How the ranked arrangements are packed: each into one number whose order
// is the ranking, so that the table is a sorted array of numbers.
namespace core::ranking {

inline constexpr int maxPiecesPerGroup = 10;
inline constexpr int groupCount = 3;
inline constexpr int largestDiameterIndex = static_cast<int>(diameterItems.size()) - 1;

// One distinct diameter of an arrangement and its pieces; {0, 0} for none.
struct Kind {
    int diameter = 0;
    int pieces = 0;
};

// What ranks an arrangement, in the ranking's order.
struct Rank {
    int groups = 0;
    std::uint64_t thousandths = 0; // the rounded total
    int pieces = 0;
    std::array<Kind, groupCount> kinds{}; // from the largest diameter down
};

// A Rank packed into one number, most significant field first: groups,
// total, pieces, then each kind's diameter and pieces inverted, so that
// larger diameters and more pieces of them come first. Keys then sort in
// the ranking's order.
class RankKey {
public:
    static constexpr int groupsBits = 2;
    static constexpr int totalBits = 18;
    static constexpr int piecesBits = 5;
    static constexpr int diameterBits = 4;
    static_assert(groupCount < (1 << groupsBits));
    // The largest total: three groups of 10 x T32, 241.152 cm².
    static_assert(241152 < (1 << totalBits));
    static_assert(groupCount * maxPiecesPerGroup < (1 << piecesBits));
    static_assert(largestDiameterIndex < (1 << diameterBits));
    static constexpr int keyBits =
        groupsBits + totalBits + piecesBits + groupCount * (diameterBits + piecesBits);
    static_assert(keyBits <= 64);

    static constexpr std::uint64_t pack(const Rank& rank)
    {
        auto key = static_cast<std::uint64_t>(rank.groups);
        key = put(key, rank.thousandths, totalBits);
        key = put(key, static_cast<std::uint64_t>(rank.pieces), piecesBits);
        for (const Kind& kind : rank.kinds) {
            key = put(key, mask(diameterBits) - static_cast<std::uint64_t>(kind.diameter),
                      diameterBits);
            key = put(key, mask(piecesBits) - static_cast<std::uint64_t>(kind.pieces), piecesBits);
        }
        return key;
    }

    // Reads the fields back in the order pack wrote them, from the top.
    static constexpr Rank unpack(std::uint64_t key)
    {
        int shift = keyBits;
        const auto next = [key, &shift](int bits) {
            shift -= bits;
            return (key >> shift) & mask(bits);
        };
        Rank rank;
        rank.groups = static_cast<int>(next(groupsBits));
        rank.thousandths = next(totalBits);
        rank.pieces = static_cast<int>(next(piecesBits));
        for (Kind& kind : rank.kinds) {
            kind.diameter = static_cast<int>(mask(diameterBits) - next(diameterBits));
            kind.pieces = static_cast<int>(mask(piecesBits) - next(piecesBits));
        }
        return rank;
    }

private:
    static constexpr std::uint64_t mask(int bits) { return (std::uint64_t{1} << bits) - 1; }

    static constexpr std::uint64_t put(std::uint64_t key, std::uint64_t field, int bits)
    {
        return (key << bits) | (field & mask(bits));
    }
};

} // namespace core::ranking
