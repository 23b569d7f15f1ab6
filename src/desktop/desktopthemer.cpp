/*
 * Puts a drawn icon theme on the desktop and takes it off again, in steps that can be picked up
 * after an interruption. apply and restore each take the lock, finish any earlier operation, write
 * what they are about to do as "pending" in the state file and then act; finishApply and
 * finishRestore do the part that recoverLocked can repeat from that record alone. The state file
 * also keeps the original theme, the entry copies and the folders made, which is what restore
 * needs to undo the change. The order of the steps matters: the desktop is switched before the
 * theme it leaves is removed.
 */
#include "desktopthemer.h"
#include "atomicfile.h"
#include "desktopapps.h"
#include "drawingpool.h"
#include "iconthemewriter.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

const QString ourPrefix = u"lumora-"_s;

QStringList strings(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &x : v.toArray())
        out << x.toString();
    return out;
}

bool isOurThemeName(const QString &name)
{
    // Theme names read back from the state file end up in paths that are deleted recursively, so
    // both the prefix and the plain-name test must hold. An empty name fails the first.
    return name.startsWith(ourPrefix) && IconThemeWriter::isPlainIconName(name);
}

} // namespace

QString DesktopThemer::stepName(Step step)
{
    switch (step) {
    case Step::Journal: return u"journal"_s;
    case Step::Written: return u"written"_s;
    case Step::Switched: return u"switched"_s;
    case Step::Restoring: return u"restoring"_s;
    case Step::SwitchedBack: return u"switched-back"_s;
    }
    return {};
}

DesktopThemer::DesktopThemer(XdgEnvironment env, QString stateFile)
    : m_env(std::move(env)), m_setting(m_env), m_stateFile(std::move(stateFile))
{
}

QString DesktopThemer::themeFolderName(const QString &title)
{
    QString slug;
    // Each run of other characters becomes a single dash: "My  Theme!" gives "my-theme-", then
    // "my-theme" once the ends are trimmed. Letters outside a to z count as other characters.
    for (const QChar c : title.toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            slug += c;
        else if (!slug.endsWith(u'-'))
            slug += u'-';
    }
    // Cut before the dashes are trimmed, since the cut itself can leave one at the end.
    slug = slug.left(40);
    while (slug.startsWith(u'-'))
        slug.remove(0, 1);
    while (slug.endsWith(u'-'))
        slug.chop(1);
    // A title with no plain letter or digit, such as one in another script, leaves nothing and
    // takes this word.
    if (slug.isEmpty())
        slug = u"theme"_s;
    // The random suffix lets the same title be applied again beside the theme still in use, which
    // finishApply removes after the switch. It is padded to eight digits, so 0x2a reads 0000002a.
    return ourPrefix + slug + u'-' + QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0');
}

QString DesktopThemer::copiedIconName(const QString &entryId)
{
    QString base = entryId;
    if (base.endsWith(u".desktop"))
        base.chop(8);
    static const QRegularExpression other(u"[^A-Za-z0-9._-]"_s);
    base.replace(other, u"_"_s);
    // org.example.App.desktop becomes lumora-app-org.example.App. Different IDs can meet in one
    // name, as when they differ past the 150th character; plan then skips the later app.
    return u"lumora-app-"_s + base.left(150);
}

void DesktopThemer::hold(Step step) const
{
    // The gate is optional and is called between steps, with the state file and the desktop as
    // that step left them.
    if (m_gate)
        m_gate(step);
}

