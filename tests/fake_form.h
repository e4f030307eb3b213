#pragma once

#include "core/rebar_selection.h"
#include "ui/design_form.h"

#include <QList>
#include <QMap>

#include <array>

// A stand-in for the window: lists hold an index, fields hold text, and every
// write is recorded in order.
class FakeForm : public ui::DesignForm {
public:
    // Indexes in list order List1..List6; -1 for nothing selected.
    void select(const std::array<int, 6>& indexes) { m_indexes = indexes; }

    [[nodiscard]] int selectedIndex(ui::ListId list) const override
    {
        return m_indexes.at(static_cast<std::size_t>(list));
    }

    [[nodiscard]] QString selectedText(ui::ListId list) const override
    {
        const int index = selectedIndex(list);
        if (index < 0) {
            return {};
        }
        const bool countList =
            list == ui::ListId::List3 || list == ui::ListId::List4 || list == ui::ListId::List5;
        const auto item = countList ? core::countItems.at(static_cast<std::size_t>(index))
                                    : core::diameterItems.at(static_cast<std::size_t>(index));
        return QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    }

    [[nodiscard]] QString text(ui::FieldId field) const override { return m_texts.value(field); }

    void setText(ui::FieldId field, const QString& text) override
    {
        m_texts.insert(field, text);
        m_writes.append(field);
    }

    // The fields written since the last forgetWrites(), in order.
    [[nodiscard]] const QList<ui::FieldId>& writes() const { return m_writes; }
    void forgetWrites() { m_writes.clear(); }

private:
    QList<ui::FieldId> m_writes;
    std::array<int, 6> m_indexes{-1, -1, -1, -1, -1, -1};
    QMap<ui::FieldId, QString> m_texts;
};
