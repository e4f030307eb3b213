// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam_detail.h"
#include "core/beam_detailer.h"
#include "core/rank_key.h"
#include "core/side_bars.h"
#include "core/stirrup_design.h"
#include "import/exported_beams.h"

#include <QString>

#include <optional>

// The words of a beam: its bars, side bars and stirrups as the schedule
// writes them, and what its check finds.
namespace ui {

// "3 T 20"; empty for no bars.
[[nodiscard]] QString barSetText(core::BarSet bars);

// Continuous bars are at least the two corner bars, and at most what three
// groups of ten hold.
inline constexpr int fewestContinuousBars = 2;
inline constexpr int mostContinuousBars =
    core::ranking::groupCount * core::ranking::maxPiecesPerGroup;

// Continuous bars as typed: "3 T 20", "3T20" or "3 t 20", in Latin, Persian or
// Arabic-Indic digits.
// An empty text asks for no bars of the user's own.
struct TypedBars {
    enum class Reading {
        Empty,
        Read,
        Unreadable,
        UnknownDiameter, // no diameter of the list
        BadCount         // fewer or more than continuous bars may be
    };
    Reading reading = Reading::Empty;
    core::BarSet bars; // when read
    int millimetres = 0;
    int count = 0;
};
[[nodiscard]] TypedBars readBarSet(const QString& text);
// A station's extra bars, or empty when it has none.
[[nodiscard]] QString extraText(const std::optional<core::ExtraBars>& extra);
// "2 T 12 هر طرف"; empty when the beam needs none or none are on hand.
[[nodiscard]] QString sideBarsText(const std::optional<core::SideBars>& side);
// "T10 @ 100، 2 شاخه".
[[nodiscard]] QString stirrupText(core::Stirrup stirrup);

// What a beam's check finds: the export's reasons it was not detailed;
// else each face without a detailing, each station that fails, side bars
// that cannot be made and stirrups that do not fit, then the note that the
// continuous bars govern a station (which alone needs no attention); else
// that the beam meets the code.
struct BeamCheck {
    QString text;
    bool attention = false;
};
[[nodiscard]] BeamCheck beamCheck(const ExportedBeam& beam,
                                  const std::optional<core::BeamDetail>& detail);

} // namespace ui
