// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/pasted_sections.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;

namespace ui {

// Asks, for a paste of three or more cells a line, which column holds the
// sections' names, which their required areas, which their widths and
// which their heights, showing the first lines.
class PasteColumnsDialog : public QDialog {
    Q_OBJECT

public:
    PasteColumnsDialog(const std::vector<QStringList>& firstLines, int width, PasteColumns proposed,
                       QWidget* parent = nullptr);

    [[nodiscard]] PasteColumns columns() const;

private:
    QComboBox* m_name = nullptr;
    QComboBox* m_area = nullptr;
    QComboBox* m_width = nullptr;
    QComboBox* m_height = nullptr;
};

} // namespace ui
