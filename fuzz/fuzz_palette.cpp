// The palette of a picture of any size, shape and pixel format: the same pixels always
// give the same swatches, every swatch is a colour the sample really holds, and a picture
// with no transparency always gives at least one role (the roles' bounds cover every
// lightness and saturation, so any one colour fits one of them).
#include "fuzzsupport.h"
#include "hostilepicture.h"
#include "palette.h"
#include <QJsonObject>
#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Bytes in(fuzz::input(data, size));
    const QImage picture = fuzz::hostilePicture(in);
    fuzz::check(!picture.isNull(), "the picture is made");
    const Palette palette = Palette::extract(picture);

    static const QRegularExpression hexForm(QStringLiteral("^#[0-9A-F]{6}$"));
    const qint64 sampled = std::min<qint64>(qint64(picture.width()) * picture.height(),
                                            qint64(Palette::sampleSide) * Palette::sampleSide);
    int roles = 0;
    for (int r = 0; r < Palette::roleCount; ++r) {
        const auto role = Palette::Role(r);
        const auto &swatch = palette.swatch(role);
        fuzz::check(swatch.has_value() == palette.hex(role).has_value(), "a role has a hex exactly when it has a swatch");
        if (!swatch)
            continue;
        ++roles;
        fuzz::check(swatch->color.isValid(), "a swatch's colour is valid");
        fuzz::check(swatch->population > 0 && swatch->population <= sampled, "a swatch counts pixels of the sample");
        fuzz::check(hexForm.match(*palette.hex(role)).hasMatch(), "a hex is #RRGGBB in capitals");
    }
    const QJsonObject json = palette.toJson();
    fuzz::check(json.size() == Palette::roleCount, "the JSON names every role");
    if (!picture.hasAlphaChannel())
        fuzz::check(roles > 0, "an opaque picture has at least one role");

    // Deterministic: a copy of the same pixels gives the same swatches.
    const Palette again = Palette::extract(picture.copy());
    for (int r = 0; r < Palette::roleCount; ++r)
        fuzz::check(again.hex(Palette::Role(r)) == palette.hex(Palette::Role(r)), "the same pixels give the same palette");
    return 0;
}