QJsonObject DesktopThemer::readState() const
{
    QFile f(m_stateFile);
    // A file that is missing, refused by the link rule or not valid JSON reads as an empty object,
    // which the callers take as nothing applied and nothing pending.
    if (!AtomicFile::followsLinkRule(m_stateFile) || !f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QString DesktopThemer::writeState(const QJsonObject &state) const
{
    // An empty state is stored as no file at all, so the last step of a restore also clears its
    // pending record.
    if (state.isEmpty()) {
        if (QFile::exists(m_stateFile) && !QFile::remove(m_stateFile))
            return u"cannot remove "_s + m_stateFile;
        return {};
    }
    if (const QString e = AtomicFile::makeFolder(QFileInfo(m_stateFile).absolutePath()); !e.isEmpty())
        return e;
    if (const QString e = AtomicFile::write(m_stateFile, QJsonDocument(state).toJson()); !e.isEmpty())
        return m_stateFile + u": "_s + e;
    return {};
}

std::unique_ptr<QLockFile> DesktopThemer::takeLock(QString *error) const
{
    const QString folder = QFileInfo(m_stateFile).absolutePath();
    if (const QString e = AtomicFile::makeFolder(folder); !e.isEmpty()) {
        *error = e;
        return nullptr;
    }
    // The lock lasts as long as the returned pointer, so callers hold it in a local until they
    // return. A null result comes with `error` filled in.
    auto lock = std::make_unique<QLockFile>(m_stateFile + u".lock"_s);
    // An apply of many apps takes seconds: a live holder is waited for, never overtaken.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(m_lockWait)) {
        *error = lock->error() == QLockFile::LockFailedError
                     ? u"Another apply or restore of this desktop's icons is still running; try again when it is done"_s
                     : u"cannot take the lock "_s + m_stateFile + u".lock"_s;
        return nullptr;
    }
    return lock;
}

void DesktopThemer::removeMadeFolders(const QJsonObject &state) const
{
    // Only our two folders and the ones above them that were made for them; the deepest
    // first, so a parent is empty by the time its turn comes.
    const auto ours = [this](const QString &dir) {
        for (const QString &folder : {m_env.iconsHome(), m_env.applicationsHome()}) {
            const QString home = QDir::cleanPath(folder);
            // Passes a home itself or a folder above it: for /d/applications, /d passes and /d/app
            // does not, because the slash is part of the comparison.
            if (dir == home || home.startsWith(dir + u'/'))
                return true;
        }
        return false;
    };
    QStringList made = strings(state.value(u"madeFolders"));
    // A parent's path is shorter than its child's, so sorting by length is enough to put children
    // first.
    std::sort(made.begin(), made.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &dir : made) {
        if (ours(QDir::cleanPath(dir)) && QDir::cleanPath(dir) == dir)
            QDir().rmdir(dir); // only when empty: anything else there is not ours
    }
}

bool DesktopThemer::applied() const
{
    return isOurThemeName(readState().value(u"theme").toString());
}

QString DesktopThemer::appliedDisplayName() const
{
    return applied() ? readState().value(u"displayName").toString() : QString();
}

QList<DesktopThemer::Planned> DesktopThemer::plan(const QList<CustomApp> &apps, QList<Skipped> *skipped) const
{
    QHash<QString, DesktopEntry> entries;
    // Hidden entries are included, so an app can be themed even when menus do not list it.
    for (const DesktopEntry &e : DesktopApps::winning(m_env))
        entries.insert(e.id, e);
    QList<Planned> out;
    QHash<QString, QString> byIcon; // icon name -> the app that has it
    for (const CustomApp &app : apps) {
        // Each app passed over is recorded with a reason meant for the user; `skipped` must not be
        // null.
        auto skip = [&](const QString &why) { *skipped << Skipped{app.appName, why}; };
        if (!app.desktopEntry || app.desktopEntry->isEmpty()) {
            skip(u"not linked to an app on this desktop"_s);
            continue;
        }
        const auto it = entries.constFind(*app.desktopEntry);
        if (it == entries.constEnd()) {
            skip(u"its desktop entry %1 is not installed"_s.arg(*app.desktopEntry));
            continue;
        }
        const DesktopEntry &e = *it;
        // By default the theme supplies the icon under the name the entry already uses, with no
        // copy needed. An empty copyTo marks this case for apply.
        Planned p{app, e.icon, {}, {}};
        if (e.icon.isEmpty()) {
            skip(u"its desktop entry names no icon"_s);
            continue;
        }
        // An icon theme can replace names but not absolute paths, hence the copied entry for
        // these.
        if (e.iconIsPath()) {
            // Reached through a copy of the entry naming our icon; the user's own entry
            // in their folder is theirs to change, and an ID that is no plain file name
            // could put the copy elsewhere.
            if (QFileInfo(e.path).absolutePath().startsWith(m_env.applicationsHome())) {
                skip(u"its icon is a file named by the user's own entry, which is left as it is"_s);
                continue;
            }
            if (!IconThemeWriter::isPlainIconName(e.id) || !e.id.endsWith(u".desktop")) {
                skip(u"its desktop entry's name cannot be copied safely"_s);
                continue;
            }
            p.iconName = copiedIconName(e.id);
            p.copyFrom = e.path;
            p.copyTo = m_env.applicationsHome() + u'/' + e.id;
        } else if (!IconThemeWriter::isPlainIconName(e.icon)) {
            skip(u"its icon name \"%1\" is not a plain name"_s.arg(e.icon));
            continue;
        }
        // A theme holds one picture per icon name, so the first app in the list gets it and later
        // ones are skipped.
        if (byIcon.contains(p.iconName)) {
            skip(u"it has the same icon as %1"_s.arg(byIcon.value(p.iconName)));
            continue;
        }
        byIcon.insert(p.iconName, app.appName);
        out << p;
    }
    return out;
}

DesktopThemer::Outcome DesktopThemer::apply(const QString &title, const QList<CustomApp> &apps, const Renderer &render)
{
    Outcome o;
    o.displayName = u"Lumora – "_s + title;
    const auto lock = takeLock(&o.error);
    if (!lock)
        return o;
    // An interrupted operation is settled first, because the new pending record would overwrite
    // the one needed to finish it.
    if (const QString e = recoverLocked(); !e.isEmpty()) {
        o.error = e;
        return o;
    }
    const QList<Planned> planned = plan(apps, &o.skipped);
    if (planned.isEmpty()) {
        o.error = u"No app of the app list is linked to an installed app with an icon; add apps from this desktop first"_s;
        return o;
    }

    // On a later apply the state still holds the first one's original theme and made folders. Both
    // are kept, so restore goes back to what was there before any of our themes.
    QJsonObject state = readState();
    const bool first = !isOurThemeName(state.value(u"theme").toString());
    if (first) {
        state = {};
        state.insert(u"desktop"_s, DesktopIconSetting::kindName(m_setting.kind()));
        // Folders that were not there go again with the last of ours in them.
        QStringList made;
        // Must run before the writer creates anything. If /u/share is missing, icons adds
        // /u/share/icons and /u/share, and applications then adds /u/share/applications and stops
        // at the parent already listed.
        for (const QString &home : {m_env.iconsHome(), m_env.applicationsHome()}) {
            // With the folders above it that are not there either (a fresh $XDG_DATA_HOME).
            for (QString dir = QDir::cleanPath(home); !dir.isEmpty() && !QFileInfo::exists(dir) && !made.contains(dir);
                 dir = QFileInfo(dir).path()) {
                made << dir;
                // The root is its own parent, so the climb has to end there.
                if (QFileInfo(dir).path() == dir)
                    break;
            }
        }
        state.insert(u"madeFolders"_s, QJsonArray::fromStringList(made));
        if (m_setting.kind() != DesktopIconSetting::Kind::Unknown) {
            QString error;
            // With no theme set, "original" stays absent, and finishRestore then removes the
            // setting rather than writing a name.
            const std::optional<QString> now = m_setting.current(&error);
            if (!error.isEmpty()) {
                o.error = u"Cannot read the desktop's icon theme: "_s + error;
                return o;
            }
            // A theme of ours set by hand is no original to go back to.
            if (now && !now->startsWith(ourPrefix))
                state.insert(u"original"_s, *now);
        }
    }
    // Icons we do not draw come from the user's former theme, then from hicolor, which is added
    // once and last.
    QStringList inherits;
    if (const QString original = state.value(u"original").toString();
        !original.isEmpty() && original != u"hicolor" && IconThemeWriter::isPlainIconName(original))
        inherits << original;
    inherits << u"hicolor"_s;

    const QString name = themeFolderName(title);
    QJsonArray copies;
    for (const Planned &p : planned) {
        if (!p.copyTo.isEmpty())
            copies << QJsonObject{{u"from"_s, p.copyFrom}, {u"to"_s, p.copyTo}, {u"icon"_s, p.iconName}};
    }
    // Written before any theme file exists, so recovery knows which folder to look for. The
    // top-level "theme" still names the previous one until finishApply replaces it.
    state.insert(u"pending"_s, QJsonObject{{u"op"_s, u"apply"_s},
                                           {u"theme"_s, name},
                                           {u"displayName"_s, o.displayName},
                                           {u"copies"_s, copies}});
    if (const QString e = writeState(state); !e.isEmpty()) {
        o.error = e;
        return o;
    }
    hold(Step::Journal);

    IconThemeWriter writer(m_env.iconsHome(), name);
    QString error = writer.begin();
    if (error.isEmpty()) {
        struct Job {
            // Points into `planned`, which is const and outlives the jobs.
            const Planned *p;
            IconThemeWriter::Size size;
        };
        std::vector<Job> jobs;
        // The large ones first, so no core is left with a big picture at the end.
        QList<IconThemeWriter::Size> sizes = IconThemeWriter::sizes();
        std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) { return a.pixels() > b.pixels(); });
        for (const IconThemeWriter::Size &s : sizes) {
            for (const Planned &p : planned)
                jobs.push_back({&p, s});
        }
        // Guards `error` alone. Drawing and writing happen outside it, so they do not wait for
        // each other; the renderer must therefore bear being called from several threads.
        std::mutex m;
        DrawingPool::forEach(int(jobs.size()), [&](int i) {
            const Job &j = jobs[size_t(i)];
            {
                std::lock_guard lock(m);
                // After the first failure the remaining jobs return at once, and that first
                // message is the one reported.
                if (!error.isEmpty())
                    return;
            }
            const QByteArray png = render(j.p->app, j.size.pixels());
            const QString e = png.isEmpty() ? u"the icon of %1 could not be drawn"_s.arg(j.p->app.appName)
                                            : writer.addIcon(j.p->iconName, j.size, png);
            if (!e.isEmpty()) {
                std::lock_guard lock(m);
                if (error.isEmpty())
                    error = e;
            }
        });
    }
    if (error.isEmpty())
        error = writer.finish(IconThemeWriter::indexTheme(o.displayName, inherits));
    o.bytesWritten = writer.bytesWritten();
    if (!error.isEmpty()) {
        // The desktop has not been switched yet, so dropping the new files is enough. A first
        // apply also takes back its folders and leaves no state; a later one keeps the record of
        // the theme still in use.
        writer.discard();
        state.remove(u"pending"_s);
        if (first) {
            removeMadeFolders(state);
            state = {};
        }
        (void)writeState(state);
        o.error = u"The icon theme could not be written: "_s + error;
        return o;
    }
    hold(Step::Written);
    // On an error the pending record stays in the file, and the next apply, restore or recover
    // tries these steps again.
    if (const QString e = finishApply(state); !e.isEmpty()) {
        o.error = e;
        return o;
    }
    o.ok = true;
    o.themeName = name;
    o.themed = int(planned.size());
    if (m_setting.kind() == DesktopIconSetting::Kind::Unknown)
        o.advice = DesktopIconSetting::howToChoose(o.displayName);
    else
        o.desktop = DesktopIconSetting::kindName(m_setting.kind());
    return o;
}

