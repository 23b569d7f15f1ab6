#pragma once
// How the artwork files hand their generators to the Artwork namespace.
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace art {

// Draws the named picture at exactly `size`; `seed` is derived from the name.
using Generator = QImage (*)(QSize size, quint64 seed);

struct Entry {
    QString name;
    Generator make = nullptr;
    QSize natural{1024, 1024}; // shape a caller should ask for when it has no other
};

std::vector<Entry> softPictures();     // gradients, dark backdrops, metals, glitter, bokeh
std::vector<Entry> naturePictures();   // skies, forests, water, ice…
std::vector<Entry> abstractPictures(); // marble, fluids, waves, spheres…
std::vector<Entry> patternPictures();  // checkers, lattices, bricks, retro waves, pride flags
std::vector<Entry> floralPictures();   // floral backgrounds and the drawn foregrounds
std::vector<Entry> fixedPictures();    // the app's own fixed assets

} // namespace art
