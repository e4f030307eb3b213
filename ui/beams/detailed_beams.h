// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beams/detailed_beam.h"
#include "core/bar_list.h"
#include "core/beam.h"
#include "core/beam_detailer.h"
#include "core/beam_types.h"
#include "core/suggester.h"
#include "import/beam_design_export.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// Beams each detailed where it can be, and those detailed grouped into
// types: what the schedule, the beams view and the take-off are all
// written from, so that they number types alike.
namespace ui {

// What the export the beams come from held, as a schedule's assumptions
// state it. Of a table's beams, whose export is gone, what their rows
// tell: whether its materials came from the export's tables is not known.
struct ExportHeld {
    QString code;
    std::optional<bool> concreteTable;
    std::optional<bool> rebarTable;
    QStringList stories; // every story it held
    std::size_t beams = 0;
    std::size_t sections = 0; // distinct section names
};

class DetailedBeams {
public:
    // The beams on the stories given (all the export's when none are), in
    // the export's order, detailed under the rules' face, materials and
    // framing where the export gives none.
    DetailedBeams(const BeamDesignExport& read, QStringList stories,
                  const core::SuggestionRules& rules);
    // Beams detailed already, in their order, on the stories given (a
    // beam's story is one of them), under the face's settings, of an export
    // of the design code named.
    DetailedBeams(std::vector<std::shared_ptr<const DetailedBeam>> beams, QStringList stories,
                  const core::BeamFace& settings, const QString& code = {});
    // The scheduled beams refer to the demands and details held here.
    DetailedBeams(const DetailedBeams&) = delete;
    DetailedBeams(DetailedBeams&&) = delete;
    DetailedBeams& operator=(const DetailedBeams&) = delete;
    DetailedBeams& operator=(DetailedBeams&&) = delete;
    ~DetailedBeams() = default;

    [[nodiscard]] const ExportHeld& held() const { return m_held; }
    // Some of the beams, in their order, typed among themselves.
    [[nodiscard]] std::unique_ptr<DetailedBeams> only(const std::vector<std::size_t>& beams) const;
    [[nodiscard]] const core::BeamFace& settings() const { return m_settings; }
    // The stories taken, a beam's story being its index here.
    [[nodiscard]] const QStringList& stories() const { return m_stories; }
    [[nodiscard]] std::size_t count() const { return m_beams.size(); }
    [[nodiscard]] const ExportedBeam& beam(std::size_t beam) const
    {
        return m_beams.at(beam)->exported;
    }
    [[nodiscard]] const DetailedBeam& detailed(std::size_t beam) const { return *m_beams.at(beam); }
    // Nothing for a beam that cannot be detailed as it is given.
    [[nodiscard]] const std::optional<core::BeamDemand>& demand(std::size_t beam) const
    {
        return m_beams.at(beam)->demand;
    }
    [[nodiscard]] const std::optional<core::BeamDetail>& detail(std::size_t beam) const
    {
        return m_beams.at(beam)->detail;
    }
    // "B1", "B2", … in the order types first appear; empty for a beam not
    // detailed. Some of the beams (only()) keep their types' names.
    [[nodiscard]] QString typeName(std::size_t beam) const;
    // A type's name, an index of types().
    [[nodiscard]] const QString& typeNameOf(std::size_t type) const { return m_typeNames.at(type); }

    // The beams detailed, in order, and their types.
    [[nodiscard]] const std::vector<core::ScheduledBeam>& scheduled() const { return m_scheduled; }
    // The beam a scheduled beam is, an index of beam().
    [[nodiscard]] std::size_t beamIndex(std::size_t scheduled) const
    {
        return m_beamOfScheduled.at(scheduled);
    }
    [[nodiscard]] const core::BeamTypes& types() const { return m_types; }
    // The types' bar list, which the take-off sums and a beam's weight is read from.
    [[nodiscard]] const std::vector<core::BarLine>& barLines() const { return m_barLines; }
    // What one beam's steel weighs, kg, as the bar list cuts it; nothing for
    // a beam not detailed.
    [[nodiscard]] std::optional<double> weight(std::size_t beam) const;

private:
    void schedule();

    ExportHeld m_held;
    core::BeamFace m_settings;
    QStringList m_stories;
    std::vector<std::shared_ptr<const DetailedBeam>> m_beams;
    std::vector<std::optional<std::size_t>> m_scheduledIndex; // each beam's in m_scheduled
    std::vector<core::ScheduledBeam> m_scheduled;
    std::vector<std::size_t> m_beamOfScheduled;
    core::BeamTypes m_types;
    std::vector<QString> m_typeNames;
    std::vector<core::BarLine> m_barLines;
};

// A type's name: "B" and its number.
[[nodiscard]] QString typeName(std::size_t type);

} // namespace ui