QString DesktopThemer::writeCopy(const QString &from, const QString &to, const QString &iconName) const
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly) || source.size() > 1024 * 1024)
        return from + u": cannot be read"_s;
    // An existing file is overwritten when it carries our mark; one without it, or one that cannot
    // be read as an entry, is left alone.
    if (QFileInfo::exists(to)) {
        const auto there = DesktopEntry::read(to, QString());
        if (!there || !there->ours)
            return to + u": the user's own entry is there"_s;
    }
    // The entry as it is, but for the main group's icon, which names ours, and the marks.
    QStringList out;
    bool inMain = false;
    // From "[Desktop Entry]", "Name=X", "Icon=/a.png", "Icon[de]=/b.png" come the header, the two
    // marks, our Icon line and "Name=X". Localised icons must go as well, or they would win over
    // ours in that language.
    for (const QString &line : QString::fromUtf8(source.readAll()).split(u'\n')) {
        const QString t = line.trimmed();
        if (t.startsWith(u'[')) {
            inMain = t == u"[Desktop Entry]";
            out << line;
            if (inMain)
                out << DesktopEntry::copyMarker + u"=true"_s << DesktopEntry::copySource + u'=' + from
                    << u"Icon="_s + iconName;
            continue;
        }
        const QString key = t.section(u'=', 0, 0).section(u'[', 0, 0).trimmed();
        // Limited to the main group, so the icons of an entry's actions stay as they are.
        if (inMain && (key == u"Icon" || key == DesktopEntry::copyMarker || key == DesktopEntry::copySource))
            continue;
        out << line;
    }
    if (const QString e = AtomicFile::makeFolder(QFileInfo(to).absolutePath()); !e.isEmpty())
        return e;
    if (const QString e = AtomicFile::write(to, out.join(u'\n').toUtf8()); !e.isEmpty())
        return to + u": "_s + e;
    return {};
}

