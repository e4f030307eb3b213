// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/paste_columns_dialog.h"

#include "sections/section_texts.h"
#include "window/control_names.h"
#include "window/window_texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui {

// Shows the pasted lines in a read-only table and offers four lists that give each kind of value a
// column. Every list entry carries a zero-based column number as its data, and -1 stands for no
// column. The constructor fills the lists and preselects the proposed columns. After the dialog is
// accepted, columns() reads the numbers back from the chosen entries, so texts and list positions
// don't matter to the caller.
PasteColumnsDialog::PasteColumnsDialog(const std::vector<QStringList>& firstLines, int width,
                                       PasteColumns proposed, QWidget* parent)
    : QDialog(parent), m_name(new QComboBox(this)), m_area(new QComboBox(this)),
      m_width(new QComboBox(this)), m_height(new QComboBox(this))
{
    setObjectName(QString::fromLatin1(pasteColumnsDialogName));
    setWindowTitle(texts::pasteColumnsTitle);

    auto* preview = new QTableWidget(static_cast<int>(firstLines.size()), width, this);
    preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview->setAccessibleName(texts::pasteColumnsPreview);
    QStringList columnNames;
    for (int column = 0; column < width; ++column) {
        // Labels count from 1 while the stored numbers count from 0: "column 1" on the screen is
        // cell 0 of a line.
        columnNames.append(texts::pasteColumn.arg(column + 1));
    }
    preview->setHorizontalHeaderLabels(columnNames);
    for (std::size_t line = 0; line < firstLines.size(); ++line) {
        const QStringList& cells = firstLines.at(line);
        // Lines may differ in length: a short one leaves the rest of its row without items, and
        // cells past the table's width are not shown.
        for (int column = 0; column < cells.size() && column < width; ++column) {
            // "-300" would read "300-" in the right-to-left table: a
            // cell of no Persian runs left to right on its own.
            const QString& cell = cells.at(column);
            // The table takes ownership of the item.
            preview->setItem(
                static_cast<int>(line), column,
                new QTableWidgetItem(cell.isRightToLeft() ? cell : u'\u2066' + cell + u'\u2069'));
        }
    }
    preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    m_name->setObjectName(QString::fromLatin1(pasteNameColumnName));
    // This extra first entry shifts positions: column 2 sits at index 3 here but at index 2 in the
    // area list. Hence selections go through findData, not the column number.
    m_name->addItem(texts::pasteNoNames, -1);
    m_width->addItem(texts::settingsWidth, -1);
    m_height->addItem(texts::pasteNoHeights, -1);
    for (int column = 0; column < width; ++column) {
        m_name->addItem(columnNames.at(column), column);
        m_area->addItem(columnNames.at(column), column);
        m_width->addItem(columnNames.at(column), column);
        m_height->addItem(columnNames.at(column), column);
    }
    m_width->setObjectName(QString::fromLatin1(pasteWidthColumnName));
    // A proposed column past the last one becomes -1 and selects the first entry: with three
    // columns, a proposed 3 means the settings' width.
    m_width->setCurrentIndex(m_width->findData(proposed.width < width ? proposed.width : -1));
    m_height->setObjectName(QString::fromLatin1(pasteHeightColumnName));
    m_height->setCurrentIndex(m_height->findData(proposed.height < width ? proposed.height : -1));
    m_area->setObjectName(QString::fromLatin1(pasteAreaColumnName));
    m_name->setCurrentIndex(m_name->findData(proposed.name < width ? proposed.name : -1));
    // An area is required, so this list has no -1 entry. When findData finds nothing it returns
    // -1, which would clear the selection; max turns that into the first column.
    m_area->setCurrentIndex(std::max(0, m_area->findData(proposed.area)));

    auto* form = new QFormLayout;
    form->addRow(texts::pasteNameColumn, m_name);
    form->addRow(texts::pasteAreaColumn, m_area);
    form->addRow(texts::pasteWidthColumn, m_width);
    form->addRow(texts::pasteHeightColumn, m_height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts::pasteColumnsQuestion, this));
    layout->addWidget(preview);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

PasteColumns PasteColumnsDialog::columns() const
{
    // The values are positional: name, area, width, height.
    return {m_name->currentData().toInt(), m_area->currentData().toInt(),
            m_width->currentData().toInt(), m_height->currentData().toInt()};
}

} // namespace ui
