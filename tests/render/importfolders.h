#pragma once
// A render context whose imported icons and imported layers live in folders of their own
// inside `dir`, made empty.
#include "rendercontext.h"
#include <QDir>
#include <QTemporaryDir>

inline RenderContext contextWithImportFolders(const QTemporaryDir &dir)
{
    RenderContext ctx;
    ctx.customSymbolsDir = dir.filePath(QStringLiteral("customSymbols"));
    ctx.customLayersDir = dir.filePath(QStringLiteral("customLayers"));
    QDir().mkpath(ctx.customSymbolsDir);
    QDir().mkpath(ctx.customLayersDir);
    return ctx;
}