void DesktopThemer::removeCopy(const QString &path) const
{
    if (!path.startsWith(m_env.applicationsHome() + u'/'))
        return;
    // The mark is read again at removal time: a file the user has since replaced with their own
    // entry stays.
    const auto e = DesktopEntry::read(path, QString());
    if (e && e->ours)
        QFile::remove(path);
}

void DesktopThemer::removeTheme(const QString &name) const
{
    if (!isOurThemeName(name))
        return;
    // Takes the finished folder and, below, the partial one an interrupted write may have left.
    QDir(m_env.iconsHome() + u'/' + name).removeRecursively();
    QDir(IconThemeWriter(m_env.iconsHome(), name).partialPath()).removeRecursively();
}

QString DesktopThemer::finishApply(QJsonObject state)
{
    // Works from the state alone and can run again from the start: copies of ours are overwritten
    // and the same theme name is set once more.
    const QJsonObject pending = state.value(u"pending").toObject();
    const QString name = pending.value(u"theme").toString();
    QStringList copies;
    for (const QJsonValue &v : pending.value(u"copies").toArray()) {
        const QJsonObject c = v.toObject();
        const QString to = c.value(u"to").toString();
        // The target comes from a file on disk, so it is held to our applications folder before
        // anything is written there.
        if (!to.startsWith(m_env.applicationsHome() + u'/'))
            continue;
        // An app whose copy cannot be written keeps its own icon; the rest go on.
        if (writeCopy(c.value(u"from").toString(), to, c.value(u"icon").toString()).isEmpty())
            copies << to;
    }
    if (m_setting.kind() != DesktopIconSetting::Kind::Unknown) {
        // A failure returns before the old theme and its copies are touched, so the desktop keeps
        // a theme that exists.
        if (const QString e = m_setting.set(name); !e.isEmpty())
            return u"The icon theme was written but the desktop could not be switched to it: "_s + e;
    }
    hold(Step::Switched);
    const QString previous = state.value(u"theme").toString();
    if (previous != name)
        removeTheme(previous);
    // Copies of the former apply that were not written again this time are dropped, which gives
    // those apps back their own entry.
    for (const QString &old : strings(state.value(u"copies"))) {
        if (!copies.contains(old))
            removeCopy(old);
    }
    // One write makes the new theme the current one and clears the pending record, so no state in
    // between reaches the disk.
    state.insert(u"theme"_s, name);
    state.insert(u"displayName"_s, pending.value(u"displayName"));
    state.insert(u"copies"_s, QJsonArray::fromStringList(copies));
    state.remove(u"pending"_s);
    return writeState(state);
}

