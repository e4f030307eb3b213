// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace ui {

struct BeamDesignExport;

// Shows what an analysis program's export holds before anything changes:
// the table found with its design code, the units read, the stories with
// their beam counts, each with a check box (all on), and how many areas and
// section names cannot be read. Import is offered while a story is chosen.
class ImportDialog : public QDialog {
    Q_OBJECT

public:
    ImportDialog(const BeamDesignExport& read, const QString& fileName, QWidget* parent = nullptr);

    // The stories chosen, in the export's order.
    [[nodiscard]] QStringList stories() const;

private:
    QListWidget* m_stories;
    QPushButton* m_import = nullptr;
};

} // namespace ui
