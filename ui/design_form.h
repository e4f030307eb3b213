#pragma once

#include <QString>

// What the design command needs of the window: the six rebar lists, and the
// text fields it reads and writes. A test can stand in for the window.
namespace ui {

enum class ListId { List1, List2, List3, List4, List5, List6 };

// Text3..Text5 and Text7..Text9 are the groups' display strings, never shown;
// the summary line is built from them.
enum class FieldId {
    Text1,
    Text2,
    Text3,
    Text4,
    Text5,
    Text7,
    Text8,
    Text9,
    Text10,
    Text11,
    Text12
};

class DesignForm {
public:
    DesignForm() = default;
    DesignForm(const DesignForm&) = delete;
    DesignForm& operator=(const DesignForm&) = delete;
    DesignForm(DesignForm&&) = delete;
    DesignForm& operator=(DesignForm&&) = delete;
    virtual ~DesignForm() = default;

    // -1 when nothing is selected.
    [[nodiscard]] virtual int selectedIndex(ListId list) const = 0;
    // Empty when nothing is selected; blanks kept.
    [[nodiscard]] virtual QString selectedText(ListId list) const = 0;
    [[nodiscard]] virtual QString text(FieldId field) const = 0;
    virtual void setText(FieldId field, const QString& text) = 0;
};

} // namespace ui
