// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/section_view_accessible.h"

#include "window/section_view.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHeaderView>
#include <QPointer>

#include <map>

namespace ui {

namespace {

// A column's header as drawn: its place measured in the header's viewport,
// which mirrors it in a right-to-left table and follows the scrolling.
class ColumnHeaderCell : public QAccessibleInterface {
public:
    // The column is the logical one, as the model numbers it, whatever order the columns are shown
    // in.
    ColumnHeaderCell(QTableView* view, int column) : m_view(view), m_column(column) {}

    // Screen readers can hold on to this object after the view is destroyed, which empties m_view,
    // or after the model has lost columns. text(), rect() and state() therefore ask this first.
    [[nodiscard]] bool isValid() const override
    {
        return m_view != nullptr && m_view->model() != nullptr &&
               m_column < m_view->model()->columnCount();
    }
    // No QObject stands behind a single header section, so Qt can find this interface only by the
    // id it is registered under.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override
    {
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        // With the view gone this asks about a null object and gets null back.
        return QAccessible::queryAccessibleInterface(m_view);
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override
    {
        return -1;
    }
    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        // The name is the header's displayed text and the description its tooltip. Any other kind
        // of text is empty.
        if (!isValid() || (kind != QAccessible::Name && kind != QAccessible::Description)) {
            return {};
        }
        const QAbstractItemModel* model = m_view->model();
        return model
            ->headerData(m_column, Qt::Horizontal,
                         kind == QAccessible::Name ? Qt::DisplayRole : Qt::ToolTipRole)
            .toString();
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override
    {
        if (!isValid()) {
            return {};
        }
        const QHeaderView* header = m_view->horizontalHeader();
        // The position takes scrolling into account: in a left-to-right table, a section 300
        // pixels into the header, scrolled by 120, starts at 180. For a column partly scrolled out
        // of view the rectangle still has its full width.
        const QPoint start =
            header->viewport()->mapToGlobal(QPoint(header->sectionViewportPosition(m_column), 0));
        return {start, QSize(header->sectionSize(m_column), header->height())};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        // The order matters: isValid() has to rule out a missing view before m_view is used.
        state.invisible = !isValid() || m_view->isColumnHidden(m_column);
        return state;
    }

private:
    QPointer<QTableView> m_view;
    int m_column;
};

// Qt's own interface of the table, told through, but for the column headers.
class SectionViewAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    // qtOwn must not be null and must have a table interface, which sectionViewAccessible() checks
    // before it gets here.
    SectionViewAccessible(QTableView* view, QAccessibleInterface* qtOwn)
        : m_view(view), m_qt(qtOwn), m_qtTable(qtOwn->tableInterface())
    {
    }
    // A copy would hold the same header ids, and both destructors would then delete them.
    SectionViewAccessible(const SectionViewAccessible&) = delete;
    SectionViewAccessible& operator=(const SectionViewAccessible&) = delete;
    SectionViewAccessible(SectionViewAccessible&&) = delete;
    SectionViewAccessible& operator=(SectionViewAccessible&&) = delete;
    // Takes back only the header cells registered here; Qt's own interface is not deleted.
    ~SectionViewAccessible() override { forgetHeaders(); }

    [[nodiscard]] bool isValid() const override { return m_view != nullptr && m_qt->isValid(); }
    [[nodiscard]] QObject* object() const override { return m_qt->object(); }
    [[nodiscard]] QWindow* window() const override { return m_qt->window(); }
    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return m_qt->relations(match);
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return m_qt->focusChild(); }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        if (isValid()) {
            const QHeaderView* header = m_view->horizontalHeader();
            // The point comes in screen coordinates and is compared in the header's own. Right of
            // the last column logicalIndexAt() gives -1, and the answer is then no child at all.
            const QPoint at = header->mapFromGlobal(QPoint(x, y));
            if (header->isVisible() && header->rect().contains(at)) {
                const int column = header->logicalIndexAt(at);
                return column >= 0 ? headerCell(column) : nullptr;
            }
        }
        return m_qt->childAt(x, y);
    }
    [[nodiscard]] QAccessibleInterface* parent() const override { return m_qt->parent(); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        // A child that is not a visible column's header, such as a cell or a row header, keeps the
        // index and the interface Qt gives it.
        const int column = headerColumn(index);
        return column >= 0 ? headerCell(column) : m_qt->child(index);
    }
    [[nodiscard]] int childCount() const override { return m_qt->childCount(); }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The reverse of child(), and the two have to agree: with row headers showing, column 2 is
        // child 3. Only headers already handed out are in m_headers, and no caller can hold
        // another.
        for (const auto& [column, id] : m_headers) {
            if (QAccessible::accessibleInterface(id) == child) {
                return column + rowHeaders();
            }
        }
        return m_qt->indexOfChild(child);
    }
    [[nodiscard]] QString text(QAccessible::Text kind) const override { return m_qt->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        m_qt->setText(kind, text);
    }
    [[nodiscard]] QRect rect() const override { return m_qt->rect(); }
    [[nodiscard]] QAccessible::Role role() const override { return m_qt->role(); }
    [[nodiscard]] QAccessible::State state() const override { return m_qt->state(); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt's table interface would otherwise be handed out directly, and modelChange() below
        // would never be called. The cast comes before the conversion to void* because the second
        // base class lies at another address within the object.
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return m_qt->interface_cast(type);
    }

    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Cells stay Qt's own objects, so indexOfChild() finds them by passing them on to m_qt.
        // The view's focus and name events rely on that.
        return m_qtTable->cellAt(row, column);
    }
    [[nodiscard]] QAccessibleInterface* caption() const override { return m_qtTable->caption(); }
    [[nodiscard]] QAccessibleInterface* summary() const override { return m_qtTable->summary(); }
    [[nodiscard]] QString columnDescription(int column) const override
    {
        return m_qtTable->columnDescription(column);
    }
    [[nodiscard]] QString rowDescription(int row) const override
    {
        return m_qtTable->rowDescription(row);
    }
    [[nodiscard]] int columnCount() const override { return m_qtTable->columnCount(); }
    [[nodiscard]] int rowCount() const override { return m_qtTable->rowCount(); }
    [[nodiscard]] int selectedCellCount() const override { return m_qtTable->selectedCellCount(); }
    [[nodiscard]] int selectedColumnCount() const override
    {
        return m_qtTable->selectedColumnCount();
    }
    [[nodiscard]] int selectedRowCount() const override { return m_qtTable->selectedRowCount(); }
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override
    {
        return m_qtTable->selectedCells();
    }
    [[nodiscard]] QList<int> selectedColumns() const override
    {
        return m_qtTable->selectedColumns();
    }
    [[nodiscard]] QList<int> selectedRows() const override { return m_qtTable->selectedRows(); }
    [[nodiscard]] bool isColumnSelected(int column) const override
    {
        return m_qtTable->isColumnSelected(column);
    }
    [[nodiscard]] bool isRowSelected(int row) const override
    {
        return m_qtTable->isRowSelected(row);
    }
    bool selectRow(int row) override { return m_qtTable->selectRow(row); }
    bool selectColumn(int column) override { return m_qtTable->selectColumn(column); }
    bool unselectRow(int row) override { return m_qtTable->unselectRow(row); }
    bool unselectColumn(int column) override { return m_qtTable->unselectColumn(column); }
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // Columns added or taken away renumber the headers.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) {
            // Changes to rows drop the headers too, which costs little: headerCell() makes them
            // again when they are next asked for.
            forgetHeaders();
        }
        // Passed on in every case, because Qt's table keeps cells of its own that have to follow
        // the model.
        m_qtTable->modelChange(event);
    }

