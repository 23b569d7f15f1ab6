/*
 * Turns a theme catalogue and a few layout inputs into one flat list of typed entries for a view.
 * A setter that changes its input emits inputsChanged() and calls update(), which compares the
 * list from build() with the current entries and replaces only the differing middle. While QML
 * creates the object, classBegin() holds updates back and componentComplete() runs a single one.
 * An object made in C++ updates at once, because m_complete starts true.
 */
#include "gallerysectionmodel.h"
#include "listofthemes.h"
#include "themelistmodel.h"

using namespace Qt::StringLiterals;

GallerySectionModel::GallerySectionModel(QObject *parent) : QAbstractListModel(parent) {}

const QStringList &GallerySectionModel::categoryLists()
{
    static const QStringList lists{
        u"DuotoneThemes"_s, u"DrawnThemes"_s,    u"FloralThemes"_s,   u"AbstractThemes"_s,
        u"NatureThemes"_s,  u"LiquidThemes"_s,   u"DarkModeThemes"_s, u"GradientThemes"_s,
        u"GlitterThemes"_s, u"StripedThemes"_s,  u"SolidThemes"_s,    u"PrideThemes"_s,
    };
    return lists;
}

int GallerySectionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant GallerySectionModel::data(const QModelIndex &index, int role) const
{
    // The row must be valid: in a build without assertions this check is gone and only at() stands
    // behind it.
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const Entry &e = m_entries.at(index.row());
    switch (role) {
    case KindRole: return int(e.kind);
    case Qt::DisplayRole:
    case TitleRole: return e.title;
    case ThemesRole: return QVariant::fromValue(e.themes);
    case CategoriesRole: return QVariant::fromValue(e.categories);
    default: return {};
    }
}

QHash<int, QByteArray> GallerySectionModel::roleNames() const
{
    return {{KindRole, "kind"}, {TitleRole, "title"}, {ThemesRole, "themes"}, {CategoriesRole, "categories"}};
}

void GallerySectionModel::classBegin()
{
    m_complete = false;
}

void GallerySectionModel::componentComplete()
{
    m_complete = true;
    update();
}

// An equal value returns before the signal, so a binding that evaluates to the same result causes
// no rebuild.
template<typename T>
void GallerySectionModel::set(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    emit inputsChanged();
    update();
}

void GallerySectionModel::setCatalog(ListOfThemes *catalog)
{
    if (m_catalog == catalog)
        return;
    m_catalog = catalog;
    // Refilled before update(), since build() reads the category titles and models from
    // m_categories and not from the catalogue.
    m_categories.clear();
    if (catalog) {
        for (const QString &list : categoryLists())
            m_categories.append({catalog->titleOf(list), catalog->model(list)});
    }
    emit inputsChanged();
    update();
}

// Written out because set() deduces one type from both arguments, and a QPointer member and a raw
// pointer differ.
void GallerySectionModel::setWallpaperThemes(ThemeListModel *themes)
{
    if (m_wallpaperThemes == themes)
        return;
    m_wallpaperThemes = themes;
    emit inputsChanged();
    update();
}

void GallerySectionModel::setShowsWallpaperRow(bool on) { set(m_showsWallpaperRow, on); }
void GallerySectionModel::setCompact(bool on) { set(m_compact, on); }
// At least 1, because build() steps through the categories by this number and a step of 0 would
// never end.
void GallerySectionModel::setColumns(int columns) { set(m_columns, std::max(1, columns)); }
void GallerySectionModel::setFeaturedTitle(const QString &title) { set(m_featuredTitle, title); }
void GallerySectionModel::setWallpaperTitle(const QString &title) { set(m_wallpaperTitle, title); }

// Leaves out the categories pointer: build() keeps it null while a shown line of cards has a
// model, so comparing it would make those lines differ on every update.
bool GallerySectionModel::Entry::sameAs(const Entry &o) const
{
    return kind == o.kind && title == o.title && themes == o.themes && first == o.first && count == o.count;
}

QList<GallerySectionModel::Entry> GallerySectionModel::build() const
{
    QList<Entry> out;
    // The QPointer is also null once the catalogue has been destroyed; the next update then
    // empties the list.
    if (!m_catalog)
        return out;
    out.append({Divider, {}, nullptr, 0, 0, nullptr});
    out.append({SlimRow, m_featuredTitle, m_catalog->model(u"FeaturedThemes"_s), 0, 0, nullptr});
    if (m_showsWallpaperRow && m_wallpaperThemes)
        out.append({SlimRow, m_wallpaperTitle, m_wallpaperThemes, 0, 0, nullptr});
    if (!m_compact) {
        for (const GalleryCategory &c : m_categories)
            out.append({Row, c.title, c.themes, 0, 0, nullptr});
        return out;
    }
    out.append({CategoriesHeader, {}, nullptr, 0, 0, nullptr});
    const int n = int(m_categories.size());
    // With 12 categories and 5 columns the lines are (first 0, count 5), (5, 5) and (10, 2); min()
    // shortens the last.
    for (int first = 0; first < n; first += m_columns)
        out.append({CategoryCards, {}, nullptr, first, std::min(m_columns, n - first), nullptr});
    return out;
}

void GallerySectionModel::update()
{
    if (!m_complete)
        return;
    QList<Entry> next = build();
    const qsizetype oldSize = m_entries.size();
    qsizetype head = 0;
    while (head < oldSize && head < next.size() && m_entries.at(head).sameAs(next.at(head)))
        ++head;
    // Counts equal entries from the end, stopping short of the head so that no entry is counted
    // twice. Turning the wallpaper row on in the full layout takes 14 entries to 15: head is 2,
    // tail is 12, nothing is removed and row 2 is inserted.
    qsizetype tail = 0;
    while (tail < oldSize - head && tail < next.size() - head
           && m_entries.at(oldSize - 1 - tail).sameAs(next.at(next.size() - 1 - tail)))
        ++tail;
    if (head == oldSize && head == next.size())
        return;

    if (oldSize - tail > head) {
        beginRemoveRows({}, int(head), int(oldSize - tail - 1));
        for (qsizetype i = head; i < oldSize - tail; ++i) {
            // A view may still hold the line's model while it takes the removal in.
            if (GalleryCategoryModel *line = m_entries.at(i).categories)
                line->deleteLater();
        }
        m_entries.remove(head, oldSize - tail - head);
        endRemoveRows();
    }
    // After the removal the list holds just the equal head and tail, so inserting upward from head
    // puts each new entry at its final row.
    if (next.size() - tail > head) {
        beginInsertRows({}, int(head), int(next.size() - tail - 1));
        for (qsizetype i = head; i < next.size() - tail; ++i) {
            Entry e = next.at(i);
            if (e.kind == CategoryCards)
                e.categories = new GalleryCategoryModel(m_categories.mid(e.first, e.count), this);
            m_entries.insert(i, e);
        }
        endInsertRows();
    }
    if (oldSize != m_entries.size())
        emit countChanged();
}

// A row outside the list also gives Divider, so the result alone does not tell a bad row from a
// real divider.
GallerySectionModel::Kind GallerySectionModel::kindAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).kind : Divider;
}

QString GallerySectionModel::titleAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).title : QString();
}

ThemeListModel *GallerySectionModel::themesAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).themes : nullptr;
}

GalleryCategoryModel *GallerySectionModel::categoriesAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).categories : nullptr;
}
