/*
 * Looks for graphics device nodes under a given root and picks software drawing only when none is
 * found and no Qt variable overrides it.
 */
#include "graphicsdevice.h"
#include <QDir>
#include <QFileInfo>

bool GraphicsDevice::hasGpu(const QString &devRoot)
{
#if defined(Q_OS_LINUX)
    const QDir dri(devRoot + QStringLiteral("/dri"));
    // Device nodes are not regular files, so QDir::System is needed to list them.
    if (!dri.entryList({QStringLiteral("card*"), QStringLiteral("renderD*")}, QDir::System | QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)
             .isEmpty())
        return true;
    return QFileInfo::exists(devRoot + QStringLiteral("/nvidiactl"));
#else
    Q_UNUSED(devRoot);
    return true;
#endif
}

bool GraphicsDevice::prefersSoftwareSceneGraph(const QProcessEnvironment &env, const QString &devRoot)
{
    // The user's (or a test's) own choice stands.
    for (const char *chosen : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND"}) {
        // A variable set to an empty string counts as unset.
        if (!env.value(QString::fromLatin1(chosen)).isEmpty())
            return false;
    }
    return !hasGpu(devRoot);
}