DesktopThemer::Outcome DesktopThemer::restore()
{
    Outcome o;
    const auto lock = takeLock(&o.error);
    if (!lock)
        return o;
    // This may itself complete an interrupted restore; the check below then finds no theme and
    // still reports success.
    if (const QString e = recoverLocked(); !e.isEmpty()) {
        o.error = e;
        return o;
    }
    QJsonObject state = readState();
    if (!isOurThemeName(state.value(u"theme").toString())) {
        o.ok = true;
        o.advice = u"No Lumora icons are applied to this desktop."_s;
        return o;
    }
    o.displayName = state.value(u"displayName").toString();
    // Added to the full state, since finishRestore needs the theme, original, copies and folders
    // recorded there.
    state.insert(u"pending"_s, QJsonObject{{u"op"_s, u"restore"_s}});
    if (const QString e = writeState(state); !e.isEmpty()) {
        o.error = e;
        return o;
    }
    hold(Step::Restoring);
    if (const QString e = finishRestore(state); !e.isEmpty()) {
        o.error = e;
        return o;
    }
    o.ok = true;
    if (m_setting.kind() == DesktopIconSetting::Kind::Unknown)
        o.advice = u"Choose your previous icon theme in the desktop's appearance settings."_s;
    else
        o.desktop = DesktopIconSetting::kindName(m_setting.kind());
    return o;
}

