// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/suggester.h"

namespace core {

namespace {

constexpr std::size_t widthsKept = 64;

} // namespace

BeamFace Suggester::faceOf(std::optional<int> width, std::optional<int> steel) const
{
    BeamFace face = m_rules.face;
    // Only an absent value falls back to the rules; a width of 0 is used as given.
    face.width = width.value_or(face.width);
    face.materials.steel = steel.value_or(face.materials.steel);
    return face;
}

const BuildableArrangements& Suggester::buildable(std::optional<int> width,
                                                  std::optional<int> steel) const
{
    const BeamFace face = faceOf(width, steel);
    // Width and steel are enough to tell entries apart, because the rest of the face comes from
    // m_rules, which no member function changes.
    const std::pair key{face.width, face.materials.steel};
    auto found = m_byWidth.find(key);
    if (found == m_byWidth.end()) {
        if (m_byWidth.size() >= widthsKept) {
            // This ends every reference buildable() has returned, so a caller must not keep one
            // across a call for another width or steel. Insertion alone leaves them valid.
            m_byWidth.clear();
        }
        found = m_byWidth.emplace(key, BuildableArrangements(face)).first;
    }
    return found->second;
}

bool Suggester::fitsNothing(std::optional<int> width, std::optional<int> steel) const
{
    return m_rules.buildableOnly && buildable(width, steel).tooNarrow();
}

std::optional<Suggestion> Suggester::suggest(double required, std::size_t rank,
                                             std::optional<int> width,
                                             std::optional<int> steel) const
{
    // Width and steel play no part here, and no face's arrangements are built.
    if (!m_rules.buildableOnly) {
        return arrangementTable().suggest(required, rank);
    }
    const BuildableArrangements& arrangements = buildable(width, steel);
    // The same test as fitsNothing(), made on the entry already in hand to save a second lookup.
    if (arrangements.tooNarrow()) {
        return std::nullopt;
    }
    return arrangements.suggest(required, rank);
}

} // namespace core
