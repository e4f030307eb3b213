// SPDX-License-Identifier: GPL-3.0-or-later
// Floor: the one-of-each-kind window, drawn as the program's window is: one
// label in each of its seven faces, with mixed Persian and Latin text, and
// Qt's own texts in Persian. What the program's start-up costs beyond this
// is the program's own doing, not its design's.
#include "first_paint.h"
#include "one_of_each_kind.h"
#include "platform/qt_translation.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <array>

namespace {

struct Face {
    bool latinFirst;
    double pointSize;
    bool bold;
};

// The window's faces: the Persian-first one in five sizes, the Latin-first
// one in two.
constexpr std::array faces{
    Face{false, 9.75, false}, Face{false, 8.25, false}, Face{false, 18, true},
    Face{false, 12, false},   Face{false, 9, false},    Face{true, 21.75, true},
    Face{true, 12, true},
};

QFont fontOf(const Face& face)
{
    QStringList families{QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")};
    if (face.latinFirst) {
        families.swapItemsAt(0, 1);
    }
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(face.pointSize);
    font.setBold(face.bold);
    return font;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::useQtPersian(app);
    QWidget window;
    addOneOfEachKind(window);
    int top = 150;
    for (const Face& face : faces) {
        auto* label = new QLabel(QStringLiteral("سطح 12.5 T 20"), &window);
        label->setFont(fontOf(face));
        label->setGeometry(48, top, 300, 32);
        top += 32;
    }
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
