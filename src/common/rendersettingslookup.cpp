#include "rendersettingslookup.h"
#include "rendersettings.h"
#include <QQmlEngine>

RenderSettings *RenderSettingsLookup::of(const QObject *item)
{
    QQmlEngine *engine = qmlEngine(item);
    if (!engine)
        return nullptr;
    // Looked up once the module is registered, which an item of it guarantees.
    static int typeId = -1;
    if (typeId < 0)
        typeId = qmlTypeId("Lumora.Common", 1, 0, "RenderSettings");
    return typeId < 0 ? nullptr : engine->singletonInstance<RenderSettings *>(typeId);
}
