// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beams/schedule_lines.h"
#include "core/beam.h"
#include "core/beam_detail.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>
#include <QTimer>

#include <array>
#include <optional>
#include <vector>

namespace ui {

class SectionDocument;

// The document's beams as a table for a view, a line per beam in the
// beams' own order, its columns the schedule's (ScheduleColumn). It only
// reads: a typed cell goes to the document through the window. The lines
// follow the document's beams once a change is whole (a rules change
// changes them row by row), or at once by refresh(); a change that keeps
// the same beams changes their cells, so that the view keeps its place.
class BeamTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit BeamTableModel(const SectionDocument& document, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;
    // The continuous bars of a beam that is detailed can be typed.
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Takes the document's beams now, when they changed since.
    void refresh();

    [[nodiscard]] const ScheduleLine& line(int row) const;
    [[nodiscard]] const QString& text(int row, ScheduleColumn column) const;
    // The beam's key for the document's beam commands (beamKey).
    [[nodiscard]] const QString& key(int row) const;
    // The face's continuous bars are the user's.
    [[nodiscard]] bool byHand(int row, core::FaceSide face) const;
    // It cannot be detailed, or its detailing needs attention.
    [[nodiscard]] bool needsAttention(int row) const;
    // Bars of this diameter (mm) are too small to be the beam's longitudinal
    // bars, its frame's hinge zones asking for hoops closer than they can be.
    [[nodiscard]] bool tooSmallForHoops(int row, double millimetres) const;
    // A number column's value (sizes, length, hinge zone, weight), where it has one.
    [[nodiscard]] std::optional<double> number(int row, int column) const;
    // The beams' lines as tab-separated text with the headers, in the beams' order.
    [[nodiscard]] QString copy(QList<int> rows) const;

    // The face a column shows: the bottom's for its columns, else the top's.
    [[nodiscard]] static core::FaceSide faceOf(int column);
    [[nodiscard]] static bool numberColumn(int column);

private:
    struct Line {
        ScheduleLine texts;
        QString key;
        bool attention = false;
        bool detailed = false;
        core::Materials materials; // when detailed
        core::Framing framing = core::Framing::Ordinary;
        std::array<bool, 2> byHand{}; // the top's, the bottom's continuous bars
        // Each stirrup column's zone, mm.
        std::array<std::optional<double>, core::stationCount> zones{};
    };
    [[nodiscard]] std::vector<Line> lines() const;
    [[nodiscard]] const Line& at(int row) const;
    [[nodiscard]] QString shown(const Line& line, int column) const;
    [[nodiscard]] QVariant tip(const Line& line, int column) const;
    [[nodiscard]] static QString accessibleText(const Line& line, int column);

    const SectionDocument& m_document;
    QLocale m_locale;
    std::vector<Line> m_lines;
    bool m_stale = false;
    QTimer m_refresh;
};

} // namespace ui
