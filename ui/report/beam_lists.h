// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beams/detailed_beams.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace ui {

// Beams named by their stories and labels, as a schedule line lists the
// beams of a type: each set of stories once with the labels on just those
// stories, in the order they first appear ("Story3–Story6: B1، B2؛ Story8:
// B4"), three or more stories in a row as the first and the last.
// `indexes` are of beams.beam().
[[nodiscard]] QString beamsByStory(const DetailedBeams& beams,
                                   const std::vector<std::size_t>& indexes);

} // namespace ui
