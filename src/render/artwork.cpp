#include "artwork.h"

// Interim: no pictures yet.
bool Artwork::has(const QString &) { return false; }
QImage Artwork::image(const QString &, const QSize &) { return {}; }
QStringList Artwork::names() { return {}; }
