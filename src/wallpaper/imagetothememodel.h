#pragma once
// The wallpaper-inspired themes: made from the palette of the stored wallpaper and kept
// as the saved list wallpaperThemes, which each generation replaces as a whole.
#include "jsonlists.h"
#include "palette.h"
#include "theme.h"
#include <QObject>
#include <QPointer>
#include <optional>

class ImageToThemeModel : public QObject
{
    Q_OBJECT
public:
    explicit ImageToThemeModel(jsonLists *lists, QObject *parent = nullptr);

    // Loads the picture and extracts its palette on the worker pool, then replaces the
    // list on this object's thread. A picture that cannot be loaded leaves the list as it is.
    void generate(const QString &path);
    [[nodiscard]] bool busy() const { return m_running > 0; }

    // The themes of a palette in their fixed order, each only when its swatches exist.
    [[nodiscard]] static QList<Theme> themesFor(const Palette &palette);
    // The picture at `path` read through the checked reader at sampling size, and its
    // palette; nullopt with the reason when the picture is refused.
    [[nodiscard]] static std::optional<Palette> paletteOfFile(const QString &path, QString *error = nullptr);

signals:
    void generated(int themeCount);
    void failed();

private:
    QPointer<jsonLists> m_lists;
    int m_running = 0;
};
