// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design_form.h"
#include "rebar_selection.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <array>

// A stand-in for the window: lists hold an index, fields and display strings
// hold text, and every write is recorded in order.
class FakeForm : public ui::DesignForm {
public:
    // One index per list, group by group: diameter 1, count 1, diameter 2,
    // count 2, diameter 3, count 3; -1 for nothing selected.
    using Indexes = std::array<int, 6>;

    void select(const Indexes& indexes) { m_indexes = indexes; }

    void setSelectedIndex(ui::RebarList list, int index) override
    {
        m_indexes.at(slot(list)) = index;
    }

    [[nodiscard]] int selectedIndex(ui::RebarList list) const override
    {
        return m_indexes.at(slot(list));
    }

    [[nodiscard]] QString selectedText(ui::RebarList list) const override
    {
        const int index = selectedIndex(list);
        if (index < 0) {
            return {};
        }
        const auto at = static_cast<std::size_t>(index);
        const auto item =
            list.kind == ui::ListKind::Count ? core::countItems.at(at) : core::diameterItems.at(at);
        return QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    }

    [[nodiscard]] QString text(ui::Field field) const override { return m_texts.value(field); }

    void setText(ui::Field field, const QString& text) override
    {
        m_texts.insert(field, text);
        m_writes.append(written(field));
    }

    [[nodiscard]] QString displayString(ui::RebarList list) const override
    {
        return m_displayStrings.at(slot(list));
    }

    void setDisplayString(ui::RebarList list, const QString& text) override
    {
        m_displayStrings.at(slot(list)) = text;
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

    // Where a list's index stands in Indexes.
    static std::size_t slot(ui::RebarList list)
    {
        return static_cast<std::size_t>(list.group) * 2 +
               (list.kind == ui::ListKind::Count ? 1 : 0);
    }

    static QString written(ui::RebarList list)
    {
        const QString kind =
            list.kind == ui::ListKind::Count ? QStringLiteral("count") : QStringLiteral("diameter");
        return kind + QStringLiteral(" %1").arg(list.group + 1);
    }

private:
    QStringList m_writes;
    Indexes m_indexes{-1, -1, -1, -1, -1, -1};
    std::array<QString, 6> m_displayStrings;
    QMap<ui::Field, QString> m_texts;
};
