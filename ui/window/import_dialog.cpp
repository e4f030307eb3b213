// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/import_dialog.h"

#include "import/beam_design_export.h"
#include "window/control_names.h"
#include "window/import_materials_box.h"
#include "window/materials_texts.h"
#include "window/window_texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// A Latin name or unit stays one left-to-right run inside Persian text.
QString isolated(const QString& text)
{
    // The first mark opens an isolate that takes its direction from the text's own first strong
    // letter; the second closes it, so the name cannot reorder the words around it.
    return u'\u2068' + text + u'\u2069';
}

} // namespace

// Everything needed from the export is copied into the widgets here, so stories() and materials()
// answer from the check boxes and fields alone, also after the dialog has closed.
ImportDialog::ImportDialog(const BeamDesignExport& read, const QString& fileName,
                           const core::SuggestionRules& rules, QWidget* parent)
    : QDialog(parent), m_stories(new QListWidget(this))
{
    setObjectName(QString::fromLatin1(importDialogName));
    setWindowTitle(texts::importTitle.arg(fileName));

    auto* form = new QFormLayout;
    form->addRow(texts::importTable, new QLabel(isolated(read.table), this));
    form->addRow(texts::importCode,
                 new QLabel(read.code.isEmpty() ? texts::importNoCode : isolated(read.code), this));
    form->addRow(texts::importUnits,
                 new QLabel(texts::importUnitsRead.arg(isolated(read.areaUnit)), this));

    m_stories->setObjectName(QString::fromLatin1(importStoriesName));
    m_stories->setAccessibleName(texts::importStories);
    m_stories->setAccessibleDescription(texts::importStoriesDescription);
    for (const ExportedStory& story : read.stories()) {
        auto* item = new QListWidgetItem(
            texts::importStory.arg(isolated(story.name), QString::number(story.beams)), m_stories);
        // The item's visible text carries isolate marks and the beam count, so the bare name is
        // kept beside it for stories() to hand back.
        item->setData(Qt::UserRole, story.name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }

    // Each count above zero adds one sentence, joined by a space; with both at zero the label says
    // instead that all was read.
    QStringList unreadable;
    if (read.unreadableAreas() > 0) {
        unreadable.append(texts::importUnreadableAreas.arg(read.unreadableAreas()));
    }
    if (read.sectionsWithoutSize() > 0) {
        unreadable.append(texts::importSectionsWithoutSize.arg(read.sectionsWithoutSize()));
    }
    auto* unread =
        new QLabel(unreadable.isEmpty() ? texts::importAllRead : unreadable.join(u' '), this);
    unread->setWordWrap(true);

    // Tab follows the order of creation: the stories, their two buttons, the
    // materials' fields, then import and cancel.
    QHBoxLayout* choices = storyChoices();
    m_materials = new ImportMaterialsBox(read, rules, this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_import = buttons->addButton(texts::importButton, QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QString::fromLatin1(importButtonName));
    m_import->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only now, when the stories are filled in and checked: setting up an item changes
    // it too, and the slot needs m_import to exist.
    connect(m_stories, &QListWidget::itemChanged, this,
            [this] { m_import->setEnabled(!stories().isEmpty()); });
    // A double click imports that story alone.
    connect(m_stories, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* story) {
        // Sets each row afresh, so whatever the two clicks did to the row's own check box no
        // longer counts when the dialog is accepted.
        checkStories([story](const QListWidgetItem* item) { return item == story; });
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* storiesLabel = new QLabel(texts::importStories, this);
    storiesLabel->setBuddy(m_stories);
    layout->addWidget(storiesLabel);
    layout->addWidget(m_stories);
    layout->addLayout(choices);
    layout->addWidget(unread);
    layout->addWidget(new QLabel(texts::importMaterials, this));
    layout->addWidget(m_materials);
    layout->addWidget(buttons);
}

// The layout is returned without a parent and is taken over by the constructor's addLayout; the
// buttons are the dialog's children from the start, so they get their place in the tab order when
// this is called.
QHBoxLayout* ImportDialog::storyChoices()
{
    auto* choices = new QHBoxLayout;
    for (const bool all : {true, false}) {
        auto* button =
            new QPushButton(all ? texts::allStoriesChosen : texts::noStoriesChosen, this);
        button->setObjectName(QString::fromLatin1(all ? importAllName : importNoneName));
        button->setAccessibleName(all ? texts::allStoriesName : texts::noStoriesName);
        button->setAccessibleDescription(all ? texts::allStoriesDescription
                                             : texts::noStoriesDescription);
        // A push button in a dialog is auto-default and would take Enter while it has the focus;
        // with this off, Enter still goes to the import button.
        button->setAutoDefault(false);
        // The lambda holds its own copy of the loop's flag, since the click comes long after the
        // loop has ended.
        connect(button, &QPushButton::clicked, this,
                [this, all] { checkStories([all](const QListWidgetItem*) { return all; }); });
        choices->addWidget(button);
    }
    choices->addStretch();
    return choices;
}

// Asks the predicate about each row in turn. A row whose state changes emits itemChanged, which
// sets the import button again, so the last change leaves it right: with three stories checked and
// none wanted, it stays enabled after the first two rows and is disabled at the third.
void ImportDialog::checkStories(const std::function<bool(const QListWidgetItem*)>& chosen)
{
    for (int row = 0; row < m_stories->count(); ++row) {
        QListWidgetItem* item = m_stories->item(row);
        item->setCheckState(chosen(item) ? Qt::Checked : Qt::Unchecked);
    }
}

// Rows were added in the order of the export's stories, so walking them from the top keeps that
// order. The list is empty when nothing is checked, which is what disables the import button.
QStringList ImportDialog::stories() const
{
    QStringList chosen;
    for (int row = 0; row < m_stories->count(); ++row) {
        const QListWidgetItem* item = m_stories->item(row);
        if (item->checkState() == Qt::Checked) {
            chosen.append(item->data(Qt::UserRole).toString());
        }
    }
    return chosen;
}

ImportMaterials ImportDialog::materials() const
{
    return m_materials->chosen();
}

} // namespace ui
