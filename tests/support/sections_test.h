// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/design_form.h"
#include "sections/section_table.h"
#include "support/window_test.h"
#include "window/control_names.h"
#include "window/section_view.h"
#include "window/section_window.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The base of tests on the sections table beside the real main window: it
// opens the table as the user does (F3) and works it with the user's keys.
class SectionsTest : public WindowTest {
    Q_OBJECT

protected:
    // The table is found as a child of the main window by its object name, so the lookup comes
    // after F3. Waiting for exposure matters because the callers go on to send keys to the view. A
    // missing or unexposed table ends the run, so callers need no null check.
    ui::SectionWindow* openSections()
    {
        QTest::keyClick(&window(), Qt::Key_F3);
        auto* sections = window().findChild<ui::SectionWindow*>(QStringLiteral("Sections"));
        if (sections == nullptr || !QTest::qWaitForWindowExposed(sections)) {
            qFatal("the sections table did not open");
        }
        return sections;
    }

    // Replaces whatever the system clipboard held, then sends the platform's paste shortcut to the
    // view itself.
    static void paste(ui::SectionWindow* sections, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(&sections->view(), QKeySequence::Paste);
    }

    // A view accepts only indexes of its own model, so the row goes through viewIndex(). The row
    // is made current first because the key acts on the view's state at that moment.
    static void pressOnRow(ui::SectionWindow* sections, int row, Qt::Key key)
    {
        sections->view().setCurrentIndex(sections->viewIndex(row, ui::SectionTable::Verdict));
        QTest::keyClick(&sections->view(), key);
    }

    // ClearAndSelect drops the earlier selection and Rows widens the one cell to its whole row.
    // The current index stays where it was, unlike in pressOnRow().
    static void select(ui::SectionWindow* sections, int row)
    {
        sections->view().selectionModel()->select(sections->viewIndex(row, 0),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    }

    // A column's texts as the view shows them, top down.
    static QStringList viewColumn(const ui::SectionWindow* sections, int column)
    {
        const QAbstractItemModel* shown = sections->view().model();
        QStringList texts;
        for (int row = 0; row < shown->rowCount(); ++row) {
            texts.append(shown->index(row, column).data(Qt::EditRole).toString());
        }
        return texts;
    }

    // Asks the table directly, so the row counts in the table's order, while viewColumn() follows
    // the order of the view's model.
    static QString shown(const ui::SectionWindow* sections, int row, int column)
    {
        return sections->table().index(row, column).data(Qt::EditRole).toString();
    }

    [[nodiscard]] QString text(ui::Field field) const
    {
        return find<QLineEdit>(ui::controlName(field))->text();
    }

    [[nodiscard]] core::Arrangement listsShown() const
    {
        // Each pair is filled by position, diameter before count. Both are list indexes, so a swap
        // would compile unnoticed.
        core::Arrangement arrangement{};
        for (int group = 0; group < ui::rebarGroupCount; ++group) {
            arrangement.at(static_cast<std::size_t>(group)) = {
                window().selectedIndex({group, ui::ListKind::Diameter}),
                window().selectedIndex({group, ui::ListKind::Count})};
        }
        return arrangement;
    }
};
