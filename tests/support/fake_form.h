// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/memory_form.h"

#include <QStringList>

#include <array>

// A stand-in for the window: the program's own window-less form, with every
// write recorded in order.
class FakeForm : public ui::MemoryForm {
public:
    // One index per list, group by group: diameter 1, count 1, diameter 2,
    // count 2, diameter 3, count 3; -1 for nothing selected.
    using Indexes = std::array<int, 6>;

    void select(const Indexes& indexes)
    {
        for (int group = 0; group < ui::rebarGroupCount; ++group) {
            for (const ui::ListKind kind : {ui::ListKind::Diameter, ui::ListKind::Count}) {
                setSelectedIndex({group, kind}, indexes.at(slot({group, kind})));
            }
        }
    }

    void setText(ui::Field field, const QString& text) override
    {
        MemoryForm::setText(field, text);
        m_writes.append(written(field));
    }

    void setDisplayString(ui::RebarList list, const QString& text) override
    {
        MemoryForm::setDisplayString(list, text);
        m_writes.append(written(list));
    }

    // What was written since the last forgetWrites(), in order.
    [[nodiscard]] const QStringList& writes() const { return m_writes; }
    void forgetWrites() { m_writes.clear(); }

    // How writes appear in writes(): "Verdict", "count 2" (a display string).
    static QString written(ui::Field field)
    {
        switch (field) {
        case ui::Field::RequiredArea:
            return QStringLiteral("RequiredArea");
        case ui::Field::TotalArea:
            return QStringLiteral("TotalArea");
        case ui::Field::Summary:
            return QStringLiteral("Summary");
        case ui::Field::Warning:
            return QStringLiteral("Warning");
        case ui::Field::Verdict:
            return QStringLiteral("Verdict");
        }
        return {};
    }

    static QString written(ui::RebarList list)
    {
        const QString kind =
            list.kind == ui::ListKind::Count ? QStringLiteral("count") : QStringLiteral("diameter");
        return kind + QStringLiteral(" %1").arg(list.group + 1);
    }

private:
    QStringList m_writes;
};
