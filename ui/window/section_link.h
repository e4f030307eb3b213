// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/face_design.h"
#include "sections/section_table.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QString>

#include <optional>

namespace ui {

class SectionDocument;

// The row of the sections table that the main window shows (Enter there):
// followed as rows come and go, ended with its row. Whenever the row
// changes by another way than the main window's own design (an edit in the
// table, an undo, new rules), the main window is told to show it again, so
// that it never shows, nor writes back, what the row no longer holds.
class SectionLink : public QObject {
    Q_OBJECT

public:
    SectionLink(SectionDocument& document, QObject* parent);

    // Links the row, which the main window is then to show.
    void link(int row);
    // The linked row's face as the table designs it (faceInput): its width
    // when it has a readable one of its own, its height, its materials and
    // whether its area came from an analysis program. Without a link, the
    // rules' own face.
    [[nodiscard]] core::FaceInput face() const;
    // What the code's checks found of the linked row; empty without a link.
    [[nodiscard]] QString check() const;
    // Writes what is designed in the main window to the linked row
    // (SectionDocument::takeDesign); nothing when no row is linked. On a
    // beam's row, bars its station cannot take are refused: the face's
    // continuous bars, then, that they left out or mixed with.
    [[nodiscard]] std::optional<core::BarSet> takeDesign(const QString& area,
                                                         const core::Arrangement& arrangement);

signals:
    // The linked row has a new label (its name or number), or none when the
    // link has ended (empty).
    void labelChanged(const QString& label);
    // The row just linked, for the main window to show.
    void rowChosen(const ui::Section& section);
    // The linked row changed, for the main window to show it again.
    void rowChanged(const ui::Section& section);

private:
    // After any change to the rows: the label, and the row if it changed.
    void follow();

    SectionDocument& m_document;
    QPersistentModelIndex m_row;
    QString m_label;
    // The row as the main window last showed it, or had it written.
    Section m_shown;
    bool m_taking = false;
};

} // namespace ui
