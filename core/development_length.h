// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam_face.h"

// How far a bar in tension must run to develop its yield strength, and how
// far two bars lap to splice, after ACI 318-19 (25.4.2.3 and 25.5.2).
// Lengths in mm, strengths in MPa.
namespace core {

// The development length of a deformed bar whose spacing and cover are at
// least its diameter, within the code's stirrups (Table 25.4.2.3, first row):
// fy·ψt·ψe·ψg / (2.1·λ·√f'c) · db for db up to 20 mm, with 1.7 for the larger
// bars; ψt = 1.3 for a top bar (more than 300 mm of fresh concrete below it),
// ψe = λ = 1; ψg = 1.0 up to fy 420, 1.15 up to 550, 1.3 above; √f'c at most
// 8.3 MPa; never under 300 mm. Nothing to develop (0) for a bar without a
// diameter or a concrete without strength.
[[nodiscard]] double developmentLength(double diameter, const Materials& materials, bool topBar);

// Whether a bar of the top face lies over more than 300 mm of fresh
// concrete: the face's height less the cover, the stirrup and the bar.
[[nodiscard]] bool castOverDeepConcrete(double height, const BeamFace& face, double diameter);

// The class B tension lap splice of bars of that development length:
// max(1.3·ℓd, 300).
[[nodiscard]] double lapSplice(double developmentLength);

} // namespace core
