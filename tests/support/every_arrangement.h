// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/suggestion_settings.h"

// Suggestions from every arrangement by the program's ranking, the beam face
// left aside: what the tests written for that ranking check. Kept in the
// program's settings for the windows, which read them there.
inline const core::SuggestionRules everyArrangement{core::BeamFace{}, false};

inline void suggestEveryArrangement()
{
    ui::saveSuggestionRules(everyArrangement);
}
