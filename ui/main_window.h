#pragma once

#include "ui/design_form.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;

namespace ui {

class ColourButton;

// The program's one window, Norrik. It owns the controls and forwards the
// design command (button, Enter, Escape) to runDesignCommand, which reads the
// lists and fields through the DesignForm operations below and writes the
// results back. The window itself decides nothing.
class MainWindow : public QWidget, public DesignForm {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    [[nodiscard]] int selectedIndex(ListId list) const override;
    [[nodiscard]] QString selectedText(ListId list) const override;
    [[nodiscard]] QString text(FieldId field) const override;
    void setText(FieldId field, const QString& text) override;

    // Runs the design command; after an unreadable required area the focus
    // goes back to that field with its text selected, ready for a correction.
    void runDesign();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void orderTabStops();
    [[nodiscard]] QLineEdit* lineEdit(FieldId field) const;

    std::array<QListWidget*, 6> m_lists{}; // List1..List6
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QLineEdit* m_text10 = nullptr;
    QLineEdit* m_text11 = nullptr;
    QLineEdit* m_text12 = nullptr;
    ColourButton* m_command1 = nullptr;
    // Each group's display strings, never shown: Text3, Text4, Text5, Text7, Text8, Text9.
    std::array<QString, 6> m_displayStrings;
};

} // namespace ui