QString DesktopThemer::finishRestore(QJsonObject state)
{
    if (m_setting.kind() != DesktopIconSetting::Kind::Unknown) {
        QString error;
        // If the setting cannot be read, nothing has been removed yet and the pending record
        // allows another try.
        const std::optional<QString> now = m_setting.current(&error);
        if (!error.isEmpty())
            return u"Cannot read the desktop's icon theme: "_s + error;
        // A theme the user chose since is theirs; only ours is taken back.
        if (now && now->startsWith(ourPrefix)) {
            const QJsonValue original = state.value(u"original");
            // No recorded original means that none was set before, and nullopt tells set to remove
            // the setting.
            const std::optional<QString> back = original.isString() ? std::optional(original.toString()) : std::nullopt;
            if (const QString e = m_setting.set(back); !e.isEmpty())
                return u"The desktop's icon theme could not be set back: "_s + e;
        }
    }
    hold(Step::SwitchedBack);
    // Removed after the switch back, so the setting does not name a deleted theme. On a repeat run
    // the setting is no longer ours and the block above leaves it as it is.
    removeTheme(state.value(u"theme").toString());
    for (const QString &copy : strings(state.value(u"copies")))
        removeCopy(copy);
    // Comes after the theme and copies are gone, as rmdir takes empty folders alone.
    removeMadeFolders(state);
    return writeState({});
}

QString DesktopThemer::recover()
{
    QString error;
    const auto lock = takeLock(&error);
    return lock ? recoverLocked() : error;
}

QString DesktopThemer::recoverLocked()
{
    // Expects the lock to be held, because apply and restore call it under theirs; taking it again
    // here would wait on ourselves.
    QJsonObject state = readState();
    const QJsonObject pending = state.value(u"pending").toObject();
    const QString op = pending.value(u"op").toString();
    if (op == u"restore")
        return finishRestore(state);
    if (op != u"apply")
        return {};
    const QString name = pending.value(u"theme").toString();
    // index.theme in the final folder is the proof that the theme was completed, so the apply goes
    // forward; without it the apply is undone.
    if (isOurThemeName(name) && QFileInfo::exists(m_env.iconsHome() + u'/' + name + u"/index.theme"_s))
        return finishApply(state);
    // The theme never got into place: the desktop is still on the previous one.
    removeTheme(name);
    state.remove(u"pending"_s);
    // With no earlier theme to return to, this was a first apply, so its folders and whole state
    // go. Otherwise the previous theme's record stays.
    if (!isOurThemeName(state.value(u"theme").toString())) {
        removeMadeFolders(state);
        state = {};
    }
    return writeState(state);
}