private:
    // The row headers come first in each row of children, as in Qt's table.
    [[nodiscard]] int rowHeaders() const
    {
        return m_view != nullptr && m_view->verticalHeader()->isVisible() ? 1 : 0;
    }

    // The column whose header is the child, or -1: the column headers are
    // the first row of children.
    [[nodiscard]] int headerColumn(int index) const
    {
        if (m_view == nullptr || m_view->model() == nullptr ||
            !m_view->horizontalHeader()->isVisible()) {
            return -1;
        }
        // With row headers and 5 columns, children 1 to 5 are columns 0 to 4. Child 0 is the
        // corner and gives -1, and child 6, the next row's header, gives 5, which is past the last
        // column. Both are left to Qt.
        const int column = index - rowHeaders();
        const bool header = column >= 0 && column < m_view->model()->columnCount() &&
                            !m_view->isColumnHidden(column);
        return header ? column : -1;
    }

    [[nodiscard]] QAccessibleInterface* headerCell(int column) const
    {
        // One lookup both finds a known header and makes room for a new one. Asking again gives
        // the same object, which indexOfChild() needs, as it compares pointers.
        auto [place, added] = m_headers.try_emplace(column, 0);
        if (added) {
            // Qt's cache of interfaces owns the cell from here on.
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
            place->second = QAccessible::registerAccessibleInterface(
                new ColumnHeaderCell(m_view.data(), column));
        }
        return QAccessible::accessibleInterface(place->second);
    }

    void forgetHeaders()
    {
        for (const auto& [column, id] : m_headers) {
            // Deleted through Qt, which owns the cells; deleting them directly would leave their
            // ids pointing at nothing.
            QAccessible::deleteAccessibleInterface(id);
        }
        m_headers.clear();
    }

    // Empties itself when the view is destroyed, which isValid() and the header methods check for.
    QPointer<QTableView> m_view;
    QAccessibleInterface* m_qt;
    // The table side of the same object as m_qt, kept to save asking for it at each call.
    QAccessibleTableInterface* m_qtTable;
    // Registered header cells by logical column. Mutable because const methods such as child() and
    // childAt() make them on demand.
    mutable std::map<int, QAccessible::Id> m_headers;
};

QAccessibleInterface* sectionViewAccessible(const QString& className, QObject* object)
{
    // Qt's own interface is asked for while this one is made: then this
    // factory answers nothing, and Qt's answers for the view's base class.
    static bool askingQt = false;
    // Qt asks its factories first with the object's own class name and then with those of its base
    // classes. Only the exact name of SectionView is answered, so the other calls pass through.
    auto* view = qobject_cast<SectionView*>(object);
    if (askingQt || view == nullptr ||
        className != QLatin1StringView(SectionView::staticMetaObject.className())) {
        return nullptr;
    }
    // The query below comes back into this function for the same view. The flag makes that inner
    // call answer nothing; without it the two would call each other without end.
    askingQt = true;
    QAccessibleInterface* qtOwn = QAccessible::queryAccessibleInterface(view);
    askingQt = false;
    // Answering nothing here leaves the view with the interface Qt makes for its base class.
    if (qtOwn == nullptr || qtOwn->tableInterface() == nullptr) {
        return nullptr;
    }
    return new SectionViewAccessible(view, qtOwn);
}

} // namespace

void tellHeaderPlaces()
{
    // Every SectionView calls this when it is made, but a static local is initialised once, so the
    // factory is installed a single time for the whole program.
    static const bool installed = [] {
        QAccessible::installFactory(&sectionViewAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
